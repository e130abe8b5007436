// The beam: flies straight to the point fixed at launch, whatever the target does.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorProjBeam : public CQelBehaviorProjectile
{
    QEL_DECLARE_FREELIST(CQelBehaviorProjBeam)
public:
    CQelBehaviorProjBeam();

    CQelBehaviorBase* CreateBehaviorFactory() override;
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override;
    void Update(float elapsed) override;
};
