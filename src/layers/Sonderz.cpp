#include "layers/Sonderz.h"

#include <array>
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
    std::string text(strsonderz);
    for (const Ersetzung& schritt : schritte) ersetzeAlle(text, schritt.suche, schritt.ersatz);
    return text;
}

}  // namespace valdrome
