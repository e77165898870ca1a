#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dxf/FesteBloecke.h"
#include "support/DxfSchreiben.h"
#include "support/Sha256.h"

namespace valdrome::dxf {
namespace {

struct Block {
    const char* name;
    void (*schreiben)(DxfAusgabe&);
    long zeilen;
    const char* sha256;
};

class FesterBlock : public ::testing::TestWithParam<Block> {};

TEST_P(FesterBlock, HatSeineZeilenzahlUndSeinenHash) {
    const Block& block = GetParam();
    const std::string text = test::geschrieben(block.schreiben);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), block.zeilen);
    EXPECT_EQ(test::sha256Hex(text), block.sha256);
}

TEST_P(FesterBlock, EndetJedeZeileMitCrLf) {
    const std::string text = test::geschrieben(GetParam().schreiben);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_EQ(text[i - 1], '\r') << "at byte " << i;
        }
        if (text[i] == '\r') {
            EXPECT_EQ(text[i + 1], '\n') << "at byte " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AlleBloecke, FesterBlock,
    ::testing::Values(
        Block{"A", DXFAnfang, 1818,
              "17b630685d5fd3f2abca41f48ddb6a8fd3cb029e9b6af81671da8b6a91a95efc"},
        Block{"B", DXFMitte, 388,
              "e447d6d950a15d5fa2b640203558e6d6582a4e5d054141ab0acb2534377b3b5c"},
        Block{"C", DXFSchluss, 1418,
              "00ffd28380b5f85c22d6be8f5939e68ccf17133bf0067b03f0e6b1ca6d8cffe0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sha256, KenntDenLeerenText) {
    EXPECT_EQ(test::sha256Hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(test::sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace valdrome::dxf
