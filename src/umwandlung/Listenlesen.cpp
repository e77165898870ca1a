#include "umwandlung/Listenlesen.h"

#include <cerrno>
#include <fstream>
#include <istream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "layers/Kodierung.h"
#include "layers/Zeilenleser.h"
#include "umwandlung/Layername.h"
#include "plattform/Systemfehler.h"
#include "grundtypen/Fehler.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void wirf(const fs::path& layerdatei, std::string_view was,
                       const std::error_code& ursache = {}) {
    throw Umwandlungsfehler(Datei::Layerdatei, layerdatei, was, ursache);
}

std::ifstream oeffne(const fs::path& layerdatei) {
    std::error_code fehler;
    const fs::file_status art = fs::status(layerdatei, fehler);
    if (fs::is_directory(art)) wirf(layerdatei, zuUebersetzen("ist ein Ordner"));
    // A device may have no end, and a pipe named by its path blocks until
    // someone writes into it: neither is opened. A pipe on standard input comes
    // as a stream.
    if (fs::exists(art) && !fs::is_regular_file(art)) {
        wirf(layerdatei, zuUebersetzen("ist keine gewöhnliche Datei"));
    }
    std::ifstream datei(layerdatei, std::ios::binary);
    if (!datei.is_open()) {
        wirf(layerdatei, zuUebersetzen("kann nicht geöffnet werden"), cFehler(errno));
    }
    return datei;
}

// Standard input, held whole: its encoding is known only once all of it was
// seen, and it can be read only once. Taken in blocks, since std::cin in step
// with C's stdio holds nothing ready and gives one byte at a time.
std::string ganzeEingabe(std::streambuf& ein) {
    std::string inhalt;
    std::vector<char> block(65536);
    for (std::streamsize gelesen; (gelesen = ein.sgetn(block.data(), block.size())) > 0;) {
        inhalt.append(block.data(), static_cast<std::size_t>(gelesen));
    }
    return inhalt;
}

// The stream a run reads is standard input.
[[noreturn]] void nichtLesbar(const Listenquelle& liste) {
    if (liste.strom != nullptr) {
        throw Umwandlungsfehler(
            std::string(zuUebersetzen("Die Standardeingabe kann nicht gelesen werden.")));
    }
    wirf(liste.pfad, zuUebersetzen("kann nicht gelesen werden"), cFehler(errno));
}

bool istKennung(std::string_view art, const Umwandlungsoptionen& optionen) {
    return art == optionen.KennungE1 || art == optionen.KennungE2 || art == optionen.KennungE3;
}

// The rest of a list whose reading stopped at the line whose first bytes are
// anfang, that line included: counted up to the end marker or the end of the
// list, without empty lines and lines of blanks.
std::optional<Listenabbruch> restNach(Zeilenleser& leser, Zeilenstueck& stueck,
                                      std::string_view anfang, std::size_t zeilennummer,
                                      const Umwandlungsoptionen& optionen) {
    Listenabbruch abbruch{zeilennummer, std::string(satzart(anfang)), 0, 0};
    while (true) {
        if (!stueck.nurBlanks) {
            if (istEndemarke(anfang)) break;
            ++abbruch.ungelesen;
            if (istKennung(satzart(anfang), optionen)) ++abbruch.mitKennung;
        }
        if (leser.amEnde()) break;
        anfang = leser.naechsterAnfang(stueck);
    }
    if (abbruch.ungelesen == 0) return std::nullopt;
    return abbruch;
}

}  // namespace

Lesebefund leseListe(const Listenquelle& liste, const Umwandlungsoptionen& optionen,
                     const Layerbehandlung& proLayer) {
    std::ifstream datei;
    if (liste.strom == nullptr) datei = oeffne(liste.pfad);
    std::stringbuf eingabe;
    std::optional<Cp1252Leser> umkodiert;
    std::istream strom(nullptr);
    Kodierung kodierung = Kodierung::Dos;
    std::string nameEbene1;
    std::string nameEbene2;
    bool gruppenWieZuvor = false;  // no group record since the layer before
    // The memory of one line, one record and one name serves them all.
    Zeilenstueck stueck;
    Layersatz satz;
    std::string layername;
    std::size_t zeilennummer = 0;
    const Namensbildung bildung = optionen.namensbildung();
    Layernamenpruefung pruefung(bildung);
    std::optional<Listenabbruch> abbruch;
    try {
        std::streambuf* quelle = datei.rdbuf();
        if (liste.strom != nullptr) {
            eingabe.str(ganzeEingabe(*liste.strom->rdbuf()));
            quelle = &eingabe;
        }
        // Read once to the end for its encoding, then from its start again.
        kodierung = erkenneKodierung(*quelle);
        if (quelle->pubseekpos(0, std::ios::in) != 0) throw std::ios_base::failure("seek");
        if (kodierung != Kodierung::Dos) quelle = &umkodiert.emplace(*quelle, kodierung);
        strom.rdbuf(quelle);
        Zeilenleser leser(strom, spalten::letzteGelesene);
        const Namensbytes bytes = kodierung == Kodierung::Dos ? Namensbytes::Dos : Namensbytes::Cp1252;
        while (!leser.amEnde()) {
            const std::string_view zeile = leser.naechsterAnfang(stueck);
            ++zeilennummer;
            if (istEndemarke(zeile)) break;
            const std::string_view art = satzart(zeile);
            if (art == optionen.KennungE1) {
                nameEbene1 = gruppenname(zeile, bytes);
                gruppenWieZuvor = false;
            } else if (art == optionen.KennungE2) {
                nameEbene2 = gruppenname(zeile, bytes);
                gruppenWieZuvor = false;
            } else if (art == optionen.KennungE3) {
                schneideLayersatz(zeile, satz, bytes);
                const std::string_view name = geschriebenerName(
                    bildung, nameEbene1, nameEbene2, satz.Kurzname, satz.Langname, layername);
                proLayer(name, satz, zeilennummer);
                pruefung.pruefe(name, zeilennummer, nameEbene1, nameEbene2, satz.Kurzname,
                                satz.Langname, gruppenWieZuvor);
                gruppenWieZuvor = true;
            } else {
                abbruch = restNach(leser, stueck, zeile, zeilennummer, optionen);
                break;
            }
        }
    } catch (const std::ios_base::failure&) {
        nichtLesbar(liste);
    }
    Kodierungsbefund gelesen;
    gelesen.kodierung = kodierung;
    if (umkodiert) {
        gelesen.fremdzeichen = umkodiert->fremdzeichen();
        gelesen.ersetzt = umkodiert->ersetzt();
    }
    return {std::move(abbruch), pruefung.befund(), std::move(gelesen)};
}

}  // namespace valdrome
