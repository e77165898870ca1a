// A run that is killed while it writes, and two runs that write the same file
// at once: the old file stays whole and nothing else is left in its folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "dxf/DxfAusgabe.h"
#include "dxf/ErzeugteSaetze.h"
#include "dxf/FesteBloecke.h"
#include "dxf/Handlezaehler.h"
#include "plattform/Zieldatei.h"
#include "support/Dateien.h"
#include "support/Layerliste.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::leseDatei;
using test::schreibeDatei;

// Whether the folder's file system takes files without a name, which is what
// keeps a killed run from leaving one behind.
bool nimmtUnbenannteDateien(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string dateisystem(const fs::path& ordner) {
    struct statfs info {};
    if (::statfs(ordner.c_str(), &info) != 0) return "?";
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(info.f_type));
    return text;
}

enum class Stelle { NachBlockA, ZwischenDenLayern, AllesGeschrieben };

// In the child: writes a DXF file into ziel up to the given point, tells the
// parent through the pipe, and waits to be killed.
[[noreturn]] void schreibeBisZu(const fs::path& ziel, Stelle stelle, int meldung) {
    Zieldatei datei(ziel);
    dxf::DxfAusgabe aus(datei);
    dxf::Handlezaehler handles;
    const auto angekommen = [&](Stelle hier) {
        if (hier != stelle) return;
        [[maybe_unused]] const auto n = ::write(meldung, "!", 1);
        for (;;) ::pause();
    };
    dxf::DXFAnfang(aus);
    angekommen(Stelle::NachBlockA);
    // Enough records that much of them has reached the file, not only the buffer.
    for (int i = 0; i < 6000; ++i) {
        dxf::schreibeLayer(aus, handles.naechster(), "Layer " + std::to_string(i), "7",
                           "Continuous", "-3");
        if (i == 3000) angekommen(Stelle::ZwischenDenLayern);
    }
    dxf::DXFMitte(aus);
    dxf::DXFSchluss(aus);
    angekommen(Stelle::AllesGeschrieben);
    ::_exit(1);
}

class AbgebrochenerLauf : public ::testing::TestWithParam<Stelle> {};

TEST_P(AbgebrochenerLauf, LaesstDieAlteDateiGanzUndNichtsZurueck) {
    test::TempOrdner ordner;
    if (!nimmtUnbenannteDateien(ordner.pfad())) {
        GTEST_SKIP() << "the file system " << dateisystem(ordner.pfad())
                     << " takes no unnamed files; a killed run leaves its temporary file there";
    }
    std::cout << "unnamed temporary file on file system " << dateisystem(ordner.pfad()) << '\n';
    const fs::path ziel = ordner / "Layer.dxf";
    const std::string alt = "alte Zeichnung\r\n";
    schreibeDatei(ziel, alt);

    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(rohr[0]);
        ::alarm(60);  // never outlives a test that failed to kill it
        schreibeBisZu(ziel, GetParam(), rohr[1]);
    }
    ::close(rohr[1]);
    char zeichen = 0;
    const auto gelesen = ::read(rohr[0], &zeichen, 1);
    ::close(rohr[0]);
    ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_EQ(gelesen, 1) << "the child did not reach the point";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(leseDatei(ziel), alt);
    EXPECT_EQ(test::namenImOrdner(ordner.pfad()), std::vector<std::string>{"Layer.dxf"});
}

INSTANTIATE_TEST_SUITE_P(Robust, AbgebrochenerLauf,
                         ::testing::Values(Stelle::NachBlockA, Stelle::ZwischenDenLayern,
                                           Stelle::AllesGeschrieben),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Stelle::NachBlockA: return "NachBlockA";
                                 case Stelle::ZwischenDenLayern: return "ZwischenDenLayern";
                                 case Stelle::AllesGeschrieben: return "AllesGeschrieben";
                             }
                             return "?";
                         });

// Starts the program on its command line, without waiting for it.
pid_t starte(const std::vector<std::string>& argumente) {
    std::vector<char*> argv{const_cast<char*>(VALDROME_PROGRAMM)};
    for (const std::string& argument : argumente) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(60);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return kind;
}

int status(pid_t kind) {
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Either run may win; the file is always one run's whole output.
TEST(ZweiLaeufe, AufDieselbeDateiEndenMitEinerGanzenDatei) {
    test::TempOrdner ordner;
    std::string liste;
    for (int i = 0; i < 3000; ++i) liste += test::layerzeile("u", "Wand " + std::to_string(i), "W") + "\r\n";
    schreibeDatei(ordner / "liste.txt", liste);
    const std::vector<std::string> argumente{
        "--still", "--ersetzen", "--ohne-konfig", "-ab", (ordner / "liste.txt").string(),
        (ordner / "Layer.dxf").string()};
    ASSERT_EQ(status(starte(argumente)), 0);
    const std::string erwartet = leseDatei(ordner / "Layer.dxf");

    for (int runde = 0; runde < 30; ++runde) {
        SCOPED_TRACE(runde);
        const pid_t erster = starte(argumente);
        const pid_t zweiter = starte(argumente);
        EXPECT_EQ(status(erster), 0);
        EXPECT_EQ(status(zweiter), 0);
        ASSERT_EQ(leseDatei(ordner / "Layer.dxf"), erwartet);
        ASSERT_EQ(test::namenImOrdner(ordner.pfad()), (std::vector<std::string>{"Layer.dxf", "liste.txt"}));
    }
}

}  // namespace
}  // namespace valdrome
