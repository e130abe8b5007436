// The brief record of a monster as the game server sends it, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The NPC brief's first 40 bytes, then the monster's own.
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
#pragma pack(pop)
static_assert(offsetof(sMOB_BRIEF, wAttackSpeedRate) == 36);
static_assert(offsetof(sMOB_BRIEF, secondTblidx) == 42);
static_assert(offsetof(sMOB_BRIEF, bHaveWishgem) == 52);
static_assert(sizeof(sMOB_BRIEF) == 53);
