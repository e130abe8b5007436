// After a transformation: the avatar stands exhausted, as in Idle but with
// almost everything blocked, until a knock-down or the server ends it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActIdleState.h"

class CQelFSMCharTransformSequela : public CQelFSMCharActIdleState
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharTransformSequela, 10)
public:
    static constexpr unsigned int kSequelaAnim = 50; // NML_TRANSFORM_SEQUELA

    CQelFSMCharTransformSequela();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharTransformSequela; }
    void Enter() override;
    int HandleEvents(RWS::CMsg& msg) override;
    void SetAnim(std::uint8_t kind) override;
    void ChangeIdleState(std::uint8_t idleState) override;
};
