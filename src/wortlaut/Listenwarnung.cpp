/*
 * Turns the result of a list conversion into warning paragraphs and into one warning box.
 * listenwarnungen gathers the paragraphs in a fixed order: the early stop from listenabbruch, then
 * the replaced characters from ersetzteZeichen, then zuordnungswarnung, then namenswarnung.
 * listenwarnung joins those paragraphs and picks a title from which findings exist. Every text
 * passes through tr, so the language set before the call decides the wording.
 */
#include "wortlaut/Listenwarnung.h"

#include "wortlaut/Cp1252.h"
#include "wortlaut/Namenswarnung.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Zuordnungswarnung.h"

namespace valdrome {

namespace {

// A record kind as the user typed it: the character in quotes, and in words
// where it would not show.
std::string zeichenBeschrieben(const std::string& satzart) {
    // An empty record kind gets words, since empty quotes alone would show nothing.
    if (satzart.empty()) return std::string(tr("„“ (leer)"));
    // Only the first byte is described, read as code page 1252: a record kind "AB" shows as „A“.
    const char32_t zeichen = ausCp1252(satzart.front());
    if (zeichen == U' ') return std::string(tr("„ “ (Leerzeichen)"));
    // A byte that would not print is named by its hex value, two digits wide, instead of being
    // quoted.
    if (!istDruckbaresCp1252Zeichen(zeichen)) {
        const auto byte = static_cast<unsigned char>(satzart.front());
        return tr("Zeichen 0x%1 (Steuerzeichen)", {hexadezimal(byte, 2)});
    }
    return tr("„%1“", {alsUtf8(zeichen)});
}

std::string grundDesAbbruchs(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen) {
    // An empty line has no character to blame, so the three identifiers are not listed.
    if (abbruch.satzart.empty()) return std::string(tr("die Zeile ist leer"));
    // The three identifiers from the options are described the same way as the offending
    // character, so blanks and control characters among them are visible too.
    return tr("die Zeile beginnt mit %1, keiner der Kennungen %2, %3 und %4",
              {zeichenBeschrieben(abbruch.satzart), zeichenBeschrieben(optionen.KennungE1),
               zeichenBeschrieben(optionen.KennungE2), zeichenBeschrieben(optionen.KennungE3)});
}

std::string ungelesenBeschrieben(const Listenabbruch& abbruch) {
    const std::string anzahl = std::to_string(abbruch.ungelesen);
    // Singular only for exactly 1; a count of 0 takes the plural form.
    std::string text = abbruch.ungelesen == 1
                           ? tr("Ab dieser Zeile wurde %1 Zeile nicht gelesen", {anzahl})
                           : tr("Ab dieser Zeile wurden %1 Zeilen nicht gelesen", {anzahl});
    // The clause about lines with an identifier is added only when at least one unread line had
    // one.
    if (abbruch.mitKennung > 0) {
        text += tr(", darunter %1 mit einer Kennung (Layer oder Gruppen)",
                   {std::to_string(abbruch.mitKennung)});
    }
    return text + ".";
}

std::string codepunkt(char32_t zeichen) { return "U+" + hexadezimal(zeichen, 4); }

}  // namespace

// DOS and BOM get translated words; the other three are technical names that stay the same in
// every language.
std::string kodierungsname(Kodierung kodierung) {
    switch (kodierung) {
        case Kodierung::Dos: return std::string(tr("DOS-Codepage"));
        case Kodierung::Utf8: return "UTF-8";
        case Kodierung::Utf8MitBom: return std::string(tr("UTF-8 mit Byte-Order-Mark"));
        case Kodierung::Utf16LE: return "UTF-16 LE";
        case Kodierung::Utf16BE: return "UTF-16 BE";
    }
    return {};
}

std::string ersetzteZeichen(const Kodierungsbefund& gelesen) {
    // No replacements gives an empty string, which listenwarnungen drops as no paragraph.
    if (gelesen.ersetzt == 0) return {};
    std::string liste;
    for (const Fremdzeichen& fremd : gelesen.fremdzeichen) {
        if (!liste.empty()) liste += ", ";
        // A control character shows as nothing: its code point names it.
        const std::string zeichen = fremd.zeichen >= 0xA0 ? tr("„%1“", {alsUtf8(fremd.zeichen)}) + " " : "";
        // Each sample names its code point and the line it came from.
        liste += zeichen + tr("(%1, Zeile %2)", {codepunkt(fremd.zeichen), std::to_string(fremd.zeile)});
    }
    // fremdzeichen holds only samples while ersetzt counts every replacement: 12 replaced with 5
    // samples ends in "… und 7 weitere".
    if (gelesen.ersetzt > gelesen.fremdzeichen.size()) {
        liste = tr("%1 und %2 weitere",
                   {liste, std::to_string(gelesen.ersetzt - gelesen.fremdzeichen.size())});
    }
    const std::string name = kodierungsname(gelesen.kodierung);
    return gelesen.ersetzt == 1
               ? tr("Die Layerliste (%1) enthält ein Zeichen, das die Codepage 1252 der "
                    "DXF-Datei nicht kennt; dort steht „_“ dafür: %2.",
                    {name, liste})
               : tr("Die Layerliste (%1) enthält %2 Zeichen, die die Codepage 1252 der "
                    "DXF-Datei nicht kennt; dort steht „_“ dafür: %3.",
                    {name, std::to_string(gelesen.ersetzt), liste});
}

// One sentence gives the line and the reason, then the unread count is appended after a space.
std::string listenabbruch(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen) {
    return tr("Die Layerliste wurde nur bis Zeile %1 gelesen: %2.",
              {std::to_string(abbruch.zeile), grundDesAbbruchs(abbruch, optionen)}) +
           " " + ungelesenBeschrieben(abbruch);
}

// "1 Layer" is its own catalogue entry so a language can word the singular apart from "%1 Layer".
std::string layeranzahl(std::size_t anzahl) {
    return anzahl == 1 ? std::string(tr("1 Layer")) : tr("%1 Layer", {std::to_string(anzahl)});
}

std::vector<std::string> listenwarnungen(const Umwandlungsergebnis& ergebnis,
                                         const Umwandlungsoptionen& optionen, bool geschrieben) {
    std::vector<std::string> absaetze;
    if (ergebnis.abbruch) {
        std::string absatz = listenabbruch(*ergebnis.abbruch, optionen);
        // With geschrieben false, no file exists, so the sentence about what the DXF file holds is
        // left off.
        if (geschrieben) {
            absatz += ' ';
            absatz += tr("Die DXF-Datei enthält nur, was davor steht.");
        }
        absaetze.push_back(std::move(absatz));
    }
    if (std::string ersetzt = ersetzteZeichen(ergebnis.kodierung); !ersetzt.empty()) {
        absaetze.push_back(std::move(ersetzt));
    }
    if (std::string zuordnung = zuordnungswarnung(ergebnis.zuordnung, ergebnis.konfigdatei);
        !zuordnung.empty()) {
        absaetze.push_back(std::move(zuordnung));
    }
    // namenswarnung can give up to three paragraphs; each is appended in its order.
    for (std::string& absatz : namenswarnung(ergebnis.namen)) absaetze.push_back(std::move(absatz));
    return absaetze;
}

std::optional<Meldungstext> listenwarnung(const Umwandlungsergebnis& ergebnis,
                                          const Umwandlungsoptionen& optionen) {
    // geschrieben takes its default of true here, since the box is shown after the file is
    // written.
    const std::vector<std::string> absaetze = listenwarnungen(ergebnis, optionen);
    if (absaetze.empty()) return std::nullopt;
    std::string text;
    // A blank line separates paragraphs; none goes before the first.
    for (const std::string& absatz : absaetze) text += (text.empty() ? "" : "\n\n") + absatz;
    const bool namen = !ergebnis.namen.inOrdnung();
    // Characters replaced and mapping-file values name the box only when
    // nothing else does.
    const std::string_view titel =
        !ergebnis.abbruch && !namen && !ergebnis.zuordnung.empty()
            ? tr("Zuordnungsdatei für AutoCAD ungeeignet")
        : !ergebnis.abbruch && !namen ? tr("Zeichen der Layerliste ersetzt")
        : !ergebnis.abbruch         ? tr("Layernamen für AutoCAD ungeeignet")
        : namen           ? tr("Layerliste nicht ganz gelesen, Layernamen für AutoCAD ungeeignet")
                          : tr("Layerliste nicht ganz gelesen");
    // A Warnung icon and a single Ok button, with no details text.
    return Meldungstext{text, std::string(titel), Symbol::Warnung, Knoepfe::Ok, {}};
}

}  // namespace valdrome
