// The attacker of a combo rises with its target: it waits in its rising
// animation until the target stands still, then takes the target's height.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelBehaviorCharHomingUp : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharHomingUp)
public:
    CQelBehaviorCharHomingUp();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharHomingUp; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;

private:
    std::uint8_t m_byStillCount = 0;
    RwV3d m_vLastTargetPos{};
};
