#pragma once

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/Dateien.h"
#include "support/DxfLesen.h"

namespace valdrome::test {

// The system's text for an error number, as a message quotes it.
inline std::string systemtext(int fehlernummer) {
    return std::system_category().message(fehlernummer);
}

// The cause as the program's messages give it: its own German words for the
// common causes, the system's text for any other.
inline std::string ursachentext(int fehlernummer) {
    static const std::map<int, std::string> eigene{
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Zugriff verweigert"},
        {ENOSPC, "Kein Platz mehr auf dem Datentr\xC3\xA4ger"},
        {EROFS, "Schreibgesch\xC3\xBCtztes Dateisystem"},
        {EFBIG, "Datei zu gro\xC3\x9F"},
        {EIO, "Ein-/Ausgabefehler"},
    };
    const auto eigener = eigene.find(fehlernummer);
    return eigener != eigene.end() ? eigener->second : systemtext(fehlernummer);
}

// What a run wrote, read back, or why it is not a well-formed file of ours.
struct Dxfbefund {
    std::string fehler;  // empty when well-formed
    std::vector<std::string> layernamen;
    std::vector<std::string> farben, linientypen, linienstaerken;
    std::vector<std::string> beschriftungen;
};

namespace detail {

// Each generated record: group codes in this order, some with a fixed value.
struct Feldplan {
    const char* code;
    const char* festerWert;  // nullptr where the value varies
};
inline constexpr std::array<Feldplan, 11> layersatz{{{"0", "LAYER"},
                                                     {"5", nullptr},
                                                     {"330", "2"},
                                                     {"100", "AcDbSymbolTableRecord"},
                                                     {"100", "AcDbLayerTableRecord"},
                                                     {"2", nullptr},
                                                     {"70", "0"},
                                                     {"62", nullptr},
                                                     {"6", nullptr},
                                                     {"370", nullptr},
                                                     {"390", "F"}}};
inline constexpr std::array<Feldplan, 12> textsatz{{{"0", "TEXT"},
                                                    {"5", nullptr},
                                                    {"330", "1F"},
                                                    {"100", "AcDbEntity"},
                                                    {"8", nullptr},
                                                    {"100", "AcDbText"},
                                                    {"10", "0"},
                                                    {"20", nullptr},
                                                    {"30", "0"},
                                                    {"40", "2.5"},
                                                    {"1", nullptr},
                                                    {"100", "AcDbText"}}};

inline std::string hex(unsigned wert) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", wert);
    return text;
}

// The records of a generated part, each as its values by position; an error
// text when the part is not a sequence of whole records of this plan.
template <std::size_t N>
std::string saetze(std::string_view teil, const std::array<Feldplan, N>& plan,
                   std::vector<std::vector<std::string>>& ergebnis) {
    std::vector<std::string> zeilen;
    for (std::size_t pos = 0; pos < teil.size();) {
        const std::size_t ende = teil.find("\r\n", pos);
        if (ende == std::string_view::npos) return "the last line has no CR LF";
        zeilen.emplace_back(teil.substr(pos, ende - pos));
        pos = ende + 2;
    }
    if (zeilen.size() % (2 * N) != 0) return "a record is cut off";
    for (std::size_t i = 0; i < zeilen.size(); i += 2 * N) {
        std::vector<std::string> werte;
        for (std::size_t f = 0; f < N; ++f) {
            const std::string& code = zeilen[i + 2 * f];
            const std::string& wert = zeilen[i + 2 * f + 1];
            if (code != plan[f].code) return "record " + std::to_string(i / (2 * N)) +
                                             ": code " + code + " where " + plan[f].code +
                                             " belongs";
            if (plan[f].festerWert && wert != plan[f].festerWert) {
                return "record " + std::to_string(i / (2 * N)) + ": code " + code + " holds " +
                       wert;
            }
            werte.push_back(wert);
        }
        ergebnis.push_back(std::move(werte));
    }
    return {};
}

inline std::string pruefe(const std::string& datei, Dxfbefund& befund) {
    if (datei.size() < 2 || datei.compare(datei.size() - 2, 2, "\r\n") != 0) {
        return "the last line has no CR LF";
    }
    for (std::size_t i = 0; i < datei.size(); ++i) {
        const bool crVorLf = datei[i] == '\r' && i + 1 < datei.size() && datei[i + 1] == '\n';
        const bool lfNachCr = datei[i] == '\n' && i > 0 && datei[i - 1] == '\r';
        if ((datei[i] == '\r' && !crVorLf) || (datei[i] == '\n' && !lfNachCr)) {
            return "a lone CR or LF at byte " + std::to_string(i);
        }
    }
    const GenerierteTeile teile = generierteTeile(datei);
    if (!teile.rahmenIntakt) return "the fixed blocks are missing or changed";

    std::vector<std::vector<std::string>> layer, texte;
    if (std::string fehler = saetze(teile.layer, layersatz, layer); !fehler.empty()) {
        return "LAYER " + fehler;
    }
    if (std::string fehler = saetze(teile.beschriftungen, textsatz, texte); !fehler.empty()) {
        return "TEXT " + fehler;
    }
    if (!texte.empty() && texte.size() != layer.size()) return "not one label per layer";

    unsigned handle = 0x1001;
    for (const auto& satz : layer) {
        if (satz[1] != hex(handle++)) return "LAYER handle " + satz[1] + " out of order";
        befund.layernamen.push_back(satz[5]);
        befund.farben.push_back(satz[7]);
        befund.linientypen.push_back(satz[8]);
        befund.linienstaerken.push_back(satz[9]);
    }
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const auto& satz = texte[i];
        if (satz[1] != hex(handle++)) return "TEXT handle " + satz[1] + " out of order";
        if (satz[4] != befund.layernamen[i] || satz[10] != befund.layernamen[i]) {
            return "label " + std::to_string(i) + " does not name its layer";
        }
        if (satz[7] != std::to_string(-4 * static_cast<long>(i))) {
            return "label " + std::to_string(i) + " stands at y " + satz[7];
        }
        befund.beschriftungen.push_back(satz[10]);
    }
    return {};
}

}  // namespace detail

// Well-formed means: every line ends CR LF and no CR or LF stands elsewhere;
// the three fixed blocks are there unchanged; between them stand whole LAYER
// and TEXT records with handles counting up from 1001, one label per layer.
inline Dxfbefund pruefeDxf(const std::filesystem::path& dxf) {
    Dxfbefund befund;
    befund.fehler = detail::pruefe(leseDatei(dxf), befund);
    return befund;
}

// Every entry below a folder with its kind, permissions and content (the bytes
// of a file, the target of a link), to tell whether a run changed anything.
using Ordnerabbild = std::map<std::string, std::string>;

inline Ordnerabbild abbild(const std::filesystem::path& wurzel) {
    namespace fs = std::filesystem;
    Ordnerabbild eintraege;
    for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path& pfad = it->path();
        struct stat info {};
        ::lstat(pfad.c_str(), &info);
        std::string beschreibung = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid);
        // Appended piece by piece: " " + text trips a false warning of GCC 12 at -O3.
        if (S_ISLNK(info.st_mode)) beschreibung.append(" -> ").append(fs::read_symlink(pfad).string());
        if (S_ISREG(info.st_mode)) beschreibung.append(" ").append(leseDatei(pfad));
        eintraege[fs::relative(pfad, wurzel).string()] = std::move(beschreibung);
    }
    return eintraege;
}

// The entries that were added, removed or changed, by name.
inline std::vector<std::string> unterschiede(const Ordnerabbild& vorher, const Ordnerabbild& nachher) {
    std::vector<std::string> liste;
    for (const auto& [name, inhalt] : vorher) {
        const auto danach = nachher.find(name);
        if (danach == nachher.end()) liste.push_back("removed: " + name);
        else if (danach->second != inhalt) liste.push_back("changed: " + name);
    }
    for (const auto& [name, inhalt] : nachher) {
        if (!vorher.contains(name)) liste.push_back("added: " + name);
    }
    return liste;
}

// The temporary files of a run that were left in a folder.
inline std::vector<std::string> temporaereDateien(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        if (name.starts_with(".") && name.ends_with(".tmp")) namen.push_back(name);
    }
    return namen;
}

}  // namespace valdrome::test
