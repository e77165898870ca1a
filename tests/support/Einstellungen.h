#pragma once

#include <string_view>

#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome::test {

// The settings of a run as words, the same on the command line of
// valdrome_umwandeln and in optionen.txt of a case folder, so that a case can be
// run by hand with the words of its file:
//   --kurz --ebene1 --ebene2 --beschriftung --stift --strich --farbe
//   --kennung1=X --kennung2=X --kennung3=X   (X may be empty)
// Sets what the word says; false for a word that is none of these.
inline bool einstellen(Umwandlungsoptionen& optionen, std::string_view wort) {
    if (wort == "--kurz") optionen.LangeLayernamen = false;
    else if (wort == "--ebene1") optionen.Ebene1 = true;
    else if (wort == "--ebene2") optionen.Ebene2 = true;
    else if (wort == "--beschriftung") optionen.Beschriftung = true;
    else if (wort == "--stift") optionen.StiftUebernehmen = true;
    else if (wort == "--strich") optionen.StrichUebernehmen = true;
    else if (wort == "--farbe") optionen.FarbeUebernehmen = true;
    else if (wort.starts_with("--kennung1=")) optionen.KennungE1 = wort.substr(11);
    else if (wort.starts_with("--kennung2=")) optionen.KennungE2 = wort.substr(11);
    else if (wort.starts_with("--kennung3=")) optionen.KennungE3 = wort.substr(11);
    else return false;
    return true;
}

}  // namespace valdrome::test
