/*
 * Joins the program's folder with the default mapping file name.
 */
#include "ablauf/Konfigurationspfad.h"

#include "plattform/Dateisystem.h"

namespace valdrome {

std::filesystem::path ValdromeConfPfad() { return programmverzeichnis() / "valdrome.cfg"; }

}  // namespace valdrome
