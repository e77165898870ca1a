#include "plattform/Zieldatei.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "grundtypen/Fehler.h"
#include "plattform/Systemfehler.h"
#include "plattform/ZieldateiSystem.h"

namespace valdrome {

namespace fs = std::filesystem;
using namespace zieldateisystem;

namespace {

// The program writes its DXF file this way, and no other.
[[noreturn]] void wirf(const fs::path& ziel, std::string_view was, const std::error_code& grund = {}) {
    throw Umwandlungsfehler(Datei::DxfDatei, ziel, was, grund);
}

// Refuses a target that is not nothing or an ordinary file. Tested before the
// first byte is written, and again right before the move, as a device or a pipe
// may have taken the target's place meanwhile.
void pruefeArt(const fs::path& ziel) {
    switch (artVon(ziel)) {
        case Zielart::ordner: wirf(ziel, zuUebersetzen("ist ein Ordner"), cFehler(EISDIR));
        case Zielart::keineDatei: wirf(ziel, zuUebersetzen("ist keine gewöhnliche Datei"));
        case Zielart::nichts:
        case Zielart::gewoehnlicheDatei: break;
    }
}

}  // namespace

// The system's file behind a buffer of our own, so that every failed write is
// seen at once with its system error.
class Zieldatei::Puffer {
public:
    Puffer(Griff griff, fs::path ziel) : griff_(griff), ziel_(std::move(ziel)) {}
    ~Puffer() { schliessen(); }

    Griff griff() const { return griff_; }

    void schreibe(std::string_view bytes) {
        while (bytes.size() > frei()) {
            const std::size_t teil = frei();
            std::copy_n(bytes.data(), teil, speicher_.data() + belegt_);
            belegt_ += teil;
            bytes.remove_prefix(teil);
            leeren();
        }
        std::copy_n(bytes.data(), bytes.size(), speicher_.data() + belegt_);
        belegt_ += bytes.size();
    }

    void aufPlatteSchreiben() {
        leeren();
        if (const std::error_code grund = aufPlatte(griff_)) {
            wirf(ziel_, zuUebersetzen("kann nicht gespeichert werden"), grund);
        }
    }

    std::error_code schliessen() {
        if (griff_ == keinGriff) return {};
        const Griff griff = griff_;
        griff_ = keinGriff;
        return schliesse(griff);
    }

private:
    // Every megabyte written goes on its way to disk while the rest is made.
    static constexpr long long vorausBytes = 1024 * 1024;

    std::size_t frei() const { return speicher_.size() - belegt_; }

    void leeren() {
        const char* anfang = speicher_.data();
        const char* const ende = anfang + belegt_;
        while (anfang < ende) {
            std::size_t anzahl = 0;
            const std::error_code grund =
                schreibeInDatei(griff_, anfang, static_cast<std::size_t>(ende - anfang), anzahl);
            if (grund) wirf(ziel_, zuUebersetzen("kann nicht geschrieben werden"), grund);
            anfang += anzahl;
            geschrieben_ += static_cast<long long>(anzahl);
        }
        belegt_ = 0;
        if (geschrieben_ - angestossen_ >= vorausBytes) {
            schonSchreiben(griff_, angestossen_, geschrieben_ - angestossen_);
            angestossen_ = geschrieben_;
        }
    }

    Griff griff_;
    fs::path ziel_;
    std::array<char, 64 * 1024> speicher_{};
    std::size_t belegt_ = 0;
    long long geschrieben_ = 0;
    long long angestossen_ = 0;  // written bytes already sent on their way
};

Zieldatei::Zieldatei(const fs::path& ziel) : ziel_(wirklichesZiel(ziel)) {
    pruefeArt(ziel_);
    if (const std::error_code grund = schreibschutz(ziel_)) {
        wirf(ziel_, zuUebersetzen("ist schreibgeschützt"), grund);
    }
    raeumeAuf(ziel_);
    Neu neu;
    if (const std::error_code grund = oeffneNeu(ziel_, neu)) {
        wirf(ziel_, zuUebersetzen("kann nicht angelegt werden"), grund);
    }
    temporaer_ = neu.pfad;
    puffer_ = std::make_unique<Puffer>(neu.griff, ziel_);
}

Zieldatei::~Zieldatei() {
    puffer_.reset();
    if (!abgeschlossen_ && !temporaer_.empty()) {
        std::error_code fehler;
        fs::remove(temporaer_, fehler);
    }
}

void Zieldatei::schreibe(std::string_view bytes) { puffer_->schreibe(bytes); }

void Zieldatei::abschliessen() {
    puffer_->aufPlatteSchreiben();
    Neu neu{puffer_->griff(), temporaer_};
    const std::error_code fertig = fertigstellen(neu, ziel_);
    temporaer_ = neu.pfad;  // named now: a failure from here on removes it
    if (fertig) wirf(ziel_, zuUebersetzen("kann nicht gespeichert werden"), fertig);
    if (const std::error_code grund = puffer_->schliessen()) {
        wirf(ziel_, zuUebersetzen("kann nicht gespeichert werden"), grund);
    }
    pruefeArt(ziel_);
    if (const std::error_code grund = ersetze(temporaer_, ziel_)) {
        wirf(ziel_, zuUebersetzen("kann nicht ersetzt werden"), grund);
    }
    abgeschlossen_ = true;  // the temporary file is the target now
    // Reported although the new file is in place: it may not survive a power cut.
    if (const std::error_code grund = ordnerAufPlatte(ordnerVon(ziel_))) {
        wirf(ziel_, zuUebersetzen("kann nicht gespeichert werden"), grund);
    }
}

}  // namespace valdrome
