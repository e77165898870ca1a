#include "layers/Sonderz.h"

#include <array>

namespace valdrome {

namespace {

struct Ersetzung {
    std::string_view suche;
    std::string_view ersatz;
};

// In this order; each step works on the result of the one before.
constexpr std::array<Ersetzung, 19> ersetzungen{{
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

std::string ersetzeAlle(std::string_view text, const Ersetzung& schritt) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t pos = 0;
    for (auto fund = text.find(schritt.suche); fund != std::string_view::npos;
         fund = text.find(schritt.suche, pos)) {
        ergebnis.append(text.substr(pos, fund - pos));
        ergebnis.append(schritt.ersatz);
        pos = fund + schritt.suche.size();
    }
    ergebnis.append(text.substr(pos));
    return ergebnis;
}

}  // namespace

std::string sonderz(std::string_view strsonderz) {
    std::string text(strsonderz);
    for (const Ersetzung& schritt : ersetzungen) {
        text = ersetzeAlle(text, schritt);
    }
    return text;
}

}  // namespace valdrome
