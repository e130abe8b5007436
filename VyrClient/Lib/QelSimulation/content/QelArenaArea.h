// The fighting areas of an arena world, from its table record: the arena
// that nobody may leave and the stage inside it that a fighter out of the
// ring may only walk away from.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

struct sWORLD_TBLDAT;

class CQelArenaArea
{
public:
    explicit CQelArenaArea(const sWORLD_TBLDAT& world);

    // The active world's areas when its rule type is one of `ruleTypes`; none otherwise.
    static std::optional<CQelArenaArea> OfActiveWorld(std::initializer_list<std::uint8_t> ruleTypes);

    bool InArena(const RwV3d& at) const;
    // Outside the stage anywhere; inside it only farther from its centre along x and along z alike.
    bool RingOutMayGo(const RwV3d& from, const RwV3d& to) const;

private:
    struct SRect {
        float minX, maxX, minZ, maxZ;
        bool Holds(const RwV3d& at) const;
    };
    static SRect Normalised(float x1, float z1, float x2, float z2);

    SRect m_Arena;
    SRect m_Stage;
};
