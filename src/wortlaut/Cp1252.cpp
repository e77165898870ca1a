/*
 * Translates between code page 1252 bytes and UTF-8 text on top of ausCp1252 and alsCp1252, which
 * map a byte to its character and a character back to its byte. The rest is built from these: the
 * list of printable characters, byte-wise conversion both ways, a UTF-8 encoder and hex formatting
 * for messages.
 */
#include "wortlaut/Cp1252.h"

namespace valdrome {

// Below 0x20 and 0x7F are control characters; whatever passes is kept only if alsCp1252 finds a
// byte for it.
bool istDruckbaresCp1252Zeichen(char32_t zeichen) {
    // Not the C1 control characters that stand for the bytes the code page leaves free.
    return zeichen >= 0x20 && zeichen != 0x7F && (zeichen < 0x80 || zeichen > 0x9F) &&
           alsCp1252(zeichen);
}

const std::vector<char32_t>& druckbareCp1252Zeichen() {
    // Built once, on the first call, by walking all 256 byte values in order.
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

// Gives nothing at the first invalid sequence or unmappable character; naechstesUtf8Zeichen takes
// each character off the front of the view, which ends the loop.
std::optional<std::string> utf8AlsCp1252(std::string_view utf8) {
    std::string bytes;
    while (!utf8.empty()) {
        const std::optional<char32_t> zeichen = naechstesUtf8Zeichen(utf8);
        if (!zeichen) return std::nullopt;
        const std::optional<char> byte = alsCp1252(*zeichen);
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

// Picks 1 to 4 bytes by range; for example U+00E9 becomes 0xC3 0xA9.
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

std::string hexadezimal(char32_t wert, std::size_t mindestens) {
    static constexpr char ziffern[] = "0123456789ABCDEF";
    std::string hex;
    // Digits are put in front from the lowest nibble until the value is used up and the width is
    // reached: 0x1F with 2 gives "1F", and 0 with 0 gives an empty string.
    for (; wert != 0 || hex.size() < mindestens; wert >>= 4) hex.insert(hex.begin(), ziffern[wert & 0xF]);
    return hex;
}

}  // namespace valdrome
