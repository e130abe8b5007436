// A character hit: it turns to its attacker and plays the hurt, guard or
// dodge animation that fits the hit; a further hit starts it again.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

struct SHitStuff;

class CQelBehaviorCharHurt : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharHurt)
public:
    CQelBehaviorCharHurt();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharHurt; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    void SetAnim(const SHitStuff& hit);
};
