#include "plattform/Systemsprache.h"
#include "plattform/Windows.h"

namespace valdrome {

// The UI language is one a user chooses in Windows' settings; the environment
// plays no part.
std::string systemsprache() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID kennung = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(kennung, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
    std::string code;
    for (const wchar_t* zeichen = name; *zeichen != L'\0' && *zeichen != L'-'; ++zeichen) {
        const bool gross = *zeichen >= L'A' && *zeichen <= L'Z';
        code += static_cast<char>(gross ? *zeichen - L'A' + L'a' : *zeichen);
    }
    return code;
}

}  // namespace valdrome
