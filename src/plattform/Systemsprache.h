#pragma once

#include <functional>
#include <string>
#include <string_view>

// The language the user reads the system's interface in, as its ISO 639 code
// in lower case ("de", "en", "fr"), or empty where none is set. One
// implementation for POSIX (SystemsprachePosix.cpp) and one for Windows
// (SystemspracheWindows.cpp).
namespace valdrome {

// POSIX: the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG
// that is set and not empty; the C and POSIX locales name no language.
// Windows: the user's UI language (GetUserDefaultUILanguage).
std::string systemsprache();

// The language code of a locale's name: "de_DE.UTF-8@euro" and Windows' "de-DE"
// name "de"; "C", "C.UTF-8" and "POSIX" name no language.
std::string sprachcode(std::string_view locale);

// The POSIX rule, on an environment given as a lookup that returns null for a
// variable that is not set.
std::string spracheDerUmgebung(const std::function<const char*(const char*)>& variable);

}  // namespace valdrome
