#include "layers/Konfiguration.h"

#include <cerrno>
#include <fstream>
#include <optional>

#include "grundtypen/Blanks.h"
#include "layers/Codenummer.h"
#include "layers/Kodierung.h"
#include "layers/Zeilenleser.h"
#include "plattform/Systemfehler.h"
#include "grundtypen/Fehler.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// What a line needs to be recognised: the leading word and columns 13 to 16
// at its start, the value in its last characters.
constexpr std::size_t anfangsspalten = 16;
constexpr std::size_t zahlbreite = 3;
constexpr std::size_t linientypbreite = 14;
// One character more than a linetype takes: whether the name goes on before it.
constexpr std::size_t endspalten = linientypbreite + 1;

bool beginntMit(std::string_view text, std::string_view wort) {
    return text.substr(0, wort.size()) == wort;
}

std::string_view letzte(std::string_view text, std::size_t anzahl) {
    return text.size() <= anzahl ? text : text.substr(text.size() - anzahl);
}

// Blanks aside, an optional sign followed by one or more decimal digits.
bool istZahl(std::string_view text) {
    std::string_view rest = ohneBlanks(text);
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
    if (rest.empty()) return false;
    for (char c : rest) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool istLinientypspalte(std::string_view anfang) {
    const std::string_view spalten =
        anfang.size() >= anfangsspalten ? anfang.substr(12, 4) : std::string_view{};
    return spalten == "Cont" || spalten == "ACAD";
}

struct Liste {
    std::array<std::string, Zuordnungslisten::eintraege>& eintraege;
    std::array<Zuordnungslisten::Herkunft, Zuordnungslisten::eintraege>& herkunft;
    std::size_t gefuellt = 0;

    // False when the list is full: the reading ends there.
    bool fuege(std::string_view wert, Zuordnungslisten::Herkunft woher) {
        if (gefuellt == eintraege.size()) return false;
        herkunft[gefuellt] = woher;
        eintraege[gefuellt++] = std::string(ohneBlanks(wert));
        return true;
    }
};

// A linetype's entry is the last 14 characters of its line: blanks at the end
// of the line push the name's beginning out of them, when it goes on before.
bool abgeschnitten(std::string_view ende) {
    return ende.size() == endspalten && ende.back() == ' ' && ende.front() != ' ';
}

// Which entry, from 1, a code selects. The colour list holds the negative
// colours behind the positive ones; the other lists use the first entry then.
std::size_t eintragFuer(std::string_view code, bool mitNegativen) {
    const int nummer = codenummer(code);
    if (nummer > 0) return static_cast<std::size_t>(nummer);
    if (nummer < 0 && mitNegativen) {
        return static_cast<std::size_t>(hoechsteCodenummer - nummer);
    }
    return 1;
}

}  // namespace

Zuordnungslisten KonfigLesen(const fs::path& konfigdatei,
                             const std::function<void(const UngeleseneZeile&)>& ungelesen) {
    Zuordnungslisten listen;
    std::ifstream datei(konfigdatei, std::ios::binary);
    if (!datei.is_open()) {
        throw Umwandlungsfehler(Datei::Konfigurationsdatei, konfigdatei,
                                zuUebersetzen("kann nicht gelesen werden"), cFehler(errno));
    }
    Liste stifte{listen.stifte, listen.stiftherkunft};
    Liste striche{listen.striche, listen.strichherkunft};
    Liste farben{listen.farben, listen.farbherkunft};
    std::size_t zeilennummer = 0;
    std::optional<Cp1252Leser> umkodiert;
    std::istream strom(nullptr);
    Zeilenstueck zeile;
    try {
        // Read once to the end for its encoding, then from its start again.
        std::streambuf* quelle = datei.rdbuf();
        const Kodierung kodierung = erkenneKodierung(*quelle);
        if (quelle->pubseekpos(0, std::ios::in) != 0) return listen;
        if (kodierung != Kodierung::Dos) quelle = &umkodiert.emplace(*quelle, kodierung);
        strom.rdbuf(quelle);
        Zeilenleser leser(strom, anfangsspalten, endspalten);
        while (!leser.amEnde()) {
            leser.naechsteZeile(zeile);
            const Zuordnungslisten::Herkunft hier{++zeilennummer, false};
            const auto melde = [&](std::string_view art, UngeleseneZeile::Grund grund) {
                if (ungelesen) ungelesen({hier.zeile, art, grund, zeile.anfang});
                return grund != UngeleseneZeile::Grund::ListeVoll;
            };
            const bool zahl = istZahl(letzte(zeile.ende, zahlbreite));
            bool weiter = true;
            std::string_view art;
            if (beginntMit(zeile.anfang, art = "Stift")) {
                weiter = zahl ? stifte.fuege(letzte(zeile.ende, zahlbreite), hier)
                              : melde(art, UngeleseneZeile::Grund::KeineZahl);
            } else if (beginntMit(zeile.anfang, art = "Strich")) {
                weiter = istLinientypspalte(zeile.anfang)
                             ? striche.fuege(letzte(zeile.ende, linientypbreite),
                                             {hier.zeile, abgeschnitten(zeile.ende)})
                             : melde(art, UngeleseneZeile::Grund::KeinLinientyp);
            } else if (beginntMit(zeile.anfang, art = "Farbe")) {
                weiter = zahl ? farben.fuege(letzte(zeile.ende, zahlbreite), hier)
                              : melde(art, UngeleseneZeile::Grund::KeineZahl);
            }
            if (!weiter) {
                melde(art, UngeleseneZeile::Grund::ListeVoll);
                break;
            }
        }
    } catch (const std::ios_base::failure&) {
        // A read error ends the reading with what it has, like the end of the file.
    }
    return listen;
}

std::size_t StiftEintrag(std::string_view strStift) { return eintragFuer(strStift, false) - 1; }
std::size_t StrichEintrag(std::string_view strStrich) { return eintragFuer(strStrich, false) - 1; }
std::size_t FarbeEintrag(std::string_view strFarbe) { return eintragFuer(strFarbe, true) - 1; }

std::string_view StiftAusListen(std::string_view strStift, const Zuordnungslisten& listen) {
    return listen.stifte[StiftEintrag(strStift)];
}

std::string_view StrichAusListen(std::string_view strStrich, const Zuordnungslisten& listen) {
    return listen.striche[StrichEintrag(strStrich)];
}

std::string_view FarbeAusListen(std::string_view strFarbe, const Zuordnungslisten& listen) {
    return listen.farben[FarbeEintrag(strFarbe)];
}

}  // namespace valdrome
