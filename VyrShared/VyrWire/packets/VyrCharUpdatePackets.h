// The game server's character updates (life, energy, RP and its balls,
// experience and level, speeds, looks, conditions and aspects, money, points,
// reputation, class), the bind reply, the refusal of a request in the
// character's state, the party selection states and the dungeon replies and
// notices.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrCharStateRecords.h"
#include "VyrShared/VyrWire/records/VyrSpawnBriefRecords.h"

// The LP lands with the blow that carries the same synchronisation id.
struct sGU_UPDATE_CHAR_LP : CVyrWirePacket<sGU_UPDATE_CHAR_LP, GU_UPDATE_CHAR_LP> {
    std::uint32_t hSubject = 0;
    std::uint32_t dwSyncId = 0;
    std::uint32_t dwCurLP = 0;
    std::uint32_t dwMaxLP = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.dwSyncId, p.dwCurLP, p.dwMaxLP); }
};

struct sGU_UPDATE_CHAR_EP : CVyrWirePacket<sGU_UPDATE_CHAR_EP, GU_UPDATE_CHAR_EP> {
    std::uint32_t hSubject = 0;
    WireSkip<4> unread;
    std::uint16_t wCurEP = 0;
    std::uint16_t wMaxEP = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.unread, p.wCurEP, p.wMaxEP); }
};

struct sGU_UPDATE_CHAR_LP_EP : CVyrWirePacket<sGU_UPDATE_CHAR_LP_EP, GU_UPDATE_CHAR_LP_EP> {
    std::uint32_t hSubject = 0;
    std::uint32_t dwSyncId = 0;
    std::uint32_t dwCurLP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint16_t wMaxEP = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.dwSyncId, p.dwCurLP, p.dwMaxLP, p.wCurEP, p.wMaxEP); }
};

struct sGU_UPDATE_CHAR_RP : CVyrWirePacket<sGU_UPDATE_CHAR_RP, GU_UPDATE_CHAR_RP> {
    std::uint16_t wCurRP = 0;
    std::uint16_t wMaxRP = 0;
    static auto Fields(auto& p) { return std::tie(p.wCurRP, p.wMaxRP); }
};

struct sGU_UPDATE_CHAR_RP_BALL : CVyrWirePacket<sGU_UPDATE_CHAR_RP_BALL, GU_UPDATE_CHAR_RP_BALL> {
    std::uint8_t byCurRPBall = 0;
    std::uint8_t bDropByTime = 0;
    static auto Fields(auto& p) { return std::tie(p.byCurRPBall, p.bDropByTime); }
};

struct sGU_UPDATE_CHAR_RP_BALL_MAX : CVyrWirePacket<sGU_UPDATE_CHAR_RP_BALL_MAX, GU_UPDATE_CHAR_RP_BALL_MAX> {
    std::uint8_t byMaxRPBall = 0;
    static auto Fields(auto& p) { return std::tie(p.byMaxRPBall); }
};

struct sGU_UPDATE_CHAR_EXP : CVyrWirePacket<sGU_UPDATE_CHAR_EXP, GU_UPDATE_CHAR_EXP> {
    std::uint32_t hSubject = 0;
    std::uint32_t dwCurExp = 0;
    std::uint32_t dwIncreasedExp = 0;
    std::uint32_t dwAcquisitionExp = 0;
    std::uint32_t dwBonusExp = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hSubject, p.dwCurExp, p.dwIncreasedExp, p.dwAcquisitionExp, p.dwBonusExp);
    }
};

struct sGU_UPDATE_CHAR_LEVEL : CVyrWirePacket<sGU_UPDATE_CHAR_LEVEL, GU_UPDATE_CHAR_LEVEL> {
    std::uint32_t hSubject = 0;
    std::uint8_t byPrevLevel = 0;
    std::uint8_t byCurLevel = 0;
    std::uint32_t dwMaxExpInThisLevel = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byPrevLevel, p.byCurLevel, p.dwMaxExpInThisLevel); }
};

struct sGU_UPDATE_CHAR_SPEED : CVyrWirePacket<sGU_UPDATE_CHAR_SPEED, GU_UPDATE_CHAR_SPEED> {
    std::uint32_t hSubject = 0;
    float fWalkSpeed = 0.0f;
    float fRunSpeed = 0.0f;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.fWalkSpeed, p.fRunSpeed); }
};

struct sGU_UPDATE_CHAR_ATTACK_SPEEDRATE
    : CVyrWirePacket<sGU_UPDATE_CHAR_ATTACK_SPEEDRATE, GU_UPDATE_CHAR_ATTACK_SPEEDRATE> {
    std::uint32_t hSubject = 0;
    std::uint16_t wAttackSpeedRate = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.wAttackSpeedRate); }
};

struct sGU_UPDATE_ITEM_EQUIP : CVyrWirePacket<sGU_UPDATE_ITEM_EQUIP, GU_UPDATE_ITEM_EQUIP> {
    std::uint32_t hSubject = 0;
    std::uint8_t byPos = 0;
    SCharEquipBriefRecord sItemBrief;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byPos, p.sItemBrief); }
};

struct sGU_UPDATE_CHAR_CONDITION : CVyrWirePacket<sGU_UPDATE_CHAR_CONDITION, GU_UPDATE_CHAR_CONDITION> {
    std::uint32_t hSubject = 0;
    std::uint64_t qwCharConditionFlag = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.qwCharConditionFlag); }
};

struct sGU_UPDATE_CHAR_ASPECT_STATE : CVyrWirePacket<sGU_UPDATE_CHAR_ASPECT_STATE, GU_UPDATE_CHAR_ASPECT_STATE> {
    std::uint32_t hSubject = 0;
    SAspectStateRecord aspectState;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.aspectState); }
};

struct sGU_UPDATE_CHAR_KOLDA : CVyrWirePacket<sGU_UPDATE_CHAR_KOLDA, GU_UPDATE_CHAR_KOLDA> {
    WireSkip<4> unread;
    std::uint32_t dwKolda = 0;
    std::uint8_t bIsPickUp = 0;
    std::uint8_t byChangeType = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.dwKolda, p.bIsPickUp, p.byChangeType); }
};

struct sGU_UPDATE_CHAR_TREVIK_POINT : CVyrWirePacket<sGU_UPDATE_CHAR_TREVIK_POINT, GU_UPDATE_CHAR_TREVIK_POINT> {
    std::uint32_t dwTrevikPoint = 0;
    static auto Fields(auto& p) { return std::tie(p.dwTrevikPoint); }
};

// The attributes that changed: a bit mask of `byAttributeTotalCount` bits,
// then each set attribute's value. The rest's bound holds the whole mask and
// every attribute at once with room to spare; bytes past it are never read.
struct sGU_AVATAR_ATTRIBUTE_UPDATE : CVyrWirePacket<sGU_AVATAR_ATTRIBUTE_UPDATE, GU_AVATAR_ATTRIBUTE_UPDATE> {
    std::uint32_t hHandle = 0;
    std::uint8_t byAttributeTotalCount = 0;
    WireRest<1024> abyFlexibleField;
    static auto Fields(auto& p) { return std::tie(p.hHandle, p.byAttributeTotalCount, p.abyFlexibleField); }
};

struct sGU_UPDATE_CHAR_REPUTATION : CVyrWirePacket<sGU_UPDATE_CHAR_REPUTATION, GU_UPDATE_CHAR_REPUTATION> {
    std::uint32_t dwReputation = 0;
    static auto Fields(auto& p) { return std::tie(p.dwReputation); }
};

struct sGU_CHAR_IS_BATTLE_COMBATING : CVyrWirePacket<sGU_CHAR_IS_BATTLE_COMBATING, GU_CHAR_IS_BATTLE_COMBATING> {
    std::uint8_t bIsBattle = 0;
    static auto Fields(auto& p) { return std::tie(p.bIsBattle); }
};

struct sGU_CHAR_CONVERT_CLASS : CVyrWirePacket<sGU_CHAR_CONVERT_CLASS, GU_CHAR_CONVERT_CLASS> {
    std::uint32_t hSubject = 0;
    std::uint8_t byClass = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byClass); }
};

struct sGU_CHILD_ADULT_SWITCHED_NFY : CVyrWirePacket<sGU_CHILD_ADULT_SWITCHED_NFY, GU_CHILD_ADULT_SWITCHED_NFY> {
    std::uint32_t hSubject = 0;
    std::uint8_t bIsAdult = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.bIsAdult); }
};

struct sGU_AVATAR_CHAR_TITLE_SELECT_NFY
    : CVyrWirePacket<sGU_AVATAR_CHAR_TITLE_SELECT_NFY, GU_AVATAR_CHAR_TITLE_SELECT_NFY> {
    std::uint32_t hSubject = 0;
    std::uint32_t tblidxTitle = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.tblidxTitle); }
};

struct sGU_CHAR_REFRESH_BATTLE_ATTRIBUTE_MODIFIER
    : CVyrWirePacket<sGU_CHAR_REFRESH_BATTLE_ATTRIBUTE_MODIFIER, GU_CHAR_REFRESH_BATTLE_ATTRIBUTE_MODIFIER> {
    std::uint32_t hSubject = 0;
    WireArray<float, 10> afModifier;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.afModifier); }
};

struct sGU_CHAR_BIND_RES : CVyrWirePacket<sGU_CHAR_BIND_RES, GU_CHAR_BIND_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byBindType = 0;
    std::uint32_t dwValue1 = 0;
    std::uint32_t dwValue2 = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byBindType, p.dwValue1, p.dwValue2); }
};

// The server refused a request in the state the character is in.
struct sGU_CHAR_STATE_WRONG : CVyrWirePacket<sGU_CHAR_STATE_WRONG, GU_CHAR_STATE_WRONG> {
    std::uint16_t wOpCodeRequest = 0;
    std::uint32_t hSubject = 0;
    std::uint8_t byServerState = 0;
    static auto Fields(auto& p) { return std::tie(p.wOpCodeRequest, p.hSubject, p.byServerState); }
};

struct sGU_PARTY_SELECT_STATE_NFY : CVyrWirePacket<sGU_PARTY_SELECT_STATE_NFY, GU_PARTY_SELECT_STATE_NFY> {
    std::uint32_t hTarget = 0;
    std::uint8_t bySelectState = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.bySelectState); }
};

struct sGU_PARTY_SELECT_STATE_RES : CVyrWirePacket<sGU_PARTY_SELECT_STATE_RES, GU_PARTY_SELECT_STATE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t bySelectState = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.bySelectState); }
};

struct sGU_PARTY_SELECT_STATE_INIT_NFY
    : CVyrWirePacket<sGU_PARTY_SELECT_STATE_INIT_NFY, GU_PARTY_SELECT_STATE_INIT_NFY> {
    std::uint8_t bySelectState = 0;
    std::uint32_t dwTime = 0;
    std::uint8_t bFlag = 0;
    static auto Fields(auto& p) { return std::tie(p.bySelectState, p.dwTime, p.bFlag); }
};

// Its result one byte later than the other replies'.
struct sGU_ULTIMATE_DUNGEON_ENTER_RES : CVyrWirePacket<sGU_ULTIMATE_DUNGEON_ENTER_RES, GU_ULTIMATE_DUNGEON_ENTER_RES> {
    WireSkip<1> unread;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode); }
};

struct sGU_BATTLE_DUNGEON_STATE_UPATE_NFY
    : CVyrWirePacket<sGU_BATTLE_DUNGEON_STATE_UPATE_NFY, GU_BATTLE_DUNGEON_STATE_UPATE_NFY> {
    std::uint8_t byState = 0;
    WireArray<std::uint32_t, 3> adwValue;
    static auto Fields(auto& p) { return std::tie(p.byState, p.adwValue); }
};

struct sGU_BATTLE_DUNGEON_LIMIT_TIME_START_NFY
    : CVyrWirePacket<sGU_BATTLE_DUNGEON_LIMIT_TIME_START_NFY, GU_BATTLE_DUNGEON_LIMIT_TIME_START_NFY> {
    std::uint32_t dwLimitTime = 0;
    static auto Fields(auto& p) { return std::tie(p.dwLimitTime); }
};

// The dungeon's notices that carry their opcode alone.
template <eVyrOpcode Opcode>
struct SDungeonSignal : CVyrWirePacket<SDungeonSignal<Opcode>, Opcode> {
    static auto Fields(auto&) { return std::tie(); }
};
using sGU_BATTLE_DUNGEON_STAGE_CLEAR_NFY = SDungeonSignal<GU_BATTLE_DUNGEON_STAGE_CLEAR_NFY>;
using sGU_BATTLE_DUNGEON_LIMIT_TIME_END_NFY = SDungeonSignal<GU_BATTLE_DUNGEON_LIMIT_TIME_END_NFY>;
using sGU_BATTLE_DUNGEON_REWARD_FINISH_NFY = SDungeonSignal<GU_BATTLE_DUNGEON_REWARD_FINISH_NFY>;

// ---- the requests the game-server builder writes

struct sUG_BATTLE_DUNGEON_LEAVE_REQ : CVyrWirePacket<sUG_BATTLE_DUNGEON_LEAVE_REQ, UG_BATTLE_DUNGEON_LEAVE_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

// Notices that carry nothing but their opcode.
struct sGU_CHAR_RANKPOINT_RESET_NFY : CVyrWirePacket<sGU_CHAR_RANKPOINT_RESET_NFY, GU_CHAR_RANKPOINT_RESET_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
struct sGU_BATTLE_DUNGEON_FAIL_NFY : CVyrWirePacket<sGU_BATTLE_DUNGEON_FAIL_NFY, GU_BATTLE_DUNGEON_FAIL_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
