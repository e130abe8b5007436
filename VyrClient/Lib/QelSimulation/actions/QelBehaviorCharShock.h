// The jolt a plain hit gives its target: away from the attacker and back in
// 0.1 s, restarted by every further hit while it runs.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

class CQelDistTimeSequence;

class CQelBehaviorCharShock : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharShock)
public:
    static constexpr float kDuration = 0.1f;

    CQelBehaviorCharShock();
    ~CQelBehaviorCharShock() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharShock; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    void UpdateData() override;

    float GetElapsedTime() const { return m_fElapsedTime; }

private:
    // A shock whose attacker has left has nothing to move away from.
    void Start();
    // Moves by the curve's change from the elapsed time to `to`.
    void Shake(float to);
    void DestroyCurve();

    RwV3d m_vShockDir{};
    RwV3d m_vBasePos{};
    float m_fElapsedTime = 0.0f;
    float m_fWeight = 1.0f;
    CQelDistTimeSequence* m_pCurve = nullptr;
};
