// The jolt a plain hit gives its target: 0.1 s, restarted by every further
// hit while it runs. Its movement joins with the world-height and collision
// rules; so far it keeps the time only.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharShock : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharShock)
public:
    static constexpr float kDuration = 0.1f;

    CQelBehaviorCharShock();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharShock; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void UpdateData() override;

    float GetElapsedTime() const { return m_fElapsedTime; }

private:
    // A shock whose attacker has left has nothing to move away from.
    void Start();

    float m_fElapsedTime = 0.0f;
};
