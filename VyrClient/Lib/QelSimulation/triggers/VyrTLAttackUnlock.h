// A attack kind unlocked.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLAttackUnlock : public CVyrTLEntity
{
public:
    CVyrTLAttackUnlock() = default;
    CVyrTLAttackUnlock(std::uint32_t kind);
    void Enter() override;

private:
    // Numbered as in ETL_ATTACK_TYPE: 0 normal, 1 skill, 2 both of them.
    std::uint32_t m_uiKind = 0;
};
