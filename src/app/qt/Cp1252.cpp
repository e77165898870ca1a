#include "app/qt/Cp1252.h"

#include <array>

namespace valdrome {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five bytes that
// the code page leaves unassigned stand for the C1 control character of the same
// number, as Windows maps them, so that every byte has a character.
constexpr std::array<char16_t, 32> bereich80{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr bool imBereich80(unsigned wert) { return wert >= 0x80 && wert <= 0x9F; }

}  // namespace

std::optional<char> alsCp1252(QChar zeichen) {
    const char16_t wert = zeichen.unicode();
    if (wert <= 0xFF && !imBereich80(wert)) return static_cast<char>(wert);
    for (unsigned i = 0; i < bereich80.size(); ++i) {
        if (bereich80[i] == wert) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

QChar ausCp1252(char byte) {
    const auto wert = static_cast<unsigned char>(byte);
    return imBereich80(wert) ? QChar(bereich80[wert - 0x80]) : QChar(wert);
}

}  // namespace valdrome
