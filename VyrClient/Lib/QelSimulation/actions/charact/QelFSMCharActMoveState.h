// A character moving by direction, to a destination or after a target: the
// move behaviour of its form carries the request out; the state ends with
// it, in water, or on a halt.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMFrameSkip.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActMoveState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActMoveState, 50)
public:
    CQelFSMCharActMoveState();
    ~CQelFSMCharActMoveState() override;
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActMoveState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    CQelFSMFrameSkip m_FrameSkip;
};
