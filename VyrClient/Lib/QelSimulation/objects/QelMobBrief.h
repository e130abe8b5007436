// A monster's brief as the simulation keeps it, filled from the record its
// spawn carries.
#pragma once

#include <cstddef>
#include <cstdint>

// The NPC brief's first fields, then the monster's own.
struct sMOB_BRIEF {
    std::uint32_t tblidx;
    std::uint32_t dwCurLP;
    std::uint16_t wCurEP;
    std::uint32_t dwMaxLP;
    std::uint16_t wMaxEP;
    float fLastWalkingSpeed;
    float fLastRunningSpeed;
    std::uint8_t abyUnread0[12];
    std::uint16_t wAttackSpeedRate;
    std::uint8_t abyUnread1[4];
    std::uint32_t secondTblidx;
    std::uint8_t abyUnread2[6];
    std::uint8_t bHaveWishgem;
};
