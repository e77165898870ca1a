#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace valdrome {

// Windows code page 1252, the character set of the DXF file and of the names
// and identifiers the program compares: one byte a character.

// The byte that stands for the character, or nothing when the code page lacks it.
std::optional<char> alsCp1252(char32_t zeichen);

// The character that the byte stands for.
char32_t ausCp1252(char byte);

// The next character of UTF-8 text, moving past it; nothing for a broken,
// overlong or surrogate sequence, or one that the text ends inside.
std::optional<char32_t> naechstesUtf8Zeichen(std::string_view& text);

// How many bytes the UTF-8 sequence that this byte begins takes: 1 for a byte
// that begins none.
std::size_t utf8Laenge(char erstes);

}  // namespace valdrome
