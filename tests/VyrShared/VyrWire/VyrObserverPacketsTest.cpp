// The game master's tournament requests and replies checked against their tables.
#include "VyrShared/VyrWire/packets/VyrObserverPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;
using wire_test::Written;

// A request without fields is its two-byte opcode alone. The arena request carries 1, 2, 3 and 4
// so that two swapped bytes would show.
TEST(VyrObserverPackets, TheRequestsMatchTheirTables)
{
    CheckLayout(sUG_TOLVAR_GM_TOLVAR_SERVER_ENTER_REQ{}, 2, {{0, 2, 4169}});
    CheckLayout(sUG_TOLVAR_GM_TOLVAR_SERVER_LEAVE_REQ{}, 2, {{0, 2, 4170}});
    sUG_TOLVAR_GM_MATCH_PROGRESS_INFO_REQ progress;
    progress.byMatchType = 1;
    CheckLayout(progress, 3, {{0, 2, 4171}, {2, 1, 1}});
    sUG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ enter;
    enter.byMatchType = 1;
    enter.byStage1 = 2;
    enter.byStage2 = 3;
    enter.byMatchIndex = 4;
    CheckLayout(enter, 6, {{0, 2, 4172}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 1, 4}});
    CheckLayout(sUG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ{}, 2, {{0, 2, 4173}});
}

TEST(VyrObserverPackets, TheRepliesMatchTheirTables)
{
    // The packet is taken by value, so a temporary can be passed in and given its result code
    // here. The two types ending in REQ go through it too: they carry a result code just as the
    // RES ones do.
    auto result = [](auto p, std::uint64_t opcode) {
        p.wResultCode = 501;
        CheckLayout(p, 4, {{0, 2, opcode}, {2, 2, 501}});
    };
    result(sGU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES{}, 5356);
    result(sGU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES{}, 5357);
    result(sGU_GM_TOLVAR_MATCH_ARENA_ENTER_REQ{}, 5359);
    result(sGU_GM_TOLVAR_MATCH_ARENA_LEAVE_REQ{}, 5360);

    sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ list;
    list.wResultCode = 500;
    list.byMatchType = 1;
    list.byStage1 = 2;
    list.byStage2 = 3;
    SObserverMatchStateRecord first, second;
    first.bytes[0] = 7;
    first.bytes[1] = 1;
    first.bytes[90] = 0xEE;
    second.bytes[0] = 8;
    list.asState.Add(first);
    list.asState.Add(second);
    // The head is 8 bytes, with the count at 7 coming from the two Add calls. Records of 91 bytes
    // follow, so the first one's last byte is at 8 + 90 = 98 and the second starts at 99.
    CheckLayout(list, 8 + 2 * 91,
                {{0, 2, 5358},
                 {2, 2, 500},
                 {4, 1, 1},
                 {5, 1, 2},
                 {6, 1, 3},
                 {7, 1, 2},
                 {8, 1, 7},
                 {9, 1, 1},
                 {98, 1, 0xEE},
                 {99, 1, 8}},
                8);
}

// A list longer than the popup keeps gives its first 32; a count beyond the
// bytes present gives the whole records there are.
TEST(VyrObserverPackets, TheMatchListKeepsAtMostThirtyTwoWholeRecords)
{
    sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ full;
    for (std::uint8_t i = 0; i < 32; ++i) {
        SObserverMatchStateRecord record;
        record.bytes[0] = i;
        full.asState.Add(record);
    }
    std::vector<std::uint8_t> bytes = Written(full);
    // The count now says 40, and the loop below adds the eight records that makes up. The body
    // really holds all 40, so it is the limit of 32 that ends the list, not the end of the bytes.
    bytes[7] = 40;
    for (int extra = 0; extra < 8 * 91; ++extra)
        bytes.push_back(0x55);
    sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ many;
    CQelBodyReader reader(bytes);
    ASSERT_TRUE(many.Read(reader));
    ASSERT_EQ(many.asState.count, 32u);
    // Each record's first byte is its index, so 31 in the last place shows that the first 32 were
    // kept, in order.
    EXPECT_EQ(many.asState.items[31].bytes[0], 31);

    std::vector<std::uint8_t> cut = Written(full);
    // The count still says 32, but the body ends 50 bytes into the third record. That part is
    // dropped and the read still succeeds with two.
    cut.resize(8 + 2 * 91 + 50);
    sGU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ fewer;
    CQelBodyReader cutReader(cut);
    ASSERT_TRUE(fewer.Read(cutReader));
    EXPECT_EQ(fewer.asState.count, 2u);
}
