// The records several packets, messages and windows share, byte by byte
// against their tables, and the reading of a record from bytes another
// layout or a message holds.
#include "VyrShared/VyrWire/records/VyrAuctionSaleRecord.h"
#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"
#include "VyrShared/VyrWire/records/VyrVariableDataRecord.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <array>
#include <vector>

namespace records_test {

using wire_test::CheckLayout;

TEST(VyrRecords, TheOptionSetIsTwoIndexesThenEightRandomOptions)
{
    SItemOptionSet set;
    set.aOptionTblidx[0] = 0x11223344;
    set.aOptionTblidx[1] = 0x55667788;
    for (std::size_t k = 0; k < vyr_items::kRandomOptions; ++k)
        set.aRandomOption[k] = {.wIndex = static_cast<std::uint16_t>(0x100 + k),
                                .nValue = static_cast<std::int32_t>(-1 - static_cast<int>(k))};
    CheckLayout(set, vyr_items::kOptionSetBytes,
                {{0, 4, 0x11223344},
                 {4, 4, 0x55667788},
                 {8, 2, 0x100},
                 {10, 4, 0xFFFFFFFF},
                 {44, 2, 0x106},
                 {46, 4, 0xFFFFFFF9},
                 {50, 2, 0x107},
                 {52, 4, 0xFFFFFFF8}});
}

TEST(VyrRecords, TheTournamentRecordsLieAsTheirNoticesCarryThem)
{
    STolvarTeamMember member;
    member.byClass = 7;
    member.wszName.Set(u"Ka");
    member.byLevel = 42;
    member.fPoints = 1.0f;
    CheckLayout(member, vyr_tolvar::kTeamPointBytes, {{0, 1, 7}, {1, 2, u'K'}, {3, 2, u'a'}, {35, 1, 42}, {36, 4, 0x3F800000}});

    STolvarTrevikArea area;
    area.wUsers = 0x1234;
    CheckLayout(area, vyr_tolvar::kTrevikBytes, {{66, 2, 0x1234}});

    STolvarBracketMemberRecord bracket;
    bracket.dwUnshown = 0xA1A2A3A4;
    bracket.wNamePosition = 0x0102;
    bracket.byClass = 3;
    bracket.byLevel = 60;
    bracket.dwUnshownPoints = 0xB1B2B3B4;
    CheckLayout(bracket, STolvarBracketMemberRecord::kBytes,
                {{0, 4, 0xA1A2A3A4}, {4, 2, 0x0102}, {6, 1, 3}, {7, 1, 60}, {8, 4, 0xB1B2B3B4}});

    SVariableDataHead head;
    head.wUnread = 0xFFFF;
    head.wDataSize = 0x0203;
    CheckLayout(head, SVariableDataHead::kBytes, {{0, 2, 0xFFFF}, {2, 2, 0x0203}});
}

// The item block a window hands the info window: what the record names lands
// at its offset, and what it does not read stays 0.
TEST(VyrRecords, AnItemBlockWrittenFromItsRecordFillsOnlyItsNamedFields)
{
    SItemData item;
    item.itemTblidx = 41;
    item.byPlace = 0xFF;
    item.byStackcount = 7;
    item.byGrade = 2;
    item.byRestrictState = 9;
    item.awchMaker.Set(u"Mo");
    item.abyOptionSet.bytes[0] = 0xAB;
    item.byDurationType = 1;
    item.nUseEndTime = -2;
    const auto bytes = Vyr_RecordBytes<vyr_items::kItemDataBytes>(item);
    std::vector<std::uint8_t> expected(vyr_items::kItemDataBytes, 0);
    expected[8] = 41;
    expected[16] = 0xFF;
    expected[18] = 7;
    expected[22] = 2;
    expected[24] = 9;
    expected[25] = 'M';
    expected[27] = 'o';
    expected[59] = 0xAB;
    expected[115] = 1;
    for (std::size_t at = 124; at < 132; ++at)
        expected[at] = 0xFF;
    expected[124] = 0xFE;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);

    SItemData back;
    ASSERT_TRUE(Vyr_ReadRecord(back, bytes.data(), bytes.size()));
    EXPECT_EQ(back.itemTblidx, 41u);
    EXPECT_EQ(back.awchMaker.View(), u"Mo");
    EXPECT_EQ(back.nUseEndTime, -2);
}

// A record is read from bytes that hold it whole or not at all; no bytes,
// no record.
TEST(VyrRecords, ARecordIsReadWholeOrRefused)
{
    std::array<std::uint8_t, vyr_auction::kRecordBytes> sale{};
    sale[65] = 41;
    sOSKARUDAISIJYOU_DATA_CLIENT record;
    EXPECT_FALSE(Vyr_ReadRecord(record, sale.data(), sale.size() - 1));
    EXPECT_FALSE(Vyr_ReadRecord(record, nullptr, sale.size()));
    ASSERT_TRUE(Vyr_ReadRecord(record, sale.data(), sale.size()));
    EXPECT_EQ(record.itemTblidx, 41u);
}

} // namespace records_test
