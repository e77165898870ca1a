/*
 * Builds the German warning text for a layer list that was read only up to some line.
 * listenabbruch joins the line number, the reason from grundDesAbbruchs and the unread count from
 * ungelesenBeschrieben. listenwarnung turns that sentence into a warning with an OK button. Record
 * kinds and identifiers go through zeichenBeschrieben, so that blanks and control characters stay
 * visible.
 */
#include "app/Listenwarnung.h"

#include "app/Cp1252.h"

namespace valdrome {

namespace {

// A record kind as the user typed it: the character in quotes, and in words
// where it would not show.
std::string zeichenBeschrieben(const std::string& satzart) {
    if (satzart.empty()) return "„“ (leer)";
    // Only the first byte of the record kind is described; any bytes after it are ignored.
    const char32_t zeichen = ausCp1252(satzart.front());
    if (zeichen == U' ') return "„ “ (Leerzeichen)";
    if (!istDruckbaresCp1252Zeichen(zeichen)) {
        static constexpr char ziffern[] = "0123456789ABCDEF";
        // Control characters appear as two digits from the hex table: byte 0x1B gives "Zeichen
        // 0x1B (Steuerzeichen)".
        const auto byte = static_cast<unsigned char>(satzart.front());
        return std::string("Zeichen 0x") + ziffern[byte >> 4] + ziffern[byte & 0xF] +
               " (Steuerzeichen)";
    }
    return "„" + alsUtf8(zeichen) + "“";
}

std::string grundDesAbbruchs(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen) {
    // An empty line is reported without the identifiers, since there is no first character to
    // compare with them.
    if (abbruch.satzart.empty()) return "die Zeile ist leer";
    return "die Zeile beginnt mit " + zeichenBeschrieben(abbruch.satzart) +
           ", keiner der Kennungen " + zeichenBeschrieben(optionen.KennungE1) + ", " +
           zeichenBeschrieben(optionen.KennungE2) + " und " + zeichenBeschrieben(optionen.KennungE3);
}

std::string ungelesenBeschrieben(const Listenabbruch& abbruch) {
    // Chooses singular or plural: 1 gives "wurde 1 Zeile", 3 gives "wurden 3 Zeilen".
    const bool eine = abbruch.ungelesen == 1;
    std::string text = "Ab dieser Zeile " + std::string(eine ? "wurde " : "wurden ") +
                       std::to_string(abbruch.ungelesen) + (eine ? " Zeile" : " Zeilen") +
                       " nicht gelesen";
    // The unread lines that carry an identifier are mentioned only when there is at least one.
    if (abbruch.mitKennung > 0) {
        text += ", darunter " + std::to_string(abbruch.mitKennung) +
                " mit einer Kennung (Layer oder Gruppen)";
    }
    return text + ".";
}

}  // namespace

std::string listenabbruch(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen) {
    return "Die Layerliste wurde nur bis Zeile " + std::to_string(abbruch.zeile) +
           " gelesen: " + grundDesAbbruchs(abbruch, optionen) + ". " + ungelesenBeschrieben(abbruch);
}

Meldungstext listenwarnung(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen) {
    return {listenabbruch(abbruch, optionen) + " Die DXF-Datei enthält nur, was davor steht.",
            "Layerliste nicht ganz gelesen", Symbol::Warnung, Knoepfe::Ok, {}};
}

}  // namespace valdrome
