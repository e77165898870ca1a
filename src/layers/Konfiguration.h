#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "layers/Codenummer.h"

namespace valdrome {

// The values of the mapping file "valdrome.cfg", by position: entry n of a list
// is the n-th line of its kind; entries the file does not fill stay empty. A
// list has room for the codes 1 to 15 and, for colours, -1 to -15 behind them.
struct Zuordnungslisten {
    static constexpr std::size_t eintraege = 2 * hoechsteCodenummer;
    std::array<std::string, eintraege> stifte;
    std::array<std::string, eintraege> striche;
    std::array<std::string, eintraege> farben;

    // Where each entry stands in the file: its line, 0 for one the file does
    // not fill; and for a linetype, whether blanks after the name in its line
    // cut off the name's beginning (the entry is the line's last 14 characters).
    struct Herkunft {
        std::size_t zeile = 0;
        bool abgeschnitten = false;
    };
    std::array<Herkunft, eintraege> stiftherkunft{};
    std::array<Herkunft, eintraege> strichherkunft{};
    std::array<Herkunft, eintraege> farbherkunft{};
};

// A line that begins with "Stift", "Strich" or "Farbe" and gives no entry: its
// value is no number (the last three characters), its linetype name does not
// begin with "Cont" or "ACAD" in column 13, or its list is full, which ends
// the reading of the whole file there.
struct UngeleseneZeile {
    enum class Grund { KeineZahl, KeinLinientyp, ListeVoll };
    std::size_t zeile = 0;
    std::string_view art;     // "Stift", "Strich" or "Farbe"
    Grund grund = Grund::KeineZahl;
    std::string_view anfang;  // the line's first 16 characters
};

// Reads the mapping file. A file that cannot be opened throws Umwandlungsfehler; any
// failure after that ends the reading quietly with the entries filled so far.
// Each line of a kind that gives no entry goes to ungelesen, when given.
Zuordnungslisten KonfigLesen(
    const std::filesystem::path& konfigdatei,
    const std::function<void(const UngeleseneZeile&)>& ungelesen = {});

// The configured lookups in lists read before: the entry that the code selects,
// or the empty text where the file did not fill it. The text is the entry's
// own, valid as long as the lists are.
std::string_view StiftAusListen(std::string_view strStift, const Zuordnungslisten& listen);
// The same as the number of the entry, from 0, that the code selects.
std::size_t StiftEintrag(std::string_view strStift);
std::size_t StrichEintrag(std::string_view strStrich);
std::size_t FarbeEintrag(std::string_view strFarbe);
std::string_view StrichAusListen(std::string_view strStrich, const Zuordnungslisten& listen);
std::string_view FarbeAusListen(std::string_view strFarbe, const Zuordnungslisten& listen);

}  // namespace valdrome
