// The character state State_SocialAction: social animation.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActSocialActionState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActSocialActionState, 10)
public:
    CQelFSMCharActSocialActionState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActSocialActionState; }
};
