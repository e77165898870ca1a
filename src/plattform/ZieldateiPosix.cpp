#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "plattform/ZieldateiSystem.h"

namespace valdrome::zieldateisystem {

namespace fs = std::filesystem;

namespace {

std::error_code systemfehler(int fehlernummer) { return {fehlernummer, std::system_category()}; }
std::error_code letzterFehler() { return systemfehler(errno); }

int fd(Griff griff) { return static_cast<int>(griff); }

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
    return -1;
#endif
}

std::error_code oeffneBenannt(const fs::path& ziel, mode_t rechte, Neu& neu) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        neu.pfad = ordnerVon(ziel) / temporaerName(ziel);
        const int datei = ::open(neu.pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
        if (datei >= 0) {
            neu.griff = datei;
            return {};
        }
        if (errno != EEXIST) break;
    }
    const std::error_code grund = letzterFehler();
    neu.pfad.clear();
    return grund;
}

// A name for an unnamed file, through /proc: linking the descriptor itself
// would need a privilege.
int verlinke(int datei, const fs::path& pfad) {
#ifdef __linux__
    const std::string ueberProc = "/proc/self/fd/" + std::to_string(datei);
    return ::linkat(AT_FDCWD, ueberProc.c_str(), AT_FDCWD, pfad.c_str(), AT_SYMLINK_FOLLOW);
#else
    (void)datei, (void)pfad;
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

// Where the target cannot be looked at, it counts as nothing: creating the new
// file beside it then gives the reason.
Zielart artVon(const fs::path& ziel) {
    struct stat info {};
    if (::stat(ziel.c_str(), &info) != 0) return Zielart::nichts;
    if (S_ISREG(info.st_mode)) return Zielart::gewoehnlicheDatei;
    if (S_ISDIR(info.st_mode)) return Zielart::ordner;
    return Zielart::keineDatei;
}

// A read-only file is left alone, as writing into it would be refused; replacing
// it by renaming would not be, so this is tested first, for root as well. The
// reason is no write permission or a read-only file system.
std::error_code schreibschutz(const fs::path& ziel) {
    struct stat info {};
    if (::stat(ziel.c_str(), &info) != 0) return {};
    if ((info.st_mode & 0222) == 0) return systemfehler(EACCES);
    return ::access(ziel.c_str(), W_OK) == 0 ? std::error_code{} : letzterFehler();
}

// An unnamed file leaves nothing behind. A named one, where the file system
// refuses unnamed files, may be left by a killed run, yet is not removed here:
// on POSIX a file that another run still writes could be removed all the same.
void raeumeAuf(const fs::path&) {}

std::error_code oeffneNeu(const fs::path& ziel, Neu& neu) {
    const mode_t rechte = rechteFuer(ziel);
    const int unbenannt = oeffneUnbenannt(ordnerVon(ziel), rechte);
    if (unbenannt >= 0) {
        neu = Neu{unbenannt, {}};
        return {};
    }
    return oeffneBenannt(ziel, rechte, neu);
}

std::error_code fertigstellen(Neu& neu, const fs::path& ziel) {
    if (!neu.pfad.empty()) return {};
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path pfad = ordnerVon(ziel) / temporaerName(ziel);
        if (verlinke(fd(neu.griff), pfad) == 0) {
            neu.pfad = pfad;
            return {};
        }
        if (errno != EEXIST) break;
    }
    return letzterFehler();
}

// A write that a signal interrupts is tried again; one that takes no byte
// found no room.
std::error_code schreibeInDatei(Griff griff, const char* daten, std::size_t anzahl,
                                std::size_t& geschrieben) {
    for (;;) {
        const ssize_t n = ::write(fd(griff), daten, anzahl);
        if (n > 0) {
            geschrieben = static_cast<std::size_t>(n);
            return {};
        }
        if (n == 0) return systemfehler(ENOSPC);
        if (errno != EINTR) return letzterFehler();
    }
}

std::error_code aufPlatte(Griff griff) {
    return ::fsync(fd(griff)) == 0 ? std::error_code{} : letzterFehler();
}

// The flush at the end then finds most of the file on disk already. Where the
// system lacks it or it fails, the flush does all the work.
void schonSchreiben(Griff griff, long long von, long long anzahl) {
#ifdef __linux__
    ::sync_file_range(fd(griff), von, anzahl, SYNC_FILE_RANGE_WRITE);
#else
    (void)griff, (void)von, (void)anzahl;
#endif
}

std::error_code schliesse(Griff griff) {
    return ::close(fd(griff)) == 0 ? std::error_code{} : letzterFehler();
}

std::error_code ersetze(const fs::path& von, const fs::path& nach) {
    return std::rename(von.c_str(), nach.c_str()) == 0 ? std::error_code{} : letzterFehler();
}

// A rename is on disk only once the folder that holds the new name is. Where
// this folder cannot be synced at all, as one that may be written but not read,
// or one whose file system has no sync for folders, that is no failure of the
// run; every other one is.
std::error_code ordnerAufPlatte(const fs::path& ordner) {
    const int datei = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (datei < 0) return errno == EACCES ? std::error_code{} : letzterFehler();
    const int grund = ::fsync(datei) == 0 ? 0 : errno;
    ::close(datei);
    if (grund == 0 || grund == EINVAL || grund == EBADF) return {};
    return systemfehler(grund);
}

}  // namespace valdrome::zieldateisystem
