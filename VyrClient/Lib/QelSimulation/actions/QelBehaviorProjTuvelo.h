// The curving shot: homes in, then circles half round its target before it
// strikes.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorProjTuvelo : public CQelBehaviorProjectile
{
    QEL_DECLARE_FREELIST(CQelBehaviorProjTuvelo)
public:
    CQelBehaviorProjTuvelo();

    CQelBehaviorBase* CreateBehaviorFactory() override;
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override;
    void Enter() override;
    void Update(float elapsed) override;

private:
    float m_fTargetHeight = 1.0f;
    std::uint8_t m_byPhase = 0; // 0 approach, 1 circling
    float m_fTurnAngle = 0.0f;  // degrees
};
