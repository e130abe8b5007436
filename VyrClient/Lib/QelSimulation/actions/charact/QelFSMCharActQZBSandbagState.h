// The character state State_QZBSandbag: a combo's target, helpless while it
// takes the hits, knock-downs and tosses, until the server lets it go.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActQZBSandbagState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBSandbagState, 10)
public:
    CQelFSMCharActQZBSandbagState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBSandbagState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    void DetermineBehavior(RWS::CMsg& msg);
    void BehaviorKnockDownProc();
    void BehaviorTossUp();
    void BehaviorTossDown();
    void BehaviorHomingDown();

private:
    std::int32_t m_bStanding = 0;
    std::uint32_t m_uiPhase = 0; // 4 while tossed up
    std::int32_t m_bFainting = 0;
};
