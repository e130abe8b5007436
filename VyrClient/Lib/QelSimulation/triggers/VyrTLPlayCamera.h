// The camera turned to a monster or an NPC of a table index, or to a place;
// a character not yet in the world holds the step until it comes.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CVyrTLPlayCamera : public CVyrTLEntity
{
public:
    static constexpr std::uint32_t kMonster = 0, kNpc = 1, kPlace = 2;

    CVyrTLPlayCamera() = default;
    CVyrTLPlayCamera(std::uint32_t kind, std::uint32_t tblidx, RwV3d position);
    void Update(float elapsed) override;

private:
    std::uint32_t m_uiKind = kMonster;
    std::uint32_t m_uiTblIdx = 0xFFFFFFFF;
    RwV3d m_vPos{0, 0, 0};
};
