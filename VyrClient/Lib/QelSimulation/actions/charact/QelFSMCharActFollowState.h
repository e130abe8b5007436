// The character state State_Follow: walking up to a talk partner or any
// followed object, switching between the ground and the water moves on the way.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActFollowState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActFollowState, 50)
public:
    CQelFSMCharActFollowState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActFollowState; }
    void Enter() override;
    void Update(float elapsed) override;

private:
    std::uint8_t m_byForm = 0;
};
