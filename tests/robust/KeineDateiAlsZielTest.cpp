// A DXF path that leads to no ordinary file: a device, a pipe, a socket, or a
// link to a device. Moving the finished file there would put a file in the
// node's place (as root even over /dev/null), so the run refuses it before it
// writes anything: status 1, the German cause on standard error, and the node
// and its folder exactly as they were.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "plattform/Pfadtext.h"
#include "robust/Kindprozess.h"
#include "robust/Pruefen.h"
#include "support/Dateien.h"
#include "support/Layerliste.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::systemtext;

struct Aufbau {
    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    fs::path ziel;      // what the run is given
    fs::path knoten;    // what it leads to
    int sockel = -1;    // the socket's descriptor, held while the test runs

    Aufbau() { test::schreibeDatei(liste, test::alsListe({test::layerzeile("u", "Wand", "W")})); }
    ~Aufbau() {
        if (sockel >= 0) ::close(sockel);
    }
};

// A character device like /dev/null. Root makes one of its own in the test's
// folder, so that a faulty run could harm nothing else; any other user may use
// /dev/null itself, which such a user cannot replace.
std::string legeGeraetAn(Aufbau& a) {
    if (::geteuid() != 0) {
        a.knoten = "/dev/null";
        return {};
    }
    a.knoten = a.ordner / "geraet.dxf";
    if (::mknod(a.knoten.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        return std::string("mknod: ") + std::strerror(errno);
    }
    return {};
}

struct Zielfall {
    const char* name;
    friend void PrintTo(const Zielfall& fall, std::ostream* aus) { *aus << fall.name; }
    // Sets up the node and the path to it; says why it cannot, if so.
    std::function<std::string(Aufbau&)> einrichten;
};

class KeineDateiAlsZiel : public ::testing::TestWithParam<Zielfall> {};

TEST_P(KeineDateiAlsZiel, WirdVerweigertUndBleibtWieEsWar) {
    Aufbau a;
    if (const std::string warum = GetParam().einrichten(a); !warum.empty()) {
        GTEST_SKIP() << "this system makes no such node here: " << warum;
    }
    if (a.ziel.empty()) a.ziel = a.knoten;
    struct stat vorher {};
    ASSERT_EQ(::lstat(a.knoten.c_str(), &vorher), 0) << systemtext(errno);
    const test::Ordnerabbild ordnerVorher = test::abbild(a.ordner.pfad());

    const test::Kindlauf lauf =
        test::umwandelnImKind({"--ohne-konfig", a.liste.string(), a.ziel.string()});
    if (!test::gestartetUndBeendet(lauf)) return;

    EXPECT_EQ(lauf.status, 1) << lauf.fehlerausgabe;
    // Built by appending, since "\"" + text trips a false warning of GCC 12 at -O3.
    std::string meldung = "Die DXF-Datei \"";
    meldung.append(alsUtf8(fs::canonical(a.knoten))).append("\" ist keine gewöhnliche Datei.");
    EXPECT_NE(lauf.fehlerausgabe.find(meldung), std::string::npos) << lauf.fehlerausgabe;

    struct stat nachher {};
    ASSERT_EQ(::lstat(a.knoten.c_str(), &nachher), 0) << systemtext(errno);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(nachher.st_rdev, vorher.st_rdev);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(test::unterschiede(ordnerVorher, test::abbild(a.ordner.pfad())),
              std::vector<std::string>{});
    EXPECT_EQ(test::temporaereDateien(a.ordner.pfad()), std::vector<std::string>{});
    if (a.knoten == "/dev/null") {
        EXPECT_EQ(test::temporaereDateien("/dev"), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Robust, KeineDateiAlsZiel,
    ::testing::Values(
        Zielfall{"Geraet", legeGeraetAn},
        Zielfall{"VerweisAufGeraet",
                 [](Aufbau& a) {
                     const std::string warum = legeGeraetAn(a);
                     a.ziel = a.ordner / "verweis.dxf";
                     fs::create_symlink(a.knoten, a.ziel);
                     return warum;
                 }},
        Zielfall{"Fifo",
                 [](Aufbau& a) {
                     a.knoten = a.ordner / "fifo.dxf";
                     return ::mkfifo(a.knoten.c_str(), 0666) == 0
                                ? std::string()
                                : std::string("mkfifo: ") + std::strerror(errno);
                 }},
        Zielfall{"Socket",
                 [](Aufbau& a) {
                     a.knoten = a.ordner / "sockel.dxf";
                     sockaddr_un adresse{};
                     adresse.sun_family = AF_UNIX;
                     const std::string pfad = a.knoten.string();
                     if (pfad.size() >= sizeof adresse.sun_path) {
                         return std::string("path too long");
                     }
                     std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
                     a.sockel = ::socket(AF_UNIX, SOCK_STREAM, 0);
                     if (a.sockel < 0 ||
                         ::bind(a.sockel, reinterpret_cast<const sockaddr*>(&adresse),
                                sizeof adresse) != 0) {
                         return std::string("socket: ") + std::strerror(errno);
                     }
                     return std::string();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdrome
