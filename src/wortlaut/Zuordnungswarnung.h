#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "umwandlung/Attributwahl.h"

namespace valdrome {

// The values of the mapping file that layers of the list took and AutoCAD does
// not take: the file, each value with its line, what AutoCAD expects and how
// many layers carry it, in one paragraph. Empty when there are none.
std::string zuordnungswarnung(const std::vector<Zuordnungsmangel>& maengel,
                              const std::filesystem::path& konfigdatei);

}  // namespace valdrome
