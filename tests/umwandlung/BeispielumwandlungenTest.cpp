/*
 * Runs the command-line conversion on every example case in the test data folder and compares the
 * DXF it writes, byte for byte and line by line, with the case's expected file, once written to a
 * file and once to standard output. Each case runs again with its list and mapping file saved in
 * UTF-8, with and without a byte order mark, and in UTF-16 LE and BE, and must give the same bytes
 * and a success line naming how the list was read. A generated list of 300 layers in two group
 * levels checks each record's name, handle, label position and attribute values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "befehlszeile/Befehlszeilenlauf.h"
#include "dxf/FesteBloecke.h"
#include "layers/Attributtabellen.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
#include "support/Faelle.h"
#include "support/Kodiert.h"
#include "support/Layerliste.h"
#include "support/Zeilenvergleich.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::leseDatei;
using test::werte;

class Beispielumwandlung : public ::testing::TestWithParam<std::string> {};

TEST_P(Beispielumwandlung, SchreibtGenauDieErwarteteDatei) {
    const fs::path fall = fs::path(VALDROME_TESTDATEN) / GetParam();
    test::TempOrdner ordner;
    std::vector<std::string> argumente = test::argumenteFuer(fall, ordner / "Layer.dxf");
    argumente.insert(argumente.begin(), "--still");
    std::istringstream ein;
    std::ostringstream aus, fehler, dxf;
    // The same streams serve both runs, so aus and fehler collect the text of both, while dxf is
    // read only after the second.
    ASSERT_EQ(befehlszeilenlauf(argumente, {ein, aus, fehler, dxf}), 0) << fehler.str();
    EXPECT_TRUE(test::gleicheZeilen(test::erwarteteDatei(fall), leseDatei(ordner / "Layer.dxf")));

    // The same bytes on standard output.
    argumente.back() = "-";
    // The last argument, the output path of the first run, becomes "-", and the bytes are then
    // expected in the dxf stream given to the run.
    ASSERT_EQ(befehlszeilenlauf(argumente, {ein, aus, fehler, dxf}), 0) << fehler.str();
    EXPECT_TRUE(test::gleicheZeilen(test::erwarteteDatei(fall), dxf.str()));
}

// Each test is named after its case folder, so a folder name must be usable as a test name.
INSTANTIATE_TEST_SUITE_P(Faelle, Beispielumwandlung,
                         ::testing::ValuesIn(test::faelle(VALDROME_TESTDATEN)),
                         [](const auto& info) { return info.param; });

// Each case's list and mapping file saved again by an editor, in UTF-8 with
// and without a byte order mark and in UTF-16: the same bytes as from the DOS
// code page, with the umlauts before the code columns counted as one column
// each. The success line says how the list was read.
class InJederKodierung : public ::testing::TestWithParam<std::tuple<std::string, Kodierung>> {};

std::string fallUndKodierung(const testing::TestParamInfo<InJederKodierung::ParamType>& info) {
    // Indexed by the enumerator's value, so this array must keep the order of Kodierung.
    static constexpr const char* namen[] = {"Dos", "Utf8", "Utf8MitBom", "Utf16LE", "Utf16BE"};
    return std::get<0>(info.param) + "_" + namen[static_cast<int>(std::get<1>(info.param))];
}

TEST_P(InJederKodierung, GibtDieselbenBytes) {
    const auto& [name, kodierung] = GetParam();
    const fs::path fall = fs::path(VALDROME_TESTDATEN) / name;
    test::TempOrdner ordner;
    // Only the list and the mapping file are re-encoded; optionen.txt is copied unchanged, and a
    // file the case lacks is skipped.
    for (const char* datei : {"liste.txt", "optionen.txt", "valdrome.cfg"}) {
        if (!fs::exists(fall / datei)) continue;
        const std::string inhalt = leseDatei(fall / datei);
        test::schreibeDatei(ordner / datei, datei == std::string_view("optionen.txt")
                                                ? inhalt
                                                : test::neuKodiert(inhalt, kodierung));
    }
    // The run reads the re-encoded copies, while the expected file still comes from the original
    // case folder.
    std::vector<std::string> argumente = test::argumenteFuer(ordner.pfad(), ordner / "Layer.dxf");
    std::istringstream ein;
    std::ostringstream aus, fehler, dxf;
    ASSERT_EQ(befehlszeilenlauf(argumente, {ein, aus, fehler, dxf}), 0) << fehler.str();
    EXPECT_TRUE(test::gleicheZeilen(test::erwarteteDatei(fall), leseDatei(ordner / "Layer.dxf")));
    EXPECT_EQ(fehler.str(), "");
    // Without a byte order mark, a list of ASCII alone is the same in both.
    const std::string liste = leseDatei(fall / "liste.txt");
    // A list with no byte of 0x80 or above has the same bytes in the DOS code page and in UTF-8
    // without a mark, so the success line then ends with a bare period.
    const bool nurAscii = std::all_of(liste.begin(), liste.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Index 0 stands for Dos, which this suite never runs.
    const char* gelesen[] = {"", "UTF-8", "UTF-8 mit Byte-Order-Mark", "UTF-16 LE", "UTF-16 BE"};
    // For Utf16LE the line must end ". Die Layerliste wurde als UTF-16 LE gelesen.".
    const std::string satz = kodierung == Kodierung::Utf8 && nurAscii
                                 ? "."
                                 : ". Die Layerliste wurde als " +
                                       std::string(gelesen[static_cast<int>(kodierung)]) + " gelesen.";
    EXPECT_TRUE(aus.str().ends_with(satz + "\n")) << aus.str();
}

// Dos is left out here, since the first suite already runs each case in it.
INSTANTIATE_TEST_SUITE_P(Faelle, InJederKodierung,
                         ::testing::Combine(::testing::ValuesIn(test::faelle(VALDROME_TESTDATEN)),
                                            ::testing::Values(Kodierung::Utf8, Kodierung::Utf8MitBom,
                                                              Kodierung::Utf16LE,
                                                              Kodierung::Utf16BE)),
                         fallUndKodierung);

// A list as a real project exports it: two group levels, umlauts, every code.
TEST(GrosseListe, MitAllenEinstellungenStimmtJederSatz) {
    struct Bereich {
        const char* inListe;
        const char* bereinigt;
    };
    // Each level-1 name as the list holds it in the DOS code page (0x94 for ö) and as expected in
    // the DXF in code page 1252 (0xF6).
    const std::vector<Bereich> bereiche = {
        {"Rohbau", "Rohbau"}, {"Ausbau", "Ausbau"}, {"Technik", "Technik"},
        {"M\x94" "blierung", "M\xF6" "blierung"}};
    // Blank codes are among the values; stifte, farben and the line style cycle over 10, 7 and 17
    // values by layer number, so layer 20 gets pen " 1", line style "3" and colour "   ".
    const std::vector<std::string> stifte = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", "12", "  "};
    const std::vector<std::string> farben = {"  1", " -1", " 15", "-15", "  7", " -8", "   "};

    std::string liste;
    std::vector<std::string> namen;
    struct Codes {
        std::string stift, strich, farbe;
    };
    std::vector<Codes> saetze;
    // 4 level-1 groups, each with 5 level-2 groups of 15 layers, give the 300 layers checked
    // below.
    for (const Bereich& bereich : bereiche) {
        liste += test::gruppenzeile("g", bereich.inListe) + "\r\n";
        for (int gruppe = 1; gruppe <= 5; ++gruppe) {
            const std::string ebene2 = "Gruppe " + std::to_string(gruppe);
            liste += test::gruppenzeile("b", ebene2) + "\r\n";
            for (int i = 0; i < 15; ++i) {
                const std::string nummer = std::to_string(namen.size());
                const Codes satz{stifte[namen.size() % stifte.size()],
                                 std::to_string(namen.size() % 17),
                                 farben[namen.size() % farben.size()]};
                // The long name holds ä (0x84) and ß (0xE1) in the DOS code page; the short name
                // appears in no expected value.
                liste += test::layerzeile("u", "Layer " + nummer + " (\x84u\xE1" "ere)", "L" + nummer,
                                          satz.stift, satz.strich, satz.farbe) +
                         "\r\n";
                // The expected name joins level-1 name, level-2 name and long name with "-", and
                // expects the parentheses as "-", ß as "ss" and ä as its code page 1252 byte.
                namen.push_back(std::string(bereich.bereinigt) + "-" + ebene2 + "-Layer " + nummer +
                                " -\xE4ussere-");
                saetze.push_back(satz);
            }
        }
    }
    // A line beginning "eF" ends the list.
    liste += "eF\r\n";

    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", liste);
    Umwandlungsoptionen optionen;
    optionen.Ebene1 = optionen.Ebene2 = optionen.Beschriftung = true;
    optionen.StiftUebernehmen = optionen.StrichUebernehmen = optionen.FarbeUebernehmen = true;
    // The path names no file in the fresh folder.
    umwandeln(optionen, ordner / "liste.txt", ordner / "Layer.dxf", ordner / "keine.cfg");

    const auto teile = test::generierteTeile(leseDatei(ordner / "Layer.dxf"));
    ASSERT_TRUE(teile.rahmenIntakt);
    ASSERT_EQ(namen.size(), 300u);
    EXPECT_EQ(werte(teile.layer, "2"), namen);
    EXPECT_EQ(werte(teile.beschriftungen, "8"), namen);
    EXPECT_EQ(werte(teile.beschriftungen, "1"), namen);

    const auto handles = werte(teile.layer, "5"), labelHandles = werte(teile.beschriftungen, "5"),
               ys = werte(teile.beschriftungen, "20"), farbwerte = werte(teile.layer, "62"),
               typen = werte(teile.layer, "6"), staerken = werte(teile.layer, "370");
    ASSERT_EQ(labelHandles.size(), namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        char hex[8];
        // Layer handles run from 0x1001 to 0x112C, and the labels continue from 0x112D, as 0x1001
        // + 300.
        std::snprintf(hex, sizeof hex, "%zX", 0x1001 + i);
        EXPECT_EQ(handles[i], hex);
        std::snprintf(hex, sizeof hex, "%zX", 0x1001 + namen.size() + i);
        EXPECT_EQ(labelHandles[i], hex);
        // Labels stand 4 units apart downwards: label 2 at y -8.
        EXPECT_EQ(ys[i], std::to_string(-4 * static_cast<int>(i)));
        // The expected values come from the program's own Farbe, Strich and Stift tables, so this
        // checks that each record's raw codes pass through them, not the table contents.
        EXPECT_EQ(farbwerte[i], Farbe(saetze[i].farbe));
        EXPECT_EQ(typen[i], Strich(saetze[i].strich));
        EXPECT_EQ(staerken[i], Stift(saetze[i].stift));
    }
}

}  // namespace
}  // namespace valdrome
