#pragma once

#include <string_view>

namespace valdrome {

// Marks a German text that a person reads and that is translated where it is
// shown, not where it stands: the catalogue's test finds it in the sources, as
// it finds tr("..."), and the German text is the key there.
constexpr std::string_view zuUebersetzen(std::string_view deutsch) { return deutsch; }

}  // namespace valdrome
