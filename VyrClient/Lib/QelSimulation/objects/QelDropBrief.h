// Money and items lying in the world as the simulation keeps them, filled
// from their spawn records: the brief, then where it lies and how it came
// there.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"

#include <cstdint>

// The kinds of a world item's creation.
inline constexpr std::int32_t kWorldDropMoney = 5, kWorldDropItem = 6;

struct sMONEY_BRIEF {
    std::uint32_t dwKolda;
};

struct sMONEY_DROP_INFO {
    float afLoc[3];
    std::uint8_t byNewDrop; // 1: just dropped, so the drop is shown
};

struct sITEM_DROP_INFO {
    float afLoc[3];
    std::uint8_t bNeedToIdentify;
    std::uint8_t byFlags; // bit 0: just dropped
};
