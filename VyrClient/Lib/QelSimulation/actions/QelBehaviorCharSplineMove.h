// A move along a named direction spline, as the server orders it. A spline
// the direction-spline container does not hold ends the move at once.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorCharSplineMove : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorCharSplineMove, 10)
public:
    CQelBehaviorCharSplineMove() = default;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharSplineMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
};
