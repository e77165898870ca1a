// The mapping file and the configured lookups.
//
// The input is the whole file. KonfigLesen reads it line by line, keeping only a
// few bytes of each line; the target reads it again here the plain way, whole
// in memory (in code page 1252 when it is UTF-8 or UTF-16, as the program
// reads it), and the two must agree. Every entry must be fit to stand as a DXF
// value: trimmed, without a line end, a number of at most three characters for
// pens and colours, at most 14 characters for linetypes. The lookups must give
// the entry that their code selects.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Fuzzhilfe.h"
#include "layers/Konfiguration.h"
#include "support/Dateien.h"
#include "support/Gelesen.h"

namespace {

namespace fs = std::filesystem;
using namespace valdrome;
using fuzz::pruefe;

constexpr std::size_t eintraege = Zuordnungslisten::eintraege;

std::string_view getrimmt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view hinten(std::string_view text, std::size_t n) {
    return text.substr(text.size() > n ? text.size() - n : 0);
}

bool zahl(std::string_view text) {
    text = getrimmt(text);
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The file read whole: the n-th line of a kind fills entry n, and a line of a
// kind whose list is full ends the reading of all three.
Zuordnungslisten erwartet(std::string_view inhalt) {
    Zuordnungslisten listen;
    std::size_t stifte = 0, striche = 0, farben = 0;
    for (std::string_view zeile : test::zerlegeInZeilen(inhalt)) {
        std::array<std::string, eintraege>* liste = nullptr;
        std::size_t* gefuellt = nullptr;
        std::string_view wert;
        if (zeile.starts_with("Stift") && zahl(hinten(zeile, 3))) {
            liste = &listen.stifte, gefuellt = &stifte, wert = hinten(zeile, 3);
        } else if (zeile.starts_with("Strich") && zeile.size() >= 16 &&
                   (zeile.substr(12, 4) == "Cont" || zeile.substr(12, 4) == "ACAD")) {
            liste = &listen.striche, gefuellt = &striche, wert = hinten(zeile, 14);
        } else if (zeile.starts_with("Farbe") && zahl(hinten(zeile, 3))) {
            liste = &listen.farben, gefuellt = &farben, wert = hinten(zeile, 3);
        } else {
            continue;
        }
        if (*gefuellt == eintraege) break;
        (*liste)[(*gefuellt)++] = std::string(getrimmt(wert));
    }
    return listen;
}

void pruefeEintrag(const std::string& eintrag, std::size_t hoechstens, const char* liste) {
    pruefe(eintrag.size() <= hoechstens, liste, eintrag);
    pruefe(getrimmt(eintrag) == eintrag, "entries are trimmed of blanks", eintrag);
    pruefe(eintrag.find_first_of("\r\n") == std::string::npos, "entries hold no line end", eintrag);
}

void pruefeZahlenliste(const std::array<std::string, eintraege>& liste, const char* was) {
    bool leer = false;
    for (const std::string& eintrag : liste) {
        pruefeEintrag(eintrag, 3, was);
        if (eintrag.empty()) {
            leer = true;
            continue;
        }
        pruefe(!leer, "number entries are filled from the first on", was);
        pruefe(zahl(eintrag), "number entries are numbers", eintrag);
    }
}

// The entry, from 0, that a code selects: 1 to 15 the entries 1 to 15, for
// colours -1 to -15 the entries 16 to 30, any other code the first.
std::size_t index(std::string_view code, bool farbe) {
    const std::string_view gesucht = getrimmt(code);
    for (int n = 1; n <= 15; ++n) {
        if (gesucht == std::to_string(n)) return static_cast<std::size_t>(n - 1);
        if (farbe && gesucht == std::to_string(-n)) return static_cast<std::size_t>(15 + n - 1);
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view inhalt = fuzz::alsZeichen(daten, groesse);
    const fs::path datei = fuzz::arbeitsordner() / "valdrome.cfg";
    fuzz::schreibeDatei(datei, inhalt);

    const Zuordnungslisten listen = KonfigLesen(datei);
    for (const std::string& eintrag : listen.striche) {
        pruefeEintrag(eintrag, 14, "linetype entries have at most 14 characters");
    }
    pruefeZahlenliste(listen.stifte, "pen entries have at most 3 characters");
    pruefeZahlenliste(listen.farben, "colour entries have at most 3 characters");

    const Zuordnungslisten ganz = erwartet(test::wieGelesen(inhalt));
    pruefe(listen.stifte == ganz.stifte, "pen entries as the whole file gives them");
    pruefe(listen.striche == ganz.striche, "linetype entries as the whole file gives them");
    pruefe(listen.farben == ganz.farben, "colour entries as the whole file gives them");

    // Codes as the list's columns hold them, and one from the input's last bytes.
    const std::string_view codes[] = {" 2", "15", " 16", "", "-1", "-15", "01", hinten(inhalt, 3)};
    for (std::string_view code : codes) {
        pruefe(StiftAusListen(code, listen) == ganz.stifte[index(code, false)], "pen lookup", code);
        pruefe(StrichAusListen(code, listen) == ganz.striche[index(code, false)], "linetype lookup",
               code);
        pruefe(FarbeAusListen(code, listen) == ganz.farben[index(code, true)], "colour lookup", code);
    }
    return 0;
}
