// The output file from its writer's side: bytes handed over in pieces of any
// size, smaller or larger than its buffer, arrive whole and in order.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/Zieldatei.h"
#include "support/Dateien.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;

// Bytes of every value in an order that does not repeat with the buffer's size,
// so that a piece out of place shows.
std::string muster(std::size_t laenge) {
    std::string bytes(laenge, '\0');
    for (std::size_t i = 0; i < laenge; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    }
    return bytes;
}

std::vector<std::string> eintraege(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        namen.push_back(eintrag.path().filename().string());
    }
    return namen;
}

TEST(Zieldatei, StueckeJederGroesseKommenGanzUndInFolgeAn) {
    constexpr std::size_t puffer = 64 * 1024;  // the size of the file's own buffer
    const std::vector<std::size_t> folgen[] = {
        {},
        {1, 1, 1},
        {puffer},
        {puffer - 1, 1, 1},
        {puffer + 1},
        {3, puffer - 3, puffer, 5},
        {3 * puffer + 17, 0, 2},
    };
    for (const std::vector<std::size_t>& folge : folgen) {
        const std::string alles =
            muster(std::accumulate(folge.begin(), folge.end(), std::size_t{0}));
        SCOPED_TRACE(::testing::PrintToString(folge));
        test::TempOrdner ordner;
        const fs::path ziel = ordner / "Layer.dxf";
        {
            Zieldatei datei(ziel);
            std::size_t stelle = 0;
            for (const std::size_t laenge : folge) {
                datei.schreibe(std::string_view(alles).substr(stelle, laenge));
                stelle += laenge;
            }
            datei.abschliessen();
        }
        const std::string gelesen = test::leseDatei(ziel);
        EXPECT_TRUE(gelesen == alles) << gelesen.size() << " bytes read of " << alles.size();
        EXPECT_EQ(eintraege(ordner.pfad()), std::vector<std::string>{"Layer.dxf"});
    }
}

}  // namespace
}  // namespace valdrome
