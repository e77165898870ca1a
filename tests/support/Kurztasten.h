#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace valdrome::test {

// The mnemonics a caption marks: the character after each single &, in lower
// case, since Alt+S and Alt+s choose the same control ("&&" shows an & and
// marks nothing). A caption may mark one at most.
inline std::vector<std::string> kurztasten(std::string_view beschriftung) {
    std::vector<std::string> tasten;
    for (std::size_t i = 0; i + 1 < beschriftung.size(); ++i) {
        if (beschriftung[i] != '&') continue;
        ++i;
        if (beschriftung[i] == '&') continue;
        // One character of UTF-8: the lead byte and its continuation bytes.
        std::size_t ende = i + 1;
        while (ende < beschriftung.size() && (beschriftung[ende] & 0xC0) == 0x80) ++ende;
        std::string taste(beschriftung.substr(i, ende - i));
        if (taste.size() == 1 && taste[0] >= 'A' && taste[0] <= 'Z') taste[0] += 'a' - 'A';
        tasten.push_back(taste);
    }
    return tasten;
}

}  // namespace valdrome::test
