// The first state of a new character: hidden, playing its idle loop, until
// the ground under it can be measured twice; then it spawns.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActCreateState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActCreateState, 50)
public:
    CQelFSMCharActCreateState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActCreateState; }
    void Enter() override;
    void Update(float elapsed) override;
    int IsActorActiveState() override { return 0; }

private:
    std::uint8_t m_byUpdateCount = 0;
};
