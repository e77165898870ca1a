/*
 * Tests how a layer list line is cut into its six fields by column and how group lines, record
 * kinds and the end marker are recognised. Each case in the table builds a line with zeileAus,
 * cuts it with schneideLayersatz and compares every field with erwarteSatz. One test reuses a
 * single Layersatz across all cases in both orders, so that no field keeps text from an earlier
 * record.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "layers/Layersatz.h"

namespace valdrome {
namespace {

// A line with each text placed from its column (counted from 1) on, blanks
// in between. The line ends with the last text.
std::string zeileAus(std::initializer_list<std::pair<std::size_t, std::string_view>> teile) {
    // Each text is copied in at its column, so a later part overwrites an earlier one where they
    // overlap. For example, {1,"u"},{3,"Wand"} first gives "u"; then ende = 3-1+4 = 6, the line
    // grows to six characters with blanks, and the result is "u Wand".
    std::string zeile;
    for (const auto& [spalte, text] : teile) {
        const std::size_t ende = spalte - 1 + text.size();
        if (zeile.size() < ende) zeile.resize(ende, ' ');
        zeile.replace(spalte - 1, text.size(), text);
    }
    return zeile;
}

// One case: a label for SCOPED_TRACE, the raw line, and the fields that cutting it must give.
struct Schnitt {
    const char* was;
    std::string zeile;
    Layersatz erwartet;
};

// Columns that no field reads hold "|" or "#", so that a field cut one column
// too wide or too narrow shows.
const Schnitt schnitte[] = {
    {"full line, names trimmed and cleaned",
     zeileAus({{1, "u"}, {2, "#"}, {3, "  Au\xE1" "enwand (tragend)"}, {30, "||"},
               {32, "  AW 1  "}, {40, "#######"}, {47, " 3"}, {49, "#"}, {50, "12"},
               {52, "#"}, {53, "-15"}, {56, "Rest der Zeile"}}),
     {"u", "Aussenwand -tragend-", "AW 1", " 3", "12", "-15"}},
    {"every field filled to its last column",
     zeileAus({{1, "u"}, {2, "#"}, {3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"}, {30, "||"},
               {32, "Kurzname"}, {40, "#######"}, {47, "10"}, {49, "#"}, {50, "15"},
               {52, "#"}, {53, "999"}, {56, "#"}}),
     {"u", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0", "Kurzname", "10", "15", "999"}},
    {"empty line", "", {"", "", "", "", "", ""}},
    {"record kind only", "u", {"u", "", "", "", "", ""}},
    {"line of 20 characters", zeileAus({{1, "u"}, {3, "Kurze Zeile"}, {20, " "}}),
     {"u", "Kurze Zeile", "", "", "", ""}},
    {"line ends inside the long name", "u Decke (ob", {"u", "Decke -ob", "", "", "", ""}},
    {"line ends inside the short name", zeileAus({{1, "u"}, {3, "Wand"}, {32, "  W1"}}),
     {"u", "Wand", "W1", "", "", ""}},
    {"line ends inside the pen code", zeileAus({{1, "u"}, {47, "1"}}),
     {"u", "", "", "1", "", ""}},
    {"line ends between line style and colour",
     zeileAus({{1, "u"}, {47, "22"}, {50, " 2"}, {52, "#"}}), {"u", "", "", "22", " 2", ""}},
    {"line ends inside the colour code", zeileAus({{1, "u"}, {53, "-1"}}),
     {"u", "", "", "  ", "  ", "-1"}},
    {"name columns of blanks only", zeileAus({{1, "u"}, {30, "||"}, {40, "#"}}),
     {"u", "", "", "", "", ""}},
    {"codes keep their blanks", zeileAus({{1, "u"}, {47, "  "}, {50, " 3"}, {53, "  7"}}),
     {"u", "", "", "  ", " 3", "  7"}},
    {"blanks from the clean-up stay at the ends",
     zeileAus({{1, "u"}, {3, "  =Wand  "}, {32, " a= "}, {40, "#"}}),
     {"u", " Wand", "a ", "", "", ""}},
    {"a tab is no blank", zeileAus({{1, "u"}, {3, "\tWand\t"}, {30, "|"}}),
     {"u", "\tWand\t", "", "", "", ""}},
};

// Each field is checked with its own EXPECT, so a failing case reports every wrong field, not only
// the first.
void erwarteSatz(const Layersatz& satz, const Layersatz& erwartet) {
    EXPECT_EQ(satz.Kennung, erwartet.Kennung);
    EXPECT_EQ(satz.Langname, erwartet.Langname);
    EXPECT_EQ(satz.Kurzname, erwartet.Kurzname);
    EXPECT_EQ(satz.Stiftcode, erwartet.Stiftcode);
    EXPECT_EQ(satz.Strichcode, erwartet.Strichcode);
    EXPECT_EQ(satz.Farbcode, erwartet.Farbcode);
}

TEST(Layersatz, SchneidetDieZeileNachSpalten) {
    for (const Schnitt& fall : schnitte) {
        SCOPED_TRACE(fall.was);
        Layersatz satz;
        // A new Layersatz is made for each case; the reuse test below covers a satz that is filled
        // again.
        schneideLayersatz(fall.zeile, satz);
        erwarteSatz(satz, fall.erwartet);
    }
}

// One Layersatz for all records, as a run keeps it: each record leaves nothing
// of the one before, whether that was longer or shorter, in either order.
TEST(Layersatz, WiederverwendeterSatzWieNeu) {
    // The start values are longer than any case gives (a long name of 100 characters), so any
    // field that is not fully overwritten shows up.
    Layersatz satz{"x", std::string(100, 'L'), "Kurz", "99", "99", "999"};
    // Running forward and then backward puts each case both after a longer line and after a
    // shorter one.
    for (bool rueckwaerts : {false, true}) {
        for (std::size_t i = 0; i < std::size(schnitte); ++i) {
            const Schnitt& fall = schnitte[rueckwaerts ? std::size(schnitte) - 1 - i : i];
            SCOPED_TRACE(fall.was);
            schneideLayersatz(fall.zeile, satz);
            erwarteSatz(satz, fall.erwartet);
        }
    }
}

// The kind letter does not matter here: both "g" and "b" lines give the cleaned long name, and the
// text from column 30 on is ignored.
TEST(Layersatz, GruppensatzGibtDenBereinigtenLangnamen) {
    EXPECT_EQ(gruppenname(zeileAus({{1, "g"}, {3, " Geschoss (EG) "}, {30, "|Rest"}})),
              "Geschoss -EG-");
    EXPECT_EQ(gruppenname(zeileAus({{1, "b"}, {3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"}, {30, "|"}})),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    // A line holding only its kind letter has no name columns and gives an empty name.
    EXPECT_EQ(gruppenname("g"), "");
}

TEST(Layersatz, SatzartIstDasErsteZeichen) {
    EXPECT_EQ(satzart(""), "");
    EXPECT_EQ(satzart("u"), "u");
    EXPECT_EQ(satzart("gName"), "g");
    // A leading blank is returned as the kind; satzart does not skip blanks.
    EXPECT_EQ(satzart(" u"), " ");
}

// Only a lower-case e followed by an upper-case F at the very start counts. Any text after it is
// allowed, and a leading blank rules the line out.
TEST(Layersatz, EndemarkeIstGenauEF) {
    const std::pair<std::string_view, bool> faelle[] = {
        {"eF", true},  {"eF Ende der Liste", true}, {"eFx", true},
        {"EF", false}, {"ef", false},               {"Ef", false},
        {"e", false},  {"", false},                 {" eF", false},
    };
    for (const auto& [zeile, ende] : faelle) {
        // The line is printed in quotes, so an empty case can still be seen in a failure message.
        EXPECT_EQ(istEndemarke(zeile), ende) << '"' << zeile << '"';
    }
}

}  // namespace
}  // namespace valdrome
