#include "plattform/Dateisystem.h"

#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace valdrome {

namespace fs = std::filesystem;

#ifdef _WIN32

bool FileExist(const fs::path& dateiname) {
    const DWORD attribute = GetFileAttributesW(dateiname.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) return false;
    constexpr DWORD keineDatei = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN |
                                 FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;
    return (attribute & keineDatei) == 0;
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

#else

bool FileExist(const fs::path& dateiname) {
    struct stat info {};
    return ::stat(dateiname.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

fs::path programmverzeichnis() {
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    return fehler ? fs::current_path() : programm.parent_path();
}

#endif

bool gleicheDatei(const fs::path& a, const fs::path& b) {
    std::error_code fehler;
    return fs::equivalent(a, b, fehler) && !fehler;
}

std::string alsText(const fs::path& pfad) {
    const std::u8string text = pfad.u8string();
    return std::string(text.begin(), text.end());
}

std::string systemgrund(int fehlernummer) {
    return std::system_category().message(fehlernummer);
}

}  // namespace valdrome
