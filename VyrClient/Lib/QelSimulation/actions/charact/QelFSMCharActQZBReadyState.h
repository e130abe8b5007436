// The character state State_QZBReady: the battle stance in which the combo's
// request goes out; the server's combo message then starts it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActQZBReadyState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBReadyState, 10)
public:
    CQelFSMCharActQZBReadyState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBReadyState; }
    void Enter() override;
};
