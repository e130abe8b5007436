// The briefs of an NPC and of a monster as their spawn records carry them;
// the simulation's own brief types are filled from these.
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
