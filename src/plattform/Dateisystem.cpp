/*
 * Answers whether two paths name one file; a failed comparison counts as no.
 */
#include "plattform/Dateisystem.h"

#include <system_error>

namespace valdrome {

namespace fs = std::filesystem;

bool gleicheDatei(const fs::path& a, const fs::path& b) {
    std::error_code fehler;
    return fs::equivalent(a, b, fehler) && !fehler;
}

}  // namespace valdrome
