#include "umwandlung/Listenlesen.h"

#include <cerrno>
#include <fstream>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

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

// A stream read in blocks of its own. Standard input hands a reader that takes
// only what is held ready one byte at a time (std::cin in step with C's stdio
// holds nothing ready), which made a list from standard input several times
// slower to read than the same file; in blocks it is as fast.
class Blockweise : public std::streambuf {
public:
    explicit Blockweise(std::streambuf& quelle) : quelle_(quelle), block_(65536) {}

protected:
    int_type underflow() override {
        const std::streamsize gelesen =
            quelle_.sgetn(block_.data(), static_cast<std::streamsize>(block_.size()));
        if (gelesen <= 0) return traits_type::eof();
        setg(block_.data(), block_.data(), block_.data() + gelesen);
        return traits_type::to_int_type(block_.front());
    }

private:
    std::streambuf& quelle_;
    std::vector<char> block_;
};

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

// The rest of a list whose reading stopped at the line in stueck, that line
// included: counted up to the end marker or the end of the list, without empty
// lines and lines of blanks.
std::optional<Listenabbruch> restNach(Zeilenleser& leser, Zeilenstueck& stueck,
                                      std::size_t zeilennummer,
                                      const Umwandlungsoptionen& optionen) {
    Listenabbruch abbruch{zeilennummer, std::string(satzart(stueck.anfang)), 0, 0};
    while (true) {
        if (!stueck.nurBlanks) {
            if (istEndemarke(stueck.anfang)) break;
            ++abbruch.ungelesen;
            if (istKennung(satzart(stueck.anfang), optionen)) ++abbruch.mitKennung;
        }
        if (leser.amEnde()) break;
        leser.naechsteZeile(stueck);
    }
    if (abbruch.ungelesen == 0) return std::nullopt;
    return abbruch;
}

}  // namespace

Lesebefund leseListe(const Listenquelle& liste, const Umwandlungsoptionen& optionen,
                     const Layerbehandlung& proLayer) {
    std::ifstream datei;
    std::optional<Blockweise> bloecke;
    std::istream strom(nullptr);
    if (liste.strom != nullptr) {
        strom.rdbuf(&bloecke.emplace(*liste.strom->rdbuf()));
    } else {
        datei = oeffne(liste.pfad);
    }
    Zeilenleser leser(liste.strom != nullptr ? strom : datei, spalten::letzteGelesene);
    std::string nameEbene1;
    std::string nameEbene2;
    // The memory of one line, one record and one name serves them all.
    Zeilenstueck stueck;
    Layersatz satz;
    std::string layername;
    std::size_t zeilennummer = 0;
    const Namensbildung bildung = optionen.namensbildung();
    Layernamenpruefung pruefung(bildung);
    std::optional<Listenabbruch> abbruch;
    try {
        while (!leser.amEnde()) {
            leser.naechsteZeile(stueck);
            ++zeilennummer;
            const std::string& zeile = stueck.anfang;
            if (istEndemarke(zeile)) break;
            const std::string_view art = satzart(zeile);
            if (art == optionen.KennungE1) {
                nameEbene1 = gruppenname(zeile);
            } else if (art == optionen.KennungE2) {
                nameEbene2 = gruppenname(zeile);
            } else if (art == optionen.KennungE3) {
                schneideLayersatz(zeile, satz);
                Layername(bildung, nameEbene1, nameEbene2, satz.Kurzname, satz.Langname, layername);
                proLayer(layername, satz);
                pruefung.pruefe(layername, zeilennummer, nameEbene1, nameEbene2, satz.Kurzname,
                                satz.Langname);
            } else {
                abbruch = restNach(leser, stueck, zeilennummer, optionen);
                break;
            }
        }
    } catch (const std::ios_base::failure&) {
        nichtLesbar(liste);
    }
    return {std::move(abbruch), pruefung.befund()};
}

}  // namespace valdrome
