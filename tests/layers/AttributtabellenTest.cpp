#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/FesteBloecke.h"
#include "dxf/Layerwerte.h"
#include "layers/Attributtabellen.h"
#include "layers/Codenummer.h"
#include "layers/Konfiguration.h"
#include "support/DxfLesen.h"

namespace valdrome {
namespace {

struct Fall {
    std::string_view code;
    std::string_view erwartet;
};

struct Tabelle {
    const char* name;
    std::string_view (*nachschlagen)(std::string_view);
    std::vector<Fall> faelle;
};

// Every row of each table, then codes that differ from a row only by blanks
// (removed), by other characters (kept: a tab, a sign, a leading zero) or by
// being empty: those get the default.
const Tabelle tabellen[] = {
    {"Stift", Stift, {
        {"1", "13"}, {"2", "18"}, {"3", "25"}, {"4", "35"}, {"5", "50"}, {"6", "70"},
        {"7", "100"}, {"8", "140"}, {" 1", "13"}, {"1 ", "13"}, {"1\t", "25"}, {"\t1", "25"},
        {"", "25"}, {"  ", "25"}, {"01", "25"}, {"+1", "25"}, {"1.0", "25"}, {"0", "25"},
        {"9", "25"}, {"15", "25"},
    }},
    {"Strich", Strich, {
        {"1", "Continuous"}, {"2", "ACAD_ISO02W100"}, {"3", "ACAD_ISO03W100"},
        {"4", "ACAD_ISO04W100"}, {"5", "ACAD_ISO05W100"}, {"6", "ACAD_ISO06W100"},
        {"7", "ACAD_ISO07W100"}, {"8", "ACAD_ISO08W100"}, {"9", "ACAD_ISO09W100"},
        {"10", "ACAD_ISO10W100"}, {"11", "ACAD_ISO11W100"}, {"12", "ACAD_ISO12W100"},
        {"13", "ACAD_ISO13W100"}, {"14", "ACAD_ISO14W100"}, {"15", "ACAD_ISO15W100"},
        {" 2", "ACAD_ISO02W100"}, {"", "Continuous"}, {"02", "Continuous"},
        {"16", "Continuous"}, {"-2", "Continuous"}, {"+2", "Continuous"},
    }},
    {"Farbe", Farbe, {
        {"1", "7"}, {"2", "2"}, {"3", "4"}, {"4", "100"}, {"5", "220"}, {"6", "240"},
        {"7", "180"}, {"8", "40"}, {"9", "41"}, {"10", "51"}, {"11", "52"}, {"12", "32"},
        {"13", "22"}, {"14", "34"}, {"15", "202"}, {"-1", "250"}, {"-2", "54"}, {"-3", "134"},
        {"-4", "84"}, {"-5", "212"}, {"-6", "242"}, {"-7", "148"}, {"-8", "24"}, {"-9", "9"},
        {"-10", "62"}, {"-11", "55"}, {"-12", "35"}, {"-13", "25"}, {"-14", "15"},
        {"-15", "176"}, {" -1", "250"}, {" 7 ", "180"}, {"2\t", "7"},
        {"", "7"}, {"   ", "7"}, {"0", "7"}, {"-0", "7"}, {"16", "7"}, {"-16", "7"},
        {"01", "7"}, {"+2", "7"}, {"- 1", "7"}, {"a", "7"},
    }},
};

TEST(Attributtabellen, UebersetzenCodesAlsText) {
    for (const Tabelle& tabelle : tabellen) {
        for (const Fall& fall : tabelle.faelle) {
            EXPECT_EQ(tabelle.nachschlagen(fall.code), fall.erwartet)
                << tabelle.name << "(\"" << fall.code << "\")";
        }
    }
}

// The names of the LTYPE records of block A.
std::set<std::string> linientypenVonBlockA() {
    std::set<std::string> namen;
    bool imLinientyp = false;
    for (const test::Paar& paar : test::paare(test::festerBlock(dxf::DXFAnfang))) {
        if (paar.code == "  0") {
            imLinientyp = paar.wert == "LTYPE";
        } else if (imLinientyp && paar.code == "  2") {
            namen.insert(paar.wert);
        }
    }
    return namen;
}

// A layer may only name a linetype that the file defines: every result of the
// built-in table, its default, the linetype of a layer that carries none over,
// and every linetype of the sample mapping file.
TEST(Attributtabellen, JederLinientypIstInBlockADefiniert) {
    const std::set<std::string> definiert = linientypenVonBlockA();
    ASSERT_FALSE(definiert.empty());
    std::vector<std::string> genannt = {std::string(Strich("")),
                                        std::string(dxf::standardLinientyp)};
    const Zuordnungslisten beispiel = KonfigLesen(VALDROME_BEISPIELKONFIGURATION);
    for (int nummer = 1; nummer <= hoechsteCodenummer; ++nummer) {
        const std::string code = std::to_string(nummer);
        genannt.emplace_back(Strich(code));
        genannt.emplace_back(StrichAusListen(code, beispiel));
    }
    for (const std::string& name : genannt) {
        EXPECT_TRUE(definiert.contains(name)) << name << " is not defined in block A";
    }
}

}  // namespace
}  // namespace valdrome
