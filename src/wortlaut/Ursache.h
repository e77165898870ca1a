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

// How a message words a system error: ursache() for the user; the tests of the
// conversion take the system's own text.
using Ursachenwort = std::string (*)(const std::error_code& fehler);

// A failed run in the words of the run's language; the one place where its
// failures become text. Every message about one of the run's files has this one
// form: the file's name, its path in quotes, what happened, the reason where
// there is one, and a period at the end.
//   Die Layerdatei "C:\Pläne\liste.txt" kann nicht geöffnet werden: Datei oder Ordner nicht gefunden.
// A failure that concerns no file is its own text, translated, with the reason
// where there is one.
std::string wortlaut(const Umwandlungsfehler& fehler, Ursachenwort ursachenwort = ursache);

// The cause of a failed run as the window's error box and the command line show
// it, in the language of the run.
std::string ursacheVon(const std::exception& fehler);

}  // namespace valdrome
