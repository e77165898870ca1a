/*
 * Tests for KonfigLesen and for the lookups that pick an entry from the lists it returns. Helpers
 * write mapping lines in fixed columns, store them in a temporary file and read that file back,
 * and the tests compare each fixed-size list with an expected array. The cases show how lines are
 * recognised by their form, how entries fill by position, where reading stops, what a missing file
 * raises and how a code selects an entry. On Windows, one more test runs a whole conversion to
 * show that a hidden or system mapping file is passed over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "layers/Konfiguration.h"
#include "grundtypen/Fehler.h"
#include "support/Dateien.h"

#ifdef _WIN32
#include <vector>

#include "plattform/Windows.h"
#include "support/Dateiattribute.h"
#include "support/DxfLesen.h"
#include "support/Layerliste.h"
#include "umwandlung/Umwandlung.h"
#endif

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::crlf;
using Liste = std::array<std::string, Zuordnungslisten::eintraege>;

// A list whose first entries are these, the others empty.
Liste liste(std::initializer_list<std::string_view> anfang) {
    // Every std::string in the array starts empty, so the entries after the given ones compare
    // equal to the unfilled entries of a list that was read.
    Liste ergebnis;
    std::copy(anfang.begin(), anfang.end(), ergebnis.begin());
    return ergebnis;
}

// Each call writes the text into its own temporary folder as valdrome.cfg, so no case sees another
// case's file, and returns what KonfigLesen makes of it.
Zuordnungslisten lies(std::string_view inhalt) {
    test::TempOrdner ordner;
    const fs::path datei = ordner / "valdrome.cfg";
    test::schreibeDatei(datei, inhalt);
    return KonfigLesen(datei);
}

// %3d right-aligns the value in the three columns before CR LF, the window the pen value is read
// from: stiftzeile(5, 50) gives "Stift  5 =  50".
std::string stiftzeile(int n, int wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "Stift %2d = %3d\r\n", n, wert);
    return puffer;
}

// Same layout as a pen line, e.g. farbzeile(31, 131) gives "Farbe 31 = 131".
std::string farbzeile(int n, int wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "Farbe %2d = %3d\r\n", n, wert);
    return puffer;
}

// %02d pads to two digits: linientyp(7) gives "ACAD_ISO07W100", a name of 14 characters for every
// n from 1 to 99.
std::string linientyp(int n) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "ACAD_ISO%02dW100", n);
    return puffer;
}

// The name from column 13 on.
std::string strichzeile(int n) {
    // "Strich %2d   " is always 12 characters, e.g. strichzeile(2) gives "Strich  2
    // ACAD_ISO02W100".
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "Strich %2d   ", n);
    return puffer + linientyp(n) + "\r\n";
}

// Header, blank and comment lines are mixed in, and the last line has no CR LF; the comment line
// is not taken because it does not begin with "Stift".
TEST(KonfigLesen, LiestDieDreiFormenInBeliebigerReihenfolge) {
    const std::string inhalt = crlf({
                                   "Valdrome Zuordnungen",
                                   "",
                                   "[Farben]",
                                   "Farbe 1  =   7",
                                   "Stift 1  =  13",
                                   "Strich 1    Continuous",
                                   "Farbe -1 = 250",
                                   "; Stift 2 ist duenn",
                                   "Stift 5  =  50",
                                   "Stift 5  =  70",
                               }) +
                               "Strich 2    ACAD_ISO02W100";
    const Zuordnungslisten listen = lies(inhalt);
    // Only the position among the lines of a kind counts, not the number in them.
    EXPECT_EQ(listen.stifte, liste({"13", "50", "70"}));
    EXPECT_EQ(listen.striche, liste({"Continuous", "ACAD_ISO02W100"}));
    // "Farbe -1" is the second colour line, so it lands in the second entry.
    EXPECT_EQ(listen.farben, liste({"7", "250"}));
}

// Each case is a file of one line, and the three lists show which kind, if any, took that line and
// with what value.
TEST(KonfigLesen, ErkenntJedeZeileAnIhrerForm) {
    enum class Art { keine, stift, strich, farbe };
    struct Fall {
        std::string_view zeile;
        Art art;
        std::string_view wert;
    };
    const Fall faelle[] = {
        {"Stift 1 =  13", Art::stift, "13"},
        {"Stift  7", Art::stift, "7"},
        {"Stift 10", Art::stift, "10"},
        {"Stift 7", Art::keine, ""},  // last three: "t", a blank, "7"
        {"Stift 3 = 1 3", Art::keine, ""},
        {"Stift   ", Art::keine, ""},
        {"Stift", Art::keine, ""},
        {"Stift 9 =  -3", Art::stift, "-3"},
        {"Stift 1 = 13  ", Art::stift, "3"},  // trailing blanks shift the window
        {"Stiftbreite 100", Art::stift, "100"},
        {"stift 1 =  13", Art::keine, ""},
        {"STIFT 1 =  13", Art::keine, ""},
        {" Stift 1 =  13", Art::keine, ""},
        {"Farbe 1 = 250", Art::farbe, "250"},
        {"Farbe 2 =  -9", Art::farbe, "-9"},
        {"Farbe 2 =  +5", Art::farbe, "+5"},
        {"Farbe 2 =   -", Art::keine, ""},
        {"Farbe 2 =   x", Art::keine, ""},
        {"farbe 1 = 250", Art::keine, ""},
        {"Strich 1    Continuous", Art::strich, "Continuous"},
        {"Strich 2    ACAD_ISO02W100", Art::strich, "ACAD_ISO02W100"},
        {"Strich 2    ACAD_ISO02W100 ", Art::strich, "CAD_ISO02W100"},
        {"Strich 3    ACAD_ISO03W100XY", Art::strich, "AD_ISO03W100XY"},
        {"Strich 1    Continuity", Art::strich, "Continuity"},
        {"Strich 1    continuous", Art::keine, ""},
        {"Strich 1    CONTINUOUS", Art::keine, ""},
        {"Strich 2    acad_ISO02W100", Art::keine, ""},
        {"strich 1    Continuous", Art::keine, ""},
        {"Strich Continuous", Art::keine, ""},
        {"Strich 1    Con", Art::keine, ""},
        {"[Stifte]", Art::keine, ""},
        {"   ", Art::keine, ""},
    };
    // A recognised line fills only the first entry of its own list, and Art::keine expects all
    // three lists empty.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const Zuordnungslisten listen = lies(crlf({fall.zeile}));
        EXPECT_EQ(listen.stifte, fall.art == Art::stift ? liste({fall.wert}) : Liste{});
        EXPECT_EQ(listen.striche, fall.art == Art::strich ? liste({fall.wert}) : Liste{});
        EXPECT_EQ(listen.farben, fall.art == Art::farbe ? liste({fall.wert}) : Liste{});
    }
}

// Colour and pen lists are filled to their 30 entries and the linetype list to 29, leaving room
// for one more linetype line.
TEST(KonfigLesen, EinundreissigsteZeileEinerArtBeendetDasLesen) {
    std::string inhalt;
    Liste stifte, striche, farben;
    for (int n = 1; n <= 30; ++n) {
        inhalt += farbzeile(n, 100 + n);
        farben[n - 1] = std::to_string(100 + n);
    }
    for (int n = 1; n <= 30; ++n) {
        inhalt += stiftzeile(n, 10 * n);
        stifte[n - 1] = std::to_string(10 * n);
    }
    for (int n = 1; n <= 29; ++n) {
        inhalt += strichzeile(n);
        striche[n - 1] = linientyp(n);
    }
    // The 31st colour line is not stored and stops the reading, so the linetype line after it
    // stays unread although its list has room.
    inhalt += farbzeile(31, 131);
    inhalt += strichzeile(30);  // lost behind the 31st colour line

    const Zuordnungslisten listen = lies(inhalt);
    EXPECT_EQ(listen.farben, farben);
    EXPECT_EQ(listen.stifte, stifte);
    EXPECT_EQ(listen.striche, striche);
}

// Neither an empty file nor a file without any line of the three forms is an error: all entries
// stay empty.
TEST(KonfigLesen, DateiOhneGueltigeZeileLaesstAlleEintraegeLeer) {
    for (std::string_view inhalt : {"", "\r\n", "Stifte\r\nStriche\r\nFarben"}) {
        SCOPED_TRACE(testing::PrintToString(inhalt));
        const Zuordnungslisten listen = lies(inhalt);
        EXPECT_EQ(listen.stifte, Liste{});
        EXPECT_EQ(listen.striche, Liste{});
        EXPECT_EQ(listen.farben, Liste{});
    }
}

// The message text is compared rather than the error code, so the check does not depend on which
// error category carries the cause.
TEST(KonfigLesen, NichtLesbareDateiIstEinFehlerMitDemPfadUndGrund) {
    test::TempOrdner ordner;
    const fs::path fehlt = ordner / "fehlt.cfg";
    try {
        KonfigLesen(fehlt);
        // Reached only if KonfigLesen returns instead of throwing.
        FAIL() << "no error for a missing file";
    } catch (const Umwandlungsfehler& fehler) {
        EXPECT_EQ(fehler.angaben().datei, Datei::Konfigurationsdatei);
        EXPECT_EQ(fehler.angaben().pfad, fehlt);
        EXPECT_EQ(fehler.angaben().was, "kann nicht gelesen werden");
        EXPECT_EQ(fehler.angaben().ursache.message(), std::generic_category().message(ENOENT));
    }
}

// A file that fills all 30 entries of every list with different values.
class Zuordnung : public testing::Test {
protected:
    // Pen, linetype and colour lines alternate, and entry n holds 10n, ACAD_ISOnnW100 and 100+n,
    // so every entry of all three lists can be told apart.
    void SetUp() override {
        std::string inhalt;
        for (int n = 1; n <= 30; ++n) {
            inhalt += stiftzeile(n, 10 * n);
            inhalt += strichzeile(n);
            inhalt += farbzeile(n, 100 + n);
        }
        test::schreibeDatei(datei, inhalt);
    }

    // These give the value expected in entry number eintrag, counted from 1, of the file written
    // by SetUp.
    static std::string stift(int eintrag) { return std::to_string(10 * eintrag); }
    static std::string strich(int eintrag) { return linientyp(eintrag); }
    static std::string farbe(int eintrag) { return std::to_string(100 + eintrag); }

    test::TempOrdner ordner;
    // Members are initialised in declaration order, so ordner already exists when the path inside
    // it is built.
    const fs::path datei = ordner / "valdrome.cfg";
};

// The cases show that pen and linetype codes 1 to 15 choose entries 1 to 15, colour codes -1 to
// -15 choose entries 16 to 30 (" -7 " gives 15 + 7 = 22), blanks around a code are dropped but a
// tab is not, and anything else, including a leading zero, a plus sign or "-0", falls back to
// entry 1.
TEST_F(Zuordnung, CodeWaehltDenEintrag) {
    struct Fall {
        const char* lookup;
        std::string_view (*nachschlagen)(std::string_view, const Zuordnungslisten&);
        std::string (*eintrag)(int);
        std::string_view code;
        int nummer;
    };
    const Fall faelle[] = {
        {"StiftAusListen", StiftAusListen, stift, "1", 1},
        {"StiftAusListen", StiftAusListen, stift, "9", 9},
        {"StiftAusListen", StiftAusListen, stift, "15", 15},
        {"StiftAusListen", StiftAusListen, stift, " 3 ", 3},
        {"StiftAusListen", StiftAusListen, stift, "-1", 1},
        {"StiftAusListen", StiftAusListen, stift, "-15", 1},
        {"StiftAusListen", StiftAusListen, stift, "16", 1},
        {"StiftAusListen", StiftAusListen, stift, "0", 1},
        {"StiftAusListen", StiftAusListen, stift, "01", 1},
        {"StiftAusListen", StiftAusListen, stift, "", 1},
        {"StiftAusListen", StiftAusListen, stift, "  ", 1},
        {"StiftAusListen", StiftAusListen, stift, "2\t", 1},
        {"StrichAusListen", StrichAusListen, strich, "2", 2},
        {"StrichAusListen", StrichAusListen, strich, "15", 15},
        {"StrichAusListen", StrichAusListen, strich, " 7", 7},
        {"StrichAusListen", StrichAusListen, strich, "-2", 1},
        {"StrichAusListen", StrichAusListen, strich, "02", 1},
        {"StrichAusListen", StrichAusListen, strich, "16", 1},
        {"StrichAusListen", StrichAusListen, strich, "", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "1", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "15", 15},
        {"FarbeAusListen", FarbeAusListen, farbe, "-1", 16},
        {"FarbeAusListen", FarbeAusListen, farbe, "-15", 30},
        {"FarbeAusListen", FarbeAusListen, farbe, " -7 ", 22},
        {"FarbeAusListen", FarbeAusListen, farbe, "-0", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "0", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "16", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "-16", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "01", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "+1", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "- 1", 1},
        {"FarbeAusListen", FarbeAusListen, farbe, "", 1},
    };
    // The file is read once, and every case looks up in the same lists.
    const Zuordnungslisten listen = KonfigLesen(datei);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.nachschlagen(fall.code, listen), fall.eintrag(fall.nummer))
            << fall.lookup << "(\"" << fall.code << "\")";
    }
}

TEST_F(Zuordnung, UngefuellterEintragGibtDenLeerenText) {
    // This replaces the full file written by SetUp with two pen lines only.
    test::schreibeDatei(datei, crlf({"Stift 1 =  13", "Stift 2 =  18"}));
    const Zuordnungslisten listen = KonfigLesen(datei);
    EXPECT_EQ(StiftAusListen("2", listen), "18");
    EXPECT_EQ(StiftAusListen("3", listen), "");
    // An entry no line filled gives the empty text, not the value of the built-in table: there is
    // no linetype line at all, and colour entry 16 is empty.
    EXPECT_EQ(StrichAusListen("1", listen), "");
    EXPECT_EQ(FarbeAusListen("-1", listen), "");
}

#ifdef _WIN32
// A mapping file marked hidden or system is not there for the run.
TEST(WindowsKonfiguration, VersteckteOderSystemdateiGiltAlsNichtVorhanden) {
    // The conversion takes the mapping file from konfig, which does not exist yet for the first
    // run.
    test::TempOrdner ordner;
    const fs::path liste = ordner / "liste.txt";
    const fs::path dxf = ordner / "Layer.dxf";
    const fs::path konfig = ordner / "valdrome.cfg";
    Umwandlungsoptionen optionen;
    // The layer's pen, linetype and colour are taken over, so the mapping decides the LAYER
    // record's group codes 370, 6 and 62.
    optionen.StiftUebernehmen = optionen.StrichUebernehmen = optionen.FarbeUebernehmen = true;
    test::schreibeDatei(liste, crlf({test::layerzeile("u", "Wand", "W", " 1", " 1", "  1")}));
    // Colour, linetype and lineweight of the one LAYER record.
    const auto attribute = [&] {
        umwandeln(optionen, liste, dxf, konfig);
        const test::GenerierteTeile teile = test::generierteTeile(test::leseDatei(dxf));
        EXPECT_TRUE(teile.rahmenIntakt);
        std::vector<std::string> werte;
        for (const char* code : {"62", "6", "370"}) {
            const std::vector<std::string> alle = test::werte(teile.layer, code);
            werte.push_back(alle.size() == 1 ? alle.front() : "?");
        }
        return werte;
    };

    const std::vector<std::string> eingebaut = attribute();
    // The values sit in the last three columns (" 99", "201") and from column 13 of the linetype
    // line.
    test::schreibeDatei(konfig,
                        crlf({"Stift 1   99", "Strich 1    ACAD_ISO07W100", "Farbe 1  201"}));
    const std::vector<std::string> konfiguriert{"201", "ACAD_ISO07W100", "99"};
    // The configured values must differ from the built-in ones, or the checks below could not tell
    // which source was used.
    ASSERT_NE(eingebaut, konfiguriert);
    EXPECT_EQ(attribute(), konfiguriert);

    test::setzeAttribute(konfig, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(attribute(), eingebaut);
    test::setzeAttribute(konfig, FILE_ATTRIBUTE_SYSTEM);
    EXPECT_EQ(attribute(), eingebaut);
    // With the attribute set to archive the file is read again, so the hidden and system marks
    // alone make it count as absent.
    test::setzeAttribute(konfig, FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(attribute(), konfiguriert);
}
#endif

}  // namespace
}  // namespace valdrome
