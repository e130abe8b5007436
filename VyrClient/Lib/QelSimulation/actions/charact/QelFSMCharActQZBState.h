// The character state State_QZB: a combo's steps played one by one, moves,
// rises, falls and hits; the steps the server resolved before this client
// showed the combo run hidden a hundred times faster.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobElapsedController;

class CQelFSMCharActQZBState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActQZBState, 10)
public:
    CQelFSMCharActQZBState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActQZBState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    void EnableSimulation(int on);
    float GetFirstSkillRange();
    void NextStepProc();

private:
    void Forward();

    std::int32_t m_bSimulation = 0;
    std::uint32_t m_uiEndPhase = 0; // 0 steps running, 1 no further step, 2 final descent
    std::uint8_t m_byStep = 0;
    std::uint8_t m_byCameraStep = 0;
    std::int32_t m_bScriptHooks = 1;
    std::uint32_t m_uiStepSkill = 0xFFFFFFFF;
    std::uint8_t m_byStepKind = 0;
    CQelSobElapsedController* m_pActorElapsed = nullptr;
    CQelSobElapsedController* m_pTargetElapsed = nullptr;
    // The requests' tickets: the hundredfold pace may have ended by itself before the state ends it.
    std::uint32_t m_uiActorElapsedTicket = 0;
    std::uint32_t m_uiTargetElapsedTicket = 0;
};
