// Input that no export would write: binary files, control bytes and line ends in
// every column, unreadable lists and mapping files. A run either gives a
// well-formed DXF file or fails with a cause; it never crashes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "grundtypen/Fehler.h"
#include "robust/Kindprozess.h"
#include "robust/Pruefen.h"
#include "support/Dateien.h"
#include "support/Layerliste.h"
#include "support/Leseregeln.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::alsListe;
using test::gruppenzeile;
using test::layerzeile;
using test::leseDatei;
using test::schreibeDatei;
using test::systemtext;
using test::ursachentext;

// One column past the last one the reader looks at, and two more.
constexpr std::size_t letzteSpalte = 58;

// The line with `einsatz` standing in column `spalte` (from 1), in place of the
// byte there or after blanks that reach that column.
std::string mitEinsatz(std::string zeile, std::size_t spalte, std::string_view einsatz) {
    if (zeile.size() < spalte) zeile.resize(spalte, ' ');
    zeile.replace(spalte - 1, 1, einsatz);
    return zeile;
}

class FeindlicheEingabe : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    fs::path dxf = ordner / "Layer.dxf";
    Umwandlungsoptionen optionen;

    // Everything switched on: both group prefixes, labels, all attributes.
    void allesAn(bool kurznamen) {
        optionen.Layernamen = kurznamen ? Namensart::Kurzname : Namensart::Langname;
        optionen.Ebene1 = optionen.Ebene2 = optionen.Beschriftung = true;
        optionen.StiftUebernehmen = optionen.StrichUebernehmen = optionen.FarbeUebernehmen = true;
    }

    test::Dxfbefund umwandelnMit(const std::string& listeninhalt, const fs::path& konfig = {}) {
        schreibeDatei(liste, listeninhalt);
        umwandeln(optionen, liste, dxf, konfig);
        return test::pruefeDxf(dxf);
    }
};

// ---- A byte of every kind in every column --------------------------------------------

struct Bytefall {
    const char* name;
    friend void PrintTo(const Bytefall& fall, std::ostream* aus) { *aus << fall.name; }
    char byte;
};

class ByteInJederSpalte : public FeindlicheEingabe,
                          public ::testing::WithParamInterface<Bytefall> {};

// Column c holds the byte in a level-2 group line and in the layer line after it,
// for c from 2 on; a line with the byte in column 1 ends the list. The byte must
// turn up in a layer's name once for each of the two lines where c lies in the
// name's columns, and never else.
TEST_P(ByteInJederSpalte, StehtNurInDenNamensspalten) {
    const char byte = GetParam().byte;
    const std::string einsatz(1, byte);
    std::vector<std::string> zeilen = {gruppenzeile("g", "Gruppe")};
    for (std::size_t spalte = 2; spalte <= letzteSpalte; ++spalte) {
        zeilen.push_back(mitEinsatz(gruppenzeile("b", "Untergruppe"), spalte, einsatz));
        zeilen.push_back(mitEinsatz(layerzeile("u", "Langname mit Byte", "KURZNAME", " 2", " 3", "  4"),
                                    spalte, einsatz));
    }
    zeilen.push_back(mitEinsatz(layerzeile("u", "Nie", "NIE"), 1, einsatz));
    zeilen.push_back(layerzeile("u", "Nie", "NIE"));

    for (const bool kurznamen : {false, true}) {
        SCOPED_TRACE(kurznamen ? "short names" : "long names");
        allesAn(kurznamen);
        const test::Dxfbefund befund = umwandelnMit(alsListe(zeilen));
        ASSERT_EQ(befund.fehler, "");
        ASSERT_EQ(befund.layernamen.size(), letzteSpalte - 1);
        for (std::size_t spalte = 2; spalte <= letzteSpalte; ++spalte) {
            const auto inFeld = [spalte](std::size_t erste, std::size_t letzte) {
                return spalte >= erste && spalte <= letzte ? 1 : 0;
            };
            const std::string& name = befund.layernamen[spalte - 2];
            const auto erwartet = inFeld(3, 29) + (kurznamen ? inFeld(32, 39) : inFeld(3, 29));
            EXPECT_EQ(std::count(name.begin(), name.end(), byte), erwartet)
                << "column " << spalte << ", name " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Robust, ByteInJederSpalte,
                         ::testing::Values(Bytefall{"Nul", '\0'}, Bytefall{"Tabulator", '\t'},
                                           Bytefall{"Entf", '\x7F'}, Bytefall{"Byte80", '\x80'},
                                           Bytefall{"ByteA0", '\xA0'}, Bytefall{"ByteFF", '\xFF'}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lone CR or LF in column c ends the line there, exactly as CR LF would; a new
// layer line follows it. In column 1 it makes an empty line, which ends the list.
TEST_F(FeindlicheEingabe, EinzelnesCrOderLfInJederSpalteEndetDieZeile) {
    const auto listeMit = [](std::string_view zeilenende) {
        std::vector<std::string> zeilen = {gruppenzeile("g", "Gruppe")};
        for (std::size_t spalte = 2; spalte <= letzteSpalte; ++spalte) {
            const std::string folge = std::string(zeilenende) + layerzeile("u", "Folge" + std::to_string(spalte), "F" + std::to_string(spalte));
            zeilen.push_back(mitEinsatz(gruppenzeile("b", "Untergruppe"), spalte, folge));
            zeilen.push_back(mitEinsatz(layerzeile("u", "Langname", "KURZNAME", " 2", " 3", "  4"),
                                        spalte, folge));
        }
        zeilen.push_back(mitEinsatz("", 1, std::string(zeilenende) + layerzeile("u", "Nie", "NIE")));
        return alsListe(zeilen);
    };
    for (const bool kurznamen : {false, true}) {
        SCOPED_TRACE(kurznamen ? "short names" : "long names");
        allesAn(kurznamen);
        const test::Dxfbefund befund = umwandelnMit(listeMit("\r\n"));
        ASSERT_EQ(befund.fehler, "");
        // Per column: the cut group line, its Folge layer, the cut layer line, its Folge layer.
        ASSERT_EQ(befund.layernamen.size(), 3 * (letzteSpalte - 1));
        const std::string letzteFolge = (kurznamen ? "F" : "Folge") + std::to_string(letzteSpalte);
        EXPECT_TRUE(befund.layernamen.back().ends_with(letzteFolge)) << befund.layernamen.back();
        const std::string mitCrLf = leseDatei(dxf);
        for (const char* zeilenende : {"\r", "\n"}) {
            SCOPED_TRACE(zeilenende[0] == '\r' ? "lone CR" : "lone LF");
            umwandelnMit(listeMit(zeilenende));
            EXPECT_TRUE(leseDatei(dxf) == mitCrLf);
        }
    }
}

// ---- Binary files ---------------------------------------------------------------------

// Random bytes; each line begins with one of the given beginnings, so that the
// reading goes on through the whole file. Line ends are CR, LF and CR LF.
std::string zufallsbytes(std::size_t groesse, std::uint32_t saat,
                         const std::vector<std::string>& zeilenanfaenge) {
    std::mt19937 zufall(saat);
    std::string daten;
    while (daten.size() < groesse) {
        const char letztes = daten.empty() ? '\n' : daten.back();
        if (letztes == '\r' && zufall() % 2 == 0) {
            daten.push_back('\n');
        } else if (letztes == '\r' || letztes == '\n') {
            daten += zeilenanfaenge[zufall() % zeilenanfaenge.size()];
        } else {
            daten.push_back(static_cast<char>(zufall()));
        }
    }
    return daten;
}

struct Binaerfall {
    const char* name;
    friend void PrintTo(const Binaerfall& fall, std::ostream* aus) { *aus << fall.name; }
    std::function<std::string()> liste;
    std::function<std::string()> konfiguration;  // none when empty
    std::function<void(Umwandlungsoptionen&)> einstellen;
};

class Binaerdatei : public FeindlicheEingabe,
                    public ::testing::WithParamInterface<Binaerfall> {};

TEST_P(Binaerdatei, GibtWohlgeformteDateiMitDenLayernDerRegeln) {
    const Binaerfall& fall = GetParam();
    allesAn(false);
    if (fall.einstellen) fall.einstellen(optionen);
    const fs::path konfig = ordner / "valdrome.cfg";
    if (fall.konfiguration) schreibeDatei(konfig, fall.konfiguration());
    const std::string daten = fall.liste();

    const test::Dxfbefund befund = umwandelnMit(daten, konfig);
    ASSERT_EQ(befund.fehler, "");
    EXPECT_EQ(befund.layernamen.size(), test::zaehleLayersaetze(daten, optionen));
}

const std::vector<std::string> satzarten = {"u", "g", "b"};

INSTANTIATE_TEST_SUITE_P(
    Robust, Binaerdatei,
    ::testing::Values(
        Binaerfall{"Programmdatei", [] { return leseDatei(VALDROME_PROGRAMM); }, nullptr, nullptr},
        // The same, with the kinds that its bytes begin with: the first line is a layer.
        Binaerfall{"ProgrammdateiMitPassendenKennungen",
                   [] { return leseDatei(VALDROME_PROGRAMM); }, nullptr,
                   [](Umwandlungsoptionen& o) {
                       o.KennungE1 = std::string(1, '\0');
                       o.KennungE2 = "\xFF";
                       o.KennungE3 = "\x7F";
                   }},
        Binaerfall{"Zufallsbytes", [] { return zufallsbytes(1 << 20, 1, satzarten); }, nullptr,
                   nullptr},
        Binaerfall{"ZufallsbytesMitZufaelligerKonfiguration",
                   [] { return zufallsbytes(64 << 10, 2, satzarten); },
                   [] {
                       return zufallsbytes(16 << 10, 3,
                                           {"Stift ", "Farbe ", "Strich      Cont",
                                            "Strich      ACAD", "Kommentar"});
                   },
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Lists and mapping files that cannot be read -----------------------------------

struct Lesefall {
    const char* name;
    friend void PrintTo(const Lesefall& fall, std::ostream* aus) { *aus << fall.name; }
    // Returns the arguments of the run, given the folder, list, target and mapping file.
    std::function<std::vector<std::string>(const fs::path& ordner, const fs::path& liste,
                                           const fs::path& dxf, const fs::path& konfig)>
        einrichten;
    const char* datei;  // the file the message must name; none when the run succeeds
    std::string grund;
};

class UnlesbareEingabe : public ::testing::TestWithParam<Lesefall> {};

// Runs in a child as user nobody, so that a file without read permission cannot
// be read even when the tests run as root.
TEST_P(UnlesbareEingabe, ScheitertMitGrundOderNimmtDieEingebautenTabellen) {
    const Lesefall& fall = GetParam();
    test::TempOrdner ordner;
    const fs::path liste = ordner / "liste.txt", aus = ordner / "aus", konfig = ordner / "valdrome.cfg";
    const fs::path dxf = aus / "Layer.dxf";
    schreibeDatei(liste, alsListe({layerzeile("u", "A", "A", " 3", " 2", " 10")}));
    fs::create_directory(aus);
    fs::permissions(aus, fs::perms::all);
    schreibeDatei(dxf, "alte Zeichnung\r\n");
    fs::permissions(dxf, fs::perms::all);
    const std::vector<std::string> argumente = fall.einrichten(ordner.pfad(), liste, dxf, konfig);
    const test::Ordnerabbild vorher = test::abbild(ordner.pfad());

    const test::Kindlauf lauf = test::umwandelnImKind(argumente, {.alsNiemand = true, .dateigrenze = {}});
    if (!test::gestartetUndBeendet(lauf)) return;
    EXPECT_EQ(test::temporaereDateien(ordner.pfad()), std::vector<std::string>{});
    if (!fall.datei) {
        // A mapping file that is no file counts as none: the built-in tables apply.
        ASSERT_EQ(lauf.status, 0) << lauf.fehlerausgabe;
        const test::Dxfbefund befund = test::pruefeDxf(dxf);
        ASSERT_EQ(befund.fehler, "");
        EXPECT_EQ(befund.linienstaerken, std::vector<std::string>{"25"});
        EXPECT_EQ(befund.linientypen, std::vector<std::string>{"ACAD_ISO02W100"});
        EXPECT_EQ(befund.farben, std::vector<std::string>{"51"});
        return;
    }
    EXPECT_EQ(lauf.status, 1) << lauf.fehlerausgabe;
    EXPECT_NE(lauf.fehlerausgabe.find(fall.datei), std::string::npos) << lauf.fehlerausgabe;
    EXPECT_NE(lauf.fehlerausgabe.find(fall.grund), std::string::npos) << lauf.fehlerausgabe;
    EXPECT_EQ(test::unterschiede(vorher, test::abbild(ordner.pfad())), std::vector<std::string>{});
}

const std::vector<std::string> alleAttribute = {"--stift", "--strich", "--farbe"};

// The program's arguments: the settings, the list and the DXF file, and the
// mapping file when one is given, else the built-in tables.
std::vector<std::string> mit(std::vector<std::string> argumente, const fs::path& liste,
                             const fs::path& dxf, const fs::path& konfig = {}) {
    argumente.push_back(konfig.empty() ? "--ohne-konfig" : "--konfig=" + konfig.string());
    argumente.push_back(liste.string());
    argumente.push_back(dxf.string());
    return argumente;
}

INSTANTIATE_TEST_SUITE_P(
    Robust, UnlesbareEingabe,
    ::testing::Values(
        Lesefall{"KonfigurationIstEinOrdner",
                 [](auto&, auto& liste, auto& dxf, auto& konfig) {
                     fs::create_directory(konfig);
                     return mit(alleAttribute, liste, dxf, konfig);
                 },
                 nullptr, ""},
        Lesefall{"KonfigurationOhneLeserecht",
                 [](auto&, auto& liste, auto& dxf, auto& konfig) {
                     schreibeDatei(konfig, "Stift 1   42\r\n");
                     fs::permissions(konfig, fs::perms::none);
                     return mit(alleAttribute, liste, dxf, konfig);
                 },
                 "valdrome.cfg", ursachentext(EACCES)},
        // As the package installs it: a link to the administrator's file in
        // /etc, which leads nowhere until there is one.
        Lesefall{"KonfigurationIstEinVerweisInsLeere",
                 [](auto& ordner, auto& liste, auto& dxf, auto& konfig) {
                     fs::create_symlink(ordner / "etc" / "valdrome.cfg", konfig);
                     return mit(alleAttribute, liste, dxf, konfig);
                 },
                 nullptr, ""},
        Lesefall{"KonfigurationIstEinVerweisAufEineDateiOhneLeserecht",
                 [](auto& ordner, auto& liste, auto& dxf, auto& konfig) {
                     fs::create_directory(ordner / "etc");
                     schreibeDatei(ordner / "etc" / "valdrome.cfg", "Stift 1   42\r\n");
                     fs::permissions(ordner / "etc" / "valdrome.cfg", fs::perms::none);
                     fs::create_symlink(ordner / "etc" / "valdrome.cfg", konfig);
                     return mit(alleAttribute, liste, dxf, konfig);
                 },
                 "valdrome.cfg", ursachentext(EACCES)},
        Lesefall{"LayerlisteOhneLeserecht",
                 [](auto&, auto& liste, auto& dxf, auto&) {
                     fs::permissions(liste, fs::perms::none);
                     return mit({}, liste, dxf);
                 },
                 "liste.txt", ursachentext(EACCES)},
        // A read error amid the file: /proc/self/mem cannot be read at its start.
        Lesefall{"LayerlisteMitLesefehler",
                 [](auto&, auto&, auto& dxf, auto&) { return mit({}, "/proc/self/mem", dxf); },
                 "/proc/self/mem", ursachentext(EIO)},
        // A device has no end, a pipe blocks until someone writes into it: both
        // are refused before they are read.
        Lesefall{"LayerlisteIstEinGeraet",
                 [](auto&, auto&, auto& dxf, auto&) { return mit({}, "/dev/zero", dxf); },
                 "/dev/zero", "keine gew\xC3\xB6hnliche Datei"},
        Lesefall{"LayerlisteIstEinePipe",
                 [](auto& ordner, auto&, auto& dxf, auto&) {
                     if (::mkfifo((ordner / "pipe.txt").c_str(), 0644) != 0) {
                         throw std::system_error(errno, std::generic_category(), "mkfifo");
                     }
                     return mit({}, ordner / "pipe.txt", dxf);
                 },
                 "pipe.txt", "keine gew\xC3\xB6hnliche Datei"},
        Lesefall{"LayerlisteIstEinOrdner",
                 [](auto& ordner, auto&, auto& dxf, auto&) {
                     fs::create_directory(ordner / "ordner.txt");
                     return mit({}, ordner / "ordner.txt", dxf);
                 },
                 "ordner.txt", "ist ein Ordner"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdrome
