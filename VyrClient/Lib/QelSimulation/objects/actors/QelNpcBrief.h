// The brief record of an NPC as the game server sends it, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct sNPC_BRIEF {
    std::uint32_t tblidx;
    std::uint32_t dwCurLP;
    std::uint16_t wCurEP;
    std::uint32_t dwMaxLP;
    std::uint16_t wMaxEP;
    float fLastWalkingSpeed;
    float fLastRunningSpeed[4];
    std::uint16_t wAttackSpeedRate;
    float fSkillAnimationSpeedModifier;
    std::uint32_t dwReserved;
    std::uint32_t dwNickName;
    std::uint8_t bySizeRate;
    std::uint8_t byReserved;
};
#pragma pack(pop)
static_assert(offsetof(sNPC_BRIEF, fLastWalkingSpeed) == 16);
static_assert(offsetof(sNPC_BRIEF, wAttackSpeedRate) == 36);
static_assert(offsetof(sNPC_BRIEF, dwNickName) == 46);
static_assert(sizeof(sNPC_BRIEF) == 52);
