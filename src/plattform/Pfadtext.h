#pragma once

#include <filesystem>
#include <string>

namespace valdrome {

// A path as UTF-8 text, for messages: on Windows a path is UTF-16, and a detour
// through the narrow code page would lose the characters it lacks.
inline std::string alsUtf8(const std::filesystem::path& pfad) {
    const std::u8string text = pfad.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace valdrome
