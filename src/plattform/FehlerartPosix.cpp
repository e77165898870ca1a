#include "plattform/Fehlerart.h"

namespace valdrome {

// The system's own errors are values of errno here.
Fehlerart systemfehlerart(int code) { return errnoFehlerart(code); }

}  // namespace valdrome
