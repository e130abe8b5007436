/*
 * Checks the layouts of the packets for entering, leaving and moving between game servers, of the
 * avatar information and of some system messages. Packets and bare records are filled with marked
 * bytes and compared by CheckLayout with a size and rows of offset, width and little-endian value;
 * for a variable tail the last argument is its offset. Records nested in a packet are first
 * written through their own layout and then placed in its byte field. Some tests alter a body and
 * read it back, to fix what is refused, cut or kept.
 */
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <cstdint>
#include <vector>

using wire_test::CheckLayout;
using wire_test::Written;

namespace {

// Writes a rising run, so that a displaced byte shows its origin. The cast wraps past 0xFF; the
// runs used here stay below that, the longest ending at 0xAD.
template <std::size_t N>
void Fill(WireBytes<N>& field, std::uint8_t first)
{
    for (std::size_t i = 0; i < N; ++i)
        field.bytes[i] = static_cast<std::uint8_t>(first + i);
}

// Eight bytes first, first + 1, … read little-endian.
constexpr std::uint64_t Ascending(std::uint8_t first)
{
    std::uint64_t value = 0;
    // Byte i lands 8 * i bits up, matching Fill on the wire: Ascending(0x10) is
    // 0x1716151413121110. The widening to 64 bits comes before the shift, since shifting an int by
    // up to 56 bits would be undefined.
    for (unsigned i = 0; i < 8; ++i)
        value |= std::uint64_t{static_cast<std::uint8_t>(first + i)} << (8 * i);
    return value;
}

// "10.0.0.1" as its eight bytes.
constexpr std::uint64_t kAddress = 0x312E302E302E3031;

} // namespace

TEST(VyrGamePackets, TheRequestsWithoutFieldsAreTheirOpcode)
{
    // Two bytes is the whole packet, so a field added to any of these changes the expected size.
    CheckLayout(sUG_ENTER_WORLD{}, 2, {{0, 2, 4041}});
    CheckLayout(sUG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ{}, 2, {{0, 2, 4040}});
    CheckLayout(sUG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY{}, 2, {{0, 2, 4023}});
    CheckLayout(sUG_GAME_LEAVE_REQ{}, 2, {{0, 2, 4039}});
    CheckLayout(sUG_CHAR_EXIT_REQ{}, 2, {{0, 2, 4237}});
    CheckLayout(sUG_CHAR_SERVER_CHANGE_REQ{}, 2, {{0, 2, 4018}});
    CheckLayout(sUG_TUTORIAL_PLAY_QUIT_REQ{}, 2, {{0, 2, 4003}});
    CheckLayout(sGU_AVATAR_INFO_END{}, 2, {{0, 2, 5001}});
    CheckLayout(sGU_BROAD_MESSAGE_END_NFY{}, 2, {{0, 2, 5250}});
}

TEST(VyrGamePackets, TheEntryRequestsMatchTheirTables)
{
    sUG_GAME_ENTER_REQ enter;
    enter.accountId = 0x11223344;
    enter.charId = 0x55667788;
    Fill(enter.abyAuthKey, 0x10);
    enter.bTutorialMode = 1;
    // The sixteen key bytes are checked as two halves because an expected value holds at most
    // eight; the second half starts at 0x10 + 8 = 0x18.
    CheckLayout(enter, 27,
                {{0, 2, 4038},
                 {2, 4, 0x11223344},
                 {6, 4, 0x55667788},
                 {10, 8, Ascending(0x10)},
                 {18, 8, Ascending(0x18)},
                 {26, 1, 1}});

    sUG_CHAR_CHANNEL_CHANGE_REQ channel;
    channel.byServerChannelId = 7;
    CheckLayout(channel, 3, {{0, 2, 4019}, {2, 1, 7}});

    sUG_TUTORIAL_HINT_UPDATE_REQ hint;
    hint.dwTutorialHint = 0x80000001;
    CheckLayout(hint, 6, {{0, 2, 4001}, {2, 4, 0x80000001}});

    sUG_WAR_FOG_UPDATE_REQ fog;
    fog.dwWarFogIndex = 0x01020304;
    CheckLayout(fog, 6, {{0, 2, 4143}, {2, 4, 0x01020304}});

    sUG_CLIENT_INFO_NFY info;
    info.fAppTime = 1.5f;
    info.byFlag = 1;
    // 0x3FC00000 is the bit pattern of 1.5f. The four bytes at 7 are not set above and go out as
    // zeros.
    CheckLayout(info, 11, {{0, 2, 4325}, {2, 4, 0x3FC00000}, {6, 1, 1}, {7, 4, 0}});
}

// The key area travels whole: the records past the count are zeros.
TEST(VyrGamePackets, TheKeyUpdateSendsItsWholeArea)
{
    sUG_CHAR_KEY_UPDATE_REQ keys;
    keys.byCount = 2;
    // A record is 5 bytes, 1 + 2 + 2, so the leading empty braces add nothing to the wire.
    keys.asShortcutData[0] = {{}, 2, 0x0102, 0x0304};
    keys.asShortcutData[1] = {{}, 1, 0x0506, 0x0708};
    // This record lies past the count of 2 and is still sent with its values. Record i starts at 3
    // + 5 * i, so number 99 starts at 498 and the area ends at 503.
    keys.asShortcutData[99] = {{}, 9, 0x0A0B, 0x0C0D};
    CheckLayout(keys, 503,
                {{0, 2, 4240},
                 {2, 1, 2},
                 {3, 1, 2},
                 {4, 2, 0x0102},
                 {6, 2, 0x0304},
                 {8, 1, 1},
                 {9, 2, 0x0506},
                 {11, 2, 0x0708},
                 {13, 5, 0},
                 {498, 1, 9},
                 {499, 2, 0x0A0B},
                 {501, 2, 0x0C0D}});
}

// A command sends its count, its units and the 0 unit, no more; a count
// that leaves no room for the 0 unit in the field is refused.
TEST(VyrGamePackets, AServerCommandSendsOnlyItsUnits)
{
    sUG_SERVER_COMMAND command;
    command.sCommand.awchCommand.Set(u"ab");
    // The count says 2 and leaves out the 0 unit, but the size includes it: 2 + 2 + 4 + 2 = 10. An
    // empty command still sends that unit and takes 6 bytes.
    CheckLayout(command, 10, {{0, 2, 4043}, {2, 2, 2}, {4, 2, u'a'}, {6, 2, u'b'}, {8, 2, 0}});

    sUG_SERVER_COMMAND empty;
    CheckLayout(empty, 6, {{0, 2, 4043}, {2, 2, 0}, {4, 2, 0}});

    // The body really holds 256 units and a 0 unit after the count, so the refusal comes from the
    // count's value and not from missing bytes.
    std::vector<std::uint8_t> tooLong(4 + 2 * 257, 0);
    tooLong[0] = 4043 & 0xFF;
    tooLong[1] = 4043 >> 8;
    // High byte of the little-endian count at offset 2: 0x0100 is 256.
    tooLong[3] = 1; // 256 units
    sUG_SERVER_COMMAND back;
    CQelBodyReader reader(tooLong);
    EXPECT_FALSE(back.Read(reader));
}

TEST(VyrGamePackets, TheEntryRepliesMatchTheirTables)
{
    sGU_GAME_ENTER_RES enter;
    enter.wResultCode = 500;
    enter.achCommunityServerIP.Set("10.0.0.1");
    // Marks the last of the 65 address bytes. The field starts at 4, so the mark is expected at 68
    // and the port right after it at 69.
    enter.achCommunityServerIP.chars[64] = 'z';
    enter.wCommunityServerPort = 0x1F90;
    enter.timeServer = 0x0102030405060708;
    CheckLayout(enter, 79,
                {{0, 2, 5021},
                 {2, 2, 500},
                 {4, 8, kAddress},
                 {12, 8, 0},
                 {68, 1, 'z'},
                 {69, 2, 0x1F90},
                 {71, 8, 0x0102030405060708}});

    sGU_AUTH_KEY_FOR_COMMUNITY_SERVER_RES key;
    key.wResultCode = 501;
    Fill(key.abyAuthKey, 0x40);
    // Result code first, then the sixteen key bytes in two halves: 2 + 2 + 16 = 20.
    CheckLayout(key, 20, {{0, 2, 5020}, {2, 2, 501}, {4, 8, Ascending(0x40)}, {12, 8, Ascending(0x48)}});

    sGU_WAR_FOG_UPDATE_RES fog;
    fog.wResultCode = 500;
    fog.hObject = 0xA0B0C0D0;
    CheckLayout(fog, 8, {{0, 2, 5500}, {2, 2, 500}, {4, 4, 0xA0B0C0D0}});

    sGU_TUTORIAL_WAIT_NFY wait;
    wait.wWaitingCount = 0x0123;
    CheckLayout(wait, 4, {{0, 2, 5261}, {2, 2, 0x0123}});

    sGU_TUTORIAL_WAIT_CANCEL_RES cancel;
    cancel.wResultCode = 0x0456;
    CheckLayout(cancel, 4, {{0, 2, 5262}, {2, 2, 0x0456}});
}

// The profile and the state are the simulation's blocks: the layout keeps
// them byte for byte, the state as long as the body holds it.
TEST(VyrGamePackets, TheCharacterInformationKeepsItsBlocks)
{
    sGU_AVATAR_CHAR_INFO info;
    info.handle = 0x11223344;
    // Profile bytes start at 7, after the opcode, the handle and a byte left at zero. Marks at 0,
    // 200 and 416 are therefore expected at 7, 207 and 423, the last being the end of the 417-byte
    // block.
    info.sPcProfile.bytes[0] = 0xA1;
    info.sPcProfile.bytes[200] = 0xA3;
    info.sPcProfile.bytes[416] = 0xA2;
    // The size is a member of its own and is not derived from Set, so it has to agree with the 51
    // bytes given below.
    info.wCharStateSize = 51;
    std::vector<std::uint8_t> state(51, 0);
    state[0] = 0xB1;
    state[50] = 0xB2;
    info.sCharState.Set(state);
    CheckLayout(info, 477,
                {{0, 2, 5007},
                 {2, 4, 0x11223344},
                 {6, 1, 0},
                 {7, 1, 0xA1},
                 {207, 1, 0xA3},
                 {423, 1, 0xA2},
                 {424, 2, 51},
                 {426, 1, 0xB1},
                 {476, 1, 0xB2}},
                426);

    // A longer claim than the body holds: the state is what came.
    std::vector<std::uint8_t> body = Written(info);
    // Turns the low byte of the size at 424 from 51 into 255 while the body keeps its 51 state
    // bytes. The read succeeds, and the claimed size and the kept bytes then differ, so code that
    // walks the state has to use the view's length.
    body[424] = 0xFF;
    sGU_AVATAR_CHAR_INFO claimed;
    CQelBodyReader reader(body);
    ASSERT_TRUE(claimed.Read(reader));
    EXPECT_EQ(claimed.wCharStateSize, 0xFF);
    EXPECT_EQ(claimed.sCharState.View().size(), 51u);
}

// The profile: its first 179 bytes as the simulation reads them, the help
// hints and bind point from 352, the game-master flag at 398.
TEST(VyrGamePackets, TheCharacterProfileMatchesItsTable)
{
    // This is a bare record without an opcode, so its offsets count from 0. In the character
    // information packet the same 417 bytes start at 7.
    sPC_PROFILE_RECORD p;
    p.tblidx = 0x01020304;
    p.bIsAdult = 1;
    p.awchName.items[0] = u'D';
    // The last of the 17 name units, at 5 + 2 * 16 = 37, so the character id begins at 39.
    p.awchName.items[16] = 0x2A2B;
    p.charId = 0x05060708;
    p.byReserved0 = 0x0C;
    p.byFace = 2;
    p.byHair = 3;
    p.byHairColor = 4;
    p.bySkinColor = 5;
    p.byLevel = 12;
    p.dwCurLP = 0x10111213;
    p.dwMaxLP = 0x14151617;
    p.dwCurEP = 0x18191A1B;
    p.dwMaxEP = 0x1C1D1E1F;
    // A negative value shows the field as signed on the wire: -2 becomes 0xFFFFFFFE.
    p.iCurAP = -2;
    p.iMaxAP = 0x24252627;
    p.dwMaxRP = 0x28292A2B;
    p.dwExp = 0x2C2D2E2F;
    p.dwMaxExp = 0x30313233;
    p.dwKolda = 0x34353637;
    p.dwSpPoint = 0x38393A3B;
    p.dwTrevikPoint = 0x3C3D3E3F;
    p.dwZinTor = 0x40414243;
    p.dwReputation = 0x44454647;
    p.dwQmxCash = 0x48494A4B;
    p.awAbility.items = {0x5051, 0x5253, 0x5455, 0x5657, 0x5859, 0x5A5B};
    p.wAttackSpeedRate = 0x5C5D;
    p.awOffence.items = {0x6061, 0x6263, 0x6465, 0x6667};
    p.fAttackRange = 2.0f;
    // Six floats from 135 on. The table looks at numbers 0, 2 and 5, at 135, 143 and 155, and the
    // walk speed follows at 159.
    p.afTimeChange.items = {1.0f, 0.5f, -1.0f, 3.0f, 4.0f, 0.25f};
    p.fWalkSpeed = 1.5f;
    p.fRunSpeed = 8.0f;
    p.fFlySpeed = 16.0f;
    p.fFlyDashSpeed = 32.0f;
    p.fFlyAccelSpeed = 64.0f;
    // The three kept blocks get runs of their own, so both ends can be told apart. This one covers
    // 179 to 351, 173 bytes, and ends in 0x01 + 172 = 0xAD.
    Fill(p.abyKept0, 0x01);
    p.dwHelpHintBits = 0x80818283;
    p.byBindType = 2;
    p.bindWorldId = 0x84858687;
    p.bindObjectTblidx = 0x88898A8B;
    p.bCanChangeClass = 1;
    p.byMixLevel = 7;
    p.dwMixExp = 0x90919293;
    // 27 bytes from 371 to 397, ending in 0xC0 + 26 = 0xDA just before the game-master flag.
    Fill(p.abyKept1, 0xC0);
    p.bIsGameMaster = 1;
    // 18 bytes from 399 to 416, ending in 0xE0 + 17 = 0xF1, the last byte of the record.
    Fill(p.abyKept2, 0xE0);
    CheckLayout(p, 417, {{0, 4, 0x01020304},   {4, 1, 1},
                         {5, 2, 'D'},          {37, 2, 0x2A2B},
                         {39, 4, 0x05060708},  {43, 1, 0x0C},
                         {44, 1, 2},           {45, 1, 3},
                         {46, 1, 4},           {47, 1, 5},
                         {48, 1, 12},          {49, 4, 0x10111213},
                         {53, 4, 0x14151617},  {57, 4, 0x18191A1B},
                         {61, 4, 0x1C1D1E1F},  {65, 4, 0xFFFFFFFE},
                         {69, 4, 0x24252627},  {73, 4, 0x28292A2B},
                         {77, 4, 0x2C2D2E2F},  {81, 4, 0x30313233},
                         {85, 4, 0x34353637},  {89, 4, 0x38393A3B},
                         {93, 4, 0x3C3D3E3F},  {97, 4, 0x40414243},
                         {101, 4, 0x44454647}, {105, 4, 0x48494A4B},
                         {109, 2, 0x5051},     {119, 2, 0x5A5B},
                         {121, 2, 0x5C5D},     {123, 2, 0x6061},
                         {129, 2, 0x6667},     {131, 4, 0x40000000},
                         {135, 4, 0x3F800000}, {143, 4, 0xBF800000},
                         {155, 4, 0x3E800000}, {159, 4, 0x3FC00000},
                         {163, 4, 0x41000000}, {167, 4, 0x41800000},
                         {171, 4, 0x42000000}, {175, 4, 0x42800000},
                         {179, 1, 0x01},       {351, 1, 0xAD},
                         {352, 4, 0x80818283}, {356, 1, 2},
                         {357, 4, 0x84858687}, {361, 4, 0x88898A8B},
                         {365, 1, 1},          {366, 1, 7},
                         {367, 4, 0x90919293}, {371, 1, 0xC0},
                         {397, 1, 0xDA},       {398, 1, 1},
                         {399, 1, 0xE0},       {416, 1, 0xF1}});
}

TEST(VyrGamePackets, TheItemInformationStartsAtItsSlot)
{
    sGU_AVATAR_ITEM_INFO items;
    items.byBeginCount = 10;
    items.byItemCount = 1;
    // One item record takes 124 bytes. It starts at 4, after the begin slot and the count, so its
    // last byte is at 127.
    std::vector<std::uint8_t> record(124, 0);
    record[0] = 0xC1;
    record[123] = 0xC2;
    items.aItemProfile.Set(record);
    CheckLayout(items, 128, {{0, 2, 5008}, {2, 1, 10}, {3, 1, 1}, {4, 1, 0xC1}, {127, 1, 0xC2}}, 4);
}

namespace {

// Two records, their first and last bytes marked.
template <class Packet>
void CheckCounted(std::uint16_t opcode, std::size_t recordSize)
{
    Packet p;
    // A failed ASSERT leaves this helper at once, before the offsets below are computed from a
    // wrong record size; the calling test then goes on with its next packet.
    ASSERT_EQ(Packet::kRecordSize, recordSize);
    p.byCount = 2;
    std::vector<std::uint8_t> records(2 * recordSize, 0);
    records.front() = 0xD1;
    records.back() = 0xD2;
    p.abyRecords.Set(records);
    // Opcode and count take 3 bytes; with records of 15 bytes the size is 3 + 30 = 33.
    const std::size_t size = 3 + 2 * recordSize;
    CheckLayout(p, size, {{0, 2, opcode}, {2, 1, 2}, {3, 1, 0xD1}, {size - 1, 1, 0xD2}}, 3);

    // A count past the records: the records are those present, the count the server's.
    std::vector<std::uint8_t> body = Written(p);
    // Announces nine records and then cuts the body to one. Reading keeps the count as it came, so
    // a loop over records must be bounded by the bytes in the view and not by byCount.
    body[2] = 9;
    body.resize(3 + recordSize);
    Packet cut;
    CQelBodyReader reader(body);
    ASSERT_TRUE(cut.Read(reader));
    EXPECT_EQ(cut.byCount, 9);
    EXPECT_EQ(cut.abyRecords.View().size(), recordSize);
}

} // namespace

TEST(VyrGamePackets, TheCountedAvatarInformationMatchesItsTables)
{
    CheckCounted<sGU_AVATAR_SKILL_INFO>(5009, 15);
    CheckCounted<sGU_AVATAR_QZB_INFO>(5003, 9);
    CheckCounted<sGU_AVATAR_BUFF_INFO>(5004, 61);
    CheckCounted<sGU_AVATAR_QUEST_PROGRESS_INFO>(5011, 85);
    CheckCounted<sGU_AVATAR_QUEST_INVENTORY_INFO>(5012, 6);
    CheckCounted<sGU_AVATAR_QUICK_SLOT_INFO>(5218, 10);

    sQUICK_SLOT_DATA slot;
    slot.tblidx = 0x0A0B0C0D;
    slot.bySlot = 47;
    slot.byType = 3;
    slot.hItem = 0x01020304;
    // One quick slot record is 4 + 1 + 1 + 4 = 10 bytes, the record size checked for its packet
    // above.
    CheckLayout(slot, 10, {{0, 4, 0x0A0B0C0D}, {4, 1, 47}, {5, 1, 3}, {6, 4, 0x01020304}});
}

// No count names more than 255 records: the rest past them is not taken.
TEST(VyrGamePackets, TheRecordsStopAtAFullCountsWorth)
{
    // One record more than a count byte can express: the body carries 2304 bytes of records, of
    // which 255 * 9 = 2295 are kept. The read still succeeds.
    std::vector<std::uint8_t> body(3 + 256 * 9, 0);
    body[0] = 5003 & 0xFF;
    body[1] = 5003 >> 8;
    body[2] = 255;
    sGU_AVATAR_QZB_INFO p;
    CQelBodyReader reader(body);
    ASSERT_TRUE(p.Read(reader));
    EXPECT_EQ(p.abyRecords.View().size(), 255u * 9);
}

TEST(VyrGamePackets, TheOtherAvatarInformationMatchesItsTables)
{
    sGU_AVATAR_QUEST_COMPLETE_INFO complete;
    // The marks fix both ends of a block of 1750 bytes, from 2 to 1751.
    complete.abyQuestComplete.bytes[0] = 0xE1;
    complete.abyQuestComplete.bytes[1749] = 0xE2;
    CheckLayout(complete, 1752, {{0, 2, 5010}, {2, 1, 0xE1}, {1751, 1, 0xE2}});

    sGU_AVATAR_WAR_FOG_INFO fog;
    Fill(fog.abyWarFogFlag, 0x20);
    // The flags take ten bytes: eight are checked at 2, and the last two, 28 and 29, read
    // little-endian as 0x2928.
    CheckLayout(fog, 12, {{0, 2, 5499}, {2, 8, Ascending(0x20)}, {10, 2, 0x2928}});

    sGU_AVATAR_UPDATED_SKILL_DATA_INFO effect;
    effect.tblidxSkill = 0x01020304;
    effect.byValue = 5;
    Fill(effect.abyEffect, 0x60);
    effect.byValue2 = 6;
    CheckLayout(
        effect, 24,
        {{0, 2, 5409}, {2, 4, 0x01020304}, {6, 1, 5}, {7, 8, Ascending(0x60)}, {15, 8, Ascending(0x68)}, {23, 1, 6}});

    sGU_AVATAR_ZONE_INFO zone;
    zone.byNightEffect = 1;
    // The four bytes before the night effect are not set and go out as zeros.
    CheckLayout(zone, 7, {{0, 2, 5006}, {2, 4, 0}, {6, 1, 1}});
}

TEST(VyrGamePackets, TheWorldRecordsMatchTheirTables)
{
    sWORLD_RECORD world;
    world.worldID = 0x11111111;
    world.tblidx = 0x22222222;
    world.hTriggerObjectOffset = 0x33333333;
    world.byRuleType = 6;
    world.dwRuleIndex = 0x44444444;
    world.byRuleValue2 = 0x51;
    world.byDifficulty = 2;
    world.bCountdown = 1;
    // Two kept bytes, 70 and 71, which the table reads as 0x7170 at 20. Another kept byte comes
    // after the time quest state and closes the record at 24.
    Fill(world.abyKept0, 0x70);
    world.byTimeQuestState = 3;
    world.abyKept1.bytes[0] = 0x7F;
    CheckLayout(world, 24,
                {{0, 4, 0x11111111},
                 {4, 4, 0x22222222},
                 {8, 4, 0x33333333},
                 {12, 1, 6},
                 {13, 4, 0x44444444},
                 {17, 1, 0x51},
                 {18, 1, 2},
                 {19, 1, 1},
                 {20, 2, 0x7170},
                 {22, 1, 3},
                 {23, 1, 0x7F}});

    sDOJO_BRIEF_RECORD dojo;
    dojo.guildId = 0x0A0B0C0D;
    dojo.dojoTblidx = 0x01020304;
    dojo.byLevel = 5;
    dojo.abyEmblem.items = {0x90, 0x91, 0x92, 0x93, 0x94, 0x95};
    // The six emblem bytes are compared as one value, so 0x90, the first on the wire, is its
    // lowest byte.
    CheckLayout(dojo, 15, {{0, 4, 0x0A0B0C0D}, {4, 4, 0x01020304}, {8, 1, 5}, {9, 6, 0x959493929190}});
}

TEST(VyrGamePackets, TheWorldInformationMatchesItsTable)
{
    sGU_AVATAR_WORLD_INFO p;
    p.vCurLoc.items = {1.5f, 2.0f, -1.0f};
    p.vCurDir.items = {0.5f, 3.0f, 4.0f};
    sWORLD_RECORD world;
    world.worldID = 0x11111111;
    world.tblidx = 0x22222222;
    world.byRuleType = 8;
    world.dwRuleIndex = 0x55555555;
    world.byRuleValue2 = 7;
    world.byDifficulty = 2;
    world.bCountdown = 1;
    world.byTimeQuestState = 3;
    // The packet holds the world record as plain bytes, so it has to be written into them before
    // the packet is checked. It starts at 26, and its own offsets shift by that much: the rule
    // type moves from 12 to 38.
    Vyr_WriteRecord(world, p.sWorldInfo);
    p.byDojoCount = 1;
    sDOJO_BRIEF_RECORD dojo;
    dojo.dojoTblidx = 0x01020304;
    dojo.byLevel = 5;
    CQelBodyWriter records;
    // The dojo list is raw bytes too. Its count is set by hand above and has to match the number
    // of records written here.
    dojo.Write(records);
    p.abyDojo.Set(records.Bytes());
    // Two vectors of 12 bytes, the 24-byte world record, the count at 50 and one dojo record of 15
    // make 2 + 24 + 24 + 1 + 15 = 66.
    CheckLayout(p, 66,
                {{0, 2, 5005},
                 {2, 4, 0x3FC00000},
                 {6, 4, 0x40000000},
                 {10, 4, 0xBF800000},
                 {14, 4, 0x3F000000},
                 {18, 4, 0x40400000},
                 {22, 4, 0x40800000},
                 {26, 4, 0x11111111},
                 {30, 4, 0x22222222},
                 {38, 1, 8},
                 {39, 4, 0x55555555},
                 {43, 1, 7},
                 {44, 1, 2},
                 {45, 1, 1},
                 {48, 1, 3},
                 {50, 1, 1},
                 {55, 4, 0x01020304},
                 {59, 1, 5}},
                51);

    // The kept record reads back through its layout.
    sWORLD_RECORD back;
    ASSERT_TRUE(Vyr_ReadRecord(back, p.sWorldInfo.bytes));
    EXPECT_EQ(back.tblidx, 0x22222222u);
    EXPECT_EQ(back.byTimeQuestState, 3);
    EXPECT_EQ(back.byDifficulty, 2);
    EXPECT_EQ(back.bCountdown, 1);
}

namespace {

// Shared by the server and the channel change, which carry the same block after the result: key 16
// bytes, address 65, port 2. The address covers 20 to 84, so the mark in its last byte sits just
// before the port at 85.
template <class Packet>
void CheckServerMove(std::uint16_t opcode)
{
    Packet p;
    p.wResultCode = 500;
    Fill(p.sMove.abyAuthKey, 0x30);
    p.sMove.achGameServerIP.Set("10.0.0.1");
    p.sMove.achGameServerIP.chars[64] = 'y';
    p.sMove.wGameServerPort = 0x2345;
    CheckLayout(p, 87,
                {{0, 2, opcode},
                 {2, 2, 500},
                 {4, 8, Ascending(0x30)},
                 {12, 8, Ascending(0x38)},
                 {20, 8, kAddress},
                 {84, 1, 'y'},
                 {85, 2, 0x2345}});
}

} // namespace

TEST(VyrGamePackets, TheServerAndChannelMovesMatchTheirTables)
{
    CheckServerMove<sGU_CHAR_SERVER_CHANGE_RES>(5059);
    CheckServerMove<sGU_CHAR_CHANNEL_CHANGE_RES>(5047);
}

TEST(VyrGamePackets, TheExitReplyCarriesTheCharacterServers)
{
    sVYR_CHARSERVER_ENTRY entry;
    entry.achAddress.Set("10.0.0.1");
    entry.wPort = 0x3039;
    entry.uiValue = 0x0BADF00D;
    // The address takes 65 bytes, and two zero bytes that no member set here fills close the entry
    // at 73.
    CheckLayout(entry, 73, {{0, 8, kAddress}, {65, 2, 0x3039}, {67, 4, 0x0BADF00D}, {71, 2, 0}});

    sGU_CHAR_EXIT_RES exit;
    exit.wResultCode = 500;
    Fill(exit.abyAuthKey, 0x50);
    exit.byServerInfoCount = 1;
    CQelBodyWriter entries;
    // Written through its own layout, the entry becomes the packet's tail. It starts at 21, so its
    // port moves from 65 to 86 and its value from 67 to 88, and the size is 21 + 73 = 94.
    entry.Write(entries);
    exit.aServerInfo.Set(entries.Bytes());
    CheckLayout(exit, 94,
                {{0, 2, 5048},
                 {2, 2, 500},
                 {4, 8, Ascending(0x50)},
                 {12, 8, Ascending(0x58)},
                 {20, 1, 1},
                 {21, 8, kAddress},
                 {86, 2, 0x3039},
                 {88, 4, 0x0BADF00D}},
                21);
}

TEST(VyrGamePackets, TheTournamentStateKeepsItsBlocks)
{
    sGU_TOLVAR_STATE_INFO_NFY p;
    p.dwValue = 0x12000078;
    // The state after the first value is kept as 277 raw bytes, and no count precedes it; the
    // marks at 6 and 282 fix its ends.
    std::vector<std::uint8_t> blocks(277, 0);
    blocks[0] = 0xF1;
    blocks[276] = 0xF2;
    p.abyState.Set(blocks);
    CheckLayout(p, 283, {{0, 2, 5336}, {2, 4, 0x12000078}, {6, 1, 0xF1}, {282, 1, 0xF2}}, 6);
}

TEST(VyrGamePackets, TheSystemTextsMatchTheirTables)
{
    sGU_BROAD_MESSAGE_BEG_NFY balloon;
    balloon.byUIDirType = 1;
    balloon.byUIShowHideDirType = 2;
    balloon.byUIBalloonShapeType = 3;
    balloon.byUISpeechDirType = 4;
    balloon.byOwnerCondition = 5;
    balloon.byOwnerType = 6;
    balloon.uiOwnerTblIdx = 0x01020304;
    balloon.uiQuestTextTblidx = 0x05060708;
    balloon.fDisplayTime = 2.0f;
    // Six single bytes come before the two table indexes, which puts those at 8 and 12. The time
    // at 16 is compared as the bits of 2.0f, 0x40000000.
    CheckLayout(balloon, 20,
                {{0, 2, 5249},
                 {2, 1, 1},
                 {3, 1, 2},
                 {4, 1, 3},
                 {5, 1, 4},
                 {6, 1, 5},
                 {7, 1, 6},
                 {8, 4, 0x01020304},
                 {12, 4, 0x05060708},
                 {16, 4, 0x40000000}});

    sGU_MINI_NARRATION_NFY narration;
    narration.uiNarrationTblidx = 0x0A0B0C0D;
    CheckLayout(narration, 6, {{0, 2, 5251}, {2, 4, 0x0A0B0C0D}});

    sGU_PROGRESS_MESSAGE_NFY progress;
    progress.byProgressType = 5;
    // The second value goes out before the first, at 3 and 4. They differ here so that an exchange
    // of the two would show.
    progress.bySecondValue = 7;
    progress.byFirstValue = 12;
    CheckLayout(progress, 5, {{0, 2, 5252}, {2, 1, 5}, {3, 1, 7}, {4, 1, 12}});
}
