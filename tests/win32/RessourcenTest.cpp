// The resources that valdrome.exe and this test program share: the version
// Explorer shows, the manifest that asks for common controls 6, per-monitor
// DPI and long paths, and the icon in every size Windows asks for. And the
// protections that valdrome.exe's header asks Windows for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Prozesshilfen.h"
#include "ablauf/Version.h"
#include "win32/Anzeige.h"
#include "win32/Win32api.h"

namespace valdrome {
namespace {

std::string ressource(const wchar_t* art, int id) {
    const HRSRC fund = FindResourceW(nullptr, MAKEINTRESOURCEW(id), art);
    if (fund == nullptr) return {};
    const auto* daten = static_cast<const char*>(LockResource(LoadResource(nullptr, fund)));
    return {daten, SizeofResource(nullptr, fund)};
}

TEST(WindowsRessourcen, VersionAusDerProjektzeile) {
    const std::filesystem::path pfad = test::eigenerPfad();
    DWORD griff = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(pfad.c_str(), &griff));
    ASSERT_FALSE(info.empty());
    ASSERT_NE(GetFileVersionInfoW(pfad.c_str(), 0, static_cast<DWORD>(info.size()), info.data()),
              FALSE);

    VS_FIXEDFILEINFO* fest = nullptr;
    UINT laenge = 0;
    ASSERT_NE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fest), &laenge), FALSE);
    EXPECT_EQ(fest->dwFileVersionMS, MAKELONG(VALDROME_VERSION_MINOR, VALDROME_VERSION_MAJOR));
    EXPECT_EQ(fest->dwFileVersionLS, MAKELONG(0, VALDROME_VERSION_PATCH));
    EXPECT_EQ(fest->dwProductVersionMS, MAKELONG(VALDROME_VERSION_MINOR, VALDROME_VERSION_MAJOR));

    const auto wert = [&](const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT zeichen = 0;
        const std::wstring pfadImBlock = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
        if (VerQueryValueW(info.data(), pfadImBlock.c_str(), reinterpret_cast<void**>(&text),
                           &zeichen) == FALSE) {
            return std::wstring();
        }
        return std::wstring(text);
    };
    EXPECT_EQ(wert(L"ProductName"), L"Valdrome");
    EXPECT_EQ(wert(L"ProductVersion"), L"" VALDROME_VERSION);
    EXPECT_EQ(wert(L"FileVersion"), L"" VALDROME_VERSION);
    EXPECT_EQ(wert(L"OriginalFilename"), L"valdrome.exe");
}

TEST(WindowsRessourcen, ManifestMitCommonControls6DpiJeMonitorUndLangenPfaden) {
    const std::string manifest = ressource(MAKEINTRESOURCEW(24), 1);  // RT_MANIFEST
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm<"), std::string::npos);
    EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos);

    // And it took effect: only version 6 of the button knows its ideal size.
    const HWND knopf = CreateWindowExW(0, L"BUTTON", L"Valdrome", BS_PUSHBUTTON, 0, 0, 10, 10,
                                       nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(knopf, nullptr);
    SIZE groesse{};
    EXPECT_NE(SendMessageW(knopf, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&groesse)), FALSE);
    DestroyWindow(knopf);
}

TEST(WindowsRessourcen, SymbolInAllenGroessen) {
    const std::string gruppe = ressource(MAKEINTRESOURCEW(14), win32::programmsymbolId);  // RT_GROUP_ICON
    ASSERT_GE(gruppe.size(), 6u);
    // The directory: 6 bytes head, then 14 bytes per image, the width first
    // (0 standing for 256).
    std::set<int> breiten;
    const auto anzahl = static_cast<unsigned char>(gruppe[4]);
    for (std::size_t i = 0; i < anzahl && 6 + 14 * (i + 1) <= gruppe.size(); ++i) {
        const int breite = static_cast<unsigned char>(gruppe[6 + 14 * i]);
        breiten.insert(breite == 0 ? 256 : breite);
    }
    EXPECT_EQ(breiten, (std::set<int>{16, 32, 48, 256}));
    for (const int metrik : {SM_CXICON, SM_CXSMICON}) {
        for (const unsigned dpi : {96u, 144u, 192u}) {
            EXPECT_TRUE(win32::programmsymbol(metrik, dpi)) << metrik << " at " << dpi;
        }
    }
}

std::string programmdatei() {
    std::ifstream datei(test::programm(), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// What objdump -p shows as DllCharacteristics: addresses chosen at random
// (ASLR), anywhere in the 64-bit space, and no code run from data pages (DEP).
TEST(WindowsRessourcen, ProgrammMitAslrUndDep) {
    const std::string exe = programmdatei();
    IMAGE_DOS_HEADER dos{};
    ASSERT_GE(exe.size(), sizeof dos);
    std::memcpy(&dos, exe.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS64 kopf{};
    ASSERT_GE(exe.size(), static_cast<std::size_t>(dos.e_lfanew) + sizeof kopf);
    std::memcpy(&kopf, exe.data() + dos.e_lfanew, sizeof kopf);
    ASSERT_EQ(kopf.Signature, IMAGE_NT_SIGNATURE);
    ASSERT_EQ(kopf.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
    const WORD merkmale = kopf.OptionalHeader.DllCharacteristics;
    for (const WORD schutz : {IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE, IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA,
                              IMAGE_DLLCHARACTERISTICS_NX_COMPAT}) {
        EXPECT_EQ(merkmale & schutz, schutz) << std::hex << schutz;
    }
    // Relocations kept, or Windows cannot move the program after all.
    EXPECT_EQ(kopf.FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED, 0);
    // The stack protector's runtime (libssp) is linked only when functions
    // check their canary; its message is how it shows in a stripped program.
    EXPECT_NE(exe.find("stack smashing detected"), std::string::npos);
}

}  // namespace
}  // namespace valdrome
