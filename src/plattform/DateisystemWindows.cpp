#include <string>

#include "plattform/Dateisystem.h"
#include "plattform/Windows.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

constexpr DWORD keineDatei = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN |
                             FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;

}  // namespace

bool FileExist(const fs::path& dateiname) {
    if (dateiname.empty()) return false;
    // The entry itself, as a look into its folder shows it.
    const DWORD eintrag = GetFileAttributesW(dateiname.c_str());
    if (eintrag == INVALID_FILE_ATTRIBUTES || (eintrag & keineDatei) != 0) return false;

    // What the name leads to, through links: a file on a disk, not a device or a
    // pipe. Asking for attributes only is not refused by another program's share
    // mode; should it be refused all the same, the entry alone decides.
    const HANDLE datei = CreateFileW(dateiname.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (datei == INVALID_HANDLE_VALUE) {
        const DWORD grund = GetLastError();
        return (grund == ERROR_SHARING_VIOLATION || grund == ERROR_ACCESS_DENIED) &&
               (eintrag & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool gewoehnlich = GetFileType(datei) == FILE_TYPE_DISK &&
                             GetFileInformationByHandle(datei, &info) != 0 &&
                             (info.dwFileAttributes & keineDatei) == 0;
    CloseHandle(datei);
    return gewoehnlich;
}

fs::path programmverzeichnis() {
    std::wstring puffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = GetModuleFileNameW(nullptr, puffer.data(),
                                                static_cast<DWORD>(puffer.size()));
        if (laenge == 0) return fs::current_path();
        if (laenge < puffer.size()) {
            puffer.resize(laenge);
            return fs::path(puffer).parent_path();
        }
        puffer.resize(puffer.size() * 2);
    }
}

// Windows has no signal for it: the write simply fails.
void dateigrenzeAlsSchreibfehler() {}

}  // namespace valdrome
