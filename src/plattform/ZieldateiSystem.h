#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

// The system's side of a Zieldatei (Zieldatei.cpp): what lies at the target, how
// the new content is kept out of sight until it is complete, and how it then
// replaces the target. One implementation for POSIX (ZieldateiPosix.cpp), one
// for Windows (ZieldateiWindows.cpp), chosen by CMake; what both share is in
// ZieldateiSystem.cpp. Every failure comes back as an error code in the system's
// category, with the system's own reason.
namespace valdrome::zieldateisystem {

// The system's handle of an open file: a descriptor on POSIX, a HANDLE on
// Windows. -1 is neither.
using Griff = std::intptr_t;
inline constexpr Griff keinGriff = -1;

// Writing through a symbolic link replaces the file it points to, not the link.
std::filesystem::path wirklichesZiel(const std::filesystem::path& ziel);

// What lies at the target, through links. Only nothing or an ordinary file may
// be replaced: moving a file over a device, a pipe or a socket would put a file
// in its place. On Windows the names of devices (NUL, CON, COM1, "nul.dxf" ...)
// are no files either, whether they exist or not.
enum class Zielart { nichts, gewoehnlicheDatei, ordner, keineDatei };
Zielart artVon(const std::filesystem::path& ziel);

// Why the target may not be replaced, or nothing when it may.
std::error_code schreibschutz(const std::filesystem::path& ziel);

// Removes what runs for this target that were killed left behind, and only that;
// a file that another run still writes is left alone.
void raeumeAuf(const std::filesystem::path& ziel);

// A new file for the content, beside the target. Where the system can, it has
// no name yet (pfad stays empty), so that nothing is left if the process dies.
struct Neu {
    Griff griff = keinGriff;
    std::filesystem::path pfad;
};
std::error_code oeffneNeu(const std::filesystem::path& ziel, Neu& neu);

// Once the content is on disk: gives an unnamed file its name beside the target
// and makes the file an ordinary one, ready to be moved.
std::error_code fertigstellen(Neu& neu, const std::filesystem::path& ziel);

// Writes the first bytes of daten, at least one, and tells how many.
std::error_code schreibeInDatei(Griff griff, const char* daten, std::size_t anzahl,
                                std::size_t& geschrieben);
std::error_code aufPlatte(Griff griff);
// Starts writing a range to disk without waiting; only a hint.
void schonSchreiben(Griff griff, long long von, long long anzahl);
std::error_code schliesse(Griff griff);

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

}  // namespace valdrome::zieldateisystem
