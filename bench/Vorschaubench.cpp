// The preview of the longest list, as a window first shows it: the table read
// and worded, and the cells of one screen of rows.
//
// Counters: je_Layer = time per row of the table.
#include "Vorschaubench.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "umwandlung/Vorschau.h"
#include "wortlaut/Vorschautabelle.h"

namespace valdrome::bench {

namespace {

// Rows a tall preview window shows at once.
constexpr std::size_t bildschirmzeilen = 60;

void messe(benchmark::State& state, const Umwandlungsoptionen& optionen,
           const std::filesystem::path& liste, const std::filesystem::path& konfig) {
    std::size_t zeilen = 0;
    for (auto _ : state) {
        const Vorschautabelle tabelle(vorschau(optionen, liste, konfig), optionen);
        std::string zellen;
        for (std::size_t i = 0; i < bildschirmzeilen && i < tabelle.zeilen(); ++i) {
            for (const Vorschauspalte spalte : tabelle.spalten()) zellen += tabelle.text(i, spalte);
        }
        benchmark::DoNotOptimize(zellen);
        zeilen = tabelle.zeilen();
    }
    state.counters["je_Layer"] = benchmark::Counter(
        static_cast<double>(zeilen), benchmark::Counter::kIsIterationInvariantRate |
                                         benchmark::Counter::kInvert);
}

}  // namespace

void registriereVorschau(const std::string& name, const Umwandlungsoptionen& optionen,
                         const std::filesystem::path& liste, const std::filesystem::path& konfig) {
    benchmark::RegisterBenchmark(("Vorschau/" + name).c_str(), messe, optionen, liste, konfig)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace valdrome::bench
