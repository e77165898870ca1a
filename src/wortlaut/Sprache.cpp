/*
 * Keeps the language of the run in one file-local variable and translates German texts through the
 * built-in English catalogue. setzeSprache has to run before texts are made, since tr reads the
 * variable on every call.
 */
#include "wortlaut/Sprache.h"

#include <algorithm>

#include "grundtypen/Uebersetzbar.h"
#include "plattform/Systemsprache.h"
#include "wortlaut/Katalog.h"

namespace valdrome {
namespace {

Sprache laufsprache = Sprache::Deutsch;

}  // namespace

Sprache sprache() { return laufsprache; }

void setzeSprache(Sprache neu) { laufsprache = neu; }

Sprache spracheFuer(std::string_view sprachcode) {
    return sprachcode.empty() || sprachcode == "de" ? Sprache::Deutsch : Sprache::Englisch;
}

Sprache spracheDesSystems() { return spracheFuer(systemsprache()); }

std::string_view tr(std::string_view deutsch) {
    if (laufsprache == Sprache::Deutsch) return deutsch;
    const auto& texte = katalog::englischeTexte;
    // lower_bound needs the catalogue sorted by German text under the same < comparison; a text
    // that is not found comes back in German.
    const auto eintrag = std::lower_bound(
        texte.begin(), texte.end(), deutsch,
        [](const katalog::Eintrag& e, std::string_view text) { return e.deutsch < text; });
    if (eintrag == texte.end() || eintrag->deutsch != deutsch) return deutsch;
    return eintrag->uebersetzt;
}

std::string tr(std::string_view deutsch, std::initializer_list<std::string_view> werte) {
    return mitWerten(tr(deutsch), werte);
}

}  // namespace valdrome
