#include "plattform/Zieldatei.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "plattform/Dateisystem.h"
#include "plattform/Fehler.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include "plattform/Windows.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// A failure reported through errno, by the C library on either system.
std::error_code cFehler(int fehlernummer) { return {fehlernummer, std::generic_category()}; }

#ifdef _WIN32
// The new file is an ordinary one that its owner may write, whatever the
// attributes of a file it replaces.
using Rechte = int;
Rechte rechteFuer(const fs::path&) { return _S_IREAD | _S_IWRITE; }
int oeffneNeu(const fs::path& pfad, Rechte rechte) {
    return ::_wopen(pfad.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, rechte);
}
long schreibeInDatei(int fd, const char* daten, std::size_t anzahl) {
    return ::_write(fd, daten, static_cast<unsigned>(anzahl));
}
bool aufPlatte(int fd) { return ::_commit(fd) == 0; }
void schonSchreiben(int, long long, long long) {}
int schliesse(int fd) { return ::_close(fd); }
// A read-only file is left alone, as the system would refuse to replace it.
// When it is, errno tells why.
bool schreibgeschuetzt(const fs::path& pfad) {
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_READONLY) == 0) {
        return false;
    }
    errno = EACCES;
    return true;
}
std::error_code ersetze(const fs::path& von, const fs::path& nach) {
    if (MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return {static_cast<int>(GetLastError()), std::system_category()};
}
// Written through, the move is on disk once it returns.
std::error_code ordnerAufPlatte(const fs::path&) { return {}; }
// Writing through a symbolic link replaces the file it points to, not the link.
fs::path wirklichesZiel(const fs::path& ziel) {
    const DWORD attribute = GetFileAttributesW(ziel.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return ziel;
    }
    const HANDLE datei = CreateFileW(ziel.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (datei == INVALID_HANDLE_VALUE) return ziel;
    std::wstring pfad(MAX_PATH, L'\0');
    DWORD laenge = GetFinalPathNameByHandleW(datei, pfad.data(), static_cast<DWORD>(pfad.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (laenge >= pfad.size()) {
        pfad.resize(laenge);
        laenge = GetFinalPathNameByHandleW(datei, pfad.data(), static_cast<DWORD>(pfad.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    CloseHandle(datei);
    if (laenge == 0 || laenge >= pfad.size()) return ziel;
    pfad.resize(laenge);
    // "\\?\C:\..." as the plain "C:\..." where that is short enough to do.
    if (laenge < MAX_PATH && pfad.starts_with(L"\\\\?\\") && pfad.size() > 6 && pfad[5] == L':') {
        pfad.erase(0, 4);
    }
    return fs::path(pfad);
}
#else
// A new file gets the permissions the user's umask allows, a replaced one keeps its own.
using Rechte = mode_t;
Rechte rechteFuer(const fs::path& ziel) {
    struct stat info {};
    return ::stat(ziel.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0666;
}
int oeffneNeu(const fs::path& pfad, Rechte rechte) {
    return ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
}
long schreibeInDatei(int fd, const char* daten, std::size_t anzahl) {
    return static_cast<long>(::write(fd, daten, anzahl));
}
bool aufPlatte(int fd) { return ::fsync(fd) == 0; }
// Starts writing a range to disk without waiting for it, so that the flush at
// the end finds most of the file there already. Only a hint: where the system
// lacks it or it fails, the flush does all the work.
void schonSchreiben(int fd, long long von, long long anzahl) {
#ifdef __linux__
    ::sync_file_range(fd, von, anzahl, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)von, (void)anzahl;
#endif
}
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
std::error_code ersetze(const fs::path& von, const fs::path& nach) {
    if (std::rename(von.c_str(), nach.c_str()) == 0) return {};
    return cFehler(errno);
}
// A rename is on disk only once the folder that holds the new name is. Where
// this folder cannot be synced at all, as one that may be written but not read,
// or one whose file system has no sync for folders, that is no failure of the
// run; every other one is.
std::error_code ordnerAufPlatte(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES ? std::error_code{} : cFehler(errno);
    const int grund = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (grund == 0 || grund == EINVAL || grund == EBADF) return {};
    return cFehler(grund);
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
#endif

[[noreturn]] void wirf(const fs::path& ziel, const char* was, const std::error_code& grund) {
    throw Dateifehler(ziel, was, grund.message());
}

std::string zufallsendung() {
    static std::mt19937 zufall{std::random_device{}()};
    static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string endung(8, ' ');
    for (char& c : endung) c = zeichen[zufall() % (sizeof zeichen - 1)];
    return endung;
}

// A hidden name beside the target, kept as a path throughout: on Windows a
// detour through narrow text would lose the characters of the target's name
// that the code page lacks.
fs::path temporaerName(const fs::path& ziel) {
    fs::path name = ".";
    name += ziel.filename();
    name += ".";
    name += zufallsendung();
    name += ".tmp";
    return name;
}

}  // namespace

// An unbuffered file descriptor behind a buffer of our own, so that every
// failed write is seen at once with its system error.
class Zieldatei::Puffer {
public:
    Puffer(int fd, fs::path ziel) : fd_(fd), ziel_(std::move(ziel)) {}
    ~Puffer() { schliessen(); }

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
    const Rechte rechte = rechteFuer(ziel_);
    const fs::path ordner = ziel_.has_parent_path() ? ziel_.parent_path() : fs::path(".");
    int fd = -1;
    for (int versuch = 0; fd < 0 && versuch < 100; ++versuch) {
        temporaer_ = ordner / temporaerName(ziel_);
        fd = oeffneNeu(temporaer_, rechte);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int grund = errno;
        temporaer_.clear();
        wirf(ziel_, "kann nicht angelegt werden", cFehler(grund));
    }
    puffer_ = std::make_unique<Puffer>(fd, ziel_);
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
    if (!puffer_->schliessen()) wirf(ziel_, "kann nicht gespeichert werden", cFehler(errno));
    if (const std::error_code grund = ersetze(temporaer_, ziel_)) {
        wirf(ziel_, "kann nicht ersetzt werden", grund);
    }
    abgeschlossen_ = true;  // the temporary file is the target now
    // Reported although the new file is in place: it may not survive a power cut.
    if (const std::error_code grund = ordnerAufPlatte(temporaer_.parent_path())) {
        wirf(ziel_, "kann nicht gespeichert werden", grund);
    }
}

}  // namespace valdrome
