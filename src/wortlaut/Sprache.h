#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "grundtypen/Uebersetzbar.h"

namespace valdrome {

// The languages the program speaks. German is its own: every text is written
// in German in the code and is the key under which the other languages find it.
enum class Sprache { Deutsch, Englisch };

// The language of this program run, chosen once at the start by each front end.
Sprache sprache();
void setzeSprache(Sprache sprache);

// German for a German system and for one that names no language (the C or
// POSIX locale, as on a server), English for every other.
Sprache spracheFuer(std::string_view sprachcode);
Sprache spracheDesSystems();

// A text a person reads, in the language of the run. The German text is the key;
// a text the catalogue (en.po, built into the program) does not hold
// comes back as it is. Every literal given to tr() must be in the catalogue:
// the test valdrome_katalog fails otherwise.
std::string_view tr(std::string_view deutsch);

// A translated text with its placeholders %1, %2, ... filled in.
std::string tr(std::string_view deutsch, std::initializer_list<std::string_view> werte);

}  // namespace valdrome
