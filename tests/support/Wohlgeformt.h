#pragma once

// The check that a DXF file is one of ours and well formed, for the tests and
// the fuzz target of whole conversions, and its first step for any text of
// CR LF lines (a fixed block alone).

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/Dateien.h"
#include "support/DxfLesen.h"

namespace valdrome::test {

// Why a text is not whole lines ended by CR LF, or empty when it is: no CR
// or LF stands anywhere but in a line end, and the last line has its end.
inline std::string zeilenendenFehler(std::string_view text) {
    if (!text.ends_with("\r\n")) return "the last line has no CR LF";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crVorLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const bool lfNachCr = text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        if ((text[i] == '\r' && !crVorLf) || (text[i] == '\n' && !lfNachCr)) {
            return "a lone CR or LF at byte " + std::to_string(i);
        }
    }
    return {};
}

// What a run wrote, read back, or why it is not a well-formed file of ours.
struct Dxfbefund {
    std::string fehler;  // empty when well-formed
    std::vector<std::string> layernamen;
    std::vector<std::string> farben, linientypen, linienstaerken;
    std::vector<std::string> beschriftungen;
    bool mitBeschreibungen = false;  // block B registers their application
    std::vector<std::string> beschreibungen;  // of each layer, empty for none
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

// What may follow a LAYER record's plot style: its description.
inline constexpr std::array<Feldplan, 3> beschreibung{{{"1001", "AcAecLayerStandard"},
                                                       {"1000", ""},
                                                       {"1000", nullptr}}};

inline std::string hex(unsigned wert) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", wert);
    return text;
}

// The records of a generated part, each as its values by position; an error
// text when the part is not a sequence of whole records of this plan. A record
// may end in the pairs of `anhang` (when given), whose values then follow its own.
template <std::size_t N, std::size_t M = 0>
std::string saetze(std::string_view teil, const std::array<Feldplan, N>& plan,
                   std::vector<std::vector<std::string>>& ergebnis,
                   const std::array<Feldplan, M>* anhang = nullptr) {
    const Zeilen zerlegt = test::zeilen(teil);
    if (!zerlegt.rest.empty()) return "the last line has no CR LF";
    const std::vector<std::string>& zeilen = zerlegt.ganze;
    std::vector<std::string> werte;
    // The pairs of a plan from line i on, their values appended to werte.
    const auto lies = [&](std::size_t i, const auto& felder) -> std::string {
        if (zeilen.size() - i < 2 * felder.size()) return "a record is cut off";
        for (std::size_t f = 0; f < felder.size(); ++f) {
            const std::string& code = zeilen[i + 2 * f];
            const std::string& wert = zeilen[i + 2 * f + 1];
            const std::string satz = "record " + std::to_string(ergebnis.size());
            if (code != felder[f].code) {
                return satz + ": code " + code + " where " + felder[f].code + " belongs";
            }
            if (felder[f].festerWert && wert != felder[f].festerWert) {
                return satz + ": code " + code + " holds " + wert;
            }
            werte.push_back(wert);
        }
        return {};
    };
    for (std::size_t i = 0; i < zeilen.size();) {
        werte.clear();
        if (std::string fehler = lies(i, plan); !fehler.empty()) return fehler;
        i += 2 * N;
        if (anhang != nullptr && i < zeilen.size() && zeilen[i] == (*anhang)[0].code) {
            if (std::string fehler = lies(i, *anhang); !fehler.empty()) return fehler;
            i += 2 * M;
        }
        ergebnis.push_back(werte);
    }
    return {};
}

inline std::string pruefe(const std::string& datei, Dxfbefund& befund) {
    if (std::string fehler = zeilenendenFehler(datei); !fehler.empty()) return fehler;
    const GenerierteTeile teile = generierteTeile(datei);
    if (!teile.rahmenIntakt) return "the fixed blocks are missing or changed";
    befund.mitBeschreibungen = teile.mitBeschreibungen;

    std::vector<std::vector<std::string>> layer, texte;
    if (std::string fehler = saetze(teile.layer, layersatz, layer, &beschreibung);
        !fehler.empty()) {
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
        const std::string keine;
        const std::string& text = satz.size() > layersatz.size() ? satz.back() : keine;
        if (satz.size() > layersatz.size() && text.empty()) {
            return "LAYER " + satz[1] + ": an empty description";
        }
        if (!text.empty() && !teile.mitBeschreibungen) {
            return "LAYER " + satz[1] + ": a description whose application is not registered";
        }
        befund.beschreibungen.push_back(text);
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
// the three fixed blocks are there unchanged (block B perhaps with the
// application of the descriptions registered); between them stand whole LAYER
// records, each perhaps with a description where block B registers it, and
// TEXT records, with handles counting up from 1001, one label per layer.
inline Dxfbefund wohlgeformt(const std::string& datei) {
    Dxfbefund befund;
    befund.fehler = detail::pruefe(datei, befund);
    return befund;
}

inline Dxfbefund pruefeDxf(const std::filesystem::path& dxf) { return wohlgeformt(leseDatei(dxf)); }

}  // namespace valdrome::test
