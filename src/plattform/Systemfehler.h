#pragma once

#include <system_error>

namespace valdrome {

// Failures at the system's edge come back as std::error_code. What the system's
// own calls report is in std::system_category(): errno on POSIX, GetLastError()
// on Windows, each described by its system. A value of errno set by the C or
// C++ library (a file stream that could not be opened) or chosen by the program
// itself is this: on Windows it is no system error code, where 13 (EACCES)
// would read "invalid data".
inline std::error_code cFehler(int fehlernummer) {
    return {fehlernummer, std::generic_category()};
}

}  // namespace valdrome
