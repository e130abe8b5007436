// The character state State_Charging: points gathered while the key is held;
// the release plays the end, and the state ends with it or 2 s later.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActChargingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActChargingState, 50)
public:
    CQelFSMCharActChargingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActChargingState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::int32_t m_bCharging = 1;
    float m_fReleaseTime = 0.0f;
};
