// AutoCAD's index colours as its colour dialog shows them, and the dashes of
// the linetypes block A defines.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "dxf/Indexfarben.h"
#include "dxf/Layerwerte.h"

namespace valdrome::dxf {
namespace {

TEST(Indexfarben, WieAutoCADsFarbdialog) {
    struct Fall {
        int index;
        std::uint32_t rgb;
    };
    // The seven named colours, the two greys after them, the first hue in
    // its ten shades, one hue further on, and the six greys at the end.
    const Fall faelle[] = {
        {1, 0xFF0000},   {2, 0xFFFF00},   {3, 0x00FF00},   {4, 0x00FFFF},   {5, 0x0000FF},
        {6, 0xFF00FF},   {7, 0xFFFFFF},   {8, 0x808080},   {9, 0xC0C0C0},   {10, 0xFF0000},
        {11, 0xFF7F7F},  {12, 0xA50000},  {13, 0xA55252},  {14, 0x7F0000},  {15, 0x7F3F3F},
        {16, 0x4C0000},  {17, 0x4C2626},  {18, 0x260000},  {19, 0x261313},  {20, 0xFF3F00},
        {21, 0xFF9F7F},  {30, 0xFF7F00},  {140, 0x00BFFF}, {141, 0x7FDFFF}, {249, 0x261317},
        {250, 0x333333}, {251, 0x505050}, {252, 0x696969}, {253, 0x828282}, {254, 0xBEBEBE},
        {255, 0xFFFFFF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.index);
        EXPECT_TRUE(hatIndexfarbe(f.index));
        EXPECT_EQ(indexfarbe(f.index), f.rgb);
        // A layer that is off keeps its colour.
        EXPECT_EQ(indexfarbe(-f.index), f.rgb);
    }
    for (const int ohne : {0, 256, -256, 1000}) EXPECT_FALSE(hatIndexfarbe(ohne)) << ohne;
}

TEST(Strichmuster, AusDerLinientyptabelleDerDatei) {
    EXPECT_EQ(strichmuster("ACAD_ISO02W100"), (std::vector<double>{12.0, -3.0}));
    EXPECT_EQ(strichmuster("acad_iso02w100"), strichmuster("ACAD_ISO02W100"));
    EXPECT_EQ(strichmuster("Continuous"), std::vector<double>{});
    EXPECT_EQ(strichmuster("CAD_ISO02W100"), std::nullopt);
    EXPECT_EQ(strichmuster(""), std::nullopt);
}

}  // namespace
}  // namespace valdrome::dxf
