// The resources that valdrome.exe and this test program share: the version
// Explorer shows, the manifest that asks for common controls 6 and
// per-monitor DPI, and the icon in every size Windows asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/win32/Anzeige.h"
#include "app/win32/Win32api.h"

namespace valdrome {
namespace {

// Gives the path of the running program: the 32768-character buffer is cut to the length
// GetModuleFileNameW reports, so a failed call, which reports 0, yields an empty path.
std::wstring eigenerPfad() {
    std::wstring pfad(32768, L'\0');
    pfad.resize(GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size())));
    return pfad;
}

// Copies a resource of the running program into a string of SizeofResource bytes; a resource that
// is not found gives an empty string, which the tests check before reading it.
std::string ressource(const wchar_t* art, int id) {
    const HRSRC fund = FindResourceW(nullptr, MAKEINTRESOURCEW(id), art);
    if (fund == nullptr) return {};
    const auto* daten = static_cast<const char*>(LockResource(LoadResource(nullptr, fund)));
    return {daten, SizeofResource(nullptr, fund)};
}

TEST(WindowsRessourcen, VersionValdrome103) {
    const std::wstring pfad = eigenerPfad();
    DWORD griff = 0;
    // A size of 0, as on failure, leaves the vector empty and the assertion below stops the test
    // before reading.
    std::vector<char> info(GetFileVersionInfoSizeW(pfad.c_str(), &griff));
    ASSERT_FALSE(info.empty());
    ASSERT_NE(GetFileVersionInfoW(pfad.c_str(), 0, static_cast<DWORD>(info.size()), info.data()),
              FALSE);

    VS_FIXEDFILEINFO* fest = nullptr;
    UINT laenge = 0;
    ASSERT_NE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fest), &laenge), FALSE);
    EXPECT_EQ(fest->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fest->dwFileVersionLS, MAKELONG(0, 3));
    EXPECT_EQ(fest->dwProductVersionMS, MAKELONG(0, 1));

    const auto wert = [&](const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT zeichen = 0;
        // Each string is looked up in this one language and code-page block; a value missing from
        // it comes back empty, so the comparison fails and shows the difference.
        const std::wstring pfadImBlock = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
        if (VerQueryValueW(info.data(), pfadImBlock.c_str(), reinterpret_cast<void**>(&text),
                           &zeichen) == FALSE) {
            return std::wstring();
        }
        return std::wstring(text);
    };
    EXPECT_EQ(wert(L"ProductName"), L"Valdrome");
    EXPECT_EQ(wert(L"ProductVersion"), L"1.0.3");
    EXPECT_EQ(wert(L"FileVersion"), L"1.0.3");
    EXPECT_EQ(wert(L"OriginalFilename"), L"valdrome.exe");
}

TEST(WindowsRessourcen, ManifestMitCommonControls6UndDpiJeMonitor) {
    const std::string manifest = ressource(MAKEINTRESOURCEW(24), 1);  // RT_MANIFEST
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    // The angle brackets are part of the search, so this value must be the element's whole
    // content.
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm<"), std::string::npos);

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
    // Byte 4 holds the count. Example: four images need 6 + 14 × 4 = 62 bytes, and the size bound
    // ends the loop early on a shorter directory.
    const auto anzahl = static_cast<unsigned char>(gruppe[4]);
    for (std::size_t i = 0; i < anzahl && 6 + 14 * (i + 1) <= gruppe.size(); ++i) {
        const int breite = static_cast<unsigned char>(gruppe[6 + 14 * i]);
        breiten.insert(breite == 0 ? 256 : breite);
    }
    EXPECT_EQ(breiten, (std::set<int>{16, 32, 48, 256}));
    // Loads the icon for the large and the small icon metric at each of three DPIs, six cases in
    // all.
    for (const int metrik : {SM_CXICON, SM_CXSMICON}) {
        for (const unsigned dpi : {96u, 144u, 192u}) {
            EXPECT_TRUE(win32::programmsymbol(metrik, dpi)) << metrik << " at " << dpi;
        }
    }
}

}  // namespace
}  // namespace valdrome
