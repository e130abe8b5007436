// The attacker of a combo springs 12 units up in a third of a second.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelDistTimeSequence;

class CQelBehaviorCharJumpingUp : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharJumpingUp)
public:
    CQelBehaviorCharJumpingUp();
    ~CQelBehaviorCharJumpingUp() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharJumpingUp; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;

private:
    // Owned here: built in Enter and deleted in Exit or the destructor. Update does nothing while
    // it is null.
    CQelDistTimeSequence* m_pCurve = nullptr;
    float m_fElapsed = 0.0f;
    // The curve value already applied to the actor. It has to advance with each position change,
    // or the same rise would be added twice.
    float m_fPrevValue = 0.0f;
};
