#include "plattform/Fehlerart.h"

namespace valdrome {

Fehlerart errnoFehlerart(int nummer);

// The system's own errors are values of errno here.
Fehlerart systemfehlerart(int code) { return errnoFehlerart(code); }

}  // namespace valdrome
