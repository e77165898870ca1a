/*
 * Builds and recognises the random temporary names written beside a target, and finds the target's
 * folder; this part is shared by both systems.
 */
#include "plattform/ZieldateiSystem.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

namespace valdrome::zieldateisystem {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view zufallszeichen = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t zufallslaenge = 8;

std::string zufallsendung() {
    // One generator, seeded once from random_device, serves every name the process makes.
    static std::mt19937 zufall{std::random_device{}()};
    std::string endung(zufallslaenge, ' ');
    // Each of the eight characters is one of 36, picked by modulo.
    for (char& c : endung) c = zufallszeichen[zufall() % zufallszeichen.size()];
    return endung;
}

// Turns ASCII into the path's native characters, wide on Windows, so it compares with native
// names.
fs::path::string_type nativ(std::string_view ascii) { return fs::path(ascii).native(); }

}  // namespace

fs::path temporaerName(const fs::path& ziel) {
    fs::path name = ".";
    name += ziel.filename();
    name += ".";
    name += zufallsendung();
    name += ".tmp";
    return name;
}

bool istTemporaerName(const fs::path& ziel, const fs::path& name) {
    fs::path anfang = ".";
    anfang += ziel.filename();
    anfang += ".";
    const fs::path::string_type& text = name.native();
    const fs::path::string_type& vorn = anfang.native();
    const fs::path::string_type hinten = nativ(".tmp");
    // For target a.dxf only ".a.dxf." plus exactly eight characters plus ".tmp" passes the length
    // and both ends.
    if (text.size() != vorn.size() + zufallslaenge + hinten.size() || !text.starts_with(vorn) ||
        !text.ends_with(hinten)) {
        return false;
    }
    const fs::path::string_type zeichen = nativ(zufallszeichen);
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(vorn.size()),
                       text.end() - static_cast<std::ptrdiff_t>(hinten.size()),
                       [&](auto c) { return zeichen.find(c) != fs::path::string_type::npos; });
}

fs::path ordnerVon(const fs::path& ziel) {
    // A bare file name lies in the current folder.
    return ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
}

}  // namespace valdrome::zieldateisystem
