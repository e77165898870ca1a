/*
 * Checks how a file message becomes one German sentence: the file's role, the quoted path, the
 * reason, and then an optional cause or a detail with a filled placeholder, always ending with a
 * single full stop. A test-set system text stands in for the platform's wording, so the tests show
 * how the sentence ends whatever the system says. The second test converts a Dateifehler, given a
 * role, into an Umwandlungsfehler and checks both its what() text and the cause it keeps.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "grundtypen/Uebersetzbar.h"
#include "plattform/Systemfehler.h"
#include "umwandlung/Meldungen.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;

// The system's text for every cause, as a test sets it: the sentence must end
// the same whatever the system says.
std::string systemtext;
// Ignores the error code and returns the global text; it is passed to wortlaut as the source of
// each cause's wording.
std::string festerSystemtext(const std::error_code&) { return systemtext; }

struct Meldungsfall {
    Dateimeldung meldung;
    std::string systemtext;
    std::string erwartet;
};

TEST(Dateimeldung, NenntDateiPfadUndGrundUndEndetMitEinemPunkt) {
    // EIO only marks that a cause is present; the words printed for it come from systemtext.
    const std::error_code ursache = cFehler(EIO);
    // The third case's system text already ends with "." and CRLF, yet only one full stop remains;
    // the fourth fills "%1" with "8192"; the fifth writes a non-ASCII path as UTF-8 bytes.
    const Meldungsfall faelle[] = {
        {{Datei::Layerdatei, "liste.txt", "ist ein Ordner", {}, {}, {}}, "",
         "Die Layerdatei \"liste.txt\" ist ein Ordner."},
        {{Datei::DxfDatei, "aus/Layer.dxf", "kann nicht geschrieben werden", ursache, {}, {}},
         "No space left on device",
         "Die DXF-Datei \"aus/Layer.dxf\" kann nicht geschrieben werden: No space left on device."},
        {{Datei::Konfigurationsdatei, "valdrome.cfg", "kann nicht gelesen werden", ursache, {}, {}},
         "Zugriff verweigert.\r\n",
         "Die Konfigurationsdatei \"valdrome.cfg\" kann nicht gelesen werden: Zugriff verweigert."},
        {{Datei::Layerdatei, "liste.txt", "enthält zu viele Layer", {},
          "höchstens %1 Layer können beschriftet werden", "8192"},
         "",
         "Die Layerdatei \"liste.txt\" enthält zu viele Layer: höchstens 8192 Layer können "
         "beschriftet werden."},
        {{Datei::DxfDatei, fs::path(u8"Grundriß Ω.dxf"), "ist die Layerdatei selbst", {}, {}, {}},
         "",
         "Die DXF-Datei \"Grundri\xC3\x9F \xCE\xA9.dxf\" ist die Layerdatei selbst."},
    };
    for (const Meldungsfall& fall : faelle) {
        // Must be set before each call, since festerSystemtext reads it while the sentence is
        // built.
        systemtext = fall.systemtext;
        EXPECT_EQ(wortlaut(fall.meldung, {mitWerten, festerSystemtext}), fall.erwartet);
    }
}

// A failure reported without the file's role gets it from the run; its text
// is German with the system's own cause.
TEST(Dateimeldung, NimmtPfadUndGrundAusDemDateifehler) {
    const Dateifehler fehler("aus/Layer.dxf", "kann nicht ersetzt werden", cFehler(EACCES));
    // The DXF role is supplied here because the Dateifehler carries only the path, the reason and
    // the cause.
    const Umwandlungsfehler lauf = dateifehler(teileVon(Datei::DxfDatei, fehler));
    // Unlike the first test, this uses the platform's real message for EACCES.
    EXPECT_EQ(std::string(lauf.what()), "Die DXF-Datei \"aus/Layer.dxf\" kann nicht ersetzt werden: " +
                                            cFehler(EACCES).message() + ".");
    // Beside the text, the error keeps the structured message, so a caller can still reach the
    // original cause.
    ASSERT_NE(lauf.dateimeldung(), nullptr);
    EXPECT_EQ(lauf.dateimeldung()->ursache, cFehler(EACCES));
}

}  // namespace
}  // namespace valdrome
