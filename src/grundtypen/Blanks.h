#pragma once

#include <string_view>

namespace valdrome {

// Removes blanks (space characters only) at both ends; a tab is kept.
constexpr std::string_view ohneBlanks(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

}  // namespace valdrome
