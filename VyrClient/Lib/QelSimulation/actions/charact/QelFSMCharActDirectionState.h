// The character state State_Direction: a scripted direction or an animation
// ordered by the server or a script, held until its time, its animation or
// the server ends it. After the server's standing of a scripted direction
// the actor fades in and then stands.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobProxySystemEffect;

class CQelFSMCharActDirectionState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDirectionState, 10)
public:
    CQelFSMCharActDirectionState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDirectionState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    std::int32_t m_bTimed = 0;
    float m_fPlayTime = 0.0f;
    float m_fElapsed = 0.0f;
    // 1 while the fade-in after the server's standing runs; the state then ends.
    std::uint8_t m_byWaitPhase = 0;
    std::uint8_t m_byFuncFlag = 2;
    CQelSobProxySystemEffect* m_pFadeEffect = nullptr;
};
