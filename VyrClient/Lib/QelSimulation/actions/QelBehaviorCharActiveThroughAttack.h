// A skill that carries its user through its target to the far side.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSkillMove.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharActiveThroughAttack : public CQelBehaviorCharSkillMove
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharActiveThroughAttack)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharActiveThroughAttack; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override {}

protected:
    void OnTrigger(CQelSob* target) override;
};
