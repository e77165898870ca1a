#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "plattform/Zielsystem.h"

namespace valdrome::zielsystem {

namespace fs = std::filesystem;

namespace {

std::error_code cFehler(int fehlernummer) { return {fehlernummer, std::generic_category()}; }

// A new file gets the permissions the user's umask allows, a replaced one keeps its own.
mode_t rechteFuer(const fs::path& ziel) {
    struct stat info {};
    return ::stat(ziel.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0666;
}

// A file in the folder with no name: if the process dies before it gets one,
// the system frees it and nothing is left behind. Not every file system can,
// and the name is given through /proc, which must be there.
int oeffneUnbenannt(const fs::path& ordner, mode_t rechte) {
#if defined(__linux__) && defined(O_TMPFILE)
    if (::access("/proc/self/fd", X_OK) != 0) return -1;
    return ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, rechte);
#else
    (void)ordner, (void)rechte;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

int oeffneBenannt(const fs::path& ziel, mode_t rechte, fs::path& pfad) {
    int fd = -1;
    for (int versuch = 0; fd < 0 && versuch < 100; ++versuch) {
        pfad = ordnerVon(ziel) / temporaerName(ziel);
        fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) pfad.clear();
    return fd;
}

// A name for an unnamed file, through /proc: linking the descriptor itself
// would need a privilege.
int verlinke(int fd, const fs::path& pfad) {
#ifdef __linux__
    const std::string ueberProc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, ueberProc.c_str(), AT_FDCWD, pfad.c_str(), AT_SYMLINK_FOLLOW);
#else
    (void)fd, (void)pfad;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

}  // namespace

fs::path wirklichesZiel(const fs::path& ziel) {
    std::error_code fehler;
    if (fs::is_symlink(ziel, fehler)) {
        const fs::path aufgeloest = fs::canonical(ziel, fehler);
        if (!fehler) return aufgeloest;
    }
    return ziel;
}

// A read-only file is left alone, as writing into it would be refused; replacing
// it by renaming would not be, so this is tested first, for root as well. When
// it is, errno tells why: no write permission, or a read-only file system.
bool schreibgeschuetzt(const fs::path& ziel) {
    struct stat info {};
    if (::stat(ziel.c_str(), &info) != 0) return false;
    if ((info.st_mode & 0222) == 0) {
        errno = EACCES;
        return true;
    }
    return ::access(ziel.c_str(), W_OK) != 0;
}

// An unnamed file leaves nothing behind. A named one, where the file system
// refuses unnamed files, may be left by a killed run, yet is not removed here:
// on POSIX a file that another run still writes could be removed all the same.
void raeumeAuf(const fs::path&) {}

Neu oeffneNeu(const fs::path& ziel) {
    const mode_t rechte = rechteFuer(ziel);
    Neu neu;
    neu.fd = oeffneUnbenannt(ordnerVon(ziel), rechte);
    if (neu.fd < 0) neu.fd = oeffneBenannt(ziel, rechte, neu.pfad);
    return neu;
}

std::error_code fertigstellen(Neu& neu, const fs::path& ziel) {
    if (!neu.pfad.empty()) return {};
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path pfad = ordnerVon(ziel) / temporaerName(ziel);
        if (verlinke(neu.fd, pfad) == 0) {
            neu.pfad = pfad;
            return {};
        }
        if (errno != EEXIST) break;
    }
    return cFehler(errno);
}

long schreibeInDatei(int fd, const char* daten, std::size_t anzahl) {
    return static_cast<long>(::write(fd, daten, anzahl));
}

bool aufPlatte(int fd) { return ::fsync(fd) == 0; }

// The flush at the end then finds most of the file on disk already. Where the
// system lacks it or it fails, the flush does all the work.
void schonSchreiben(int fd, long long von, long long anzahl) {
#ifdef __linux__
    ::sync_file_range(fd, von, anzahl, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)von, (void)anzahl;
#endif
}

int schliesse(int fd) { return ::close(fd); }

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

}  // namespace valdrome::zielsystem

#endif
