#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "grundtypen/Uebersetzbar.h"

namespace valdrome {

// The files of a run, as its messages name them.
enum class Datei { Layerdatei, DxfDatei, Konfigurationsdatei };

// What a message about one of the run's files is made of, in German, the
// program's own language, so that a front end can word it in the user's:
// the file, its path, what happened, and why (a system error, or a limit of
// the drawing, a German text with %1 for the limit's value).
struct Dateimeldung {
    Datei datei;
    std::filesystem::path pfad;
    std::string was;
    std::error_code ursache;
    std::string grenze;
    std::string grenzwert;
};

// A failure of a conversion run. The text names the file and what went wrong,
// in German with the system's own cause; where the failure concerns a file,
// its parts come with it for a front end that words it otherwise.
class Umwandlungsfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Umwandlungsfehler(const std::string& text, Dateimeldung teile)
        : std::runtime_error(text),
          teile_(std::make_shared<const Dateimeldung>(std::move(teile))) {}

    // Null for a failure that concerns no file.
    const Dateimeldung* dateimeldung() const noexcept { return teile_.get(); }

private:
    std::shared_ptr<const Dateimeldung> teile_;  // shared: copying cannot throw
};

// One of the 16-bit limits of the drawing was reached: too many records or
// labels. The German text has %1 for the limit.
class Ueberlauf : public Umwandlungsfehler {
public:
    Ueberlauf(std::string_view vorlage, int grenze)
        : Umwandlungsfehler(mitGrenze(vorlage, grenze)), vorlage_(vorlage), grenze_(grenze) {}

    std::string_view vorlage() const noexcept { return vorlage_; }
    int grenze() const noexcept { return grenze_; }

private:
    static std::string mitGrenze(std::string_view vorlage, int grenze) {
        return mitWerten(vorlage, {std::to_string(grenze)});
    }

    std::string_view vorlage_;  // a literal of the program
    int grenze_;
};

// A file could not be read or written. It tells the path, what failed ("kann
// nicht geschrieben werden") and the system's reason where there is one, but
// not what the file is for: the run knows that and words the message.
class Dateifehler : public std::runtime_error {
public:
    Dateifehler(std::filesystem::path pfad, std::string was, std::error_code ursache = {})
        : std::runtime_error(ursache ? was + ": " + ursache.message() : was),
          angaben_(std::make_shared<const Angaben>(
              Angaben{std::move(pfad), std::move(was), ursache})) {}

    const std::filesystem::path& pfad() const noexcept { return angaben_->pfad; }
    const std::string& was() const noexcept { return angaben_->was; }
    const std::error_code& ursache() const noexcept { return angaben_->ursache; }

private:
    // Shared, so that copying the exception cannot throw.
    struct Angaben {
        std::filesystem::path pfad;
        std::string was;
        std::error_code ursache;
    };
    std::shared_ptr<const Angaben> angaben_;
};

}  // namespace valdrome
