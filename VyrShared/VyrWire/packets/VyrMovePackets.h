// The game server's movement and fighting notices of every object: follows,
// headings, jumps, move patterns, fighting mode, blows and special attacks,
// guard notices and social actions. A compressed direction is three i16 of
// the unit vector times 10000 (shared/rules/QelCompress.h).
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrCompressRecords.h"

struct sGU_CHAR_FOLLOW_MOVE : CVyrWirePacket<sGU_CHAR_FOLLOW_MOVE, GU_CHAR_FOLLOW_MOVE> {
    std::uint32_t dwTimeStamp = 0;
    std::uint32_t hSubject = 0;
    std::uint32_t hTarget = 0;
    float fDistance = 0.0f;
    std::uint8_t byReason = 0;
    std::uint8_t byFormFlag = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.dwTimeStamp, p.hSubject, p.hTarget, p.fDistance, p.byReason, p.byFormFlag);
    }
};

struct sGU_CHAR_CHANGE_HEADING : CVyrWirePacket<sGU_CHAR_CHANGE_HEADING, GU_CHAR_CHANGE_HEADING> {
    std::uint32_t hSubject = 0;
    SCompressedDirectionRecord vNewHeading;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.vNewHeading); }
};

struct sGU_CHAR_CHANGE_DIRECTION_ON_FLOATING
    : CVyrWirePacket<sGU_CHAR_CHANGE_DIRECTION_ON_FLOATING, GU_CHAR_CHANGE_DIRECTION_ON_FLOATING> {
    std::uint32_t hSubject = 0;
    std::uint8_t byDirection = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byDirection); }
};

struct sGU_CHAR_NONBATTLEACTIONPATTERNSET_UNITIDX_NFY
    : CVyrWirePacket<sGU_CHAR_NONBATTLEACTIONPATTERNSET_UNITIDX_NFY, GU_CHAR_NONBATTLEACTIONPATTERNSET_UNITIDX_NFY> {
    std::uint32_t hSubject = 0;
    std::uint8_t byUnitIdx = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.byUnitIdx); }
};

struct sGU_CHAR_FIGHTING_MODE : CVyrWirePacket<sGU_CHAR_FIGHTING_MODE, GU_CHAR_FIGHTING_MODE> {
    std::uint32_t hSubject = 0;
    std::uint8_t bFightingMode = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.bFightingMode); }
};

struct sGU_CHAR_JUMP : CVyrWirePacket<sGU_CHAR_JUMP, GU_CHAR_JUMP> {
    std::uint32_t hSubject = 0;
    SCompressedDirectionRecord vCurDir;
    SCompressedDirectionRecord vJumpDir;
    std::uint8_t byMoveDirection = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.vCurDir, p.vJumpDir, p.byMoveDirection); }
};

struct sGU_CHAR_CHANGE_JUMP_DIRECTION : CVyrWirePacket<sGU_CHAR_CHANGE_JUMP_DIRECTION, GU_CHAR_CHANGE_JUMP_DIRECTION> {
    std::uint32_t hSubject = 0;
    SCompressedDirectionRecord vJumpDir;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.vJumpDir); }
};

struct sGU_CHAR_JUMP_END : CVyrWirePacket<sGU_CHAR_JUMP_END, GU_CHAR_JUMP_END> {
    std::uint32_t hSubject = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject); }
};

// What a blow gave back to the attacker's LP and EP: 16 bytes on the wire,
// each word on its four-byte boundary (the simulation keeps the same four
// fields packed, in 10). The u8 at 0, u32 at 4, u8 at 8 and u32 at 12 are this
// project's reading of the record's bytes; with it a blow's body is 53 bytes.
struct SLpEpRecoveredRecord : CVyrWireRecord<SLpEpRecoveredRecord> {
    std::uint8_t bIsLpRecoveredWhenHit = 0;
    WireSkip<3> lpPadding;
    std::uint32_t dwLpRecovered = 0;
    std::uint8_t bIsEpRecoveredWhenHit = 0;
    WireSkip<3> epPadding;
    std::uint32_t dwEpRecovered = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.bIsLpRecoveredWhenHit, p.lpPadding, p.dwLpRecovered, p.bIsEpRecoveredWhenHit, p.epPadding,
                        p.dwEpRecovered);
    }
};

struct sGU_CHAR_ACTION_ATTACK : CVyrWirePacket<sGU_CHAR_ACTION_ATTACK, GU_CHAR_ACTION_ATTACK> {
    std::uint32_t hSubject = 0;
    std::uint32_t hTarget = 0;
    std::uint32_t dwSyncEventId = 0;
    std::uint8_t byAttackFlags = 0; // bit 0 a chained blow, bits 1-7 the result
    std::uint32_t dwDamage = 0;
    std::uint8_t byAttackSequence = 0;
    float fReflectedDamage = 0.0f;
    std::uint8_t byBlocking = 0;
    WireSkip<12> unread;
    SLpEpRecoveredRecord lpEpRecovered;
    static auto Fields(auto& p)
    {
        return std::tie(p.hSubject, p.hTarget, p.dwSyncEventId, p.byAttackFlags, p.dwDamage, p.byAttackSequence,
                        p.fReflectedDamage, p.byBlocking, p.unread, p.lpEpRecovered);
    }
};

struct sGU_CHAR_SPECIAL_ATTACK : CVyrWirePacket<sGU_CHAR_SPECIAL_ATTACK, GU_CHAR_SPECIAL_ATTACK> {
    std::uint32_t hSubject = 0;
    std::uint32_t hTarget = 0;
    std::uint8_t byAttackType = 0;
    std::uint8_t bySourceType = 0;
    std::uint32_t tblidxSource = 0;
    std::uint8_t byAttackResult = 0;
    std::uint32_t dwDamage = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hSubject, p.hTarget, p.byAttackType, p.bySourceType, p.tblidxSource, p.byAttackResult,
                        p.dwDamage);
    }
};

struct sGU_CHAR_BLOCK_MODE_COOL_TIME_NFY
    : CVyrWirePacket<sGU_CHAR_BLOCK_MODE_COOL_TIME_NFY, GU_CHAR_BLOCK_MODE_COOL_TIME_NFY> {
    std::uint32_t dwCoolTimeRemaining = 0;
    static auto Fields(auto& p) { return std::tie(p.dwCoolTimeRemaining); }
};

struct sGU_CHAR_GUARD_CRASHED_NFY : CVyrWirePacket<sGU_CHAR_GUARD_CRASHED_NFY, GU_CHAR_GUARD_CRASHED_NFY> {
    std::uint32_t hSubject = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject); }
};

struct sGU_SOCIAL_ACTION : CVyrWirePacket<sGU_SOCIAL_ACTION, GU_SOCIAL_ACTION> {
    std::uint32_t hSubject = 0;
    std::uint32_t socialActionId = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject, p.socialActionId); }
};
