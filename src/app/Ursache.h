#pragma once

#include <exception>
#include <string>
#include <system_error>

#include "grundtypen/Fehler.h"

namespace valdrome {

// A system error as the user reads it: the common causes (file not found,
// access denied, disk full ...) in the program's own words in the language of
// the run, the same on every system; any other in the system's own text.
std::string ursache(const std::error_code& fehler);

// A message about one of the run's files, in the language of the run.
std::string wortlaut(const Dateimeldung& meldung);

// The cause of a failed run as the window's error box and the command line show
// it, in the language of the run.
std::string ursacheVon(const std::exception& fehler);

}  // namespace valdrome
