/*
 * Fills avatar requests with marked values and hands them to CheckLayout together with the
 * expected total length and a list of offset, width and value. Requests that share a shape go
 * through a generic lambda inside their test, while the others are filled field by field.
 * Locations and directions come from the two helpers at the top, whose input words reappear as the
 * expected values. Several packets hold bytes that no test assigns, and those are expected to be
 * zero and to count towards the length. The tests share only constants, so they can run in any
 * order.
 */
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <cstring>

using wire_test::CheckLayout;

namespace {

// A compressed location whose three axes are the given 4-byte words, and a
// direction of the given three components: every byte distinct, so a field
// written one byte off shows.
SCompressedLocationRecord Loc(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    // The words are copied as raw bytes, so no conversion to the record's own axis type can change
    // them. The size check stops the build if the record is no longer 12 bytes, since the copy
    // would then not fill it exactly or would run past its end.
    const std::uint32_t axes[3] = {x, y, z};
    SCompressedLocationRecord where;
    static_assert(sizeof axes == sizeof where.value);
    std::memcpy(&where.value, axes, sizeof axes);
    return where;
}

SCompressedDirectionRecord Dir(std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    SCompressedDirectionRecord facing;
    // The casts are needed because brace initialisation refuses an implicit narrowing from
    // unsigned to signed 16-bit values. The bit pattern is kept, and the constants used here all
    // lie below 0x8000, so they stay positive as well.
    facing.value = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(z)};
    return facing;
}

constexpr std::uint32_t kLocX = 0x14131211, kLocY = 0x24232221, kLocZ = 0x34333231;
constexpr std::uint16_t kDirX = 0x4241, kDirY = 0x5251, kDirZ = 0x6261;
// The three direction words read as one six-byte little-endian number. X, 0x4241, comes first on
// the wire and so forms the lowest part, and Z, 0x6261, the highest. It must be changed together
// with kDirX, kDirY and kDirZ.
constexpr std::uint64_t kDir = 0x626152514241;

} // namespace

TEST(VyrAvatarRequestPackets, RequestsThatAreTheirOpcodeAlone)
{
    // The length of 2 is the real check: a field added to one of these packets would leave the
    // opcode right but make the body longer. The parameter is generic because each packet is a
    // type of its own.
    const auto check = [](auto layout, std::uint64_t opcode) { CheckLayout(layout, 2, {{0, 2, opcode}}); };
    check(sUG_CHAR_TELEPORT_REQ{}, 4015);
    check(sUG_CHAR_READY_TO_SPAWN{}, 4024);
    check(sUG_LOADING_COMPLETE_NFY{}, 4042);
    check(sUG_PRIVATESHOP_CREATE_REQ{}, 4122);
    check(sUG_RIDE_OFF_BUS_REQ{}, 4158);
    check(sUG_TOLVAR_JOIN_STATE_REQ{}, 4163);
    check(sUG_VEHICLE_DIRECT_PLAY_CANCEL_NFY{}, 4186);
    check(sUG_VEHICLE_END_REQ{}, 4187);
    check(sUG_VEHICLE_STUNT_NFY{}, 4188);
    check(sUG_VEHICLE_FUEL_REMOVE_NFY{}, 4189);
    check(sUG_CHAR_DIRECT_PLAY_CANCEL{}, 4241);
    check(sUG_CHAR_DIRECT_PLAY_ACK{}, 4242);
}

// Location at 2 (three axes of 4), direction at 14 (6), and for the moves in
// the air the key at 20.
TEST(VyrAvatarRequestPackets, LocationAndDirectionFamilies)
{
    // Works for a packet that names its members vCurLoc and vCurDir. It takes the packet by value,
    // so the temporaries passed below can be filled in. The length is 2 + 12 + 6 = 20.
    const auto place = [](auto layout, std::uint64_t opcode) {
        layout.vCurLoc = Loc(kLocX, kLocY, kLocZ);
        layout.vCurDir = Dir(kDirX, kDirY, kDirZ);
        CheckLayout(layout, 20, {{0, 2, opcode}, {2, 4, kLocX}, {6, 4, kLocY}, {10, 4, kLocZ}, {14, 6, kDir}});
    };
    place(sUG_CHAR_LOCATION_SYNC{}, 4033);
    place(sUG_CHAR_LOC_AFTER_KNOCKDOWN_NFY{}, 4224);
    place(sUG_CHAR_LOC_AFTER_SLIDING_NFY{}, 4225);
    place(sUG_CHAR_LOC_AFTER_PUSH_NFY{}, 4226);
    place(sUG_CHAR_AIR_END{}, 4311);

    // The same layout with one key byte appended, which makes 21. A packet listed under the wrong
    // lambda fails on its length, or does not compile if it lacks byMoveKey.
    const auto air = [](auto layout, std::uint64_t opcode) {
        layout.vCurLoc = Loc(kLocX, kLocY, kLocZ);
        layout.vCurDir = Dir(kDirX, kDirY, kDirZ);
        layout.byMoveKey = 0x71;
        CheckLayout(layout, 21,
                    {{0, 2, opcode}, {2, 4, kLocX}, {6, 4, kLocY}, {10, 4, kLocZ}, {14, 6, kDir}, {20, 1, 0x71}});
    };
    air(sUG_CHAR_AIR_MOVE{}, 4306);
    air(sUG_CHAR_AIR_JUMP{}, 4307);
    air(sUG_CHAR_AIR_DASH{}, 4308);
    air(sUG_CHAR_AIR_ACCEL{}, 4309);
    air(sUG_CHAR_AIR_FALLING{}, 4310);
}

// The dash and the jump: location, direction, key, then four bytes never filled.
TEST(VyrAvatarRequestPackets, DashAndJumpEndInFourZeros)
{
    const auto check = [](auto layout, std::uint64_t opcode) {
        layout.vCurLoc = Loc(kLocX, kLocY, kLocZ);
        layout.vCurDir = Dir(kDirX, kDirY, kDirZ);
        layout.byMoveKey = 0x71;
        // The first 21 bytes are laid out as in the air moves, so only the length and the tail
        // tell the two families apart. Dropping the four unused bytes from the packet would
        // shorten it to 21 and fail.
        CheckLayout(
            layout, 25,
            {{0, 2, opcode}, {2, 4, kLocX}, {6, 4, kLocY}, {10, 4, kLocZ}, {14, 6, kDir}, {20, 1, 0x71}, {21, 4, 0}});
    };
    check(sUG_CHAR_DASH_KEYBOARD{}, 4004);
    check(sUG_CHAR_JUMP{}, 4006);
}

TEST(VyrAvatarRequestPackets, GroundMovement)
{
    // Holds a destination only, with neither direction nor key, so the body ends after the three
    // axes at 2 + 12 = 14.
    sUG_CHAR_DASH_MOUSE dash;
    dash.vDestLoc = Loc(kLocX, kLocY, kLocZ);
    CheckLayout(dash, 14, {{0, 2, 4005}, {2, 4, kLocX}, {6, 4, kLocY}, {10, 4, kLocZ}});

    // Nothing is set on this packet, yet four zero bytes must follow the opcode, so it does not
    // belong with the requests that are an opcode alone.
    CheckLayout(sUG_CHAR_JUMP_END{}, 6, {{0, 2, 4007}, {2, 4, 0}});

    // The leading flag byte moves everything after it by one compared with the air moves: location
    // at 3, direction at 15, key at 21. The axes are therefore unaligned, and padding anywhere
    // would show.
    sUG_CHAR_FALLING falling;
    falling.bIsMoving = 0x01;
    falling.vCurLoc = Loc(kLocX, kLocY, kLocZ);
    falling.vCurDir = Dir(kDirX, kDirY, kDirZ);
    falling.byMoveKey = 0x71;
    CheckLayout(
        falling, 22,
        {{0, 2, 4008}, {2, 1, 0x01}, {3, 4, kLocX}, {7, 4, kLocY}, {11, 4, kLocZ}, {15, 6, kDir}, {21, 1, 0x71}});

    // Combines both variations: a leading byte, as in the falling packet, and four unassigned
    // bytes at the end, as in the dash. The sum is 2 + 1 + 12 + 6 + 1 + 4 = 26.
    sUG_CHAR_MOVE move;
    move.byAvatarType = 0x09;
    move.vCurLoc = Loc(kLocX, kLocY, kLocZ);
    move.vCurDir = Dir(kDirX, kDirY, kDirZ);
    move.byMoveKey = 0x71;
    CheckLayout(move, 26,
                {{0, 2, 4026},
                 {2, 1, 0x09},
                 {3, 4, kLocX},
                 {7, 4, kLocY},
                 {11, 4, kLocZ},
                 {15, 6, kDir},
                 {21, 1, 0x71},
                 {22, 4, 0}});

    sUG_CHAR_DEST_MOVE dest;
    dest.byAvatarType = 0x09;
    dest.vCurLoc = Loc(kLocX, kLocY, kLocZ);
    // The destination gets words of its own, because with the same values in both locations an
    // exchange of current and destination would go unnoticed. It starts at 3 + 12 = 15 and ends at
    // 27, where four zero bytes follow.
    dest.vDestLoc = Loc(0x84838281, 0x94939291, 0xA4A3A2A1);
    CheckLayout(dest, 31,
                {{0, 2, 4027},
                 {2, 1, 0x09},
                 {3, 4, kLocX},
                 {7, 4, kLocY},
                 {11, 4, kLocZ},
                 {15, 4, 0x84838281},
                 {19, 4, 0x94939291},
                 {23, 4, 0xA4A3A2A1},
                 {27, 4, 0}});

    sUG_CHAR_CHANGE_HEADING heading;
    heading.vCurDir = Dir(kDirX, kDirY, kDirZ);
    CheckLayout(heading, 8, {{0, 2, 4028}, {2, 6, kDir}});

    sUG_CHAR_CHANGE_DIRECTION_ON_FLOATING floating;
    floating.vCurDir = Dir(kDirX, kDirY, kDirZ);
    floating.byMoveKey = 0x71;
    CheckLayout(floating, 9, {{0, 2, 4035}, {2, 6, kDir}, {8, 1, 0x71}});

    // Here the unassigned four bytes come first, directly after the opcode, and push the avatar
    // type to 6 and the target to 7. The distance is compared by its bit pattern: 2.5 is 1.25 * 2,
    // which gives 0x40200000.
    sUG_CHAR_FOLLOW_MOVE follow;
    follow.byAvatarType = 0x09;
    follow.hTarget = 0x0A0B0C0D;
    follow.fDistance = 2.5f; // 0x40200000
    follow.byMovementReason = 0x03;
    CheckLayout(follow, 16,
                {{0, 2, 4036}, {2, 4, 0}, {6, 1, 0x09}, {7, 4, 0x0A0B0C0D}, {11, 4, 0x40200000}, {15, 1, 0x03}});
}

// One byte after the opcode, or two.
TEST(VyrAvatarRequestPackets, StancesAndSmallRequests)
{
    // The member is passed as a pointer because its name differs from packet to packet. The value
    // 0xA7 must survive whole even in the fields named like flags: a C++ bool would turn it into 1
    // and fail the comparison.
    const auto one = [](auto layout, auto member, std::uint64_t opcode) {
        layout.*member = 0xA7;
        CheckLayout(layout, 3, {{0, 2, opcode}, {2, 1, 0xA7}});
    };
    one(sUG_CHAR_TOGG_SITDOWN{}, &sUG_CHAR_TOGG_SITDOWN::bSitDown, 4009);
    one(sUG_CHAR_CHARGE{}, &sUG_CHAR_CHARGE::bCharge, 4013);
    one(sUG_CHAR_BLOCK_MODE{}, &sUG_CHAR_BLOCK_MODE::bIsOn, 4014);
    one(sUG_CHAR_READY{}, &sUG_CHAR_READY::byValue, 4025);
    one(sUG_QZB_RP_BALL_USE_REQ{}, &sUG_QZB_RP_BALL_USE_REQ::byBallCount, 4052);
    one(sUG_PET_DISMISS_PET_REQ{}, &sUG_PET_DISMISS_PET_REQ::byAvatarType, 4102);
    one(sUG_TOLVAR_TREVIK_TELEPORT_REQ{}, &sUG_TOLVAR_TREVIK_TELEPORT_REQ::byPlace, 4165);

    // The members are passed in wire order. They receive different values, since with equal ones
    // an exchange of the two bytes would pass.
    const auto two = [](auto layout, auto first, auto second, std::uint64_t opcode) {
        layout.*first = 0xB1;
        layout.*second = 0xB2;
        CheckLayout(layout, 4, {{0, 2, opcode}, {2, 1, 0xB1}, {3, 1, 0xB2}});
    };
    two(sUG_CHAR_TOGG_FIGHTING{}, &sUG_CHAR_TOGG_FIGHTING::byAvatarType, &sUG_CHAR_TOGG_FIGHTING::bFightMode, 4010);
    two(sUG_CHAR_ATTACK_BEGIN{}, &sUG_CHAR_ATTACK_BEGIN::byAvatarType, &sUG_CHAR_ATTACK_BEGIN::byStep, 4011);
    two(sUG_CHAR_ATTACK_END{}, &sUG_CHAR_ATTACK_END::byAvatarType, &sUG_CHAR_ATTACK_END::byStep, 4012);
    two(sUG_VEHICLE_FUEL_INSERT_REQ{}, &sUG_VEHICLE_FUEL_INSERT_REQ::byPlace, &sUG_VEHICLE_FUEL_INSERT_REQ::byPos,
        4290);

    // A two-byte field gives the same length as two single bytes, so the value matters: 0xC2C1
    // must arrive with C1 first, at offset 2.
    const auto word = [](auto layout, auto member, std::uint64_t opcode) {
        layout.*member = 0xC2C1;
        CheckLayout(layout, 4, {{0, 2, opcode}, {2, 2, 0xC2C1}});
    };
    word(sUG_QUEST_GIVEUP_REQ{}, &sUG_QUEST_GIVEUP_REQ::tId, 4095);
    word(sUG_QUEST_SHARE{}, &sUG_QUEST_SHARE::tId, 4096);
    word(sUG_TOLVAR_SOCIAL_ACTION{}, &sUG_TOLVAR_SOCIAL_ACTION::wSocialAction, 4167);
    word(sUG_SKILL_CASTING_CANCELED_NFY{}, &sUG_SKILL_CASTING_CANCELED_NFY::wReason, 4218);

    // Checks four-byte fields, handles or not. The social action belongs here with its four bytes,
    // whereas the Tolvar one above has two, so the pair cannot share a check.
    const auto handle = [](auto layout, auto member, std::uint64_t opcode) {
        layout.*member = 0xD4D3D2D1;
        CheckLayout(layout, 6, {{0, 2, opcode}, {2, 4, 0xD4D3D2D1}});
    };
    handle(sUG_CHAR_BIND_REQ{}, &sUG_CHAR_BIND_REQ::hBindObject, 4016);
    handle(sUG_SOCIAL_ACTION{}, &sUG_SOCIAL_ACTION::dwSocialAction, 4088);
    handle(sUG_CROSSFIRE_REQ{}, &sUG_CROSSFIRE_REQ::hTarget, 4153);
    handle(sUG_RIDE_ON_BUS_REQ{}, &sUG_RIDE_ON_BUS_REQ::hTarget, 4157);
}

TEST(VyrAvatarRequestPackets, TargetsCombosAndPets)
{
    // The byte at 2 is never assigned and must be zero, and it pushes the target to 3. The facing
    // request below is also 7 bytes long but has its target at 2 and its extra byte last, so the
    // length alone would not tell them apart.
    sUG_CHAR_TARGET_SELECT select;
    select.hTarget = 0x01020304;
    CheckLayout(select, 7, {{0, 2, 4020}, {2, 1, 0}, {3, 4, 0x01020304}});

    sUG_CHAR_TARGET_FACING facing;
    facing.hTarget = 0x01020304;
    facing.bFacing = 0x01;
    CheckLayout(facing, 7, {{0, 2, 4022}, {2, 4, 0x01020304}, {6, 1, 0x01}});

    sUG_QZB_START_REQ start;
    start.hTarget = 0x01020304;
    start.bySlot = 0x05;
    CheckLayout(start, 7, {{0, 2, 4049}, {2, 4, 0x01020304}, {6, 1, 0x05}});

    // Position and direction travel as plain floats here, not as the compressed records used
    // above, and the direction has no Y component. Five floats after the opcode give 2 + 5 * 4 =
    // 22. The negative values also prove that the sign bit arrives, as in 0xC0800000 for -4.
    sUG_QZB_FORWARD_REQ forward;
    forward.fCurLocX = 1.0f;  // 0x3F800000
    forward.fCurLocY = 2.0f;  // 0x40000000
    forward.fCurLocZ = -4.0f; // 0xC0800000
    forward.fCurDirX = 0.5f;  // 0x3F000000
    forward.fCurDirZ = -0.5f; // 0xBF000000
    CheckLayout(forward, 22,
                {{0, 2, 4051},
                 {2, 4, 0x3F800000},
                 {6, 4, 0x40000000},
                 {10, 4, 0xC0800000},
                 {14, 4, 0x3F000000},
                 {18, 4, 0xBF000000}});

    // Only the avatar type is set. The four and two bytes behind it are expected as zeros and
    // still count, giving 2 + 1 + 4 + 2 = 9.
    sUG_PET_ATTACK_TARGET_NFY pet;
    pet.byAvatarType = 0x09;
    CheckLayout(pet, 9, {{0, 2, 4219}, {2, 1, 0x09}, {3, 4, 0}, {7, 2, 0}});
}

TEST(VyrAvatarRequestPackets, TriggersAndQuests)
{
    sUG_TS_CONFIRM_STEP_REQ confirm;
    confirm.byTsType = 0x01;
    confirm.tId = 0x0302;
    confirm.tcCurId = 0x04;
    confirm.tcNextId = 0x05;
    // Parameter i lies at 7 + 4 * i, so the last one is at 19 and the event type follows at 23.
    // Each word has its own repeated digit, which shows at once which parameter went astray.
    confirm.adwParam[0] = 0x11111111;
    confirm.adwParam[1] = 0x22222222;
    confirm.adwParam[2] = 0x33333333;
    confirm.adwParam[3] = 0x44444444;
    confirm.byEventType = 0x06;
    confirm.dwEventData = 0x0A090807;
    CheckLayout(confirm, 28,
                {{0, 2, 4089},
                 {2, 1, 0x01},
                 {3, 2, 0x0302},
                 {5, 1, 0x04},
                 {6, 1, 0x05},
                 {7, 4, 0x11111111},
                 {11, 4, 0x22222222},
                 {15, 4, 0x33333333},
                 {19, 4, 0x44444444},
                 {23, 1, 0x06},
                 {24, 4, 0x0A090807}});

    // The two-byte tId sits at the odd offset 3, right behind a single byte. Natural alignment
    // would move it to 4 and shift everything after it.
    sUG_TS_UPDATE_STATE update;
    update.byTsType = 0x01;
    update.tId = 0x0506;
    update.byType = 0x07;
    update.wTSState = 0x0809;
    update.dwParam = 0x0A0B0C0D;
    CheckLayout(update, 12,
                {{0, 2, 4091}, {2, 1, 0x01}, {3, 2, 0x0506}, {5, 1, 0x07}, {6, 2, 0x0809}, {8, 4, 0x0A0B0C0D}});

    // The event byte at 10 leaves the last word at 11, so this packet too depends on having no
    // padding.
    sUG_TS_EXCUTE_TRIGGER_OBJECT execute;
    execute.hSource = 0x11121314;
    execute.hTarget = 0x21222324;
    execute.byEvtGenType = 0x05;
    execute.uiParam = 0x31323334;
    CheckLayout(execute, 15,
                {{0, 2, 4092}, {2, 4, 0x11121314}, {6, 4, 0x21222324}, {10, 1, 0x05}, {11, 4, 0x31323334}});

    // The quest number takes two bytes and the world number four. Widening the first would shift
    // all that follows and change the length from 13.
    sUG_QUEST_OBJECT_VISIT_REQ visit;
    visit.qId = 0x0102;
    visit.worldId = 0x03040506;
    visit.byObjType = 0x09;
    visit.objectTblidx = 0x0708090A;
    CheckLayout(visit, 13, {{0, 2, 4097}, {2, 2, 0x0102}, {4, 4, 0x03040506}, {8, 1, 0x09}, {9, 4, 0x0708090A}});
}
