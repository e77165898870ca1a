// Whole conversions of the largest layer lists that the limits allow, each beside
// the floor measured in the same run: the same number of bytes written to the
// same folder in one write and flushed to disk.
//
// Counters: je_Layer = time per layer record, MB/s = DXF output per second,
// Boden_MB/s = the floor's speed, xBoden = conversion time / floor time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Boden.h"
#include "Eingaben.h"
#include "Programmbench.h"
#include "Vorschaubench.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome::bench {

namespace {

namespace fs = std::filesystem;

// The 16-bit handle counter allows 28671 records, LAYER and TEXT together; the
// 16-bit label position allows 8192 labels, which is the tighter limit for
// lists with labels.
constexpr int meisteLayer = 28671;
constexpr int meisteBeschriftete = 8192;

// A fresh folder in the system's temporary folder, removed afterwards.
class Arbeitsordner {
public:
    Arbeitsordner() {
        std::string muster = (fs::temp_directory_path() / "valdrome-bench-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        pfad_ = muster;
    }
    ~Arbeitsordner() {
        std::error_code fehler;
        fs::remove_all(pfad_, fehler);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

    const fs::path& pfad() const { return pfad_; }
    fs::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    fs::path pfad_;
};

struct Fall {
    std::string name;
    Umwandlungsoptionen optionen;
    int layer = 0;
    fs::path liste;
    fs::path dxf;
    fs::path konfig;  // a missing file selects the built-in tables
    fs::path boden;
    std::string ausgabe;  // the DXF file of one conversion: the floor writes as many bytes
};

void schreibe(const fs::path& pfad, const std::string& bytes) {
    std::ofstream datei(pfad, std::ios::binary);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!datei.flush()) throw std::runtime_error("cannot write " + pfad.string());
}

std::string lies(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// What a case converts. Everything else stays as the window starts: long names
// without group prefixes.
struct Aufbau {
    int layer;
    bool beschriftung;
    bool attribute;     // pen, line style and colour carried over
    bool konfiguriert;  // through the mapping file, else the built-in tables
};

std::string fallname(const Aufbau& a) {
    std::string name = "Umwandlung/" + std::to_string(a.layer) + "_Layer";
    if (a.beschriftung) name += "+Beschriftung";
    if (!a.attribute) return name + "/ohne_Attribute";
    return name + (a.konfiguriert ? "/Konfigdatei" : "/Tabellen");
}

Umwandlungsoptionen optionenFuer(const Aufbau& a) {
    Umwandlungsoptionen optionen;
    optionen.Beschriftung = a.beschriftung;
    optionen.StiftUebernehmen = a.attribute;
    optionen.StrichUebernehmen = a.attribute;
    optionen.FarbeUebernehmen = a.attribute;
    return optionen;
}

fs::path listenpfad(const Arbeitsordner& ordner, int layer) {
    return ordner / ("liste-" + std::to_string(layer) + ".txt");
}

// Converts once, for the output size and to see that the case runs at all.
Fall fall(const Arbeitsordner& ordner, const Aufbau& a) {
    Fall f;
    f.name = fallname(a);
    f.optionen = optionenFuer(a);
    f.layer = a.layer;
    f.liste = listenpfad(ordner, a.layer);
    f.dxf = ordner / "Layer.dxf";
    f.konfig = ordner / (a.konfiguriert ? "valdrome.cfg" : "fehlt.cfg");
    f.boden = ordner / "Boden.dxf";
    umwandeln(f.optionen, f.liste, f.dxf, f.konfig);
    f.ausgabe = lies(f.dxf);
    return f;
}

void messe(benchmark::State& state, const Fall& f) {
    double umwandlung = 0;
    double boden = 0;
    for (auto _ : state) {
        // Both write a new file: neither pays for dropping an old one.
        fs::remove(f.dxf);
        const auto anfang = std::chrono::steady_clock::now();
        umwandeln(f.optionen, f.liste, f.dxf, f.konfig);
        const double sekunden =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        state.SetIterationTime(sekunden);
        umwandlung += sekunden;
        boden += bodenSekunden(f.boden, f.ausgabe);
    }
    const double laeufe = static_cast<double>(state.iterations());
    const double megabytes = static_cast<double>(f.ausgabe.size()) / 1e6;
    using benchmark::Counter;
    state.counters["je_Layer"] = Counter(f.layer, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["MB"] = Counter(megabytes);
    state.counters["MB/s"] = Counter(megabytes * laeufe / umwandlung);
    state.counters["Boden_MB/s"] = Counter(megabytes * laeufe / boden);
    state.counters["xBoden"] = Counter(umwandlung / boden);
}

// The same bytes through the mapping file as through the tables, or the file
// does not give the tables again and the comparison means nothing.
bool gleicheAusgabe(const Fall& tabellen, const Fall& konfiguriert) {
    if (tabellen.ausgabe == konfiguriert.ausgabe) return true;
    std::cerr << konfiguriert.name << " writes other bytes than " << tabellen.name << '\n';
    return false;
}

std::vector<Fall> faelle(const Arbeitsordner& ordner) {
    std::vector<Fall> faelle;
    faelle.push_back(fall(ordner, {.layer = meisteLayer, .beschriftung = false,
                                   .attribute = false, .konfiguriert = false}));
    for (const auto& [layer, beschriftung] : {std::pair{meisteLayer, false},
                                              std::pair{meisteBeschriftete, true}}) {
        const Aufbau tabellen{.layer = layer, .beschriftung = beschriftung,
                              .attribute = true, .konfiguriert = false};
        Aufbau konfiguriert = tabellen;
        konfiguriert.konfiguriert = true;
        faelle.push_back(fall(ordner, tabellen));
        faelle.push_back(fall(ordner, konfiguriert));
        if (!gleicheAusgabe(faelle[faelle.size() - 2], faelle.back())) return {};
    }
    return faelle;
}

int hauptprogramm(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const Arbeitsordner ordner;
    benchmark::AddCustomContext("Ordner", ordner.pfad().string());
    schreibe(ordner / "valdrome.cfg", konfiguration());
    for (int layer : {meisteLayer, meisteBeschriftete}) {
        schreibe(listenpfad(ordner, layer), layerliste(layer));
    }
    const std::vector<Fall> alle = faelle(ordner);
    if (alle.empty()) return 1;
    for (const Fall& f : alle) {
        benchmark::RegisterBenchmark(f.name.c_str(), messe, f)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        // Beside the conversion of the longest list, its preview.
        if (f.layer == meisteLayer && f.optionen.uebernimmtAttribute()) {
            registriereVorschau(f.name.substr(f.name.find('/') + 1), f.optionen, f.liste, f.konfig);
        }
    }
    registriereProgrammlaeufe(listenpfad(ordner, meisteLayer), ordner.pfad());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace

}  // namespace valdrome::bench

int main(int argc, char** argv) {
    try {
        return valdrome::bench::hauptprogramm(argc, argv);
    } catch (const std::exception& fehler) {
        std::cerr << fehler.what() << '\n';
        return 1;
    }
}
