/*
 * Renders a Vorschautabelle in two forms: text columns for a terminal and CSV rows for a
 * spreadsheet. Both walk tabelle.spalten() in order, so the columns appear in the same order in
 * both. druckeTabelle first collects the header and every row as strings, then measures each
 * column's widest cell, and only then pads and prints. druckeCsv sends the header and every row
 * through one lambda that joins quoted fields.
 */
#include "befehlszeile/Vorschauausgabe.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "wortlaut/Sprache.h"

namespace valdrome {

namespace {

// Characters of UTF-8 text: the bytes that begin one.
std::size_t zeichenzahl(std::string_view text) {
    std::size_t anzahl = 0;
    // A byte counts unless it is a continuation byte (10xxxxxx). For example, "Größe" is 7 bytes
    // but counts as 5 characters.
    for (const char c : text) anzahl += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return anzahl;
}

std::string csvFeld(const std::string& text, char trenner) {
    // Quoting happens only when it is needed. With ';' as the separator, the text a"b becomes
    // "a""b", because each quote inside is doubled.
    if (text.find_first_of(std::string{trenner, '"', '\r', '\n'}) == std::string::npos) {
        return text;
    }
    std::string feld = "\"";
    for (const char c : text) {
        if (c == '"') feld += '"';
        feld += c;
    }
    feld += '"';
    return feld;
}

}  // namespace

void druckeTabelle(const Vorschautabelle& tabelle, std::ostream& aus) {
    const std::vector<Vorschauspalte>& spalten = tabelle.spalten();
    std::vector<std::vector<std::string>> zeilen;
    // One row for the header plus one per layer.
    zeilen.reserve(tabelle.zeilen() + 1);
    std::vector<std::string>& kopf = zeilen.emplace_back();
    for (const Vorschauspalte spalte : spalten) kopf.push_back(spaltenkopf(spalte));
    for (std::size_t i = 0; i < tabelle.zeilen(); ++i) {
        std::vector<std::string>& zeile = zeilen.emplace_back();
        for (const Vorschauspalte spalte : spalten) zeile.push_back(tabelle.text(i, spalte));
    }
    // Each width is the maximum over the header and all rows. This makes breiten[s] never smaller
    // than any cell in that column, so the padding below cannot underflow.
    std::vector<std::size_t> breiten(spalten.size(), 0);
    for (const auto& zeile : zeilen) {
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            breiten[s] = std::max(breiten[s], zeichenzahl(zeile[s]));
        }
    }
    for (const auto& zeile : zeilen) {
        std::string text;
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            const bool letzte = s + 1 == zeile.size();
            // Line numbers to the right, as numbers stand in a column.
            const std::string luecke(breiten[s] - zeichenzahl(zeile[s]), ' ');
            // The Zeile column pads on the left and the others pad on the right. For example, with
            // width 4 the line number "12" becomes "  12".
            if (spalten[s] == Vorschauspalte::Zeile) text += luecke;
            text += zeile[s];
            if (spalten[s] != Vorschauspalte::Zeile && !letzte) text += luecke;
            // Columns are separated by two blanks. The last column gets no padding, and trailing
            // blanks are stripped afterwards, so an empty last cell leaves none.
            if (!letzte) text += "  ";
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        aus << text << '\n';
    }
    aus << tabelle.summe() << '\n';
}

void druckeCsv(const Vorschautabelle& tabelle, std::ostream& aus) {
    // The separator follows the run's language, which sprache() reports when the table is printed.
    const char trenner = sprache() == Sprache::Deutsch ? ';' : ',';
    const auto zeile = [&](auto zelle) {
        std::string text;
        for (const Vorschauspalte spalte : tabelle.spalten()) {
            if (!text.empty()) text += trenner;
            text += csvFeld(zelle(spalte), trenner);
        }
        aus << text << "\r\n";
    };
    // The UTF-8 byte order mark comes before the header row.
    aus << "\xEF\xBB\xBF";
    zeile([](Vorschauspalte spalte) { return spaltenkopf(spalte); });
    for (std::size_t i = 0; i < tabelle.zeilen(); ++i) {
        // Rows take tabelle.wert, the raw value, while druckeTabelle shows tabelle.text.
        zeile([&](Vorschauspalte spalte) { return tabelle.wert(i, spalte); });
    }
}

}  // namespace valdrome
