// The character state State_KeepingEffect: a lasting skill's start, loop
// and end animations while the server keeps the actor in it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharKeepingEffect : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharKeepingEffect, 10)
public:
    CQelFSMCharKeepingEffect();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharKeepingEffect; }
    void Enter() override;
    void Update(float) override {}
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::uint32_t m_uiLoopAnim = 0xFFFF;
    std::uint32_t m_uiEndAnim = 0xFFFF;
};
