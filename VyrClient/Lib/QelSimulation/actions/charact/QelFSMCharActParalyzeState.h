// The character state State_Paralyze: frozen in its pose under the paralysis
// effect until the server stands it up.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStatusEffect.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActParalyzeState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActParalyzeState, 10)
public:
    CQelFSMCharActParalyzeState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActParalyzeState; }
    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    float m_fAnimSpeed = 0.0f;
    CQelFSMCharActStatusEffect m_Effect;
};
