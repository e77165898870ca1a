#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layers/Codepage1252.h"

namespace valdrome {

// Windows code page 1252, in which the layer list is read and compared byte by
// byte. The identifiers that a user types (into a box or on the command line)
// are turned into its bytes here.

// A character that code page 1252 holds and that shows: no control character.
bool istDruckbaresCp1252Zeichen(char32_t zeichen);

// Every such character, in the order of their bytes; a box sized for the widest
// of them holds any identifier.
const std::vector<char32_t>& druckbareCp1252Zeichen();

// The character as UTF-8, for messages.
std::string alsUtf8(char32_t zeichen);

// Bytes in code page 1252 as UTF-8 text, to show them; every byte has a character.
std::string cp1252AlsUtf8(std::string_view bytes);

// UTF-8 text in code page 1252, or nothing when it is no valid UTF-8 or holds a
// character the code page lacks.
std::optional<std::string> utf8AlsCp1252(std::string_view utf8);

// A number in upper-case hexadecimal, at least mindestens digits: a byte as
// messages name it ("0x1F"), a code point as Unicode writes it ("U+2713").
std::string hexadezimal(char32_t wert, std::size_t mindestens);

}  // namespace valdrome
