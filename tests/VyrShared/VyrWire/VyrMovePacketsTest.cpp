/*
 * Checks the movement, combat and social notices byte by byte: a test fills a packet, and
 * CheckLayout compares it with rows of offset, width and expected value. The rows hold unsigned
 * 64-bit numbers, so the two Bits overloads turn floats and signed 16-bit values into the pattern
 * their bytes have on the wire. Direction builds the three-part headings that the jump and heading
 * notices share. Values with the high bit set appear throughout, so a field whose sign spread into
 * other bytes would fail.
 */
#include "VyrShared/VyrWire/packets/VyrMovePackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <bit>

namespace movepackets_test {

using wire_test::CheckLayout;

// Takes the bit pattern, not the rounded number: 2.5f becomes 0x40200000, where a plain conversion
// would give 2. The comparison is therefore exact, with no tolerance.
std::uint64_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// The step through uint16_t keeps the sign from spreading: -1 becomes 0xFFFF. Widened directly it
// would be sixteen F digits, which a two-byte field can never equal.
std::uint64_t Bits(std::int16_t value)
{
    return static_cast<std::uint16_t>(value);
}

// The arguments go in as x, y, z and are expected in that order on the wire, two bytes each, so a
// direction takes six bytes.
SCompressedDirectionRecord Direction(std::int16_t x, std::int16_t y, std::int16_t z)
{
    SCompressedDirectionRecord facing;
    facing.value = {x, y, z};
    return facing;
}

TEST(VyrMovePackets, FollowsHeadingsAndJumpsMatchTheirTables)
{
    sGU_CHAR_FOLLOW_MOVE follow;
    follow.dwTimeStamp = 0x01020304;
    follow.hSubject = 0x11121314;
    follow.hTarget = 0x21222324;
    follow.fDistance = 2.5f;
    follow.byReason = 0x31;
    follow.byFormFlag = 0x32;
    CheckLayout(follow, 20,
                {{0, 2, 5029},
                 {2, 4, 0x01020304},
                 {6, 4, 0x11121314},
                 {10, 4, 0x21222324},
                 {14, 4, Bits(2.5f)},
                 {18, 1, 0x31},
                 {19, 1, 0x32}});

    sGU_CHAR_CHANGE_HEADING heading;
    heading.hSubject = 0x41424344;
    heading.vNewHeading = Direction(10000, -1, -10000);
    // The braces around -1 and -10000 name the type because Bits(-1) would not compile: an int
    // converts equally well to float and to int16_t, which leaves the call ambiguous.
    CheckLayout(heading, 12,
                {{0, 2, 5035},
                 {2, 4, 0x41424344},
                 {6, 2, 10000},
                 {8, 2, Bits(std::int16_t{-1})},
                 {10, 2, Bits(std::int16_t{-10000})}});

    // Two directions follow each other, the current one at 6 and the jump's at 12. Giving them
    // different signs and values makes an exchange of the two visible.
    sGU_CHAR_JUMP jump;
    jump.hSubject = 0x51525354;
    jump.vCurDir = Direction(1, 2, 3);
    jump.vJumpDir = Direction(-4, 5, -6);
    jump.byMoveDirection = 0x7A;
    CheckLayout(jump, 19,
                {{0, 2, 5023},
                 {2, 4, 0x51525354},
                 {6, 2, 1},
                 {8, 2, 2},
                 {10, 2, 3},
                 {12, 2, Bits(std::int16_t{-4})},
                 {14, 2, 5},
                 {16, 2, Bits(std::int16_t{-6})},
                 {18, 1, 0x7A}});

    // Only the jump direction is sent here, so it takes offset 6, where the full jump notice has
    // the current direction.
    sGU_CHAR_CHANGE_JUMP_DIRECTION jumpDirection;
    jumpDirection.hSubject = 0x61626364;
    jumpDirection.vJumpDir = Direction(7, -8, 9);
    CheckLayout(jumpDirection, 12,
                {{0, 2, 5025}, {2, 4, 0x61626364}, {6, 2, 7}, {8, 2, Bits(std::int16_t{-8})}, {10, 2, 9}});

    sGU_CHAR_JUMP_END jumpEnd;
    jumpEnd.hSubject = 0x71727374;
    CheckLayout(jumpEnd, 6, {{0, 2, 5027}, {2, 4, 0x71727374}});
}

// The notices of one handle and one byte after it.
TEST(VyrMovePackets, TheHandleAndByteNoticesMatchTheirTables)
{
    sGU_CHAR_CHANGE_DIRECTION_ON_FLOATING floating;
    floating.hSubject = 0x0A0B0C0D;
    floating.byDirection = 0xE1;
    CheckLayout(floating, 7, {{0, 2, 5026}, {2, 4, 0x0A0B0C0D}, {6, 1, 0xE1}});

    sGU_CHAR_NONBATTLEACTIONPATTERNSET_UNITIDX_NFY pattern;
    pattern.hSubject = 0x1A1B1C1D;
    pattern.byUnitIdx = 0xE2;
    CheckLayout(pattern, 7, {{0, 2, 5396}, {2, 4, 0x1A1B1C1D}, {6, 1, 0xE2}});

    sGU_CHAR_FIGHTING_MODE fighting;
    fighting.hSubject = 0x2A2B2C2D;
    // The flag gets 0xE3 and must arrive as that same byte, so it may not be reduced to 0 or 1 on
    // the way.
    fighting.bFightingMode = 0xE3;
    CheckLayout(fighting, 7, {{0, 2, 5031}, {2, 4, 0x2A2B2C2D}, {6, 1, 0xE3}});
}

TEST(VyrMovePackets, BlowsAndSpecialAttacksMatchTheirTables)
{
    // Bytes 25 to 36 are not set here and must be zero; the recovery block starts after them at
    // 37. Inside that block three zero bytes follow each flag, so its numbers lie 4 and 12 bytes
    // from its start, at 41 and 49. The rest of the packet has no such gaps: the damage sits
    // directly behind the flags byte, at 15.
    sGU_CHAR_ACTION_ATTACK blow;
    blow.hSubject = 0x10203040;
    blow.hTarget = 0x50607080;
    blow.dwSyncEventId = 0x90A0B0C0;
    blow.byAttackFlags = 0x0B;
    blow.dwDamage = 0x11223344;
    blow.byAttackSequence = 0x55;
    blow.fReflectedDamage = 12.75f;
    blow.byBlocking = 0x66;
    blow.lpEpRecovered.bIsLpRecoveredWhenHit = 0x77;
    blow.lpEpRecovered.dwLpRecovered = 0x8899AABB;
    blow.lpEpRecovered.bIsEpRecoveredWhenHit = 0xCC;
    blow.lpEpRecovered.dwEpRecovered = 0xDDEEFF01;
    CheckLayout(blow, 53,
                {{0, 2, 5060},
                 {2, 4, 0x10203040},
                 {6, 4, 0x50607080},
                 {10, 4, 0x90A0B0C0},
                 {14, 1, 0x0B},
                 {15, 4, 0x11223344},
                 {19, 1, 0x55},
                 {20, 4, Bits(12.75f)},
                 {24, 1, 0x66},
                 {25, 8, 0},
                 {33, 4, 0},
                 {37, 1, 0x77},
                 {38, 3, 0},
                 {41, 4, 0x8899AABB},
                 {45, 1, 0xCC},
                 {46, 3, 0},
                 {49, 4, 0xDDEEFF01}});

    // Source id and damage both follow a single byte, yet no padding is expected between them: 12
    // comes right after the source type at 11, and 17 right after the result at 16.
    sGU_CHAR_SPECIAL_ATTACK special;
    special.hSubject = 0x01010202;
    special.hTarget = 0x03030404;
    special.byAttackType = 0x05;
    special.bySourceType = 0x06;
    special.tblidxSource = 0x07070808;
    special.byAttackResult = 0x09;
    special.dwDamage = 0x0A0A0B0B;
    CheckLayout(special, 21,
                {{0, 2, 5028},
                 {2, 4, 0x01010202},
                 {6, 4, 0x03030404},
                 {10, 1, 0x05},
                 {11, 1, 0x06},
                 {12, 4, 0x07070808},
                 {16, 1, 0x09},
                 {17, 4, 0x0A0A0B0B}});
}

TEST(VyrMovePackets, GuardAndSocialNoticesMatchTheirTables)
{
    // This notice names no subject, so the remaining time follows the opcode directly at offset 2,
    // where the two notices below have their handle.
    sGU_CHAR_BLOCK_MODE_COOL_TIME_NFY coolTime;
    coolTime.dwCoolTimeRemaining = 0xC0C1C2C3;
    CheckLayout(coolTime, 6, {{0, 2, 5032}, {2, 4, 0xC0C1C2C3}});

    sGU_CHAR_GUARD_CRASHED_NFY crashed;
    crashed.hSubject = 0xD0D1D2D3;
    CheckLayout(crashed, 6, {{0, 2, 5381}, {2, 4, 0xD0D1D2D3}});

    sGU_SOCIAL_ACTION social;
    social.hSubject = 0xE0E1E2E3;
    social.socialActionId = 0xF0F1F2F3;
    CheckLayout(social, 10, {{0, 2, 5175}, {2, 4, 0xE0E1E2E3}, {6, 4, 0xF0F1F2F3}});
}

} // namespace movepackets_test
