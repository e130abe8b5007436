// A vehicle driven to a clicked point along a smooth path: out of its
// present heading, then round to the destination, turning at a limited rate.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMoveBase.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/VyrHermiteMoveSpline.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorVehicleMouseMove : public CQelBehaviorVehicleMoveBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorVehicleMouseMove, 50)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorVehicleMouseMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void UpdateData() override;
    // The path from the vehicle to the point: a swing 2 out towards it and 1
    // along the present heading, then the point.
    virtual void InitTraceOfMoving(RwV3d destination);

    const CVyrHermiteMoveSpline& GetPath() const { return m_Path; }

protected:
    // One step along the path; the follow move leaves out the server's
    // correction and the fall check and always checks for being stuck.
    void MoveAlongPath(float elapsed, float distance, bool follow);

    float m_fTravelled = 0.0f;
    CVyrHermiteMoveSpline m_Path;
};
