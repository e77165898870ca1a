#pragma once

#include <filesystem>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "umwandlung/Attributwahl.h"
#include "umwandlung/Konfigurationspruefung.h"

namespace valdrome {

// The values of the mapping file that layers of the list took and AutoCAD does
// not take: the file, each value with its line, what AutoCAD expects and how
// many layers carry it, in one paragraph. Empty when there are none.
std::string zuordnungswarnung(const std::vector<Zuordnungsmangel>& maengel,
                              const std::filesystem::path& konfigdatei);

// One value of the mapping file that AutoCAD does not take, for the layer
// that carries it: the value, its line and what AutoCAD expects.
std::string zeilenmangel(Zuordnungsmangel::Art art, std::size_t zeile, std::string_view wert,
                         bool abgeschnitten);

// A mapping file checked on its own, line by line in the order of the file:
// each entry with its kind, code and value and whether AutoCAD takes it (and
// if not, what it expects), each line of a kind that gives no entry and why;
// then how many entries there are and how many AutoCAD does not take.
std::vector<std::string> konfigurationsbericht(const Konfigurationsbefund& befund);

}  // namespace valdrome
