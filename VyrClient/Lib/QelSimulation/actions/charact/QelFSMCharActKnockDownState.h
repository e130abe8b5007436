// The character state State_KnockDown: thrown to the ground by a hit, lying
// until it stands up; fainting on the ground dies there, a further
// knock-down throws it again.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActKnockDownState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActKnockDownState, 10)
public:
    CQelFSMCharActKnockDownState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActKnockDownState; }
    void Enter() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::int32_t m_bCreateKnockDown = 0; // the object came into view lying
};
