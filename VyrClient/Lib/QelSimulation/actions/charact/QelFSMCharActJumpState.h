// The character state State_Jump: a jump from take-off to landing. Keys
// steer it and wait for the landing, a dash cuts it short, and the server's
// moves wait for its jump end.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMFrameSkip.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActJumpState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActJumpState, 50)
public:
    CQelFSMCharActJumpState();
    ~CQelFSMCharActJumpState() override;
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActJumpState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

    std::int32_t IsJumpEnded() const { return m_bJumpEnded; }

private:
    std::int32_t m_bJumpEnded = 0;
    CQelFSMFrameSkip m_FrameSkip;
};
