#pragma once

#include <filesystem>
#include <string>

#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome::bench {

// A preview of the list with these settings, named "Vorschau/<name>".
void registriereVorschau(const std::string& name, const Umwandlungsoptionen& optionen,
                         const std::filesystem::path& liste, const std::filesystem::path& konfig);

}  // namespace valdrome::bench
