#pragma once

#include <string>
#include <string_view>

namespace valdrome {

// Cleans a name of the layer list for the DXF file: DOS umlauts become their
// code page 1252 letters, and characters that layer names cannot hold are
// replaced, in nineteen fixed steps. The clean name goes to ziel, whose memory
// serves again for the many names of a list.
void sonderz(std::string_view strsonderz, std::string& ziel);

}  // namespace valdrome
