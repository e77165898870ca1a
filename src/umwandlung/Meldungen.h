#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "grundtypen/Fehler.h"

namespace valdrome {

// The files of a run, as its messages name them.
enum class Datei { Layerdatei, DxfDatei, Konfigurationsdatei };

// Every message of a run about one of its files has this one form: the file's
// name, its path in quotes, what happened, the reason where there is one, and a
// period at the end.
//   Die Layerdatei "C:\Pläne\liste.txt" kann nicht geöffnet werden: No such file or directory.
std::string dateimeldung(Datei datei, const std::filesystem::path& pfad, std::string_view was,
                         std::string_view grund = {});

// The message for a failure that was reported without the file's role.
std::string dateimeldung(Datei datei, const Dateifehler& fehler);

}  // namespace valdrome
