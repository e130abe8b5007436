// The character state State_AirAccel: a flying acceleration. Another
// client's actor runs it on the frame-skip scheduler's frames, catching up
// with the time it skipped; an item used meanwhile waits for its end.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActAirAccelState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActAirAccelState, 50)
public:
    CQelFSMCharActAirAccelState();
    ~CQelFSMCharActAirAccelState() override;
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActAirAccelState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    int m_hFrameSkip = -1;
    float m_fElapsed = 0.0f;
};
