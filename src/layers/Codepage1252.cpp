#include "layers/Codepage1252.h"

#include <array>

namespace valdrome {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five bytes that
// the code page leaves unassigned stand for the C1 control character of the same
// number, as Windows maps them, so that every byte has a character.
constexpr std::array<char32_t, 32> bereich80{
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

constexpr bool imBereich80(char32_t wert) { return wert >= 0x80 && wert <= 0x9F; }

}  // namespace

std::optional<char> alsCp1252(char32_t zeichen) {
    if (zeichen <= 0xFF && !imBereich80(zeichen)) return static_cast<char>(zeichen);
    for (unsigned i = 0; i < bereich80.size(); ++i) {
        if (bereich80[i] == zeichen) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

char32_t ausCp1252(char byte) {
    const auto wert = static_cast<unsigned char>(byte);
    return imBereich80(wert) ? bereich80[wert - 0x80] : char32_t{wert};
}

std::size_t utf8Laenge(char erstes) {
    const auto byte = static_cast<unsigned char>(erstes);
    if (byte >= 0xF0 && byte <= 0xF4) return 4;
    if (byte >= 0xE0 && byte <= 0xEF) return 3;
    if (byte >= 0xC2 && byte <= 0xDF) return 2;
    return 1;
}

std::optional<char32_t> naechstesUtf8Zeichen(std::string_view& text) {
    const auto erstes = static_cast<unsigned char>(text.front());
    const std::size_t laenge = utf8Laenge(text.front());
    if (laenge == 1 && erstes >= 0x80) return std::nullopt;
    if (text.size() < laenge) return std::nullopt;
    // The bits of the first byte, and the least character of that length.
    static constexpr char32_t maske[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t zeichen = erstes & maske[laenge];
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        zeichen = (zeichen << 6) | (byte & 0x3F);
    }
    if (zeichen < kleinstes[laenge] || zeichen > 0x10FFFF ||
        (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
        return std::nullopt;
    }
    text.remove_prefix(laenge);
    return zeichen;
}

}  // namespace valdrome
