// The character state State_Blocking: a guard held while the key is; a
// guard crush breaks it and lets hits hurt again half a second later.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActBlockingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActBlockingState, 50)
public:
    CQelFSMCharActBlockingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActBlockingState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::int32_t m_bStaff = 0;
    std::int32_t m_bGuardCrushed = 0;
    float m_fCrushTime = 0.0f;
};
