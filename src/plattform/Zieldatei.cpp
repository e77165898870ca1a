#include "plattform/Zieldatei.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "plattform/Fehler.h"
#include "plattform/Zielsystem.h"

namespace valdrome {

namespace fs = std::filesystem;
using namespace zielsystem;

namespace {

// A failure reported through errno, by the C library on either system.
std::error_code cFehler(int fehlernummer) { return {fehlernummer, std::generic_category()}; }

[[noreturn]] void wirf(const fs::path& ziel, const char* was, const std::error_code& grund) {
    throw Dateifehler(ziel, was, grund.message());
}

constexpr std::string_view zufallszeichen = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t zufallslaenge = 8;

std::string zufallsendung() {
    static std::mt19937 zufall{std::random_device{}()};
    std::string endung(zufallslaenge, ' ');
    for (char& c : endung) c = zufallszeichen[zufall() % zufallszeichen.size()];
    return endung;
}

fs::path::string_type nativ(std::string_view ascii) { return fs::path(ascii).native(); }

}  // namespace

namespace zielsystem {

fs::path temporaerName(const fs::path& ziel) {
    fs::path name = ".";
    name += ziel.filename();
    name += ".";
    name += zufallsendung();
    name += ".tmp";
    return name;
}

bool istTemporaerName(const fs::path& ziel, const fs::path& name) {
    fs::path anfang = ".";
    anfang += ziel.filename();
    anfang += ".";
    const fs::path::string_type& text = name.native();
    const fs::path::string_type& vorn = anfang.native();
    const fs::path::string_type hinten = nativ(".tmp");
    if (text.size() != vorn.size() + zufallslaenge + hinten.size() || !text.starts_with(vorn) ||
        !text.ends_with(hinten)) {
        return false;
    }
    const fs::path::string_type zeichen = nativ(zufallszeichen);
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(vorn.size()),
                       text.end() - static_cast<std::ptrdiff_t>(hinten.size()),
                       [&](auto c) { return zeichen.find(c) != fs::path::string_type::npos; });
}

fs::path ordnerVon(const fs::path& ziel) {
    return ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
}

}  // namespace zielsystem

// An unbuffered file descriptor behind a buffer of our own, so that every
// failed write is seen at once with its system error.
class Zieldatei::Puffer {
public:
    Puffer(int fd, fs::path ziel) : fd_(fd), ziel_(std::move(ziel)) {}
    ~Puffer() { schliessen(); }

    int fd() const { return fd_; }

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
        if (!aufPlatte(fd_)) wirf(ziel_, "kann nicht gespeichert werden", cFehler(errno));
    }

    bool schliessen() {
        if (fd_ < 0) return true;
        const int fd = fd_;
        fd_ = -1;
        return schliesse(fd) == 0;
    }

private:
    // Every megabyte written goes on its way to disk while the rest is made.
    static constexpr long long vorausBytes = 1024 * 1024;

    std::size_t frei() const { return speicher_.size() - belegt_; }

    void leeren() {
        const char* anfang = speicher_.data();
        const char* const ende = anfang + belegt_;
        while (anfang < ende) {
            const auto anzahl = static_cast<std::size_t>(ende - anfang);
            const long geschrieben = schreibeInDatei(fd_, anfang, anzahl);
            if (geschrieben < 0 && errno == EINTR) continue;
            if (geschrieben <= 0) wirf(ziel_, "kann nicht geschrieben werden", cFehler(geschrieben < 0 ? errno : ENOSPC));
            anfang += geschrieben;
            geschrieben_ += geschrieben;
        }
        belegt_ = 0;
        if (geschrieben_ - angestossen_ >= vorausBytes) {
            schonSchreiben(fd_, angestossen_, geschrieben_ - angestossen_);
            angestossen_ = geschrieben_;
        }
    }

    int fd_;
    fs::path ziel_;
    std::array<char, 64 * 1024> speicher_{};
    std::size_t belegt_ = 0;
    long long geschrieben_ = 0;
    long long angestossen_ = 0;  // written bytes already sent on their way
};

Zieldatei::Zieldatei(const fs::path& ziel) : ziel_(wirklichesZiel(ziel)) {
    std::error_code fehler;
    if (fs::is_directory(ziel_, fehler)) wirf(ziel_, "ist ein Ordner", cFehler(EISDIR));
    if (schreibgeschuetzt(ziel_)) wirf(ziel_, "ist schreibgeschützt", cFehler(errno));
    raeumeAuf(ziel_);
    Neu neu = oeffneNeu(ziel_);
    if (neu.fd < 0) wirf(ziel_, "kann nicht angelegt werden", cFehler(errno));
    temporaer_ = neu.pfad;
    puffer_ = std::make_unique<Puffer>(neu.fd, ziel_);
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
    Neu neu{puffer_->fd(), temporaer_};
    const std::error_code fertig = fertigstellen(neu, ziel_);
    temporaer_ = neu.pfad;  // named now: a failure from here on removes it
    if (fertig) wirf(ziel_, "kann nicht gespeichert werden", fertig);
    if (!puffer_->schliessen()) wirf(ziel_, "kann nicht gespeichert werden", cFehler(errno));
    if (const std::error_code grund = ersetze(temporaer_, ziel_)) {
        wirf(ziel_, "kann nicht ersetzt werden", grund);
    }
    abgeschlossen_ = true;  // the temporary file is the target now
    // Reported although the new file is in place: it may not survive a power cut.
    if (const std::error_code grund = ordnerAufPlatte(ordnerVon(ziel_))) {
        wirf(ziel_, "kann nicht gespeichert werden", grund);
    }
}

}  // namespace valdrome
