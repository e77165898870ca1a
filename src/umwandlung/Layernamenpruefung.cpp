#include "umwandlung/Layernamenpruefung.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "dxf/Handlezaehler.h"
#include "grundtypen/Blanks.h"
#include "layers/Layersatz.h"

namespace valdrome {

namespace {

// The layer "0" of block A, before every layer of the list.
constexpr std::string_view festerLayer = "0";

// A letter of code page 1252 in lower case; every other byte as it is.
constexpr char klein(char zeichen) {
    const auto byte = static_cast<unsigned char>(zeichen);
    const bool grossLatein = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
    if (grossLatein) return static_cast<char>(byte + 0x20);
    switch (byte) {
        case 0x8A: return static_cast<char>(0x9A);  // Š
        case 0x8C: return static_cast<char>(0x9C);  // Œ
        case 0x8E: return static_cast<char>(0x9E);  // Ž
        case 0x9F: return static_cast<char>(0xFF);  // Ÿ
        default: return zeichen;
    }
}

constexpr bool istSteuerzeichen(char zeichen) {
    const auto byte = static_cast<unsigned char>(zeichen);
    return byte < 0x20 || byte == 0x7F;
}

// The bytes that AutoCAD refuses in a name, as a table: every name passes it.
constexpr std::array<bool, 256> abgelehnteBytes = [] {
    std::array<bool, 256> tabelle{};
    for (int byte = 0; byte < 256; ++byte) tabelle[byte] = istSteuerzeichen(static_cast<char>(byte));
    for (const char zeichen : autocadnamen::verboten) tabelle[static_cast<unsigned char>(zeichen)] = true;
    return tabelle;
}();

bool istAbgelehnt(char zeichen) { return abgelehnteBytes[static_cast<unsigned char>(zeichen)]; }

// The same as a table, which every byte of every name passes.
constexpr std::array<char, 256> kleinbuchstaben = [] {
    std::array<char, 256> tabelle{};
    for (int byte = 0; byte < 256; ++byte) tabelle[byte] = klein(static_cast<char>(byte));
    return tabelle;
}();

void schluesselIn(std::string_view name, std::string& schluessel) {
    schluessel.assign(ohneBlanks(name));
    for (char& zeichen : schluessel) zeichen = kleinbuchstaben[static_cast<unsigned char>(zeichen)];
}

// A name's hash and whether AutoCAD refuses a byte of it, found in one pass.
struct Durchgang {
    std::uint64_t streuwert;
    bool abgelehnt;
};

// FNV-1a over the key of a name, taken from the name without putting the key
// together: equal keys give equal hashes; what the hashes join is compared by
// key afterwards. The refused bytes are looked for in the same pass, since
// blanks, the only bytes the key leaves out, are none of them: a pass of its
// own took 2% more instructions of a conversion of 28,671 layers (bench/,
// built-in tables; callgrind).
Durchgang durchgehe(std::string_view name) {
    std::uint64_t wert = 14695981039346656037ULL;
    bool abgelehnt = false;
    for (const char zeichen : ohneBlanks(name)) {
        const auto byte = static_cast<unsigned char>(zeichen);
        abgelehnt |= abgelehnteBytes[byte];
        wert ^= static_cast<unsigned char>(kleinbuchstaben[byte]);
        wert *= 1099511628211ULL;
    }
    return {wert, abgelehnt};
}

std::uint64_t streuwertDesSchluessels(std::string_view name) { return durchgehe(name).streuwert; }

using Streuwerte = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

// Of the names' hashes, by index, those that stand more than once with their
// indices, found through a table with room for twice as many hashes: most
// lists have none, and sorting all of them to find them made a conversion of
// 28,671 layers (bench/, built-in tables) take 5% more instructions
// (callgrind). A slot holds the index + 1 of the first name with its hash, 0
// when empty: half the memory of holding the hash itself, which a run of the
// program pays in page faults.
Streuwerte mehrfache(std::span<const std::uint64_t> werte) {
    std::size_t groesse = 2;
    unsigned stellen = 1;
    while (groesse < 2 * werte.size()) {
        groesse *= 2;
        ++stellen;
    }
    std::vector<std::uint32_t> tafel(groesse, 0);
    std::vector<std::uint64_t> doppelt;
    for (std::uint32_t index = 0; index < werte.size(); ++index) {
        const std::uint64_t wert = werte[index];
        // Fibonacci hashing spreads the high bits of the product over the table.
        std::size_t platz = static_cast<std::size_t>((wert * 0x9E3779B97F4A7C15ULL) >> (64 - stellen));
        while (tafel[platz] != 0 && werte[tafel[platz] - 1] != wert) platz = (platz + 1) & (groesse - 1);
        if (tafel[platz] != 0) {
            doppelt.push_back(wert);
        } else {
            tafel[platz] = index + 1;
        }
    }
    Streuwerte gefunden;
    if (doppelt.empty()) return gefunden;
    std::sort(doppelt.begin(), doppelt.end());
    for (std::uint32_t index = 0; index < werte.size(); ++index) {
        if (std::binary_search(doppelt.begin(), doppelt.end(), werte[index])) {
            gefunden.emplace_back(werte[index], index);
        }
    }
    return gefunden;
}

// The ways to build the names that add to the run's own: a group prefix or
// both, with the same name; or both names, with the same prefixes.
std::vector<Namensbildung> ausweichen(const Namensbildung& eigene) {
    std::vector<Namensbildung> wege;
    for (const auto& [ebene1, ebene2] : {std::pair{true, false}, {false, true}, {true, true}}) {
        const Namensbildung weg{eigene.art, eigene.ebene1 || ebene1, eigene.ebene2 || ebene2};
        if (weg != eigene && std::find(wege.begin(), wege.end(), weg) == wege.end()) {
            wege.push_back(weg);
        }
    }
    if (eigene.art != Namensart::KurzUndLangname) {
        wege.push_back({Namensart::KurzUndLangname, eigene.ebene1, eigene.ebene2});
    }
    return wege;
}

}  // namespace

std::string namensschluessel(std::string_view name) {
    std::string schluessel;
    schluesselIn(name, schluessel);
    return schluessel;
}

// Room for as many layers as a file can hold, taken at once: the memory is
// only reserved, and the system gives a page when it is first written. Grown
// as the layers came, each growth copied everything into new pages, and a run
// of the program on 28,671 layers took about 600 more page faults, 7 ms on the
// machine it was measured on.
// The clean-up at most doubles each byte of a name's columns, so a name's
// length fits the 16 bits a layer keeps of it.
static_assert(2 * std::max(spalten::kurzname.breite(), spalten::langname.breite()) <= UINT16_MAX);

Layernamenpruefung::Layernamenpruefung(const Namensbildung& bildung) : bildung_(bildung) {
    befund_.bildung = bildung;
    constexpr std::size_t namensbytes = spalten::kurzname.breite() + spalten::langname.breite();
    layer_.reserve(dxf::Handlezaehler::hoechstzahl);
    namen_.reserve(dxf::Handlezaehler::hoechstzahl * namensbytes);
    streuwerte_.reserve(dxf::Handlezaehler::hoechstzahl + 1);
    streuwerte_.push_back(streuwertDesSchluessels(festerLayer));
}

void Layernamenpruefung::pruefe(std::string_view layername, std::size_t zeile,
                                const std::string& nameEbene1, const std::string& nameEbene2,
                                std::string_view kurzname, std::string_view langname,
                                bool gruppenWieZuvor) {
    const Durchgang durchgang = durchgehe(layername);
    if (layername.empty()) {
        befund_.abgelehnt.push_back({{zeile, std::string(layername)}, Namensmangel::leer, 0});
    } else if (layername.size() > autocadnamen::hoechstlaenge) {
        befund_.abgelehnt.push_back({{zeile, std::string(layername)}, Namensmangel::zuLang, 0});
    } else if (durchgang.abgelehnt) {
        const auto stelle = std::find_if(layername.begin(), layername.end(), istAbgelehnt);
        const Namensmangel mangel =
            istSteuerzeichen(*stelle) ? Namensmangel::steuerzeichen : Namensmangel::verbotenesZeichen;
        befund_.abgelehnt.push_back({{zeile, std::string(layername)}, mangel, *stelle});
    } else if (layername.front() == ' ' || layername.back() == ' ') {
        befund_.mitBlanks.push_back({zeile, std::string(layername)});
    }
    // In one string for all layers: a string of its own for each made a run
    // of 28,671 layers take 8% more instructions (callgrind), most in malloc.
    const auto anfang = static_cast<std::uint32_t>(namen_.size());
    (namen_ += kurzname) += langname;
    if (!gruppenWieZuvor || letzteEbene1_ == UINT32_MAX) {
        gruppe(nameEbene1, letzteEbene1_);
        gruppe(nameEbene2, letzteEbene2_);
    }
    layer_.push_back({zeile, letzteEbene1_, letzteEbene2_, anfang,
                      static_cast<std::uint16_t>(kurzname.size()),
                      static_cast<std::uint16_t>(langname.size())});
    streuwerte_.push_back(durchgang.streuwert);
}

// The group names change seldom between layers: each is kept once for as long
// as it stays the current one.
void Layernamenpruefung::gruppe(const std::string& name, std::uint32_t& zuletzt) {
    if (zuletzt == UINT32_MAX || gruppennamen_[zuletzt] != name) {
        zuletzt = static_cast<std::uint32_t>(gruppennamen_.size());
        gruppennamen_.push_back(name);
    }
}

void Layernamenpruefung::nameVon(std::uint32_t index, const Namensbildung& bildung,
                                 std::string& layername) const {
    if (index == 0) {
        // Appended, since assign() trips a false warning of GCC 12 here.
        layername.clear();
        layername.append(festerLayer);
    } else {
        const Layer& l = layer_[index - 1];
        const std::string_view namen(namen_.data() + l.namen, l.kurzlaenge + l.langlaenge);
        Layername(bildung, gruppennamen_[l.ebene1], gruppennamen_[l.ebene2],
                  namen.substr(0, l.kurzlaenge), namen.substr(l.kurzlaenge), layername);
    }
}

void Layernamenpruefung::schluesselVon(std::uint32_t index, const Namensbildung& bildung,
                                       std::string& layername, std::string& schluessel) const {
    nameVon(index, bildung, layername);
    schluesselIn(layername, schluessel);
}

// The names whose hashes stand more than once, sorted by hash, so that names
// with equal keys stand together; only those are compared by key. Memory for
// one hash per name and a table of twice as many, at the end only.
// The plain form, each layer's parts as strings and an unordered_map from key
// to group, made a run of 28,671 different names take 0.06 s and 10.1 MB
// instead of 0.03 s and 5.3 MB, twice the time and so past the speed goal
// (docs/SPEED.md) that the conversion alone only just meets.
std::vector<std::vector<std::uint32_t>> Layernamenpruefung::gleicheIm(
    const Namensbildung& bildung) const {
    std::string layername, schluessel;
    // The names as written were hashed as they came: building each anew for
    // that made a conversion of 28,671 layers (bench/, built-in tables) take
    // 14% more instructions (callgrind).
    std::vector<std::uint64_t> anders;
    if (bildung != bildung_) {
        anders.reserve(streuwerte_.size());
        for (std::uint32_t index = 0; index < streuwerte_.size(); ++index) {
            nameVon(index, bildung, layername);
            anders.push_back(streuwertDesSchluessels(layername));
        }
    }
    Streuwerte werte = mehrfache(bildung == bildung_ ? streuwerte_ : anders);
    std::sort(werte.begin(), werte.end());

    std::vector<std::vector<std::uint32_t>> gruppen;
    std::vector<std::pair<std::string, std::uint32_t>> lauf;  // key and index, one hash
    for (std::size_t anfang = 0; anfang < werte.size();) {
        std::size_t ende = anfang + 1;
        while (ende < werte.size() && werte[ende].first == werte[anfang].first) ++ende;
        if (ende - anfang > 1) {
            lauf.clear();
            for (std::size_t i = anfang; i < ende; ++i) {
                schluesselVon(werte[i].second, bildung, layername, schluessel);
                lauf.emplace_back(schluessel, werte[i].second);
            }
            std::stable_sort(lauf.begin(), lauf.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < lauf.size();) {
                std::size_t j = i + 1;
                while (j < lauf.size() && lauf[j].first == lauf[i].first) ++j;
                if (j - i > 1) {
                    auto& gruppe = gruppen.emplace_back();
                    for (std::size_t k = i; k < j; ++k) gruppe.push_back(lauf[k].second);
                }
                i = j;
            }
        }
        anfang = ende;
    }
    std::sort(gruppen.begin(), gruppen.end(),
              [](const auto& a, const auto& b) { return a.front() < b.front(); });
    return gruppen;
}

Namensbefund Layernamenpruefung::befund() const {
    Namensbefund befund = befund_;
    std::string layername, schluessel;
    for (const auto& gruppe : gleicheIm(bildung_)) {
        auto& stellen = befund.gleich.emplace_back();
        for (const std::uint32_t index : gruppe) {
            schluesselVon(index, bildung_, layername, schluessel);
            stellen.push_back({index == 0 ? 0 : layer_[index - 1].zeile, layername});
        }
    }
    if (befund.gleich.empty()) return befund;
    for (const Namensbildung& anders : ausweichen(bildung_)) {
        if (gleicheIm(anders).empty()) befund.verschiedenMit.push_back(anders);
    }
    return befund;
}

}  // namespace valdrome
