// An NPC's brief as the simulation keeps it, filled from the record its
// spawn carries.
#pragma once

#include <cstddef>
#include <cstdint>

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
