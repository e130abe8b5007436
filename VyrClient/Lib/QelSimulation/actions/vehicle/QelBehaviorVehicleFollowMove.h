// A vehicle following a target along a path traced again whenever the
// target has moved on; half speed when near, done within reach.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMouseMove.h"

class CQelBehaviorVehicleFollowMove : public CQelBehaviorVehicleMouseMove
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorVehicleFollowMove, 50)
public:
    static constexpr float kNearDistance = 10.0f;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorVehicleFollowMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    // 0 when the target is gone or within reach.
    virtual int UpdateTargetPos();

private:
    RwV3d m_vTargetPos{};
    bool m_bNear = false;
};
