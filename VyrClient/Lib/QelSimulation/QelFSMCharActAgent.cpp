// The character state agent's answers to the state queries.
#include "VyrClient/Lib/QelSimulation/QelFSMCharActAgent.h"

#include "VyrClient/Lib/QelSimulation/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSobActor.h"

// Answers queries by writing into the sender's own payload, so the result is ready when the call
// returns; other messages pass untouched.
void CQelFSMCharActAgent::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData || !m_pActor)
        return;
    if (msg.Id == g_EventSobGetState) {
        auto* query = static_cast<SQelEventSobGetState*>(msg.pData);
        query->byServerState = m_pActor->GetServerFullState()->byStateID;
        // Without a current state byClientState keeps what the sender put there, so the sender
        // must preset it. The id is cut to its low 8 bits.
        if (const CQelFSMStateBase* state = m_pActor->GetCurrentState())
            query->byClientState = static_cast<std::uint8_t>(state->GetStateId());
    } else if (msg.Id == g_EventSobGetFightingMode) {
        // Asked through the virtual method, so a derived agent's override decides.
        static_cast<SQelEventSobGetFightingMode*>(msg.pData)->byFightingMode =
            static_cast<std::uint8_t>(IsFightingMode());
    } else if (msg.Id == g_EventSobGetAirMode) {
        static_cast<SQelEventSobGetAirMode*>(msg.pData)->byAirMode = static_cast<std::uint8_t>(IsAirMode());
    }
}
