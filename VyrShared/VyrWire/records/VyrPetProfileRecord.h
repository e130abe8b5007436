// The head of the avatar's own pet's profile as its information notices
// carry it: what the globals read before the pet is created.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

struct SPetProfileHead : CVyrWireRecord<SPetProfileHead> {
    static constexpr std::size_t kBytes = 13;
    std::uint8_t byPetKind = 0;
    std::uint32_t dwPetId = 0;
    std::uint32_t npcTblidx = 0;
    std::uint32_t hOwner = 0xFFFFFFFF;
    static auto Fields(auto& r) { return std::tie(r.byPetKind, r.dwPetId, r.npcTblidx, r.hOwner); }
};

// The part of the avatar's own pet's profile the pet is made from; the rest
// of the profile is not read.
struct SPetProfileRecord : CVyrWireRecord<SPetProfileRecord> {
    static constexpr std::size_t kBytes = 55;
    SPetProfileHead sHead;
    std::uint32_t dwCurLP = 0;
    std::uint32_t dwMaxLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint16_t wMaxEP = 0;
    float fWalkSpeed = 0.0f;
    float fRunSpeed = 0.0f;
    float fSkillAnimationSpeedModifier = 0.0f;
    std::uint16_t wAttackSpeedRate = 0;
    float fAttackRange = 0.0f;
    std::uint16_t wPhysicalOffence = 0;
    std::uint16_t wPhysicalDefence = 0;
    std::uint16_t wEnergyOffence = 0;
    std::uint16_t wEnergyDefence = 0;
    std::uint16_t wAttackRate = 0;
    std::uint16_t wDodgeRate = 0;
    static auto Fields(auto& r)
    {
        return std::tie(r.sHead, r.dwCurLP, r.dwMaxLP, r.wCurEP, r.wMaxEP, r.fWalkSpeed, r.fRunSpeed,
                        r.fSkillAnimationSpeedModifier, r.wAttackSpeedRate, r.fAttackRange, r.wPhysicalOffence,
                        r.wPhysicalDefence, r.wEnergyOffence, r.wEnergyDefence, r.wAttackRate, r.wDodgeRate);
    }
};
