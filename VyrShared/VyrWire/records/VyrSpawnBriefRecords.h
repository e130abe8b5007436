// The briefs of a player, an NPC, a monster and a pet as their spawn records
// carry them; the simulation's own brief types are filled from these.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SNpcBriefRecord : CVyrWireRecord<SNpcBriefRecord> {
    static constexpr std::size_t kBytes = 52;
    std::uint32_t tblidx = 0;
    std::uint32_t dwCurLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint16_t wMaxEP = 0;
    float fLastWalkingSpeed = 0.0f;
    WireArray<float, 4> fLastRunningSpeed;
    std::uint16_t wAttackSpeedRate = 0;
    float fSkillAnimationSpeedModifier = 0.0f;
    std::uint32_t dwReserved = 0;
    std::uint32_t dwNickName = 0;
    std::uint8_t bySizeRate = 0;
    std::uint8_t byReserved = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.tblidx, r.dwCurLP, r.wCurEP, r.dwMaxLP, r.wMaxEP, r.fLastWalkingSpeed, r.fLastRunningSpeed,
                        r.wAttackSpeedRate, r.fSkillAnimationSpeedModifier, r.dwReserved, r.dwNickName, r.bySizeRate,
                        r.byReserved);
    }
};

// The NPC brief's first 40 bytes, then the monster's own.
struct SMobBriefRecord : CVyrWireRecord<SMobBriefRecord> {
    static constexpr std::size_t kBytes = 53;
    std::uint32_t tblidx = 0;
    std::uint32_t dwCurLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint16_t wMaxEP = 0;
    float fLastWalkingSpeed = 0.0f;
    float fLastRunningSpeed = 0.0f;
    WireBytes<12> abyUnread0;
    std::uint16_t wAttackSpeedRate = 0;
    WireBytes<4> abyUnread1;
    std::uint32_t secondTblidx = 0;
    WireBytes<6> abyUnread2;
    std::uint8_t bHaveWishgem = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.tblidx, r.dwCurLP, r.wCurEP, r.dwMaxLP, r.wMaxEP, r.fLastWalkingSpeed, r.fLastRunningSpeed,
                        r.abyUnread0, r.wAttackSpeedRate, r.abyUnread1, r.secondTblidx, r.abyUnread2, r.bHaveWishgem);
    }
};

// Another player's summoned pet, as its spawn record carries it.
struct SSummonPetBriefRecord : CVyrWireRecord<SSummonPetBriefRecord> {
    static constexpr std::size_t kBytes = 41;
    std::uint8_t byPetKind = 0;
    std::uint32_t dwPetId = 0;
    std::uint32_t npcTblidx = 0;
    std::uint8_t byReserved0 = 0;
    std::uint32_t hOwner = 0;
    float fLastRunningSpeed = 0.0f;
    std::uint32_t dwReserved1 = 0;
    float fSkillAnimationSpeedModifier = 0.0f;
    std::uint32_t dwCurLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint16_t wMaxEP = 0;
    std::uint16_t wAttackSpeedRate = 0;
    std::uint8_t byReserved2 = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.byPetKind, r.dwPetId, r.npcTblidx, r.byReserved0, r.hOwner, r.fLastRunningSpeed,
                        r.dwReserved1, r.fSkillAnimationSpeedModifier, r.dwCurLP, r.wCurEP, r.dwMaxLP, r.wMaxEP,
                        r.wAttackSpeedRate, r.byReserved2);
    }
};

// An item's look as the others see it: a piece a player wears, and an
// equipment change.
struct SCharEquipBriefRecord : CVyrWireRecord<SCharEquipBriefRecord> {
    static constexpr std::size_t kBytes = 7;
    std::uint32_t tblidx = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byRank = 0;
    std::uint8_t byBattleAttribute = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidx, p.byGrade, p.byRank, p.byBattleAttribute); }
};

namespace vyr_spawn {
inline constexpr std::size_t kNameUnits = 17;
inline constexpr std::size_t kEquipSlots = 17;
} // namespace vyr_spawn

// Another player: who, its looks, life and speeds, what it wears, its emblem
// and title; the bytes the client does not read are kept as they came.
struct SPcBriefRecord : CVyrWireRecord<SPcBriefRecord> {
    static constexpr std::size_t kBytes = 268;
    std::uint32_t charId = 0;
    std::uint32_t tblidx = 0;
    std::uint8_t bIsAdult = 0;
    WireText<vyr_spawn::kNameUnits> awchName;
    WireText<vyr_spawn::kNameUnits> wszGuildName;
    std::uint8_t byFace = 0;
    std::uint8_t byHair = 0;
    std::uint8_t byHairColor = 0;
    std::uint8_t bySkinColor = 0;
    std::uint32_t dwCurLP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint16_t wMaxEP = 0;
    std::uint8_t byLevel = 0;
    float fSpeed = 0.0f;
    float fFlySpeed = 0.0f;
    float fFlyDashSpeed = 0.0f;
    float fFlyAccelSpeed = 0.0f;
    WireArray<SCharEquipBriefRecord, vyr_spawn::kEquipSlots> sItemBrief;
    std::uint16_t wAttackSpeedRate = 0;
    float fSkillAnimationSpeedModifier = 0.0f;
    WireBytes<6> abyEmblem; // type A, colour A, type B, colour B, type C, colour C
    std::uint32_t charTitle = 0;
    WireBytes<8> abyKept;
    std::uint8_t byUnread0 = 0;
    std::uint8_t byAttrKept = 0;
    WireBytes<12> abyUnread1;
    std::uint8_t bInvisibleTitle = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.charId, r.tblidx, r.bIsAdult, r.awchName, r.wszGuildName, r.byFace, r.byHair, r.byHairColor,
                        r.bySkinColor, r.dwCurLP, r.dwMaxLP, r.wCurEP, r.wMaxEP, r.byLevel, r.fSpeed, r.fFlySpeed,
                        r.fFlyDashSpeed, r.fFlyAccelSpeed, r.sItemBrief, r.wAttackSpeedRate,
                        r.fSkillAnimationSpeedModifier, r.abyEmblem, r.charTitle, r.abyKept, r.byUnread0, r.byAttrKept,
                        r.abyUnread1, r.bInvisibleTitle);
    }
};
