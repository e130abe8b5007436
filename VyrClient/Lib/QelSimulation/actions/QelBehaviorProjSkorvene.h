// The zone shot: appears beside its target, bobs there for its delay, then
// strikes.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorProjSkorvene : public CQelBehaviorProjectile
{
    QEL_DECLARE_FREELIST(CQelBehaviorProjSkorvene)
public:
    CQelBehaviorProjSkorvene();

    CQelBehaviorBase* CreateBehaviorFactory() override;
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override;
    void Enter() override;
    void Update(float elapsed) override;

    void SetCreateTargetOffset(const RwV3d& offset) { m_vCreateOffset = offset; }
    void SetDelayTime(float seconds) { m_fDelayTime = seconds; }
    // The bobbing curve's height at a phase in [0, 1).
    static float BobHeight(float phase);

private:
    void UpdateWait(float elapsed);
    void UpdateLoop(float elapsed);

    float m_fTargetHeight = 1.0f;
    RwV3d m_vCreateOffset{0.0f, 0.0f, 0.0f};
    float m_fDelayTime = 1.0f;
    float m_fWaitTime = 0.0f;
    float m_fBobPhase = 0.0f;
    RwV3d m_vSpawnPos{0.0f, 0.0f, 0.0f};
    std::int32_t m_bStriking = 0;
};
