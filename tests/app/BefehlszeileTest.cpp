// Reading the command line: every setting, the paths, and what is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/Befehlszeile.h"
#include "app/Sprache.h"
#include "plattform/Pfadtext.h"
#include "support/Dateien.h"
#include "support/Optionentext.h"
#include "support/Sprachwahl.h"

namespace valdrome {
namespace {


using Argumente = std::vector<std::string>;

// The settings of a run in one line, so that a failed comparison shows what differs.
std::string beschrieben(const Aufruf& a) {
    // The options come first, then each flag only when it is set, in a fixed order. A default run
    // therefore reads "lang k=g/b/u" followed by the two paths, as the expected strings below
    // show.
    std::string text = test::optionenText(a.optionen);
    if (a.konfigdatei) text += " konfig=" + alsUtf8(*a.konfigdatei);
    if (a.ohneKonfig) text += " ohne-konfig";
    if (a.ersetzen) text += " ersetzen";
    if (a.still) text += " still";
    if (a.streng) text += " streng";
    // The paths are always bracketed, so an empty path shows as "[]" and a path that starts with a
    // hyphen stays recognisable.
    text += " [" + alsUtf8(a.layerdatei) + "] [" + alsUtf8(a.dxfdatei) + "]";
    return text;
}

// One accepted command line, paired with the description that beschrieben must produce for it.
struct Fall {
    Argumente argumente;
    std::string erwartet;
};

// Each case must be read as a conversion run and describe exactly as expected. The cases cover
// long and short spellings, bundled short letters such as "-kb12a", values given after "=" or as
// the next argument, empty values, "--" ending the settings, and "-" taken as a path.
TEST(Befehlszeile, JedeEinstellung) {
    const Fall faelle[] = {
        {{"l.txt", "p.dxf"}, "lang k=g/b/u [l.txt] [p.dxf]"},
        {{"--kurz", "l.txt", "p.dxf"}, "kurz k=g/b/u [l.txt] [p.dxf]"},
        {{"-k", "l.txt", "p.dxf"}, "kurz k=g/b/u [l.txt] [p.dxf]"},
        {{"--ebene1", "--ebene2", "l.txt", "p.dxf"}, "lang e1 e2 k=g/b/u [l.txt] [p.dxf]"},
        {{"-1", "-2", "l.txt", "p.dxf"}, "lang e1 e2 k=g/b/u [l.txt] [p.dxf]"},
        {{"--beschriftung", "l.txt", "p.dxf"}, "lang beschr k=g/b/u [l.txt] [p.dxf]"},
        {{"-b", "l.txt", "p.dxf"}, "lang beschr k=g/b/u [l.txt] [p.dxf]"},
        {{"--stift", "l.txt", "p.dxf"}, "lang stift k=g/b/u [l.txt] [p.dxf]"},
        {{"--strich", "l.txt", "p.dxf"}, "lang strich k=g/b/u [l.txt] [p.dxf]"},
        {{"--farbe", "l.txt", "p.dxf"}, "lang farbe k=g/b/u [l.txt] [p.dxf]"},
        {{"-s", "-t", "-f", "l.txt", "p.dxf"}, "lang stift strich farbe k=g/b/u [l.txt] [p.dxf]"},
        {{"--alle-attribute", "l.txt", "p.dxf"}, "lang stift strich farbe k=g/b/u [l.txt] [p.dxf]"},
        {{"-a", "l.txt", "p.dxf"}, "lang stift strich farbe k=g/b/u [l.txt] [p.dxf]"},
        {{"-kb12a", "l.txt", "p.dxf"},
         "kurz e1 e2 beschr stift strich farbe k=g/b/u [l.txt] [p.dxf]"},
        {{"--kennung1=G", "--kennung2=B", "--kennung3=U", "l.txt", "p.dxf"},
         "lang k=G/B/U [l.txt] [p.dxf]"},
        {{"--kennung1", "x", "--kennung3", "", "l.txt", "p.dxf"}, "lang k=x/b/ [l.txt] [p.dxf]"},
        {{"--kennung2=", "l.txt", "p.dxf"}, "lang k=g//u [l.txt] [p.dxf]"},
        {{"--kennung3=ä", "l.txt", "p.dxf"}, "lang k=g/b/<e4> [l.txt] [p.dxf]"},
        {{"--kennung3=€", "l.txt", "p.dxf"}, "lang k=g/b/<80> [l.txt] [p.dxf]"},
        {{"--kennung1==", "l.txt", "p.dxf"}, "lang k==/b/u [l.txt] [p.dxf]"},
        {{"--konfig=a.cfg", "l.txt", "p.dxf"}, "lang k=g/b/u konfig=a.cfg [l.txt] [p.dxf]"},
        {{"--konfig", "a.cfg", "l.txt", "p.dxf"}, "lang k=g/b/u konfig=a.cfg [l.txt] [p.dxf]"},
        {{"--ohne-konfig", "l.txt", "p.dxf"}, "lang k=g/b/u ohne-konfig [l.txt] [p.dxf]"},
        {{"--ersetzen", "--still", "l.txt", "p.dxf"}, "lang k=g/b/u ersetzen still [l.txt] [p.dxf]"},
        {{"-e", "-q", "l.txt", "p.dxf"}, "lang k=g/b/u ersetzen still [l.txt] [p.dxf]"},
        {{"--streng", "l.txt", "p.dxf"}, "lang k=g/b/u streng [l.txt] [p.dxf]"},
        // Settings may stand anywhere; after "--" everything is a path.
        {{"l.txt", "--kurz", "p.dxf", "-b"}, "kurz beschr k=g/b/u [l.txt] [p.dxf]"},
        {{"--", "-l.txt", "--kurz"}, "lang k=g/b/u [-l.txt] [--kurz]"},
        {{"-", "p.dxf"}, "lang k=g/b/u [-] [p.dxf]"},
        {{"l.txt", "-"}, "lang k=g/b/u [l.txt] [-]"},
        {{"--", "-", "-"}, "lang k=g/b/u [-] [-]"},
        {{"Grundriß ä.txt", "Plan €.dxf"}, "lang k=g/b/u [Grundriß ä.txt] [Plan €.dxf]"},
    };
    for (const Fall& fall : faelle) {
        // The trace prints the argument vector, so a failure names the case it came from.
        SCOPED_TRACE(testing::PrintToString(fall.argumente));
        const Aufruf aufruf = leseAufruf(fall.argumente);
        EXPECT_EQ(aufruf.art, Aufruf::Art::Umwandeln);
        EXPECT_EQ(beschrieben(aufruf), fall.erwartet);
    }
}

// An empty argument list is the only case here that yields the window rather than a conversion.
TEST(Befehlszeile, OhneArgumenteDasFenster) {
    EXPECT_EQ(leseAufruf({}).art, Aufruf::Art::Fenster);
}

// One argument that names a file opens the window with it; every other form
// stays the command line's, with its usage error where it has one.
TEST(Befehlszeile, EineListeAlleinFuersFenster) {
    // Only liste.txt, -liste.txt and the subfolder are created. fehlt.txt is never written, so it
    // stands for a missing file, and "ordner" stands for a directory given in place of a file.
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "");
    test::schreibeDatei(ordner / "-liste.txt", "");
    std::filesystem::create_directory(ordner / "ordner");
    const std::string liste = alsUtf8(ordner / "liste.txt");
    struct Einzelfall {
        Argumente argumente;
        bool fenster;
    };
    // Only the first case, a lone path to an existing file, opens the window. A settings letter or
    // "--" before that same path keeps it on the command line.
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
        // The result is an optional path. When it is present, it must equal the created file's
        // path.
        const auto fenster = listeFuersFenster(fall.argumente);
        EXPECT_EQ(fenster.has_value(), fall.fenster);
        if (fenster) {
            EXPECT_EQ(*fenster, ordner / "liste.txt");
        }
    }
    // In the folder of a file whose name begins with a hyphen, it is still a setting.
    const auto aktuell = std::filesystem::current_path();
    // Changing the working directory makes the bare names resolve in the temporary folder.
    // "-liste.txt" exists there but is still read as a setting, while "liste.txt" is accepted.
    std::filesystem::current_path(ordner.pfad());
    EXPECT_FALSE(listeFuersFenster({"-liste.txt"}));
    EXPECT_TRUE(listeFuersFenster({"liste.txt"}));
    // Restoring the directory keeps later tests from running inside the temporary folder.
    std::filesystem::current_path(aktuell);
}

// Help wins over paths and over "--version" wherever it stands, even bundled as "-kh". Version is
// chosen only when help is absent, with or without other settings.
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

// grund is matched as a substring of the error message, not as the whole text.
struct Fehlerfall {
    Argumente argumente;
    std::string grund;  // part of the message
};

// Each case must throw Aufruffehler. An exception of any other type leaves the loop and fails the
// test. The cases cover unknown, miscased and shortened names, values given to flags, too few or
// too many paths, empty paths, identifier values the parser refuses, a missing value at the end,
// and a config file combined with "--ohne-konfig".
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
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.argumente));
        try {
            leseAufruf(fall.argumente);
            // This line is reached only when leseAufruf returned instead of throwing.
            ADD_FAILURE() << "accepted";
        } catch (const Aufruffehler& fehler) {
            // Matching a substring lets the wording around the reason change without breaking the
            // test, and the full message is printed on failure.
            EXPECT_NE(std::string(fehler.what()).find(fall.grund), std::string::npos)
                << fehler.what();
        }
    }
}

// Settings that take a value are looked up with their placeholder, such as "--kennung1=X", so the
// help must show the value form.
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
        // The Sprachwahl object exists only while hilfetext runs. The string built under the
        // chosen language is returned out of the lambda.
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
            // A line such as "  -k, --kurz" has a letter at index 3 and ", --" at indices 4 to 7.
            // The length check keeps those positions inside the line.
            const bool mitBuchstabe = zeile.size() > 6 && zeile.starts_with("  -") &&
                                      zeile[3] != '-' && zeile.substr(4, 4) == ", --";
            // The usage line and any other prose match neither pattern and are skipped.
            if (!mitBuchstabe && !zeile.starts_with("      --")) continue;
            ++einstellungen;
            // A double space after index 6 separates the names from their text on the same line. A
            // line like "      --kennung1=X" has none after index 6, so its text is expected on
            // the next line.
            const bool textDarunter = zeile.find("  ", 6) == std::string_view::npos;
            // at() throws if a setting line is the last line, which fails the test instead of
            // reading past the end.
            const std::string_view text = textDarunter ? zeilen.at(i + 1) : zeile;
            // Asserting the length keeps index 25 valid. On failure, ASSERT ends the whole test,
            // including the remaining language.
            ASSERT_GT(text.size(), 25u);
            // Indices 23 and 24 must be blank, and index 25 is column 26 counted from 1, where the
            // text begins.
            EXPECT_EQ(text.substr(23, 2), "  ");
            EXPECT_NE(text[25], ' ');
            if (textDarunter) {
                // A text on its own line must have nothing but spaces before column 26.
                EXPECT_EQ(text.find_first_not_of(' '), 25u);
            }
        }
        // Requiring more than fifteen setting lines catches patterns that match nothing, since the
        // loop would then check no line at all.
        EXPECT_GT(einstellungen, 15u);
    }
}

}  // namespace
}  // namespace valdrome
