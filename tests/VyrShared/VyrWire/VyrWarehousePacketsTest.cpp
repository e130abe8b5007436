/*
 * Checks the bank packets against their byte tables through CheckLayout. Replies with the same
 * shape share a generic lambda that takes the layout and its opcode, and the two move replies
 * share one filled SItemMove. Here the opcodes come from the named constants, so the tables show
 * that a layout carries its own opcode but not which number that is. The item notice, the one body
 * here with a list, is also read from hand-made bodies whose count does not match their length.
 */
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <vector>

namespace warehousepackets_test {

using wire_test::CheckLayout;

// Fills the twelve bytes both move replies carry from offset 6. The values differ from field to
// field, so source and destination cannot be swapped unnoticed.
SItemMove FilledMove()
{
    SItemMove m;
    m.hSrcItem = 0xA1A2A3A4;
    m.hDestItem = 0xB1B2B3B4;
    m.bySrcPlace = 8;
    m.bySrcPos = 5;
    m.byDestPlace = 1;
    m.byDestPos = 6;
    return m;
}

TEST(VyrWarehousePackets, EveryReplyMatchesItsTable)
{
    // The reply comes in by value as a fresh object, so one body serves both packet types and the
    // lambda can fill its own copy.
    auto opening = [](auto reply, std::uint16_t opcode) {
        reply.hNpcHandle = 0x11121314;
        reply.wResultCode = 501;
        CheckLayout(reply, 8, {{0, 2, opcode}, {2, 4, 0x11121314}, {6, 2, 501}});
    };
    opening(sGU_BANK_LOAD_RES{}, GU_BANK_LOAD_RES);
    opening(sGU_BANK_START_RES{}, GU_BANK_START_RES);

    sGU_BANK_MOVE_RES move;
    move.sMove = FilledMove();
    move.wResultCode = 502;
    // The four bytes before the move are not set and must be zero. The move then fills 6 to 17,
    // which puts the result code at 18.
    CheckLayout(move, 20,
                {{0, 2, GU_BANK_MOVE_RES},
                 {2, 4, 0},
                 {6, 4, 0xA1A2A3A4},
                 {10, 4, 0xB1B2B3B4},
                 {14, 1, 8},
                 {15, 1, 5},
                 {16, 1, 1},
                 {17, 1, 6},
                 {18, 2, 502}});

    sGU_BANK_MOVE_STACK_RES stack;
    stack.sMove = FilledMove();
    stack.bySrcStackCount = 3;
    stack.byDestStackCount = 17;
    stack.wResultCode = 503;
    // The two stack counts come after the same twelve move bytes and shift the result code from 18
    // to 20.
    CheckLayout(stack, 22,
                {{0, 2, GU_BANK_MOVE_STACK_RES},
                 {2, 4, 0},
                 {6, 4, 0xA1A2A3A4},
                 {10, 4, 0xB1B2B3B4},
                 {14, 1, 8},
                 {15, 1, 5},
                 {16, 1, 1},
                 {17, 1, 6},
                 {18, 1, 3},
                 {19, 1, 17},
                 {20, 2, 503}});

    auto result = [](auto reply, std::uint16_t opcode) {
        reply.wResultCode = 504;
        CheckLayout(reply, 4, {{0, 2, opcode}, {2, 2, 504}});
    };
    result(sGU_BANK_END_RES{}, GU_BANK_END_RES);
    result(sGU_BANK_ITEM_DELETE_RES{}, GU_BANK_ITEM_DELETE_RES);

    sGU_BANK_KOLDA_INFO money;
    money.dwKolda = 0x21222324;
    CheckLayout(money, 6, {{0, 2, GU_BANK_KOLDA_INFO}, {2, 4, 0x21222324}});

    sGU_BANK_KOLDA_RES kolda;
    kolda.hNpcHandle = 0x31323334;
    kolda.wResultCode = 505;
    kolda.dwKolda = 0x41424344;
    kolda.bIsSave = 1;
    CheckLayout(kolda, 13,
                {{0, 2, GU_BANK_KOLDA_RES}, {2, 4, 0x31323334}, {6, 2, 505}, {8, 4, 0x41424344}, {12, 1, 1}});

    sGU_BANK_BUY_RES buy;
    buy.wResultCode = 506;
    buy.hItem = 0x51525354;
    buy.sItemData.itemTblidx = 0x61626364;
    buy.sItemData.byPlace = 9;
    buy.sItemData.byPosition = 2;
    buy.sItemData.byGrade = 7;
    buy.sItemData.abyOptionSet.bytes.fill(0xEE);
    buy.sItemData.nUseEndTime = 0x0708090A0B0C0D0E;
    // The table samples the item data instead of covering it: bytes between the rows, such as 24
    // to 27, are checked only by reading the body back and writing it again. The row at 71 looks
    // at eight bytes of the 0xEE fill.
    CheckLayout(buy, 144,
                {{0, 2, GU_BANK_BUY_RES},
                 {2, 4, 0},
                 {6, 2, 506},
                 {8, 4, 0x51525354},
                 {12, 8, 0},
                 {20, 4, 0x61626364},
                 {28, 1, 9},
                 {29, 1, 2},
                 {34, 1, 7},
                 {71, 8, 0xEEEEEEEEEEEEEEEE},
                 {136, 8, 0x0708090A0B0C0D0E}});
}

// The item notice: its profiles after the count, as many as came whole.
TEST(VyrWarehousePackets, TheItemNoticeHoldsItsWholeProfiles)
{
    sGU_BANK_ITEM_INFO items;
    SItemProfile profile;
    profile.handle = 0x71727374;
    profile.tblidx = 0x81828384;
    profile.byPlace = 8;
    profile.byPos = 3;
    items.aItemProfile.Add(profile);
    // The list must hold its own copy of the first profile, as the rows at 4 and 4 + 124 expect
    // two different handles.
    profile.handle = 0x91929394;
    items.aItemProfile.Add(profile);
    CheckLayout(items, 4 + 2 * 124,
                {{0, 2, GU_BANK_ITEM_INFO},
                 {2, 1, 0},
                 {3, 1, 2},
                 {4, 4, 0x71727374},
                 {8, 4, 0x81828384},
                 {12, 1, 8},
                 {13, 1, 3},
                 {4 + 124, 4, 0x91929394}},
                4);

    struct Case {
        std::uint8_t claimed;
        std::size_t size;
        std::size_t expected;
    };
    // A profile takes 124 bytes after a 4-byte head. The second case is one byte short of two
    // profiles, so one is kept; the third claims none, so the profile present is ignored; the last
    // claims one that did not come, and the read succeeds with an empty list.
    const Case cases[] = {{9, 4 + 2 * 124, 2}, {2, 4 + 124 + 123, 1}, {0, 4 + 124, 0}, {1, 4, 0}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> body(c.size, 0);
        // Byte 3 is the count. The opcode bytes stay 0 and the read must still succeed, so Read is
        // not expected to check the opcode.
        body[3] = c.claimed;
        sGU_BANK_ITEM_INFO read;
        CQelBodyReader reader(body);
        ASSERT_TRUE(read.Read(reader)) << c.size;
        EXPECT_EQ(read.aItemProfile.size(), c.expected) << c.size;
    }
}

} // namespace warehousepackets_test
