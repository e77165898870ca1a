#pragma once

#include <filesystem>

#include "ablauf/Konfigurationspfad.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// The window a run starts from, as the run needs it: the settings it shows,
// a lock that keeps it from taking input while the work goes on, and the end
// of the program.
class Ausgangsfenster {
public:
    virtual ~Ausgangsfenster() = default;

    virtual Umwandlungsoptionen optionen() const = 0;

    // The mapping file its runs take when it exists: the office's file beside
    // the program.
    virtual std::filesystem::path konfigdatei() const { return ValdromeConfPfad(); }

    // No input and the busy cursor, until entsperren(); what the user did
    // meanwhile is dropped rather than acted on late.
    virtual void sperren() = 0;
    virtual void entsperren() = 0;

    // Ends the program with this exit status as soon as control is back in
    // the window's event loop; nothing more is asked.
    virtual void beenden(int status) = 0;
};

}  // namespace valdrome
