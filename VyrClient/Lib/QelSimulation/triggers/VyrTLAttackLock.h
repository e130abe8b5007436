// A attack kind locked.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLAttackLock : public CVyrTLEntity
{
public:
    CVyrTLAttackLock() = default;
    CVyrTLAttackLock(std::uint32_t kind);
    void Enter() override;

private:
    // A default-built step keeps 0, which is the normal attack in ETL_ATTACK_TYPE.
    std::uint32_t m_uiKind = 0;
};
