// The values of the mapping file that layers take, checked against what
// AutoCAD accepts, each rule at its limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Dateien.h"
#include "support/Layerliste.h"
#include "umwandlung/Konfigurationspruefung.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using Art = Zuordnungsmangel::Art;

struct Wertfall {
    const char* fall;
    std::string zeile;  // the mapping file's line 2, after a line of text
    Art art;
    bool angenommen;
    std::string wert = {};  // as the warning names it
    bool abgeschnitten = false;
};

void PrintTo(const Wertfall& fall, std::ostream* aus) { *aus << fall.fall; }

class Zuordnungswerte : public testing::TestWithParam<Wertfall> {};

// Two layers with the code 1 take the entry; a third with code 2 takes an
// entry left empty, which gives the default and is no fault. The file is
// written as configured either way.
TEST_P(Zuordnungswerte, WieAutoCADSieAnnimmt) {
    const Wertfall& fall = GetParam();
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "valdrome.cfg", "Zuordnungen des Buros\r\n" + fall.zeile + "\r\n");
    test::schreibeDatei(ordner / "liste.txt",
                        test::alsListe({test::layerzeile("u", "A", "A", " 1", " 1", "  1"),
                                        test::layerzeile("u", "B", "B", " 1", " 1", "  1"),
                                        test::layerzeile("u", "C", "C", " 2", " 2", "  2")}));
    Umwandlungsoptionen optionen;
    optionen.StiftUebernehmen = optionen.StrichUebernehmen = optionen.FarbeUebernehmen = true;
    const Umwandlungsergebnis ergebnis =
        umwandeln(optionen, ordner / "liste.txt", ordner / "Layer.dxf", ordner / "valdrome.cfg");
    EXPECT_EQ(ergebnis.konfigdatei, ordner / "valdrome.cfg");
    const std::vector<Zuordnungsmangel> erwartet =
        fall.angenommen ? std::vector<Zuordnungsmangel>{}
                        : std::vector<Zuordnungsmangel>{{fall.art, 2, fall.wert, fall.abgeschnitten, 2}};
    EXPECT_EQ(ergebnis.zuordnung, erwartet);
    EXPECT_NE(test::leseDatei(ordner / "Layer.dxf").find("\r\n" + fall.wert + "\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Umwandlung, Zuordnungswerte,
    testing::Values(
        Wertfall{"Farbe1", "Farbe  1      1", Art::Farbe, true, "1"},
        Wertfall{"Farbe255", "Farbe  1    255", Art::Farbe, true, "255"},
        Wertfall{"FarbeMinus1", "Farbe  1     -1", Art::Farbe, true, "-1"},
        // A number entry is the line's last three characters.
        Wertfall{"FarbeMinus99", "Farbe  1    -99", Art::Farbe, true, "-99"},
        Wertfall{"Farbe0", "Farbe  1      0", Art::Farbe, false, "0"},
        Wertfall{"Farbe256", "Farbe  1    256", Art::Farbe, false, "256"},
        Wertfall{"Farbe999", "Farbe  1    999", Art::Farbe, false, "999"},
        Wertfall{"StaerkeVorgabe", "Stift  1     -3", Art::Linienstaerke, true, "-3"},
        Wertfall{"Staerke0", "Stift  1      0", Art::Linienstaerke, true, "0"},
        Wertfall{"Staerke211", "Stift  1    211", Art::Linienstaerke, true, "211"},
        Wertfall{"Staerke106", "Stift  1    106", Art::Linienstaerke, true, "106"},
        Wertfall{"Staerke12", "Stift  1     12", Art::Linienstaerke, false, "12"},
        Wertfall{"Staerke212", "Stift  1    212", Art::Linienstaerke, false, "212"},
        Wertfall{"StaerkeMinus1", "Stift  1     -1", Art::Linienstaerke, false, "-1"},
        Wertfall{"Staerke300", "Stift  1    300", Art::Linienstaerke, false, "300"},
        Wertfall{"Continuous", "Strich 1    Continuous", Art::Linientyp, true, "Continuous"},
        Wertfall{"Iso02", "Strich 1    ACAD_ISO02W100", Art::Linientyp, true, "ACAD_ISO02W100"},
        Wertfall{"KleinGeschrieben", "Strich 1    ACAD_iso02w100", Art::Linientyp, true,
                 "ACAD_iso02w100"},
        Wertfall{"Undefiniert", "Strich 1    ACAD_ISO99W100", Art::Linientyp, false,
                 "ACAD_ISO99W100"},
        // The entry is the line's last 14 characters: a blank after the name
        // pushes its first letter out.
        Wertfall{"Abgeschnitten", "Strich 1    ACAD_ISO02W100 ", Art::Linientyp, false,
                 "CAD_ISO02W100", true}));

// Only what layers take is reported, each once with the number of layers, by
// kind and line; without the attribute carried over, its entries are not looked at.
TEST(Zuordnungswerte, NurWasLayerTragen) {
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "valdrome.cfg",
                        "Farbe  1      0\r\nFarbe  2    300\r\nFarbe  3    999\r\n"
                        "Stift  1     12\r\n");
    test::schreibeDatei(ordner / "liste.txt",
                        test::alsListe({test::layerzeile("u", "A", "A", " 1", " 1", "  2"),
                                        test::layerzeile("u", "B", "B", " 1", " 1", "  1"),
                                        test::layerzeile("u", "C", "C", " 1", " 1", "  2")}));
    Umwandlungsoptionen optionen;
    optionen.FarbeUebernehmen = true;
    const Umwandlungsergebnis ergebnis =
        umwandeln(optionen, ordner / "liste.txt", ordner / "Layer.dxf", ordner / "valdrome.cfg");
    const std::vector<Zuordnungsmangel> erwartet = {{Art::Farbe, 1, "0", false, 1},
                                                    {Art::Farbe, 2, "300", false, 2}};
    EXPECT_EQ(ergebnis.zuordnung, erwartet);
}

// A mapping file on its own: every entry with its line, code and verdict, the
// lines of a kind that give none and why, and the 31st line of a kind, which
// ends the reading; in UTF-16 as well.
TEST(Konfigurationspruefung, JederEintragUndJedeUngeleseneZeile) {
    std::string inhalt = "Zuordnungen\r\nStift  1     12\r\nStift  2    abc\r\n"
                         "Strich 1    Continuous\r\nStrich 2    DASHED\r\nFarbe  1      0\r\n";
    for (int i = 2; i <= 31; ++i) inhalt += "Farbe  " + std::to_string(i) + "      5\r\n";
    inhalt += "Stift  3     25\r\n";
    using Eintrag = Konfigurationsbefund::Eintrag;
    using Ungelesen = Konfigurationsbefund::Ungelesen;
    using Grund = UngeleseneZeile::Grund;
    for (const bool utf16 : {false, true}) {
        SCOPED_TRACE(utf16 ? "UTF-16" : "DOS");
        test::TempOrdner ordner;
        std::string bytes = inhalt;
        if (utf16) {
            bytes = "\xFF\xFE";
            for (const char c : inhalt) bytes += std::string{c, '\0'};
        }
        test::schreibeDatei(ordner / "valdrome.cfg", bytes);
        const Konfigurationsbefund befund = pruefeKonfiguration(ordner / "valdrome.cfg");
        ASSERT_EQ(befund.eintraege.size(), 32u);
        EXPECT_EQ(befund.eintraege[0], (Eintrag{Art::Linienstaerke, 1, 2, "12", false, false}));
        EXPECT_EQ(befund.eintraege[1], (Eintrag{Art::Linientyp, 1, 4, "Continuous", false, true}));
        EXPECT_EQ(befund.eintraege[2], (Eintrag{Art::Farbe, 1, 6, "0", false, false}));
        EXPECT_EQ(befund.eintraege[17], (Eintrag{Art::Farbe, -1, 21, "5", false, true}));
        EXPECT_EQ(befund.eintraege.back(), (Eintrag{Art::Farbe, -15, 35, "5", false, true}));
        const std::vector<Ungelesen> ungelesen = {{3, "Stift", Grund::KeineZahl, "Stift  2    abc"},
                                                  {5, "Strich", Grund::KeinLinientyp,
                                                   "Strich 2    DASH"},
                                                  {36, "Farbe", Grund::ListeVoll, "Farbe  31      5"}};
        EXPECT_EQ(befund.ungelesen, ungelesen);
        EXPECT_FALSE(befund.inOrdnung());
    }
}

}  // namespace
}  // namespace valdrome
