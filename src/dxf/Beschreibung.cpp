#include "dxf/Beschreibung.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "dxf/FesteBloecke.h"
#include "dxf/Handles.h"

namespace valdrome::dxf {

namespace {

// The record that registers the application, in the formatting rule of the
// fixed text, beside "ACAD" (handle 12) in the APPID table (handle 9).
std::string anwendungssatz() {
    std::string satz = "  0\r\nAPPID\r\n  5\r\n";
    satz += handles::beschreibungsanwendung;
    satz += "\r\n330\r\n9\r\n100\r\nAcDbSymbolTableRecord\r\n100\r\nAcDbRegAppTableRecord\r\n  2\r\n";
    satz += beschreibungsanwendung;
    satz += "\r\n 70\r\n     0\r\n";
    return satz;
}

std::size_t finde(std::string_view text, std::string_view was, std::size_t ab) {
    const std::size_t stelle = text.find(was, ab);
    if (stelle == std::string_view::npos) {
        throw std::logic_error("block B has no APPID table as the descriptions need it");
    }
    return stelle;
}

// Block B with the record after the last one of the APPID table and the
// table's entry count (code 70 of its head, right-aligned in six characters)
// one higher.
std::string mitAnwendung() {
    const std::string_view b = blockB;
    constexpr std::string_view kopf = "  0\r\nTABLE\r\n  2\r\nAPPID\r\n";
    constexpr std::string_view anzahlcode = " 70\r\n";
    constexpr std::string_view tabellenende = "  0\r\nENDTAB\r\n";
    const std::size_t tabelle = finde(b, kopf, 0);
    const std::size_t anzahl = finde(b, anzahlcode, tabelle) + anzahlcode.size();
    const std::size_t anzahlende = finde(b, "\r\n", anzahl);
    const std::size_t ende = finde(b, tabellenende, anzahlende);

    std::string_view ziffern = b.substr(anzahl, anzahlende - anzahl);
    ziffern.remove_prefix(ziffern.find_first_not_of(' '));
    int eintraege = 0;
    std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), eintraege);
    std::string neueAnzahl = std::to_string(eintraege + 1);
    neueAnzahl.insert(0, neueAnzahl.size() < 6 ? 6 - neueAnzahl.size() : 0, ' ');

    std::string text(b.substr(0, anzahl));
    text += neueAnzahl;
    text += b.substr(anzahlende, ende - anzahlende);
    text += anwendungssatz();
    text += b.substr(ende);
    return text;
}

}  // namespace

void DXFMitteMitBeschreibungen(DxfAusgabe& aus) {
    static const std::string block = mitAnwendung();
    aus.schreibe(block);
}

}  // namespace valdrome::dxf
