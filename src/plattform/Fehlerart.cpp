/*
 * Maps error codes onto the program's common causes: generic ones as errno values, system ones
 * through systemfehlerart, any other category to andere.
 */
#include "plattform/Fehlerart.h"

#include <cerrno>

namespace valdrome {

Fehlerart errnoFehlerart(int nummer) {
    switch (nummer) {
        case ENOENT: return Fehlerart::nichtGefunden;
        // Lacking permission and a refused operation both read as access denied.
        case EACCES:
        case EPERM: return Fehlerart::zugriffVerweigert;
        case ENOSPC: return Fehlerart::platteVoll;
        case EROFS: return Fehlerart::nurLesbar;
        case EISDIR: return Fehlerart::istOrdner;
        case EFBIG: return Fehlerart::zuGross;
        case EIO: return Fehlerart::einAusgabefehler;
        case EEXIST: return Fehlerart::vorhanden;
        case ENAMETOOLONG: return Fehlerart::nameZuLang;
        default: return Fehlerart::andere;
    }
}

Fehlerart fehlerart(const std::error_code& fehler) {
    // Generic codes are errno on every system; system codes differ per system, so each
    // implementation maps its own.
    if (fehler.category() == std::generic_category()) return errnoFehlerart(fehler.value());
    if (fehler.category() == std::system_category()) return systemfehlerart(fehler.value());
    return Fehlerart::andere;
}

}  // namespace valdrome
