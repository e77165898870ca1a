#include "plattform/Systemsprache.h"
#include "plattform/Windows.h"

namespace valdrome {

// The UI language is one a user chooses in Windows' settings; the environment
// plays no part.
std::string systemsprache() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID kennung = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(kennung, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
    // Locale names are ASCII ("de-DE").
    std::string ascii;
    for (const wchar_t* zeichen = name; *zeichen != L'\0'; ++zeichen) {
        ascii += static_cast<char>(*zeichen);
    }
    return sprachcode(ascii);
}

}  // namespace valdrome
