#include <array>
#include <string>
#include <string_view>

#include "plattform/Windows.h"
#include "plattform/ZieldateiSystem.h"

namespace valdrome::zieldateisystem {

namespace fs = std::filesystem;

namespace {

std::error_code systemfehler(DWORD nummer) {
    return {static_cast<int>(nummer), std::system_category()};
}
std::error_code letzterFehler() { return systemfehler(GetLastError()); }
std::error_code erfolgOder(BOOL ok) { return ok ? std::error_code{} : letzterFehler(); }

HANDLE handle(Griff griff) { return reinterpret_cast<HANDLE>(griff); }

// The names Windows gives to devices in every folder, with any extension
// ("nul.dxf") and blanks before it.
bool istGeraetename(const fs::path& ziel) {
    static constexpr std::array<std::wstring_view, 28> geraete{
        L"CON",  L"PRN",  L"AUX",  L"NUL",  L"COM1", L"COM2", L"COM3", L"COM4", L"COM5", L"COM6",
        L"COM7", L"COM8", L"COM9", L"LPT1", L"LPT2", L"LPT3", L"LPT4", L"LPT5", L"LPT6", L"LPT7",
        L"LPT8", L"LPT9", L"COM\u00B9", L"COM\u00B2", L"COM\u00B3", L"LPT\u00B9", L"LPT\u00B2",
        L"LPT\u00B3"};
    const std::wstring name = ziel.filename().native();
    std::wstring_view stamm(name);
    stamm = stamm.substr(0, stamm.find(L'.'));
    while (!stamm.empty() && stamm.back() == L' ') stamm.remove_suffix(1);
    for (const std::wstring_view geraet : geraete) {
        if (CompareStringOrdinal(stamm.data(), static_cast<int>(stamm.size()), geraet.data(),
                                 static_cast<int>(geraet.size()), TRUE) == CSTR_EQUAL) {
            return true;
        }
    }
    return false;
}

// Hidden, so that Explorer does not show a file a killed run left; held open
// without leave to delete it, so that another run's clean-up passes it by.
HANDLE oeffneVersteckt(const fs::path& pfad) {
    return CreateFileW(pfad.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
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

// What the name leads to, through links, as the file system answers when asked
// for attributes only: a file on a disk, a folder, or a device or a pipe
// ("\\.\NUL", "\\.\pipe\..."). Where it cannot be opened even for that, the
// entry in its folder tells.
Zielart artVon(const fs::path& ziel) {
    if (istGeraetename(ziel)) return Zielart::keineDatei;
    const HANDLE datei = CreateFileW(ziel.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (datei == INVALID_HANDLE_VALUE) {
        const DWORD eintrag = GetFileAttributesW(ziel.c_str());
        if (eintrag == INVALID_FILE_ATTRIBUTES) return Zielart::nichts;
        if ((eintrag & FILE_ATTRIBUTE_DEVICE) != 0) return Zielart::keineDatei;
        if ((eintrag & FILE_ATTRIBUTE_DIRECTORY) != 0) return Zielart::ordner;
        return Zielart::gewoehnlicheDatei;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    Zielart art = Zielart::keineDatei;
    if (GetFileType(datei) == FILE_TYPE_DISK && GetFileInformationByHandle(datei, &info) != 0 &&
        (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0) {
        art = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Zielart::ordner
                                                                      : Zielart::gewoehnlicheDatei;
    }
    CloseHandle(datei);
    return art;
}

// A read-only file is left alone: the system would refuse to replace it, and
// says so in the same words.
std::error_code schreibschutz(const fs::path& ziel) {
    const DWORD attribute = GetFileAttributesW(ziel.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_READONLY) == 0) {
        return {};
    }
    return systemfehler(ERROR_ACCESS_DENIED);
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

std::error_code oeffneNeu(const fs::path& ziel, Neu& neu) {
    DWORD grund = ERROR_FILE_EXISTS;
    for (int versuch = 0; versuch < 100; ++versuch) {
        neu.pfad = ordnerVon(ziel) / temporaerName(ziel);
        const HANDLE datei = oeffneVersteckt(neu.pfad);
        if (datei != INVALID_HANDLE_VALUE) {
            neu.griff = reinterpret_cast<Griff>(datei);
            return {};
        }
        grund = GetLastError();
        if (grund != ERROR_FILE_EXISTS && grund != ERROR_ALREADY_EXISTS) break;
    }
    neu.pfad.clear();
    return systemfehler(grund);
}

// The finished file becomes an ordinary one that its owner may write, whatever
// the attributes of a file it replaces; done while it is still held open.
std::error_code fertigstellen(Neu& neu, const fs::path&) {
    FILE_BASIC_INFO info{};
    info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return erfolgOder(
        SetFileInformationByHandle(handle(neu.griff), FileBasicInfo, &info, sizeof info));
}

// A write that takes no byte found no room.
std::error_code schreibeInDatei(Griff griff, const char* daten, std::size_t anzahl,
                                std::size_t& geschrieben) {
    constexpr std::size_t hoechstens = 1u << 30;  // what one call takes, well within a DWORD
    const auto teil = static_cast<DWORD>(anzahl < hoechstens ? anzahl : hoechstens);
    DWORD anzahlGeschrieben = 0;
    if (!WriteFile(handle(griff), daten, teil, &anzahlGeschrieben, nullptr)) {
        return letzterFehler();
    }
    if (anzahlGeschrieben == 0) return systemfehler(ERROR_HANDLE_DISK_FULL);
    geschrieben = anzahlGeschrieben;
    return {};
}

std::error_code aufPlatte(Griff griff) { return erfolgOder(FlushFileBuffers(handle(griff))); }

void schonSchreiben(Griff, long long, long long) {}

std::error_code schliesse(Griff griff) { return erfolgOder(CloseHandle(handle(griff))); }

std::error_code ersetze(const fs::path& von, const fs::path& nach) {
    return erfolgOder(
        MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

// Written through, the move is on disk once it returns.
std::error_code ordnerAufPlatte(const fs::path&) { return {}; }

}  // namespace valdrome::zieldateisystem
