#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "umwandlung/Meldungen.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;

struct Meldungsfall {
    Datei datei;
    fs::path pfad;
    std::string_view was;
    std::string_view grund;
    std::string_view erwartet;
};

TEST(Dateimeldung, NenntDateiPfadUndGrundUndEndetMitEinemPunkt) {
    const Meldungsfall faelle[] = {
        {Datei::Layerdatei, "liste.txt", "ist ein Ordner", "",
         "Die Layerdatei \"liste.txt\" ist ein Ordner."},
        {Datei::DxfDatei, "aus/Layer.dxf", "kann nicht geschrieben werden",
         "No space left on device",
         "Die DXF-Datei \"aus/Layer.dxf\" kann nicht geschrieben werden: No space left on device."},
        {Datei::Konfigurationsdatei, "valdrome.cfg", "kann nicht gelesen werden",
         "Zugriff verweigert.\r\n",
         "Die Konfigurationsdatei \"valdrome.cfg\" kann nicht gelesen werden: Zugriff verweigert."},
        {Datei::Layerdatei, "liste.txt", "enthält zu viele Layer",
         "höchstens 8192 Layer können beschriftet werden",
         "Die Layerdatei \"liste.txt\" enthält zu viele Layer: höchstens 8192 Layer können "
         "beschriftet werden."},
        {Datei::DxfDatei, fs::path(u8"Grundriß Ω.dxf"), "ist die Layerdatei selbst", "",
         "Die DXF-Datei \"Grundri\xC3\x9F \xCE\xA9.dxf\" ist die Layerdatei selbst."},
    };
    for (const Meldungsfall& fall : faelle) {
        EXPECT_EQ(dateimeldung(fall.datei, fall.pfad, fall.was, fall.grund), fall.erwartet);
    }
}

TEST(Dateimeldung, NimmtPfadUndGrundAusDemDateifehler) {
    const Dateifehler fehler("aus/Layer.dxf", "kann nicht ersetzt werden", "Permission denied");
    EXPECT_EQ(dateimeldung(Datei::DxfDatei, fehler),
              "Die DXF-Datei \"aus/Layer.dxf\" kann nicht ersetzt werden: Permission denied.");
}

}  // namespace
}  // namespace valdrome
