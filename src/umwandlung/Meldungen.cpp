#include "umwandlung/Meldungen.h"

#include "plattform/Pfadtext.h"

namespace valdrome {

namespace {

std::string_view name(Datei datei) {
    switch (datei) {
        case Datei::Layerdatei: return "Die Layerdatei";
        case Datei::DxfDatei: return "Die DXF-Datei";
        case Datei::Konfigurationsdatei: return "Die Konfigurationsdatei";
    }
    return "Die Datei";
}

// Ends the sentence with exactly one period, also where the system's text
// brings its own period and line end.
void schliesseSatz(std::string& text) {
    text.erase(text.find_last_not_of(" \t\r\n.") + 1);
    text += '.';
}

}  // namespace

std::string dateimeldung(Datei datei, const std::filesystem::path& pfad, std::string_view was,
                         std::string_view grund) {
    std::string meldung(name(datei));
    meldung += " \"";
    meldung += alsUtf8(pfad);
    meldung += "\" ";
    meldung += was;
    if (!grund.empty()) {
        meldung += ": ";
        meldung += grund;
    }
    schliesseSatz(meldung);
    return meldung;
}

std::string dateimeldung(Datei datei, const Dateifehler& fehler) {
    return dateimeldung(datei, fehler.pfad(), fehler.was(), fehler.grund());
}

}  // namespace valdrome
