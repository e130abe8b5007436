// The character state agent's answers to the state queries and its choice
// of the next state.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActAgent)

namespace {
constexpr std::uint32_t kIdle = 3;
constexpr std::uint32_t kFightingIdle = 19;
} // namespace

int CQelFSMCharActAgent::HandleEvents(RWS::CMsg& msg)
{
    const int result = CQelFSMAgent::HandleEvents(msg);
    if (result != FSM_RESULT_PASS || !msg.pData || !m_pActor)
        return result;
    if (msg.Id == g_EventSobGetState) {
        auto* query = static_cast<SQelEventSobGetState*>(msg.pData);
        query->byServerState = m_pActor->GetServerFullState()->byStateID;
        if (const CQelFSMStateBase* state = m_pActor->GetCurrentState()) {
            query->byClientState = static_cast<std::uint8_t>(state->GetStateId());
            query->pStateName = state->GetStateName();
        }
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobGetFightingMode) {
        static_cast<SQelEventSobGetFightingMode*>(msg.pData)->byFightingMode =
            static_cast<std::uint8_t>(IsFightingMode());
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobGetAirMode) {
        static_cast<SQelEventSobGetAirMode*>(msg.pData)->byAirMode = static_cast<std::uint8_t>(IsAirMode());
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobStateTransition) {
        m_uiNextStateId = static_cast<const SQelEventSobStateTransition*>(msg.pData)->uiTransState;
        return FSM_RESULT_TRANSITION;
    }
    return FSM_RESULT_PASS;
}

std::uint32_t CQelFSMCharActAgent::AcquireNextState(std::uint32_t currentId)
{
    const bool fighting = IsFightingMode() != 0;
    switch (currentId) {
    case 0:
        return 1;
    case 2:
    case 10:
    case 14:
    case 15:
    case 57:
    case 58:
        return kIdle;
    case 8:
        return (m_wAgentFlags & FSMAGENTFLAG_AUTO_RUN) ? 4 : kIdle;
    case 18:
        return kFightingIdle;
    case 19:
    case 21:
        return fighting ? 18 : kIdle;
    case 28:
        return 30;
    case 32:
        return kFightingIdle;
    case 34:
        return 35;
    default:
        return fighting ? kFightingIdle : kIdle;
    }
}
