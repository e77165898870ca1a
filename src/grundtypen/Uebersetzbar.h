#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace valdrome {

// Marks a German text that a person reads and that is translated where it is
// shown, not where it stands: the catalogue's test finds it in the sources, as
// it finds tr("..."), and the German text is the key there.
constexpr std::string_view zuUebersetzen(std::string_view deutsch) { return deutsch; }

// A text with its placeholders %1 ... %9 filled in, in one pass over the text,
// so that a value holding "%2" stays as it is. A placeholder without a value
// stays too.
inline std::string mitWerten(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
    std::string text;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char ziffer = i + 1 < vorlage.size() ? vorlage[i + 1] : '\0';
        if (vorlage[i] == '%' && ziffer >= '1' && ziffer <= '9' &&
            static_cast<std::size_t>(ziffer - '1') < werte.size()) {
            text += *(werte.begin() + (ziffer - '1'));
            ++i;
        } else {
            text += vorlage[i];
        }
    }
    return text;
}

}  // namespace valdrome
