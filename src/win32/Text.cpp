/*
 * Converts text between UTF-8 and UTF-16 with the Win32 calls, each in two passes: measure the
 * result, then fill a buffer of exactly that size.
 */
#include "win32/Text.h"

#include <climits>
#include <stdexcept>

#include "win32/Win32api.h"

namespace valdrome::win32 {

namespace {

// The Win32 calls take lengths as int, so a longer text throws rather than wrapping to a negative
// length.
int laenge(std::size_t groesse) {
    if (groesse > static_cast<std::size_t>(INT_MAX)) throw std::length_error("Text zu lang");
    return static_cast<int>(groesse);
}

}  // namespace

std::wstring breit(std::string_view utf8) {
    // A zero length would make the call fail, so empty text returns here.
    if (utf8.empty()) return {};
    // With no buffer the call returns the needed count; the explicit length means no NUL is
    // counted.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge(utf8.size()), text.data(), n);
    return text;
}

std::string utf8(std::wstring_view breit) {
    if (breit.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, breit.data(), laenge(breit.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, breit.data(), laenge(breit.size()), text.data(), n, nullptr,
                        nullptr);
    return text;
}

}  // namespace valdrome::win32
