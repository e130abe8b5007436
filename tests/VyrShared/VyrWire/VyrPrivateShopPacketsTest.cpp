/*
 * Pins the byte layout of the private-shop replies, notices and requests. Small builders make a
 * recognisable slot, detail block, summary block and notice; the tests put these into packets and
 * compare the written bytes with tables of offset, width and little-endian value. Where a body
 * ends in a notice, the check's last argument is the offset at which that variable part begins.
 * One case also reads a body back, to pin the limit on the notice's length.
 */
#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;
using wire_test::Written;

namespace shopwire {

// The handle, dwKolda and the state carry the slot number, so an entry that lands in the wrong
// place of a list shows: slot 5 gives 0x0A0B0C05, 0x00010005 and 0x45. The marks on bytes 0 and
// 131 fix both ends of the 132-byte item block.
sPRIVATESHOP_ITEM_DATA Item(std::uint8_t slot)
{
    sPRIVATESHOP_ITEM_DATA item;
    item.hItem = 0x0A0B0C00 + slot;
    item.byPrivateShopInventorySlotPos = slot;
    item.bIsSaveItem = 1;
    item.abyItemData[0] = 0xD0;
    item.abyItemData[131] = 0xD1;
    item.dwKolda = 0x00010000 + slot;
    item.byItemState = 0x40 + slot;
    return item;
}

// Byte i holds 0x60 + i, so the 16-byte block runs from 0x60 to 0x6F and cannot be mistaken for
// the summary, which starts at 0x80.
SPrivateShopDetail Detail()
{
    SPrivateShopDetail detail;
    for (std::size_t i = 0; i < detail.bytes.size(); ++i)
        detail.bytes[i] = static_cast<std::uint8_t>(0x60 + i);
    return detail;
}

// The block is 68 bytes long, so its values run from 0x80 to 0x80 + 67 = 0xC3 without wrapping.
SPrivateShopSummary Summary()
{
    SPrivateShopSummary summary;
    for (std::size_t i = 0; i < summary.bytes.size(); ++i)
        summary.bytes[i] = static_cast<std::uint8_t>(0x80 + i);
    return summary;
}

// "Hi" in UTF-16.
SPrivateShopNotice Notice()
{
    SPrivateShopNotice notice;
    notice.byNoticeSize = 4;
    const std::uint8_t text[] = {'H', 0, 'i', 0};
    notice.awchNotice.Set(text);
    return notice;
}

TEST(VyrPrivateShopPackets, TheShopRepliesMatchTheirTables)
{
    sGU_PRIVATESHOP_CREATE_RES create;
    create.wResultCode = 500;
    create.abyDetail = Detail();
    create.abySummary = Summary();
    create.notice = Notice();
    // The fixed part is 2 of opcode, 2 of result, 4 at offset 4, 16 of detail, 68 of summary and 1
    // of notice size, 93 bytes in all; the four text bytes follow. Nothing here sets the field at
    // 4, so it is expected as 0.
    CheckLayout(create, 93 + 4,
                {{0, 2, GU_PRIVATESHOP_CREATE_RES},
                 {2, 2, 500},
                 {4, 4, 0},
                 {8, 1, 0x60},
                 {23, 1, 0x6F},
                 {24, 1, 0x80},
                 {91, 1, 0x80 + 67},
                 {92, 1, 4},
                 {93, 2, 'H'},
                 {95, 2, 'i'}},
                93);

    sGU_PRIVATESHOP_ENTER_RES enter;
    enter.wResultCode = 501;
    enter.hOwner = 0x12345678;
    enter.abyDetail = Detail();
    enter.abySummary = Summary();
    enter.notice = Notice();
    CheckLayout(enter, 93 + 4,
                {{0, 2, GU_PRIVATESHOP_ENTER_RES},
                 {2, 2, 501},
                 {4, 4, 0x12345678},
                 {8, 1, 0x60},
                 {24, 1, 0x80},
                 {92, 1, 4},
                 {93, 2, 'H'}},
                93);

    sGU_PRIVATESHOP_OPEN_RES open;
    open.wResultCode = 502;
    open.abySummary = Summary();
    open.notice = Notice();
    // This reply has neither a handle nor a detail block, so the summary starts at 4 and the text
    // at 4 + 68 + 1 = 73.
    CheckLayout(
        open, 73 + 4,
        {{0, 2, GU_PRIVATESHOP_OPEN_RES}, {2, 2, 502}, {4, 1, 0x80}, {71, 1, 0x80 + 67}, {72, 1, 4}, {73, 2, 'H'}}, 73);

    // A notice runs to the body's end, but never past its 130 bytes.
    std::vector<std::uint8_t> bytes = Written(open);
    // The written body is 77 bytes; growing it to 213 leaves 140 bytes after the fixed part, 10
    // more than the field holds. The size byte still says 4, so the 130 found below comes from the
    // body's length and not from that byte.
    bytes.resize(73 + 140, 0x33);
    sGU_PRIVATESHOP_OPEN_RES longer;
    CQelBodyReader reader(bytes);
    ASSERT_TRUE(longer.Read(reader));
    EXPECT_EQ(longer.notice.awchNotice.size, 130u);

    // The reply is taken by value as a fresh default, so the opcode at 0 is the one the type sets
    // for itself. The opcodes are passed as plain numbers, which pins them independently of the
    // named constants.
    auto result = [](auto reply, std::uint16_t opcode) {
        reply.wResultCode = 0x1F5;
        CheckLayout(reply, 4, {{0, 2, opcode}, {2, 2, 0x1F5}});
    };
    result(sGU_PRIVATESHOP_EXIT_RES{}, 5280);
    result(sGU_PRIVATESHOP_CLOSE_RES{}, 5283);
    result(sGU_PRIVATESHOP_LEAVE_RES{}, 5291);
}

TEST(VyrPrivateShopPackets, OtherPlayersShopsMatchTheirTables)
{
    auto owner = [](auto p, std::uint64_t opcode) {
        p.hOwner = 0xCAFEF00D;
        p.abySummary = Summary();
        // The handle follows the opcode directly at 2, without padding, and the summary fills the
        // rest: 2 + 4 + 68 = 74.
        CheckLayout(p, 74, {{0, 2, opcode}, {2, 4, 0xCAFEF00D}, {6, 1, 0x80}, {73, 1, 0x80 + 67}});
    };
    owner(sGU_PRIVATESHOP_CREATE_NFY{}, GU_PRIVATESHOP_CREATE_NFY);
    owner(sGU_PRIVATESHOP_OPEN_NFY{}, GU_PRIVATESHOP_OPEN_NFY);

    sGU_PRIVATESHOP_CLOSE_NFY close;
    close.hOwner = 0x0BADBEEF;
    CheckLayout(close, 6, {{0, 2, GU_PRIVATESHOP_CLOSE_NFY}, {2, 4, 0x0BADBEEF}});
}

TEST(VyrPrivateShopPackets, TheSlotRepliesMatchTheirTables)
{
    auto slot = [](auto p, std::uint64_t opcode) {
        p.wResultCode = 500;
        p.sPrivateShopItemData.value = Item(5);
        // The slot takes 143 bytes from offset 4. Its item block starts at 4 + 6 = 10 and ends at
        // 10 + 131 = 141, which puts dwKolda at the unaligned offset 142.
        CheckLayout(p, 147,
                    {{0, 2, opcode},
                     {2, 2, 500},
                     {4, 4, 0x0A0B0C05},
                     {8, 1, 5},
                     {9, 1, 1},
                     {10, 1, 0xD0},
                     {141, 1, 0xD1},
                     {142, 4, 0x00010005},
                     {146, 1, 0x45}});
    };
    slot(sGU_PRIVATESHOP_ITEM_INSERT_RES{}, GU_PRIVATESHOP_ITEM_INSERT_RES);
    slot(sGU_PRIVATESHOP_ITEM_DELETE_RES{}, GU_PRIVATESHOP_ITEM_DELETE_RES);

    sGU_PRIVATESHOP_ITEM_UPDATE_RES update;
    update.wResultCode = 500;
    update.dwKolda = 0x01020304;
    update.byPrivateShopInventorySlotPos = 11;
    CheckLayout(update, 9, {{0, 2, GU_PRIVATESHOP_ITEM_UPDATE_RES}, {2, 2, 500}, {4, 4, 0x01020304}, {8, 1, 11}});

    sGU_PRIVATESHOP_ITEM_DATA_INFO info;
    info.wResultCode = 503;
    info.hOwner = 0x77665544;
    info.sPrivateShopItemData.value = Item(2);
    // The owner's handle pushes the same 143-byte slot back by four bytes: it starts at 8, so
    // dwKolda moves from 142 to 146 and the state from 146 to 150.
    CheckLayout(info, 151,
                {{0, 2, GU_PRIVATESHOP_ITEM_DATA_INFO},
                 {2, 2, 503},
                 {4, 4, 0x77665544},
                 {8, 4, 0x0A0B0C02},
                 {12, 1, 2},
                 {146, 4, 0x00010002},
                 {150, 1, 0x42}});

    sGU_PRIVATESHOP_ITEM_SELECT_RES selectRes;
    selectRes.wResultCode = 504;
    selectRes.byPrivateShopInventorySlotPos = 3;
    selectRes.byItemState = 1;
    CheckLayout(selectRes, 6, {{0, 2, GU_PRIVATESHOP_ITEM_SELECT_RES}, {2, 2, 504}, {4, 1, 3}, {5, 1, 1}});

    sGU_PRIVATESHOP_ITEM_SELECT_NFY select;
    select.byPrivateShopInventorySlotPos = 4;
    select.byItemState = 2;
    CheckLayout(select, 4, {{0, 2, GU_PRIVATESHOP_ITEM_SELECT_NFY}, {2, 1, 4}, {3, 1, 2}});

    sGU_PRIVATESHOP_ITEM_STATE_NFY state;
    for (std::size_t i = 0; i < state.abyItemState.size(); ++i)
        state.abyItemState[i] = static_cast<std::uint8_t>(0x10 + i);
    state.nCount = -2;
    // The 36 state bytes fill 2 to 37, and the signed count follows at 38. A count of -2 must keep
    // its sign bits and go out as 0xFFFFFFFE.
    CheckLayout(state, 42,
                {{0, 2, GU_PRIVATESHOP_ITEM_STATE_NFY},
                 {2, 1, 0x10},
                 {37, 1, 0x10 + 35},
                 {38, 4, static_cast<std::uint32_t>(-2)}});
}

TEST(VyrPrivateShopPackets, PurchasesCarryEveryTwelveSlotsThenTheirCount)
{
    SPrivateShopBought bought;
    for (std::uint8_t i = 0; i < kPrivateShopSlots; ++i)
        bought.asItem[i].value = Item(i);
    // The count is deliberately lower than the number of filled slots: all twelve must still be
    // written, with the count after them.
    bought.byCount = 3;

    sGU_PRIVATESHOP_ITEM_BUYING_RES res;
    res.wResultCode = 500;
    res.bought = bought;
    // Slot n starts at 4 + n * 143, so the last one starts at 1577 and its position byte is at
    // 1581. Twelve slots take 1716 bytes, which puts the count at 1720.
    CheckLayout(res, 1721,
                {{0, 2, GU_PRIVATESHOP_ITEM_BUYING_RES},
                 {2, 2, 500},
                 {4, 4, 0x0A0B0C00},
                 {4 + 143, 4, 0x0A0B0C01},
                 {4 + 11 * 143 + 4, 1, 11},
                 {1720, 1, 3}});

    sGU_PRIVATESHOP_ITEM_BUYING_NFY nfy;
    nfy.hBuyer = 0x31323334;
    nfy.bought = bought;
    // The buyer's handle replaces the result code, so the slots start at 6 rather than 4 and the
    // count lands at 1722. Offset 138 inside a slot is dwKolda, here 0x00010000 + 11.
    CheckLayout(nfy, 1723,
                {{0, 2, GU_PRIVATESHOP_ITEM_BUYING_NFY},
                 {2, 4, 0x31323334},
                 {6, 4, 0x0A0B0C00},
                 {6 + 11 * 143 + 138, 4, 0x0001000B},
                 {1722, 1, 3}});
}

TEST(VyrPrivateShopPackets, TheShopRequestsMatchTheirTables)
{
    CheckLayout(sUG_PRIVATESHOP_EXIT_REQ{}, 2, {{0, 2, 4123}});
    CheckLayout(sUG_PRIVATESHOP_CLOSE_REQ{}, 2, {{0, 2, 4125}});

    sUG_PRIVATESHOP_OPEN_REQ open;
    open.awchPrivateShopName.Set(u"Ab");
    open.bIsOwnerEmpty = 1;
    open.byNoticeSize = 4;
    const std::uint8_t notice[] = {'H', 0, 'i', 0};
    open.awchNotice.Set(notice);
    // The name has a fixed width of 66 bytes, from 2 to 67, with zeros after its text. The flag is
    // therefore at 68 whatever the name's length, and the notice's text starts at 70.
    CheckLayout(open, 74,
                {{0, 2, 4124},
                 {2, 2, 'A'},
                 {4, 2, 'b'},
                 {6, 2, 0},
                 {66, 2, 0},
                 {68, 1, 1},
                 {69, 1, 4},
                 {70, 2, 'H'},
                 {72, 2, 'i'}},
                70);

    sUG_PRIVATESHOP_ENTER_REQ enter;
    enter.hOwner = 0x01020304;
    CheckLayout(enter, 6, {{0, 2, 4130}, {2, 4, 0x01020304}});
    sUG_PRIVATESHOP_LEAVE_REQ leave;
    leave.hOwner = 0x01020305;
    CheckLayout(leave, 6, {{0, 2, 4131}, {2, 4, 0x01020305}});

    sUG_PRIVATESHOP_ITEM_INSERT_REQ insert;
    insert.byPrivateShopInventorySlotPos = 3;
    insert.byInventoryPlace = 1;
    insert.byInventoryPos = 7;
    CheckLayout(insert, 5, {{0, 2, 4127}, {2, 1, 3}, {3, 1, 1}, {4, 1, 7}});

    sUG_PRIVATESHOP_ITEM_UPDATE_REQ update;
    update.byPrivateShopInventorySlotPos = 3;
    update.dwKolda = 0x0A0B0C0D;
    CheckLayout(update, 7, {{0, 2, 4126}, {2, 1, 3}, {3, 4, 0x0A0B0C0D}});

    sUG_PRIVATESHOP_ITEM_DELETE_REQ del;
    del.byPrivateShopInventorySlotPos = 35;
    CheckLayout(del, 3, {{0, 2, 4128}, {2, 1, 35}});

    sUG_PRIVATESHOP_ITEM_SELECT_REQ select;
    select.hOwner = 0x11121314;
    select.byPrivateShopInventorySlotPos = 4;
    select.byItemState = 2;
    CheckLayout(select, 8, {{0, 2, 4132}, {2, 4, 0x11121314}, {6, 1, 4}, {7, 1, 2}});

    sUG_PRIVATESHOP_ITEM_BUYING_REQ buying;
    buying.hOwner = 0x21222324;
    // Filling first and then setting one entry shows that the whole twelve-byte list, 6 to 17, is
    // written, including the entries that hold 255.
    buying.abyPrivateShopInventorySlotPos.items.fill(255);
    buying.abyPrivateShopInventorySlotPos[0] = 2;
    CheckLayout(buying, 18, {{0, 2, 4129}, {2, 4, 0x21222324}, {6, 1, 2}, {7, 1, 255}, {17, 1, 255}});
}

} // namespace shopwire
