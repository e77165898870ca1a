#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "grundtypen/Fehler.h"

namespace valdrome {

// How the German parts of a message become words: the texts (with %1 ... filled
// in) and a system error. The run words its failures in German with the
// system's own cause; a front end words them in the user's language.
struct Wortwahl {
    std::string (*text)(std::string_view deutsch, std::initializer_list<std::string_view> werte);
    std::string (*ursache)(const std::error_code& ursache);
};

// Every message of a run about one of its files has this one form: the file's
// name, its path in quotes, what happened, the reason where there is one, and a
// period at the end.
//   Die Layerdatei "C:\Pläne\liste.txt" kann nicht geöffnet werden: No such file or directory.
std::string wortlaut(const Dateimeldung& meldung, const Wortwahl& wortwahl);

// The failure of a run about one of its files: its text in German with the
// system's cause, its parts for another wording.
Umwandlungsfehler dateifehler(Dateimeldung meldung);

// The parts of a failure that was reported without the file's role.
Dateimeldung teileVon(Datei datei, const Dateifehler& fehler);

}  // namespace valdrome
