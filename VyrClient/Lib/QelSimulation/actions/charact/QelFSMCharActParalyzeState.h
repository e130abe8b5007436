// The character state State_Paralyze: paralysed.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActParalyzeState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActParalyzeState, 10)
public:
    CQelFSMCharActParalyzeState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActParalyzeState; }
};
