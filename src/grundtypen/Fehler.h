#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "grundtypen/Uebersetzbar.h"

namespace valdrome {

// The files of a run, as its messages name them; keine for a failure that
// concerns no file.
enum class Datei { keine, Layerdatei, DxfDatei, Konfigurationsdatei };

// The one kind of failure of a conversion run. It carries what happened, not
// the words for it: a front end words it once, in the user's language
// (wortlaut/Ursache). About one of the run's files it holds the file, its path, what
// happened (a German phrase marked for translation, "kann nicht geöffnet
// werden") and why: a system error, or a 16-bit limit of the drawing. A failure
// that concerns no file holds its German text.
//
// what() gives the phrase with the system's own text, without the file: a line
// for a log, not a message for the user.
class Umwandlungsfehler : public std::runtime_error {
public:
    struct Angaben {
        Datei datei = Datei::keine;
        std::filesystem::path pfad;
        std::string was;          // the phrase, or the whole text without a file
        std::error_code ursache;  // the system's reason, where there is one
        std::string grenze;       // a limit reached: German, with %1 for its value
        int grenzwert = 0;
    };

    // A failure that concerns no file, in German or worded already.
    explicit Umwandlungsfehler(std::string text)
        : Umwandlungsfehler(Angaben{Datei::keine, {}, std::move(text), {}, {}, 0}) {}

    Umwandlungsfehler(Datei datei, std::filesystem::path pfad, std::string_view was,
                      std::error_code ursache = {})
        : Umwandlungsfehler(Angaben{datei, std::move(pfad), std::string(was), ursache, {}, 0}) {}

    // One of the 16-bit limits of the drawing was reached: too many records or
    // labels. Thrown where it is counted, which knows no file; the run names the
    // file with fuer().
    static Umwandlungsfehler ueberlauf(std::string_view grenze, int grenzwert) {
        return Umwandlungsfehler(Angaben{Datei::keine, {}, {}, {}, std::string(grenze), grenzwert});
    }

    bool istUeberlauf() const noexcept {
        return angaben_->datei == Datei::keine && !angaben_->grenze.empty();
    }

    // The same failure about a file: what happened to it, for the same reason.
    Umwandlungsfehler fuer(Datei datei, std::filesystem::path pfad, std::string_view was) const {
        Angaben angaben = *angaben_;
        angaben.datei = datei;
        angaben.pfad = std::move(pfad);
        angaben.was = was;
        return Umwandlungsfehler(std::move(angaben));
    }

    const Angaben& angaben() const noexcept { return *angaben_; }

private:
    explicit Umwandlungsfehler(Angaben angaben)
        : std::runtime_error(zeile(angaben)),
          angaben_(std::make_shared<const Angaben>(std::move(angaben))) {}

    static std::string zeile(const Angaben& angaben) {
        std::string text = angaben.was;
        std::string grund;
        if (angaben.ursache) {
            grund = angaben.ursache.message();
        } else if (!angaben.grenze.empty()) {
            grund = mitWerten(angaben.grenze, {std::to_string(angaben.grenzwert)});
        }
        if (!grund.empty()) text += text.empty() ? grund : ": " + grund;
        return text;
    }

    std::shared_ptr<const Angaben> angaben_;  // shared, so that copying cannot throw
};

}  // namespace valdrome
