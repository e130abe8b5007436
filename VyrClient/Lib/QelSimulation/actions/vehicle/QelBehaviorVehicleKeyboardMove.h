// A vehicle driven by the direction keys: ramped speed, hover, slope tilt.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelMsCarry.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMoveBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorVehicleKeyboardMove : public CQelBehaviorVehicleMoveBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorVehicleKeyboardMove, 50)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorVehicleKeyboardMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    // The move rule takes whole milliseconds; the rest of a frame is carried over.
    CQelMsCarry m_MsCarry;
};
