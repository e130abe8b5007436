#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSocialActionState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSocialActionState)

CQelFSMCharActSocialActionState::CQelFSMCharActSocialActionState()
{
    SetStateId(33);
    SetStateName("State_SocialAction");
    SetFlags(0x020010a0);
}
