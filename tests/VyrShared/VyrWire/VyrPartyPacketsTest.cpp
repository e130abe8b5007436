/*
 * Checks the party packets by filling each one with distinct values and comparing its written
 * bytes with the offsets of its table. Member builds the 77-byte member record that is tested
 * alone, then after an opcode in the joined notice, then as a list at the end of the party
 * information, so a change to that record moves rows in all three tests. Packets of one shape
 * share a generic lambda that takes the packet by value and the opcode expected of it. Opcodes are
 * compared through their named constants rather than as numbers.
 */
#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <bit>

using wire_test::CheckLayout;
using wire_test::Written;

namespace partywire {

// The float's bit pattern as an integer, the form in which the rows compare it.
std::uint32_t Bits(float v)
{
    return std::bit_cast<std::uint32_t>(v);
}

// Every field distinct; the name's first two units are 'R' and 'i'.
sPARTY_MEMBER_INFO Member(std::uint32_t handle)
{
    // The four bytes at 53 of the record belong to no value assigned here, and the tables expect
    // them to be zero.
    sPARTY_MEMBER_INFO m;
    m.hHandle = handle;
    m.awchMemberName.Set(u"Rin");
    m.byRace = 0x21;
    m.byClass = 0x22;
    m.byLevel = 0x23;
    // A negative value shows that the sign survives: -450 is written as 0xFFFFFE3E.
    m.nCurLP = -450;
    m.nMaxLP = 0x01020304;
    m.wCurEP = 0x0506;
    m.wMaxEP = 0x0708;
    m.worldTblidx = 0x090A0B0C;
    m.worldId = 0x0D0E0F10;
    m.fX = -1234.5f;
    m.fY = 10.25f;
    m.fZ = 88.0f;
    return m;
}

TEST(VyrPartyPackets, TheMemberRecordMatchesItsTable)
{
    // The name field runs from 4 to 37, 17 units of two bytes, so race follows at 38 however short
    // the name is. There is no padding, which is why four-byte values stand at odd offsets such as
    // 41 and 45.
    CheckLayout(Member(0x11223344), 77,
                {{0, 4, 0x11223344},
                 {4, 2, 'R'},
                 {6, 2, 'i'},
                 {8, 2, 'n'},
                 {10, 2, 0},
                 {38, 1, 0x21},
                 {39, 1, 0x22},
                 {40, 1, 0x23},
                 {41, 4, static_cast<std::uint32_t>(-450)},
                 {45, 4, 0x01020304},
                 {49, 2, 0x0506},
                 {51, 2, 0x0708},
                 {53, 4, 0},
                 {57, 4, 0x090A0B0C},
                 {61, 4, 0x0D0E0F10},
                 {65, 4, Bits(-1234.5f)},
                 {69, 4, Bits(10.25f)},
                 {73, 4, Bits(88.0f)}});
}

TEST(VyrPartyPackets, RepliesAndNoticesWithNamesMatchTheirTables)
{
    sGU_PARTY_CREATE_RES create;
    create.wResultCode = 500;
    create.awchPartyName.Set(u"Band");
    // The party's name is a field of 9 units, 18 bytes from 4 to 21, shorter than the 17 units of
    // a character's name in the invite reply below.
    CheckLayout(create, 22, {{0, 2, GU_PARTY_CREATE_RES}, {2, 2, 500}, {4, 2, 'B'}, {10, 2, 'd'}, {12, 2, 0}});

    sGU_PARTY_INVITE_RES invite;
    invite.wResultCode = 501;
    invite.awchTargetName.Set(u"Leo");
    CheckLayout(invite, 38, {{0, 2, GU_PARTY_INVITE_RES}, {2, 2, 501}, {4, 2, 'L'}, {8, 2, 'o'}, {10, 2, 0}});

    // The three notices that name one character share a layout under their own opcodes.
    auto named = [](auto notice, std::uint64_t opcode) {
        // The name follows the opcode directly, so its 34 bytes end the packet at 36.
        notice.awchName.Set(u"Ana");
        CheckLayout(notice, 36, {{0, 2, opcode}, {2, 2, 'A'}, {4, 2, 'n'}, {6, 2, 'a'}, {8, 2, 0}});
    };
    named(sGU_PARTY_INVITE_NFY{}, GU_PARTY_INVITE_NFY);
    named(sGU_PARTY_INVITATION_DECLINED_NFY{}, GU_PARTY_INVITATION_DECLINED_NFY);
    named(sGU_PARTY_INVITATION_EXPIRED_NFY{}, GU_PARTY_INVITATION_EXPIRED_NFY);

    // A name of the field's whole length keeps its last unit for the 0.
    sGU_PARTY_INVITE_NFY full;
    // Nineteen letters go into a field of 17 units: the first sixteen, A to P, are kept at indexes
    // 0 to 15, and index 16 holds the 0.
    full.awchName.Set(u"ABCDEFGHIJKLMNOPQRS");
    const std::vector<std::uint8_t> bytes = Written(full);
    EXPECT_EQ(wire_test::LittleEndian(bytes, 2 + 2 * 15, 2), 'P');
    EXPECT_EQ(wire_test::LittleEndian(bytes, 2 + 2 * 16, 2), 0u);
}

TEST(VyrPartyPackets, TheJoinedMemberFollowsTheOpcode)
{
    sGU_PARTY_MEMBER_JOINED_NFY joined;
    joined.memberInfo = Member(0x55667788);
    // Each offset is the member record's own plus 2 for the opcode: race moves from 38 to 40,
    // level from 40 to 42 and the last float from 73 to 75.
    CheckLayout(joined, 79,
                {{0, 2, GU_PARTY_MEMBER_JOINED_NFY},
                 {2, 4, 0x55667788},
                 {6, 2, 'R'},
                 {40, 1, 0x21},
                 {42, 1, 0x23},
                 {43, 4, static_cast<std::uint32_t>(-450)},
                 {55, 4, 0},
                 {59, 4, 0x090A0B0C},
                 {75, 4, Bits(88.0f)}});
}

TEST(VyrPartyPackets, ThePartysInformationMatchesItsTableAndCutsItsMembersToTheBody)
{
    sGU_PARTY_INFO info;
    info.awchPartyName.Set(u"Vyr");
    info.hLeader = 0xA1A2A3A4;
    info.byItemLootingMethod = 3;
    info.byKoldaLootingMethod = 4;
    // Five targets of four bytes fill 30 to 49. Each value ends in its index, so a shifted or
    // reordered target would show at 30, 34 or 46.
    for (std::size_t i = 0; i < 5; ++i)
        info.sharetargetInfo.ahTarget[i] = 0xB0B0B000 + static_cast<std::uint32_t>(i);
    info.eDiff = 0xC1C2C3C4;
    info.members.Add(Member(0x71));
    info.members.Add(Member(0x72));
    // The head is 56 bytes, with the member count as its last byte at 55, taken from the two Add
    // calls. The second member starts at 56 + 77 = 133, and its race, at 38 of the record, is at
    // 171. The four bytes at 20 and the one at 54 are not assigned and must be zero.
    CheckLayout(info, 56 + 2 * 77,
                {{0, 2, GU_PARTY_INFO},
                 {2, 2, 'V'},
                 {6, 2, 'r'},
                 {8, 2, 0},
                 {20, 4, 0},
                 {24, 4, 0xA1A2A3A4},
                 {28, 1, 3},
                 {29, 1, 4},
                 {30, 4, 0xB0B0B000},
                 {34, 4, 0xB0B0B001},
                 {46, 4, 0xB0B0B004},
                 {50, 4, 0xC1C2C3C4},
                 {54, 1, 0},
                 {55, 1, 2},
                 {56, 4, 0x71},
                 {56 + 77, 4, 0x72},
                 {56 + 77 + 38, 1, 0x21}},
                56);

    // Nine members claimed, one whole and one cut short: one is read.
    std::vector<std::uint8_t> bytes = Written(info);
    // The count is raised and the body shortened by one byte, so the second member has 76 of its
    // 77 bytes. Reading must go by the bytes present and still succeed, not trust the count or
    // refuse the packet.
    bytes[55] = 9;
    bytes.pop_back();
    sGU_PARTY_INFO cut;
    CQelBodyReader reader(bytes);
    ASSERT_TRUE(cut.Read(reader));
    ASSERT_EQ(cut.members.size(), 1u);
    EXPECT_EQ(cut.members[0].hHandle, 0x71u);
}

TEST(VyrPartyPackets, MemberNoticesAndRepliesCarryTheHandle)
{
    // Works for any packet that has an hMember straight after its opcode; the replies below put a
    // result code in between, which moves the handle to 4.
    auto notice = [](auto p, std::uint64_t opcode) {
        p.hMember = 0xD1D2D3D4;
        CheckLayout(p, 6, {{0, 2, opcode}, {2, 4, 0xD1D2D3D4}});
    };
    notice(sGU_PARTY_MEMBER_LEFT_NFY{}, GU_PARTY_MEMBER_LEFT_NFY);
    notice(sGU_PARTY_MEMBER_KICKED_OUT_NFY{}, GU_PARTY_MEMBER_KICKED_OUT_NFY);
    notice(sGU_PARTY_LEADER_CHANGED_NFY{}, GU_PARTY_LEADER_CHANGED_NFY);
    auto reply = [](auto p, std::uint64_t opcode) {
        p.wResultCode = 502;
        p.hMember = 0xE1E2E3E4;
        CheckLayout(p, 8, {{0, 2, opcode}, {2, 2, 502}, {4, 4, 0xE1E2E3E4}});
    };
    reply(sGU_PARTY_KICK_OUT_RES{}, GU_PARTY_KICK_OUT_RES);
    reply(sGU_PARTY_CHANGE_LEADER_RES{}, GU_PARTY_CHANGE_LEADER_RES);

    sGU_PARTY_MEMBER_LEVELED_UP_NFY level;
    level.hMember = 0x90;
    level.byLevel = 15;
    level.nMaxLP = 0x0A0B0C0D;
    level.wMaxEP = 0x0E0F;
    // The one-byte level leaves the maximum LP at the odd offset 7, so any alignment padding would
    // change the size of 13.
    CheckLayout(
        level, 13,
        {{0, 2, GU_PARTY_MEMBER_LEVELED_UP_NFY}, {2, 4, 0x90}, {6, 1, 15}, {7, 4, 0x0A0B0C0D}, {11, 2, 0x0E0F}});

    sGU_PARTY_MEMBER_CLASS_CHANGED_NFY cls;
    cls.hMember = 0x91;
    cls.byNewClass = 7;
    CheckLayout(cls, 7, {{0, 2, GU_PARTY_MEMBER_CLASS_CHANGED_NFY}, {2, 4, 0x91}, {6, 1, 7}});

    // Each of the three components takes four bytes: two single bytes, then a 16-bit value, low
    // byte first. They start at 14, 18 and 22, which gives the 26 bytes in all.
    sGU_PARTY_MEMBER_LOCATION_NFY where;
    where.hMember = 0x92;
    where.worldTblidx = 0x11121314;
    where.worldId = 0x15161718;
    where.vCurLoc.value = {{0x81, 0, 0xE240}, {0x00, 0, 0x041A}, {0x02, 0, 0x2271}};
    CheckLayout(where, 26,
                {{0, 2, GU_PARTY_MEMBER_LOCATION_NFY},
                 {2, 4, 0x92},
                 {6, 4, 0x11121314},
                 {10, 4, 0x15161718},
                 {14, 1, 0x81},
                 {15, 1, 0},
                 {16, 2, 0xE240},
                 {18, 1, 0},
                 {20, 2, 0x041A},
                 {22, 1, 0x02},
                 {24, 2, 0x2271}});

    sGU_PARTY_MEMBER_GAINED_ITEM_NFY item;
    item.hMember = 0x93;
    item.itemTblidx = 0xFFFFFFFF;
    CheckLayout(item, 10, {{0, 2, GU_PARTY_MEMBER_GAINED_ITEM_NFY}, {2, 4, 0x93}, {6, 4, 0xFFFFFFFF}});

    // The four amounts differ from each other, so two of them written in the wrong order would
    // fail their rows at 7, 11, 15 and 19.
    sGU_PARTY_MEMBER_GAINED_KOLDA_NFY kolda;
    kolda.hMember = 0x94;
    kolda.bIsAvatar = 1;
    kolda.dwShare = 0x01010101;
    kolda.dwGained = 0x02020202;
    kolda.dwBonus = 0x03030303;
    kolda.dwTotal = 0x04040404;
    CheckLayout(kolda, 23,
                {{0, 2, GU_PARTY_MEMBER_GAINED_KOLDA_NFY},
                 {2, 4, 0x94},
                 {6, 1, 1},
                 {7, 4, 0x01010101},
                 {11, 4, 0x02020202},
                 {15, 4, 0x03030303},
                 {19, 4, 0x04040404}});
}

TEST(VyrPartyPackets, LootingTargetsAndDungeonMatchTheirTables)
{
    // A reply has its result code before the method, which puts the method at 4; the notices below
    // have no result code and hold it at 2.
    auto lootReply = [](auto p, std::uint64_t opcode) {
        p.wResultCode = 500;
        p.byLootingMethod = 6;
        CheckLayout(p, 5, {{0, 2, opcode}, {2, 2, 500}, {4, 1, 6}});
    };
    lootReply(sGU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES{}, GU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES);
    lootReply(sGU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES{}, GU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES);
    auto lootNotice = [](auto p, std::uint64_t opcode) {
        p.byLootingMethod = 9;
        CheckLayout(p, 3, {{0, 2, opcode}, {2, 1, 9}});
    };
    lootNotice(sGU_PARTY_KOLDA_LOOTING_METHOD_CHANGED_NFY{}, GU_PARTY_KOLDA_LOOTING_METHOD_CHANGED_NFY);
    lootNotice(sGU_PARTY_ITEM_LOOTING_METHOD_CHANGED_NFY{}, GU_PARTY_ITEM_LOOTING_METHOD_CHANGED_NFY);

    sGU_PARTY_SHARETARGET_RES shareRes;
    shareRes.wResultCode = 503;
    CheckLayout(shareRes, 4, {{0, 2, GU_PARTY_SHARETARGET_RES}, {2, 2, 503}});

    sGU_PARTY_SHARETARGET_NFY share;
    for (std::size_t i = 0; i < 5; ++i)
        share.sharetargetInfo.ahTarget[i] = 0xF0000000 + static_cast<std::uint32_t>(i);
    // The same five targets as in the party information, here directly after the opcode: 2 + 5 * 4
    // = 22 bytes.
    CheckLayout(share, 22,
                {{0, 2, GU_PARTY_SHARETARGET_NFY},
                 {2, 4, 0xF0000000},
                 {6, 4, 0xF0000001},
                 {10, 4, 0xF0000002},
                 {14, 4, 0xF0000003},
                 {18, 4, 0xF0000004}});

    sGU_PARTY_DUNGEON_DIFF_RES diffRes;
    diffRes.wResultCode = 500;
    diffRes.eDiff = 0x00000003;
    // The difficulty is four bytes wide in the reply and in the notice. The reply's result code
    // moves it from 2 to 4.
    CheckLayout(diffRes, 8, {{0, 2, GU_PARTY_DUNGEON_DIFF_RES}, {2, 2, 500}, {4, 4, 3}});

    sGU_PARTY_DUNGEON_DIFF_NFY diff;
    diff.eDiff = 0x01020304;
    CheckLayout(diff, 6, {{0, 2, GU_PARTY_DUNGEON_DIFF_NFY}, {2, 4, 0x01020304}});
}

} // namespace partywire
