// The warning about values of the mapping file that AutoCAD does not take, as
// both windows show it and the command line prints it.
#include <gtest/gtest.h>

#include <string>

#include "support/Sprachwahl.h"
#include "wortlaut/Listenwarnung.h"

namespace valdrome {
namespace {

using Art = Zuordnungsmangel::Art;

TEST(Zuordnungswarnung, NenntDateiZeileWertErwartungUndLayer) {
    Umwandlungsergebnis ergebnis;
    ergebnis.konfigdatei = "/etc/valdrome/valdrome.cfg";
    // Each entry gives the kind of value, its line in the mapping file, the value as read, a flag
    // and how many layers carry it; the set flag on the line-type entry is what adds the clause
    // about trailing blanks cutting off the name's start, and the three entries make "Layer 3
    // Werte".
    ergebnis.zuordnung = {{Art::Farbe, 5, "0", false, 2},
                          {Art::Linientyp, 3, "CAD_ISO02W100", true, 1},
                          {Art::Linienstaerke, 1, "12", false, 3}};
    // The line weights the expected line-weight sentence lists, kept apart so the long expectation
    // stays readable.
    const std::string staerken =
        "0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, "
        "200, 211";
    {
        // The chosen language holds for this block only; the title and the whole sentence follow
        // it.
        const test::Sprachwahl deutsch(Sprache::Deutsch);
        const auto warnung = listenwarnung(ergebnis, {});
        ASSERT_TRUE(warnung);
        EXPECT_EQ(warnung->titel, "Zuordnungsdatei für AutoCAD ungeeignet");
        EXPECT_EQ(warnung->text,
                  "AutoCAD öffnet die DXF-Datei womöglich nicht, weil Layer 3 Werte der "
                  "Zuordnungsdatei „/etc/valdrome/valdrome.cfg“ tragen, die es nicht annimmt: "
                  "Farbe „0“ (Zeile 5; AutoCAD erwartet 1 bis 255, oder -1 bis -255 für einen "
                  "ausgeschalteten Layer; 2 Layer), Linientyp „CAD_ISO02W100“ (Zeile 3; AutoCAD "
                  "erwartet einen Linientyp der Datei, und die Leerzeichen nach dem Namen am Ende "
                  "der Zeile haben seinen Anfang abgeschnitten; 1 Layer), Linienstärke „12“ "
                  "(Zeile 1; AutoCAD erwartet -3 oder eine seiner Linienstärken " +
                      staerken + "; 3 Layer).");
    }
    {
        const test::Sprachwahl englisch(Sprache::Englisch);
        // With only the colour entry left, the English sentence speaks of one value, "a value",
        // where the German one counted three.
        ergebnis.zuordnung.resize(1);
        const auto warnung = listenwarnung(ergebnis, {});
        ASSERT_TRUE(warnung);
        EXPECT_EQ(warnung->titel, "Mapping file unfit for AutoCAD");
        EXPECT_EQ(warnung->text,
                  "AutoCAD may not open the DXF file, because layers carry a value of the mapping "
                  "file “/etc/valdrome/valdrome.cfg” that it does not take: colour “0” (line 5; "
                  "AutoCAD expects 1 to 255, or -1 to -255 for a layer that is off; 2 layers).");
    }
}

// A value is bytes of code page 1252, as the file holds them; the text is UTF-8.
TEST(Zuordnungswarnung, WertInUtf8) {
    const test::Sprachwahl deutsch(Sprache::Deutsch);
    Umwandlungsergebnis ergebnis;
    ergebnis.konfigdatei = "valdrome.cfg";
    // The value is a single code page 1252 byte inside a name, and the text must show it as the
    // UTF-8 letter of the expected sentence, not as that raw byte.
    ergebnis.zuordnung = {{Art::Linientyp, 2, "Strichl\xE4nge", false, 1}};
    const auto warnung = listenwarnung(ergebnis, {});
    ASSERT_TRUE(warnung);
    EXPECT_NE(warnung->text.find("Linientyp „Strichlänge“ (Zeile 2;"), std::string::npos)
        << warnung->text;
}

// With names AutoCAD does not take, one box holds both, titled for the names.
TEST(Zuordnungswarnung, MitLayernamenInEinerBox) {
    const test::Sprachwahl deutsch(Sprache::Deutsch);
    Umwandlungsergebnis ergebnis;
    ergebnis.konfigdatei = "valdrome.cfg";
    ergebnis.zuordnung = {{Art::Farbe, 1, "0", false, 1}};
    // One rejected layer name, empty and marked as such, is enough to bring the name warning into
    // the same box and give the box its title.
    ergebnis.namen.abgelehnt = {{{1, ""}, Namensmangel::leer, 0}};
    const auto warnung = listenwarnung(ergebnis, {});
    ASSERT_TRUE(warnung);
    EXPECT_EQ(warnung->titel, "Layernamen für AutoCAD ungeeignet");
    EXPECT_TRUE(warnung->text.starts_with("AutoCAD öffnet die DXF-Datei womöglich nicht"));
    // The mapping sentence stays first; the name sentence follows after an empty line and says
    // AutoCAD will not open the file, not that it may not.
    EXPECT_NE(warnung->text.find("\n\nAutoCAD wird die DXF-Datei nicht öffnen"), std::string::npos);
}

}  // namespace
}  // namespace valdrome
