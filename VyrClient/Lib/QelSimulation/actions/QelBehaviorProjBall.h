// The homing ball: turns toward the target and flies until it reaches it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorProjBall : public CQelBehaviorProjectile
{
    QEL_DECLARE_FREELIST(CQelBehaviorProjBall)
public:
    CQelBehaviorProjBall();

    CQelBehaviorBase* CreateBehaviorFactory() override;
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override;
    void Enter() override;
    void Update(float elapsed) override;

private:
    float m_fTargetHeight = 1.0f;
};
