#pragma once

#include <string>

namespace valdrome::bench {

// A layer list as the export writes it, with the given number of layer records
// under level-1 and level-2 groups. Names carry DOS umlauts and characters that
// the clean-up replaces; pens run through 1 to 8, line styles through 1 to 15,
// colours through 1 to 15 and -1 to -15, so that every table row is used.
std::string layerliste(int layeranzahl);

// A mapping file that gives the built-in tables again: 8 pen lines, 15 line
// style lines and 30 colour lines under headings that the reading skips.
std::string konfiguration();

}  // namespace valdrome::bench
