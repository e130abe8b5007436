#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActPrivateShopState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActPrivateShopState)

CQelFSMCharActPrivateShopState::CQelFSMCharActPrivateShopState()
{
    SetStateId(43);
    SetStateName("State_PrivateShop");
    SetFlags(0x070077ff);
}
