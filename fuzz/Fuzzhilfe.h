#pragma once

// What the fuzz targets share: a way to report a broken property so that
// libFuzzer keeps the input that broke it, and a working folder of their own
// (the tests' temporary folder).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "support/Dateien.h"

namespace valdrome::fuzz {

// Reports a broken property and aborts: libFuzzer saves the input as a crash.
[[noreturn]] inline void verletzt(const char* was, std::string_view detail = {}) {
    std::fprintf(stderr, "\n*** property broken: %s\n", was);
    if (!detail.empty()) {
        std::fprintf(stderr, "*** detail (%zu bytes): ", detail.size());
        for (unsigned char c : detail.substr(0, 200)) {
            if (c >= 0x20 && c < 0x7F && c != '\\') std::fputc(c, stderr);
            else std::fprintf(stderr, "\\x%02X", c);
        }
        std::fputc('\n', stderr);
    }
    std::abort();
}

inline void pruefe(bool gilt, const char* was, std::string_view detail = {}) {
    if (!gilt) verletzt(was, detail);
}

// A folder of this process only, under the system's temporary folder ($TMPDIR),
// created on first use and removed with its contents when the process ends
// normally. Two fuzzing processes never share a file.
inline const std::filesystem::path& arbeitsordner() {
    static const test::TempOrdner ordner;
    return ordner.pfad();
}

// A working file; one that cannot be written would turn every run into a
// false finding or hide one.
inline void schreibeDatei(const std::filesystem::path& pfad, std::string_view bytes) {
    pruefe(test::schreibeDatei(pfad, bytes), "cannot write a working file", pfad.string());
}

inline std::string_view alsZeichen(const std::uint8_t* daten, std::size_t groesse) {
    return {reinterpret_cast<const char*>(daten), groesse};
}

}  // namespace valdrome::fuzz
