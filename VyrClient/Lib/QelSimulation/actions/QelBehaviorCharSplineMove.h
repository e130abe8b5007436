// A move along a named direction spline, as the server orders it: on the
// ground (following the terrain) or in the air, from the actor's location.
// A spline the direction-spline container does not hold ends the move at once.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <memory>

class CQelDTProp;
class CQelDTSplineNode;

class CQelBehaviorCharSplineMove : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorCharSplineMove, 10)
public:
    CQelBehaviorCharSplineMove();
    ~CQelBehaviorCharSplineMove() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharSplineMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;

private:
    std::unique_ptr<CQelDTSplineNode> m_pSplineNode;
    const CQelDTProp* m_pSpline = nullptr;
};
