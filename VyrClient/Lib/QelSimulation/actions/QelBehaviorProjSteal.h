// The stealing shot: rises above the attacker for its rise time, then turns
// and strikes the target.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorProjSteal : public CQelBehaviorProjectile
{
    QEL_DECLARE_FREELIST(CQelBehaviorProjSteal)
public:
    CQelBehaviorProjSteal();

    CQelBehaviorBase* CreateBehaviorFactory() override;
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override;
    void Enter() override;
    void Update(float elapsed) override;

    static constexpr float kTurnRate = 2.0f;
    static constexpr float kRiseTime = 3.0f;

private:
    void UpdateStrike(float elapsed);

    float m_fTargetHeight = 1.0f;
    float m_fWaitTime = 0.0f;
    std::int32_t m_bStriking = 0;
};
