// The avatar's values the game server sends on their own: titles, the away
// state, key bindings, after-effect time, RP charging, combo steps and RP
// ball results, maximum values and AP, LP status, monster transformations,
// the end of a transformation and the membership notice, the power
// reading; and the away, power-reading and invite-by-serial requests.
#pragma once
#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <array>

struct sGU_AVATAR_CHAR_TITLE_INFO : CVyrWirePacket<sGU_AVATAR_CHAR_TITLE_INFO, GU_AVATAR_CHAR_TITLE_INFO> {
    WireBytes<64> abyTitleFlag;
    static auto Fields(auto& p) { return std::tie(p.abyTitleFlag); }
};

struct sGU_AVATAR_CHAR_TITLE_SELECT_RES
    : CVyrWirePacket<sGU_AVATAR_CHAR_TITLE_SELECT_RES, GU_AVATAR_CHAR_TITLE_SELECT_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t tblidxTitle = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.tblidxTitle); }
};

struct sGU_AVATAR_CHAR_TITLE_ADD : CVyrWirePacket<sGU_AVATAR_CHAR_TITLE_ADD, GU_AVATAR_CHAR_TITLE_ADD> {
    std::uint32_t tblidxTitle = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidxTitle); }
};

struct sGU_AVATAR_CHAR_TITLE_DEL : CVyrWirePacket<sGU_AVATAR_CHAR_TITLE_DEL, GU_AVATAR_CHAR_TITLE_DEL> {
    std::uint32_t tblidxTitle = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidxTitle); }
};

struct sGU_CHAR_AWAY_RES : CVyrWirePacket<sGU_CHAR_AWAY_RES, GU_CHAR_AWAY_RES> {
    std::uint8_t bIsAway = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsAway, p.wResultCode); }
};

struct sUG_CHAR_AWAY_REQ : CVyrWirePacket<sUG_CHAR_AWAY_REQ, UG_CHAR_AWAY_REQ> {
    std::uint8_t bIsAway = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsAway); }
};

struct SShortcutRecord : CVyrWireRecord<SShortcutRecord> {
    std::uint16_t wActionID = 0;
    std::uint16_t wKey = 0;
    static auto Fields(auto& p) { return std::tie(p.wActionID, p.wKey); }
};

// The count and the bindings; the list holds what the action map keeps.
struct sGU_CHAR_KEY_INFO : CVyrWirePacket<sGU_CHAR_KEY_INFO, GU_CHAR_KEY_INFO> {
    WireList<std::uint8_t, SShortcutRecord, 100> asData;
    static auto Fields(auto& p) { return std::tie(p.asData); }
};

struct sGU_CHAR_KEY_UPDATE_RES : CVyrWirePacket<sGU_CHAR_KEY_UPDATE_RES, GU_CHAR_KEY_UPDATE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_SKILL_AFTEREFFECT_REMAINING_TIME_NFY
    : CVyrWirePacket<sGU_SKILL_AFTEREFFECT_REMAINING_TIME_NFY, GU_SKILL_AFTEREFFECT_REMAINING_TIME_NFY> {
    std::uint32_t dwTimeRemaining = 0;
    static auto Fields(auto& p) { return std::tie(p.dwTimeRemaining); }
};

struct sGU_QZB_LAST_STEP_CHANGED_NFY : CVyrWirePacket<sGU_QZB_LAST_STEP_CHANGED_NFY, GU_QZB_LAST_STEP_CHANGED_NFY> {
    std::uint32_t hSubject = 0;
    std::uint8_t byLastStep = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byLastStep); }
};

struct sGU_QZB_RP_BALL_RESULT_DECIDED_NFY
    : CVyrWirePacket<sGU_QZB_RP_BALL_RESULT_DECIDED_NFY, GU_QZB_RP_BALL_RESULT_DECIDED_NFY> {
    std::uint32_t hAttacker = 0;
    std::uint32_t hTarget = 0;
    std::uint8_t bAttackerDecided = 0;
    std::uint8_t bTargetDecided = 0;
    std::uint8_t byAttackerRpBall = 0;
    std::uint8_t byTargetRpBall = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hAttacker, p.hTarget, p.bAttackerDecided, p.bTargetDecided, p.byAttackerRpBall,
                        p.byTargetRpBall);
    }
};

struct sGU_AVATAR_RP_INCREASE_START_NFY
    : CVyrWirePacket<sGU_AVATAR_RP_INCREASE_START_NFY, GU_AVATAR_RP_INCREASE_START_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
struct sGU_AVATAR_RP_DECREASE_START_NFY
    : CVyrWirePacket<sGU_AVATAR_RP_DECREASE_START_NFY, GU_AVATAR_RP_DECREASE_START_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
struct sGU_AVATAR_RP_INCREASE_STOP_NFY
    : CVyrWirePacket<sGU_AVATAR_RP_INCREASE_STOP_NFY, GU_AVATAR_RP_INCREASE_STOP_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sGU_MONSTER_TRANSFORMED_NFY : CVyrWirePacket<sGU_MONSTER_TRANSFORMED_NFY, GU_MONSTER_TRANSFORMED_NFY> {
    std::uint32_t hSubject = 0;
    std::uint32_t newTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.newTblidx); }
};

struct sGU_TRANSFORM_CANCEL_RES : CVyrWirePacket<sGU_TRANSFORM_CANCEL_RES, GU_TRANSFORM_CANCEL_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

struct sGU_UPDATE_CHAR_LP_STATUS_NFY : CVyrWirePacket<sGU_UPDATE_CHAR_LP_STATUS_NFY, GU_UPDATE_CHAR_LP_STATUS_NFY> {
    std::uint32_t hSubject = 0;
    std::uint8_t bEmergency = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.bEmergency); }
};

// The first word is the server's own and is not read.
struct sGU_UPDATE_CHAR_AP : CVyrWirePacket<sGU_UPDATE_CHAR_AP, GU_UPDATE_CHAR_AP> {
    std::uint32_t hSubject = 0;
    std::int32_t curAP = 0;
    std::int32_t maxAP = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.curAP, p.maxAP); }
};

// The power-reading device's measurement of an object.
struct sUG_GAUGEL_INDICATOR_REQ : CVyrWirePacket<sUG_GAUGEL_INDICATOR_REQ, UG_GAUGEL_INDICATOR_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

// The reading: the measured power and six battle values, in the order they come.
struct sGU_GAUGEL_INDICATOR_RES : CVyrWirePacket<sGU_GAUGEL_INDICATOR_RES, GU_GAUGEL_INDICATOR_RES> {
    std::uint32_t hTarget = 0;
    std::uint16_t wResultCode = 0;
    std::uint32_t dwPower = 0;
    std::array<std::uint16_t, 6> awValue{};
    static auto Fields(auto& p)
    {
        return std::tie(p.hTarget, p.wResultCode, p.dwPower, p.awValue[0], p.awValue[1], p.awValue[2], p.awValue[3],
                        p.awValue[4], p.awValue[5]);
    }
};

// An invitation to the party of the player with this handle.
struct sUG_PARTY_INVITE_REQ : CVyrWirePacket<sUG_PARTY_INVITE_REQ, UG_PARTY_INVITE_REQ> {
    std::uint32_t hTarget = 0;
    WireSkip<18> reserved;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.reserved); }
};

// A notice that carries nothing but its opcode.
struct sCU_OSTREVIAMEMBERIP_NFY : CVyrWirePacket<sCU_OSTREVIAMEMBERIP_NFY, CU_OSTREVIAMEMBERIP_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
