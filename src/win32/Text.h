#pragma once

#include <string>
#include <string_view>

namespace valdrome::win32 {

// The program's texts are UTF-8; the Windows API takes UTF-16. Converted only
// here, at the edge. Invalid sequences become U+FFFD.
std::wstring breit(std::string_view utf8);
std::string utf8(std::wstring_view breit);

}  // namespace valdrome::win32
