#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharKeepingEffect.h"

QEL_DEFINE_FREELIST(CQelFSMCharKeepingEffect)

CQelFSMCharKeepingEffect::CQelFSMCharKeepingEffect()
{
    SetStateId(56);
    SetStateName("State_KeepingEffect");
    SetFlags(0x02001000);
}
