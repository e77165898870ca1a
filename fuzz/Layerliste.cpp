// The layer list through a whole conversion, with settings from the input.
//
// Input: five bytes of settings, then (when bit 7 of the first byte is set) the
// mapping file, then the layer list.
//   byte 0: bit 0 short names, bit 1 level-1 prefix, bit 2 level-2 prefix,
//           bit 3 labels, bit 4 pen, bit 5 line style, bit 6 colour,
//           bit 7 a mapping file is there
//   bytes 1 to 3: the record kinds of level-1 groups, level-2 groups and
//           layers, one byte each; 0 leaves the identifier empty
//   byte 4: the length of the mapping file
//
// A conversion may fail with Umwandlungsfehler; nothing else may escape. After
// a success the DXF file must be well formed (whole lines ended by CR LF, the
// fixed blocks unchanged, whole records between them) and hold one LAYER
// record per layer record of the list and as many labels when labels were
// asked for. Success or not, no temporary file may be left behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Fuzzhilfe.h"
#include "umwandlung/Umwandlung.h"
#include "grundtypen/Fehler.h"
#include "support/Dateien.h"
#include "support/Durchlaufregeln.h"
#include "support/Wohlgeformt.h"

namespace {

namespace fs = std::filesystem;
using namespace valdrome;
using fuzz::pruefe;

constexpr std::size_t kopfbytes = 5;

std::string kennung(std::uint8_t byte) {
    return byte == 0 ? std::string() : std::string(1, static_cast<char>(byte));
}

Umwandlungsoptionen optionenAus(std::string_view kopf) {
    const auto bit = [&](int n) { return (static_cast<unsigned char>(kopf[0]) >> n & 1) != 0; };
    Umwandlungsoptionen optionen;
    optionen.LangeLayernamen = !bit(0);
    optionen.Ebene1 = bit(1);
    optionen.Ebene2 = bit(2);
    optionen.Beschriftung = bit(3);
    optionen.StiftUebernehmen = bit(4);
    optionen.StrichUebernehmen = bit(5);
    optionen.FarbeUebernehmen = bit(6);
    optionen.KennungE1 = kennung(static_cast<std::uint8_t>(kopf[1]));
    optionen.KennungE2 = kennung(static_cast<std::uint8_t>(kopf[2]));
    optionen.KennungE3 = kennung(static_cast<std::uint8_t>(kopf[3]));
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
    const bool mitKonfiguration = (static_cast<unsigned char>(eingabe[0]) & 0x80) != 0;
    const std::size_t konfiglaenge = static_cast<unsigned char>(eingabe[4]);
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
