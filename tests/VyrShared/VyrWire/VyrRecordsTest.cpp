// The records several packets, messages and windows share, byte by byte
// against their tables, and the reading of a record from bytes another
// layout or a message holds.
#include "VyrShared/VyrWire/records/VyrAuctionSaleRecord.h"
#include "VyrShared/VyrWire/records/VyrCharStateRecords.h"
#include "VyrShared/VyrWire/records/VyrCompressRecords.h"
#include "VyrShared/VyrWire/records/VyrDojoBriefRecord.h"
#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrMailDateRecord.h"
#include "VyrShared/VyrWire/records/VyrMinorMatchRecords.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/records/VyrPcProfileRecord.h"
#include "VyrShared/VyrWire/records/VyrPcSummaryRecords.h"
#include "VyrShared/VyrWire/records/VyrPetProfileRecord.h"
#include "VyrShared/VyrWire/records/VyrPrivateShopItemRecord.h"
#include "VyrShared/VyrWire/records/VyrQuestProgressRecord.h"
#include "VyrShared/VyrWire/records/VyrQZBRecords.h"
#include "VyrShared/VyrWire/records/VyrQuickTeleportRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrSkillRecords.h"
#include "VyrShared/VyrWire/records/VyrSpawnBriefRecords.h"
#include "VyrShared/VyrWire/records/VyrTolvarRecords.h"
#include "VyrShared/VyrWire/records/VyrVariableDataRecord.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

using wire_test::CheckLayout;

namespace records_test {

// Two four-byte indexes take 8 bytes, then each random option takes 6: a two-byte index and a
// four-byte value. Option k therefore starts at 8 + 6k, which puts option 6 at 44 and option 7 at
// 50.
TEST(VyrRecords, TheOptionSetIsTwoIndexesThenEightRandomOptions)
{
    SItemOptionSet set;
    set.aOptionTblidx[0] = 0x11223344;
    set.aOptionTblidx[1] = 0x55667788;
    // Index and value both depend on k, so swapped or repeated options would show. The values are
    // negative to pin the sign: option 7 holds -1 - 7 = -8, written as 0xFFFFFFF8.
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

// One item as the inventory, warehouse, mail and equipment-view lists carry it.
TEST(VyrRecords, AnItemProfileLiesAsTheItemListsCarryIt)
{
    SItemProfile profile;
    profile.handle = 0x01020304;
    profile.tblidx = 0x11121314;
    profile.byPlace = 8;
    profile.byPos = 9;
    profile.byStackcount = 10;
    profile.byRank = 11;
    profile.byCurDur = 12;
    profile.bNeedToIdentify = 1;
    profile.byGrade = 14;
    profile.byBattleAttribute = 15;
    profile.byRestrictState = 16;
    profile.awchMaker.Set(u"Mo");
    // The filler between two distinct end marks shows that the 56-byte option block is copied
    // whole: 0xA1 must land at 51, the filler at 52 and 0xA2 at 51 + 55 = 106.
    profile.abyOptionSet.bytes.fill(0xEE);
    profile.abyOptionSet.bytes[0] = 0xA1;
    profile.abyOptionSet.bytes[55] = 0xA2;
    profile.byDurationType = 2;
    profile.nUseStartTime = 0x0102030405060708;
    profile.nUseEndTime = -2;
    // The maker's name has a fixed width of 34 bytes, 17 to 50, so the option block stays at 51
    // however short the name is. The two eight-byte times start at 108 and 116, and an end time of
    // -2 keeps all its sign bits.
    CheckLayout(profile, vyr_items::kItemProfileBytes,
                {{0, 4, 0x01020304},
                 {4, 4, 0x11121314},
                 {8, 1, 8},
                 {9, 1, 9},
                 {10, 1, 10},
                 {11, 1, 11},
                 {12, 1, 12},
                 {13, 1, 1},
                 {14, 1, 14},
                 {15, 1, 15},
                 {16, 1, 16},
                 {17, 2, u'M'},
                 {19, 2, u'o'},
                 {21, 2, 0},
                 {49, 2, 0},
                 {51, 1, 0xA1},
                 {52, 1, 0xEE},
                 {106, 1, 0xA2},
                 {107, 1, 2},
                 {108, 8, 0x0102030405060708},
                 {116, 8, 0xFFFFFFFFFFFFFFFE}});
    // The records' own sizes must equal the shared constants, so code that steps through a list by
    // either of them reaches the same item.
    EXPECT_EQ(SItemProfile::kBytes, vyr_items::kItemProfileBytes);
    EXPECT_EQ(SItemOptionSet::kBytes, vyr_items::kOptionSetBytes);
    EXPECT_EQ(SItemData::kBytes, vyr_items::kItemDataBytes);
}

TEST(VyrRecords, AMailsSendDateIsItsYearMonthDayHourAndMinute)
{
    SMailDateRecord date;
    date.wYear = 2026;
    date.byMonth = 12;
    date.byDay = 31;
    date.byHour = 23;
    date.byMinute = 59;
    date.byUnread = 7;
    CheckLayout(date, SMailDateRecord::kBytes,
                {{0, 2, 2026}, {2, 1, 12}, {3, 1, 31}, {4, 1, 23}, {5, 1, 59}, {6, 1, 7}});
}

TEST(VyrRecords, TheTournamentRecordsLieAsTheirNoticesCarryThem)
{
    STolvarTeamMember member;
    member.byClass = 7;
    member.wszName.Set(u"Ka");
    member.byLevel = 42;
    member.fPoints = 1.0f;
    // The name takes 34 bytes from offset 1, so the level is at 35 and the points follow at 36. A
    // float is compared through its bit pattern: 1.0 is 0x3F800000.
    CheckLayout(member, vyr_tolvar::kTeamPointBytes,
                {{0, 1, 7}, {1, 2, u'K'}, {3, 2, u'a'}, {35, 1, 42}, {36, 4, 0x3F800000}});

    STolvarTrevikArea area;
    area.wUsers = 0x1234;
    // One entry is enough to pin the user count's place: everything before it in the record must
    // add up to 66 bytes.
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
    // wDataSize sits at 2, behind a two-byte field that is still written, so dropping that unread
    // field would shift the size.
    CheckLayout(head, SVariableDataHead::kBytes, {{0, 2, 0xFFFF}, {2, 2, 0x0203}});
}

// The state details lie as the state records carry them after their common
// part, and a destination's later nodes follow its first, read from the state.
TEST(VyrRecords, TheStateDetailsLieAsTheStateRecordsCarryThem)
{
    SCastingDetailRecord cast;
    cast.uiCastId = 0x01020304;
    cast.hTarget = 0x11121314;
    cast.dwCastingTime = 2500;
    cast.dwCastingTimeRemaining = 1000;
    CheckLayout(cast, 16, {{0, 4, 0x01020304}, {4, 4, 0x11121314}, {8, 4, 2500}, {12, 4, 1000}});

    SDirectPlayDetailRecord play;
    play.byDirectType = 2;
    play.uiTblidx = 0x0A0B0C0D;
    CheckLayout(play, 5, {{0, 1, 2}, {1, 4, 0x0A0B0C0D}});

    SPrivateShopDetailRecord shop;
    shop.byShopFlag = 1;
    shop.byShopState = 3;
    shop.abyShopName.bytes[0] = 'K';
    // The name is held as raw bytes here, so setting byte 0 and leaving byte 1 at zero makes one
    // UTF-16 K. The two leading bytes and 64 bytes of name make up the 66.
    CheckLayout(shop, 66, {{0, 1, 1}, {1, 1, 3}, {2, 2, u'K'}});

    STurningDetailRecord turn;
    turn.vDir.items = {1.0f, 0.0f, 0.0f};
    // The direction starts at 4, after four bytes this test leaves unnamed; its three floats then
    // fill the record to 16.
    CheckLayout(turn, 16, {{4, 4, 0x3F800000}, {8, 4, 0}});

    SOperatingDetailRecord operate;
    operate.hTarget = 7;
    operate.dwValue = 0x00010002;
    operate.uiDirectTblidx = 9;
    CheckLayout(operate, 12, {{0, 4, 7}, {4, 4, 0x00010002}, {8, 4, 9}});

    // With an empty table these two checks pin the written length alone, 13 and 2 bytes.
    CheckLayout(SDashDetailRecord{}, 13, {});
    CheckLayout(SAirAccelDetailRecord{}, 2, {});

    sCHARSTATE state{};
    // Nine different numbers make each axis of each node recognisable, so a wrong step between
    // nodes or a swapped axis fails.
    const float nodes[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // Detail byte 15 holds the number of destinations and the nodes start at 16. A node is three
    // floats, 12 bytes, so node 2 starts at 16 + 2 * 12 = 40.
    state.abyCharStateDetail[15] = 3;
    std::memcpy(state.abyCharStateDetail + 16, nodes, sizeof nodes);
    EXPECT_EQ(Vyr_CharStateDetail<SDestMoveDetailRecord>(state).byDestLocCount, 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Vyr_DestMoveNode(state, i).vLoc.items, (std::array<float, 3>{nodes[i][0], nodes[i][1], nodes[i][2]}))
            << "node " << i;
}

// The item block a window hands the info window: what the record names lands
// at its offset, and what it does not read stays 0.
TEST(VyrRecords, AnItemBlockWrittenFromItsRecordFillsOnlyItsNamedFields)
{
    // The fields left unset matter as much as those set: the expected block starts as all zeros,
    // so a default other than 0 in an unset field would show as a difference.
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
    // The item's index is at 8 here, against 4 in SItemProfile. From byPlace on, the fields named
    // here lie 8 bytes further than in that record: the grade moves from 14 to 22, the maker from
    // 17 to 25 and the option block from 51 to 59.
    expected[8] = 41;
    expected[16] = 0xFF;
    expected[18] = 7;
    expected[22] = 2;
    expected[24] = 9;
    expected[25] = 'M';
    expected[27] = 'o';
    expected[59] = 0xAB;
    expected[115] = 1;
    // The end time of -2 is eight bytes with the low one first: 0xFE, then seven times 0xFF. The
    // loop sets all eight, and the line after it corrects the first.
    for (std::size_t at = 124; at < 132; ++at)
        expected[at] = 0xFF;
    expected[124] = 0xFE;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);

    // Reading the same bytes back into a fresh record shows that writing and reading agree, for
    // the name and the sign of the end time too.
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
    // The item's index starts at byte 65; with the three bytes after it left at zero it reads as
    // 41.
    sale[65] = 41;
    sOSKARUDAISIJYOU_DATA_CLIENT record;
    // The three reads cover one byte too few, no bytes at all despite a correct length, and the
    // exact size. The refusals return false, so a caller must check the result before using the
    // record.
    EXPECT_FALSE(Vyr_ReadRecord(record, sale.data(), sale.size() - 1));
    EXPECT_FALSE(Vyr_ReadRecord(record, nullptr, sale.size()));
    ASSERT_TRUE(Vyr_ReadRecord(record, sale.data(), sale.size()));
    EXPECT_EQ(record.itemTblidx, 41u);
}

TEST(VyrRecords, TheBracketRecordsNameTheirTextsByPosition)
{
    STolvarBracketEntryRecord entry;
    entry.wEntryId = 0x0102;
    entry.byDojoRecommended = 1;
    entry.wNamePosition = 0x0304;
    // The entry holds no text of its own, only a two-byte position at the odd offset 3.
    CheckLayout(entry, STolvarBracketEntryRecord::kBytes, {{0, 2, 0x0102}, {2, 1, 1}, {3, 2, 0x0304}});

    STolvarBracketFightRecord fight;
    fight.byDepth = 1;
    fight.byNumber = 2;
    fight.byResult = 3;
    fight.wWinner = 0x0405;
    fight.wSlot0 = 0x0607;
    fight.wSlot1 = 0x0809;
    fight.byScore0 = 10;
    fight.byScore1 = 11;
    // Three single bytes come first, so the winner and both slots lie at odd offsets, 3, 5 and 7,
    // and the scores close the record at 9 and 10.
    CheckLayout(
        fight, STolvarBracketFightRecord::kBytes,
        {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 2, 0x0405}, {5, 2, 0x0607}, {7, 2, 0x0809}, {9, 1, 10}, {10, 1, 11}});

    STolvarBracketIndividualRecord one;
    one.wEntryId = 7;
    one.byUnshown = 8;
    one.dwUnshown = 0xA0B0C0D0;
    one.wNamePosition = 0x1112;
    one.byClass = 3;
    one.byLevel = 40;
    one.fRankPoint = 2.0f;
    one.byDojoRecommended = 1;
    one.wWinCount = 5;
    one.wDrawCount = 6;
    one.wLoseCount = 9;
    one.wGuildNamePosition = 0x2122;
    // byUnshown and dwUnshown are given values because they take up bytes 2 to 6: leaving them out
    // would pull the name position forward from 7. The rank points of 2.0 appear as their bit
    // pattern, 0x40000000.
    CheckLayout(one, STolvarBracketIndividualRecord::kBytes,
                {{0, 2, 7},
                 {2, 1, 8},
                 {3, 4, 0xA0B0C0D0},
                 {7, 2, 0x1112},
                 {9, 1, 3},
                 {10, 1, 40},
                 {11, 4, 0x40000000},
                 {15, 1, 1},
                 {16, 2, 5},
                 {18, 2, 6},
                 {20, 2, 9},
                 {22, 2, 0x2122}});

    STolvarBracketTeamRecord team;
    team.wEntryId = 4;
    team.byDojoRecommended = 1;
    team.wNamePosition = 0x0A0B;
    team.byMemberCount = 5;
    team.wMembersPosition = 0x0C0D;
    // The member count at 5 is a single byte, so the members' position follows at 6.
    CheckLayout(team, STolvarBracketTeamRecord::kBytes,
                {{0, 2, 4}, {2, 1, 1}, {3, 2, 0x0A0B}, {5, 1, 5}, {6, 2, 0x0C0D}});
}

TEST(VyrRecords, TheHeadsReadOnlyTheirFirstFields)
{
    SReplyResultHead result;
    result.wOpCode = 0x1111;
    result.wResultCode = 500;
    CheckLayout(result, SReplyResultHead::kBytes, {{0, 2, 0x1111}, {2, 2, 500}});

    SPacketSerialHead serial;
    serial.wOpCode = 0x2222;
    serial.hSerial = 0x01020304;
    // The four-byte handle lies directly behind the two-byte opcode, at 2; natural alignment would
    // have moved it to 4.
    CheckLayout(serial, SPacketSerialHead::kBytes, {{0, 2, 0x2222}, {2, 4, 0x01020304}});

    SQZBDetailHead combo;
    combo.hTargetSerialId = 0x0A0B0C0D;
    combo.uiQZBSkillId = 77;
    combo.bySkipCount = 1;
    combo.byStepCount = 2;
    combo.byStageCount = 3;
    // The byte at 11 belongs to the head but is not set here, so it is expected as 0 and still
    // counts towards the head's length.
    CheckLayout(combo, SQZBDetailHead::kBytes,
                {{0, 4, 0x0A0B0C0D}, {4, 4, 77}, {8, 1, 1}, {9, 1, 2}, {10, 1, 3}, {11, 1, 0}});

    SPetProfileHead pet;
    pet.byPetKind = 2;
    pet.dwPetId = 9;
    pet.npcTblidx = 3001;
    pet.hOwner = 0x55667788;
    // The kind is one byte, which puts the three four-byte fields at 1, 5 and 9. The head ends at
    // 13, where the full pet profile goes on with its own fields.
    CheckLayout(pet, SPetProfileHead::kBytes, {{0, 1, 2}, {1, 4, 9}, {5, 4, 3001}, {9, 4, 0x55667788}});
}

TEST(VyrRecords, TheSpawnBriefsLieAsTheirSpawnBlocksCarryThem)
{
    SNpcBriefRecord npc;
    npc.tblidx = 0x01020304;
    npc.wCurEP = 0x0506;
    npc.dwMaxLP = 0x0708090A;
    npc.fLastWalkingSpeed = 1.0f;
    // The last of four speeds is set: it must land at 32, which places the array from 20 up to the
    // attack speed at 36.
    npc.fLastRunningSpeed[3] = 2.0f;
    npc.wAttackSpeedRate = 1000;
    npc.dwNickName = 0x11121314;
    npc.bySizeRate = 10;
    npc.byReserved = 0xEE;
    // The two-byte wCurEP at 8 puts dwMaxLP at 10 rather than 12, and dwNickName at 46 is likewise
    // unaligned. The table skips the fields that are not set, but their bytes still count in these
    // offsets.
    CheckLayout(npc, SNpcBriefRecord::kBytes,
                {{0, 4, 0x01020304},
                 {8, 2, 0x0506},
                 {10, 4, 0x0708090A},
                 {16, 4, 0x3F800000},
                 {32, 4, 0x40000000},
                 {36, 2, 1000},
                 {46, 4, 0x11121314},
                 {50, 1, 10},
                 {51, 1, 0xEE}});

    SMobBriefRecord mob;
    mob.tblidx = 0x21222324;
    mob.fLastRunningSpeed = 2.0f;
    mob.wAttackSpeedRate = 900;
    mob.secondTblidx = 0x31323334;
    mob.bHaveWishgem = 1;
    // The mob has a single running speed, at 20, where the npc's array of speeds begins, yet both
    // records keep the attack speed at 36. The tables of the two are not interchangeable after
    // that.
    CheckLayout(mob, SMobBriefRecord::kBytes,
                {{0, 4, 0x21222324}, {20, 4, 0x40000000}, {36, 2, 900}, {42, 4, 0x31323334}, {52, 1, 1}});
}

TEST(VyrRecords, ThePetRecordsLieAsTheirSpawnAndProfileCarryThem)
{
    SSummonPetBriefRecord brief;
    brief.byPetKind = 1;
    brief.dwPetId = 0x01020304;
    brief.npcTblidx = 0x05060708;
    brief.hOwner = 0x11223344;
    brief.fLastRunningSpeed = 2.0f;
    brief.dwCurLP = 0x21222324;
    brief.wCurEP = 0x3132;
    brief.wAttackSpeedRate = 0x4142;
    brief.byReserved2 = 0xEE;
    // The owner is at 10 here and not at 9 as in the profile's head: one byte lies between the npc
    // index, which ends at 8, and the owner.
    CheckLayout(brief, SSummonPetBriefRecord::kBytes,
                {{0, 1, 1},
                 {1, 4, 0x01020304},
                 {5, 4, 0x05060708},
                 {10, 4, 0x11223344},
                 {14, 4, 0x40000000},
                 {26, 4, 0x21222324},
                 {30, 2, 0x3132},
                 {38, 2, 0x4142},
                 {40, 1, 0xEE}});

    SPetProfileRecord profile;
    // The head is nested in the profile and adds no padding: its owner stays at 9, and dwCurLP
    // follows at 13, right behind the head.
    profile.sHead.hOwner = 0x55667788;
    profile.dwCurLP = 7;
    profile.fWalkSpeed = 1.0f;
    profile.wAttackSpeedRate = 0x0102;
    profile.fAttackRange = 2.0f;
    profile.wDodgeRate = 0x0304;
    CheckLayout(
        profile, SPetProfileRecord::kBytes,
        {{9, 4, 0x55667788}, {13, 4, 7}, {25, 4, 0x3F800000}, {37, 2, 0x0102}, {39, 4, 0x40000000}, {53, 2, 0x0304}});
}

TEST(VyrRecords, ADojoBriefIsItsGuildDojoLevelAndEmblem)
{
    SDojoBriefRecord dojo;
    dojo.guildId = 0x01020304;
    dojo.dojoTblidx = 0x05060708;
    dojo.byLevel = 3;
    dojo.abyEmblem.bytes = {1, 2, 3, 4, 5, 6};
    // The emblem is six single bytes after the level, from 9 to 14, so the record ends at 15.
    CheckLayout(dojo, SDojoBriefRecord::kBytes,
                {{0, 4, 0x01020304}, {4, 4, 0x05060708}, {8, 1, 3}, {9, 1, 1}, {14, 1, 6}});
}

// The shared rules' compressed forms and shop slot are no longer packed:
// their records put each member where the wire has it.
TEST(VyrRecords, TheCompressedLocationAndDirectionLieAxisByAxis)
{
    // An axis takes four bytes: two single bytes and a two-byte number. The second byte, 0xEE for
    // x, must be written as well, since without it the number would move from 2 to 1.
    SCompressedLocationRecord where;
    where.value.x = {0x81, 0xEE, 0x0203};
    where.value.y = {0x04, 0x00, 0x0506};
    where.value.z = {0x87, 0x00, 0x0809};
    CheckLayout(
        where, SCompressedLocationRecord::kBytes,
        {{0, 1, 0x81}, {1, 1, 0xEE}, {2, 2, 0x0203}, {4, 1, 0x04}, {6, 2, 0x0506}, {8, 1, 0x87}, {10, 2, 0x0809}});

    SCompressedDirectionRecord facing;
    // The axes are signed 16-bit numbers: -10000 goes out as 65536 - 10000 = 55536, which is
    // 0xD8F0.
    facing.value = {-10000, 0x1234, 1};
    CheckLayout(facing, SCompressedDirectionRecord::kBytes, {{0, 2, 0xD8F0}, {2, 2, 0x1234}, {4, 2, 1}});
}

TEST(VyrRecords, APrivateShopSlotIsItsItemPlaceBlockPriceAndState)
{
    SPrivateShopItem slot;
    slot.value.hItem = 0x01020304;
    slot.value.byPrivateShopInventorySlotPos = 5;
    slot.value.bIsSaveItem = 1;
    slot.value.abyItemData[0] = 0xA1;
    // The last byte of the block is addressed through the block's own size, and the table expects
    // it at 137. With the block starting at 6, that pins its length at 132 bytes.
    slot.value.abyItemData[sPRIVATESHOP_ITEM_DATA::kItemDataBytes - 1] = 0xA2;
    slot.value.dwKolda = 0x11223344;
    slot.value.byItemState = 2;
    // A slot is 4 + 1 + 1 + 132 + 4 + 1 = 143 bytes, the step by which lists of slots advance.
    CheckLayout(
        slot, SPrivateShopItem::kBytes,
        {{0, 4, 0x01020304}, {4, 1, 5}, {5, 1, 1}, {6, 1, 0xA1}, {137, 1, 0xA2}, {138, 4, 0x11223344}, {142, 1, 2}});
}

// The summary's block after the level starts at 47 of the summary: money at
// 47, the flags at 51 and 52, the equipment at 75, the area at 194, the suit
// colours at 209 and 210.
TEST(VyrRecords, TheSummarysBlockAfterTheLevelLiesAsTheSummaryCarriesIt)
{
    // The table below keeps the offsets of the whole summary and subtracts the block's start, so
    // its numbers can be compared with the summary directly: the equipment at 75 lies at 75 - 47 =
    // 28 of this record.
    constexpr std::size_t kAt = 47;
    SPcSummaryRestRecord rest;
    rest.dwMoney = 0x01020304;
    rest.bNeedNameChange = 1;
    rest.bTutorialFlag = 2;
    // The rank comes before the grade in this entry, the reverse of the order in the player
    // brief's items.
    rest.sItem[0] = {.tblidx = 0x11121314, .byRank = 3, .byGrade = 4, .byBattleAttribute = 5};
    // Entry 16 shows the step between entries. At 7 bytes each it starts at 75 + 16 * 7 = 187 of
    // the summary and ends right before the map index at 194, so it is the last one.
    rest.sItem[16].tblidx = 0x21222324;
    rest.dwMapInfoIndex = 0x31323334;
    rest.abyReserved2.bytes[0] = 0xE1; // the entered-before mark
    rest.byDogiColor = 6;
    rest.byGuildDogiColor = 7;
    CheckLayout(rest, SPcSummaryRestRecord::kBytes,
                {{47 - kAt, 4, 0x01020304},
                 {51 - kAt, 1, 1},
                 {52 - kAt, 1, 2},
                 {75 - kAt, 4, 0x11121314},
                 {79 - kAt, 1, 3},
                 {80 - kAt, 1, 4},
                 {81 - kAt, 1, 5},
                 {75 + 16 * SPcSummaryItemRecord::kBytes - kAt, 4, 0x21222324},
                 {194 - kAt, 4, 0x31323334},
                 {198 - kAt, 1, 0xE1},
                 {209 - kAt, 1, 6},
                 {210 - kAt, 1, 7}});
}

// The world entry's tournament block, after the notice's opcode and value (6
// bytes): the state at 7 of the notice, the competitions at 18 and 27, the
// entry at 36.
TEST(VyrRecords, TheTournamentStateBlockLiesAsTheWorldEntrysNoticeCarriesIt)
{
    // Offsets in the table are those of the notice, less the 6 bytes in front of the block. The
    // block's first byte, at 6 of the notice, is not set here and is expected as 0.
    constexpr std::size_t kAt = 6;
    STolvarStateBlockRecord block;
    block.sStateInfo.byState = 8;
    // These four bytes are checked as one little-endian number, so 1, 2, 3, 4 must read as
    // 0x04030201; a changed order would fail.
    block.sStateInfo.abyReserved.bytes = {1, 2, 3, 4};
    block.sStateInfo.nCountDown = 3600;
    block.sStateInfo.wStateTag = 0x0102;
    block.asMatchStateInfo[0].byMatchState = 5;
    block.asMatchStateInfo[0].nCountDown = 0x11121314;
    // The second competition shows the step between the two: 27 - 18 = 9 bytes, with the countdown
    // 5 bytes into each.
    block.asMatchStateInfo[1].byMatchState = 6;
    block.asMatchStateInfo[1].nCountDown = 0x21222324;
    block.sJoinInfo.byJoinKind = 1;
    block.sJoinInfo.byJoinState = 2;
    block.sJoinInfo.byJoinResult = 3;
    block.sJoinInfo.abyRegistration.bytes[0] = 0xA1;
    // Byte 243 closes the registration block: from 39 of the notice it runs 244 bytes, up to 282.
    block.sJoinInfo.abyRegistration.bytes[243] = 0xA2;
    CheckLayout(block, STolvarStateBlockRecord::kBytes,
                {{0, 1, 0},
                 {7 - kAt, 1, 8},
                 {8 - kAt, 4, 0x04030201},
                 {12 - kAt, 4, 3600},
                 {16 - kAt, 2, 0x0102},
                 {18 - kAt, 1, 5},
                 {23 - kAt, 4, 0x11121314},
                 {27 - kAt, 1, 6},
                 {32 - kAt, 4, 0x21222324},
                 {36 - kAt, 1, 1},
                 {37 - kAt, 1, 2},
                 {38 - kAt, 1, 3},
                 {39 - kAt, 1, 0xA1},
                 {282 - kAt, 1, 0xA2}});
}

// A saved place: its slot, the place's bytes, the date and the map-name index.
TEST(VyrRecords, AQuickTeleportPlaceIsItsSlotDateAndMapName)
{
    sQUICK_TELEPORT_INFO place;
    place.bySlotNum = 9;
    place.abyPlace.bytes[0] = 0xA1;
    place.abyPlace.bytes[15] = 0xA2;
    place.wYear = 2026;
    place.byMonth = 12;
    place.byDay = 31;
    place.byHour = 23;
    place.byMinute = 59;
    // The two unused bytes are filled to show that they are written in order, as 0xB2B1 at 23, and
    // that they keep the map-name index at 25.
    place.abyUnused.bytes = {0xB1, 0xB2};
    place.uiMapNameIndex = 0x01020304;
    CheckLayout(place, sQUICK_TELEPORT_INFO::kBytes,
                {{0, 1, 9},
                 {1, 1, 0xA1},
                 {16, 1, 0xA2},
                 {17, 2, 2026},
                 {19, 1, 12},
                 {20, 1, 31},
                 {21, 1, 23},
                 {22, 1, 59},
                 {23, 2, 0xB2B1},
                 {25, 4, 0x01020304}});
}

// The avatar's profile, 417 bytes from byte 7 of the character information:
// the name at 5, the looks at 44, the money at 85, the attribute block from
// 109, the speeds to 179, the kept block from 179 (where the lobby's display
// values lie), the hints and bind point from 352, the crafting values at 366
// and 367, the game-master flag at 398.
TEST(VyrRecords, TheAvatarsProfileLiesAsTheCharacterInformationCarriesIt)
{
    sPC_PROFILE_RECORD profile;
    profile.tblidx = 0x01020304;
    profile.bIsAdult = 1;
    profile.awchName[0] = u'E';
    // The last unit of the name is set, without a terminator, to pin the field's full width: 17
    // units from 5 put it at 37, and charId follows at 39.
    profile.awchName[vyr_profile::kNameUnits - 1] = u'z';
    profile.charId = 0x05060708;
    profile.byFace = 3;
    profile.bySkinColor = 6;
    profile.byLevel = 42;
    // A negative value pins the sign of this four-byte field: -5 is written as 0xFFFFFFFB.
    profile.iCurAP = -5;
    profile.dwKolda = 0x11121314;
    profile.dwQmxCash = 0x15161718;
    profile.awAbility[0] = 0x2122;
    // The first and last of the six abilities are set, at 109 and 119, and the attack speed
    // follows at 121. The other arrays are pinned through one element: awOffence[3] at 129 means
    // the array starts at 123, and afTimeChange[5] at 155 means it starts at 135.
    profile.awAbility[5] = 0x2324;
    profile.wAttackSpeedRate = 1250;
    profile.awOffence[3] = 0x2526;
    profile.fAttackRange = 2.0f;
    profile.afTimeChange[5] = 0.5f;
    profile.fFlyAccelSpeed = 1.0f;
    // The index is the profile's offset less the block's start, 334 - 179 = 155, so the table can
    // name byte 334 directly.
    profile.abyKept0.bytes[334 - vyr_profile::kKept0At] = 100;
    // The last byte of each kept block is a check on its length. This one must fall on 351, just
    // before the hints at 352; abyKept2's last byte must fall on 416, the last of the profile.
    profile.abyKept0.bytes[vyr_profile::kKept0Bytes - 1] = 0xA1;
    profile.dwHelpHintBits = 0x31323334;
    profile.byBindType = 2;
    profile.bindWorldId = 0x41424344;
    profile.bindObjectTblidx = 0x45464748;
    profile.bCanChangeClass = 1;
    profile.byMixLevel = 7;
    profile.dwMixExp = 0x51525354;
    profile.abyKept1.bytes[0] = 0xB1;
    profile.bIsGameMaster = 1;
    profile.abyKept2.bytes[vyr_profile::kKept2Bytes - 1] = 0xC1;
    CheckLayout(profile, sPC_PROFILE_RECORD::kBytes, {{0, 4, 0x01020304},   {4, 1, 1},
                                                      {5, 2, u'E'},         {37, 2, u'z'},
                                                      {39, 4, 0x05060708},  {44, 1, 3},
                                                      {47, 1, 6},           {48, 1, 42},
                                                      {65, 4, 0xFFFFFFFB},  {85, 4, 0x11121314},
                                                      {105, 4, 0x15161718}, {109, 2, 0x2122},
                                                      {119, 2, 0x2324},     {121, 2, 1250},
                                                      {129, 2, 0x2526},     {131, 4, 0x40000000},
                                                      {155, 4, 0x3F000000}, {175, 4, 0x3F800000},
                                                      {179, 1, 0},          {334, 1, 100},
                                                      {351, 1, 0xA1},       {352, 4, 0x31323334},
                                                      {356, 1, 2},          {357, 4, 0x41424344},
                                                      {361, 4, 0x45464748}, {365, 1, 1},
                                                      {366, 1, 7},          {367, 4, 0x51525354},
                                                      {371, 1, 0xB1},       {398, 1, 1},
                                                      {416, 1, 0xC1}});
}

// Another player's brief: every field where the spawn record has it.
TEST(VyrRecords, APlayersBriefLiesAsItsSpawnRecordCarriesIt)
{
    SPcBriefRecord brief;
    brief.charId = 0x01020304;
    brief.tblidx = 0x05060708;
    brief.bIsAdult = 1;
    brief.awchName.Set(u"Bea");
    // Both names have fixed widths of 34 bytes: the player's from 9 and the guild's from 43, which
    // leaves the face at 77 whatever their lengths.
    brief.wszGuildName.Set(u"Lobos");
    brief.byFace = 3;
    brief.bySkinColor = 4;
    brief.dwCurLP = 0x11121314;
    brief.dwMaxLP = 0x15161718;
    brief.wCurEP = 0x2122;
    brief.wMaxEP = 0x2324;
    brief.byLevel = 42;
    brief.fSpeed = 2.0f;
    brief.fFlyAccelSpeed = 1.0f;
    // The grade comes before the rank here, at 114 and 115, while the summary's equipment entries
    // have the rank first. Copying one kind of entry over the other would swap the two.
    brief.sItemBrief[0] = {.tblidx = 0x31323334, .byGrade = 5, .byRank = 6, .byBattleAttribute = 7};
    // Entry 16 is at 110 + 16 * 7 = 222 and ends at 229, where the attack speed starts.
    brief.sItemBrief[16].tblidx = 0xFFFFFFFF;
    brief.wAttackSpeedRate = 1250;
    brief.fSkillAnimationSpeedModifier = 2.0f;
    // All six emblem bytes differ, so the first at 235 and the last at 240 fix both its position
    // and its order.
    brief.abyEmblem.bytes = {1, 11, 2, 12, 3, 13};
    brief.charTitle = 0x41424344;
    // Blocks that carry no named meaning are marked at their last byte: abyKept ends at 252 and
    // abyUnread1 at 266. If either changed its length, bInvisibleTitle would no longer be at 267.
    brief.abyKept.bytes[7] = 0xA1;
    brief.byUnread0 = 0xA2;
    brief.byAttrKept = 0xA3;
    brief.abyUnread1.bytes[11] = 0xA4;
    brief.bInvisibleTitle = 1;
    CheckLayout(brief, SPcBriefRecord::kBytes,
                {{0, 4, 0x01020304},   {4, 4, 0x05060708},   {8, 1, 1},      {9, 2, u'B'},        {13, 2, u'a'},
                 {43, 2, u'L'},        {77, 1, 3},           {80, 1, 4},     {81, 4, 0x11121314}, {85, 4, 0x15161718},
                 {89, 2, 0x2122},      {91, 2, 0x2324},      {93, 1, 42},    {94, 4, 0x40000000}, {106, 4, 0x3F800000},
                 {110, 4, 0x31323334}, {114, 1, 5},          {115, 1, 6},    {116, 1, 7},         {222, 4, 0xFFFFFFFF},
                 {229, 2, 1250},       {231, 4, 0x40000000}, {235, 1, 1},    {240, 1, 13},        {241, 4, 0x41424344},
                 {252, 1, 0xA1},       {253, 1, 0xA2},       {254, 1, 0xA3}, {266, 1, 0xA4},      {267, 1, 1}});
}

} // namespace records_test

// The record is three bytes with no padding at the end, so scores in a row would lie three bytes
// apart.
TEST(VyrRecords, AMinorMatchTeamScoreIsItsTeamThenItsScore)
{
    SMinorMatchTeamScore score;
    score.wTeamIndex = 0x0A0B;
    score.byScore = 7;
    CheckLayout(score, SMinorMatchTeamScore::kBytes, {{0, 2, 0x0A0B}, {2, 1, 7}});

    // The raw bytes are read in the order low, then high: 0x02, 0x01 gives team 0x0102, and the
    // third byte is the score.
    const std::array<std::uint8_t, 3> kept{0x02, 0x01, 0x09};
    SMinorMatchTeamScore read;
    ASSERT_TRUE(Vyr_ReadRecord(read, kept));
    EXPECT_EQ(read.wTeamIndex, 0x0102);
    EXPECT_EQ(read.byScore, 9);
    // Two bytes hold the team index but not the score, so the record is refused as a whole.
    EXPECT_FALSE(Vyr_ReadRecord(read, std::span<const std::uint8_t>(kept).first(2)));
}

TEST(VyrRecords, ASkillResultLiesAsTheSkillNoticesCarryIt)
{
    SSkillResultRecord result;
    result.hTarget = 0x01020304;
    result.byAttackResult = 5;
    // The two effects are 24 bytes each, starting at 5 and 29. Different result types in them show
    // that the second is not a copy of the first.
    result.effect[0].eResultType = 3;
    result.effect[1].eResultType = 2;
    // The last side value of the second effect lies at 29 + 20 = 49, four bytes before the restore
    // values start at 53.
    result.effect[1].afSide[3] = 1.0f;
    result.afRestore[1] = 2.0f;
    result.byBlockedAction = 0xFF;
    result.vShift[0] = -1.0f;
    result.vFinalLoc[2] = 0.5f;
    result.abyReserved.bytes = {0xA1, 0xA2, 0xA3, 0xA4};
    // The blocked action is a single byte at 61, so the shift after it starts at 62 and the final
    // location at 74; its third axis is at 74 + 8 = 82. The reserved bytes 86 to 89 close the
    // record at 90 bytes.
    CheckLayout(result, SSkillResultRecord::kBytes,
                {{0, 4, 0x01020304},
                 {4, 1, 5},
                 {5, 4, 3},
                 {29, 4, 2},
                 {49, 4, 0x3F800000},
                 {57, 4, 0x40000000},
                 {61, 1, 0xFF},
                 {62, 4, 0xBF800000},
                 {82, 4, 0x3F000000},
                 {86, 1, 0xA1},
                 {89, 1, 0xA4}});

    SBuffInfoRecord buff;
    buff.byBuffIndex = 7;
    buff.tblidxSource = 0x0A0B0C0D;
    buff.bySourceType = 1;
    buff.dwKeepTime = 30000;
    buff.dwRemainTime = 12000;
    buff.bActive = 1;
    buff.sParameter.bytes[0] = 0x33;
    // Byte 45 is the parameter's last: from 15 it lands at 60, which makes the record 61 bytes
    // long.
    buff.sParameter.bytes[45] = 0x44;
    CheckLayout(buff, SBuffInfoRecord::kBytes,
                {{0, 1, 7},
                 {1, 4, 0x0A0B0C0D},
                 {5, 1, 1},
                 {6, 4, 30000},
                 {10, 4, 12000},
                 {14, 1, 1},
                 {15, 1, 0x33},
                 {60, 1, 0x44}});
}

TEST(VyrRecords, AQuestProgressRecordLiesAsTheQuestInformationCarriesIt)
{
    SQuestProgressRecord quest;
    quest.byVer = 0;
    quest.tId = 0x0102;
    quest.byReserved = 0xEE;
    quest.wQState = 0x0304;
    quest.tcQuestInfo = 2;
    quest.tcPreQuestInfo = 1;
    // The slot is first put back to its default values and then given its own, so nothing but the
    // three lines below determines its bytes.
    quest.sETSlot[0] = {};
    quest.sETSlot[0].tcId = 1;
    quest.sETSlot[0].taId = 2;
    quest.sETSlot[0].uiRemainTime = 125400;
    // Only the fourth slot's time is set, to pin the step: a slot is 1 + 1 + 4 = 6 bytes, so slot
    // 3 starts at 8 + 18 = 26 and its time is at 28.
    quest.sETSlot[3].uiRemainTime = 7;
    quest.sQJV[0] = 0x11;
    quest.sQJV[7] = 0x18;
    quest.sSToCEvtData.tcId = 4;
    quest.sSToCEvtData.aUserData[3] = 0x99;
    quest.tgExcCGroup = 5;
    quest.tcRegQInfo = 6;
    quest.taRegQInfo = 7;
    // Eight four-byte values fill 32 to 63, and the event data follows at 64. Nothing assigns the
    // byte at 65, and it must be 255, so that field's default is not 0. A default changed to 0
    // would fail here.
    CheckLayout(quest, SQuestProgressRecord::kBytes,
                {{0, 1, 0},
                 {1, 2, 0x0102},
                 {3, 1, 0xEE},
                 {4, 2, 0x0304},
                 {6, 1, 2},
                 {7, 1, 1},
                 {8, 1, 1},
                 {9, 1, 2},
                 {10, 4, 125400},
                 {28, 4, 7},
                 {32, 4, 0x11},
                 {60, 4, 0x18},
                 {64, 1, 4},
                 {65, 1, 255},
                 {78, 4, 0x99},
                 {82, 1, 5},
                 {83, 1, 6},
                 {84, 1, 7}});
}

namespace records_test {

// The common part of a state lies as the object, status and world-entry
// notices carry it, whatever the simulation's own state looks like in
// memory; read back, the state holds what its record named and of its detail
// the bytes its state uses.
TEST(VyrRecords, AStatesCommonPartLiesAsTheNoticesCarryItAndItsDetailFollows)
{
    // Turns a float into its bit pattern, widened to 64 bits to fit the table's expected values,
    // so locations are compared exactly and not by rounding.
    const auto bits = [](float f) { return std::uint64_t{std::bit_cast<std::uint32_t>(f)}; };
    sCHARSTATE state{};
    sCHARSTATE_BASE& base = state.sCharStateBase;
    base.byStateID = CHARSTATE_DESTMOVE;
    base.dwStateTime = 0x0A0B0C0D;
    base.qwCharCondition = 0x0102030405060708;
    base.sAspectState.byAspectStateId = ASPECTSTATE_VEHICLE;
    // The eight detail bytes are 0x61 to 0x68. Read as one little-endian number they are
    // 0x6867666564636261, so one table entry checks their order.
    for (std::uint8_t i = 0; i < 8; ++i)
        base.sAspectState.abyAspectStateDetail[i] = static_cast<std::uint8_t>(0x61 + i);
    base.wMode = 0x0001;
    base.abyReserved[0] = 0xE1;
    base.abyReserved[1] = 0xE2;
    const float loc[3] = {1.5f, -2.5f, 3.25f}, dir[3] = {0.5f, 0.0f, -0.5f};
    std::copy_n(loc, 3, base.vCurLoc);
    std::copy_n(dir, 3, base.vCurDir);
    base.byAirState = 0x0E;

    // The record is made member by member from the simulation's state, which may be padded
    // differently in memory; copying the struct's bytes directly would depend on that padding.
    const SCharStateBaseRecord record = Vyr_CharStateBaseRecord(base);
    CheckLayout(record, SCharStateBaseRecord::kBytes,
                {{0, 1, CHARSTATE_DESTMOVE},
                 {1, 4, 0x0A0B0C0D},
                 {5, 8, 0x0102030405060708},
                 {13, 1, ASPECTSTATE_VEHICLE},
                 {14, 8, 0x6867666564636261},
                 {22, 2, 0x0001},
                 {24, 2, 0xE2E1},
                 {26, 4, bits(1.5f)},
                 {30, 4, bits(-2.5f)},
                 {34, 4, bits(3.25f)},
                 {38, 4, bits(0.5f)},
                 {42, 4, 0},
                 {46, 4, bits(-0.5f)},
                 {50, 1, 0x0E}});
    // The aspect state is checked again on its own: 1 + 8 = 9 bytes, the same bytes that lie at 13
    // to 21 of the common part.
    CheckLayout(record.sAspectState, SAspectStateRecord::kBytes,
                {{0, 1, ASPECTSTATE_VEHICLE}, {1, 8, 0x6867666564636261}});

    // One destination: the detail's first bytes, the byte the state leaves
    // alone at 65, the count at 66 and one destination of 12 bytes from 67.
    state.abyCharStateDetail[0] = 0xD0;
    // The offsets count from the start of the written state, whose common part takes 51 bytes.
    // Subtracting 51 gives the index in the detail: 65 becomes 14, 66 becomes 15 and 67 becomes
    // 16.
    state.abyCharStateDetail[65 - 51] = 0xD1;
    state.abyCharStateDetail[66 - 51] = 1;
    for (std::size_t i = 0; i < 12; ++i)
        state.abyCharStateDetail[67 - 51 + i] = static_cast<std::uint8_t>(0x70 + i);
    CQelBodyWriter writer;
    Vyr_WriteCharState(writer, state);
    const std::vector<std::uint8_t> bytes = wire_test::Bytes(writer);
    // The length follows the number of destinations and not the size of the detail buffer: 51
    // bytes of common part, 16 of detail up to the count, and one destination of 12 make 79.
    ASSERT_EQ(bytes.size(), 67u + 12);
    // The first 51 bytes must equal the common record written by itself, so both ways of writing
    // the common part stay in step.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 51), wire_test::Written(record));
    EXPECT_EQ(bytes[51], 0xD0);
    EXPECT_EQ(bytes[66], 1);
    // The destination's last byte is at 67 + 11 = 78 and holds 0x70 + 11 = 0x7B.
    EXPECT_EQ(bytes[78], 0x7B);

    sCHARSTATE back{};
    // The return value is the number of bytes the state took, here all 79, so a caller can go on
    // reading behind it.
    ASSERT_EQ(Vyr_ReadCharState(back, bytes.data(), bytes.size()), bytes.size());
    EXPECT_EQ(back.sCharStateBase.byStateID, CHARSTATE_DESTMOVE);
    EXPECT_EQ(back.sCharStateBase.dwStateTime, 0x0A0B0C0Du);
    EXPECT_EQ(back.sCharStateBase.qwCharCondition, 0x0102030405060708u);
    EXPECT_EQ(back.sCharStateBase.sAspectState.abyAspectStateDetail[7], 0x68);
    EXPECT_EQ(back.sCharStateBase.wMode, 0x0001);
    EXPECT_EQ(back.sCharStateBase.abyReserved[1], 0xE2);
    EXPECT_EQ(back.sCharStateBase.vCurLoc[2], 3.25f);
    EXPECT_EQ(back.sCharStateBase.vCurDir[2], -0.5f);
    EXPECT_EQ(back.sCharStateBase.byAirState, 0x0E);
    EXPECT_EQ(back.abyCharStateDetail[0], 0xD0);
    // Byte 65 was set to 0xD1 before writing, and the fresh state still has 0 there: the read
    // skips this byte but takes the count next to it.
    EXPECT_EQ(back.abyCharStateDetail[65 - 51], 0) << "a byte the state does not use is not taken";
    EXPECT_EQ(back.abyCharStateDetail[66 - 51], 1);
    EXPECT_EQ(back.abyCharStateDetail[78 - 51], 0x7B);

    sCHARSTATE cut{};
    // With one destination announced, 78 bytes end one byte short of it. The read returns 0 and
    // must not store even the common part, which was there whole.
    EXPECT_EQ(Vyr_ReadCharState(cut, bytes.data(), bytes.size() - 1), 0u);
    EXPECT_EQ(cut.sCharStateBase.byStateID, 0) << "a refused record leaves the state as it was";
}

} // namespace records_test
