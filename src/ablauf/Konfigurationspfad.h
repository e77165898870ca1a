#pragma once

#include <filesystem>

namespace valdrome {

// Where the mapping file "valdrome.cfg" is looked for when no other is named:
// beside the program, wherever it was started from. The conversion itself
// reads whatever path it is given.
std::filesystem::path ValdromeConfPfad();

}  // namespace valdrome
