// The layer list through a whole conversion, with settings from the input.
//
// Input: the settings, one to a line, as the command line names them in the
// window's table (src/ablauf/Steuerelemente.h), with their German long names,
// as the whole-conversion cases of the tests write them: "--kurz",
// "--ebene1", "--kennung1=X" (X one byte or none); "--konfig=N" gives a
// mapping file of the N bytes after the settings. An empty line ends them;
// then come the mapping file and the layer list. A new setting leaves every
// input as it was. An input whose settings are not understood is passed over.
//
// A conversion may fail with Umwandlungsfehler; nothing else may escape. After
// a success the DXF file must be well formed (whole lines ended by CR LF, the
// fixed blocks unchanged, whole records between them) and hold one LAYER
// record per layer record of the list and as many labels when labels were
// asked for, and block B registers the application of the descriptions when
// they were asked for and there is another name to describe. Success or not,
// no temporary file may be left behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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

// The settings of the input and the length of its mapping file, if any.
struct Kopf {
    Umwandlungsoptionen optionen;
    std::optional<std::size_t> konfiglaenge;
};

// One setting, "--name" or "--name=wert"; false when it is none of the table's.
bool setze(std::string_view zeile, Kopf& kopf) {
    if (!zeile.starts_with("--")) return false;
    zeile.remove_prefix(2);
    const std::size_t gleich = zeile.find('=');
    const std::string_view name = zeile.substr(0, gleich);
    const std::optional<std::string_view> wert =
        gleich == std::string_view::npos ? std::nullopt : std::optional(zeile.substr(gleich + 1));
    if (name == "konfig") {
        if (!wert || wert->empty() || wert->size() > 5) return false;
        std::size_t laenge = 0;
        for (const char ziffer : *wert) {
            if (ziffer < '0' || ziffer > '9') return false;
            laenge = laenge * 10 + static_cast<std::size_t>(ziffer - '0');
        }
        kopf.konfiglaenge = laenge;
        return true;
    }
    for (const Steuerelementeintrag& element : steuerelemente) {
        if (element.befehl.lang != name) continue;
        const Einstellung& e = element.einstellung;
        if (e.waehlbar() && !wert) {
            e.waehleIn(kopf.optionen);
            return true;
        }
        if (e.kennung != nullptr && wert && wert->size() <= 1) {
            kopf.optionen.*e.kennung = std::string(*wert);
            return true;
        }
        return false;
    }
    return false;
}

// The settings up to the empty line, taken off the input.
std::optional<Kopf> kopfAus(std::string_view& eingabe) {
    Kopf kopf;
    while (true) {
        const std::size_t ende = eingabe.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;
        const std::string_view zeile = eingabe.substr(0, ende);
        eingabe.remove_prefix(ende + 1);
        if (zeile.empty()) return kopf;
        if (!setze(zeile, kopf)) return std::nullopt;
    }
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
    pruefe(befund.mitBeschreibungen ==
               (optionen.Beschreibung && hatAnderenNamen(optionen.Layernamen)),
           "the application of the descriptions registered when asked for, and a name left for them");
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
    const std::optional<Kopf> kopf = kopfAus(eingabe);
    if (!kopf) return 0;
    const Umwandlungsoptionen& optionen = kopf->optionen;
    const bool mitKonfiguration = kopf->konfiglaenge.has_value();

    const fs::path& ordner = fuzz::arbeitsordner();
    const fs::path liste = ordner / "liste.txt";
    const fs::path konfig = ordner / "valdrome.cfg";
    const fs::path dxf = ordner / "Layer.dxf";
    std::error_code fehler;
    fs::remove(konfig, fehler);
    fs::remove(dxf, fehler);
    if (mitKonfiguration) {
        const std::string_view inhalt = eingabe.substr(0, *kopf->konfiglaenge);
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
