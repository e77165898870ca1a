#pragma once

// What the fuzz targets share: a working folder of their own and a way to report
// a broken property so that libFuzzer keeps the input that broke it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <stdlib.h>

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
class Arbeitsordner {
public:
    static const std::filesystem::path& pfad() {
        static const Arbeitsordner ordner;
        return ordner.pfad_;
    }

private:
    Arbeitsordner() {
        std::string muster =
            (std::filesystem::temp_directory_path() / "valdrome-fuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            verletzt("cannot create the working folder", muster);
        }
        pfad_ = muster;
    }
    ~Arbeitsordner() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }

    std::filesystem::path pfad_;
};

inline void schreibeDatei(const std::filesystem::path& pfad, std::string_view bytes) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    pruefe(static_cast<bool>(datei), "cannot write a working file", pfad.string());
}

inline std::string leseDatei(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    pruefe(datei.is_open(), "cannot read a working file", pfad.string());
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

inline std::string_view alsZeichen(const std::uint8_t* daten, std::size_t groesse) {
    return {reinterpret_cast<const char*>(daten), groesse};
}

}  // namespace valdrome::fuzz
