// The preview: its rows are the LAYER records the same settings write, on the
// command line as a table and as CSV too, and the rows it marks are the ones
// the warnings after a run name.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "befehlszeile/Befehlszeile.h"
#include "befehlszeile/Befehlszeilenlauf.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
#include "support/Faelle.h"
#include "support/Layerliste.h"
#include "support/Sprachwahl.h"
#include "umwandlung/Vorschau.h"
#include "wortlaut/Cp1252.h"
#include "wortlaut/Listenwarnung.h"
#include "wortlaut/Vorschautabelle.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;

// What a LAYER record holds that the preview shows, read from the file.
struct Satz {
    // Each field keeps the text of its group code's value as read, and stays empty when the record
    // has no such code; the defaulted comparison lets EXPECT_EQ compare whole vectors field by
    // field.
    std::string name, farbe, linientyp, linienstaerke, beschreibung;
    bool operator==(const Satz&) const = default;
};

// googletest calls this to print a Satz in failure messages, with the fields joined by '|'.
void PrintTo(const Satz& s, std::ostream* aus) {
    *aus << s.name << '|' << s.farbe << '|' << s.linientyp << '|' << s.linienstaerke << '|'
         << s.beschreibung;
}

// The records of a file's generated LAYER part; the description is the last
// string (1000) of the extended data.
std::vector<Satz> layersaetze(const std::string& layerteil) {
    // Lines are read as code/value pairs, two at a time; a last line without a partner is ignored.
    const std::vector<std::string> zeilen = test::zeilen(layerteil).ganze;
    std::vector<Satz> saetze;
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
        const std::string& code = zeilen[i];
        const std::string& wert = zeilen[i + 1];
        // Each "0 LAYER" opens a new record, and the codes that follow go into it until the next
        // one; codes before the first LAYER are skipped. A repeated code overwrites, so the last
        // 1000 string becomes the description.
        if (code == "0" && wert == "LAYER") saetze.emplace_back();
        if (saetze.empty()) continue;
        Satz& s = saetze.back();
        if (code == "2") s.name = wert;
        if (code == "62") s.farbe = wert;
        if (code == "6") s.linientyp = wert;
        if (code == "370") s.linienstaerke = wert;
        if (code == "1000") s.beschreibung = wert;
    }
    return saetze;
}

// The parsed call together with its config path, which is empty when the call names no config
// file.
struct Fallaufruf {
    Aufruf aufruf;
    fs::path konfig;
};

Fallaufruf aufrufFuer(const fs::path& fall) {
    const Aufruf aufruf = leseAufruf(test::argumenteFuer(fall, "x.dxf"));
    // value_or turns a call without a config file into an empty path.
    return {aufruf, aufruf.konfigdatei.value_or(fs::path{})};
}

// A CSV text split into rows and fields, quotes taken off.
std::vector<std::vector<std::string>> csvZeilen(std::string_view text, char trenner) {
    // Parsing starts with one row holding one empty field, so every character always has a field
    // to go into.
    std::vector<std::vector<std::string>> zeilen(1, std::vector<std::string>(1));
    bool inAnfuehrung = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inAnfuehrung) {
            // Inside quotes a doubled quote stands for one quote, and separators and line ends
            // stay in the field; for example "a;""b""" with ';' gives the field a;"b".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                zeilen.back().back() += '"';
                ++i;
            } else if (c == '"') {
                inAnfuehrung = false;
            } else {
                zeilen.back().back() += c;
            }
        } else if (c == '"') {
            inAnfuehrung = true;
        } else if (c == trenner) {
            zeilen.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            zeilen.emplace_back(1);
            ++i;
        } else {
            zeilen.back().back() += c;
        }
    }
    // Every CR LF opens a row, so text ending in CR LF leaves one empty row behind.
    zeilen.pop_back();  // after the last CR LF
    return zeilen;
}

// The LAYER part holds names and descriptions in code page 1252, while the CSV holds them in
// UTF-8; this converts the expected values for comparison.
std::string alsUtf8(const std::string& cp1252) { return cp1252AlsUtf8(cp1252); }

// The parameter is a case folder's name under VALDROME_TESTDATEN.
class VorschauJeFall : public testing::TestWithParam<std::string> {};

TEST_P(VorschauJeFall, ZeigtGenauDieLayersaetzeDerDatei) {
    const fs::path fall = fs::path(VALDROME_TESTDATEN) / GetParam();
    const std::vector<Satz> erwartet =
        layersaetze(test::generierteTeile(test::erwarteteDatei(fall)).layer);
    // Without any expected record, the comparison of rows would pass on an empty preview.
    ASSERT_FALSE(erwartet.empty());
    const Fallaufruf f = aufrufFuer(fall);

    // A fresh temporary folder; the check after the comparison expects the preview to have written
    // nothing into it.
    test::TempOrdner ordner;
    const Vorschau v = vorschau(f.aufruf.optionen, f.aufruf.layerdatei, f.konfig);
    std::vector<Satz> gezeigt;
    for (const Vorschauzeile& z : v.zeilen) {
        gezeigt.push_back({z.name, z.farbe, z.linientyp, z.linienstaerke, z.beschreibung});
    }
    EXPECT_EQ(gezeigt, erwartet);
    // The preview must carry descriptions exactly when the expected file has them.
    EXPECT_EQ(v.ergebnis.beschreibungen, test::generierteTeile(test::erwarteteDatei(fall)).mitBeschreibungen);
    EXPECT_TRUE(test::namenImOrdner(ordner.pfad()).empty());

    // The same rows as CSV, in either language with its separator; the
    // values in UTF-8 as the file holds them in code page 1252.
    for (const auto& [sprache, trenner] : {std::pair{Sprache::Deutsch, ';'},
                                           std::pair{Sprache::Englisch, ','}}) {
        // The language holds for this scope only; German uses ';' as the separator, English ','.
        const test::Sprachwahl gewaehlt(sprache);
        std::vector<std::string> argumente = test::argumenteFuer(fall, "x.dxf");
        // The preview run gets the case's arguments without their last one, and --vorschau=csv in
        // front.
        argumente.pop_back();
        argumente.insert(argumente.begin(), "--vorschau=csv");
        std::istringstream ein;
        std::ostringstream aus, fehler, dxf;
        // On a nonzero status the error stream's text is shown with the failure.
        ASSERT_EQ(befehlszeilenlauf(argumente, {ein, aus, fehler, dxf}), 0) << fehler.str();
        const std::string csv = aus.str();
        // The CSV begins with the three-byte UTF-8 byte order mark, which substr(3) skips before
        // parsing.
        ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
        const auto zeilen = csvZeilen(std::string_view(csv).substr(3), trenner);
        // One header row, then one row per expected LAYER record, in the same order.
        ASSERT_EQ(zeilen.size(), erwartet.size() + 1);
        const std::vector<std::string>& kopf = zeilen.front();
        // A column is found by its header text. A header that is absent gives kopf.size(), so the
        // ASSERT_LT below proves the findings column exists, and the else branch proves the
        // description column is absent.
        const auto spalte = [&kopf](Vorschauspalte s) {
            return static_cast<std::size_t>(std::find(kopf.begin(), kopf.end(), spaltenkopf(s)) -
                                            kopf.begin());
        };
        ASSERT_LT(spalte(Vorschauspalte::Befund), kopf.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            const std::vector<std::string>& z = zeilen[i + 1];
            ASSERT_EQ(z.size(), kopf.size());
            // The Zeile column holds the list line the row came from, as the preview reports it.
            EXPECT_EQ(z[spalte(Vorschauspalte::Zeile)], std::to_string(v.zeilen[i].zeile));
            EXPECT_EQ(z[spalte(Vorschauspalte::Name)], alsUtf8(erwartet[i].name));
            EXPECT_EQ(z[spalte(Vorschauspalte::Farbe)], erwartet[i].farbe);
            EXPECT_EQ(z[spalte(Vorschauspalte::Linientyp)], erwartet[i].linientyp);
            EXPECT_EQ(z[spalte(Vorschauspalte::Linienstaerke)], erwartet[i].linienstaerke);
            const std::size_t beschreibung = spalte(Vorschauspalte::Beschreibung);
            if (v.ergebnis.beschreibungen) {
                EXPECT_EQ(z[beschreibung], alsUtf8(erwartet[i].beschreibung));
            } else {
                EXPECT_EQ(beschreibung, kopf.size());
            }
        }
    }
}

// Each instance is named after its case folder.
INSTANTIATE_TEST_SUITE_P(Faelle, VorschauJeFall,
                         testing::ValuesIn(test::faelle(VALDROME_TESTDATEN)),
                         [](const auto& info) { return info.param; });

// A list with every kind of finding: equal names, a name AutoCAD refuses, and
// a mapping value it does not take; a layer with none of them between.
class VorschaubefundTest : public testing::Test {
protected:
    void SetUp() override {
        test::schreibeDatei(ordner / "valdrome.cfg",
                            "Zuordnungen\r\nFarbe  1      0\r\nFarbe  2      5\r\n");
        test::schreibeDatei(ordner / "liste.txt",
                            test::alsListe({test::gruppenzeile("g", "Bau"),
                                            test::layerzeile("u", "Wand", "W", " 1", " 1", "  2"),
                                            test::layerzeile("u", "Decke", "D", " 1", " 1", "  2"),
                                            test::layerzeile("u", "WAND", "W2", " 1", " 1", "  2"),
                                            test::layerzeile("u", "A|B", "AB", " 1", " 1", "  2"),
                                            test::layerzeile("u", "Dach", "DA", " 1", " 1", "  1")}));
        // Color entries are only looked at when color is carried over; without this, the 0 would
        // give no finding.
        optionen.FarbeUebernehmen = true;
    }

    Vorschautabelle tabelle() const {
        return Vorschautabelle(vorschau(optionen, ordner / "liste.txt", ordner / "valdrome.cfg"),
                               optionen);
    }

    test::TempOrdner ordner;
    Umwandlungsoptionen optionen;
};

TEST_F(VorschaubefundTest, MarkiertGenauDieZeilenDerWarnungen) {
    const Vorschautabelle t = tabelle();
    // Five rows, one per layer line; the group line gives no row.
    ASSERT_EQ(t.zeilen(), 5u);
    std::vector<std::size_t> markiert;
    for (std::size_t i = 0; i < t.zeilen(); ++i) {
        if (!t.befund(i).empty()) markiert.push_back(t.zeile(i).zeile);
    }
    EXPECT_EQ(markiert, (std::vector<std::size_t>{2, 4, 5, 6}));
    EXPECT_EQ(t.befundzeilen(), 4u);
    // Each in the words of its warning, which names the same lines.
    const std::vector<std::string> warnungen = listenwarnungen(t.ergebnis(), optionen);
    std::string alle;
    for (const std::string& w : warnungen) alle += w;
    for (const char* zeile : {"Zeile 2", "Zeile 4", "Zeile 5"}) {
        EXPECT_NE(alle.find(zeile), std::string::npos) << zeile;
    }
    EXPECT_NE(t.befund(0).find("Zeile 4"), std::string::npos) << t.befund(0);
    EXPECT_NE(t.befund(2).find("schon vorkommt (Zeile 2)"), std::string::npos) << t.befund(2);
    EXPECT_NE(t.befund(3).find("„|“"), std::string::npos) << t.befund(3);
    EXPECT_NE(t.befund(4).find("Farbe „0“ (Zeile 2 der Zuordnungsdatei; AutoCAD erwartet 1 bis 255"),
              std::string::npos)
        << t.befund(4);
    EXPECT_EQ(t.befund(1), "");
    // Rows, labelled rows and rows with findings, in that order.
    EXPECT_EQ(t.summe(), "5 Layer, 0 beschriftet, 4 mit Befund");
}

// The command line's table: columns aligned by characters, not bytes, the
// line numbers to the right, the findings last, then the totals; a finding
// fails the preview with --streng as it would fail the conversion.
TEST_F(VorschaubefundTest, TabelleAufDerBefehlszeile) {
    // The first name holds a byte outside ASCII, yet the expected table pads its Name column as if
    // it were one character wide.
    test::schreibeDatei(ordner / "kurz.txt",
                        test::alsListe({test::layerzeile("u", "T\x81r", "T", " 1", " 1", "  1"),
                                        test::layerzeile("u", "Wand", "W", " 1", " 1", "  2")}));
    // Color code 1 maps to -5, which the table shows as "-5 (aus)" and does not count as a
    // finding.
    test::schreibeDatei(ordner / "kurz.cfg", "Zuordnungen\r\nFarbe  1     -5\r\nFarbe  2      1\r\n");
    // Runs the command line with the given arguments, keeps its standard output in aus, and
    // returns the exit status.
    const auto lauf = [&](std::vector<std::string> argumente, std::string& aus) {
        std::istringstream ein;
        std::ostringstream a, fehler, dxf;
        const int status = befehlszeilenlauf(argumente, {ein, a, fehler, dxf});
        aus = a.str();
        return status;
    };
    std::string aus;
    ASSERT_EQ(lauf({"--vorschau", "-f", "--konfig=" + (ordner / "kurz.cfg").string(),
                    (ordner / "kurz.txt").string()},
                   aus),
              0);
    EXPECT_EQ(aus,
              "Zeile  Name  Farbe     Linientyp   Linienstärke  Beschriftung  Befund\n"
              "    1  Tür   -5 (aus)  Continuous  Vorgabe\n"
              "    2  Wand  1         Continuous  Vorgabe\n"
              "2 Layer, 0 beschriftet, 0 mit Befund\n");
    {
        const test::Sprachwahl englisch(Sprache::Englisch);
        // Without a config file and with -s in English, the Wand row shows color 7 and a line
        // weight of 0.13 mm instead of the default.
        ASSERT_EQ(lauf({"--preview", "--ohne-konfig", "-s", (ordner / "kurz.txt").string()}, aus), 0);
        EXPECT_NE(aus.find("   2  Wand  7       Continuous  0.13 mm"), std::string::npos) << aus;
    }
    const std::string liste = (ordner / "liste.txt").string();
    const std::string konfig = "--konfig=" + (ordner / "valdrome.cfg").string();
    EXPECT_EQ(lauf({"--vorschau", "-f", konfig, liste}, aus), 0);
    // The same list exits with 0 without --streng and with 1 with it, yet the table and its totals
    // are still printed.
    EXPECT_EQ(lauf({"--vorschau", "--streng", "-f", konfig, liste}, aus), 1);
    EXPECT_NE(aus.find("4 mit Befund"), std::string::npos);
    // A list whose rows have no findings passes --streng with status 0.
    EXPECT_EQ(lauf({"--vorschau", "--streng", "-f", "--ohne-konfig", (ordner / "kurz.txt").string()},
                   aus),
              0);
}

}  // namespace
}  // namespace valdrome
