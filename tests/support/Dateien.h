#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/Pfadtext.h"

namespace valdrome::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempOrdner {
public:
    // A name that exists already is never shared: another is drawn.
    TempOrdner() {
        std::random_device zufall;
        do {
            pfad_ = std::filesystem::temp_directory_path() /
                    ("valdrome-test-" + std::to_string(zufall()) + std::to_string(zufall()));
        } while (!std::filesystem::create_directory(pfad_));
    }
    ~TempOrdner() {
        std::error_code fehler;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, fehler);
        std::filesystem::remove_all(pfad_, fehler);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(std::string_view name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

// True when every byte reached the file.
inline bool schreibeDatei(const std::filesystem::path& pfad, std::string_view bytes) {
    std::ofstream datei(pfad, std::ios::binary);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    return static_cast<bool>(datei);
}

inline std::string leseDatei(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Lines joined, each ended by CR LF.
inline std::string crlf(std::initializer_list<std::string_view> zeilen) {
    std::string text;
    for (std::string_view zeile : zeilen) {
        text.append(zeile);
        text.append("\r\n");
    }
    return text;
}

// The lines of a text as the program reads them: a line ends at CR LF, LF or a
// lone CR, and a last line without an end counts too.
inline std::vector<std::string_view> zerlegeInZeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t ende = std::min(text.find_first_of("\r\n", pos), text.size());
        zeilen.push_back(text.substr(pos, ende - pos));
        pos = ende + (text.substr(ende, 2) == "\r\n" ? 2 : 1);
    }
    return zeilen;
}

// The names in a folder, as UTF-8 and sorted: so a file a run left behind shows.
inline std::vector<std::string> namenImOrdner(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        namen.push_back(alsUtf8(eintrag.path().filename()));
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace valdrome::test
