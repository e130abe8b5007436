// The character state State_AirJump: a jump started in the air, the rise of
// the air move; keys steer it as a jump's do.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMFrameSkip.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActAirJumpState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActAirJumpState, 50)
public:
    CQelFSMCharActAirJumpState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActAirJumpState; }
    void Enter() override;
    void Update(float elapsed) override;

private:
    CQelFSMFrameSkip m_FrameSkip;
};
