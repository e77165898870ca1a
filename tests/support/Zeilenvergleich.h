#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace valdrome::test {

// A line as it stands in the bytes, its end included, with CR, LF and other
// control bytes spelled out, so that a missing CR shows.
inline std::string sichtbar(std::string_view zeile) {
    std::string text;
    for (const char c : zeile) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        } else {
            text += c;
        }
    }
    return '"' + text + '"';
}

// The line from `pos` to its LF, the LF included, or to the end of the text.
inline std::string_view zeileAb(std::string_view text, std::size_t pos) {
    const std::size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) return text.substr(pos);
    return text.substr(pos, ende - pos + 1);
}

// Compares two texts byte for byte and, where they differ, names the first line
// that differs (from 1) with both versions of it.
inline ::testing::AssertionResult gleicheZeilen(std::string_view erwartet, std::string_view ist) {
    std::size_t pos = 0;
    for (std::size_t nummer = 1;; ++nummer) {
        if (pos >= erwartet.size() && pos >= ist.size()) return ::testing::AssertionSuccess();
        const std::string_view soll = zeileAb(erwartet, pos);
        const std::string_view hat = zeileAb(ist, pos);
        if (soll != hat) {
            return ::testing::AssertionFailure()
                   << "line " << nummer << " differs\n  expected: "
                   << (pos < erwartet.size() ? sichtbar(soll) : "end of text")
                   << "\n  actual:   " << (pos < ist.size() ? sichtbar(hat) : "end of text");
        }
        pos += soll.size();
    }
}

}  // namespace valdrome::test
