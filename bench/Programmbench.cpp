// The command-line program measured from outside, as a script sees it: the
// time from start to exit, and its peak memory as the kernel counts it.
//
// Counters: MB_Spitze = peak resident memory of the program (VmHWM, read as it
// ends: the kernel's ru_maxrss would count this benchmark's own memory, which a
// child shares until it runs the program), Leer_ms = start of
// an empty program, Innen_ms = the same conversion inside this process,
// xZiel = time / (Innen_ms + Leer_ms): what starting a program of its own adds
// beyond starting at all. Beside the conversion with all attributes, as a
// script's author measures a floor: Dd_ms = the same bytes copied and flushed
// by dd conv=fsync (in dd's own blocks of 512 bytes), started as a program
// too, and xDd = time / Dd_ms.
#include "Programmbench.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "umwandlung/Umwandlung.h"

extern char** environ;

namespace valdrome::bench {

namespace {

namespace fs = std::filesystem;

std::vector<char*> alsArgv(const std::vector<std::string>& aufruf) {
    std::vector<char*> argv;
    for (const std::string& teil : aufruf) argv.push_back(const_cast<char*>(teil.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void erfolgreichBeendet(int status, const std::string& programm) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(programm + " failed");
}

// Seconds from the start of the program, with its output to /dev/null, to its end.
double starte(const std::vector<std::string>& aufruf) {
    std::vector<char*> argv = alsArgv(aufruf);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 1, "/dev/null", O_WRONLY, 0);

    const auto anfang = std::chrono::steady_clock::now();
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, argv[0], &umleitung, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&umleitung);
    if (fehler != 0) throw std::runtime_error("cannot start " + aufruf[0]);
    int status = 0;
    if (waitpid(kind, &status, 0) != kind) throw std::runtime_error("lost " + aufruf[0]);
    erfolgreichBeendet(status, aufruf[0]);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

double hoechsterSpeicherMB(pid_t prozess) {
    std::ifstream status("/proc/" + std::to_string(prozess) + "/status");
    std::string wort;
    while (status >> wort) {
        if (wort == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
    }
    throw std::runtime_error("no VmHWM in /proc/" + std::to_string(prozess) + "/status");
}

// The program's peak resident memory: it runs traced, so that it stops just
// before it ends, when its memory is still there to be read.
double spitzeMB(const std::vector<std::string>& aufruf) {
    std::vector<char*> argv = alsArgv(aufruf);
    const pid_t kind = fork();
    if (kind < 0) throw std::runtime_error("fork failed");
    if (kind == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        const int stumm = open("/dev/null", O_WRONLY);
        dup2(stumm, 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(kind, &status, 0);  // stopped at the start of the program
    if (!WIFSTOPPED(status)) throw std::runtime_error("cannot trace " + aufruf[0]);
    ptrace(PTRACE_SETOPTIONS, kind, nullptr, PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, kind, nullptr, nullptr);
    waitpid(kind, &status, 0);  // stopped as it ends
    const double spitze = hoechsterSpeicherMB(kind);
    ptrace(PTRACE_CONT, kind, nullptr, nullptr);
    waitpid(kind, &status, 0);
    erfolgreichBeendet(status, aufruf[0]);
    return spitze;
}

// A conversion by the program, and its twin inside this process.
struct Programmlauf {
    std::vector<std::string> aufruf;
    Umwandlungsoptionen optionen;
    fs::path liste;  // empty for a run that converts nothing
    fs::path dxf;
    bool ddBoden = false;  // measured beside dd conv=fsync writing the same bytes
};

double innen(const Programmlauf& lauf) {
    fs::remove(lauf.dxf);
    const auto anfang = std::chrono::steady_clock::now();
    umwandeln(lauf.optionen, lauf.liste, lauf.dxf, fs::path{});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

// dd copies the DXF file the program just wrote; it lies in memory by then.
double ddKopie(const fs::path& dxf) {
    const fs::path kopie = fs::path(dxf).replace_extension(".dd.dxf");
    fs::remove(kopie);
    return starte({"/bin/dd", "if=" + dxf.string(), "of=" + kopie.string(), "conv=fsync",
                   "status=none"});
}

void messe(benchmark::State& state, const Programmlauf& lauf) {
    const double spitze = spitzeMB(lauf.aufruf);
    double leer = 0;
    double inProzess = 0;
    double dd = 0;
    double gesamt = 0;
    for (auto _ : state) {
        fs::remove(lauf.dxf);  // a new file each time, as the in-process conversion writes
        const double sekunden = starte(lauf.aufruf);
        state.SetIterationTime(sekunden);
        gesamt += sekunden;
        if (lauf.ddBoden) dd += ddKopie(lauf.dxf);
        leer += starte({VALDROME_LEER});
        if (!lauf.liste.empty()) inProzess += innen(lauf);
    }
    const double laeufe = static_cast<double>(state.iterations());
    using benchmark::Counter;
    state.counters["MB_Spitze"] = Counter(spitze);
    state.counters["Leer_ms"] = Counter(1000 * leer / laeufe);
    if (!lauf.liste.empty()) {
        state.counters["Innen_ms"] = Counter(1000 * inProzess / laeufe);
        state.counters["xZiel"] = Counter(gesamt / (inProzess + leer));
    }
    if (lauf.ddBoden) {
        state.counters["Dd_ms"] = Counter(1000 * dd / laeufe);
        state.counters["xDd"] = Counter(gesamt / dd);
    }
}

void registriere(const std::string& name, const Programmlauf& lauf) {
    benchmark::RegisterBenchmark(name.c_str(), messe, lauf)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void registriereProgrammlaeufe(const fs::path& liste, const fs::path& ordner) {
    const fs::path dxf = ordner / "Programm.dxf";
    const std::string programm = VALDROME_PROGRAMM;
    registriere("Programm/--version", {{programm, "--version"}, {}, {}, dxf});
    // The built-in tables, as the in-process conversion uses them, and a new file each time.
    registriere("Programm/28671_Layer/ohne_Attribute",
                {{programm, "--ohne-konfig", "--ersetzen", liste.string(), dxf.string()},
                 Umwandlungsoptionen{}, liste, dxf});
    Umwandlungsoptionen alle;
    alle.StiftUebernehmen = alle.StrichUebernehmen = alle.FarbeUebernehmen = true;
    registriere("Programm/28671_Layer/Tabellen",
                {{programm, "--ohne-konfig", "--ersetzen", "--stift", "--strich", "--farbe",
                  liste.string(), dxf.string()},
                 alle, liste, dxf, true});
}

}  // namespace valdrome::bench
