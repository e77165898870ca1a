/*
 * Builds the two benchmark inputs as text with CR LF line ends. The layer list puts numbered
 * records under group lines and closes with an eF line. The mapping file repeats the built-in pen,
 * line style and colour values for each code. Records cycle through eight name stems and through
 * pens, line styles and colours, so every table row occurs.
 */
#include "Eingaben.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "layers/Attributtabellen.h"
#include "support/Layerliste.h"

namespace valdrome::bench {

namespace {

// A level-2 group line opens every 32 records and a level-1 group line every 1024, so each level-1
// group holds 32 level-2 groups.
constexpr int layerJeEbene2 = 32;
constexpr int layerJeEbene1 = 1024;

// Name stems as they come from the export, in code page 437.
constexpr std::array<std::string_view, 8> namensstaemme{{
    "W\x84nde tragend",
    "T\x81ren/Fenster",
    "Ma\xE1"
    "e, Text",
    "\x99"
    "ffnungen (DD)",
    "Decke=Beton",
    "Achsen <A>",
    "St\x81tzen: St",
    "Schraffur__alt",
}};

std::string nummeriert(std::string_view format, int nummer) {
    char text[32];
    // The format's data() goes straight to snprintf, so it must end in a null; every caller passes
    // a literal.
    std::snprintf(text, sizeof text, format.data(), nummer);
    return text;
}

void zeile(std::string& text, std::string_view inhalt) {
    text.append(inhalt);
    text.append("\r\n");
}

// Colour codes 1 to 15, then -1 to -15.
int farbcode(int i) {
    const int n = i % 30;
    // i=0 gives 1, i=14 gives 15, i=15 gives -1, i=29 gives -15, and i=30 starts over at 1.
    return n < 15 ? n + 1 : 14 - n;
}

std::string layerzeile(int i) {
    const std::string_view stamm = namensstaemme[static_cast<std::size_t>(i) % namensstaemme.size()];
    const std::string langname = std::string(stamm) + nummeriert(" %05d", i + 1);
    // For example, i=0 takes the stem starting with W and gives the short name W00001; other stems
    // give L and the number.
    const std::string kurzname = std::string(1, stamm.front() == 'W' ? 'W' : 'L') +
                                 nummeriert("%05d", i + 1);
    return test::layerzeile("u", langname, kurzname, nummeriert("%2d", i % 8 + 1),
                            nummeriert("%2d", i % 15 + 1), nummeriert("%3d", farbcode(i)));
}

// Values right-aligned in the last three columns.
std::string zahlzeile(std::string_view wort, std::string_view code, std::string_view wert) {
    std::string zeile = std::string(wort) + " " + std::string(code);
    zeile.resize(10, ' ');
    // The word and code are padded to 10 characters, then wert is right-aligned in three, so wert
    // must have at most three characters.
    return zeile + std::string(3 - wert.size(), ' ') + std::string(wert);
}

// The linetype name from column 13 on.
std::string strichzeile(std::string_view code, std::string_view name) {
    std::string zeile = "Strich " + std::string(code);
    zeile.resize(12, ' ');
    return zeile + std::string(name);
}

}  // namespace

std::string layerliste(int layeranzahl) {
    std::string text;
    for (int i = 0; i < layeranzahl; ++i) {
        if (i % layerJeEbene1 == 0) {
            zeile(text, test::gruppenzeile("g", nummeriert("Geschoss %02d", i / layerJeEbene1)));
        }
        if (i % layerJeEbene2 == 0) {
            zeile(text, test::gruppenzeile("b", nummeriert("Bauteil %03d", i / layerJeEbene2)));
        }
        zeile(text, layerzeile(i));
    }
    zeile(text, "eF");
    return text;
}

std::string konfiguration() {
    std::string text;
    zeile(text, "# Valdrome: Stifte, Strichtypen und Farben wie eingebaut");
    zeile(text, "# Stift n: Linienst\xE4rke in 1/100 mm");
    for (int n = 1; n <= 8; ++n) {
        const std::string code = std::to_string(n);
        zeile(text, zahlzeile("Stift", code, Stift(code)));
    }
    zeile(text, "# Strich n: Linientyp ab Spalte 13");
    for (int n = 1; n <= 15; ++n) {
        const std::string code = std::to_string(n);
        zeile(text, strichzeile(code, Strich(code)));
    }
    zeile(text, "# Farbe n: Farbnummer; Zeilen 16 bis 30 f\xFCr -1 bis -15");
    for (int i = 0; i < 30; ++i) {
        const std::string code = std::to_string(farbcode(i));
        zeile(text, zahlzeile("Farbe", code, Farbe(code)));
    }
    return text;
}

}  // namespace valdrome::bench
