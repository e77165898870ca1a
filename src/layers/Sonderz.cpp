#include "layers/Sonderz.h"

#include <array>
#include <span>
#include <string>

namespace valdrome {

namespace {

struct Ersetzung {
    std::string_view suche;
    std::string_view ersatz;
};

// The nineteen steps, in their order, each working on the whole result of the
// one before.
constexpr std::array<Ersetzung, 19> schritte{{
    {"\x8E", "\xC4"},  // DOS Ä
    {"\x99", "\xD6"},  // DOS Ö
    {"\x9A", "\xDC"},  // DOS Ü
    {"\x84", "\xE4"},  // DOS ä
    {"\x94", "\xF6"},  // DOS ö
    {"\"", "\xF6"},    // the double quote stands for ö as well
    {"\x81", "\xFC"},  // DOS ü
    {"\xE1", "ss"},    // DOS ß
    {",", "."},
    {")", "-"},
    {"(", "-"},
    {"<", "-"},
    {">", "-"},
    {"=", " "},
    {"/", " "},
    {":", " "},
    {"__", "_"},
    {"  ", " "},
    {"\x01", "  "},
}};

// Steps 1 to 16 each replace one byte, and none of them puts in a byte that
// another of them looks for: done one after the other or together in one pass
// over the name, they give the same. One pass it is, since the nineteen steps
// one after the other made the conversion of 28,671 layers take 5.0 times its
// floor instead of 3.4 (median of three runs of the benchmark each).
constexpr std::span<const Ersetzung> einzelbytes = std::span(schritte).first(16);
constexpr std::span<const Ersetzung> uebrige = std::span(schritte).subspan(16);

constexpr bool zusammenGleich() {
    for (const Ersetzung& schritt : einzelbytes) {
        if (schritt.suche.size() != 1) return false;
        for (const Ersetzung& andere : einzelbytes) {
            if (schritt.ersatz.find(andere.suche) != std::string_view::npos) return false;
        }
    }
    return true;
}
static_assert(zusammenGleich());

std::string_view ersatzFuer(char c) {
    for (const Ersetzung& schritt : einzelbytes) {
        if (schritt.suche.front() == c) return schritt.ersatz;
    }
    return {};
}

// Every occurrence from left to right; the search goes on behind what was put
// in, so that a step does not find its own replacement.
void ersetzeAlle(std::string& text, std::string_view suche, std::string_view ersatz) {
    for (std::size_t fund = text.find(suche); fund != std::string::npos;
         fund = text.find(suche, fund + ersatz.size())) {
        text.replace(fund, suche.size(), ersatz);
    }
}

}  // namespace

std::string sonderz(std::string_view strsonderz) {
    std::string text;
    for (char c : strsonderz) {
        const std::string_view ersatz = ersatzFuer(c);
        if (ersatz.empty()) {
            text.push_back(c);
        } else {
            text.append(ersatz);
        }
    }
    for (const Ersetzung& schritt : uebrige) ersetzeAlle(text, schritt.suche, schritt.ersatz);
    return text;
}

}  // namespace valdrome
