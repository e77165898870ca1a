#include "umwandlung/Layernamenpruefung.h"

#include <algorithm>
#include <unordered_set>

#include "layers/Blanks.h"
#include "umwandlung/Listenlesen.h"

namespace valdrome {

namespace {

constexpr int mitEbene1 = 1;
constexpr int mitEbene2 = 2;
constexpr int mitBeiden = mitEbene1 | mitEbene2;

// The layer "0" of block A, before every layer of the list.
constexpr std::string_view festerLayer = "0";

// A letter of code page 1252 in lower case; every other byte as it is.
char klein(char zeichen) {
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

bool istSteuerzeichen(char zeichen) {
    const auto byte = static_cast<unsigned char>(zeichen);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string namensschluessel(std::string_view name) {
    std::string schluessel(ohneBlanks(name));
    for (char& zeichen : schluessel) zeichen = klein(zeichen);
    return schluessel;
}

Layernamenpruefung::Layernamenpruefung(const Umwandlungsoptionen& optionen)
    : modus_(Namensmodus(optionen)), andereModi_(modus_ != mitBeiden) {
    gruppeZu_.emplace(std::string(festerLayer), 0);
    alle_.push_back({{0, std::string(festerLayer)}});
}

void Layernamenpruefung::pruefe(const std::string& layername, std::size_t zeile,
                                const std::string& nameEbene1, const std::string& nameEbene2,
                                const std::string& name) {
    Namensstelle stelle{zeile, layername};
    if (layername.empty()) {
        befund_.abgelehnt.push_back({stelle, Namensmangel::leer, 0});
    } else if (layername.size() > autocadnamen::hoechstlaenge) {
        befund_.abgelehnt.push_back({stelle, Namensmangel::zuLang, 0});
    } else if (const auto stelleImNamen = std::find_if(layername.begin(), layername.end(), [](char z) {
                   return istSteuerzeichen(z) || autocadnamen::verboten.find(z) != std::string_view::npos;
               });
               stelleImNamen != layername.end()) {
        befund_.abgelehnt.push_back({stelle,
                                     istSteuerzeichen(*stelleImNamen) ? Namensmangel::steuerzeichen
                                                                      : Namensmangel::verbotenesZeichen,
                                     *stelleImNamen});
    } else if (layername.front() == ' ' || layername.back() == ' ') {
        befund_.mitBlanks.push_back(stelle);
    }

    const auto [eintrag, neu] = gruppeZu_.emplace(namensschluessel(layername), alle_.size());
    if (neu) alle_.emplace_back();
    alle_[eintrag->second].push_back(std::move(stelle));

    if (andereModi_) {
        teile_.push_back({gruppe(nameEbene1, letzteEbene1_), gruppe(nameEbene2, letzteEbene2_), name});
    }
}

// The group names change seldom between layers: each is kept once for as long
// as it stays the current one.
std::uint32_t Layernamenpruefung::gruppe(const std::string& name, std::uint32_t& zuletzt) {
    if (zuletzt == UINT32_MAX || gruppennamen_[zuletzt] != name) {
        zuletzt = static_cast<std::uint32_t>(gruppennamen_.size());
        gruppennamen_.push_back(name);
    }
    return zuletzt;
}

bool Layernamenpruefung::verschiedenIm(int modus) const {
    std::unordered_set<std::string> schluessel{std::string(festerLayer)};
    std::string layername;
    for (const Teile& t : teile_) {
        Layername(modus, gruppennamen_[t.ebene1], gruppennamen_[t.ebene2], t.name, layername);
        if (!schluessel.insert(namensschluessel(layername)).second) return false;
    }
    return true;
}

Namensbefund Layernamenpruefung::befund() const {
    Namensbefund befund = befund_;
    for (const auto& gruppe : alle_) {
        if (gruppe.size() > 1) befund.gleich.push_back(gruppe);
    }
    if (!befund.gleich.empty() && andereModi_) {
        for (const int modus : {mitEbene1, mitEbene2, mitBeiden}) {
            if (modus != modus_ && (modus & modus_) == modus_) {
                befund.verschiedenMitModus[static_cast<std::size_t>(modus)] = verschiedenIm(modus);
            }
        }
    }
    return befund;
}

}  // namespace valdrome
