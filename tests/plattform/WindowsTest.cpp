// What only Windows has: hidden and system files, devices with file names, drive
// letters and backslashes, read-only attributes, files held open by other
// programs, names that differ in letter case only, and paths in UTF-16.
// Run by the cross build under Wine (scripts/windows-test.sh) and on Windows.
#ifdef _WIN32

#include <gtest/gtest.h>
#include "plattform/Windows.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "layers/Konfiguration.h"
#include "plattform/Dateisystem.h"
#include "plattform/Fehler.h"
#include "plattform/Zieldatei.h"
#include "dxf/DxfAusgabe.h"
#include "dxf/FesteBloecke.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
#include "support/Layerliste.h"
#include "support/Prozess.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::crlf;
using test::layerzeile;
using test::leseDatei;
using test::schreibeDatei;
using Zeilen = std::vector<std::string>;

void setzeAttribute(const fs::path& pfad, DWORD attribute) {
    ASSERT_NE(SetFileAttributesW(pfad.c_str(), attribute), 0)
        << alsText(pfad) << ": error " << GetLastError();
}

// Names of the folder's entries, as UTF-8.
Zeilen eintraege(const fs::path& ordner) {
    Zeilen namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        namen.push_back(alsText(eintrag.path().filename()));
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Runs a conversion that must fail and returns its message.
std::string fehlerBeim(const Umwandlungsoptionen& optionen, const fs::path& liste,
                       const fs::path& dxf, const fs::path& konfig) {
    try {
        umwandeln(optionen, liste, dxf, konfig);
    } catch (const Umwandlungsfehler& fehler) {
        return fehler.what();
    }
    ADD_FAILURE() << "the conversion into " << alsText(dxf) << " did not fail";
    return {};
}

// How the C library describes an errno value (strerror, which MSVC warns of).
std::string errnoText(int nummer) { return std::generic_category().message(nummer); }

// Umlauts, sharp s, and letters no Western code page holds: a path that went
// through narrow text anywhere would lose some of them.
const fs::path umlautordner = fs::path(u8"Pläne für Größe Łódź Ω");

// ---- FileExist -----------------------------------------------------------------

TEST(WindowsFileExist, VersteckteUndSystemdateienZaehlenNicht) {
    test::TempOrdner ordner;
    const fs::path liste = ordner / "liste.txt";
    schreibeDatei(liste, "u Wand\r\n");
    ASSERT_TRUE(FileExist(liste));

    setzeAttribute(liste, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(FileExist(liste));
    setzeAttribute(liste, FILE_ATTRIBUTE_SYSTEM);
    EXPECT_FALSE(FileExist(liste));
    setzeAttribute(liste, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(FileExist(liste));

    // Other attributes do not hide a file.
    setzeAttribute(liste, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_TRUE(FileExist(liste));
    setzeAttribute(liste, FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(FileExist(liste));
}

TEST(WindowsFileExist, GeraeteUndOrdnerSindKeineDateien) {
    test::TempOrdner ordner;
    fs::create_directory(ordner / "Ordner");
    EXPECT_FALSE(FileExist(ordner / "Ordner"));
    EXPECT_FALSE(FileExist(L"NUL"));
    EXPECT_FALSE(FileExist(L"CON"));
    EXPECT_FALSE(FileExist(ordner / "NUL"));
    EXPECT_FALSE(FileExist(L"\\\\.\\NUL"));
    EXPECT_FALSE(FileExist(ordner / "fehlt.txt"));
    EXPECT_FALSE(FileExist(ordner / "fehlt" / "liste.txt"));
    EXPECT_FALSE(FileExist(fs::path(u8"Q:\\Öde\\liste.txt")));
}

TEST(WindowsFileExist, FindetDateienMitUmlautenUndSiehtIhreAttribute) {
    test::TempOrdner ordner;
    fs::create_directory(ordner.pfad() / umlautordner);
    const fs::path liste = ordner.pfad() / umlautordner / fs::path(u8"Ebenenübersicht Ä.txt");
    schreibeDatei(liste, "u Wand\r\n");
    EXPECT_TRUE(FileExist(liste));
    EXPECT_FALSE(FileExist(ordner.pfad() / umlautordner / fs::path(u8"Ebenenubersicht A.txt")));
    setzeAttribute(liste, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(FileExist(liste));
}

// ---- The mapping file ----------------------------------------------------------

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
    EXPECT_EQ(text.substr(text.size() - endung.size()), endung) << alsText(pfad);
    EXPECT_EQ(text.find(L'/'), std::wstring::npos) << alsText(pfad);
    EXPECT_EQ(text.find(L"\\\\", 1), std::wstring::npos) << alsText(pfad);
    EXPECT_TRUE(pfad.has_root_name()) << alsText(pfad);

    // The program's path as the process list knows it.
    std::wstring programm(32768, L'\0');
    DWORD laenge = static_cast<DWORD>(programm.size());
    ASSERT_NE(QueryFullProcessImageNameW(GetCurrentProcess(), 0, programm.data(), &laenge), 0);
    programm.resize(laenge);
    const fs::path exe(programm);
    EXPECT_EQ(exe.extension(), ".exe");
    EXPECT_TRUE(fs::equivalent(pfad.parent_path(), exe.parent_path())) << alsText(pfad);
}

class WindowsKonfiguration : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    fs::path dxf = ordner / "Layer.dxf";
    fs::path konfig = ordner / "valdrome.cfg";
    Umwandlungsoptionen optionen;

    void SetUp() override {
        optionen.StiftUebernehmen = true;
        optionen.StrichUebernehmen = true;
        optionen.FarbeUebernehmen = true;
        schreibeDatei(liste, crlf({layerzeile("u", "Wand", "W", " 1", " 1", "  1")}));
    }

    // Colour, linetype and lineweight of the one LAYER record.
    Zeilen attribute() {
        umwandeln(optionen, liste, dxf, konfig);
        const test::GenerierteTeile teile = test::generierteTeile(leseDatei(dxf));
        EXPECT_TRUE(teile.rahmenIntakt);
        Zeilen werte;
        for (const char* code : {"62", "6", "370"}) {
            const Zeilen alle = test::werte(teile.layer, code);
            werte.push_back(alle.size() == 1 ? alle.front() : "?");
        }
        return werte;
    }
};

TEST_F(WindowsKonfiguration, VersteckteOderSystemdateiGiltAlsNichtVorhanden) {
    const Zeilen eingebaut = attribute();
    schreibeDatei(konfig, crlf({"Stift 1   99", "Strich 1    ACAD_ISO07W100", "Farbe 1  201"}));
    const Zeilen konfiguriert{"201", "ACAD_ISO07W100", "99"};
    ASSERT_NE(eingebaut, konfiguriert);
    EXPECT_EQ(attribute(), konfiguriert);

    setzeAttribute(konfig, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(attribute(), eingebaut);
    setzeAttribute(konfig, FILE_ATTRIBUTE_SYSTEM);
    EXPECT_EQ(attribute(), eingebaut);
    setzeAttribute(konfig, FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(attribute(), konfiguriert);
}

// ---- Replacing the output file -------------------------------------------------

class WindowsZieldatei : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    fs::path dxf = ordner / "Layer.dxf";
    fs::path konfig = ordner / "valdrome.cfg";  // absent
    Umwandlungsoptionen optionen;
    const std::string alterInhalt = std::string(300000, 'x') + "\r\n";

    void SetUp() override { schreibeDatei(liste, crlf({layerzeile("u", "Wand", "W")})); }

    void TearDown() override {
        std::error_code fehler;
        if (fs::exists(dxf, fehler)) SetFileAttributesW(dxf.c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    Zeilen layernamen() {
        const test::GenerierteTeile teile = test::generierteTeile(leseDatei(dxf));
        EXPECT_TRUE(teile.rahmenIntakt);
        return test::werte(teile.layer, "2");
    }
};

TEST_F(WindowsZieldatei, ErsetztEineVorhandeneDateiGanz) {
    schreibeDatei(dxf, alterInhalt);
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), Zeilen{"Wand"});
    EXPECT_EQ(eintraege(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));

    // And once more over the file just written.
    schreibeDatei(liste, crlf({layerzeile("u", "Decke", "D"), layerzeile("u", "Dach", "DA")}));
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), (Zeilen{"Decke", "Dach"}));
    EXPECT_EQ(eintraege(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));
}

TEST_F(WindowsZieldatei, SchreibgeschuetzteDateiWirdVerweigertUndBleibtWieSieWar) {
    schreibeDatei(dxf, alterInhalt);
    setzeAttribute(dxf, FILE_ATTRIBUTE_READONLY);
    const std::string grund = fehlerBeim(optionen, liste, dxf, konfig);
    EXPECT_NE(grund.find("Layer.dxf"), std::string::npos) << grund;
    EXPECT_NE(grund.find("schreibgeschützt"), std::string::npos) << grund;
    EXPECT_NE(grund.find(errnoText(EACCES)), std::string::npos) << grund;
    EXPECT_EQ(leseDatei(dxf), alterInhalt);
    EXPECT_NE(GetFileAttributesW(dxf.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(eintraege(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));
}

// A DXF file that another program holds open, without letting others delete or
// rename it, cannot be replaced: the run fails and leaves it and its folder as
// they were. Once the program lets go, the same run succeeds.
TEST_F(WindowsZieldatei, GeoeffneteDateiBleibtUnberuehrt) {
    schreibeDatei(dxf, alterInhalt);
    const HANDLE gehalten = CreateFileW(dxf.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(gehalten, INVALID_HANDLE_VALUE);
    const std::string grund = fehlerBeim(optionen, liste, dxf, konfig);
    CloseHandle(gehalten);
    EXPECT_NE(grund.find("Layer.dxf"), std::string::npos) << grund;
    EXPECT_NE(grund.find("ersetzt"), std::string::npos) << grund;
    EXPECT_EQ(leseDatei(dxf), alterInhalt);
    EXPECT_EQ(eintraege(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));

    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), Zeilen{"Wand"});
}

// The list under another spelling of its name is still the list: Windows
// ignores letter case and knows each long name by a short one as well.
TEST_F(WindowsZieldatei, DieLayerdateiWirdUnterKeinemNamenUeberschrieben) {
    const std::string inhalt = leseDatei(liste);
    std::wstring kurz(MAX_PATH, L'\0');
    const fs::path langeListe = ordner / "Ebenenliste mit langem Namen.txt";
    fs::rename(liste, langeListe);
    liste = langeListe;
    const DWORD laenge = GetShortPathNameW(liste.c_str(), kurz.data(), MAX_PATH);
    ASSERT_GT(laenge, 0u);
    ASSERT_LT(laenge, static_cast<DWORD>(MAX_PATH));
    kurz.resize(laenge);
    fs::create_hard_link(liste, ordner / "hart.dxf");

    for (const fs::path& ziel : {liste, ordner / "EBENENLISTE MIT LANGEM NAMEN.TXT",
                                 fs::path(kurz), ordner / "hart.dxf",
                                 ordner / "." / "Ebenenliste mit langem Namen.txt"}) {
        const std::string grund = fehlerBeim(optionen, liste, ziel, konfig);
        EXPECT_NE(grund.find("Layerdatei"), std::string::npos) << alsText(ziel) << ": " << grund;
        EXPECT_EQ(leseDatei(liste), inhalt) << alsText(ziel);
    }
    EXPECT_EQ(eintraege(ordner.pfad()), (Zeilen{"Ebenenliste mit langem Namen.txt", "hart.dxf"}));

    // Two files are not one, however alike.
    schreibeDatei(dxf, inhalt);
    EXPECT_FALSE(gleicheDatei(liste, dxf));
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), Zeilen{"Wand"});
}

// A symbolic link stays a link; the file it points to gets the new content.
// Creating one needs the developer mode or a privilege that not every
// Windows user has, nor Wine.
TEST_F(WindowsZieldatei, SchreibtDurchEinenVerweisInDessenZiel) {
    const fs::path wirklich = ordner / "wirklich.dxf";
    schreibeDatei(wirklich, "alt");
    constexpr DWORD ohneVorrecht = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    if (!CreateSymbolicLinkW(dxf.c_str(), wirklich.c_str(), ohneVorrecht) ||
        GetFileAttributesW(dxf.c_str()) == INVALID_FILE_ATTRIBUTES || leseDatei(dxf) != "alt") {
        GTEST_SKIP() << "this system makes no usable symbolic link here";
    }
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_NE(GetFileAttributesW(dxf.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    EXPECT_EQ(test::werte(test::generierteTeile(leseDatei(wirklich)).layer, "2"), Zeilen{"Wand"});
}

// ---- Paths beyond ASCII --------------------------------------------------------

TEST(WindowsPfade, UmlauteInListeKonfigurationUndAusgabe) {
    test::TempOrdner basis;
    const fs::path ordner = basis.pfad() / umlautordner;
    const fs::path einstellungen = ordner / fs::path(u8"Einstellungen ä");
    fs::create_directories(einstellungen);
    const fs::path liste = ordner / fs::path(u8"Ebenenübersicht Straße.txt");
    const fs::path konfig = einstellungen / "valdrome.cfg";
    const fs::path dxf = ordner / fs::path(u8"Grundriß Öl Ω.dxf");
    schreibeDatei(liste, crlf({layerzeile("u", "Wand", "W")}));
    schreibeDatei(konfig, crlf({"Farbe 1  201"}));

    Umwandlungsoptionen optionen;
    optionen.FarbeUebernehmen = true;
    umwandeln(optionen, liste, dxf, konfig);
    ASSERT_TRUE(fs::exists(dxf));
    const test::GenerierteTeile teile = test::generierteTeile(leseDatei(dxf));
    EXPECT_TRUE(teile.rahmenIntakt);
    EXPECT_EQ(test::werte(teile.layer, "2"), Zeilen{"Wand"});
    EXPECT_EQ(test::werte(teile.layer, "62"), Zeilen{"201"});
    EXPECT_EQ(eintraege(ordner),
              (Zeilen{"Ebenenübersicht Straße.txt", "Einstellungen ä", "Grundriß Öl Ω.dxf"}));

    // Replacing it works as well, and a failure names the file in UTF-8.
    umwandeln(optionen, liste, dxf, konfig);
    setzeAttribute(dxf, FILE_ATTRIBUTE_READONLY);
    const std::string grund = fehlerBeim(optionen, liste, dxf, konfig);
    EXPECT_NE(grund.find("Grundriß Öl Ω.dxf"), std::string::npos) << grund;
    setzeAttribute(dxf, FILE_ATTRIBUTE_NORMAL);
    const std::string fehlt = fehlerBeim(optionen, ordner / fs::path(u8"Größe fehlt.txt"), dxf, konfig);
    EXPECT_NE(fehlt.find("Größe fehlt.txt"), std::string::npos) << fehlt;
    EXPECT_NE(fehlt.find(errnoText(ENOENT)), std::string::npos) << fehlt;
}

TEST(WindowsPfade, KonfigurationMitUmlautenWirdGelesen) {
    test::TempOrdner basis;
    const fs::path konfig = basis.pfad() / umlautordner / fs::path(u8"valdröme.cfg");
    fs::create_directories(konfig.parent_path());
    schreibeDatei(konfig, crlf({"Stift 1   13", "Stift 2   50"}));
    const Zuordnungslisten listen = KonfigLesen(konfig);
    EXPECT_EQ(listen.stifte[0], "13");
    EXPECT_EQ(StiftAusListen("2", listen), "50");
}

// ---- Messages ------------------------------------------------------------------

// errno values are the C library's, not Windows error codes: EACCES (13) is
// "invalid data" as a Windows code.
TEST(WindowsMeldungen, ErrnoWerteWerdenAlsErrnoBeschrieben) {
    for (int nummer : {ENOENT, EACCES, ENOSPC, EISDIR}) {
        EXPECT_EQ(systemgrund(nummer), errnoText(nummer)) << nummer;
    }
}

// ---- A run ended from outside -----------------------------------------------------

// In a child process of this test program (started by the test below with this
// test's name and the target in the environment): starts writing the target,
// says so with a marker file, and waits to be ended.
TEST(WindowsKind, DISABLED_SchreibtUndWartet) {
    const wchar_t* ziel = _wgetenv(L"VALDROME_KIND_ZIEL");
    if (ziel == nullptr) GTEST_SKIP() << "only as a child of WindowsAbbruch";
    Zieldatei datei{fs::path(ziel)};
    dxf::DxfAusgabe aus(datei);
    dxf::DXFAnfang(aus);
    schreibeDatei(fs::path(ziel).concat(L".bereit"), "");
    Sleep(INFINITE);
}

// The hidden temporary files of a target, as the folder shows them.
Zeilen temporaereDateien(const fs::path& ordner) {
    Zeilen namen;
    for (const std::string& name : eintraege(ordner)) {
        if (name.ends_with(".tmp")) namen.push_back(name);
    }
    return namen;
}

// Starts this test program as a child that writes into ziel and waits.
PROCESS_INFORMATION starteSchreibendesKind(const fs::path& ziel) {
    std::wstring programm(MAX_PATH, L'\0');
    programm.resize(GetModuleFileNameW(nullptr, programm.data(), MAX_PATH));
    std::wstring befehl = L"\"" + programm +
                          L"\" --gtest_filter=WindowsKind.DISABLED_SchreibtUndWartet "
                          L"--gtest_also_run_disabled_tests";
    SetEnvironmentVariableW(L"VALDROME_KIND_ZIEL", ziel.c_str());
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION kind{};
    const bool gestartet = test::starteProzess(programm.c_str(), befehl, false, start, kind);
    SetEnvironmentVariableW(L"VALDROME_KIND_ZIEL", nullptr);
    EXPECT_TRUE(gestartet) << "CreateProcessW: error " << GetLastError();
    return kind;
}

bool wartetAuf(const fs::path& datei) {
    for (int i = 0; i < 600 && !fs::exists(datei); ++i) Sleep(50);
    return fs::exists(datei);
}

void schreibeGanz(const fs::path& ziel) {
    Zieldatei datei(ziel);
    dxf::DxfAusgabe aus(datei);
    dxf::DXFAnfang(aus);
    dxf::DXFMitte(aus);
    dxf::DXFSchluss(aus);
    datei.abschliessen();
}

// Ended from the task manager, a run leaves its temporary file, hidden. A run
// for the same target meanwhile passes it by, as its writer still holds it;
// the next run after the end removes it.
TEST(WindowsAbbruch, VersteckteResteRaeumtDerNaechsteLaufAuf) {
    test::TempOrdner ordner;
    const fs::path ziel = ordner / "Layer.dxf";
    schreibeDatei(ziel, "alte Zeichnung\r\n");
    // Not ours, though alike: never removed.
    schreibeDatei(ordner / ".Layer.dxf.kurz.tmp", "");
    schreibeDatei(ordner / ".Plan.dxf.abcdefgh.tmp", "");

    const PROCESS_INFORMATION kind = starteSchreibendesKind(ziel);
    ASSERT_NE(kind.hProcess, nullptr);
    const bool bereit = wartetAuf(fs::path(ziel).concat(L".bereit"));
    if (bereit) {
        const Zeilen waehrenddessen = temporaereDateien(ordner.pfad());
        ASSERT_EQ(waehrenddessen.size(), 3u) << testing::PrintToString(waehrenddessen);
        // Another run for the same target meanwhile: the child's file stays.
        EXPECT_NO_THROW(Zieldatei{ziel});
        EXPECT_EQ(temporaereDateien(ordner.pfad()), waehrenddessen);
    }
    TerminateProcess(kind.hProcess, 1);
    WaitForSingleObject(kind.hProcess, 30000);
    CloseHandle(kind.hThread);
    CloseHandle(kind.hProcess);
    ASSERT_TRUE(bereit) << "the child did not start writing";
    fs::remove(fs::path(ziel).concat(L".bereit"));

    Zeilen reste = temporaereDateien(ordner.pfad());
    std::erase(reste, ".Layer.dxf.kurz.tmp");
    std::erase(reste, ".Plan.dxf.abcdefgh.tmp");
    ASSERT_EQ(reste.size(), 1u);
    const DWORD attribute = GetFileAttributesW((ordner / reste.front()).c_str());
    EXPECT_NE(attribute & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(leseDatei(ziel), "alte Zeichnung\r\n");

    schreibeGanz(ziel);
    EXPECT_EQ(eintraege(ordner.pfad()),
              (Zeilen{".Layer.dxf.kurz.tmp", ".Plan.dxf.abcdefgh.tmp", "Layer.dxf"}));
    const DWORD zielattribute = GetFileAttributesW(ziel.c_str());
    EXPECT_EQ(zielattribute & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY), 0u);
    EXPECT_TRUE(leseDatei(ziel).ends_with("EOF\r\n"));
}

}  // namespace
}  // namespace valdrome

#endif  // _WIN32
