#include <gtest/gtest.h>

#include <string>

#include "layers/Attributtabellen.h"
#include "layers/Codenummer.h"
#include "layers/Konfiguration.h"

namespace valdrome {
namespace {

// The sample mapping file shipped with the program repeats the built-in tables,
// so that users can start from it and change only what they need.
const std::filesystem::path beispiel = VALDROME_BEISPIELKONFIGURATION;

TEST(Beispielkonfiguration, WiederholtDieEingebautenTabellen) {
    const Zuordnungslisten listen = KonfigLesen(beispiel);
    for (int n = 1; n <= hoechsteCodenummer; ++n) {
        const std::string code = std::to_string(n);
        SCOPED_TRACE("code " + code);
        EXPECT_EQ(StiftAusListen(code, listen), Stift(code));
        EXPECT_EQ(StrichAusListen(code, listen), Strich(code));
        EXPECT_EQ(FarbeAusListen(code, listen), Farbe(code));
        EXPECT_EQ(FarbeAusListen("-" + code, listen), Farbe("-" + code));
    }
}

TEST(Beispielkonfiguration, FuelltJedeListeGanzOderBisZumLetztenCode) {
    const Zuordnungslisten listen = KonfigLesen(beispiel);
    constexpr std::size_t letzterCode = hoechsteCodenummer - 1;  // index of code 15
    EXPECT_FALSE(listen.stifte[letzterCode].empty());
    EXPECT_TRUE(listen.stifte[letzterCode + 1].empty());
    EXPECT_FALSE(listen.striche[letzterCode].empty());
    EXPECT_TRUE(listen.striche[letzterCode + 1].empty());
    EXPECT_FALSE(listen.farben.back().empty());
}

}  // namespace
}  // namespace valdrome
