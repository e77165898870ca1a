#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "layers/Konfiguration.h"
#include "umwandlung/Attributwahl.h"

namespace valdrome {

// A mapping file checked on its own, as an administrator who deploys one file
// to every computer of an office checks it: every entry with its line, and the
// lines of a kind that give none.
struct Konfigurationsbefund {
    struct Eintrag {
        Zuordnungsmangel::Art art = Zuordnungsmangel::Art::Farbe;
        std::optional<int> code;  // the code that selects it; none for a pen or
                                  // linetype entry beyond the 15th
        std::size_t zeile = 0;
        std::string wert;
        bool abgeschnitten = false;
        bool angenommen = true;  // AutoCAD takes it (dxf/Layerwerte.h)

        bool operator==(const Eintrag&) const = default;
    };
    struct Ungelesen {
        std::size_t zeile = 0;
        std::string art;
        UngeleseneZeile::Grund grund = UngeleseneZeile::Grund::KeineZahl;
        std::string anfang;

        bool operator==(const Ungelesen&) const = default;
    };
    std::vector<Eintrag> eintraege;     // in the order of the file
    std::vector<Ungelesen> ungelesen;   // in the order of the file

    bool inOrdnung() const {
        for (const Eintrag& e : eintraege) {
            if (!e.angenommen) return false;
        }
        return true;
    }
};

// Reads the mapping file as a conversion does (KonfigLesen) and judges each of
// its entries. A file that cannot be opened throws Umwandlungsfehler.
Konfigurationsbefund pruefeKonfiguration(const std::filesystem::path& konfigdatei);

}  // namespace valdrome
