#pragma once

#include <string_view>

#include "grundtypen/Blanks.h"

namespace valdrome {

// The highest code number: the codes that select anything run from -15 to 15.
inline constexpr int hoechsteCodenummer = 15;

// Codes are compared as text, and the only texts that select anything, in the
// built-in tables and in the mapping file alike, are "1" to "15" and "-1" to
// "-15", blanks at both ends aside. This tells which of them a code is: its
// number, -15 to 15, or 0 for any other code ("01", "+1", "- 1", "16", "").
constexpr int codenummer(std::string_view code) {
    std::string_view ziffern = ohneBlanks(code);
    const bool negativ = ziffern.starts_with('-');
    if (negativ) ziffern.remove_prefix(1);
    if (ziffern.empty() || ziffern.size() > 2 || ziffern.front() == '0') return 0;
    int nummer = 0;
    for (char c : ziffern) {
        if (c < '0' || c > '9') return 0;
        nummer = 10 * nummer + (c - '0');
    }
    if (nummer > hoechsteCodenummer) return 0;
    return negativ ? -nummer : nummer;
}

}  // namespace valdrome
