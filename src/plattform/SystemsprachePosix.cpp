/*
 * Reads the POSIX language choice from the process environment through getenv.
 */
#include <cstdlib>

#include "plattform/Systemsprache.h"

namespace valdrome {

std::string systemsprache() {
    return spracheDerUmgebung([](const char* name) { return std::getenv(name); });
}

}  // namespace valdrome
