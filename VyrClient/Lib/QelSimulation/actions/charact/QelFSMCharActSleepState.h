// The character state State_Sleep: asleep in its idle pose under the sleep
// effect, until the server stands it up or a knock-down or slide wakes it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStatusEffect.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSleepState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSleepState, 10)
public:
    CQelFSMCharActSleepState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSleepState; }
    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    CQelFSMCharActStatusEffect m_Effect;
};
