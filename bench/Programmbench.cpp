// The command-line program measured from outside, as a script sees it: the
// time from start to exit, and its peak memory as the kernel counts it.
//
// Counters: MB_Spitze = peak resident memory of the program (VmHWM, read as it
// ends: the kernel's ru_maxrss would count this benchmark's own memory, which a
// child shares until it runs the program), Leer_ms = start of
// an empty program, Innen_ms = the same conversion inside this process,
// xZiel = time / (Innen_ms + Leer_ms): what starting a program of its own adds
// beyond starting at all.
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

double innen(const fs::path& liste, const fs::path& dxf) {
    fs::remove(dxf);
    const auto anfang = std::chrono::steady_clock::now();
    umwandeln(Umwandlungsoptionen{}, liste, dxf, fs::path{});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

void messe(benchmark::State& state, const std::vector<std::string>& aufruf, const fs::path& liste,
           const fs::path& dxf) {
    const double spitze = spitzeMB(aufruf);
    double leer = 0;
    double inProzess = 0;
    double gesamt = 0;
    for (auto _ : state) {
        fs::remove(dxf);  // a new file each time, as the in-process conversion writes
        const double sekunden = starte(aufruf);
        state.SetIterationTime(sekunden);
        gesamt += sekunden;
        leer += starte({VALDROME_LEER});
        if (!liste.empty()) inProzess += innen(liste, dxf);
    }
    const double laeufe = static_cast<double>(state.iterations());
    using benchmark::Counter;
    state.counters["MB_Spitze"] = Counter(spitze);
    state.counters["Leer_ms"] = Counter(1000 * leer / laeufe);
    if (!liste.empty()) {
        state.counters["Innen_ms"] = Counter(1000 * inProzess / laeufe);
        state.counters["xZiel"] = Counter(gesamt / (inProzess + leer));
    }
}

}  // namespace

void registriereProgrammlaeufe(const fs::path& liste, const fs::path& ordner) {
    const fs::path dxf = ordner / "Programm.dxf";
    const std::vector<std::string> version{VALDROME_PROGRAMM, "--version"};
    // The built-in tables, as the in-process conversion uses them, and a new file each time.
    const std::vector<std::string> umwandlung{VALDROME_PROGRAMM, "--ohne-konfig", "--ersetzen",
                                              liste.string(), dxf.string()};
    benchmark::RegisterBenchmark("Programm/--version", messe, version, fs::path{}, dxf)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Programm/28671_Layer/ohne_Attribute", messe, umwandlung, liste, dxf)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace valdrome::bench
