#include "plattform/Zieldatei.h"

#include <array>
#include <cerrno>
#include <random>
#include <streambuf>
#include <string>

#include "plattform/Dateisystem.h"
#include "plattform/Fehler.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace valdrome {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
int oeffneNeu(const fs::path& pfad) {
    return ::_wopen(pfad.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long schreibe(int fd, const char* daten, std::size_t anzahl) {
    return ::_write(fd, daten, static_cast<unsigned>(anzahl));
}
bool aufPlatte(int fd) { return ::_commit(fd) == 0; }
int schliesse(int fd) { return ::_close(fd); }
// A read-only file is left alone, as the system would refuse to overwrite it.
// When it is, errno tells why.
bool schreibgeschuetzt(const fs::path& pfad) {
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_READONLY) == 0) {
        return false;
    }
    errno = EACCES;
    return true;
}
bool ersetze(const fs::path& von, const fs::path& nach) {
    return MoveFileExW(von.c_str(), nach.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
#else
// A new file gets the permissions the user's umask allows, a replaced one keeps its own.
int oeffneNeu(const fs::path& pfad, mode_t rechte) {
    return ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
}
long schreibe(int fd, const char* daten, std::size_t anzahl) {
    return static_cast<long>(::write(fd, daten, anzahl));
}
bool aufPlatte(int fd) { return ::fsync(fd) == 0; }
int schliesse(int fd) { return ::close(fd); }
// A read-only file is left alone, as writing into it would be refused; replacing
// it by renaming would not be, so this is tested first, for root as well. When
// it is, errno tells why: no write permission, or a read-only file system.
bool schreibgeschuetzt(const fs::path& pfad) {
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0) return false;
    if ((info.st_mode & 0222) == 0) {
        errno = EACCES;
        return true;
    }
    return ::access(pfad.c_str(), W_OK) != 0;
}
bool ersetze(const fs::path& von, const fs::path& nach) {
    return std::rename(von.c_str(), nach.c_str()) == 0;
}
#endif

[[noreturn]] void wirf(const fs::path& ziel, const char* was, int fehlernummer) {
    throw Umwandlungsfehler("Die DXF-Datei \"" + alsText(ziel) + "\" " + was + ": " +
                            systemgrund(fehlernummer));
}

std::string zufallsendung() {
    static std::mt19937 zufall{std::random_device{}()};
    static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string endung(8, ' ');
    for (char& c : endung) c = zeichen[zufall() % (sizeof zeichen - 1)];
    return endung;
}

// Writing through a symbolic link replaces the file it points to, not the link.
fs::path wirklichesZiel(const fs::path& ziel) {
    std::error_code fehler;
    if (fs::is_symlink(ziel, fehler)) {
        const fs::path aufgeloest = fs::canonical(ziel, fehler);
        if (!fehler) return aufgeloest;
    }
    return ziel;
}

}  // namespace

// An unbuffered file descriptor behind a buffer of our own, so that every
// failed write is seen at once with its system error.
class Zieldatei::Puffer : public std::streambuf {
public:
    Puffer(int fd, fs::path ziel) : fd_(fd), ziel_(std::move(ziel)) {
        setp(speicher_.data(), speicher_.data() + speicher_.size());
    }
    ~Puffer() override { schliessen(); }

    void leeren() {
        const char* anfang = pbase();
        while (anfang < pptr()) {
            const long geschrieben = schreibe(fd_, anfang, static_cast<std::size_t>(pptr() - anfang));
            if (geschrieben < 0 && errno == EINTR) continue;
            if (geschrieben <= 0) wirf(ziel_, "kann nicht geschrieben werden", geschrieben < 0 ? errno : ENOSPC);
            anfang += geschrieben;
        }
        setp(speicher_.data(), speicher_.data() + speicher_.size());
    }

    void aufPlatteSchreiben() {
        leeren();
        if (!aufPlatte(fd_)) wirf(ziel_, "kann nicht gespeichert werden", errno);
    }

    bool schliessen() {
        if (fd_ < 0) return true;
        const int fd = fd_;
        fd_ = -1;
        return schliesse(fd) == 0;
    }

protected:
    int_type overflow(int_type zeichen) override {
        leeren();
        if (!traits_type::eq_int_type(zeichen, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(zeichen);
            pbump(1);
        }
        return traits_type::not_eof(zeichen);
    }

    int sync() override {
        leeren();
        return 0;
    }

private:
    int fd_;
    fs::path ziel_;
    std::array<char, 64 * 1024> speicher_{};
};

Zieldatei::Zieldatei(const fs::path& ziel) : ziel_(wirklichesZiel(ziel)) {
    std::error_code fehler;
    if (fs::is_directory(ziel_, fehler)) wirf(ziel_, "ist ein Ordner", EISDIR);
    if (schreibgeschuetzt(ziel_)) wirf(ziel_, "ist schreibgeschützt", errno);
#ifndef _WIN32
    mode_t rechte = 0666;
    struct stat info {};
    if (::stat(ziel_.c_str(), &info) == 0) rechte = info.st_mode & 07777;
#endif
    const fs::path ordner = ziel_.has_parent_path() ? ziel_.parent_path() : fs::path(".");
    int fd = -1;
    for (int versuch = 0; fd < 0 && versuch < 100; ++versuch) {
        temporaer_ = ordner / ("." + alsText(ziel_.filename()) + "." + zufallsendung() + ".tmp");
#ifdef _WIN32
        fd = oeffneNeu(temporaer_);
#else
        fd = oeffneNeu(temporaer_, rechte);
#endif
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int grund = errno;
        temporaer_.clear();
        wirf(ziel_, "kann nicht angelegt werden", grund);
    }
    puffer_ = std::make_unique<Puffer>(fd, ziel_);
    strom_ = std::make_unique<std::ostream>(puffer_.get());
    strom_->exceptions(std::ios::badbit);
}

Zieldatei::~Zieldatei() {
    strom_.reset();
    puffer_.reset();
    if (!abgeschlossen_ && !temporaer_.empty()) {
        std::error_code fehler;
        fs::remove(temporaer_, fehler);
    }
}

std::ostream& Zieldatei::strom() { return *strom_; }

void Zieldatei::abschliessen() {
    puffer_->aufPlatteSchreiben();
    if (!puffer_->schliessen()) wirf(ziel_, "kann nicht gespeichert werden", errno);
    if (!ersetze(temporaer_, ziel_)) wirf(ziel_, "kann nicht ersetzt werden", errno);
    abgeschlossen_ = true;
}

}  // namespace valdrome
