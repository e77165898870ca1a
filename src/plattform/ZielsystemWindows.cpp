#ifdef _WIN32

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <string>

#include "plattform/Windows.h"
#include "plattform/Zielsystem.h"

namespace valdrome::zielsystem {

namespace fs = std::filesystem;

namespace {

std::error_code systemfehler(DWORD nummer) { return {static_cast<int>(nummer), std::system_category()}; }

// errno for the C library's callers, from the last Windows error.
void setzeErrno(DWORD nummer) {
    switch (nummer) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: errno = EEXIST; break;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_NAME: errno = ENOENT; break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: errno = ENOSPC; break;
        case ERROR_WRITE_PROTECT: errno = EROFS; break;
        default: errno = EACCES; break;
    }
}

// Hidden, so that Explorer does not show a file a killed run left; held open
// without leave to delete it, so that another run's clean-up passes it by.
int oeffneVersteckt(const fs::path& pfad) {
    const HANDLE datei = CreateFileW(pfad.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY,
                                     nullptr);
    if (datei == INVALID_HANDLE_VALUE) {
        setzeErrno(GetLastError());
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(datei), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(datei);
        DeleteFileW(pfad.c_str());
        errno = EMFILE;
    }
    return fd;
}

}  // namespace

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

// A read-only file is left alone, as the system would refuse to replace it.
bool schreibgeschuetzt(const fs::path& ziel) {
    const DWORD attribute = GetFileAttributesW(ziel.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_READONLY) == 0) {
        return false;
    }
    errno = EACCES;
    return true;
}

// Windows has no unnamed files: a killed run leaves its hidden file, which the
// next run for the same target removes. One that another run holds open cannot
// be deleted and is passed by.
void raeumeAuf(const fs::path& ziel) {
    fs::path muster = ordnerVon(ziel) / ".";
    muster += ziel.filename();
    muster += L".*.tmp";
    WIN32_FIND_DATAW eintrag{};
    const HANDLE suche = FindFirstFileW(muster.c_str(), &eintrag);
    if (suche == INVALID_HANDLE_VALUE) return;
    do {
        const fs::path name(eintrag.cFileName);
        if ((eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            istTemporaerName(ziel, name)) {
            DeleteFileW((ordnerVon(ziel) / name).c_str());
        }
    } while (FindNextFileW(suche, &eintrag));
    FindClose(suche);
}

Neu oeffneNeu(const fs::path& ziel) {
    Neu neu;
    for (int versuch = 0; neu.fd < 0 && versuch < 100; ++versuch) {
        neu.pfad = ordnerVon(ziel) / temporaerName(ziel);
        neu.fd = oeffneVersteckt(neu.pfad);
        if (neu.fd < 0 && errno != EEXIST) break;
    }
    if (neu.fd < 0) neu.pfad.clear();
    return neu;
}

// The finished file becomes an ordinary one that its owner may write, whatever
// the attributes of a file it replaces; done while it is still held open.
std::error_code fertigstellen(Neu& neu, const fs::path&) {
    const auto datei = reinterpret_cast<HANDLE>(::_get_osfhandle(neu.fd));
    FILE_BASIC_INFO info{};
    info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!SetFileInformationByHandle(datei, FileBasicInfo, &info, sizeof info)) {
        return systemfehler(GetLastError());
    }
    return {};
}

long schreibeInDatei(int fd, const char* daten, std::size_t anzahl) {
    return ::_write(fd, daten, static_cast<unsigned>(anzahl));
}

bool aufPlatte(int fd) { return ::_commit(fd) == 0; }

void schonSchreiben(int, long long, long long) {}

int schliesse(int fd) { return ::_close(fd); }

std::error_code ersetze(const fs::path& von, const fs::path& nach) {
    if (MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return systemfehler(GetLastError());
}

// Written through, the move is on disk once it returns.
std::error_code ordnerAufPlatte(const fs::path&) { return {}; }

}  // namespace valdrome::zielsystem

#endif
