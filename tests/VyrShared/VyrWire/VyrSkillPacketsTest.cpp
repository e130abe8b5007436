/*
 * Fills skill, buff and item-use packets with telling values and checks the bytes they write: the
 * opcode at offset 0, the other values at their offsets, and the total size. CheckLayout takes
 * rows directly; CheckRows serves the packets whose rows are put together at run time from
 * LocationRows and BuffRows. The skill result and buff lists get a second check, in which written
 * bytes are altered and passed to ReadBack to see how many entries are accepted. Value builders
 * and row builders repeat the same numbers, so a change to Location() or Buff() needs the matching
 * change in its rows.
 */
#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <bit>
#include <vector>

using wire_test::CheckLayout;
using wire_test::SField;
using wire_test::Written;

namespace skill_wire_test {

// A block's bytes counting up from `first`, so a block moved by one byte or
// cut short shows in its first and last eight bytes.
template <std::size_t N>
void Fill(WireBytes<N>& block, std::uint8_t first)
{
    // The cast keeps the low eight bits, so a count that passes 0xFF goes on from 0. Counting()
    // casts the same way, so the two still agree after the wrap.
    for (std::size_t i = 0; i < N; ++i)
        block.bytes[i] = static_cast<std::uint8_t>(first + i);
}

// The little-endian value of eight such bytes starting at `first`.
constexpr std::uint64_t Counting(std::uint8_t first)
{
    std::uint64_t value = 0;
    // The highest byte goes in first and is pushed up by the later ones, so the byte at the lowest
    // address ends up lowest: Counting(0x10) is 0x1716151413121110.
    for (int i = 7; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(first + i);
    return value;
}

// A float's bit pattern, so that a row can compare it exactly as four bytes: Bits(-3.25f) is
// 0xC0500000.
std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// The axes differ in their first byte and in their word, so swapped axes show. On the wire the
// word comes last, low byte first: x gives the bytes 81 00 22 11, which read back as 0x11220081.
_compressedLocation Location()
{
    _compressedLocation at{};
    at.x = {0x81, 0, 0x1122};
    at.y = {0x02, 0, 0x3344};
    at.z = {0x83, 0, 0x5566};
    return at;
}

// The three axes of Location() written at `offset`.
std::vector<SField> LocationRows(std::size_t offset)
{
    return {{offset, 4, 0x11220081}, {offset + 4, 4, 0x33440002}, {offset + 8, 4, 0x55660083}};
}

// Takes its rows as a vector, for tests that join fixed rows with computed ones. The `fixed` value
// is handed on to CheckLayout; the list packets here pass the offset where their entries begin,
// such as 35 for the skill action.
template <class Layout>
void CheckRows(const Layout& filled, std::size_t size, std::vector<SField> rows, std::size_t fixed = 0)
{
    const std::vector<std::uint8_t> bytes = Written(filled);
    for (const SField& row : rows) {
        // Stops before a row is read past the end. ASSERT_LE leaves only this function, so a
        // failure here also skips CheckLayout below, while the calling test carries on.
        ASSERT_LE(row.offset + row.size, bytes.size()) << "field at " << row.offset;
        EXPECT_EQ(wire_test::LittleEndian(bytes, row.offset, row.size), row.value) << "field at " << row.offset;
    }
    // The rows are already compared, so CheckLayout gets an empty list along with the size and the
    // fixed length.
    CheckLayout(filled, size, {}, fixed);
}

// The index, source, times and parameter block depend on the seed, so two buffs in a list can't be
// mistaken for each other. BuffRows() must be given the same seed: 5 gives source 0x050A0F14 and
// times 60005 and 30005.
SBuffInfoRecord Buff(std::uint8_t seed)
{
    SBuffInfoRecord buff;
    buff.byBuffIndex = seed;
    buff.tblidxSource = 0x01020304u * seed;
    buff.bySourceType = 1;
    buff.dwKeepTime = 60000u + seed;
    buff.dwRemainTime = 30000u + seed;
    buff.bActive = 1;
    Fill(buff.sParameter, static_cast<std::uint8_t>(0x40 + seed));
    return buff;
}

// One buff record's rows when it starts at `at`.
std::vector<SField> BuffRows(std::size_t at, std::uint8_t seed)
{
    // The record takes 61 bytes: 15 before sParameter and 46 in it. The block's last eight bytes
    // start 38 in, at 15 + 38 = 53, and count on from 0x40 + seed + 38.
    return {{at, 1, seed},
            {at + 1, 4, 0x01020304u * seed},
            {at + 5, 1, 1},
            {at + 6, 4, 60000u + seed},
            {at + 10, 4, 30000u + seed},
            {at + 14, 1, 1},
            {at + 15, 8, Counting(static_cast<std::uint8_t>(0x40 + seed))},
            {at + 53, 8, Counting(static_cast<std::uint8_t>(0x40 + seed + 38))}};
}

// Reads a new packet from bytes that still start with the opcode, as Written() gives them.
// EXPECT_TRUE is used because the fatal ASSERT macros need a function returning void; after a
// failed read the packet is still returned and the caller's size check runs on it.
template <class Layout>
Layout ReadBack(std::vector<std::uint8_t> bytes)
{
    Layout back;
    CQelBodyReader reader(bytes);
    EXPECT_TRUE(back.Read(reader));
    return back;
}

} // namespace skill_wire_test

namespace skill_wire_test {

TEST(VyrSkillPackets, TheResultRepliesCarryTheirResultAtTwo)
{
    // Works for any packet type with a wResultCode member. The reply is taken by value, so a
    // temporary can be passed in and then filled.
    auto check = [](auto reply, std::uint16_t opcode) {
        reply.wResultCode = 0x1F5;
        CheckLayout(reply, 4, {{0, 2, opcode}, {2, 2, 0x1F5}});
    };
    check(sGU_CHAR_SKILL_RES{}, 5049);
    check(sGU_QZB_START_RES{}, 5084);
    check(sGU_BUFF_DROP_RES{}, 5091);
    check(sGU_SKILL_LEARN_RES{}, 5073);
}

TEST(VyrSkillPackets, TheSkillNoticesAndRepliesMatchTheirTables)
{
    sGU_SKILL_CASTING_CANCELED_NFY cancel;
    cancel.hSubject = 0x11223344;
    cancel.wReason = 0x5566;
    CheckLayout(cancel, 8, {{0, 2, 5075}, {2, 4, 0x11223344}, {6, 2, 0x5566}});

    sGU_SKILL_AFFECTING_CANCELED_NFY affecting;
    affecting.hSubject = 0xA1B2C3D4;
    CheckLayout(affecting, 6, {{0, 2, 5072}, {2, 4, 0xA1B2C3D4}});

    // The two bytes at 6 belong to no value set here and must be written as zero; they put the
    // casting times at 8 and 12.
    sGU_SKILL_CASTING_DELAYED_NFY delayed;
    delayed.hSubject = 0x01020304;
    delayed.dwCastingTime = 2500;
    delayed.dwCastingTimeRemaining = 900;
    CheckLayout(delayed, 16, {{0, 2, 5071}, {2, 4, 0x01020304}, {6, 2, 0}, {8, 4, 2500}, {12, 4, 900}});

    sGU_SKILL_TARGET_LIST_REQ ask;
    ask.byValue = 0xA5;
    CheckLayout(ask, 3, {{0, 2, 5070}, {2, 1, 0xA5}});

    sGU_SKILL_NOTIFY_EXP exp;
    exp.bySlotIndex = 9;
    exp.wExp = 0xBEEF;
    CheckLayout(exp, 5, {{0, 2, 5081}, {2, 1, 9}, {3, 2, 0xBEEF}});

    sGU_SKILL_LEARNED_NFY learned;
    learned.tblidxSkill = 0x0A0B0C0D;
    learned.bySlotIndex = 17;
    CheckLayout(learned, 7, {{0, 2, 5079}, {2, 4, 0x0A0B0C0D}, {6, 1, 17}});

    sGU_SKILL_UPGRADE_RES upgrade;
    upgrade.wResultCode = 500;
    upgrade.tblidxSkill = 0x12345678;
    upgrade.bySlotIndex = 4;
    CheckLayout(upgrade, 9, {{0, 2, 5080}, {2, 2, 500}, {4, 4, 0x12345678}, {8, 1, 4}});

    // Four zero bytes stand between the opcode and the skill, which therefore starts at 6 and not
    // at 2.
    sGU_SKILL_COOL_TIME_STARTED_NFY cool;
    cool.tblidxSkill = 0x87654321;
    cool.byValue = 0x7E;
    CheckLayout(cool, 11, {{0, 2, 5077}, {2, 4, 0}, {6, 4, 0x87654321}, {10, 1, 0x7E}});

    sGU_SKILL_PASSIVE_EFFECT_APPLIED_NFY passive;
    passive.hOwner = 0x31323334;
    passive.bySlotIndex = 6;
    // The block fills 7 to 22, sixteen bytes, so the two rows of eight cover it whole; the second
    // begins with 0x90 + 8 = 0x98.
    Fill(passive.sUpdatedSkillData, 0x90);
    CheckLayout(passive, 23,
                {{0, 2, 5408}, {2, 4, 0x31323334}, {6, 1, 6}, {7, 8, Counting(0x90)}, {15, 8, Counting(0x98)}});

    sGU_UPDATE_CHAR_SP sp;
    sp.dwSpPoint = 0x00C0FFEE;
    CheckLayout(sp, 6, {{0, 2, 5372}, {2, 4, 0x00C0FFEE}});

    sGU_SKILL_RP_BONUS_SETTING_RES bonus;
    bonus.wResultCode = 500;
    bonus.tblidxSkill = 0x44332211;
    bonus.bySlotIndex = 3;
    bonus.byRpBonusType = 5;
    bonus.bIsRpBonusAuto = 1;
    CheckLayout(bonus, 11, {{0, 2, 5078}, {2, 2, 500}, {4, 4, 0x44332211}, {8, 1, 3}, {9, 1, 5}, {10, 1, 1}});

    sGU_QZB_LEARN_RES qzb;
    qzb.wResultCode = 501;
    qzb.tblidxQZB = 0x00ABCDEF;
    qzb.bySlotIndex = 2;
    CheckLayout(qzb, 9, {{0, 2, 5082}, {2, 2, 501}, {4, 4, 0x00ABCDEF}, {8, 1, 2}});

    sGU_SKILL_CONFUSE_TARGET_NFY confuse;
    confuse.hSubject = 0x10203040;
    confuse.hTarget = 0x50607080;
    CheckLayout(confuse, 10, {{0, 2, 5332}, {2, 4, 0x10203040}, {6, 4, 0x50607080}});

    sGU_SKILL_TERROR_COURSE_CHANGE_NFY terror;
    terror.hSubject = 0x0F0E0D0C;
    terror.hAttacker = 0x0B0A0908;
    CheckLayout(terror, 10, {{0, 2, 5333}, {2, 4, 0x0F0E0D0C}, {6, 4, 0x0B0A0908}});
}

TEST(VyrSkillPackets, TheSkillActionListsItsResultsAfterItsPlace)
{
    sGU_CHAR_ACTION_SKILL action;
    action.hSubject = 0x11111111;
    action.wResultCode = 500;
    action.dwReserved = 0x22222222;
    action.tblidxSkill = 0x33333333;
    action.byRpBonusType = 0x44;
    action.hAppointedTarget = 0x55555555;
    action.vFinalLoc.value = Location();
    // Each result is 90 bytes: the first runs from 35 to 124, the second from 125 to 214. Their
    // different starting bytes tell them apart, and the rows placed 82 bytes into each cover its
    // last eight bytes, so a wrong record size shows.
    WireSkillResult first, second;
    Fill(first, 0x10);
    Fill(second, 0x80);
    action.aSkillResult.Add(first);
    action.aSkillResult.Add(second);
    // Nothing here sets the byte at 21, and it must be zero. The location fills 22 to 33 and gets
    // its rows below; the count follows at 34.
    std::vector<SField> rows{{0, 2, 5061},
                             {2, 4, 0x11111111},
                             {6, 2, 500},
                             {8, 4, 0x22222222},
                             {12, 4, 0x33333333},
                             {16, 1, 0x44},
                             {17, 4, 0x55555555},
                             {21, 1, 0},
                             {34, 1, 2},
                             {35, 8, Counting(0x10)},
                             {117, 8, Counting(0x10 + 82)},
                             {125, 8, Counting(0x80)},
                             {207, 8, Counting(0x80 + 82)}};
    for (const SField& row : LocationRows(22))
        rows.push_back(row);
    CheckRows(action, 215, rows, 35);

    // The count is held to the whole results the body carries and to 32.
    struct Case {
        std::uint8_t count;
        std::size_t extra; // bytes past the two results
        std::size_t read;
    };
    // Two whole results are carried each time. A count of 3 yields 2, even with 89 more bytes,
    // which is one short of a third result. A count of 1 or 0 is obeyed although more whole
    // results follow.
    for (const Case& c : {Case{3, 0, 2}, Case{3, 89, 2}, Case{1, 0, 1}, Case{0, 90, 0}}) {
        std::vector<std::uint8_t> bytes = Written(action);
        bytes[34] = c.count;
        bytes.resize(bytes.size() + c.extra, 0xEE);
        EXPECT_EQ(ReadBack<sGU_CHAR_ACTION_SKILL>(bytes).aSkillResult.size(), c.read) << int(c.count);
    }
    // Thirty-three whole results under a count of 40: the bytes alone would allow 33, so the 32
    // expected here can only come from the limit. The opcode bytes are left at zero, and
    // ReadBack() still expects the read to succeed.
    std::vector<std::uint8_t> many(35 + 33 * 90, 0);
    many[34] = 40;
    EXPECT_EQ(ReadBack<sGU_CHAR_ACTION_SKILL>(many).aSkillResult.size(), 32u);
}

TEST(VyrSkillPackets, TheBuffPacketsMatchTheirTables)
{
    // From offset 6 the order follows the buff record, except that a zero byte at 20 stands where
    // the record has bActive. The parameter block again takes 46 bytes, 21 to 66, and the message
    // flag ends the body.
    sGU_BUFF_REGISTERED registered;
    registered.hHandle = 0x0A0B0C0D;
    registered.byBuffIndex = 7;
    registered.tblidxSource = 0x01020304;
    registered.bySourceType = 1;
    registered.dwKeepTime = 120000;
    registered.dwRemainTime = 65000;
    Fill(registered.sParameter, 0x20);
    registered.bNeedToDisplayMessage = 1;
    CheckLayout(registered, 68,
                {{0, 2, 5089},
                 {2, 4, 0x0A0B0C0D},
                 {6, 1, 7},
                 {7, 4, 0x01020304},
                 {11, 1, 1},
                 {12, 4, 120000},
                 {16, 4, 65000},
                 {20, 1, 0},
                 {21, 8, Counting(0x20)},
                 {59, 8, Counting(0x20 + 38)},
                 {67, 1, 1}});

    sGU_BUFF_DROPPED dropped;
    dropped.hHandle = 0x99887766;
    dropped.byBuffIndex = 3;
    dropped.bySourceType = 1;
    CheckLayout(dropped, 8, {{0, 2, 5090}, {2, 4, 0x99887766}, {6, 1, 3}, {7, 1, 1}});

    sGU_BUFF_ACTIVATE activate;
    activate.hHandle = 0x13579BDF;
    activate.sBuffInfo = Buff(5);
    std::vector<SField> rows{{0, 2, 5092}, {2, 4, 0x13579BDF}};
    // The record starts right after the handle, at 6, and its 61 bytes end the body at 67.
    for (const SField& row : BuffRows(6, 5))
        rows.push_back(row);
    CheckRows(activate, 67, rows);

    sGU_EFFECT_AFFECTED affected;
    affected.hHandle = 0x01010101;
    affected.hCaster = 0x02020202;
    affected.tblidxSource = 0x03030303;
    affected.bySourceType = 1;
    affected.tblidxSystemEffect = 0x04040404;
    // Both floats have exact binary forms, and one is negative so that the sign bit is checked as
    // well. The two bytes before them, at 19, must be zero.
    affected.fActualValue = 125.5f;
    affected.fCasterGain = -3.25f;
    CheckLayout(affected, 29,
                {{0, 2, 5065},
                 {2, 4, 0x01010101},
                 {6, 4, 0x02020202},
                 {10, 4, 0x03030303},
                 {14, 1, 1},
                 {15, 4, 0x04040404},
                 {19, 2, 0},
                 {21, 4, Bits(125.5f)},
                 {25, 4, Bits(-3.25f)}});

    // Byte 7 and bytes 12 to 15 hold no value set here and must be zero, which puts the item at 8
    // and the interval at 16.
    sGU_AUTO_RECOVER_NFY recover;
    recover.hHandle = 0x0C0C0C0C;
    recover.byBuffIndex = 9;
    recover.tblidxItem = 0x0D0D0D0D;
    recover.dwInterval = 5000;
    recover.dwRemainValue = 777;
    recover.dwRestored = 42;
    CheckLayout(recover, 28,
                {{0, 2, 5629},
                 {2, 4, 0x0C0C0C0C},
                 {6, 1, 9},
                 {7, 1, 0},
                 {8, 4, 0x0D0D0D0D},
                 {12, 4, 0},
                 {16, 4, 5000},
                 {20, 4, 777},
                 {24, 4, 42}});
}

TEST(VyrSkillPackets, TheBuffRefreshListsWholeRecordsOnly)
{
    sGU_BUFF_REFRESH_ALL all;
    all.hHandle = 0x76543210;
    all.aBuffInfo.Add(Buff(1));
    all.aBuffInfo.Add(Buff(2));
    std::vector<SField> rows{{0, 2, 5088}, {2, 4, 0x76543210}, {6, 1, 2}};
    // The records start at 7 and at 7 + 61 = 68, with seeds 1 and 2, and the second one ends the
    // body at 129.
    for (std::uint8_t i = 0; i < 2; ++i)
        for (const SField& row : BuffRows(7 + 61 * i, static_cast<std::uint8_t>(i + 1)))
            rows.push_back(row);
    CheckRows(all, 129, rows, 7);

    struct Case {
        std::uint8_t count;
        std::size_t extra;
        std::size_t read;
    };
    // Sixty extra bytes are one short of a third record and add nothing. With 61 a third whole
    // record is there, but the count of 1 still decides.
    for (const Case& c : {Case{3, 0, 2}, Case{3, 60, 2}, Case{1, 61, 1}, Case{0, 0, 0}}) {
        std::vector<std::uint8_t> bytes = Written(all);
        bytes[6] = c.count;
        bytes.resize(bytes.size() + c.extra, 0);
        EXPECT_EQ(ReadBack<sGU_BUFF_REFRESH_ALL>(bytes).aBuffInfo.size(), c.read) << int(c.count);
    }
    // The largest count a byte can hold, with 33 whole records behind it, still gives 32.
    std::vector<std::uint8_t> many(7 + 33 * 61, 0);
    many[6] = 255;
    EXPECT_EQ(ReadBack<sGU_BUFF_REFRESH_ALL>(many).aBuffInfo.size(), 32u);
}

TEST(VyrSkillPackets, TheSkillRequestsMatchTheirTables)
{
    sUG_CHAR_SKILL_REQ skill;
    skill.byAvatarType = 1;
    skill.bySlotIndex = 2;
    skill.byRpBonusType = 255;
    skill.hTarget = 0x0A0B0C0D;
    skill.vCurLoc.value = Location();
    // The direction's parts are signed 16-bit words, so -2000 is expected in two's complement, as
    // 0xF830.
    skill.vCurDir.value = {1000, -2000, 3000};
    skill.vFinalSubjectLoc.value = Location();
    // Each of the two final places has a different word changed, so none of the three locations
    // can be swapped for another without a row failing.
    skill.vFinalSubjectLoc.value.y.wLow = 0x7777;
    skill.vFinalTargetLoc.value = Location();
    skill.vFinalTargetLoc.value.z.wLow = 0x6666;
    for (std::uint32_t handle : {0x100u, 0x200u, 0x300u})
        skill.ahApplyTarget.Add(handle);
    std::vector<SField> rows{{0, 2, 4244},        {2, 1, 1},           {3, 1, 2},           {4, 1, 255},
                             {5, 4, 0x0A0B0C0D},  {21, 2, 1000},       {23, 2, 0xF830},     {25, 2, 3000},
                             {27, 4, 0x11220081}, {31, 4, 0x77770002}, {35, 4, 0x55660083}, {39, 4, 0x11220081},
                             {43, 4, 0x33440002}, {47, 4, 0x66660083}, {51, 1, 3},          {52, 4, 0x100},
                             {56, 4, 0x200},      {60, 4, 0x300}};
    for (const SField& row : LocationRows(9))
        rows.push_back(row);
    CheckRows(skill, 64, rows, 52);
    // With no targets added the body ends at its count byte, 51, which must be zero.
    sUG_CHAR_SKILL_REQ alone;
    CheckLayout(alone, 52, {{0, 2, 4244}, {51, 1, 0}});

    // Here the handles are a fixed array of 32, not a list: the body is 4 + 32 * 4 = 132 bytes
    // although the count is only 2, and the unused handles are written as zeros.
    sUG_SKILL_TARGET_LIST list;
    list.byValue = 7;
    list.byApplyTargetCount = 2;
    list.ahApplyTarget[0] = 0x601;
    list.ahApplyTarget[1] = 0x602;
    CheckLayout(list, 132, {{0, 2, 4044}, {2, 1, 7}, {3, 1, 2}, {4, 4, 0x601}, {8, 4, 0x602}, {12, 8, 0}, {124, 8, 0}});
    // Slot 31 lies beyond the count of 2 and is written all the same, at 4 + 31 * 4 = 128.
    list.ahApplyTarget[31] = 0xFFEEDDCC;
    EXPECT_EQ(wire_test::LittleEndian(Written(list), 128, 4), 0xFFEEDDCCu) << "the last handle ends the body";

    sUG_ITEM_USE_REQ use;
    use.hTarget = 0x11223344;
    use.byPlace = 3;
    use.byPos = 4;
    use.hExtraItem = 0xFFFFFFFF;
    use.vCurLoc.value = Location();
    use.vCurDir.value = {-1, 2, -3};
    use.byExtraPlace = 255;
    use.byExtraPos = 254;
    std::vector<SField> useRows{{0, 2, 4060},    {2, 4, 0x11223344}, {6, 1, 3},       {7, 1, 4},    {8, 4, 0xFFFFFFFF},
                                {24, 2, 0xFFFF}, {26, 2, 2},         {28, 2, 0xFFFD}, {30, 1, 255}, {31, 1, 254}};
    for (const SField& row : LocationRows(12))
        useRows.push_back(row);
    // The last 129 bytes must be zero. Sixteen rows of eight cover 32 to 159, and the single row
    // after the loop covers byte 160.
    for (std::size_t at = 32; at < 160; at += 8)
        useRows.push_back({at, 8, 0});
    useRows.push_back({160, 1, 0});
    CheckRows(use, 161, useRows);
}
} // namespace skill_wire_test
