// The character state State_FightingFollow: closing in on an attack target.
// The avatar tells the server it chases, and is in attack mode while it does.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFightingFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFightingFollowState, 50)
public:
    CQelFSMCharActFightingFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFightingFollowState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;

private:
    std::uint8_t m_byForm = 0;
};
