// A vehicle driven by keys or to a clicked point; a click while keys drive,
// or keys while it drives to a point, swap the behaviour in place.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleMoveState : public CQelFSMVehicleActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleMoveState, 50)
public:
    CQelFSMVehicleMoveState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMVehicleMoveState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    void StartMove(std::uint32_t kind);

    // 0 none, 1 keys, 2 a destination.
    std::uint32_t m_uiMoveKind = 0;
};
