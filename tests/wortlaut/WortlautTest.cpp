// The one form of a message about one of the run's files, and what a failure
// of the run carries for it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "grundtypen/Fehler.h"
#include "grundtypen/Uebersetzbar.h"
#include "plattform/Systemfehler.h"
#include "support/Fehlschlag.h"
#include "wortlaut/Ursache.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;

// The system's text for every cause, as a test sets it: the sentence must end
// the same whatever the system says.
std::string systemtext;
std::string festerSystemtext(const std::error_code&) { return systemtext; }

struct Meldungsfall {
    Umwandlungsfehler fehler;
    std::string systemtext;
    std::string erwartet;
};

TEST(Dateimeldung, NenntDateiPfadUndGrundUndEndetMitEinemPunkt) {
    const std::error_code ursache = cFehler(EIO);
    const Meldungsfall faelle[] = {
        {{Datei::Layerdatei, "liste.txt", "ist ein Ordner"}, "",
         "Die Layerdatei \"liste.txt\" ist ein Ordner."},
        {{Datei::DxfDatei, "aus/Layer.dxf", "kann nicht geschrieben werden", ursache},
         "No space left on device",
         "Die DXF-Datei \"aus/Layer.dxf\" kann nicht geschrieben werden: No space left on device."},
        {{Datei::Konfigurationsdatei, "valdrome.cfg", "kann nicht gelesen werden", ursache},
         "Zugriff verweigert.\r\n",
         "Die Konfigurationsdatei \"valdrome.cfg\" kann nicht gelesen werden: Zugriff verweigert."},
        {Umwandlungsfehler::ueberlauf("höchstens %1 Layer können beschriftet werden", 8192)
             .fuer(Datei::Layerdatei, "liste.txt", "enthält zu viele Layer"),
         "",
         "Die Layerdatei \"liste.txt\" enthält zu viele Layer: höchstens 8192 Layer können "
         "beschriftet werden."},
        {{Datei::DxfDatei, fs::path(u8"Grundriß Ω.dxf"), "ist die Layerdatei selbst"},
         "",
         "Die DXF-Datei \"Grundri\xC3\x9F \xCE\xA9.dxf\" ist die Layerdatei selbst."},
    };
    for (const Meldungsfall& fall : faelle) {
        systemtext = fall.systemtext;
        EXPECT_EQ(wortlaut(fall.fehler, festerSystemtext), fall.erwartet);
    }
}

// The failure carries the facts, not words: the file, its path, what happened
// and the system's reason, which the message takes as they are.
TEST(Dateimeldung, TraegtDateiPfadUndGrund) {
    const Umwandlungsfehler lauf(Datei::DxfDatei, "aus/Layer.dxf", "kann nicht ersetzt werden",
                                 cFehler(EACCES));
    EXPECT_EQ(test::meldung(lauf), "Die DXF-Datei \"aus/Layer.dxf\" kann nicht ersetzt werden: " +
                                       cFehler(EACCES).message() + ".");
    EXPECT_EQ(lauf.angaben().datei, Datei::DxfDatei);
    EXPECT_EQ(lauf.angaben().pfad, fs::path("aus/Layer.dxf"));
    EXPECT_EQ(lauf.angaben().ursache, cFehler(EACCES));
    EXPECT_FALSE(lauf.istUeberlauf());

    // A limit counted where no file is known keeps its value when the run names the file.
    const Umwandlungsfehler grenze = Umwandlungsfehler::ueberlauf("höchstens %1", 28671);
    EXPECT_TRUE(grenze.istUeberlauf());
    const Umwandlungsfehler liste = grenze.fuer(Datei::Layerdatei, "liste.txt", "enthält zu viele Layer");
    EXPECT_FALSE(liste.istUeberlauf());
    EXPECT_EQ(liste.angaben().grenzwert, 28671);
    EXPECT_EQ(test::meldung(liste), "Die Layerdatei \"liste.txt\" enthält zu viele Layer: höchstens 28671.");
}

}  // namespace
}  // namespace valdrome
