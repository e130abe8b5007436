// A skill that pulls its target to its user.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSkillMove.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharActivePull : public CQelBehaviorCharSkillMove
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharActivePull)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharActivePull; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    // Overrides with an empty body, so entering this skill runs none of the inherited Enter code.
    void Enter() override {}

protected:
    // Moves the target and not the user; a null target leaves everything in place.
    void OnTrigger(CQelSob* target) override;
};
