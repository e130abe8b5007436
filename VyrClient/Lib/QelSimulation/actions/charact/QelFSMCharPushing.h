// The character state State_Pushing: a shove the server reports, towards
// the point it names.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharPushing : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharPushing, 10)
public:
    CQelFSMCharPushing();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharPushing; }
    void Enter() override;
};
