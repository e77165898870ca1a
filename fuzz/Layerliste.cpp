// The layer list through a whole conversion, with settings from the input.
//
// Input: the settings bytes, then (when its bit is set) the mapping file, then
// the layer list. The settings are those the command line names in the
// window's table (src/ablauf/Steuerelemente.h), in its order:
//   bits: bit n (bit n % 8 of byte n / 8) sets the table's n-th switch (short
//         names, the level-1 prefix, ...); the bit after the last switch says
//         a mapping file is there. With eight switches that is two bytes, the
//         mapping file's bit 0 of the second.
//   then one byte per identifier (the record kind of level-1 groups, ...); 0
//         leaves the identifier empty
//   last: the length of the mapping file
//
// A conversion may fail with Umwandlungsfehler; nothing else may escape. After
// a success the DXF file must be well formed (whole lines ended by CR LF, the
// fixed blocks unchanged, whole records between them) and hold one LAYER
// record per layer record of the list and as many labels when labels were
// asked for, and block B registers the application of the descriptions when
// they were asked for. Success or not, no temporary file may be left behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Fuzzhilfe.h"
#include "ablauf/Steuerelemente.h"
#include "grundtypen/Fehler.h"
#include "support/Dateien.h"
#include "support/Leseregeln.h"
#include "support/Wohlgeformt.h"
#include "umwandlung/Umwandlung.h"

namespace {

namespace fs = std::filesystem;
using namespace valdrome;
using fuzz::pruefe;

// The settings the command line sets, one per setting (not the option button
// that stands for the other value of a flag): how many are switches and how
// many identifiers.
struct Anzahl {
    std::size_t schalter = 0;
    std::size_t kennungen = 0;
};

constexpr Anzahl einstellungen = [] {
    Anzahl n;
    for (const Steuerelementeintrag& element : steuerelemente) {
        if (!element.befehl.vorhanden()) continue;
        n.schalter += element.einstellung.schalter != nullptr;
        n.kennungen += element.einstellung.kennung != nullptr;
    }
    return n;
}();

constexpr std::size_t konfigbit = einstellungen.schalter;
constexpr std::size_t bitbytes = (konfigbit + 1 + 7) / 8;
constexpr std::size_t kopfbytes = bitbytes + einstellungen.kennungen + 1;

bool bit(std::string_view kopf, std::size_t n) {
    return (static_cast<unsigned char>(kopf[n / 8]) >> n % 8 & 1) != 0;
}

std::string kennungAus(char byte) { return byte == 0 ? std::string() : std::string(1, byte); }

Umwandlungsoptionen optionenAus(std::string_view kopf) {
    Umwandlungsoptionen optionen;
    std::size_t schalter = 0;
    std::size_t kennung = bitbytes;
    for (const Steuerelementeintrag& element : steuerelemente) {
        if (!element.befehl.vorhanden()) continue;
        const Einstellung& e = element.einstellung;
        if (e.schalter != nullptr && bit(kopf, schalter++)) optionen.*e.schalter = e.wert;
        if (e.kennung != nullptr) optionen.*e.kennung = kennungAus(kopf[kennung++]);
    }
    return optionen;
}

// Well formed as every test asks it of a file of ours (the fixed blocks
// unchanged, whole records between them), with one LAYER record per layer
// record of the list and, when asked for, one label per layer.
void pruefeDxf(const std::string& dxf, const Umwandlungsoptionen& optionen, std::size_t layer) {
    const test::Dxfbefund befund = test::wohlgeformt(dxf);
    pruefe(befund.fehler.empty(), "the DXF file is well formed", befund.fehler);
    pruefe(befund.layernamen.size() == layer, "one LAYER record per layer record of the list");
    pruefe(befund.beschriftungen.size() == (optionen.Beschriftung ? layer : 0),
           "one label per layer when asked for");
    pruefe(befund.mitBeschreibungen == optionen.Beschreibung,
           "the application of the descriptions registered when asked for");
}

// Only the files the run was given, and the DXF file after a success.
void pruefeOrdner(const fs::path& ordner, std::size_t erwartet) {
    std::size_t gefunden = 0;
    std::string namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        ++gefunden;
        namen += eintrag.path().filename().string() + " ";
    }
    pruefe(gefunden == erwartet, "no temporary file is left behind", namen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view eingabe = fuzz::alsZeichen(daten, groesse);
    if (eingabe.size() < kopfbytes) return 0;
    const Umwandlungsoptionen optionen = optionenAus(eingabe);
    const bool mitKonfiguration = bit(eingabe, konfigbit);
    const std::size_t konfiglaenge = static_cast<unsigned char>(eingabe[kopfbytes - 1]);
    eingabe.remove_prefix(kopfbytes);

    const fs::path& ordner = fuzz::arbeitsordner();
    const fs::path liste = ordner / "liste.txt";
    const fs::path konfig = ordner / "valdrome.cfg";
    const fs::path dxf = ordner / "Layer.dxf";
    std::error_code fehler;
    fs::remove(konfig, fehler);
    fs::remove(dxf, fehler);
    if (mitKonfiguration) {
        const std::string_view inhalt = eingabe.substr(0, konfiglaenge);
        fuzz::schreibeDatei(konfig, inhalt);
        eingabe.remove_prefix(inhalt.size());
    }
    fuzz::schreibeDatei(liste, eingabe);
    const std::size_t gegeben = mitKonfiguration ? 2 : 1;

    try {
        umwandeln(optionen, liste, dxf, konfig);
    } catch (const Umwandlungsfehler&) {
        pruefe(!fs::exists(dxf), "a failed run leaves no DXF file");
        pruefeOrdner(ordner, gegeben);
        return 0;
    }
    pruefe(fs::is_regular_file(dxf), "a successful run leaves the DXF file");
    pruefeDxf(test::leseDatei(dxf), optionen, test::zaehleLayersaetze(eingabe, optionen));
    pruefeOrdner(ordner, gegeben + 1);
    return 0;
}
