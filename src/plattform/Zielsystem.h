#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

// The system's side of a Zieldatei (Zieldatei.cpp): how its new content is kept
// out of sight until it is complete, and how it then replaces the target. One
// implementation for POSIX (ZielsystemPosix.cpp), one for Windows
// (ZielsystemWindows.cpp). Failures come back as an error code or, where a
// function returns a descriptor, as -1 with errno set.
namespace valdrome::zielsystem {

// Writing through a symbolic link replaces the file it points to, not the link.
std::filesystem::path wirklichesZiel(const std::filesystem::path& ziel);

// True, with errno telling why, when the target may not be replaced.
bool schreibgeschuetzt(const std::filesystem::path& ziel);

// Removes what runs for this target that were killed left behind, and only that;
// a file that another run still writes is left alone.
void raeumeAuf(const std::filesystem::path& ziel);

// A new file for the content, beside the target. Where the system can, it has
// no name yet (pfad stays empty), so that nothing is left if the process dies.
struct Neu {
    int fd = -1;
    std::filesystem::path pfad;
};
Neu oeffneNeu(const std::filesystem::path& ziel);

// Once the content is on disk: gives an unnamed file its name beside the target
// and makes the file an ordinary one, ready to be moved.
std::error_code fertigstellen(Neu& neu, const std::filesystem::path& ziel);

long schreibeInDatei(int fd, const char* daten, std::size_t anzahl);
bool aufPlatte(int fd);
// Starts writing a range to disk without waiting; only a hint.
void schonSchreiben(int fd, long long von, long long anzahl);
int schliesse(int fd);

std::error_code ersetze(const std::filesystem::path& von, const std::filesystem::path& nach);
// Makes a move in this folder survive a power cut.
std::error_code ordnerAufPlatte(const std::filesystem::path& ordner);

// The temporary names of a target: ".NAME.xxxxxxxx.tmp" beside it, with eight
// random lower-case letters and digits. Kept as paths throughout: on Windows a
// detour through narrow text would lose the characters the code page lacks.
std::filesystem::path temporaerName(const std::filesystem::path& ziel);
bool istTemporaerName(const std::filesystem::path& ziel, const std::filesystem::path& name);

// The folder that holds the target.
std::filesystem::path ordnerVon(const std::filesystem::path& ziel);

}  // namespace valdrome::zielsystem
