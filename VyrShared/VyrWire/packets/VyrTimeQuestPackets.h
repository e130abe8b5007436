// The game server's time-machine quest notices: the start's direction, its
// exception, a member leaving, the reward, the counters and the quest's game
// state. The entry reply and the start notice carry only their result.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

// Gives the layouts of the time quest's server notices, each a small body of fixed size under its
// own opcode. A struct hands itself and its opcode to CVyrWirePacket, and its Fields ties the
// members in wire order, so a member left out of the tie has no part in the body. Because Fields
// takes auto&, the same list serves a const packet and one being filled. The notices share no
// state; what links them is for their receiver to keep.
struct sGU_TIMEQUEST_ENTER_DIRECTION_NFY
    : CVyrWirePacket<sGU_TIMEQUEST_ENTER_DIRECTION_NFY, GU_TIMEQUEST_ENTER_DIRECTION_NFY> {
    std::uint32_t tmqTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.tmqTblidx); }
};

struct sGU_TIMEQUEST_START_EXCEPTION_NFY
    : CVyrWirePacket<sGU_TIMEQUEST_START_EXCEPTION_NFY, GU_TIMEQUEST_START_EXCEPTION_NFY> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_TIMEQUEST_LEAVE_NFY : CVyrWirePacket<sGU_TIMEQUEST_LEAVE_NFY, GU_TIMEQUEST_LEAVE_NFY> {
    std::uint32_t handle = 0; // 0xFFFFFFFF: the avatar itself
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.wResultCode); }
};

struct sGU_TIMEQUEST_COUNTDOWN_NFY : CVyrWirePacket<sGU_TIMEQUEST_COUNTDOWN_NFY, GU_TIMEQUEST_COUNTDOWN_NFY> {
    std::uint8_t bCountDown = 0;
    static auto Fields(auto& p) { return std::tie(p.bCountDown); }
};

struct sGU_TIMEQUEST_REWARD_NFY : CVyrWirePacket<sGU_TIMEQUEST_REWARD_NFY, GU_TIMEQUEST_REWARD_NFY> {
    std::uint8_t byTriggerType = 0; // 0 quest, 1 player trigger
    std::uint32_t teid = 0;
    std::uint32_t dwValue = 0;
    // The bits are independent: 1 is the first event, 2 the second, and 3 both in one notice, so
    // test each bit rather than compare the whole value.
    std::uint8_t byFlags = 0; // bit 0 and bit 1, one event each
    static auto Fields(auto& p) { return std::tie(p.byTriggerType, p.teid, p.dwValue, p.byFlags); }
};

struct sGU_TIMEQUEST_INFORMATION_NFY : CVyrWirePacket<sGU_TIMEQUEST_INFORMATION_NFY, GU_TIMEQUEST_INFORMATION_NFY> {
    std::uint8_t byInfoType = 0;
    static auto Fields(auto& p) { return std::tie(p.byInfoType); }
};

struct sGU_TIMEQUEST_UPDATE_GAME_STATE
    : CVyrWirePacket<sGU_TIMEQUEST_UPDATE_GAME_STATE, GU_TIMEQUEST_UPDATE_GAME_STATE> {
    std::uint8_t byGameState = 0;
    std::uint8_t byStage = 0;
    static auto Fields(auto& p) { return std::tie(p.byGameState, p.byStage); }
};

struct sGU_TIMEQUEST_UPDATE_COUPON_COUNT
    : CVyrWirePacket<sGU_TIMEQUEST_UPDATE_COUPON_COUNT, GU_TIMEQUEST_UPDATE_COUPON_COUNT> {
    std::uint8_t byCouponCount = 0;
    static auto Fields(auto& p) { return std::tie(p.byCouponCount); }
};

// The points have two bytes, up to 65535, where the coupon count has one and ends at 255.
struct sGU_TIMEQUEST_UPDATE_VUR_POINT : CVyrWirePacket<sGU_TIMEQUEST_UPDATE_VUR_POINT, GU_TIMEQUEST_UPDATE_VUR_POINT> {
    std::uint16_t wVURPoint = 0;
    static auto Fields(auto& p) { return std::tie(p.wVURPoint); }
};

struct sGU_TIMEQUEST_UPDATE_GAME_TIME : CVyrWirePacket<sGU_TIMEQUEST_UPDATE_GAME_TIME, GU_TIMEQUEST_UPDATE_GAME_TIME> {
    // Stays in Fields although nothing uses it: without it dwGameTime would be taken from these
    // four bytes instead of the next four.
    WireSkip<4> unread;
    std::uint32_t dwGameTime = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.dwGameTime); }
};
