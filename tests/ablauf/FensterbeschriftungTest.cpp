// The captions of the main window in each language the program speaks, as
// both windows show them: German exactly as the window is drawn up, English
// from the catalogue, and in either the mnemonics (the character after an &)
// that Alt chooses a control with.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/Erwartetesfenster.h"
#include "support/Kurztasten.h"
#include "support/Sprachwahl.h"
#include "wortlaut/Sprache.h"

namespace valdrome {
namespace {

using test::erwartetesFenster;
using test::kurztasten;

class Fensterbeschriftung : public ::testing::TestWithParam<Sprache> {
protected:
    const test::Sprachwahl sprache{GetParam()};
};

// One mnemonic per control at most, none twice in the window, none on a frame:
// a frame takes no focus, and its mnemonic would send the focus to whatever
// control Windows and Qt each take to follow it.
TEST_P(Fensterbeschriftung, KurztastenEindeutig) {
    std::map<std::string, std::string_view> vergeben;
    for (const test::ErwartetesSteuerelement& soll : erwartetesFenster) {
        SCOPED_TRACE(soll.name);
        const std::vector<std::string> tasten = kurztasten(tr(soll.beschriftung));
        EXPECT_LE(tasten.size(), 1u) << tr(soll.beschriftung);
        if (soll.art == Art::Rahmen) {
            EXPECT_TRUE(tasten.empty()) << tr(soll.beschriftung);
        }
        for (const std::string& taste : tasten) {
            const auto [frueher, neu] = vergeben.emplace(taste, soll.name);
            EXPECT_TRUE(neu) << "Alt+" << taste << " also chooses " << frueher->second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Fensterbeschriftung,
                         ::testing::Values(Sprache::Deutsch, Sprache::Englisch),
                         [](const auto& info) {
                             return info.param == Sprache::Deutsch ? "Deutsch" : "Englisch";
                         });

TEST(FensterbeschriftungDeutsch, WieDasFensterAufgezeichnetIst) {
    const test::Sprachwahl sprache(Sprache::Deutsch);
    for (const test::ErwartetesSteuerelement& soll : erwartetesFenster) {
        EXPECT_EQ(tr(soll.beschriftung), soll.beschriftung) << soll.name;
    }
}

// Every caption has its English form in the catalogue; the identifier boxes
// have none to translate.
TEST(FensterbeschriftungEnglisch, JedeBeschriftungUebersetzt) {
    const test::Sprachwahl sprache(Sprache::Englisch);
    for (const test::ErwartetesSteuerelement& soll : erwartetesFenster) {
        if (soll.beschriftung.empty()) continue;
        EXPECT_NE(tr(soll.beschriftung), soll.beschriftung) << soll.name;
        EXPECT_FALSE(tr(soll.beschriftung).empty()) << soll.name;
    }
}

}  // namespace
}  // namespace valdrome
