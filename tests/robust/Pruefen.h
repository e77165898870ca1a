#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "support/Dateien.h"
#include "support/Wohlgeformt.h"

namespace valdrome::test {

// The system's text for an error number, as a message quotes it.
inline std::string systemtext(int fehlernummer) {
    return std::system_category().message(fehlernummer);
}

// The cause as the program's messages give it: its own German words for the
// common causes, the system's text for any other.
inline std::string ursachentext(int fehlernummer) {
    static const std::map<int, std::string> eigene{
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Zugriff verweigert"},
        {ENOSPC, "Kein Platz mehr auf dem Datentr\xC3\xA4ger"},
        {EROFS, "Schreibgesch\xC3\xBCtztes Dateisystem"},
        {EFBIG, "Datei zu gro\xC3\x9F"},
        {EIO, "Ein-/Ausgabefehler"},
    };
    const auto eigener = eigene.find(fehlernummer);
    return eigener != eigene.end() ? eigener->second : systemtext(fehlernummer);
}

// Every entry below a folder with its kind, permissions and content (the bytes
// of a file, the target of a link), to tell whether a run changed anything.
using Ordnerabbild = std::map<std::string, std::string>;

inline Ordnerabbild abbild(const std::filesystem::path& wurzel) {
    namespace fs = std::filesystem;
    Ordnerabbild eintraege;
    for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path& pfad = it->path();
        struct stat info {};
        ::lstat(pfad.c_str(), &info);
        std::string beschreibung = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid);
        // Appended piece by piece: " " + text trips a false warning of GCC 12 at -O3.
        if (S_ISLNK(info.st_mode)) beschreibung.append(" -> ").append(fs::read_symlink(pfad).string());
        if (S_ISREG(info.st_mode)) beschreibung.append(" ").append(leseDatei(pfad));
        eintraege[fs::relative(pfad, wurzel).string()] = std::move(beschreibung);
    }
    return eintraege;
}

// The entries that were added, removed or changed, by name.
inline std::vector<std::string> unterschiede(const Ordnerabbild& vorher, const Ordnerabbild& nachher) {
    std::vector<std::string> liste;
    for (const auto& [name, inhalt] : vorher) {
        const auto danach = nachher.find(name);
        if (danach == nachher.end()) liste.push_back("removed: " + name);
        else if (danach->second != inhalt) liste.push_back("changed: " + name);
    }
    for (const auto& [name, inhalt] : nachher) {
        if (!vorher.contains(name)) liste.push_back("added: " + name);
    }
    return liste;
}

// The temporary files of a run that were left in a folder.
inline std::vector<std::string> temporaereDateien(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        if (name.starts_with(".") && name.ends_with(".tmp")) namen.push_back(name);
    }
    return namen;
}

}  // namespace valdrome::test
