#include "app/Sprache.h"

namespace valdrome {
namespace {

Sprache laufsprache = Sprache::Deutsch;

}  // namespace

Sprache sprache() { return laufsprache; }

void setzeSprache(Sprache neu) { laufsprache = neu; }

// Until the English catalogue is built in, every text stays German.
std::string_view tr(std::string_view deutsch) { return deutsch; }

std::string tr(std::string_view deutsch, std::initializer_list<std::string_view> werte) {
    const std::string_view text = tr(deutsch);
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ziffer = i + 1 < text.size() ? text[i + 1] : '\0';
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
