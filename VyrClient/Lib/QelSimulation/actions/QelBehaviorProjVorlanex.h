// The piercing shot: launches off to one side (or at given angles) and
// accelerates as it curves in on the target.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorProjVorlanex : public CQelBehaviorProjectile
{
    QEL_DECLARE_FREELIST(CQelBehaviorProjVorlanex)
public:
    CQelBehaviorProjVorlanex();

    CQelBehaviorBase* CreateBehaviorFactory() override;
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override;
    void Enter() override;
    void Update(float elapsed) override;

    void SetAngle(float x, float y);

private:
    float m_fTargetHeight = 1.0f;
    std::int32_t m_bAngle = 0;
    float m_fAngleX = 0.0f;
    float m_fAngleY = 0.0f;
};
