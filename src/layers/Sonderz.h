#pragma once

#include <string>
#include <string_view>

namespace valdrome {

// The bytes of a name: the DOS code page's, as Allplan exports a list, or
// already code page 1252, from a list saved as UTF-8 or UTF-16.
enum class Namensbytes : unsigned char { Dos, Cp1252 };

// Cleans a name of the layer list for the DXF file: DOS umlauts become their
// code page 1252 letters, and characters that layer names cannot hold are
// replaced, in nineteen fixed steps. In code page 1252 the letters are there
// already: only ß becomes "ss", as the DOS ß does, and the other steps are the
// same. The clean name goes to ziel, whose memory serves again for the many
// names of a list.
void sonderz(std::string_view strsonderz, std::string& ziel,
             Namensbytes bytes = Namensbytes::Dos);

}  // namespace valdrome
