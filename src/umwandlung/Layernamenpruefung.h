#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "umwandlung/Layername.h"

namespace valdrome {

// What AutoCAD accepts as the name of a layer in an AutoCAD 2000 file with
// $EXTNAMES 1, as this file writes it. Where each rule comes from:
//
// - At most 255 characters, and none of < > / \ " : ; ? * | , = ` : AutoCAD's
//   reference for the system variable EXTNAMES (value 1: "names can be up to
//   255 characters" and may not hold these characters). A LAYER record whose
//   name breaks it makes AutoCAD discard the whole file on opening ("Invalid
//   or incomplete DXF input -- drawing discarded").
// - Not empty: AutoCAD discards the file with "Invalid symbol table record
//   name" when a LAYER record's name is empty.
// - No control character (0x00 to 0x1F, and 0x7F): AutoCAD discards the file
//   as for a forbidden character; the name clean-up lets a tab through.
// - No blank at either end: AutoCAD removes blanks at both ends of a name, so
//   the layer gets another name than the list's, and "A " and "A" become one.
// - No two names equal without regard to case, after that removal: AutoCAD
//   compares the names of a table so, keeps the first of two and drops the
//   other with its colour, linetype and lineweight ("Skipping duplicate
//   definition of ... in LAYER Table"). This includes the layer "0" of the
//   fixed block A, which stands before every layer of the list.
//
// The names are bytes of code page 1252, which the file declares
// ($DWGCODEPAGE ANSI_1252): one byte is one character, so a length is a count
// of bytes. Letters are compared as Windows compares them without regard to
// case: the pairs A-Z/a-z, À-Þ/à-þ (not × and ÷), Š/š, Œ/œ, Ž/ž and Ÿ/ÿ of the
// code page are one letter each. No other byte is folded (ß and µ have no
// partner in the code page).
namespace autocadnamen {
inline constexpr std::size_t hoechstlaenge = 255;
inline constexpr std::string_view verboten = "<>/\\\":;?*|,=`";
}  // namespace autocadnamen

// Why AutoCAD does not open a file with this name.
enum class Namensmangel { leer, zuLang, verbotenesZeichen, steuerzeichen };

// A layer name and the line of the list it was written for; line 0 is the
// layer "0" of the fixed text.
struct Namensstelle {
    std::size_t zeile = 0;
    std::string name;  // as written, code page 1252

    bool operator==(const Namensstelle&) const = default;
};

struct AbgelehnterName {
    Namensstelle stelle;
    Namensmangel mangel = Namensmangel::leer;
    char zeichen = 0;  // the first forbidden or control character

    bool operator==(const AbgelehnterName&) const = default;
};

// What AutoCAD would make of the names of one file, in the order of the list.
struct Namensbefund {
    Namensbildung bildung;                   // how the names were built
    std::vector<AbgelehnterName> abgelehnt;  // AutoCAD does not open the file
    std::vector<Namensstelle> mitBlanks;     // AutoCAD takes them without the blanks
    // Names that AutoCAD takes for one, each group in the order of the file:
    // it keeps the first and leaves out the others.
    std::vector<std::vector<Namensstelle>> gleich;
    // When some are equal: the ways to build the names, each adding to the
    // run's own (a group prefix, or both names), under which all would differ.
    std::vector<Namensbildung> verschiedenMit;

    bool verschiedenMitWeg(const Namensbildung& weg) const {
        for (const Namensbildung& w : verschiedenMit) {
            if (w == weg) return true;
        }
        return false;
    }

    bool inOrdnung() const { return abgelehnt.empty() && mitBlanks.empty() && gleich.empty(); }

    // The layers that AutoCAD leaves out: of each group, all but the first.
    std::size_t ausgelassen() const {
        std::size_t anzahl = 0;
        for (const auto& gruppe : gleich) anzahl += gruppe.size() - 1;
        return anzahl;
    }
};

// Two names that AutoCAD takes for one give the same key: blanks at both ends
// removed, letters folded to lower case.
std::string namensschluessel(std::string_view name);

// Checks the names of one run as they are written, one layer at a time, in the
// order of the file: each name on its own at once; equal names at the end,
// from the parts of each name and its line, which is all that is kept of a
// layer, so that other ways to build the names can be tried as well. Its memory grows
// with the layers, whose number the 16-bit handles of the file bound.
class Layernamenpruefung {
public:
    explicit Layernamenpruefung(const Namensbildung& bildung);

    // One layer: the name it is written under, its line, and the parts that
    // name is built from (the current group names and its two names).
    // gruppenWieZuvor tells that no group record came since the layer before,
    // so that its group names are taken without comparing them: comparing
    // them for every layer took 2.6% of the instructions of a conversion of
    // 28,671 layers (bench/, built-in tables; callgrind).
    void pruefe(std::string_view layername, std::size_t zeile, const std::string& nameEbene1,
                const std::string& nameEbene2, std::string_view kurzname, std::string_view langname,
                bool gruppenWieZuvor = false);

    Namensbefund befund() const;

private:
    struct Layer {
        std::size_t zeile;
        std::uint32_t ebene1;  // index into gruppennamen_
        std::uint32_t ebene2;
        // Its short name, then its long name, in namen_ from there on; a name
        // has at most twice the bytes of its columns (Layernamenpruefung.cpp).
        std::uint32_t namen;
        std::uint16_t kurzlaenge;
        std::uint16_t langlaenge;
    };

    void gruppe(const std::string& name, std::uint32_t& zuletzt);
    // The names of the file, built so, that AutoCAD takes for one, as groups
    // of indices (0 the layer "0" of the fixed text, i + 1 the layer
    // layer_[i]) in the order of their first.
    std::vector<std::vector<std::uint32_t>> gleicheIm(const Namensbildung& bildung) const;
    // The name with that index, built so, into layername.
    void nameVon(std::uint32_t index, const Namensbildung& bildung, std::string& layername) const;
    // The key of the name with that index, built so, into schluessel.
    void schluesselVon(std::uint32_t index, const Namensbildung& bildung, std::string& layername,
                       std::string& schluessel) const;

    Namensbildung bildung_;
    Namensbefund befund_;
    std::vector<Layer> layer_;
    std::string namen_;  // the names of every layer, one after the other
    // The hash of the key of each name as written, by index (0 the layer "0").
    std::vector<std::uint64_t> streuwerte_;
    std::vector<std::string> gruppennamen_;
    std::uint32_t letzteEbene1_ = UINT32_MAX;
    std::uint32_t letzteEbene2_ = UINT32_MAX;
};

}  // namespace valdrome
