// The character state State_OnVehicle: a passenger hidden and carried by a
// vehicle object until the server sets it down, then dropped from 2 above
// the ground with a short landing.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActOnVehicle : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActOnVehicle, 10)
public:
    CQelFSMCharActOnVehicle();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActOnVehicle; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
    void SetRideOn(int on, RwV3d position);

    std::uint8_t GetPhase() const { return m_byPhase; }

private:
    // The carrier by serial: a posted deletion leaves nothing dangling.
    std::uint32_t m_hVehicleSerialId = 0xFFFFFFFF;
    // 0 riding, 1 falling, 2 landed.
    std::uint8_t m_byPhase = 0;
    RwV3d m_vFallPos{};
    float m_fFallSpeed = 0.0f;
};
