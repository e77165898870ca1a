#include "wortlaut/Cp1252.h"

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

// The next character of UTF-8 text, moving past it; nothing for a broken,
// overlong or surrogate sequence.
std::optional<char32_t> naechstesZeichen(std::string_view& text) {
    const auto erstes = static_cast<unsigned char>(text.front());
    int folgebytes = 0;
    char32_t zeichen = erstes;
    char32_t kleinstes = 0;
    if (erstes >= 0xF0 && erstes <= 0xF4) {
        folgebytes = 3, zeichen = erstes & 0x07, kleinstes = 0x10000;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        folgebytes = 2, zeichen = erstes & 0x0F, kleinstes = 0x800;
    } else if (erstes >= 0xC2 && erstes <= 0xDF) {
        folgebytes = 1, zeichen = erstes & 0x1F, kleinstes = 0x80;
    } else if (erstes >= 0x80) {
        return std::nullopt;
    }
    if (text.size() < static_cast<std::size_t>(folgebytes) + 1) return std::nullopt;
    for (int i = 1; i <= folgebytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        zeichen = (zeichen << 6) | (byte & 0x3F);
    }
    if (zeichen < kleinstes || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(folgebytes) + 1);
    return zeichen;
}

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

bool istDruckbaresCp1252Zeichen(char32_t zeichen) {
    return zeichen >= 0x20 && zeichen != 0x7F && !imBereich80(zeichen) && alsCp1252(zeichen);
}

const std::vector<char32_t>& druckbareCp1252Zeichen() {
    static const std::vector<char32_t> zeichen = [] {
        std::vector<char32_t> liste;
        for (int byte = 0; byte <= 0xFF; ++byte) {
            const char32_t z = ausCp1252(static_cast<char>(byte));
            if (istDruckbaresCp1252Zeichen(z)) liste.push_back(z);
        }
        return liste;
    }();
    return zeichen;
}

std::string cp1252AlsUtf8(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += alsUtf8(ausCp1252(byte));
    return text;
}

std::optional<std::string> utf8AlsCp1252(std::string_view utf8) {
    std::string bytes;
    while (!utf8.empty()) {
        const std::optional<char32_t> zeichen = naechstesZeichen(utf8);
        if (!zeichen) return std::nullopt;
        const std::optional<char> byte = alsCp1252(*zeichen);
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string alsUtf8(char32_t zeichen) {
    const auto byte = [](char32_t wert) { return static_cast<char>(wert); };
    if (zeichen < 0x80) return {byte(zeichen)};
    if (zeichen < 0x800) return {byte(0xC0 | (zeichen >> 6)), byte(0x80 | (zeichen & 0x3F))};
    if (zeichen < 0x10000) {
        return {byte(0xE0 | (zeichen >> 12)), byte(0x80 | ((zeichen >> 6) & 0x3F)),
                byte(0x80 | (zeichen & 0x3F))};
    }
    return {byte(0xF0 | (zeichen >> 18)), byte(0x80 | ((zeichen >> 12) & 0x3F)),
            byte(0x80 | ((zeichen >> 6) & 0x3F)), byte(0x80 | (zeichen & 0x3F))};
}

}  // namespace valdrome
