// A skill that warps its user in front of its target, facing it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSkillMove.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharActiveWarp : public CQelBehaviorCharSkillMove
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharActiveWarp)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharActiveWarp; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }

protected:
    void OnTrigger(CQelSob* target) override;
};
