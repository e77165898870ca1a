#pragma once

#include "win32/Griffe.h"

namespace valdrome::win32 {

// The resource ID of the program's icon, in valdrome.rc.
inline constexpr int programmsymbolId = 1;

// The font the system uses for messages and dialogs, at this dpi: what the
// user chose in the display settings, scaled for the monitor.
Schriftgriff nachrichtenschrift(unsigned dpi);

// The program's icon in the size the system uses at this dpi for the metric
// given (SM_CXICON or SM_CXSMICON), picked from the sizes in the resource.
Symbolgriff programmsymbol(int metrik, unsigned dpi);

}  // namespace valdrome::win32
