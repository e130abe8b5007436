/*
 * Builds object packets with known field values, writes them to bytes and compares those bytes
 * with the offset, size and value rows of each packet's table. Spawn records pass through
 * CheckSpawn, which tests a record by itself, wraps it in a create notice behind seven bytes of
 * opcode, handle and kind, then reads both layers back. The character records and the state update
 * share MovingState for their input and StateRows for their expected rows, so those two must
 * change together. Other packets go straight to CheckLayout with opcodes as plain numbers, which
 * also pins the numbering.
 */
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <bit>
#include <vector>

namespace objectpackets_test {

using wire_test::CheckLayout;
using wire_test::LittleEndian;
using wire_test::SField;
using wire_test::Written;

// Gives the float's exact bit pattern, widened for an SField value, so rows compare floats as
// little-endian integers: 1.5f becomes 0x3FC00000.
std::uint64_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// Fills a block whose bytes step by 7 modulo 256. As 7 is odd, a value comes back only after 256
// bytes, so a block written a few bytes off its place shows in the rows. Seed 0x20 gives 0x20,
// 0x27, 0x2E and so on.
template <std::size_t N>
WireBytes<N> Pattern(std::uint8_t seed)
{
    WireBytes<N> block;
    for (std::size_t i = 0; i < N; ++i)
        block.bytes[i] = static_cast<std::uint8_t>(seed + 7 * i);
    return block;
}

// Rows of a block: its first eight bytes and its last.
template <std::size_t N>
std::vector<SField> BlockRows(std::size_t at, const WireBytes<N>& block)
{
    // N must be at least 8 for the first row. The last byte proves the block's length: 52 bytes
    // placed at 7 give rows at 7 and 58.
    return {{at, 8, LittleEndian(block.bytes, 0, 8)}, {at + N - 1, 1, block.bytes[N - 1]}};
}

// A moving state: its common part and a detail of two bytes.
WireCharState MovingState()
{
    // Members not assigned here keep their initial values, and StateRows has no rows for them.
    WireCharState state;
    sCHARSTATE_BASE& base = state.record.sCharStateBase;
    base.byStateID = CHARSTATE_MOVING;
    base.dwStateTime = 0x0A0B0C0D;
    base.vCurLoc[0] = 1.5f;
    base.vCurLoc[1] = -2.5f;
    base.vCurLoc[2] = 3.25f;
    base.vCurDir[0] = 0.5f;
    base.vCurDir[1] = 0.0f;
    base.vCurDir[2] = -0.5f;
    base.byAirState = 0x0E;
    state.record.abyCharStateDetail[0] = 0xD1;
    state.record.abyCharStateDetail[1] = 0xD2;
    return state;
}

// The common part takes 51 bytes and the moving detail two more. The detail thus begins at byte 51
// of the state, which is the base the destination test subtracts from its offsets.
constexpr std::size_t kMovingStateBytes = 53;

// Rows of the moving state at `at`: its id and time, position and
// direction at 26 and 38 of the state, its air state and detail.
std::vector<SField> StateRows(std::size_t at)
{
    // Offsets are relative to the state, so `at` moves the whole set: with 275 the position lands
    // at 301. The direction's middle component, 0.0f at 42, has no row.
    return {{at, 1, CHARSTATE_MOVING}, {at + 1, 4, 0x0A0B0C0D},  {at + 26, 4, Bits(1.5f)},  {at + 30, 4, Bits(-2.5f)},
            {at + 34, 4, Bits(3.25f)}, {at + 38, 4, Bits(0.5f)}, {at + 46, 4, Bits(-0.5f)}, {at + 50, 1, 0x0E},
            {at + 51, 1, 0xD1},        {at + 52, 1, 0xD2}};
}

std::vector<SField> Join(std::vector<SField> a, const std::vector<SField>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Four different bytes, so a handle written in the wrong byte order cannot match its row.
constexpr std::uint32_t kHandle = 0xC1C2C3C4;

// A spawn record checked alone (read back, every shorter record refused)
// and inside its create notice at the notice's offsets.
template <class Record>
void CheckSpawn(std::uint8_t kind, const Record& record, std::size_t recordSize, const std::vector<SField>& fields)
{
    // The cast makes the trace print a number; a std::uint8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(kind));
    // No rows are given here because the same fields are compared below, inside the notice.
    CheckLayout(record, recordSize, {});
    sGU_OBJECT_CREATE create;
    create.handle = kHandle;
    create.byObjectType = kind;
    const std::vector<std::uint8_t> recordBytes = Written(record);
    create.sObjectInfo.Set(recordBytes);
    const std::vector<std::uint8_t> packet = Written(create);
    // A wrong size stops the check here, before any field is looked up.
    ASSERT_EQ(packet.size(), 7 + recordSize);
    for (const SField& field : Join({{0, 2, 5016}, {2, 4, kHandle}, {6, 1, kind}}, fields)) {
        // The row must lie inside the packet before its value is fetched from there.
        ASSERT_LE(field.offset + field.size, packet.size()) << "field at " << field.offset;
        EXPECT_EQ(LittleEndian(packet, field.offset, field.size), field.value) << "field at " << field.offset;
    }
    sGU_OBJECT_CREATE back;
    CQelBodyReader reader(packet);
    ASSERT_TRUE(back.Read(reader));
    EXPECT_EQ(back.handle, kHandle);
    EXPECT_EQ(back.byObjectType, kind);
    Record again;
    // The notice hands its record on as raw bytes, so a second reader over that view parses it as
    // the type that belongs to the kind.
    CQelBodyReader spawn(back.sObjectInfo.View());
    ASSERT_TRUE(again.Read(spawn));
    // Comparing the rewritten bytes covers the whole record, fields without rows included, and
    // asks no equality operator of Record.
    EXPECT_EQ(Written(again), recordBytes);
}

TEST(VyrObjectPackets, TheCreateNoticeIsItsHandleAndKindThenTheRecord)
{
    sGU_OBJECT_CREATE create;
    create.handle = kHandle;
    create.byObjectType = VYR_SPAWN_DYNAMIC_OBJECT;
    // With no record set, the notice is its seven leading bytes. The kind is expected as the plain
    // number 8, so renumbering VYR_SPAWN_DYNAMIC_OBJECT fails here.
    CheckLayout(create, 7, {{0, 2, 5016}, {2, 4, kHandle}, {6, 1, 8}}, 7);
}

// Each state starts where its brief ends, at 7 plus the brief's size: 275 for the player, 59 for
// the NPC, 60 for the mob and 48 for the pet.
TEST(VyrObjectPackets, CharacterSpawnRecordsAreTheirBriefThenTheirState)
{
    SPcSpawnRecord player;
    const WireBytes<268> pcBrief = Pattern<268>(0x10);
    // The player's brief is a typed record, so it is filled by reading the pattern. The rows then
    // compare what it writes with the bytes it was read from.
    ASSERT_TRUE(Vyr_ReadRecord(player.sPcBrief, pcBrief.bytes));
    player.sCharState = MovingState();
    CheckSpawn(VYR_SPAWN_PC, player, 268 + kMovingStateBytes, Join(BlockRows(7, pcBrief), StateRows(275)));

    SNpcSpawnRecord npc;
    npc.sNpcBrief = Pattern<52>(0x20);
    npc.sCharState = MovingState();
    CheckSpawn(VYR_SPAWN_NPC, npc, 52 + kMovingStateBytes, Join(BlockRows(7, npc.sNpcBrief), StateRows(59)));

    SMobSpawnRecord mob;
    mob.sMobBrief = Pattern<53>(0x30);
    mob.sCharState = MovingState();
    CheckSpawn(VYR_SPAWN_MOB, mob, 53 + kMovingStateBytes, Join(BlockRows(7, mob.sMobBrief), StateRows(60)));

    SPetSpawnRecord pet;
    WireBytes<41> petBrief = Pattern<41>(0x40);
    const std::uint8_t owner[] = {0x44, 0x33, 0x22, 0x11};
    // The owner's handle goes in low byte first at byte 10 of the brief, which is byte 17 of the
    // notice. It has to be in place before the brief is read from these bytes.
    std::copy(std::begin(owner), std::end(owner), petBrief.bytes.begin() + 10);
    ASSERT_TRUE(Vyr_ReadRecord(pet.sPetBrief, petBrief.bytes));
    EXPECT_EQ(pet.sPetBrief.hOwner, 0x11223344u);
    pet.sCharState = MovingState();
    CheckSpawn(VYR_SPAWN_PET, pet, 41 + kMovingStateBytes,
               Join(Join(BlockRows(7, petBrief), {{17, 4, 0x11223344}}), StateRows(48)));
}

TEST(VyrObjectPackets, MoneyItemAndDynamicObjectRecordsMatchTheirTables)
{
    SMoneySpawnRecord money;
    money.dwKolda = 0x01020304;
    money.vLoc = {{10.5f, -1.0f, 7.25f}};
    money.byNewDrop = 1;
    CheckSpawn(VYR_SPAWN_MONEY, money, 17,
               {{7, 4, 0x01020304}, {11, 4, Bits(10.5f)}, {15, 4, Bits(-1.0f)}, {19, 4, Bits(7.25f)}, {23, 1, 1}});

    // Twelve bytes between the drop flags and the option set, 28 to 39 of the notice, are not
    // assigned here and must be written as zero. The option set then fills 40 to 95, which ends
    // the 7 + 89 bytes.
    SItemSpawnRecord item;
    item.tblidx = 0x11121314;
    item.byGrade = 0x15;
    item.byRank = 0x16;
    item.byBattleAttribute = 0x17;
    item.vLoc = {{-3.5f, 0.25f, 9.0f}};
    item.bNeedToIdentify = 0x18;
    item.byDropFlags = 0x19;
    item.sOptionSet = Pattern<56>(0x50);
    CheckSpawn(VYR_SPAWN_ITEM, item, 89,
               Join({{7, 4, 0x11121314},
                     {11, 1, 0x15},
                     {12, 1, 0x16},
                     {13, 1, 0x17},
                     {14, 4, Bits(-3.5f)},
                     {18, 4, Bits(0.25f)},
                     {22, 4, Bits(9.0f)},
                     {26, 1, 0x18},
                     {27, 1, 0x19},
                     {28, 8, 0},
                     {36, 4, 0}},
                    BlockRows(40, item.sOptionSet)));

    SDynamicObjectSpawnRecord machine;
    // This type is the record's own first byte, at 7; the notice's kind of the same name is at 6.
    machine.byObjectType = 1;
    machine.tblidx = 0x21222324;
    machine.hOwner = 0x25262728;
    machine.byState = 0x29;
    machine.vLoc = {{4.0f, 5.5f, -6.75f}};
    CheckSpawn(VYR_SPAWN_DYNAMIC_OBJECT, machine, 22,
               {{7, 1, 1},
                {8, 4, 0x21222324},
                {12, 4, 0x25262728},
                {16, 1, 0x29},
                {17, 4, Bits(4.0f)},
                {21, 4, Bits(5.5f)},
                {25, 4, Bits(-6.75f)}});
}

TEST(VyrObjectPackets, AStateUpdateIsItsHandleThenTheStateRecord)
{
    sGU_UPDATE_CHAR_STATE update;
    update.handle = 0x31323334;
    update.sCharState = MovingState();
    // The state starts at 6, after opcode and handle, so its position at 26 is found at 32 and its
    // direction at 38 is found at 44.
    CheckLayout(update, 6 + kMovingStateBytes,
                {{0, 2, 5134},
                 {2, 4, 0x31323334},
                 {6, 1, CHARSTATE_MOVING},
                 {32, 4, Bits(1.5f)},
                 {44, 4, Bits(0.5f)},
                 {56, 1, 0x0E},
                 {57, 1, 0xD1},
                 {58, 1, 0xD2}});
}

// A destination move's state holds as many destinations as its count at 66
// says: a count past the body refuses the state, it is not cut.
TEST(VyrObjectPackets, AStatesDestinationsMustAllBeInTheBody)
{
    sGU_UPDATE_CHAR_STATE update;
    update.handle = 0x41424344;
    sCHARSTATE& state = update.sCharState.record;
    state.sCharStateBase.byStateID = CHARSTATE_DESTMOVE;
    // Offsets 66 and 67 count from the start of the state; subtracting the 51 common bytes gives
    // the index into the detail, here 15 for the count and 16 for the first destination.
    state.abyCharStateDetail[66 - 51] = 2;
    for (std::size_t i = 0; i < 24; ++i)
        state.abyCharStateDetail[67 - 51 + i] = static_cast<std::uint8_t>(0x60 + i);
    std::vector<std::uint8_t> body = Written(update);
    // The count decides how much detail is written: two destinations of 12 bytes follow the 67
    // bytes that end with the count, so the body is 6 + 67 + 24 = 97 bytes.
    ASSERT_EQ(body.size(), 6u + 67 + 2 * 12);
    EXPECT_EQ(body[6 + 66], 2);
    EXPECT_EQ(body[6 + 67], 0x60);

    sGU_UPDATE_CHAR_STATE whole;
    CQelBodyReader wholeReader(body);
    EXPECT_TRUE(whole.Read(wholeReader));
    // Three destinations would need 36 bytes where 24 remain, so only the count byte separates
    // this refused body from the accepted one.
    body[6 + 66] = 3;
    sGU_UPDATE_CHAR_STATE claimsMore;
    CQelBodyReader claimsMoreReader(body);
    EXPECT_FALSE(claimsMore.Read(claimsMoreReader));
}

TEST(VyrObjectPackets, ThePetsProfileIsTwoPartsAroundItsTailsLengthThenTheTail)
{
    sGU_PET_CHAR_INFO info;
    info.hPet = 0x51525354;
    info.byPetIndex = 0x03;
    info.abyProfile = Pattern<306>(0x60);
    // Here 54 is the 51 bytes of the second part plus the three bytes of the tail. The test sets
    // it by hand, as a value separate from the tail's own size.
    info.wTailLength = 54;
    info.abyProfileMore = Pattern<51>(0x70);
    const std::uint8_t tail[] = {0xE1, 0xE2, 0xE3};
    info.abyProfileTail.Set(tail);
    // The first part fills 7 to 312, the length 313 and 314, the second part 315 to 365. The tail
    // starts at 366, which is also the fixed size passed last.
    CheckLayout(info, 369,
                {{0, 2, 5219},
                 {2, 4, 0x51525354},
                 {6, 1, 0x03},
                 {7, 8, LittleEndian(info.abyProfile.bytes, 0, 8)},
                 {312, 1, info.abyProfile.bytes[305]},
                 {313, 2, 54},
                 {315, 8, LittleEndian(info.abyProfileMore.bytes, 0, 8)},
                 {365, 1, info.abyProfileMore.bytes[50]},
                 {366, 1, 0xE1},
                 {368, 1, 0xE3}},
                366);
}

TEST(VyrObjectPackets, TheNoticesOfAHandleOrAResultMatchTheirTables)
{
    sGU_OBJECT_DESTROY destroy;
    destroy.handle = 0x61626364;
    CheckLayout(destroy, 6, {{0, 2, 5017}, {2, 4, 0x61626364}});

    sGU_CHAR_TARGET_LOST_NFY lost;
    lost.hSubject = 0x71727374;
    CheckLayout(lost, 6, {{0, 2, 5380}, {2, 4, 0x71727374}});

    sGU_CHAR_TARGET_CHANGED changed;
    changed.hSubject = 0x81828384;
    changed.hTarget = 0x85868788;
    CheckLayout(changed, 10, {{0, 2, 5565}, {2, 4, 0x81828384}, {6, 4, 0x85868788}});

    sGU_CROSSFIRE_RES crossfire;
    crossfire.hTarget = 0x91929394;
    CheckLayout(crossfire, 6, {{0, 2, 5517}, {2, 4, 0x91929394}});

    sGU_CHAR_REVIVAL_RES revival;
    revival.wResultCode = 0xA1A2;
    CheckLayout(revival, 4, {{0, 2, 5053}, {2, 2, 0xA1A2}});

    sGU_CHAR_CRESCENT_TUMO_REVIVAL_RES crescent;
    crescent.wResultCode = 0xB1B2;
    CheckLayout(crescent, 4, {{0, 2, 5480}, {2, 2, 0xB1B2}});

    sGU_CHANGE_CLASS_AUTHORITY_CHANGED_NFY authority;
    authority.bCanChangeClass = 0xC1;
    CheckLayout(authority, 3, {{0, 2, 5416}, {2, 1, 0xC1}});

    sGU_BOT_BOTCAUTION_NFY caution;
    caution.hBot = 0xD1D2D3D4;
    CheckLayout(caution, 6, {{0, 2, 5503}, {2, 4, 0xD1D2D3D4}});

    sGU_BOT_BOTCAUTION_HELPME_NFY helpMe;
    helpMe.hBot = 0xE1E2E3E4;
    helpMe.byCallKind = 0xE5;
    CheckLayout(helpMe, 7, {{0, 2, 5362}, {2, 4, 0xE1E2E3E4}, {6, 1, 0xE5}});
}

} // namespace objectpackets_test
