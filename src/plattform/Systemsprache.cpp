/*
 * Derives a lower-case language code from a locale name, and picks that name from the environment
 * by the POSIX order of variables.
 */
#include "plattform/Systemsprache.h"

#include <string_view>

namespace valdrome {

std::string sprachcode(std::string_view locale) {
    // The language is what precedes the first of _ . @ -, so "de_DE.UTF-8" gives "de"; a name with
    // none of them is kept whole.
    const std::string_view sprache = locale.substr(0, locale.find_first_of("_.@-"));
    if (sprache == "C" || sprache == "POSIX") return {};
    std::string code;
    for (const char zeichen : sprache) {
        code += zeichen >= 'A' && zeichen <= 'Z' ? static_cast<char>(zeichen - 'A' + 'a') : zeichen;
    }
    return code;
}

std::string spracheDerUmgebung(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* wert = variable(name);
        if (wert == nullptr || *wert == '\0') continue;
        std::string_view locale = wert;
        // LANGUAGE is a list of preferences, "de:en"; the first one counts.
        if (std::string_view(name) == "LANGUAGE") locale = locale.substr(0, locale.find(':'));
        // A LANGUAGE such as ":en" has an empty first entry and passes on to LC_ALL.
        if (!locale.empty()) return sprachcode(locale);
    }
    return {};
}

}  // namespace valdrome
