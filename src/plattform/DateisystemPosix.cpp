/*
 * POSIX answers to the file-system questions: stat for ordinary files, /proc for the program's
 * folder, and SIGXFSZ ignored.
 */
#include <sys/stat.h>

#include <csignal>
#include <system_error>

#include "plattform/Dateisystem.h"

namespace valdrome {

namespace fs = std::filesystem;

bool FileExist(const fs::path& dateiname) {
    struct stat info {};
    return ::stat(dateiname.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

fs::path programmverzeichnis() {
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    // Where /proc/self/exe cannot be read, the working folder is returned instead.
    return fehler ? fs::current_path() : programm.parent_path();
}

void dateigrenzeAlsSchreibfehler() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace valdrome
