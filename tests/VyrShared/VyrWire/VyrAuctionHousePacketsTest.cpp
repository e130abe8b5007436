// The auction house's requests, answers and sale record, byte by byte against their tables.
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <vector>

namespace auctionpackets_test {

using wire_test::CheckLayout;

// Every filter either stands at 255 (no filter) or carries its value; each
// combination lands in its own byte and leaves the others as they were set.
TEST(VyrAuctionHousePackets, TheListRequestCarriesEachFilterCombination)
{
    // Rows are filled by position, so the member order here has to match the columns below. The
    // site comes last because it is the only four-byte value, not because of its place on the
    // wire, where it precedes the sort and the kind.
    struct Case {
        const char* what;
        std::uint8_t cls, tab, type, minLevel, maxLevel, rank, sort, kind;
        std::uint32_t site;
    };
    // Class 0 in the last row is a real value, so zero cannot stand for "no filter". That row
    // gives tab and item type the same value, 1, so an exchange of those two shows only in rows
    // where they differ, such as 6 and 30.
    const Case cases[] = {
        {"no filter", 255, 255, 255, 255, 255, 255, 255, 0, 1},
        {"a category and its item type", 255, 6, 30, 255, 255, 255, 1, 0, 1},
        {"a class, which sets the lowest level", 13, 255, 255, 1, 255, 255, 1, 0, 1},
        {"a level range above its minimum", 255, 255, 255, 40, 30, 255, 8, 0, 2},
        {"a rank on the third site", 255, 3, 18, 255, 255, 5, 7, 0, 3},
        {"the avatar's own sales", 255, 255, 255, 255, 255, 255, 10, 1, 1},
        {"every filter at once", 0, 1, 1, 10, 70, 2, 6, 0, 45},
    };
    for (const Case& c : cases) {
        sUG_OSKARUDAISIJYOU_LIST_REQ p;
        p.charId = 0x01020304;
        p.wszItemName.Set(u"Po");
        p.byClass = c.cls;
        p.byTabType = c.tab;
        p.byItemType = c.type;
        p.byMinLevel = c.minLevel;
        p.byMaxLevel = c.maxLevel;
        p.byRank = c.rank;
        p.uiPage = c.site;
        p.bySortType = c.sort;
        p.byListType = c.kind;
        SCOPED_TRACE(c.what);
        // The name starts at 6 and its last unit is at 134, which makes 65 units of two bytes and
        // puts the first filter at 136. The site then begins at 142, not on a four-byte boundary,
        // so a padded layout would move it and the two bytes after it.
        CheckLayout(p, 148,
                    {{0, 2, 4252},
                     {2, 4, 0x01020304},
                     {6, 2, 'P'},
                     {8, 2, 'o'},
                     {10, 2, 0},
                     {134, 2, 0},
                     {136, 1, c.cls},
                     {137, 1, c.tab},
                     {138, 1, c.type},
                     {139, 1, c.minLevel},
                     {140, 1, c.maxLevel},
                     {141, 1, c.rank},
                     {142, 4, c.site},
                     {146, 1, c.sort},
                     {147, 1, c.kind}});
    }
}

TEST(VyrAuctionHousePackets, TheSellCancelAndBuyRequestsMatchTheirTables)
{
    // The four single-byte values all differ, so two neighbours written in the wrong order would
    // fail here even though the length stayed at 10.
    sUG_OSKARUDAISIJYOU_SELL_REQ sell;
    sell.dwPrice = 0x01020304;
    sell.byPlace = 1;
    sell.byPosition = 5;
    sell.byCount = 3;
    sell.byPeriod = 24;
    CheckLayout(sell, 10, {{0, 2, 4249}, {2, 4, 0x01020304}, {6, 1, 1}, {7, 1, 5}, {8, 1, 3}, {9, 1, 24}});

    sUG_OSKARUDAISIJYOU_SELL_CANCEL_REQ cancel;
    cancel.nItem = 0x0102030405060708;
    CheckLayout(cancel, 10, {{0, 2, 4250}, {2, 8, 0x0102030405060708}});
    sUG_OSKARUDAISIJYOU_BUY_REQ buy;
    buy.nItem = 0x1112131415161718;
    CheckLayout(buy, 10, {{0, 2, 4251}, {2, 8, 0x1112131415161718}});
}

TEST(VyrAuctionHousePackets, TheRepliesAndTheSaleRecordMatchTheirTables)
{
    // Two fields are named for a page: uiPage takes four bytes at 4, and byPage takes one at the
    // very end. Their values, 2 and 1, differ so that one cannot pass for the other.
    sGU_AUCTION_HOUSE_LIST_RES list;
    list.wResultCode = 500;
    list.uiPage = 2;
    list.uiMaxPage = 7;
    list.byListNum = 3;
    list.byPage = 1;
    CheckLayout(list, 14, {{0, 2, 5531}, {2, 2, 500}, {4, 4, 2}, {8, 4, 7}, {12, 1, 3}, {13, 1, 1}});

    sGU_AUCTION_HOUSE_SELL_RES sell;
    sell.wResultCode = 500;
    sell.byPlace = 1;
    sell.byPosition = 4;
    sell.byCount = 3;
    CheckLayout(sell, 7, {{0, 2, 5527}, {2, 2, 500}, {4, 1, 1}, {5, 1, 4}, {6, 1, 3}});

    // The result code moves the eight-byte item number to offset 4. In the cancel and buy requests
    // it directly follows the opcode, at 2.
    sGU_AUCTION_HOUSE_SELL_CANCEL_RES cancel;
    cancel.wResultCode = 501;
    cancel.nItem = 0x0102030405060708;
    CheckLayout(cancel, 12, {{0, 2, 5528}, {2, 2, 501}, {4, 8, 0x0102030405060708}});

    sGU_AUCTION_HOUSE_BUY_RES buy;
    buy.wResultCode = 500;
    buy.nItem = 9;
    buy.dwMoney = 0x21222324;
    CheckLayout(buy, 16, {{0, 2, 5529}, {2, 2, 500}, {4, 8, 9}, {12, 4, 0x21222324}});

    sGU_AUCTION_HOUSE_DATA data;
    // This has to be a reference: the assignments below must reach the record inside the packet,
    // and a copy would leave the packet under test unfilled.
    sOSKARUDAISIJYOU_DATA_CLIENT& r = data.sData;
    r.nItem = 0x0102030405060708;
    r.byUseLevel = 30;
    // The seller's name begins at record offset 11, so its third letter lies at 11 + 2 * 2 = 15,
    // and at 17 in the whole packet.
    r.wszSellerName.Set(u"Kia");
    r.dwPrice = 0x31323334;
    r.nRemainTime = 86400;
    r.itemTblidx = 41;
    r.byStackCount = 5;
    r.byRank = 2;
    r.byGrade = 4;
    r.byBattleAttribute = 6;
    r.byRestrictState = 7;
    r.wszMaker.Set(u"Bo");
    // Only the first option byte is marked. It fixes where the block begins, and the duration
    // type, 64 bytes further on at 176, shows that what follows has not moved.
    r.aOptions.bytes[0] = 0x5A;
    r.byDurationType = 9;
    // The record's offsets are counted after the opcode.
    CheckLayout(data, 2 + vyr_auction::kRecordBytes,
                {{0, 2, 5530},
                 {2, 8, 0x0102030405060708},
                 {2 + 10, 1, 30},
                 {2 + 11, 2, 'K'},
                 {2 + 15, 2, 'a'},
                 {2 + 45, 4, 0x31323334},
                 {2 + 57, 8, 86400},
                 {2 + 65, 4, 41},
                 {2 + 69, 1, 5},
                 {2 + 74, 1, 2},
                 {2 + 75, 1, 4},
                 {2 + 76, 1, 6},
                 {2 + 77, 1, 7},
                 {2 + 78, 2, 'B'},
                 {2 + 112, 1, 0x5A},
                 {2 + 176, 1, 9}});
}

} // namespace auctionpackets_test
