// Item mixing's request and notices, byte by byte against their tables.
#include "VyrShared/VyrWire/packets/VyrQuiboMixPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

namespace quibomixpackets_test {

using wire_test::CheckLayout;

TEST(VyrQuiboMixPackets, TheRequestAndRepliesMatchTheirTables)
{
    sUG_QUIBOMIX_ITEM_CREATE_REQ create;
    create.hObject = 0x01020304;
    create.recipeTblidx = 0x05060708;
    create.byMaterialCount = 2;
    create.asMaterial[0].byPlace = 1;
    create.asMaterial[0].byPos = 4;
    create.asMaterial[1].byPlace = 2;
    create.asMaterial[1].byPos = 9;
    // Material pairs start at 11 and the body always has room for five: 11 + 5 * 2 = 21. Two are
    // set here, so the remaining three pairs, 15 to 20, go out as zeros.
    CheckLayout(create, 21,
                {{0, 2, 4193},
                 {2, 4, 0x01020304},
                 {6, 4, 0x05060708},
                 {10, 1, 2},
                 {11, 1, 1},
                 {12, 1, 4},
                 {13, 1, 2},
                 {14, 1, 9},
                 {15, 6, 0}});

    sGU_QUIBOMIX_RECIPE_REG_NFY reg;
    reg.recipeTblidx = 0x0A0B0C0D;
    CheckLayout(reg, 6, {{0, 2, 5387}, {2, 4, 0x0A0B0C0D}});

    sGU_QUIBOMIX_ITEM_CREATE_EXP_NFY exp;
    exp.dwGainedExp = 0x11121314;
    exp.dwTotalExp = 0x21222324;
    exp.byMixLevel = 7;
    CheckLayout(exp, 11, {{0, 2, 5390}, {2, 4, 0x11121314}, {6, 4, 0x21222324}, {10, 1, 7}});

    sGU_QUIBO_MIX_ITEM_MAKE_RES make;
    make.wResultCode = 500;
    make.hItem = 0x31323334;
    make.adwValue[0] = 1;
    make.adwValue[1] = 2;
    make.adwValue[2] = 3;
    CheckLayout(make, 20, {{0, 2, 5391}, {2, 2, 500}, {4, 4, 0x31323334}, {8, 4, 1}, {12, 4, 2}, {16, 4, 3}});
}

TEST(VyrQuiboMixPackets, TheRecipeListIsCutToItsRecordsAndItsRoom)
{
    sGU_QUIBOMIX_ITEM_RECIPE_INFO info;
    sQUIBOMIX_RECIPE_DATA r;
    r.recipeTblidx = 0x41424344;
    r.byRecipeType = 3;
    info.asRecipe.Add(r);
    // The announced count at 2 follows the list's size. A record takes 8 bytes, of which the last
    // three are written as 0; without records the body is 4 bytes.
    CheckLayout(info, 12, {{0, 2, 5388}, {2, 2, 1}, {4, 4, 0x41424344}, {8, 1, 3}, {9, 3, 0}}, 4);

    struct Case {
        std::uint16_t announced;
        std::size_t records;
        std::size_t extra;
        std::size_t read;
    };
    // The number read is the smallest of the announced count, the whole records present and
    // kRecipesMost. Three announced with two present gives 2, and one announced with only 7 bytes
    // gives 0, as a record needs 8. None of these mismatches makes the read fail.
    for (const Case c : {Case{3, 2, 0, 2}, Case{2, 2, 5, 2}, Case{900, 250, 0, vyr_quibomix::kRecipesMost},
                         Case{0, 3, 0, 0}, Case{1, 0, 7, 0}}) {
        // The body is built by hand because the packet would announce its own true count. 0x0C,
        // 0x15 is opcode 5388 with the low byte first; 900 likewise becomes 0x84, 0x03.
        std::vector<std::uint8_t> body = {0x0C, 0x15, static_cast<std::uint8_t>(c.announced & 0xFF),
                                          static_cast<std::uint8_t>(c.announced >> 8)};
        for (std::size_t i = 0; i < c.records; ++i)
            body.insert(body.end(), {static_cast<std::uint8_t>(i), 0, 0, 0, 1, 0xFF, 0xFF, 0xFF});
        body.insert(body.end(), c.extra, 0xAB);
        sGU_QUIBOMIX_ITEM_RECIPE_INFO read;
        CQelBodyReader reader(body);
        ASSERT_TRUE(read.Read(reader));
        EXPECT_EQ(read.asRecipe.size(), c.read) << c.announced << " announced, " << c.records << " present";
    }
}

} // namespace quibomixpackets_test
