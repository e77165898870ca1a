// Paths beyond ASCII: umlauts, sharp s and letters no Western code page holds,
// in the paths of the list, the mapping file and the output. On Windows paths
// are UTF-16, and one that went through narrow text anywhere would lose some of
// them; messages name every path in UTF-8.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "grundtypen/Fehler.h"
#include "layers/Konfiguration.h"
#include "plattform/Pfadtext.h"
#include "plattform/Systemfehler.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
#include "support/Fehlschlag.h"
#include "support/Layerliste.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::string>;

// The name mixes umlauts, sharp s, Polish letters and a Greek omega, so no single Western code
// page can hold all of it.
const fs::path umlautordner = fs::path(u8"Pläne für Größe Łódź Ω");

TEST(Umlautpfade, InListeKonfigurationUndAusgabe) {
    test::TempOrdner basis;
    const fs::path ordner = basis.pfad() / umlautordner;
    const fs::path einstellungen = ordner / fs::path(u8"Einstellungen ä");
    fs::create_directories(einstellungen);
    const fs::path liste = ordner / fs::path(u8"Ebenenübersicht Straße.txt");
    const fs::path konfig = einstellungen / "valdrome.cfg";
    const fs::path dxf = ordner / fs::path(u8"Grundriß Öl Ω.dxf");
    // The list holds one layer, and the mapping file maps colour 1 to 201.
    test::schreibeDatei(liste, test::crlf({test::layerzeile("u", "Wand", "W")}));
    test::schreibeDatei(konfig, test::crlf({"Farbe 1  201"}));

    Umwandlungsoptionen optionen;
    // With FarbeUebernehmen set, the mapped colour 201 must appear as DXF group code 62 of the
    // layer.
    optionen.FarbeUebernehmen = true;
    // The second pass writes over the output of the first, so replacing a file under this path is
    // tested as well as creating one.
    for (int lauf = 0; lauf < 2; ++lauf) {  // written, then replaced
        umwandeln(optionen, liste, dxf, konfig);
        const test::GenerierteTeile teile = test::generierteTeile(test::leseDatei(dxf));
        EXPECT_TRUE(teile.rahmenIntakt);
        EXPECT_EQ(test::werte(teile.layer, "2"), Zeilen{"Wand"});
        EXPECT_EQ(test::werte(teile.layer, "62"), Zeilen{"201"});
        // The folder must hold exactly these three names: the output appears under its exact name,
        // and no temporary file is left behind.
        EXPECT_EQ(test::namenImOrdner(ordner),
                  (Zeilen{"Ebenenübersicht Straße.txt", "Einstellungen ä", "Grundriß Öl Ω.dxf"}));
    }
}

TEST(Umlautpfade, MeldungenNennenDenPfadInUtf8) {
    test::TempOrdner basis;
    const fs::path ordner = basis.pfad() / umlautordner;
    const fs::path liste = ordner / "liste.txt";
    const fs::path fehlt = ordner / fs::path(u8"Größe fehlt.txt");
    const fs::path dxfOrdner = ordner / fs::path(u8"Grundriß.dxf");
    fs::create_directories(dxfOrdner);
    test::schreibeDatei(liste, test::crlf({test::layerzeile("u", "Wand", "W")}));

    // The expected text is built from alsUtf8 and cFehler(...).message(), so it follows the
    // platform's own wording for ENOENT, with the path in UTF-8.
    EXPECT_EQ(test::fehlerBeim(Umwandlungsoptionen{}, fehlt, ordner / "Layer.dxf"),
              "Die Layerdatei \"" + alsUtf8(fehlt) +
                  "\" kann nicht geöffnet werden: " + cFehler(ENOENT).message() + ".");
    // An output path that is a folder must be reported with the EISDIR text, not written into.
    EXPECT_EQ(test::fehlerBeim(Umwandlungsoptionen{}, liste, dxfOrdner),
              "Die DXF-Datei \"" + alsUtf8(dxfOrdner) + "\" ist ein Ordner: " +
                  cFehler(EISDIR).message() + ".");
}

TEST(Umlautpfade, KonfigurationWirdGelesen) {
    test::TempOrdner basis;
    const fs::path konfig = basis.pfad() / umlautordner / fs::path(u8"valdröme.cfg");
    fs::create_directories(konfig.parent_path());
    test::schreibeDatei(konfig, test::crlf({"Stift 1   13", "Stift 2   50"}));
    // KonfigLesen must open the file through its full path beyond ASCII.
    const Zuordnungslisten listen = KonfigLesen(konfig);
    // stifte[0] holds the value for pen 1, so "Stift 1   13" ends up there.
    EXPECT_EQ(listen.stifte[0], "13");
    EXPECT_EQ(StiftAusListen("2", listen), "50");
}

}  // namespace
}  // namespace valdrome
