#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/Dateien.h"

namespace valdrome::test {

// Built with AddressSanitizer: memory is then the sanitizer's, not ours to measure.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool unterSanitizern = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool unterSanitizern = true;
#else
inline constexpr bool unterSanitizern = false;
#endif
#else
inline constexpr bool unterSanitizern = false;
#endif

inline constexpr uid_t niemand = 65534;

// How the child runs. As user "nobody" when the test runs as root, so that file
// permissions bind; with a limit on the size of the files it writes, and the
// SIGXFSZ that would kill it ignored, so that the write fails with EFBIG.
struct Kindumgebung {
    bool alsNiemand = false;
    std::optional<rlim_t> dateigrenze;
};

struct Kindlauf {
    std::string nichtGestartet;  // why the child could not be set up as asked
    bool beendet = false;        // false when a signal ended it
    int status = -1;             // the exit status, or minus the signal's number
    std::string fehlerausgabe;
    long spitzeKB = 0;  // the child's peak resident memory
};

// The tool as user nobody can start it: the build folder may lie where that
// user cannot go, so a copy in a temporary folder, made once.
inline const std::string& programmFuerNiemand() {
    static const TempOrdner ordner;
    static const std::string programm = [] {
        const std::filesystem::path kopie = ordner / "valdrome";
        std::filesystem::copy_file(VALDROME_PROGRAMM, kopie);
        return kopie.string();
    }();
    return programm;
}

// Runs the program on its command line with these arguments in a child process
// and waits for it. It may replace an existing DXF file, as the tests expect,
// and keeps its success line to itself. The peak memory is the child's own ru_maxrss from wait4. It also counts
// the pages the child shared with this process between fork and exec, so this
// process must stay small for the figure to mean something.
inline Kindlauf umwandelnImKind(const std::vector<std::string>& argumente,
                                const Kindumgebung& umgebung = {}) {
    static constexpr int nichtGestartetStatus = 125;
    const bool alsNiemand = umgebung.alsNiemand && ::geteuid() == 0;
    const std::string programm = alsNiemand ? programmFuerNiemand() : VALDROME_PROGRAMM;
    std::string ersetzen = "--ersetzen", still = "--still";
    std::vector<char*> argv{const_cast<char*>(programm.c_str()), ersetzen.data(), still.data()};
    for (const std::string& argument : argumente) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    Kindlauf lauf;
    int rohr[2];
    if (::pipe(rohr) != 0) {
        lauf.nichtGestartet = std::string("pipe: ") + std::strerror(errno);
        return lauf;
    }
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(rohr[1], STDERR_FILENO);
        ::close(rohr[0]);
        ::close(rohr[1]);
        const int nichts = ::open("/dev/null", O_WRONLY);
        ::dup2(nichts, STDOUT_FILENO);
        const auto abbrechen = [](const char* was) {
            const std::string text = std::string("nicht gestartet: ") + was + ": " + std::strerror(errno);
            [[maybe_unused]] const auto n = ::write(STDERR_FILENO, text.data(), text.size());
            ::_exit(nichtGestartetStatus);
        };
        // A run that hangs is ended after a minute and fails its test.
        ::alarm(60);
        if (umgebung.dateigrenze) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{*umgebung.dateigrenze, *umgebung.dateigrenze};
            if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) abbrechen("setrlimit");
        }
        if (alsNiemand) {
            if (::setgroups(0, nullptr) != 0) abbrechen("setgroups");
            if (::setgid(niemand) != 0) abbrechen("setgid");
            if (::setuid(niemand) != 0) abbrechen("setuid");
            if (::access(argv[0], X_OK) != 0) abbrechen(argv[0]);
        }
        ::execv(argv[0], argv.data());
        abbrechen("execv");
    }
    ::close(rohr[1]);
    if (kind < 0) {
        ::close(rohr[0]);
        lauf.nichtGestartet = std::string("fork: ") + std::strerror(errno);
        return lauf;
    }
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        lauf.fehlerausgabe.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int status = 0;
    rusage verbrauch{};
    while (::wait4(kind, &status, 0, &verbrauch) < 0 && errno == EINTR) {
    }
    lauf.beendet = WIFEXITED(status);
    lauf.status = lauf.beendet ? WEXITSTATUS(status) : -WTERMSIG(status);
    lauf.spitzeKB = verbrauch.ru_maxrss;
    if (lauf.status == nichtGestartetStatus && lauf.fehlerausgabe.starts_with("nicht gestartet: ")) {
        lauf.nichtGestartet = lauf.fehlerausgabe;
    }
    return lauf;
}

namespace detail {

inline void pruefeStart(const Kindlauf& lauf) {
    if (!lauf.nichtGestartet.empty()) {
        ASSERT_EQ(lauf.nichtGestartet.find("execv"), std::string::npos) << lauf.nichtGestartet;
        GTEST_SKIP() << "the system does not allow this fault here: " << lauf.nichtGestartet;
    }
    ASSERT_TRUE(lauf.beendet) << "ended by signal " << -lauf.status;
}

}  // namespace detail

// Whether a run that was to meet a system fault started as asked and ended by
// itself; the test goes on only then. A fault that this system does not allow
// here (no other user, no file size limit) skips the test; a tool that could not
// be started, or a run that a signal ended, fails it.
inline bool gestartetUndBeendet(const Kindlauf& lauf) {
    detail::pruefeStart(lauf);
    return !::testing::Test::IsSkipped() && !::testing::Test::HasFatalFailure();
}

}  // namespace valdrome::test
