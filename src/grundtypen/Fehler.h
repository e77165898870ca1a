#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace valdrome {

// A failure of a conversion run. The text names the file and what went wrong,
// so that the window can show it to the user as the cause.
class Umwandlungsfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One of the 16-bit limits of the drawing was reached: too many records or labels.
class Ueberlauf : public Umwandlungsfehler {
public:
    using Umwandlungsfehler::Umwandlungsfehler;
};

// A file could not be read or written. It tells the path, what failed ("kann
// nicht geschrieben werden") and the system's reason where there is one, but
// not what the file is for: the run knows that and words the message.
class Dateifehler : public std::runtime_error {
public:
    Dateifehler(std::filesystem::path pfad, std::string was, std::string grund = {})
        : std::runtime_error(grund.empty() ? was : was + ": " + grund),
          angaben_(std::make_shared<const Angaben>(
              Angaben{std::move(pfad), std::move(was), std::move(grund)})) {}

    const std::filesystem::path& pfad() const noexcept { return angaben_->pfad; }
    const std::string& was() const noexcept { return angaben_->was; }
    const std::string& grund() const noexcept { return angaben_->grund; }

private:
    // Shared, so that copying the exception cannot throw.
    struct Angaben {
        std::filesystem::path pfad;
        std::string was;
        std::string grund;
    };
    std::shared_ptr<const Angaben> angaben_;
};

}  // namespace valdrome
