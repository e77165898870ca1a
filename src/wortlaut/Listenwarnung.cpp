#include "wortlaut/Listenwarnung.h"

#include "wortlaut/Cp1252.h"
#include "wortlaut/Namenswarnung.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace {

// A record kind as the user typed it: the character in quotes, and in words
// where it would not show.
std::string zeichenBeschrieben(const std::string& satzart) {
    if (satzart.empty()) return std::string(tr("„“ (leer)"));
    const char32_t zeichen = ausCp1252(satzart.front());
    if (zeichen == U' ') return std::string(tr("„ “ (Leerzeichen)"));
    if (!istDruckbaresCp1252Zeichen(zeichen)) {
        static constexpr char ziffern[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(satzart.front());
        const char hex[] = {ziffern[byte >> 4], ziffern[byte & 0xF], '\0'};
        return tr("Zeichen 0x%1 (Steuerzeichen)", {hex});
    }
    return tr("„%1“", {alsUtf8(zeichen)});
}

std::string grundDesAbbruchs(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen) {
    if (abbruch.satzart.empty()) return std::string(tr("die Zeile ist leer"));
    return tr("die Zeile beginnt mit %1, keiner der Kennungen %2, %3 und %4",
              {zeichenBeschrieben(abbruch.satzart), zeichenBeschrieben(optionen.KennungE1),
               zeichenBeschrieben(optionen.KennungE2), zeichenBeschrieben(optionen.KennungE3)});
}

std::string ungelesenBeschrieben(const Listenabbruch& abbruch) {
    const std::string anzahl = std::to_string(abbruch.ungelesen);
    std::string text = abbruch.ungelesen == 1
                           ? tr("Ab dieser Zeile wurde %1 Zeile nicht gelesen", {anzahl})
                           : tr("Ab dieser Zeile wurden %1 Zeilen nicht gelesen", {anzahl});
    if (abbruch.mitKennung > 0) {
        text += tr(", darunter %1 mit einer Kennung (Layer oder Gruppen)",
                   {std::to_string(abbruch.mitKennung)});
    }
    return text + ".";
}

}  // namespace

std::string listenabbruch(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen) {
    return tr("Die Layerliste wurde nur bis Zeile %1 gelesen: %2.",
              {std::to_string(abbruch.zeile), grundDesAbbruchs(abbruch, optionen)}) +
           " " + ungelesenBeschrieben(abbruch);
}

std::vector<std::string> listenwarnungen(const Umwandlungsergebnis& ergebnis,
                                         const Umwandlungsoptionen& optionen) {
    std::vector<std::string> absaetze;
    if (ergebnis.abbruch) {
        absaetze.push_back(listenabbruch(*ergebnis.abbruch, optionen) + " " +
                           std::string(tr("Die DXF-Datei enthält nur, was davor steht.")));
    }
    for (std::string& absatz : namenswarnung(ergebnis.namen)) absaetze.push_back(std::move(absatz));
    return absaetze;
}

std::optional<Meldungstext> listenwarnung(const Umwandlungsergebnis& ergebnis,
                                          const Umwandlungsoptionen& optionen) {
    const std::vector<std::string> absaetze = listenwarnungen(ergebnis, optionen);
    if (absaetze.empty()) return std::nullopt;
    std::string text;
    for (const std::string& absatz : absaetze) text += (text.empty() ? "" : "\n\n") + absatz;
    const bool namen = !ergebnis.namen.inOrdnung();
    const std::string_view titel =
        !ergebnis.abbruch ? tr("Layernamen für AutoCAD ungeeignet")
        : namen           ? tr("Layerliste nicht ganz gelesen, Layernamen für AutoCAD ungeeignet")
                          : tr("Layerliste nicht ganz gelesen");
    return Meldungstext{text, std::string(titel), Symbol::Warnung, Knoepfe::Ok, {}};
}

}  // namespace valdrome
