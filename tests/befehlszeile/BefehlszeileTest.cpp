// Reading the command line: every setting, the paths, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "befehlszeile/Befehlszeile.h"
#include "plattform/Pfadtext.h"
#include "support/Dateien.h"
#include "support/Optionentext.h"
#include "support/Sprachwahl.h"
#include "wortlaut/Sprache.h"

namespace valdrome {
namespace {


using Argumente = std::vector<std::string>;

// The settings of a run in one line, so that a failed comparison shows what differs.
std::string beschrieben(const Aufruf& a) {
    std::string text = test::optionenText(a.optionen);
    if (!text.empty()) text += ' ';
    if (a.konfigdatei) text += "konfig=" + alsUtf8(*a.konfigdatei) + " ";
    if (a.ohneKonfig) text += "ohne-konfig ";
    if (a.ersetzen) text += "ersetzen ";
    if (a.still) text += "still ";
    if (a.streng) text += "streng ";
    text += "[" + alsUtf8(a.layerdatei) + "] [" + alsUtf8(a.dxfdatei) + "]";
    return text;
}

struct Fall {
    Argumente argumente;
    std::string erwartet;
};

TEST(Befehlszeile, JedeEinstellung) {
    const Fall faelle[] = {
        {{"l.txt", "p.dxf"}, "[l.txt] [p.dxf]"},
        {{"--kurz", "l.txt", "p.dxf"}, "kurz [l.txt] [p.dxf]"},
        {{"-k", "l.txt", "p.dxf"}, "kurz [l.txt] [p.dxf]"},
        {{"--ebene1", "--ebene2", "l.txt", "p.dxf"}, "ebene1 ebene2 [l.txt] [p.dxf]"},
        {{"-1", "-2", "l.txt", "p.dxf"}, "ebene1 ebene2 [l.txt] [p.dxf]"},
        {{"--beschriftung", "l.txt", "p.dxf"}, "beschriftung [l.txt] [p.dxf]"},
        {{"-b", "l.txt", "p.dxf"}, "beschriftung [l.txt] [p.dxf]"},
        {{"--stift", "l.txt", "p.dxf"}, "stift [l.txt] [p.dxf]"},
        {{"--strich", "l.txt", "p.dxf"}, "strich [l.txt] [p.dxf]"},
        {{"--farbe", "l.txt", "p.dxf"}, "farbe [l.txt] [p.dxf]"},
        {{"-s", "-t", "-f", "l.txt", "p.dxf"}, "stift strich farbe [l.txt] [p.dxf]"},
        {{"--alle-attribute", "l.txt", "p.dxf"}, "stift strich farbe [l.txt] [p.dxf]"},
        {{"-a", "l.txt", "p.dxf"}, "stift strich farbe [l.txt] [p.dxf]"},
        {{"-kb12a", "l.txt", "p.dxf"},
         "kurz ebene1 ebene2 beschriftung stift strich farbe [l.txt] [p.dxf]"},
        {{"--kennung1=G", "--kennung2=B", "--kennung3=U", "l.txt", "p.dxf"},
         "kennung1=G kennung2=B kennung3=U [l.txt] [p.dxf]"},
        {{"--kennung1", "x", "--kennung3", "", "l.txt", "p.dxf"}, "kennung1=x kennung3= [l.txt] [p.dxf]"},
        {{"--kennung2=", "l.txt", "p.dxf"}, "kennung2= [l.txt] [p.dxf]"},
        {{"--kennung3=ä", "l.txt", "p.dxf"}, "kennung3=<e4> [l.txt] [p.dxf]"},
        {{"--kennung3=€", "l.txt", "p.dxf"}, "kennung3=<80> [l.txt] [p.dxf]"},
        {{"--kennung1==", "l.txt", "p.dxf"}, "kennung1== [l.txt] [p.dxf]"},
        {{"--konfig=a.cfg", "l.txt", "p.dxf"}, "konfig=a.cfg [l.txt] [p.dxf]"},
        {{"--konfig", "a.cfg", "l.txt", "p.dxf"}, "konfig=a.cfg [l.txt] [p.dxf]"},
        {{"--ohne-konfig", "l.txt", "p.dxf"}, "ohne-konfig [l.txt] [p.dxf]"},
        {{"--ersetzen", "--still", "l.txt", "p.dxf"}, "ersetzen still [l.txt] [p.dxf]"},
        {{"-e", "-q", "l.txt", "p.dxf"}, "ersetzen still [l.txt] [p.dxf]"},
        {{"--streng", "l.txt", "p.dxf"}, "streng [l.txt] [p.dxf]"},
        // Settings may stand anywhere; after "--" everything is a path.
        {{"l.txt", "--kurz", "p.dxf", "-b"}, "kurz beschriftung [l.txt] [p.dxf]"},
        {{"--", "-l.txt", "--kurz"}, "[-l.txt] [--kurz]"},
        {{"-", "p.dxf"}, "[-] [p.dxf]"},
        {{"l.txt", "-"}, "[l.txt] [-]"},
        {{"--", "-", "-"}, "[-] [-]"},
        {{"Grundriß ä.txt", "Plan €.dxf"}, "[Grundriß ä.txt] [Plan €.dxf]"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.argumente));
        const Aufruf aufruf = leseAufruf(fall.argumente);
        EXPECT_EQ(aufruf.art, Aufruf::Art::Umwandeln);
        EXPECT_EQ(beschrieben(aufruf), fall.erwartet);
    }
}

// Every setting of the command line with all its names, written down apart
// from the program's table: its letter (0 for none), its German and its English
// long name, the value it is given here (empty: it takes none), and what it
// changes in the plain run "l.txt p.dxf".
struct Benannt {
    char buchstabe;
    std::string_view deutsch;
    std::string_view englisch;
    std::string_view wert;
    void (*aendert)(Aufruf&);
};

const Benannt benannteEinstellungen[] = {
    {'k', "kurz", "short", {}, [](Aufruf& a) { a.optionen.Layernamen = Namensart::Kurzname; }},
    {0, "kurz-lang", "short-full", {},
     [](Aufruf& a) { a.optionen.Layernamen = Namensart::KurzUndLangname; }},
    {'1', "ebene1", "level1", {}, [](Aufruf& a) { a.optionen.Ebene1 = true; }},
    {'2', "ebene2", "level2", {}, [](Aufruf& a) { a.optionen.Ebene2 = true; }},
    {'b', "beschriftung", "labels", {}, [](Aufruf& a) { a.optionen.Beschriftung = true; }},
    {0, "beschreibung", "description", {}, [](Aufruf& a) { a.optionen.Beschreibung = true; }},
    {'s', "stift", "pen", {}, [](Aufruf& a) { a.optionen.StiftUebernehmen = true; }},
    {'t', "strich", "linetype", {}, [](Aufruf& a) { a.optionen.StrichUebernehmen = true; }},
    {'f', "farbe", "colour", {}, [](Aufruf& a) { a.optionen.FarbeUebernehmen = true; }},
    {'a', "alle-attribute", "all-attributes", {},
     [](Aufruf& a) {
         a.optionen.StiftUebernehmen = a.optionen.StrichUebernehmen =
             a.optionen.FarbeUebernehmen = true;
     }},
    {0, "konfig", "config", "a.cfg", [](Aufruf& a) { a.konfigdatei = "a.cfg"; }},
    // A check of the mapping file: its file only after "=".
    {0, "konfig-pruefen", "check-config", "a.cfg",
     [](Aufruf& a) {
         a = {};
         a.art = Aufruf::Art::KonfigPruefen;
         a.konfigdatei = "a.cfg";
     }},
    {0, "ohne-konfig", "no-config", {}, [](Aufruf& a) { a.ohneKonfig = true; }},
    // A preview takes the list alone.
    {0, "vorschau", "preview", "csv",
     [](Aufruf& a) {
         a.art = Aufruf::Art::Vorschau;
         a.vorschauform = Aufruf::Vorschauform::Csv;
         a.dxfdatei.clear();
     }},
    {0, "kennung1", "identifier1", "x", [](Aufruf& a) { a.optionen.KennungE1 = "x"; }},
    {0, "kennung2", "identifier2", "y", [](Aufruf& a) { a.optionen.KennungE2 = "y"; }},
    {0, "kennung3", "identifier3", "z", [](Aufruf& a) { a.optionen.KennungE3 = "z"; }},
    {'e', "ersetzen", "replace", {}, [](Aufruf& a) { a.ersetzen = true; }},
    {0, "streng", "strict", {}, [](Aufruf& a) { a.streng = true; }},
    {'q', "still", "quiet", {}, [](Aufruf& a) { a.still = true; }},
    // Help and version need no paths, and take none.
    {'h', "hilfe", "help", {},
     [](Aufruf& a) {
         a = {};
         a.art = Aufruf::Art::Hilfe;
     }},
    {0, "version", "version", {},
     [](Aufruf& a) {
         a = {};
         a.art = Aufruf::Art::Version;
     }},
};

// One name of a setting, as a case of its own.
struct Name {
    std::string argument;  // "-k", "--kurz", "--kennung1=x"
    const Benannt* einstellung;
};

void PrintTo(const Name& name, std::ostream* aus) { *aus << name.argument; }

std::vector<Name> alleNamen() {
    std::vector<Name> namen;
    for (const Benannt& e : benannteEinstellungen) {
        const auto lang = [&e](std::string_view name) {
            std::string argument = "--" + std::string(name);
            if (!e.wert.empty()) argument += "=" + std::string(e.wert);
            return argument;
        };
        if (e.buchstabe != 0) namen.push_back({std::string{'-', e.buchstabe}, &e});
        namen.push_back({lang(e.deutsch), &e});
        // A name the same in both languages is one case.
        if (e.englisch != e.deutsch) namen.push_back({lang(e.englisch), &e});
    }
    return namen;
}

class Einstellungsname : public testing::TestWithParam<Name> {};

// Each name sets its own setting and no other: the whole call compares equal
// with the plain run changed by that setting alone.
TEST_P(Einstellungsname, SetztSeineEinstellungUndKeineAndere) {
    const Name& name = GetParam();
    Aufruf erwartet;
    erwartet.art = Aufruf::Art::Umwandeln;
    erwartet.layerdatei = "l.txt";
    erwartet.dxfdatei = "p.dxf";
    name.einstellung->aendert(erwartet);
    std::vector<std::string> argumente = {name.argument};
    // A check of the mapping file takes no paths, a preview the list alone.
    if (erwartet.art == Aufruf::Art::Vorschau) argumente.push_back("l.txt");
    if (erwartet.art == Aufruf::Art::Umwandeln) argumente.insert(argumente.end(), {"l.txt", "p.dxf"});
    const Aufruf aufruf = leseAufruf(argumente);
    EXPECT_EQ(aufruf.art, erwartet.art);
    EXPECT_TRUE(aufruf == erwartet) << beschrieben(aufruf) << "\n  instead of\n"
                                    << beschrieben(erwartet);
}

INSTANTIATE_TEST_SUITE_P(Namen, Einstellungsname, testing::ValuesIn(alleNamen()),
                         [](const testing::TestParamInfo<Name>& info) {
                             // "-k" is k, "--alle-attribute" alle_attribute.
                             const std::string& argument = info.param.argument;
                             std::string name;
                             for (std::size_t i = argument.find_first_not_of('-');
                                  i < argument.size() && argument[i] != '='; ++i) {
                                 name += argument[i] == '-' ? '_' : argument[i];
                             }
                             return name;
                         });

// The help names exactly these settings, each with its names together on its
// line, the name of the help's language first: so no setting of the program's
// table is left without its cases above. Names of values are left out here.
TEST(Befehlszeile, HilfeNenntGenauDieBenanntenEinstellungen) {
    for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        const std::string hilfe = [sprache] {
            const test::Sprachwahl gewaehlt(sprache);
            return hilfetext();
        }();
        std::vector<std::string> gefunden;
        for (const std::string_view zeile : test::zerlegeInZeilen(hilfe)) {
            if (!zeile.starts_with("  -") && !zeile.starts_with("      --")) continue;
            std::string_view namen = zeile.substr(zeile.find('-'));
            namen = namen.substr(0, namen.find("  "));
            std::string ohneWerte;
            for (std::size_t i = 0; i < namen.size(); ++i) {
                if (namen[i] == '=' || namen[i] == '[') i = std::min(namen.find(',', i), namen.size()) - 1;
                else ohneWerte += namen[i];
            }
            gefunden.push_back(ohneWerte);
        }
        std::vector<std::string> erwartet;
        for (const Benannt& e : benannteEinstellungen) {
            std::string namen = e.buchstabe != 0 ? std::string{'-', e.buchstabe} + ", " : "";
            const bool englisch = sprache == Sprache::Englisch;
            namen += "--" + std::string(englisch ? e.englisch : e.deutsch);
            if (e.deutsch != e.englisch) {
                namen += ", --" + std::string(englisch ? e.deutsch : e.englisch);
            }
            erwartet.push_back(namen);
        }
        std::sort(gefunden.begin(), gefunden.end());
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(gefunden, erwartet);
    }
}

TEST(Befehlszeile, OhneArgumenteDasFenster) {
    EXPECT_EQ(leseAufruf({}).art, Aufruf::Art::Fenster);
}

// One argument that names a file opens the window with it; every other form
// stays the command line's, with its usage error where it has one.
TEST(Befehlszeile, EineListeAlleinFuersFenster) {
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "");
    test::schreibeDatei(ordner / "-liste.txt", "");
    std::filesystem::create_directory(ordner / "ordner");
    const std::string liste = alsUtf8(ordner / "liste.txt");
    struct Einzelfall {
        Argumente argumente;
        bool fenster;
    };
    const Einzelfall faelle[] = {
        {{liste}, true},
        {{}, false},
        {{alsUtf8(ordner / "fehlt.txt")}, false},
        {{alsUtf8(ordner / "ordner")}, false},
        {{liste, alsUtf8(ordner / "plan.dxf")}, false},
        {{"-"}, false},
        {{"--hilfe"}, false},
        {{"-k", liste}, false},
        {{"--", liste}, false},
    };
    for (const Einzelfall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.argumente));
        const auto fenster = listeFuersFenster(fall.argumente);
        EXPECT_EQ(fenster.has_value(), fall.fenster);
        if (fenster) {
            EXPECT_EQ(*fenster, ordner / "liste.txt");
        }
    }
    // In the folder of a file whose name begins with a hyphen, it is still a setting.
    const auto aktuell = std::filesystem::current_path();
    std::filesystem::current_path(ordner.pfad());
    EXPECT_FALSE(listeFuersFenster({"-liste.txt"}));
    EXPECT_TRUE(listeFuersFenster({"liste.txt"}));
    std::filesystem::current_path(aktuell);
}

TEST(Befehlszeile, HilfeUndVersionBrauchenKeinePfade) {
    for (const Argumente& argumente :
         {Argumente{"--hilfe"}, Argumente{"-h"}, Argumente{"-kh"}, Argumente{"l.txt", "--hilfe"},
          Argumente{"--version", "--hilfe"}}) {
        SCOPED_TRACE(testing::PrintToString(argumente));
        EXPECT_EQ(leseAufruf(argumente).art, Aufruf::Art::Hilfe);
    }
    EXPECT_EQ(leseAufruf({"--version"}).art, Aufruf::Art::Version);
    EXPECT_EQ(leseAufruf({"--kurz", "--version"}).art, Aufruf::Art::Version);
}

struct Fehlerfall {
    Argumente argumente;
    std::string grund;  // part of the message
};

TEST(Befehlszeile, FalscherAufruf) {
    const Fehlerfall faelle[] = {
        {{"--unbekannt", "l.txt", "p.dxf"}, "\"--unbekannt\""},
        {{"-x", "l.txt", "p.dxf"}, "\"-x\""},
        {{"-kx", "l.txt", "p.dxf"}, "\"-x\""},
        {{"--Kurz", "l.txt", "p.dxf"}, "\"--Kurz\""},
        {{"--kur", "l.txt", "p.dxf"}, "\"--kur\""},
        {{"--version=2", "l.txt", "p.dxf"}, "--version nimmt keinen Wert"},
        {{"--streng=ja", "l.txt", "p.dxf"}, "--streng nimmt keinen Wert"},
        {{"--kurz=ja", "l.txt", "p.dxf"}, "--kurz nimmt keinen Wert"},
        {{"l.txt"}, "Die DXF-Datei fehlt."},
        {{"--kurz"}, "Layerliste und DXF-Datei fehlen."},
        {{"l.txt", "p.dxf", "q.dxf"}, "Mehr als zwei"},
        {{"", "p.dxf"}, "leer"},
        {{"l.txt", ""}, "leer"},
        {{"--kennung1=gg", "l.txt", "p.dxf"}, "--kennung1"},
        {{"--kennung2=ab", "l.txt", "p.dxf"}, "--kennung2"},
        {{"--kennung3=Ω", "l.txt", "p.dxf"}, "--kennung3"},
        {{"--kennung3=\xE4", "l.txt", "p.dxf"}, "--kennung3"},
        {{"l.txt", "p.dxf", "--kennung1"}, "--kennung1 braucht einen Wert"},
        {{"l.txt", "p.dxf", "--konfig"}, "--konfig braucht einen Wert"},
        {{"--konfig=a.cfg", "--ohne-konfig", "l.txt", "p.dxf"}, "schließen einander aus"},
        {{"--konfig-pruefen", "a.cfg"}, "--konfig-pruefen nimmt keine Pfade"},
        {{"--konfig-pruefen", "--ohne-konfig"}, "--konfig-pruefen und --ohne-konfig"},
        {{"--vorschau=xls", "l.txt"}, "--vorschau nimmt nur \"=csv\", nicht \"xls\""},
        {{"--vorschau"}, "Die Layerliste fehlt."},
        {{"--vorschau", "l.txt", "p.dxf"}, "--vorschau nimmt nur die Layerliste."},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.argumente));
        try {
            leseAufruf(fall.argumente);
            ADD_FAILURE() << "accepted";
        } catch (const Aufruffehler& fehler) {
            EXPECT_NE(std::string(fehler.what()).find(fall.grund), std::string::npos)
                << fehler.what();
        }
    }
}

TEST(Befehlszeile, HilfeNenntJedeEinstellung) {
    const std::string hilfe = hilfetext();
    for (const char* einstellung :
         {"--kurz", "--ebene1", "--ebene2", "--beschriftung", "--stift", "--strich", "--farbe",
          "--alle-attribute", "--kennung1=X", "--kennung2=X", "--kennung3=X", "--konfig=DATEI",
          "--ohne-konfig", "--ersetzen", "--streng", "--still", "--hilfe", "--version"}) {
        EXPECT_NE(hilfe.find(einstellung), std::string::npos) << einstellung;
    }
}

// The manual page is made from the help by help2man: a usage line first, and
// every setting on a line of its own, "  -x, --name" or "      --name", with its
// text starting in one column; lines of a text that runs on start there too.
// Each setting's names from column 3, its text from column 26, on the same line
// or, where the names leave no room, on the next.
TEST(Befehlszeile, HilfeHatDieFormDerManualseite) {
    for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        const std::string hilfe = [sprache] {
            const test::Sprachwahl gewaehlt(sprache);
            return hilfetext();
        }();
        EXPECT_TRUE(hilfe.starts_with(sprache == Sprache::Deutsch
                                          ? "Aufruf: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI\n"
                                          : "Usage: valdrome [SETTINGS] LAYERLIST DXFFILE\n"));
        const std::vector<std::string_view> zeilen = test::zerlegeInZeilen(hilfe);
        std::size_t einstellungen = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const std::string_view zeile = zeilen[i];
            SCOPED_TRACE(zeile);
            const bool mitBuchstabe = zeile.size() > 6 && zeile.starts_with("  -") &&
                                      zeile[3] != '-' && zeile.substr(4, 4) == ", --";
            if (!mitBuchstabe && !zeile.starts_with("      --")) continue;
            ++einstellungen;
            const bool textDarunter = zeile.find("  ", 6) == std::string_view::npos;
            const std::string_view text = textDarunter ? zeilen.at(i + 1) : zeile;
            ASSERT_GT(text.size(), 25u);
            EXPECT_EQ(text.substr(23, 2), "  ");
            EXPECT_NE(text[25], ' ');
            if (textDarunter) {
                EXPECT_EQ(text.find_first_not_of(' '), 25u);
            }
        }
        EXPECT_GT(einstellungen, 15u);
    }
}

}  // namespace
}  // namespace valdrome
