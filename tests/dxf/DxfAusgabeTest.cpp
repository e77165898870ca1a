#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/DxfAusgabe.h"
#include "dxf/ErzeugteSaetze.h"
#include "dxf/FesteBloecke.h"
#include "dxf/Handlezaehler.h"
#include "grundtypen/Fehler.h"
#include "grundtypen/Senke.h"
#include "support/Dateien.h"
#include "support/DxfSchreiben.h"

namespace valdrome::dxf {
namespace {

using test::crlf;
using test::geschrieben;

TEST(DxfAusgabe, SchlichtePaareOhneAusrichtung) {
    struct Fall {
        Paar paar;
        std::string_view erwartet;
    };
    const Fall faelle[] = {
        {{0, "LAYER"}, "0\r\nLAYER\r\n"},
        {{62, "7"}, "62\r\n7\r\n"},
        {{370, "-3"}, "370\r\n-3\r\n"},
        {{1000, "x"}, "1000\r\nx\r\n"},
        {{2, ""}, "2\r\n\r\n"},
        {{2, " a "}, "2\r\n a \r\n"},
        // Integers too, whatever width their code has in fixed text.
        {{20, -32768}, "20\r\n-32768\r\n"},
        {{70, 0}, "70\r\n0\r\n"},
        {{90, 12345}, "90\r\n12345\r\n"},
        {{370, -3}, "370\r\n-3\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.paar.code);
        EXPECT_EQ(geschrieben([&](DxfAusgabe& aus) { aus.schreibe({fall.paar}); }),
                  fall.erwartet);
    }
}

TEST(DxfAusgabe, ObereBytesGehenUnveraendertDurch) {
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b) bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(geschrieben([&](DxfAusgabe& aus) { aus.schreibe("  1\r\n" + bytes + "\r\n"); }),
              "  1\r\n" + bytes + "\r\n");
    EXPECT_EQ(geschrieben([&](DxfAusgabe& aus) { aus.schreibe({{2, bytes}}); }),
              "2\r\n" + bytes + "\r\n");
}

// Keeps every write apart, to see how the bytes were handed over.
class Mitschrift : public Senke {
public:
    void schreibe(std::string_view bytes) override { stuecke.emplace_back(bytes); }
    std::vector<std::string> stuecke;
};

// A record goes to the sink in one write, holding its own bytes and no more,
// whether it is longer or shorter than the one before; finished lines between
// records go as they are.
TEST(DxfAusgabe, JederAufrufIstEinSchreibenSeinerBytes) {
    Mitschrift senke;
    DxfAusgabe aus(senke);
    const std::string lang(300, 'x');
    aus.schreibe({{0, "LAYER"}, {2, lang}, {70, 0}});
    aus.schreibe(std::string_view("  0\r\nENDTAB\r\n"));
    aus.schreibe({{2, lang}, {2, lang}});
    EXPECT_EQ(senke.stuecke, (std::vector<std::string>{crlf({"0", "LAYER", "2", lang, "70", "0"}),
                                                       crlf({"  0", "ENDTAB"}),
                                                       crlf({"2", lang, "2", lang})}));
}

// A template filled gives the bytes of its pairs with those values, in one
// write, whether the open values stand first, last or side by side; a wrong
// number of values is refused.
TEST(DxfAusgabe, SatzvorlageGibtDieBytesIhrerPaare) {
    const std::string lang(300, 'y');
    const Satzvorlage vorlage({{0, offen}, {5, "A"}, {70, 12}, {2, offen}, {3, offen}, {1000, offen}});
    Mitschrift senke;
    DxfAusgabe aus(senke);
    aus.schreibe(vorlage, {"LAYER", "", lang, "\xC4"});
    aus.schreibe(vorlage, {"X", "b", "c", "d"});
    aus.schreibe({{0, "LAYER"}, {5, "A"}, {70, 12}, {2, ""}, {3, lang}, {1000, "\xC4"}});
    aus.schreibe({{0, "X"}, {5, "A"}, {70, 12}, {2, "b"}, {3, "c"}, {1000, "d"}});
    ASSERT_EQ(senke.stuecke.size(), 4u);
    EXPECT_EQ(senke.stuecke[0], senke.stuecke[2]);
    EXPECT_EQ(senke.stuecke[1], senke.stuecke[3]);
    EXPECT_THROW(aus.schreibe(vorlage, {"a", "b", "c"}), std::invalid_argument);
    EXPECT_THROW(aus.schreibe({{2, offen}}), std::invalid_argument);
    EXPECT_EQ(senke.stuecke.size(), 4u);

    // Fixed pieces are copied in blocks: pieces of all lengths around the
    // size of one and two blocks give the bytes of their pairs.
    for (const std::size_t laenge : {1u, 2u, 3u, 7u, 14u, 15u, 16u, 17u, 31u, 32u, 33u, 40u}) {
        const std::string fest(laenge, 'f');
        const Satzvorlage lange({{1000, fest}, {2, offen}, {1001, fest}});
        senke.stuecke.clear();
        aus.schreibe(lange, {"W"});
        aus.schreibe({{1000, fest}, {2, "W"}, {1001, fest}});
        ASSERT_EQ(senke.stuecke.size(), 2u);
        EXPECT_EQ(senke.stuecke[0], senke.stuecke[1]) << laenge;
    }
}

// Takes bytes up to a limit, then fails as a full disk does.
class VolleSenke : public Senke {
public:
    explicit VolleSenke(std::size_t grenze) : frei_(grenze) {}
    void schreibe(std::string_view bytes) override {
        if (bytes.size() > frei_) throw Umwandlungsfehler("Platte voll");
        frei_ -= bytes.size();
    }

private:
    std::size_t frei_;
};

TEST(DxfAusgabe, DerFehlerDerSenkeKommtUnveraendertHeraus) {
    const auto layer = [](DxfAusgabe& aus) {
        schreibeLayer(aus, "1001", "L", "7", "ByLayer", "-3");
    };
    const std::size_t haelfteA = geschrieben(DXFAnfang).size() / 2;
    struct Fall {
        const char* name;
        void (*schreiben)(DxfAusgabe&);
        std::size_t grenze;
    };
    const Fall faelle[] = {
        {"Layer", layer, 0},
        {"Layer", layer, 10},
        {"Block A", DXFAnfang, 0},
        {"Block A", DXFAnfang, haelfteA},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + " at " + std::to_string(fall.grenze));
        VolleSenke senke(fall.grenze);
        DxfAusgabe aus(senke);
        try {
            fall.schreiben(aus);
            ADD_FAILURE() << "no failure";
        } catch (const Umwandlungsfehler& fehler) {
            EXPECT_STREQ(fehler.what(), "Platte voll");
        }
    }
}

TEST(ErzeugteSaetze, LayerSatz) {
    const std::string text = geschrieben([](DxfAusgabe& aus) {
        schreibeLayer(aus, "100A", "\xC4u\xDF" "ere Wand", "176", "ACAD_ISO02W100", "25");
    });
    EXPECT_EQ(text, crlf({"0", "LAYER", "5", "100A", "330", "2", "100", "AcDbSymbolTableRecord",
                          "100", "AcDbLayerTableRecord", "2", "\xC4u\xDF" "ere Wand", "70", "0",
                          "62", "176", "6", "ACAD_ISO02W100", "370", "25", "390", "F"}));
}

TEST(ErzeugteSaetze, Beschriftung) {
    const std::string text =
        geschrieben([](DxfAusgabe& aus) { schreibeBeschriftung(aus, "1004", "EG Wand", -8); });
    EXPECT_EQ(text, crlf({"0", "TEXT", "5", "1004", "330", "1F", "100", "AcDbEntity", "8",
                          "EG Wand", "100", "AcDbText", "10", "0", "20", "-8", "30", "0", "40",
                          "2.5", "1", "EG Wand", "100", "AcDbText"}));
}

TEST(ErzeugteSaetze, YKoordinateOhneBlanks) {
    const std::pair<std::int16_t, std::string_view> faelle[] = {
        {0, "0"}, {-4, "-4"}, {-32768, "-32768"}, {32767, "32767"}};
    for (const auto& fall : faelle) {
        const std::string text = geschrieben(
            [&](DxfAusgabe& aus) { schreibeBeschriftung(aus, "1001", "L", fall.first); });
        EXPECT_NE(text.find("\r\n20\r\n" + std::string(fall.second) + "\r\n30\r\n"),
                  std::string::npos)
            << text;
    }
}

TEST(Handlezaehler, ZaehltInGrossenHexziffernBis7FFF) {
    Handlezaehler zaehler;
    std::vector<std::string> handles(28672);  // handles[n] is the n-th, counted from 1
    for (int n = 1; n <= 28671; ++n) handles[n] = zaehler.naechster();
    EXPECT_EQ(handles[1], "1001");
    EXPECT_EQ(handles[2], "1002");
    EXPECT_EQ(handles[10], "100A");
    EXPECT_EQ(handles[11], "100B");
    EXPECT_EQ(handles[16], "1010");
    EXPECT_EQ(handles[160], "10A0");
    EXPECT_EQ(handles[28671], "7FFF");
    // The text counted on in place is the number's, every one of them.
    for (int n = 1; n <= 28671; ++n) {
        char erwartet[8];
        std::snprintf(erwartet, sizeof erwartet, "%X", 0x1000 + n);
        if (handles[n] != erwartet) ADD_FAILURE() << n << ": " << handles[n];
    }
    try {
        zaehler.naechster();
        ADD_FAILURE() << "no failure after 7FFF";
    } catch (const Umwandlungsfehler& fehler) {
        EXPECT_TRUE(fehler.istUeberlauf());
        EXPECT_EQ(fehler.angaben().grenzwert, 28671);
    }

    // Every run counts anew.
    EXPECT_EQ(Handlezaehler().naechster(), "1001");
}

}  // namespace
}  // namespace valdrome::dxf
