// The push a hit gives its target along the hit's push vector: 0.3 s,
// restarted by every further push hit. Its movement joins with the
// world-height and collision rules; so far it keeps the time only.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharPush : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharPush)
public:
    static constexpr float kDuration = 0.3f;

    CQelBehaviorCharPush();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharPush; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void UpdateData() override;

    float GetElapsedTime() const { return m_fElapsedTime; }

private:
    float m_fElapsedTime = 0.0f;
};
