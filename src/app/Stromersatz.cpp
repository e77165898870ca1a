#include "app/Stromersatz.h"

#include <array>
#include <random>
#include <system_error>

#include "grundtypen/Fehler.h"
#include "plattform/Zieldatei.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// Random, so that runs at the same time do not share a copy.
fs::path neuerName() {
    std::random_device zufall;
    return fs::temp_directory_path() / ("valdrome-standardeingabe-" + std::to_string(zufall()) +
                                        std::to_string(zufall()) + ".txt");
}

}  // namespace

// Written as a Zieldatei, which creates it without following a link that
// someone else put at the name.
Eingabekopie::Eingabekopie(std::istream& ein) : pfad_(neuerName()) {
    Zieldatei kopie(pfad_);
    std::array<char, 65536> block;
    while (ein.read(block.data(), block.size()) || ein.gcount() > 0) {
        kopie.schreibe({block.data(), static_cast<std::size_t>(ein.gcount())});
    }
    if (ein.bad()) {
        throw Umwandlungsfehler(
            std::string(zuUebersetzen("Die Standardeingabe kann nicht gelesen werden.")));
    }
    kopie.abschliessen();
}

Eingabekopie::~Eingabekopie() {
    std::error_code fehler;
    fs::remove(pfad_, fehler);
}

}  // namespace valdrome
