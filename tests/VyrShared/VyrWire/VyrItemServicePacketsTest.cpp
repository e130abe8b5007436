// The item-service replies at an NPC, byte by byte against their tables.
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

namespace itemservicepackets_test {

using wire_test::CheckLayout;
using wire_test::LittleEndian;
using wire_test::Written;

// A row of the tables is an offset, a width in bytes and the value found there, low byte first.
// The fields are packed with no alignment, so an offset is the sum of the widths before it, and
// one widened field shifts all the rows after it.
TEST(VyrItemServicePackets, TheItemServiceRepliesMatchTheirTables)
{
    // The item record starts at offset 10 and runs to the end, 132 bytes, so its rows are written
    // as 10 plus the offset inside the record. Bytes 4 to 7 are not set here and must go out as
    // zero.
    sGU_SHOP_ITEM_IDENTIFY_RES identify;
    identify.wResultCode = 501;
    identify.byPlace = 3;
    identify.byPos = 9;
    identify.sItemData.itemTblidx = 0x11223344;
    identify.sItemData.bNeedToIdentify = 1;
    identify.sItemData.byGrade = 6;
    // A negative time shows that all eight bytes carry the sign: -2 must appear as
    // 0xFFFFFFFFFFFFFFFE in bytes 134 to 141, the last of the packet.
    identify.sItemData.nUseEndTime = -2;
    CheckLayout(identify, 142,
                {{0, 2, GU_SHOP_ITEM_IDENTIFY_RES},
                 {2, 2, 501},
                 {4, 4, 0},
                 {8, 1, 3},
                 {9, 1, 9},
                 {10 + 8, 4, 0x11223344},
                 {10 + 21, 1, 1},
                 {10 + 22, 1, 6},
                 {10 + 124, 8, 0xFFFFFFFFFFFFFFFE}});

    sGU_ITEM_DISASSEMBLE_RES disassemble;
    disassemble.wResultCode = 502;
    disassemble.byPlace = 2;
    disassemble.byPos = 11;
    disassemble.hItem = 0x41424344;
    CheckLayout(disassemble, 10,
                {{0, 2, GU_ITEM_DISASSEMBLE_RES}, {2, 2, 502}, {4, 1, 2}, {5, 1, 11}, {6, 4, 0x41424344}});

    // Item place and position sit at 4 and 5, the bead's at 36 and 37. The four values differ (1,
    // 4, 5, 6), so a swapped pair cannot pass.
    sGU_ITEM_SOCKET_INSERT_BEAD_RES insert;
    insert.wResultCode = 503;
    insert.byItemPlace = 1;
    insert.byItemPos = 4;
    insert.byRestrictState = 120;
    insert.byDurationType = 2;
    insert.nUseStartTime = 0x0102030405060708;
    insert.nUseEndTime = 0x1112131415161718;
    // The twelve option bytes become 0xA0 to 0xAB and are checked as eight bytes at 24 and four at
    // 32. Read low byte first, A8 A9 AA AB gives 0xABAAA9A8.
    for (std::size_t i = 0; i < insert.sRandomOption.bytes.size(); ++i)
        insert.sRandomOption.bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    insert.byBeadPlace = 5;
    insert.byBeadPos = 6;
    insert.byBeadRemainStack = 7;
    CheckLayout(insert, 39,
                {{0, 2, GU_ITEM_SOCKET_INSERT_BEAD_RES},
                 {2, 2, 503},
                 {4, 1, 1},
                 {5, 1, 4},
                 {6, 1, 120},
                 {7, 1, 2},
                 {8, 8, 0x0102030405060708},
                 {16, 8, 0x1112131415161718},
                 {24, 8, 0xA7A6A5A4A3A2A1A0},
                 {32, 4, 0xABAAA9A8},
                 {36, 1, 5},
                 {37, 1, 6},
                 {38, 1, 7}});

    sGU_ITEM_SOCKET_DESTROY_BEAD_RES destroy;
    destroy.wResultCode = 504;
    destroy.byItemPlace = 2;
    destroy.byItemPos = 3;
    destroy.byRestrictState = 0;
    destroy.byDurationType = 1;
    CheckLayout(destroy, 8,
                {{0, 2, GU_ITEM_SOCKET_DESTROY_BEAD_RES}, {2, 2, 504}, {4, 1, 2}, {5, 1, 3}, {6, 1, 0}, {7, 1, 1}});

    sGU_ITEM_EXCHANGE_RES exchange;
    exchange.wResultCode = 505;
    CheckLayout(exchange, 4, {{0, 2, GU_ITEM_EXCHANGE_RES}, {2, 2, 505}});

    sGU_DURATION_RENEW_RES renew;
    renew.wResultCode = 506;
    CheckLayout(renew, 4, {{0, 2, GU_DURATION_RENEW_RES}, {2, 2, 506}});

    // A request has no result code, so the handle follows the opcode directly at offset 2.
    sUG_DURATION_RENEW_REQ request;
    request.hItem = 0x51525354;
    request.itemTblidx = 0x61626364;
    CheckLayout(request, 10, {{0, 2, UG_DURATION_RENEW_REQ}, {2, 4, 0x51525354}, {6, 4, 0x61626364}});
}

TEST(VyrItemServicePackets, TheShopCartRequestCountsItsLines)
{
    // No count is set by hand: the 2 expected at offset 6 has to come from the two lines added to
    // the list.
    sUG_SHOP_BUY_REQ buy;
    buy.handle = 0x11121314;
    for (std::uint8_t i = 0; i < 2; ++i) {
        SShopBuyLine line;
        line.byMerchantTab = static_cast<std::uint8_t>(1 + i);
        line.byItemPos = static_cast<std::uint8_t>(5 + i);
        line.byStack = static_cast<std::uint8_t>(9 + i);
        buy.asBuyData.Add(line);
    }
    // A line is three packed bytes. The first holds tab 1, position 5 and stack 9, read as
    // 0x090501, and the second starts at 7 + 3 = 10. The closing 7 is the length of the part
    // before the lines: 2 + 4 + 1.
    CheckLayout(buy, 13, {{0, 2, UG_SHOP_BUY_REQ}, {2, 4, 0x11121314}, {6, 1, 2}, {7, 3, 0x090501}, {10, 3, 0x0A0602}},
                7);
}

} // namespace itemservicepackets_test
