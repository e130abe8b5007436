// The character state State_SocialAction: an emote, played once; a staff is
// put away meanwhile.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSocialActionState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSocialActionState, 10)
public:
    CQelFSMCharActSocialActionState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSocialActionState; }
    void Enter() override;
    void Exit() override;
    void Update(float) override {}
    int HandleEvents(RWS::CMsg& msg) override;

private:
    void ShowStaff(int visible);
};
