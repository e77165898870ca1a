/*
 * Keeps the language of the run in one variable shared by all callers, and translates German texts
 * through a sorted catalog. tr reads that variable on each call, so setzeSprache must run before
 * texts are fetched.
 */
#include "app/Sprache.h"

#include <algorithm>

#include "app/sprache/Katalog.h"
#include "plattform/Systemsprache.h"

namespace valdrome {
namespace {

Sprache laufsprache = Sprache::Deutsch;

}  // namespace

Sprache sprache() { return laufsprache; }

void setzeSprache(Sprache neu) { laufsprache = neu; }

Sprache spracheFuer(std::string_view sprachcode) {
    // Only an empty code or exactly "de" selects German; every other code, regional variants
    // included, selects English.
    return sprachcode.empty() || sprachcode == "de" ? Sprache::Deutsch : Sprache::Englisch;
}

Sprache spracheDesSystems() { return spracheFuer(systemsprache()); }

std::string_view tr(std::string_view deutsch) {
    if (laufsprache == Sprache::Deutsch) return deutsch;
    const auto& texte = katalog::englischeTexte;
    // A binary search, so the catalog must be sorted by its German text; a text not found comes
    // back in German.
    const auto eintrag = std::lower_bound(
        texte.begin(), texte.end(), deutsch,
        [](const katalog::Eintrag& e, std::string_view text) { return e.deutsch < text; });
    if (eintrag == texte.end() || eintrag->deutsch != deutsch) return deutsch;
    return eintrag->uebersetzt;
}

std::string tr(std::string_view deutsch, std::initializer_list<std::string_view> werte) {
    const std::string_view text = tr(deutsch);
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ziffer = i + 1 < text.size() ? text[i + 1] : '\0';
        // %1 to %9 take the matching value: "%1 von %2" with {"3", "5"} gives "3 von 5". A % with
        // no matching value stays as written.
        if (text[i] == '%' && ziffer >= '1' && ziffer <= '9' &&
            static_cast<std::size_t>(ziffer - '1') < werte.size()) {
            ergebnis += *(werte.begin() + (ziffer - '1'));
            ++i;
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

}  // namespace valdrome
