// The output file from its writer's side: bytes handed over in pieces of any
// size arrive whole and in order; only an ordinary file is ever replaced. On
// Windows also: read-only files, files other programs hold open, links, the
// names of devices, and a run ended from outside.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "grundtypen/Fehler.h"
#include "plattform/Zieldatei.h"
#include "support/Dateien.h"

#ifdef _WIN32
#include <system_error>

#include "dxf/DxfAusgabe.h"
#include "dxf/FesteBloecke.h"
#include "plattform/Dateisystem.h"
#include "plattform/Pfadtext.h"
#include "plattform/Windows.h"
#include "support/Dateiattribute.h"
#include "support/DxfLesen.h"
#include "support/Fehlschlag.h"
#include "support/Layerliste.h"
#include "support/Prozess.h"
#include "umwandlung/Umwandlung.h"
#else
#include <sys/stat.h>
#endif

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::string>;

// Bytes of every value in an order that does not repeat with the buffer's size,
// so that a piece out of place shows.
std::string muster(std::size_t laenge) {
    std::string bytes(laenge, '\0');
    for (std::size_t i = 0; i < laenge; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    }
    return bytes;
}

TEST(Zieldatei, StueckeJederGroesseKommenGanzUndInFolgeAn) {
    constexpr std::size_t puffer = 64 * 1024;  // the size of the file's own buffer
    const std::vector<std::size_t> folgen[] = {
        {},
        {1, 1, 1},
        {puffer},
        {puffer - 1, 1, 1},
        {puffer + 1},
        {3, puffer - 3, puffer, 5},
        {3 * puffer + 17, 0, 2},
    };
    for (const std::vector<std::size_t>& folge : folgen) {
        const std::string alles =
            muster(std::accumulate(folge.begin(), folge.end(), std::size_t{0}));
        SCOPED_TRACE(::testing::PrintToString(folge));
        test::TempOrdner ordner;
        const fs::path ziel = ordner / "Layer.dxf";
        {
            Zieldatei datei(ziel);
            std::size_t stelle = 0;
            for (const std::size_t laenge : folge) {
                datei.schreibe(std::string_view(alles).substr(stelle, laenge));
                stelle += laenge;
            }
            datei.abschliessen();
        }
        const std::string gelesen = test::leseDatei(ziel);
        EXPECT_TRUE(gelesen == alles) << gelesen.size() << " bytes read of " << alles.size();
        EXPECT_EQ(test::namenImOrdner(ordner.pfad()), Zeilen{"Layer.dxf"});
    }
}

#ifndef _WIN32
// What failed when the file was finished, or nothing.
std::string fehlerBeimAbschliessen(Zieldatei& datei) {
    try {
        datei.abschliessen();
    } catch (const Umwandlungsfehler& fehler) {
        return fehler.angaben().was;
    }
    return {};
}

// The target is tested when the file is made and once more right before the
// move: a pipe that took the target's place meanwhile stays a pipe.
TEST(Zieldatei, EinRohrAnDerStelleDesZielsWirdNichtErsetzt) {
    test::TempOrdner ordner;
    const fs::path ziel = ordner / "Layer.dxf";
    {
        Zieldatei datei(ziel);
        datei.schreibe(muster(100000));
        ASSERT_EQ(::mkfifo(ziel.c_str(), 0600), 0);
        EXPECT_EQ(fehlerBeimAbschliessen(datei), "ist keine gewöhnliche Datei");
    }
    struct stat info {};
    ASSERT_EQ(::lstat(ziel.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()), Zeilen{"Layer.dxf"});
}
#endif

#ifdef _WIN32

using test::fehlerBeim;
using test::setzeAttribute;

class WindowsZieldatei : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    fs::path dxf = ordner / "Layer.dxf";
    fs::path konfig = ordner / "valdrome.cfg";  // absent
    Umwandlungsoptionen optionen;
    const std::string alterInhalt = std::string(300000, 'x') + "\r\n";

    void SetUp() override {
        test::schreibeDatei(liste, test::crlf({test::layerzeile("u", "Wand", "W")}));
    }

    void TearDown() override {
        std::error_code fehler;
        if (fs::exists(dxf, fehler)) SetFileAttributesW(dxf.c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    Zeilen layernamen() {
        const test::GenerierteTeile teile = test::generierteTeile(test::leseDatei(dxf));
        EXPECT_TRUE(teile.rahmenIntakt);
        return test::werte(teile.layer, "2");
    }
};

TEST_F(WindowsZieldatei, ErsetztEineVorhandeneDateiGanz) {
    test::schreibeDatei(dxf, alterInhalt);
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), Zeilen{"Wand"});
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));

    // And once more over the file just written.
    test::schreibeDatei(liste, test::crlf({test::layerzeile("u", "Decke", "D"),
                                           test::layerzeile("u", "Dach", "DA")}));
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), (Zeilen{"Decke", "Dach"}));
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));
}

// Refused with the reason Windows itself gives, in its own words (a Windows
// error code, not an errno value).
TEST_F(WindowsZieldatei, SchreibgeschuetzteDateiWirdVerweigertUndBleibtWieSieWar) {
    test::schreibeDatei(dxf, alterInhalt);
    setzeAttribute(dxf, FILE_ATTRIBUTE_READONLY);
    const std::string grund = fehlerBeim(optionen, liste, dxf, konfig);
    EXPECT_EQ(grund, "Die DXF-Datei \"" + alsUtf8(dxf) + "\" ist schreibgeschützt: " +
                         std::system_category().message(ERROR_ACCESS_DENIED) + ".");
    EXPECT_EQ(test::leseDatei(dxf), alterInhalt);
    EXPECT_NE(GetFileAttributesW(dxf.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));
}

// A DXF file that another program holds open, without letting others delete or
// rename it, cannot be replaced: the run fails and leaves it and its folder as
// they were. Once the program lets go, the same run succeeds.
TEST_F(WindowsZieldatei, GeoeffneteDateiBleibtUnberuehrt) {
    test::schreibeDatei(dxf, alterInhalt);
    const HANDLE gehalten = CreateFileW(dxf.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(gehalten, INVALID_HANDLE_VALUE);
    const std::string grund = fehlerBeim(optionen, liste, dxf, konfig);
    CloseHandle(gehalten);
    EXPECT_NE(grund.find("\" kann nicht ersetzt werden: "), std::string::npos) << grund;
    EXPECT_EQ(test::leseDatei(dxf), alterInhalt);
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()), (Zeilen{"Layer.dxf", "liste.txt"}));

    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), Zeilen{"Wand"});
}

// The list under another spelling of its name is still the list: Windows
// ignores letter case and knows each long name by a short one as well.
TEST_F(WindowsZieldatei, DieLayerdateiWirdUnterKeinemNamenUeberschrieben) {
    const std::string inhalt = test::leseDatei(liste);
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
        EXPECT_NE(grund.find("Layerdatei"), std::string::npos) << alsUtf8(ziel) << ": " << grund;
        EXPECT_EQ(test::leseDatei(liste), inhalt) << alsUtf8(ziel);
    }
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()), (Zeilen{"Ebenenliste mit langem Namen.txt", "hart.dxf"}));

    // Two files are not one, however alike.
    test::schreibeDatei(dxf, inhalt);
    EXPECT_FALSE(gleicheDatei(liste, dxf));
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_EQ(layernamen(), Zeilen{"Wand"});
}

// A symbolic link stays a link; the file it points to gets the new content.
// Creating one needs the developer mode or a privilege that not every
// Windows user has, nor Wine.
TEST_F(WindowsZieldatei, SchreibtDurchEinenVerweisInDessenZiel) {
    const fs::path wirklich = ordner / "wirklich.dxf";
    test::schreibeDatei(wirklich, "alt");
    constexpr DWORD ohneVorrecht = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    if (!CreateSymbolicLinkW(dxf.c_str(), wirklich.c_str(), ohneVorrecht) ||
        GetFileAttributesW(dxf.c_str()) == INVALID_FILE_ATTRIBUTES ||
        test::leseDatei(dxf) != "alt") {
        GTEST_SKIP() << "this system makes no usable symbolic link here";
    }
    umwandeln(optionen, liste, dxf, konfig);
    EXPECT_NE(GetFileAttributesW(dxf.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    EXPECT_EQ(test::werte(test::generierteTeile(test::leseDatei(wirklich)).layer, "2"),
              Zeilen{"Wand"});
}

// The names of devices are devices in every folder, with any extension: moving
// a file there would write into the device or fail late. They are refused
// before anything is written; names that only look alike are files.
TEST_F(WindowsZieldatei, GeraetenamenWerdenVerweigert) {
    for (const wchar_t* name : {L"NUL", L"nul.dxf", L"CON", L"con.txt", L"PRN.dxf", L"Aux.dxf",
                                L"COM1", L"com9.dxf", L"LPT1.dxf", L"lpt9", L"NUL .dxf",
                                L"nul.tar.dxf"}) {
        const fs::path ziel = ordner.pfad() / name;
        EXPECT_EQ(fehlerBeim(optionen, liste, ziel, konfig),
                  "Die DXF-Datei \"" + alsUtf8(ziel) + "\" ist keine gewöhnliche Datei.");
        EXPECT_EQ(test::namenImOrdner(ordner.pfad()), Zeilen{"liste.txt"}) << alsUtf8(ziel);
    }
    EXPECT_EQ(fehlerBeim(optionen, liste, L"\\\\.\\NUL", konfig),
              "Die DXF-Datei \"\\\\.\\NUL\" ist keine gewöhnliche Datei.");

    for (const wchar_t* name : {L"NULL.dxf", L"console.dxf", L"COM10.dxf", L"LPT0x.dxf",
                                L"xnul.dxf", L"Plan nul.dxf"}) {
        dxf = ordner.pfad() / name;
        umwandeln(optionen, liste, dxf, konfig);
        EXPECT_EQ(layernamen(), Zeilen{"Wand"}) << alsUtf8(dxf);
        fs::remove(dxf);
    }
}

// ---- A run ended from outside -----------------------------------------------------

// The hidden temporary files of a target, as the folder shows them.
Zeilen temporaereDateien(const fs::path& ordner) {
    Zeilen namen;
    for (const std::string& name : test::namenImOrdner(ordner)) {
        if (name.ends_with(".tmp")) namen.push_back(name);
    }
    return namen;
}

// Starts valdrome_schreibkind.exe, which lies beside this program, writing into ziel.
PROCESS_INFORMATION starteSchreibendesKind(const fs::path& ziel) {
    const fs::path programm = programmverzeichnis() / "valdrome_schreibkind.exe";
    std::wstring befehl = L"\"" + programm.native() + L"\" \"" + ziel.native() + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION kind{};
    const bool gestartet = test::starteProzess(programm.c_str(), befehl, false, start, kind);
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
    test::schreibeDatei(ziel, "alte Zeichnung\r\n");
    // Not ours, though alike: never removed.
    test::schreibeDatei(ordner / ".Layer.dxf.kurz.tmp", "");
    test::schreibeDatei(ordner / ".Plan.dxf.abcdefgh.tmp", "");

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
    EXPECT_EQ(test::leseDatei(ziel), "alte Zeichnung\r\n");

    schreibeGanz(ziel);
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()),
              (Zeilen{".Layer.dxf.kurz.tmp", ".Plan.dxf.abcdefgh.tmp", "Layer.dxf"}));
    const DWORD zielattribute = GetFileAttributesW(ziel.c_str());
    EXPECT_EQ(zielattribute & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY), 0u);
    EXPECT_TRUE(test::leseDatei(ziel).ends_with("EOF\r\n"));
}

#endif  // _WIN32

}  // namespace
}  // namespace valdrome
