#pragma once

#include <filesystem>
#include <string_view>

namespace valdrome::bench {

// The floor that no conversion can beat: seconds to create the file, write the
// bytes in one write and flush them to disk. An older file of that name is
// removed first, outside the measured time.
double bodenSekunden(const std::filesystem::path& datei, std::string_view bytes);

}  // namespace valdrome::bench
