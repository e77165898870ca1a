// Where the mapping file is looked for: beside the program, wherever it was
// started from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ablauf/Konfigurationspfad.h"
#include "support/Dateien.h"

#ifdef _WIN32
#include "plattform/Windows.h"
#endif

namespace valdrome {
namespace {

namespace fs = std::filesystem;

TEST(ValdromeConfPfad, LiegtNebenDemProgramm) {
    const fs::path pfad = ValdromeConfPfad();
    EXPECT_EQ(pfad.filename(), "valdrome.cfg");
    EXPECT_TRUE(pfad.is_absolute()) << pfad;
#ifdef __linux__
    EXPECT_TRUE(fs::equivalent(pfad.parent_path(), fs::canonical("/proc/self/exe").parent_path()))
        << pfad;
#endif
    // Not the folder the program was started from.
    test::TempOrdner anderswo;
    const fs::path vorher = fs::current_path();
    fs::current_path(anderswo.pfad());
    const fs::path dort = ValdromeConfPfad();
    fs::current_path(vorher);
    EXPECT_EQ(dort, pfad);
}

#ifdef _WIN32
TEST(WindowsKonfigurationspfad, LiegtAlsValdromeCfgNebenDerExeDatei) {
    // Started from another folder, on another drive where Wine has one.
    test::TempOrdner anderswo;
    const fs::path vorher = fs::current_path();
    fs::current_path(anderswo.pfad());
    const fs::path pfad = ValdromeConfPfad();
    fs::current_path(vorher);

    const std::wstring text = pfad.native();
    const std::wstring endung = L"\\valdrome.cfg";
    ASSERT_GT(text.size(), endung.size());
    EXPECT_EQ(text.substr(text.size() - endung.size()), endung) << pfad;
    EXPECT_EQ(text.find(L'/'), std::wstring::npos) << pfad;
    EXPECT_EQ(text.find(L"\\\\", 1), std::wstring::npos) << pfad;
    EXPECT_TRUE(pfad.has_root_name()) << pfad;

    // The program's path as the process list knows it.
    std::wstring programm(32768, L'\0');
    DWORD laenge = static_cast<DWORD>(programm.size());
    ASSERT_NE(QueryFullProcessImageNameW(GetCurrentProcess(), 0, programm.data(), &laenge), 0);
    programm.resize(laenge);
    const fs::path exe(programm);
    EXPECT_EQ(exe.extension(), ".exe");
    EXPECT_TRUE(fs::equivalent(pfad.parent_path(), exe.parent_path())) << pfad;
}
#endif

}  // namespace
}  // namespace valdrome
