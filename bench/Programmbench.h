#pragma once

#include <filesystem>

namespace valdrome::bench {

// The program valdrome started as a script starts it, in a process of its own:
// --version, and a whole conversion of the list on its command line, each with
// its peak memory, beside the start of an empty process and the same
// conversion inside this process. The DXF file goes into the given folder.
void registriereProgrammlaeufe(const std::filesystem::path& liste, const std::filesystem::path& ordner);

}  // namespace valdrome::bench
