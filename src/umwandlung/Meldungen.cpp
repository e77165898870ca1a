/*
 * Builds every message about one of a run's files. `wortlaut` picks the reason: a system error
 * wins; otherwise a limit text is filled in with its value. It lets a `Wortwahl` word each part,
 * then `satz` joins them. `dateifehler` words the message in German with the system's own text and
 * keeps the parts for another wording.
 */
#include "umwandlung/Meldungen.h"

#include "plattform/Pfadtext.h"

namespace valdrome {

namespace {

std::string_view name(Datei datei) {
    switch (datei) {
        case Datei::Layerdatei: return zuUebersetzen("Die Layerdatei");
        case Datei::DxfDatei: return zuUebersetzen("Die DXF-Datei");
        case Datei::Konfigurationsdatei: return zuUebersetzen("Die Konfigurationsdatei");
    }
    // Reached only for a value outside the three enumerators.
    return zuUebersetzen("Die Datei");
}

// Ends the sentence with exactly one period, also where the system's text
// brings its own period and line end.
void schliesseSatz(std::string& text) {
    // "directory.\r\n" loses its period and line end before one period is added. If the text is
    // made only of these characters, `npos + 1` is 0, so it all goes and just "." remains.
    text.erase(text.find_last_not_of(" \t\r\n.") + 1);
    text += '.';
}

std::string satz(std::string_view name, const std::filesystem::path& pfad, std::string_view was,
                 std::string_view grund) {
    std::string meldung(name);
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

std::string systemtext(const std::error_code& ursache) { return ursache.message(); }

}  // namespace

std::string wortlaut(const Dateimeldung& meldung, const Wortwahl& wortwahl) {
    std::string grund;
    if (meldung.ursache) {
        grund = wortwahl.ursache(meldung.ursache);
    } else if (!meldung.grenze.empty()) {
        grund = wortwahl.text(meldung.grenze, {meldung.grenzwert});
    }
    return satz(wortwahl.text(name(meldung.datei), {}), meldung.pfad,
                wortwahl.text(meldung.was, {}), grund);
}

Umwandlungsfehler dateifehler(Dateimeldung meldung) {
    std::string text = wortlaut(meldung, {mitWerten, systemtext});
    return Umwandlungsfehler(text, std::move(meldung));
}

Dateimeldung teileVon(Datei datei, const Dateifehler& fehler) {
    return {datei, fehler.pfad(), fehler.was(), fehler.ursache(), {}, {}};
}

}  // namespace valdrome
