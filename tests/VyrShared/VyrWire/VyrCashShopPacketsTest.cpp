// The cash shop's requests and replies, byte by byte against their tables.
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

namespace cashshoppackets_test {

using wire_test::CheckLayout;
using wire_test::LittleEndian;
using wire_test::Written;

// The empty braces set the members not assigned below to zero, so the sender's name ends after its
// second letter. The tests compare against these exact values, so a change here has to be repeated
// in their tables.
sCASHITEM_BRIEF CashShopBrief()
{
    sCASHITEM_BRIEF b{};
    b.qwProductId = 0x0102030405060708;
    b.dwCashItemTblidx = 0x11121314;
    b.byStackCount = 5;
    b.wYear = 2026;
    b.byMonth = 12;
    b.byDay = 31;
    b.byHour = 23;
    b.byMinute = 59;
    b.awchSenderName[0] = u'K';
    b.awchSenderName[1] = u'i';
    return b;
}

TEST(VyrCashShopPackets, TheRequestsMatchTheirTables)
{
    CheckLayout(sUG_CASHITEM_QMXSHOP_START_REQ{}, 2, {{0, 2, 4199}});
    CheckLayout(sUG_CASHITEM_QMXSHOP_END_REQ{}, 2, {{0, 2, 4200}});
    CheckLayout(sUG_CASHITEM_QMXSHOP_REFRESH_REQ{}, 2, {{0, 2, 4201}});

    sUG_CASHITEM_QMXSHOP_BUY_REQ buy;
    buy.dwProductIndex = 0x21222324;
    CheckLayout(buy, 6, {{0, 2, 4202}, {2, 4, 0x21222324}});

    // The five letters take offsets 2 to 11 and the terminator follows at 12. The product index
    // waits until 36, so the name keeps its full 34 bytes, or 17 units, however short the text is.
    sUG_CASHITEM_QMXSHOP_GIFT_REQ gift;
    gift.wszRecipient.Set(u"Mirah");
    gift.dwProductIndex = 0x31323334;
    CheckLayout(gift, 40, {{0, 2, 4203}, {2, 2, u'M'}, {10, 2, u'h'}, {12, 2, 0}, {36, 4, 0x31323334}});
}

TEST(VyrCashShopPackets, TheRepliesMatchTheirTables)
{
    sGU_CASHITEM_QMXSHOP_START_RES start;
    start.wResultCode = 500;
    start.dwValue = 0x41424344;
    CheckLayout(start, 8, {{0, 2, 5444}, {2, 2, 500}, {4, 4, 0x41424344}});

    sGU_CASHITEM_MOVE_RES move;
    move.wResultCode = 501;
    move.qwProductId = 0x5152535455565758;
    CheckLayout(move, 12, {{0, 2, 5448}, {2, 2, 501}, {4, 8, 0x5152535455565758}});

    // Unlike the two replies above, this one does not start with its result code. Five unassigned
    // bytes, expected as zeros, come first and put the code at the odd offset 7.
    sGU_DURATION_ITEM_BUY_RES duration;
    duration.wResultCode = 502;
    CheckLayout(duration, 9, {{0, 2, 5442}, {2, 5, 0}, {7, 2, 502}});

    sGU_ITEM_EXPIRED_NFY expired;
    expired.hItem = 0x61626364;
    CheckLayout(expired, 6, {{0, 2, 5428}, {2, 4, 0x61626364}});

    sGU_CASHITEM_DEL_NFY del;
    del.qwProductId = 9;
    CheckLayout(del, 10, {{0, 2, 5451}, {2, 8, 9}});
}

TEST(VyrCashShopPackets, ACashItemRecordIsItsFiftySixBytes)
{
    sGU_CASHITEM_ADD_NFY add;
    add.sInfo.value = CashShopBrief();
    // Offsets inside the record are two less than those listed. The stack count is at 12 and the
    // year at 14, so one byte lies between them, and the name starts at 22, two bytes after the
    // minute ends.
    CheckLayout(add, 58,
                {{0, 2, 5450},
                 {2, 8, 0x0102030405060708},
                 {10, 4, 0x11121314},
                 {14, 1, 5},
                 {16, 2, 2026},
                 {18, 1, 12},
                 {19, 1, 31},
                 {20, 1, 23},
                 {21, 1, 59},
                 {24, 2, u'K'},
                 {26, 2, u'i'}});

    // The list keeps as many whole records as its count announces and the body holds.
    sGU_CASHITEM_INFO info;
    info.aInfo.Add({CashShopBrief()});
    info.aInfo.Add({CashShopBrief()});
    const std::vector<std::uint8_t> bytes = Written(info);
    // Two bytes of opcode and one of count precede the records: 3 + 2 * 56 = 115.
    ASSERT_EQ(bytes.size(), 3u + 2 * 56);
    EXPECT_EQ(LittleEndian(bytes, 2, 1), 2u);
    // One byte less leaves 114. The count still says 2, but (114 - 3) / 56 gives just one whole
    // record.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    sGU_CASHITEM_INFO back;
    CQelBodyReader reader(cut);
    // A body that ends inside a record is not a failed read: the incomplete record is dropped and
    // the whole one before it is kept.
    ASSERT_TRUE(back.Read(reader));
    EXPECT_EQ(back.aInfo.size(), 1u);
}

} // namespace cashshoppackets_test
