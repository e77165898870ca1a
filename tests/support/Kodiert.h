#pragma once

#include <string>
#include <string_view>

#include "layers/Codepage1252.h"
#include "layers/Kodierung.h"
#include "wortlaut/Cp1252.h"

namespace valdrome::test {

// A file in the DOS code page as an editor saves it again in another
// encoding: the DOS letters Ä Ö Ü ä ö ü and ß as those letters, every other
// byte as code page 1252 reads it.
inline std::string neuKodiert(std::string_view dos, Kodierung kodierung) {
    std::u32string text;
    for (const char byte : dos) {
        switch (static_cast<unsigned char>(byte)) {
            case 0x8E: text += U'Ä'; break;
            case 0x99: text += U'Ö'; break;
            case 0x9A: text += U'Ü'; break;
            case 0x84: text += U'ä'; break;
            case 0x94: text += U'ö'; break;
            case 0x81: text += U'ü'; break;
            case 0xE1: text += U'ß'; break;
            default: text += ausCp1252(byte);
        }
    }
    std::string bytes;
    const auto einheit = [&](char32_t wert) {
        const char hoch = static_cast<char>(wert >> 8), tief = static_cast<char>(wert & 0xFF);
        bytes += kodierung == Kodierung::Utf16LE ? std::string{tief, hoch} : std::string{hoch, tief};
    };
    switch (kodierung) {
        case Kodierung::Dos: return std::string(dos);
        case Kodierung::Utf8MitBom: bytes = "\xEF\xBB\xBF"; [[fallthrough]];
        case Kodierung::Utf8:
            for (const char32_t zeichen : text) bytes += alsUtf8(zeichen);
            return bytes;
        case Kodierung::Utf16LE:
        case Kodierung::Utf16BE:
            einheit(0xFEFF);
            for (const char32_t zeichen : text) einheit(zeichen);  // no character beyond U+FFFF
            return bytes;
    }
    return bytes;
}

}  // namespace valdrome::test
