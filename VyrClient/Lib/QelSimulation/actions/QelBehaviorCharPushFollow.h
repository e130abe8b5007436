// The attacker following a target it pushes: it moves along the push over
// the time until the next blow, around walls, and makes up the rest at once
// when it is stopped early.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

class CQelBehaviorCharPushFollow : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharPushFollow)
public:
    CQelBehaviorCharPushFollow();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharPushFollow; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    // Speed: the fraction of the push covered per second.
    void SetPush(float speed, const RwV3d& push)
    {
        m_fSpeed = speed;
        m_vPushDir = push;
    }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg&) override { return 1; }

    float GetProgress() const { return m_fProgress; }

private:
    void MoveBy(float fraction);

    float m_fSpeed = 2.0f;
    float m_fProgress = 0.0f;
    RwV3d m_vPushDir{};
};
