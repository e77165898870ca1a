#pragma once

#include <system_error>

namespace valdrome {

// The common causes of a failed file operation, the same on every system, so
// that the program can word them itself; any other is "andere" and keeps the
// system's own text.
enum class Fehlerart {
    andere,
    nichtGefunden,
    zugriffVerweigert,
    platteVoll,
    nurLesbar,
    istOrdner,
    zuGross,
    einAusgabefehler,
    vorhanden,
    nameZuLang,
};

// Values of errno (std::generic_category(), and the system's own on POSIX) and,
// on Windows, the system's error codes.
Fehlerart fehlerart(const std::error_code& fehler);

// Its two halves: errno values (Fehlerart.cpp), and the system's own codes
// (FehlerartPosix.cpp, FehlerartWindows.cpp).
Fehlerart errnoFehlerart(int nummer);
Fehlerart systemfehlerart(int code);

}  // namespace valdrome
