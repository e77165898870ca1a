#pragma once

#include <QChar>
#include <optional>

namespace valdrome {

// Windows code page 1252, in which the layer list is read and compared byte by
// byte. Qt 6 has no codec for it of its own.

// The byte that stands for the character, or nothing when the code page lacks it.
std::optional<char> alsCp1252(QChar zeichen);

// The character that the byte stands for.
QChar ausCp1252(char byte);

}  // namespace valdrome
