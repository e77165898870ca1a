/*
 * Words the findings of the layer-name check as paragraphs: names AutoCAD refuses, names it trims
 * of blanks, and groups it takes for one name. Each list shows at most handvoll entries and then
 * counts the rest. Names are code page 1252 bytes and are made readable by anzeigename before
 * quoting. For equal names, the Namensbefund is asked through verschiedenMitWeg whether other
 * group prefixes or the short/long name form would make every name different, and matching hints
 * are appended.
 */
#include "wortlaut/Namenswarnung.h"

#include <cstddef>
#include <string_view>

#include "wortlaut/Cp1252.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

std::string anzeigename(std::string_view name) {
    std::string text;
    for (const char byte : name) {
        const char32_t zeichen = ausCp1252(byte);
        text += istDruckbaresCp1252Zeichen(zeichen) ? alsUtf8(zeichen) : alsUtf8(U'\uFFFD');
    }
    return text;
}

namespace {

// Names, lines and groups shown per kind; the rest is counted.
constexpr std::size_t handvoll = 5;

// A control character's reason names it.
std::string zitiert(std::string_view name) { return tr("„%1“", {anzeigename(name)}); }

// The first handful of the parts, then how many more there are.
std::string aufzaehlung(const std::vector<std::string>& teile, std::string_view trenner = ", ") {
    std::string text;
    // At most handvoll parts are joined: eight parts give the first five and then "und 3 weitere".
    for (std::size_t i = 0; i < teile.size() && i < handvoll; ++i) {
        if (i > 0) text += trenner;
        text += teile[i];
    }
    // Five or fewer parts need no count of the rest.
    if (teile.size() <= handvoll) return text;
    return tr("%1 und %2 weitere", {text, std::to_string(teile.size() - handvoll)});
}

std::string zeilen(const std::vector<std::size_t>& nummern) {
    // One line number takes the singular; several share the same cap, so seven lines show five
    // numbers and "und 2 weitere".
    if (nummern.size() == 1) return tr("Zeile %1", {std::to_string(nummern.front())});
    std::vector<std::string> teile;
    for (const std::size_t nummer : nummern) teile.push_back(std::to_string(nummer));
    return tr("Zeilen %1", {aufzaehlung(teile)});
}

}  // namespace

std::string ablehnungsgrund(const AbgelehnterName& name) {
    switch (name.mangel) {
        case Namensmangel::leer: return std::string(tr("leerer Name"));
        case Namensmangel::zuLang:
            // The length is counted in bytes, which here are code page 1252 characters, one byte
            // each.
            return tr("%1 Zeichen, höchstens %2", {std::to_string(name.stelle.name.size()),
                                                   std::to_string(autocadnamen::hoechstlaenge)});
        // The forbidden character is quoted as a one-character name, so a control character would
        // show as U+FFFD.
        case Namensmangel::verbotenesZeichen: return zitiert(std::string_view(&name.zeichen, 1));
        // A control character is named by its byte in hex, two digits wide.
        case Namensmangel::steuerzeichen: return tr("Steuerzeichen 0x%1", {hexadezimal(static_cast<unsigned char>(name.zeichen), 2)});
    }
    return {};
}

namespace {

std::string abgelehnt(const std::vector<AbgelehnterName>& namen) {
    std::vector<std::string> teile;
    for (const AbgelehnterName& name : namen) {
        // Each entry gives the name, its line and the reason; the sentence before it states the
        // full count, even where the list is capped.
        teile.push_back(tr("%1 (Zeile %2, %3)", {zitiert(name.stelle.name),
                                                 std::to_string(name.stelle.zeile),
                                                 ablehnungsgrund(name)}));
    }
    // One name takes the singular sentence; any other count takes the plural with its number.
    if (namen.size() == 1) {
        return tr("AutoCAD wird die DXF-Datei nicht öffnen, weil es einen Layernamen nicht "
                  "zulässt: %1.",
                  {aufzaehlung(teile)});
    }
    return tr("AutoCAD wird die DXF-Datei nicht öffnen, weil es %1 Layernamen nicht zulässt: %2.",
              {std::to_string(namen.size()), aufzaehlung(teile)});
}

std::string mitBlanks(const std::vector<Namensstelle>& namen) {
    std::vector<std::string> teile;
    for (const Namensstelle& name : namen) {
        teile.push_back(tr("%1 (Zeile %2)", {zitiert(name.name), std::to_string(name.zeile)}));
    }
    // One name takes the singular sentence; any other count takes the plural with its number.
    if (namen.size() == 1) {
        return tr("AutoCAD nimmt einen Layernamen ohne die Leerzeichen an seinem Anfang oder Ende: "
                  "%1.",
                  {aufzaehlung(teile)});
    }
    return tr("AutoCAD nimmt %1 Layernamen ohne die Leerzeichen an ihrem Anfang oder Ende: %2.",
              {std::to_string(namen.size()), aufzaehlung(teile)});
}

// One group of names that AutoCAD takes for one: each spelling with where it
// stands, "„Wand“ (Zeile 4) = „wand “ (Zeile 30)".
std::string gruppe(const std::vector<Namensstelle>& stellen) {
    std::vector<std::string> schreibweisen;
    std::vector<std::vector<std::size_t>> nummern;
    for (const Namensstelle& stelle : stellen) {
        std::size_t i = 0;
        while (i < schreibweisen.size() && schreibweisen[i] != stelle.name) ++i;
        if (i == schreibweisen.size()) {
            schreibweisen.push_back(stelle.name);
            nummern.emplace_back();
        }
        nummern[i].push_back(stelle.zeile);
    }
    std::string text;
    for (std::size_t i = 0; i < schreibweisen.size(); ++i) {
        // Line 0 is the layer "0" of the fixed text, always the first.
        std::vector<std::size_t>& zeilenDerListe = nummern[i];
        std::string orte;
        if (zeilenDerListe.front() == 0) {
            orte = tr("fester Layer");
            zeilenDerListe.erase(zeilenDerListe.begin());
            if (!zeilenDerListe.empty()) orte += ", ";
        }
        if (!zeilenDerListe.empty()) orte += zeilen(zeilenDerListe);
        // Spellings of one group are joined by " = ", since AutoCAD treats them as one name.
        if (i > 0) text += " = ";
        text += zitiert(schreibweisen[i]) + " (" + orte + ")";
    }
    return text;
}

// Which group prefixes would make every name different, fewest first; and
// whether both names would.
std::string vorsatzhinweis(const Namensbefund& befund) {
    // Each level is switched on in addition to those already in use, never off, and the befund is
    // asked whether all names would then differ.
    const auto mit = [&befund](bool ebene1, bool ebene2) {
        Namensbildung weg = befund.bildung;
        weg.ebene1 = weg.ebene1 || ebene1;
        weg.ebene2 = weg.ebene2 || ebene2;
        return befund.verschiedenMitWeg(weg);
    };
    // Single levels are tried before both together, so the hint names the fewest options: either
    // one, then one alone, then both.
    if (mit(true, false) && mit(false, true)) {
        return std::string(tr("Mit „Ebene 1“ oder „Ebene 2“ (--ebene1 oder --ebene2) wären alle "
                              "Layernamen verschieden."));
    }
    if (mit(true, false)) {
        return std::string(tr("Mit „Ebene 1“ (--ebene1) wären alle Layernamen verschieden."));
    }
    if (mit(false, true)) {
        return std::string(tr("Mit „Ebene 2“ (--ebene2) wären alle Layernamen verschieden."));
    }
    // Reached only when neither level alone suffices.
    if (mit(true, true)) {
        return std::string(tr("Mit „Ebene 1“ und „Ebene 2“ (--ebene1 --ebene2) wären alle "
                              "Layernamen verschieden."));
    }
    return {};
}

std::string kurzLangHinweis(const Namensbefund& befund) {
    Namensbildung weg = befund.bildung;
    // Only the name form changes; the group prefixes in use stay as they are.
    weg.art = Namensart::KurzUndLangname;
    // No hint when the short/long form would not separate every name.
    if (!befund.verschiedenMitWeg(weg)) return {};
    return std::string(
        tr("Mit „Kurz-/Langname“ (--kurz-lang) wären alle Layernamen verschieden."));
}

std::string gleich(const Namensbefund& befund) {
    std::vector<std::string> teile;
    for (const auto& stellen : befund.gleich) teile.push_back(gruppe(stellen));
    // The count of layers left out comes from the befund, not from the number of groups shown.
    const std::size_t ausgelassen = befund.ausgelassen();
    std::string text =
        ausgelassen == 1
            ? tr("AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: %1.",
                 {aufzaehlung(teile)})
            : tr("AutoCAD übernimmt %1 Layer nicht, weil ihr Name schon vorkommt: %2.",
                 {std::to_string(ausgelassen), aufzaehlung(teile)});
    text += ' ';
    text += tr("Von gleichen Namen behält AutoCAD den ersten; Groß- und Kleinschreibung und "
               "Leerzeichen am Anfang und Ende zählen dabei nicht.");
    // Both hints may be appended; each one that is empty is skipped.
    for (const std::string& hinweis : {vorsatzhinweis(befund), kurzLangHinweis(befund)}) {
        if (!hinweis.empty()) text += ' ' + hinweis;
    }
    return text;
}

}  // namespace

// Paragraphs come in a fixed order: refused names, then trimmed blanks, then equal names; the
// result is empty when every list is empty.
std::vector<std::string> namenswarnung(const Namensbefund& befund) {
    std::vector<std::string> absaetze;
    if (!befund.abgelehnt.empty()) absaetze.push_back(abgelehnt(befund.abgelehnt));
    if (!befund.mitBlanks.empty()) absaetze.push_back(mitBlanks(befund.mitBlanks));
    if (!befund.gleich.empty()) absaetze.push_back(gleich(befund));
    return absaetze;
}

}  // namespace valdrome
