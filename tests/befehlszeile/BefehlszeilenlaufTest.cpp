// The program on its command line: exit status, messages, the success line,
// the mapping file, and output identical to the window's.
#include <gtest/gtest.h>

#include <filesystem>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "ablauf/Umwandlungslauf.h"
#include "ablauf/Version.h"
#include "befehlszeile/Befehlszeilenlauf.h"
#include "plattform/Pfadtext.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Layerliste.h"
#include "support/Kodiert.h"
#include "support/Rohrpuffer.h"
#include "support/Sprachwahl.h"
#include "support/Testfenster.h"
#include "support/Umgebung.h"
#include "wortlaut/Listenwarnung.h"

namespace valdrome {
namespace {


namespace fs = std::filesystem;
using test::leseDatei;
using test::schreibeDatei;
using Argumente = std::vector<std::string>;

struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
    std::string dxf;  // what went to standard output as DXF bytes
};

Lauf starte(const Argumente& argumente, const std::string& eingabe = {}) {
    std::istringstream ein(eingabe);
    std::ostringstream aus, fehler, dxf;
    const int status = befehlszeilenlauf(argumente, {ein, aus, fehler, dxf});
    return {status, aus.str(), fehler.str(), dxf.str()};
}

class BefehlszeilenlaufTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    const std::string liste = test::gruppenzeile("g", "Bau") + "\r\n" +
                              test::layerzeile("u", "Wand", "WAND", " 2", " 3", "  4") + "\r\n" +
                              test::layerzeile("u", "T\x81r", "TUER", " 1", " 2", " -3") + "\r\n";

    void SetUp() override { schreibeDatei(ordner / "liste.txt", liste); }

    std::string pfad(const std::string& name) const { return alsUtf8(ordner / name); }

    // Only what is in the folder, so that a left temporary file shows.
    std::vector<std::string> dateien() const { return test::namenImOrdner(ordner.pfad()); }

    // With --streng the list is a failure, whatever the target: a new file, an
    // existing one, standard output; this is said, and every file stays as it was.
    void strengScheitert(const std::string& listendatei, const std::string& fehler) {
        schreibeDatei(ordner / "alt.dxf", "alter Plan\r\n");
        for (const std::string ziel : {"neu.dxf", "alt.dxf", "-"}) {
            SCOPED_TRACE(ziel);
            const auto vorher = dateien();
            const Lauf lauf =
                starte({"--streng", "-e", pfad(listendatei), ziel == "-" ? ziel : pfad(ziel)});
            EXPECT_EQ(lauf.status, 1);
            EXPECT_EQ(lauf.aus, "");
            EXPECT_EQ(lauf.dxf, "");
            EXPECT_EQ(lauf.fehler, fehler);
            EXPECT_EQ(dateien(), vorher);
        }
        EXPECT_EQ(leseDatei(ordner / "alt.dxf"), "alter Plan\r\n");
    }
};

TEST_F(BefehlszeilenlaufTest, ErfolgMeldetDateiLayerBeschriftungenUndHerkunft) {
    schreibeDatei(ordner / "eigene.cfg", "Stift 1   13\r\nStift 2   18\r\n");
    struct Fall {
        Argumente einstellungen;
        std::string zeile;
    };
    const Fall faelle[] = {
        {{}, "2 Layer, 0 Beschriftungen, keine Attribute übernommen."},
        {{"-b"}, "2 Layer, 2 Beschriftungen, keine Attribute übernommen."},
        {{"-s"}, "2 Layer, 0 Beschriftungen, Attribute aus den eingebauten Tabellen."},
        {{"-s", "--konfig=" + pfad("eigene.cfg")},
         "2 Layer, 0 Beschriftungen, Attribute aus \"" + pfad("eigene.cfg") + "\"."},
        {{"-s", "--konfig", pfad("fehlt.cfg")},
         "2 Layer, 0 Beschriftungen, Attribute aus den eingebauten Tabellen."},
        {{"-s", "--ohne-konfig"}, "2 Layer, 0 Beschriftungen, Attribute aus den eingebauten Tabellen."},
        {{"--beschreibung", "-b"},
         "2 Layer, 2 Beschriftungen, keine Attribute übernommen, mit Beschreibung."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.einstellungen));
        Argumente argumente = fall.einstellungen;
        argumente.insert(argumente.end(), {"-e", pfad("liste.txt"), pfad("plan.dxf")});
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 0);
        // Not "…" + pfad(…): mingw-w64's GCC 12 sees a false overlap in it (-Wrestrict).
        const std::string plan = pfad("plan.dxf");
        EXPECT_EQ(lauf.aus, "\"" + plan + "\" geschrieben: " + fall.zeile + "\n");
        EXPECT_EQ(lauf.fehler, "");
    }
    const Lauf still = starte({"--still", "-e", pfad("liste.txt"), pfad("plan.dxf")});
    EXPECT_EQ(still.status, 0);
    EXPECT_EQ(still.aus, "");
}

// The mapping file named with --konfig gives the values; --ohne-konfig passes
// over even a file that exists.
TEST_F(BefehlszeilenlaufTest, KonfigUndOhneKonfig) {
    schreibeDatei(ordner / "eigene.cfg", "Stift 1   99\r\nStift 2   77\r\n");
    ASSERT_EQ(starte({"-s", "--konfig=" + pfad("eigene.cfg"), pfad("liste.txt"), pfad("k.dxf")}).status, 0);
    ASSERT_EQ(starte({"-s", "--ohne-konfig", pfad("liste.txt"), pfad("o.dxf")}).status, 0);
    const std::string konfiguriert = leseDatei(ordner / "k.dxf");
    const std::string eingebaut = leseDatei(ordner / "o.dxf");
    EXPECT_NE(konfiguriert.find("\r\n370\r\n77\r\n"), std::string::npos);  // pen 2 of the file
    EXPECT_NE(konfiguriert.find("\r\n370\r\n99\r\n"), std::string::npos);  // pen 1
    EXPECT_EQ(eingebaut.find("\r\n370\r\n77\r\n"), std::string::npos);
    EXPECT_NE(eingebaut.find("\r\n370\r\n18\r\n"), std::string::npos);     // built-in pen 2
}

TEST_F(BefehlszeilenlaufTest, FalscherAufrufGibtZweiUndBeruehrtNichts) {
    for (const Argumente& argumente :
         {Argumente{"--unbekannt", pfad("liste.txt"), pfad("plan.dxf")},
          Argumente{pfad("liste.txt")},
          Argumente{pfad("liste.txt"), pfad("plan.dxf"), pfad("dritte.dxf")},
          Argumente{"--kennung1=gb", pfad("liste.txt"), pfad("plan.dxf")}}) {
        SCOPED_TRACE(testing::PrintToString(argumente));
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_TRUE(lauf.fehler.starts_with("valdrome: ")) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find("--hilfe"), std::string::npos);
        EXPECT_EQ(dateien(), std::vector<std::string>{"liste.txt"});
    }
}

// Started for the window where none can open: the message says what is missing
// (the display; with a list alone, the DXF file) and how to convert without a
// window, in either language, with the status of a usage error.
TEST_F(BefehlszeilenlaufTest, OhneBildschirmSagtWasFehlt) {
    struct Fall {
        Sprache sprache;
        std::string ohneArgumente;
        std::string nurListe;
    };
    const Fall faelle[] = {
        {Sprache::Deutsch,
         "valdrome: Kein Bildschirm (DISPLAY und WAYLAND_DISPLAY sind leer): Hier kann sich kein "
         "Fenster öffnen.\n"
         "Ohne Fenster umwandeln: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI (mehr mit --hilfe)\n",
         "valdrome: Die DXF-Datei fehlt.\n"
         "Aufruf: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI (mehr mit --hilfe)\n"},
        {Sprache::Englisch,
         "valdrome: No display (DISPLAY and WAYLAND_DISPLAY are empty): no window can open here.\n"
         "To convert without a window: valdrome [SETTINGS] LAYERLIST DXFFILE (more with --help)\n",
         "valdrome: The DXF file is missing.\n"
         "Usage: valdrome [SETTINGS] LAYERLIST DXFFILE (more with --help)\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ohneArgumente);
        const test::Sprachwahl sprache(fall.sprache);
        std::ostringstream fehler;
        EXPECT_EQ(ohneBildschirm(fehler), 2);
        EXPECT_EQ(fehler.str(), fall.ohneArgumente);
        const Lauf lauf = starte({pfad("liste.txt")});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(lauf.fehler, fall.nurListe);
    }
    EXPECT_EQ(dateien(), std::vector<std::string>{"liste.txt"});
}

TEST_F(BefehlszeilenlaufTest, VorhandenesZielOhneErsetzenBleibtUnberuehrt) {
    schreibeDatei(ordner / "plan.dxf", "alter Plan\r\n");
    const Lauf lauf = starte({pfad("liste.txt"), pfad("plan.dxf")});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("plan.dxf"), std::string::npos);
    EXPECT_NE(lauf.fehler.find("--ersetzen"), std::string::npos);
    EXPECT_EQ(leseDatei(ordner / "plan.dxf"), "alter Plan\r\n");
    EXPECT_EQ(dateien(), (std::vector<std::string>{"liste.txt", "plan.dxf"}));

    EXPECT_EQ(starte({"--ersetzen", pfad("liste.txt"), pfad("plan.dxf")}).status, 0);
    EXPECT_TRUE(leseDatei(ordner / "plan.dxf").ends_with("EOF\r\n"));
}

// What is no file at all is refused for what it is, with or without --ersetzen,
// rather than with advice to replace it.
TEST_F(BefehlszeilenlaufTest, ZielOhneDateiWirdMitSeinemGrundVerweigert) {
    fs::create_directory(ordner / "plan.dxf");
    for (const Argumente& einstellungen : {Argumente{}, Argumente{"--ersetzen"}}) {
        SCOPED_TRACE(testing::PrintToString(einstellungen));
        Argumente argumente = einstellungen;
        argumente.insert(argumente.end(), {pfad("liste.txt"), pfad("plan.dxf")});
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_NE(lauf.fehler.find("\" ist ein Ordner"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find("--ersetzen"), std::string::npos) << lauf.fehler;
        EXPECT_TRUE(fs::is_empty(ordner / "plan.dxf"));
    }
}

TEST_F(BefehlszeilenlaufTest, FehlschlagGibtEinsUndHinterlaesstNichts) {
    struct Fall {
        const char* fall;
        Argumente argumente;
        std::string ursache;
    };
    const Fall faelle[] = {
        {"Liste fehlt", {pfad("fehlt.txt"), pfad("plan.dxf")}, "fehlt.txt"},
        {"Ordner fehlt", {pfad("liste.txt"), pfad("fehlt/plan.dxf")}, "plan.dxf"},
        {"Ziel ist die Liste", {"-e", pfad("liste.txt"), pfad("liste.txt")}, "liste.txt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const Lauf lauf = starte(fall.argumente);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_TRUE(lauf.fehler.starts_with("valdrome: Die ")) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(fall.ursache), std::string::npos) << lauf.fehler;
        EXPECT_EQ(dateien(), std::vector<std::string>{"liste.txt"});
        EXPECT_EQ(leseDatei(ordner / "liste.txt"), liste);
    }
}

// One layer and one label are counted in the singular, in either language.
TEST_F(BefehlszeilenlaufTest, EinLayerUndEineBeschriftungInDerEinzahl) {
    schreibeDatei(ordner / "eins.txt", test::layerzeile("u", "Wand", "WAND") + "\r\n");
    const std::string zeile = " 1 Layer, 1 Beschriftung, keine Attribute übernommen.\n";
    EXPECT_EQ(starte({"-b", pfad("eins.txt"), pfad("de.dxf")}).aus,
              "\"" + pfad("de.dxf") + "\" geschrieben:" + zeile);
    const test::Sprachwahl englisch(Sprache::Englisch);
    EXPECT_EQ(starte({"-b", pfad("eins.txt"), pfad("en.dxf")}).aus,
              "\"" + pfad("en.dxf") + "\" written: 1 layer, 1 label, no attributes taken.\n");
}

// In English the help, the messages and the success line are English, the
// English names of the settings do what the German ones do, and the DXF file
// is the same to the byte.
TEST_F(BefehlszeilenlaufTest, AufEnglischGleicheBytesUndEnglischeTexte) {
    const Lauf deutsch = starte({"-k", "--ebene1", "--beschriftung", "-a", pfad("liste.txt"), pfad("de.dxf")});
    ASSERT_EQ(deutsch.status, 0) << deutsch.fehler;
    const test::Sprachwahl englisch(Sprache::Englisch);
    const Lauf lauf = starte({"--short", "--level1", "--labels", "--pen", "--linetype", "--colour",
                              pfad("liste.txt"), pfad("en.dxf")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(leseDatei(ordner / "en.dxf"), leseDatei(ordner / "de.dxf"));
    EXPECT_EQ(lauf.aus, "\"" + pfad("en.dxf") +
                            "\" written: 2 layers, 2 labels, attributes from the built-in tables.\n");
    const Lauf beschreibung = starte({"--description", "--replace", pfad("liste.txt"), pfad("en.dxf")});
    EXPECT_EQ(beschreibung.aus, "\"" + pfad("en.dxf") +
                                    "\" written: 2 layers, 0 labels, no attributes taken, with "
                                    "descriptions.\n");

    const Lauf vorhanden = starte({pfad("liste.txt"), pfad("en.dxf")});
    EXPECT_EQ(vorhanden.status, 1);
    EXPECT_EQ(vorhanden.fehler, "valdrome: The DXF file \"" + pfad("en.dxf") +
                                    "\" exists already; --replace replaces it.\n");
    EXPECT_EQ(starte({"--replace", "--quiet", pfad("liste.txt"), pfad("en.dxf")}).aus, "");

    const Lauf fehlt = starte({pfad("fehlt.txt"), pfad("x.dxf")});
    EXPECT_EQ(fehlt.fehler, "valdrome: The layer file \"" + pfad("fehlt.txt") +
                                "\" cannot be opened: File or folder not found.\n");

    const Lauf falsch = starte({"--unknown", pfad("liste.txt"), pfad("x.dxf")});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.fehler, "valdrome: Unknown setting \"--unknown\".\n"
                             "Usage: valdrome [SETTINGS] LAYERLIST DXFFILE (more with --help)\n");
    EXPECT_EQ(starte({"--config=a.cfg", "--no-config", "a", "b"}).fehler,
              "valdrome: --config and --no-config exclude each other.\n"
              "Usage: valdrome [SETTINGS] LAYERLIST DXFFILE (more with --help)\n");

    const Lauf hilfe = starte({"--help"});
    EXPECT_TRUE(hilfe.aus.starts_with("Usage: valdrome [SETTINGS] LAYERLIST DXFFILE\n")) << hilfe.aus;
    EXPECT_NE(hilfe.aus.find("  -k, --short, --kurz    short layer names"), std::string::npos)
        << hilfe.aus;
    EXPECT_EQ(hilfe.aus.find("ü"), std::string::npos) << hilfe.aus;
}

TEST_F(BefehlszeilenlaufTest, HilfeUndVersion) {
    const Lauf hilfe = starte({"--hilfe"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.starts_with("Aufruf: valdrome")) << hilfe.aus;
    EXPECT_NE(hilfe.aus.find("  -k, --kurz, --short    kurze Layernamen"), std::string::npos);
    EXPECT_EQ(starte({"-h"}).aus, hilfe.aus);
    const Lauf version = starte({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.aus, "Valdrome " VALDROME_VERSION "\n");
}

// The same settings give the same bytes, whether chosen in the window or given
// on the command line.
TEST_F(BefehlszeilenlaufTest, GleicheBytesWieImFenster) {
    struct Fall {
        Argumente argumente;
        Umwandlungsoptionen optionen;
    };
    Umwandlungsoptionen kurzMitEbenen;
    kurzMitEbenen.Layernamen = Namensart::Kurzname;
    kurzMitEbenen.Ebene1 = kurzMitEbenen.Ebene2 = true;
    Umwandlungsoptionen alles;
    alles.Beschriftung = alles.StiftUebernehmen = alles.StrichUebernehmen = alles.FarbeUebernehmen = true;
    Umwandlungsoptionen kurzMitBeschreibung;
    kurzMitBeschreibung.Layernamen = Namensart::Kurzname;
    kurzMitBeschreibung.Beschreibung = true;
    Umwandlungsoptionen andereKennungen;
    andereKennungen.KennungE1 = "";
    andereKennungen.KennungE3 = "\xFC";  // ü
    schreibeDatei(ordner / "kennungen.txt", "\r\n" + test::layerzeile("\xFC", "Dach", "DACH") + "\r\n");

    const Fall faelle[] = {
        {{}, Umwandlungsoptionen()},
        {{"--kurz", "--ebene1", "--ebene2"}, kurzMitEbenen},
        {{"-ba"}, alles},
        {{"--kurz", "--beschreibung"}, kurzMitBeschreibung},
        {{"--kennung1=", "--kennung3=ü"}, andereKennungen},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.argumente));
        const std::string listenname = fall.optionen.KennungE3 == "u" ? "liste.txt" : "kennungen.txt";
        test::Dialogskript dialoge({ordner / listenname, ordner / "fenster.dxf"}, {Antwort::Ja});
        test::Testfenster fenster;
        fenster.einstellungen = fall.optionen;
        ASSERT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);

        Argumente argumente = fall.argumente;
        argumente.insert(argumente.end(), {"-e", pfad(listenname), pfad("befehlszeile.dxf")});
        ASSERT_EQ(starte(argumente).status, 0);

        const std::string imFenster = leseDatei(ordner / "fenster.dxf");
        EXPECT_GT(imFenster.size(), 20000u);
        EXPECT_EQ(leseDatei(ordner / "befehlszeile.dxf"), imFenster);
    }
}

// A list that stops before its end: a warning on standard error, also with
// --still, and status 0; with --streng status 1 and nothing written.
TEST_F(BefehlszeilenlaufTest, AbgebrocheneListeWarntOderScheitertMitStreng) {
    const std::string abgebrochen = liste + "\r\n" + test::layerzeile("u", "Dach", "DACH") + "\r\n";
    schreibeDatei(ordner / "abgebrochen.txt", abgebrochen);
    const std::string warnung =
        "valdrome: Die Layerliste wurde nur bis Zeile 4 gelesen: die Zeile ist leer. Ab dieser "
        "Zeile wurde 1 Zeile nicht gelesen, darunter 1 mit einer Kennung (Layer oder Gruppen). "
        "Die DXF-Datei enthält nur, was davor steht.\n";

    for (const bool still : {false, true}) {
        SCOPED_TRACE(still);
        Argumente argumente{"-e", pfad("abgebrochen.txt"), pfad("plan.dxf")};
        if (still) argumente.insert(argumente.begin(), "--still");
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.fehler, warnung);
        EXPECT_EQ(lauf.aus.empty(), still);
        // The file is the one of the list without the unread lines, byte for byte.
        ASSERT_EQ(starte({"-e", pfad("liste.txt"), pfad("ohne-rest.dxf")}).status, 0);
        EXPECT_EQ(leseDatei(ordner / "plan.dxf"), leseDatei(ordner / "ohne-rest.dxf"));
    }

    strengScheitert("abgebrochen.txt",
                    "valdrome: Die Layerliste wurde nur bis Zeile 4 gelesen: die Zeile ist leer. Ab "
                    "dieser Zeile wurde 1 Zeile nicht gelesen, darunter 1 mit einer Kennung (Layer "
                    "oder Gruppen). Mit --streng wird keine DXF-Datei geschrieben.\n");

    // A whole list passes --streng as before.
    EXPECT_EQ(starte({"--streng", "-q", pfad("liste.txt"), pfad("streng.dxf")}).status, 0);
    EXPECT_EQ(leseDatei(ordner / "streng.dxf"), leseDatei(ordner / "ohne-rest.dxf"));
}

// Layer names that AutoCAD would not take as they are: the same warning as the
// window's box on standard error, a paragraph a line, also with --still, and
// status 0 with the file written as always; with --streng status 1, and no
// file is written or replaced.
TEST_F(BefehlszeilenlaufTest, LayernamenWarnenOderScheiternMitStreng) {
    const std::string namen = liste + test::layerzeile("u", "=Dach", "D") + "\r\n" +
                              test::layerzeile("u", "Wand;alt", "W") + "\r\n" +
                              test::layerzeile("u", "WAND", "W") + "\r\n";
    schreibeDatei(ordner / "namen.txt", namen);
    const std::string abgelehnt =
        "AutoCAD wird die DXF-Datei nicht öffnen, weil es einen Layernamen nicht zulässt: "
        "„Wand;alt“ (Zeile 5, „;“).";
    const std::string mitBlanks =
        "AutoCAD nimmt einen Layernamen ohne die Leerzeichen an seinem Anfang oder Ende: „ Dach“ "
        "(Zeile 4).";
    const std::string gleich =
        "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Wand“ (Zeile 2) = "
        "„WAND“ (Zeile 6). Von gleichen Namen behält AutoCAD den ersten; Groß- und "
        "Kleinschreibung und Leerzeichen am Anfang und Ende zählen dabei nicht. Mit "
        "„Kurz-/Langname“ (--kurz-lang) wären alle Layernamen verschieden.";

    // The same file as from the window, names and all.
    test::Testfenster fenster;
    test::Dialogskript dialoge({ordner / "namen.txt", ordner / "fenster"});
    ASSERT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still);
        Argumente argumente{"-e", pfad("namen.txt"), pfad("plan.dxf")};
        if (still) argumente.insert(argumente.begin(), "--still");
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.fehler, "valdrome: " + abgelehnt + "\nvaldrome: " + mitBlanks +
                                   "\nvaldrome: " + gleich + "\n");
        EXPECT_EQ(lauf.aus.empty(), still);
        EXPECT_EQ(leseDatei(ordner / "plan.dxf"), leseDatei(ordner / "fenster.dxf"));
    }

    strengScheitert("namen.txt", "valdrome: " + abgelehnt + " " + mitBlanks + " " + gleich +
                                     " Mit --streng wird keine DXF-Datei geschrieben.\n");

    // A list that also stops early fails with both reasons.
    schreibeDatei(ordner / "beides.txt", namen + "\r\n" + test::layerzeile("u", "Dach", "D") + "\r\n");
    const Lauf beides = starte({"--streng", pfad("beides.txt"), pfad("beides.dxf")});
    EXPECT_EQ(beides.status, 1);
    EXPECT_TRUE(beides.fehler.starts_with("valdrome: Die Layerliste wurde nur bis Zeile 7 gelesen: "
                                          "die Zeile ist leer. Ab dieser Zeile wurde 1 Zeile nicht "
                                          "gelesen, darunter 1 mit einer Kennung (Layer oder "
                                          "Gruppen). " + abgelehnt + " "))
        << beides.fehler;
    EXPECT_FALSE(fs::exists(ordner / "beides.dxf"));

    // Names AutoCAD takes pass --streng.
    EXPECT_EQ(starte({"--streng", pfad("liste.txt"), pfad("sauber.dxf")}).fehler, "");
    EXPECT_TRUE(fs::exists(ordner / "sauber.dxf"));
}

// "-" reads the list from standard input and writes the DXF file to standard
// output, the same bytes as with files; the line on success goes to standard
// error then, so that standard output holds the DXF file alone.
TEST_F(BefehlszeilenlaufTest, StrichStehtFuerDieStandardstroeme) {
    // A temporary folder of this test's own, so that a copy of standard input
    // would show there, and other programs' files cannot be taken for one.
    const fs::path tempordner = ordner / "temp";
    fs::create_directory(tempordner);
    const test::Umgebungsvariable tmp(test::tempordnerVariable, alsUtf8(tempordner));
    // Lone CR and Ctrl+Z in the list, which a text-mode stream would change.
    const std::string eingabe = liste + test::layerzeile("u", "A\x1A" "B", "AB") + "\r" +
                                test::layerzeile("u", "C", "C") + "\n";
    schreibeDatei(ordner / "eingabe.txt", eingabe);
    ASSERT_EQ(starte({"-b", pfad("eingabe.txt"), pfad("datei.dxf")}).status, 0);
    const std::string erwartet = leseDatei(ordner / "datei.dxf");
    ASSERT_NE(erwartet.find("C\r\n"), std::string::npos);

    struct Fall {
        Argumente pfade;
        bool dxfAufAusgabe;
    };
    const Fall faelle[] = {
        {{"-", pfad("von-eingabe.dxf")}, false},
        {{pfad("eingabe.txt"), "-"}, true},
        {{"-", "-"}, true},
        {{"--", "-", "-"}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.pfade));
        Argumente argumente{"-b"};
        argumente.insert(argumente.end(), fall.pfade.begin(), fall.pfade.end());
        const Lauf lauf = starte(argumente, eingabe);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        if (fall.dxfAufAusgabe) {
            EXPECT_EQ(lauf.dxf, erwartet);
            EXPECT_EQ(lauf.aus, "");
            // Ctrl+Z is a control character in a layer name, which AutoCAD refuses.
            EXPECT_EQ(lauf.fehler,
                      "valdrome: AutoCAD wird die DXF-Datei nicht öffnen, weil es einen Layernamen "
                      "nicht zulässt: „A\uFFFDB“ (Zeile 4, Steuerzeichen 0x1A).\n"
                      "\"-\" geschrieben: 4 Layer, 4 Beschriftungen, keine Attribute übernommen.\n");
        } else {
            EXPECT_EQ(leseDatei(ordner / "von-eingabe.dxf"), erwartet);
            EXPECT_EQ(lauf.dxf, "");
        }
    }
    // Standard input was not copied, and no file "-" appeared.
    EXPECT_FALSE(fs::exists(ordner / "-"));
    EXPECT_TRUE(fs::is_empty(tempordner)) << "a copy of standard input was left";

    // A file of that name is "./-".
    schreibeDatei(ordner / "-", eingabe);
    const fs::path vorher = fs::current_path();
    fs::current_path(ordner.pfad());
    const Lauf lauf = starte({"-b", "./-", "strich.dxf"});
    fs::current_path(vorher);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(leseDatei(ordner / "strich.dxf"), erwartet);
}

// Standard input as a pipe, which can be read only once and not sought, gives
// the same bytes, lines and warning as the file, with labels and with a list
// that stops early; nothing is copied, so the run needs no temporary folder.
TEST_F(BefehlszeilenlaufTest, StandardeingabeAlsRohrGibtDieselbenBytes) {
    const test::Umgebungsvariable tmp(test::tempordnerVariable, alsUtf8(ordner / "gibt-es-nicht"));
    const std::string abgebrochen = liste + "\r\n" + test::layerzeile("u", "Dach", "DACH") + "\r\n";
    // Also in UTF-16, whose encoding is known only once all of it was read.
    const std::string utf16 = test::neuKodiert(liste, Kodierung::Utf16LE);
    for (const std::string& inhalt : {liste, abgebrochen, utf16}) {
        schreibeDatei(ordner / "eingabe.txt", inhalt);
        for (const std::string ziel : {"plan.dxf", "-"}) {
            SCOPED_TRACE(ziel + (inhalt == abgebrochen ? ", stops early" : ", whole list") +
                         (inhalt == utf16 ? ", UTF-16" : ""));
            const std::string zielpfad = ziel == "-" ? ziel : pfad(ziel);
            const Lauf ausDatei = starte({"-e", "-b", pfad("eingabe.txt"), zielpfad});
            ASSERT_EQ(ausDatei.status, 0) << ausDatei.fehler;
            const std::string dxfAusDatei = ziel == "-" ? ausDatei.dxf : leseDatei(ordner / ziel);

            test::Rohrpuffer rohr(inhalt);
            std::istream ein(&rohr);
            std::ostringstream aus, fehler, dxf;
            const int status = befehlszeilenlauf({"-e", "-b", "-", zielpfad}, {ein, aus, fehler, dxf});
            EXPECT_EQ(status, 0) << fehler.str();
            EXPECT_EQ(ziel == "-" ? dxf.str() : leseDatei(ordner / ziel), dxfAusDatei);
            EXPECT_EQ(aus.str(), ausDatei.aus);
            const std::string warnung = "valdrome: Die Layerliste wurde nur bis Zeile 4 gelesen";
            EXPECT_EQ(fehler.str().starts_with(warnung), inhalt == abgebrochen) << fehler.str();
            EXPECT_EQ(fehler.str(), ausDatei.fehler);
        }
    }
    EXPECT_FALSE(fs::exists(ordner / "gibt-es-nicht"));
}

// Characters of a UTF-8 list that code page 1252 does not hold: a warning on
// standard error and "_" in the file, or with --streng a failure that writes
// nothing.
TEST_F(BefehlszeilenlaufTest, FremdzeichenWarnenOderScheiternMitStreng) {
    schreibeDatei(ordner / "haken.txt", "u Haken \xE2\x9C\x93\r\n");
    const std::string warnung =
        "Die Layerliste (UTF-8) enthält ein Zeichen, das die Codepage 1252 der DXF-Datei nicht "
        "kennt; dort steht „_“ dafür: „✓“ (U+2713, Zeile 1).";
    const Lauf lauf = starte({pfad("haken.txt"), pfad("haken.dxf")});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "valdrome: " + warnung + "\n");
    EXPECT_TRUE(lauf.aus.ends_with(" Die Layerliste wurde als UTF-8 gelesen.\n")) << lauf.aus;
    EXPECT_NE(leseDatei(ordner / "haken.dxf").find("\r\nHaken _\r\n"), std::string::npos);

    const Lauf streng = starte({"--streng", pfad("haken.txt"), pfad("streng.dxf")});
    EXPECT_EQ(streng.status, 1);
    EXPECT_EQ(streng.fehler,
              "valdrome: " + warnung + " Mit --streng wird keine DXF-Datei geschrieben.\n");
    EXPECT_FALSE(fs::exists(ordner / "streng.dxf"));
}

// A mapping-file value that AutoCAD does not take: the file as configured and
// a warning on standard error, also with --still; with --streng a failure that
// writes nothing.
TEST_F(BefehlszeilenlaufTest, ZuordnungswerteWarnenOderScheiternMitStreng) {
    schreibeDatei(ordner / "buero.cfg", "Farbe  1      0\r\nFarbe  2      0\r\nFarbe  3      0\r\n"
                                        "Farbe  4      0\r\nFarbe  5      0\r\n");
    const std::string konfig = "--konfig=" + pfad("buero.cfg");
    const std::string warnung =
        "AutoCAD öffnet die DXF-Datei womöglich nicht, weil Layer einen Wert der Zuordnungsdatei "
        "„" + pfad("buero.cfg") + "“ tragen, den es nicht annimmt: Farbe „0“ (Zeile 4; AutoCAD "
        "erwartet 1 bis 255, oder -1 bis -255 für einen ausgeschalteten Layer; 1 Layer).";
    const Lauf lauf = starte({"-f", "--still", konfig, pfad("liste.txt"), pfad("plan.dxf")});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "valdrome: " + warnung + "\n");
    EXPECT_EQ(lauf.aus, "");
    EXPECT_TRUE(fs::exists(ordner / "plan.dxf"));

    const Lauf streng = starte({"-f", "--streng", konfig, pfad("liste.txt"), pfad("streng.dxf")});
    EXPECT_EQ(streng.status, 1);
    EXPECT_EQ(streng.fehler,
              "valdrome: " + warnung + " Mit --streng wird keine DXF-Datei geschrieben.\n");
    EXPECT_FALSE(fs::exists(ordner / "streng.dxf"));
}

// A mapping file on its own, named or the one a conversion would take: its
// report on standard output, status 1 when AutoCAD does not take an entry, 0
// when it takes all; a file that cannot be read fails with its cause.
TEST_F(BefehlszeilenlaufTest, ZuordnungsdateiAllein) {
    schreibeDatei(ordner / "buero.cfg", "Stift  1     12\r\nStrich 1    DASHED\r\n");
    const Lauf abgelehnt = starte({"--konfig-pruefen=" + pfad("buero.cfg")});
    EXPECT_EQ(abgelehnt.status, 1);
    EXPECT_EQ(abgelehnt.aus,
              "Zuordnungsdatei \"" + pfad("buero.cfg") +
                  "\":\nZeile 1: Stift 1 = „12“: AutoCAD erwartet -3 oder eine seiner "
                  "Linienstärken 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, "
                  "100, 106, 120, 140, 158, 200, 211\nZeile 2: „Strich 1    DASH“ wird nicht "
                  "gelesen: nur Namen, die in Spalte 13 mit „Cont“ oder „ACAD“ beginnen, werden "
                  "gelesen\nEinträge: 1, davon von AutoCAD nicht angenommen: 1.\n");
    EXPECT_EQ(abgelehnt.fehler, "");

    schreibeDatei(ordner / "gut.cfg", "Stift  1     25\r\n");
    const Lauf gut = starte({"--konfig-pruefen", "--konfig=" + pfad("gut.cfg")});
    EXPECT_EQ(gut.status, 0);
    EXPECT_TRUE(gut.aus.ends_with("Zeile 1: Stift 1 = „25“, in Ordnung\nEinträge: 1, davon von "
                                  "AutoCAD nicht angenommen: 0.\n"))
        << gut.aus;

    const Lauf fehlt = starte({"--konfig-pruefen=" + pfad("fehlt.cfg")});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_TRUE(fehlt.fehler.starts_with("valdrome: Die Konfigurationsdatei")) << fehlt.fehler;
}

// With "-" as output a failure writes nothing there; a failure of a list from
// standard input names it "-".
TEST_F(BefehlszeilenlaufTest, FehlschlagMitDenStandardstroemen) {
    const Lauf fehlt = starte({pfad("fehlt.txt"), "-"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.dxf, "");
    EXPECT_NE(fehlt.fehler.find("fehlt.txt"), std::string::npos) << fehlt.fehler;

    std::string zuViele;
    for (int i = 0; i < 28672; ++i) zuViele += "u L\r\n";
    const Lauf ueberlauf = starte({"-", "-"}, zuViele);
    EXPECT_EQ(ueberlauf.status, 1);
    EXPECT_EQ(ueberlauf.dxf, "");
    EXPECT_TRUE(ueberlauf.fehler.starts_with("valdrome: Die Layerdatei \"-\" enthält zu viele Layer"))
        << ueberlauf.fehler;
}

}  // namespace
}  // namespace valdrome
