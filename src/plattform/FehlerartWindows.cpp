/*
 * Maps Windows GetLastError() codes onto the shared causes, so that messages read alike on every
 * system; any code not listed gives andere.
 */
#include "plattform/Fehlerart.h"
#include "plattform/Windows.h"

namespace valdrome {

// The codes of GetLastError() that mean what one of the common causes means.
Fehlerart systemfehlerart(int code) {
    // The int kept in a std::error_code is cast back to DWORD, the type of Windows error codes.
    switch (static_cast<DWORD>(code)) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        // A missing file, a missing folder on the way and a missing drive all count as not found.
        case ERROR_INVALID_DRIVE: return Fehlerart::nichtGefunden;
        case ERROR_ACCESS_DENIED: return Fehlerart::zugriffVerweigert;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return Fehlerart::platteVoll;
        case ERROR_WRITE_PROTECT: return Fehlerart::nurLesbar;
        case ERROR_FILE_TOO_LARGE: return Fehlerart::zuGross;
        case ERROR_IO_DEVICE:
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT: return Fehlerart::einAusgabefehler;
        case ERROR_FILE_EXISTS:
        // Both codes that tell of an existing name count as the same cause.
        case ERROR_ALREADY_EXISTS: return Fehlerart::vorhanden;
        case ERROR_FILENAME_EXCED_RANGE: return Fehlerart::nameZuLang;
        default: return Fehlerart::andere;
    }
}

}  // namespace valdrome
