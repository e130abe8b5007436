// A skill that warps its user behind its target, facing the way the target
// faces.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSkillMove.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharActiveWarpBackAttack : public CQelBehaviorCharSkillMove
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharActiveWarpBackAttack)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharActiveWarpBackAttack; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override {}
    void Exit() override {}

protected:
    void OnTrigger(CQelSob* target) override;
};
