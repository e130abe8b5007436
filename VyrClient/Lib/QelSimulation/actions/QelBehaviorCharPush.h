// The push a hit gives its target along the hit's push vector: 0.3 s on a
// fixed curve, restarted towards the sum of both pushes by every further
// push hit. The avatar tells the server where it came to rest.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

class CQelDistTimeSequence;

class CQelBehaviorCharPush : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharPush)
public:
    static constexpr float kDuration = 0.3f;

    CQelBehaviorCharPush();
    ~CQelBehaviorCharPush() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharPush; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    void UpdateData() override;

    float GetElapsedTime() const { return m_fElapsedTime; }

private:
    void Move(float frameTime);
    void DestroyCurve();

    RwV3d m_vPushDir{};
    float m_fPrevValue = 0.0f;
    float m_fElapsedTime = 0.0f;
    float m_fScale = 1.0f;
    RwV3d m_vDest{};
    CQelDistTimeSequence* m_pCurve = nullptr;
};
