// Faults of the system on the output side, each one real: a file size limit, a
// full or read-only file system, missing or locked folders and files, links
// back to the layer list. Every failed run must say which file failed and why,
// and leave every file as it was, with no temporary file behind.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "grundtypen/Fehler.h"
#include "robust/Kindprozess.h"
#include "robust/Pruefen.h"
#include "support/Dateien.h"
#include "support/Fehlschlag.h"
#include "support/Layerliste.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::abbild;
using test::schreibeDatei;
using test::systemtext;
using test::ursachentext;
using test::temporaereDateien;
using test::unterschiede;

// A path as the messages quote it.
std::string zitiert(const fs::path& pfad) {
    std::string text = "\"";
    text += pfad.string();
    text += '"';
    return text;
}

// 3000 layers: about 400 KB of DXF, so that a limit can strike anywhere.
std::string liste3000() {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        const std::string nummer = std::to_string(i);
        text += test::layerzeile("u", "Layer " + nummer, "L" + nummer);
        text += "\r\n";
    }
    return text;
}

const std::string alteZeichnung = "alte Zeichnung, die bleiben muss\r\n";

// The scene of one run: the list beside a folder "aus" that everyone may write
// into, holding an older DXF file that everyone may write.
struct Aufbau {
    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    fs::path aus = ordner / "aus";
    fs::path dxf = aus / "Layer.dxf";
    test::Kindumgebung umgebung;

    Aufbau() {
        schreibeDatei(liste, liste3000());
        fs::create_directory(aus);
        fs::permissions(aus, fs::perms::all);
        schreibeDatei(dxf, alteZeichnung);
        fs::permissions(dxf, fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::group_write |
                                 fs::perms::others_read | fs::perms::others_write);
    }

    // The size of the complete DXF file for this list.
    std::uintmax_t volleGroesse() {
        const fs::path probe = ordner / "probe.dxf";
        umwandeln(Umwandlungsoptionen{}, liste, probe, {});
        const std::uintmax_t groesse = fs::file_size(probe);
        fs::remove(probe);
        return groesse;
    }
};

struct Ausgabefall {
    const char* name;
    friend void PrintTo(const Ausgabefall& fall, std::ostream* aus) { *aus << fall.name; }
    std::function<void(Aufbau&)> einrichten;
    std::string grund;  // the cause the message must give; empty when the run succeeds
    bool nurAlsRoot = false;
};

class Ausgabefehler : public ::testing::TestWithParam<Ausgabefall> {};

TEST_P(Ausgabefehler, MeldetDateiUndGrundUndLaesstAllesWieEsWar) {
    const Ausgabefall& fall = GetParam();
    if (fall.nurAlsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user for this fault";
    }
    Aufbau a;
    fall.einrichten(a);
    const test::Ordnerabbild vorher = abbild(a.ordner.pfad());

    const test::Kindlauf lauf = test::umwandelnImKind({"--ohne-konfig", a.liste.string(), a.dxf.string()}, a.umgebung);
    if (!test::gestartetUndBeendet(lauf)) return;
    EXPECT_EQ(temporaereDateien(a.ordner.pfad()), std::vector<std::string>{});

    if (fall.grund.empty()) {
        ASSERT_EQ(lauf.status, 0) << lauf.fehlerausgabe;
        EXPECT_EQ(test::pruefeDxf(a.dxf).fehler, "");
        return;
    }
    EXPECT_EQ(lauf.status, 1) << lauf.fehlerausgabe;
    EXPECT_NE(lauf.fehlerausgabe.find(zitiert(a.dxf)), std::string::npos)
        << lauf.fehlerausgabe;
    EXPECT_NE(lauf.fehlerausgabe.find(fall.grund), std::string::npos) << lauf.fehlerausgabe;
    EXPECT_EQ(unterschiede(vorher, abbild(a.ordner.pfad())), std::vector<std::string>{});
}

void grenze(Aufbau& a, std::uintmax_t bytes) { a.umgebung.dateigrenze = bytes; }

INSTANTIATE_TEST_SUITE_P(
    Robust, Ausgabefehler,
    ::testing::Values(
        // A file size limit, reached in the first fixed block, amid the layers, and
        // with the very last byte; a limit that just fits shows that it is the limit.
        Ausgabefall{"DateigrenzeImErstenBlock", [](Aufbau& a) { grenze(a, 4096); },
                    ursachentext(EFBIG)},
        Ausgabefall{"DateigrenzeBeiDenLayern", [](Aufbau& a) { grenze(a, 200 * 1024); },
                    ursachentext(EFBIG)},
        Ausgabefall{"DateigrenzeBeimLetztenByte",
                    [](Aufbau& a) { grenze(a, a.volleGroesse() - 1); }, ursachentext(EFBIG)},
        Ausgabefall{"DateigrenzeGeradeGross", [](Aufbau& a) { grenze(a, a.volleGroesse()); }, ""},
        // Folders that are not there or not writable.
        Ausgabefall{"ZielordnerFehlt", [](Aufbau& a) { a.dxf = a.aus / "fehlt" / "Layer.dxf"; },
                    ursachentext(ENOENT)},
        Ausgabefall{"ZielordnerIstEineDatei", [](Aufbau& a) { a.dxf = a.liste / "Layer.dxf"; },
                    systemtext(ENOTDIR)},
        Ausgabefall{"ZielordnerNichtBeschreibbar",
                    [](Aufbau& a) {
                        fs::permissions(a.aus, fs::perms::owner_write | fs::perms::group_write |
                                                   fs::perms::others_write,
                                        fs::perm_options::remove);
                        a.umgebung.alsNiemand = true;
                    },
                    ursachentext(EACCES)},
        // A folder that may be written but not read cannot be synced after the
        // move: the file is written all the same.
        Ausgabefall{"ZielordnerNurBeschreibbar",
                    [](Aufbau& a) {
                        fs::permissions(a.aus, fs::perms::owner_read | fs::perms::group_read |
                                                   fs::perms::others_read,
                                        fs::perm_options::remove);
                        a.umgebung.alsNiemand = true;
                    },
                    ""},
        // A target that this user may not write, and one that only its owner may
        // replace (a sticky folder): the latter fails at the very end, when the
        // finished file is moved into place.
        Ausgabefall{"ZielSchreibgeschuetzt",
                    [](Aufbau& a) {
                        fs::permissions(a.dxf, fs::perms::owner_read | fs::perms::group_read |
                                                   fs::perms::others_read);
                        a.umgebung.alsNiemand = true;
                    },
                    "schreibgesch\xC3\xBCtzt: " + ursachentext(EACCES)},
        Ausgabefall{"ZielEinesAnderenImStickyOrdner",
                    [](Aufbau& a) {
                        fs::permissions(a.aus, fs::perms::sticky_bit, fs::perm_options::add);
                        a.umgebung.alsNiemand = true;
                    },
                    ursachentext(EPERM), true},
        // The layer list as the target, through links of every kind.
        Ausgabefall{"VerweisketteAufDieListe",
                    [](Aufbau& a) {
                        fs::create_symlink("../liste.txt", a.aus / "zwischen.dxf");
                        fs::create_symlink("zwischen.dxf", a.aus / "verweis.dxf");
                        a.dxf = a.aus / "verweis.dxf";
                    },
                    "ist die Layerdatei selbst"},
        Ausgabefall{"ListeUeberOrdnerverweis",
                    [](Aufbau& a) {
                        fs::create_directory_symlink("..", a.aus / "oben");
                        a.dxf = a.aus / "oben" / "liste.txt";
                    },
                    "ist die Layerdatei selbst"},
        Ausgabefall{"HarterLinkInAnderemOrdner",
                    [](Aufbau& a) {
                        fs::create_hard_link(a.liste, a.aus / "hart.dxf");
                        a.dxf = a.aus / "hart.dxf";
                    },
                    "ist die Layerdatei selbst"},
        Ausgabefall{"ListeUeberVerweisGewaehlt",
                    [](Aufbau& a) {
                        const fs::path wirklich = a.ordner / "wirklich.txt";
                        fs::rename(a.liste, wirklich);
                        fs::create_symlink(wirklich, a.liste);
                        a.dxf = wirklich;
                    },
                    "ist die Layerdatei selbst"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A small file system of its own -------------------------------------------------
//
// A tmpfs mounted in a mount namespace of this test process, private, so that
// nothing of it is seen outside: full, out of entries, or read-only.

struct Plattenfall {
    const char* name;
    friend void PrintTo(const Plattenfall& fall, std::ostream* aus) { *aus << fall.name; }
    const char* optionen;  // of the tmpfs
    bool mitZiel;          // an older DXF file lies there already
    bool nurLesend;        // mounted read-only once the older file is there
    std::string grund;
};

class KleinesDateisystem : public ::testing::TestWithParam<Plattenfall> {
protected:
    test::TempOrdner ordner;
    fs::path platte = ordner / "platte";
    bool eingehaengt = false;

    void SetUp() override {
        if (::unshare(CLONE_NEWNS) != 0) {
            GTEST_SKIP() << "no mount namespace for a small file system: " << systemtext(errno);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            GTEST_SKIP() << "mounts cannot be made private: " << systemtext(errno);
        }
        fs::create_directory(platte);
        if (::mount("valdrome", platte.c_str(), "tmpfs", 0, GetParam().optionen) != 0) {
            GTEST_SKIP() << "tmpfs cannot be mounted: " << systemtext(errno);
        }
        eingehaengt = true;
    }

    void TearDown() override {
        if (eingehaengt) ::umount2(platte.c_str(), MNT_DETACH);
    }
};

TEST_P(KleinesDateisystem, MeldetDateiUndGrundUndLaesstAllesWieEsWar) {
    const Plattenfall& fall = GetParam();
    const fs::path liste = ordner / "liste.txt";
    const fs::path dxf = platte / "Layer.dxf";
    schreibeDatei(liste, liste3000());
    if (fall.mitZiel) schreibeDatei(dxf, std::string(64 * 1024, 'x'));
    if (fall.nurLesend) {
        ASSERT_EQ(::mount(nullptr, platte.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << systemtext(errno);
    }
    const test::Ordnerabbild vorher = abbild(ordner.pfad());

    Umwandlungsoptionen optionen;
    optionen.Beschriftung = true;
    try {
        umwandeln(optionen, liste, dxf, {});
        ADD_FAILURE() << "the conversion did not fail";
    } catch (const Umwandlungsfehler& fehler) {
        const std::string meldung = test::meldung(fehler);
        EXPECT_NE(meldung.find(zitiert(dxf)), std::string::npos) << meldung;
        EXPECT_NE(meldung.find(fall.grund), std::string::npos) << meldung;
    }
    EXPECT_EQ(temporaereDateien(ordner.pfad()), std::vector<std::string>{});
    EXPECT_EQ(unterschiede(vorher, abbild(ordner.pfad())), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Robust, KleinesDateisystem,
    ::testing::Values(
        // 128 KB, half of it taken by the older file: full amid the layers.
        Plattenfall{"VollMittenInDerDatei", "size=128k", true, false, systemtext(ENOSPC)},
        Plattenfall{"VollOhneAlteDatei", "size=64k", false, false, systemtext(ENOSPC)},
        // Room for bytes, but no entry left for the temporary file.
        Plattenfall{"KeinEintragFrei", "size=1m,nr_inodes=2", true, false, systemtext(ENOSPC)},
        Plattenfall{"NurLesbarMitAlterDatei", "size=1m", true, true, systemtext(EROFS)},
        Plattenfall{"NurLesbarOhneAlteDatei", "size=1m", false, true, systemtext(EROFS)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdrome
