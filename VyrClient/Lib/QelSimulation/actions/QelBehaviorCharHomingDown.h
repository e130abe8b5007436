// A combo's character comes down 20 units in 0.866 s, or to the ground when
// that is nearer, and lands.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelDistTimeSequence;

class CQelBehaviorCharHomingDown : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharHomingDown)
public:
    CQelBehaviorCharHomingDown();
    ~CQelBehaviorCharHomingDown() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharHomingDown; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    void UpdateHomingDown(float elapsed);
    void StartLanding();

    // Owned: made in Enter, destroyed in Exit or, failing that, in the destructor.
    CQelDistTimeSequence* m_pCurve = nullptr;
    float m_fElapsed = 0.0f;
    // Curve distance already taken off the height.
    float m_fPrevValue = 0.0f;
    std::int32_t m_bCurveDone = 0;
    // Set by StartLanding; keeps the landing animation from being started again and lets its end
    // finish the behaviour.
    std::int32_t m_bLanding = 0;
    // Cleared in Enter when the falling animation is not there; the landing animation is then left
    // out.
    std::int32_t m_bHomingMode = 1;
};
