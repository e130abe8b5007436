/*
 * Sorts what the server says about a vehicle before the character agent acts on it. The creation
 * message is unpacked here and its character state goes to the create analysis, while later states
 * go to the update analysis. Both hand states 2, 7 and 8 to the base class and assert on 18 and on
 * ids above 31. An unhandled state at creation requests state 3; in an update it requests nothing
 * and only the mode flags are refreshed.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActAgent.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrCharState.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleActAgent)

namespace vehicleagent_detail {

constexpr std::uint8_t kStanding = 2, kMoving = 7, kDestMove = 8, kKeepingEffect = 18, kLastState = 31;

bool Handled(std::uint8_t state)
{
    return state == kStanding || state == kMoving || state == kDestMove;
}

} // namespace vehicleagent_detail

int CQelFSMVehicleActAgent::HandleEvents(RWS::CMsg& msg)
{
    // A creation message without a payload goes to the base class as well, so the cast below only
    // sees data that is there.
    if (msg.Id != g_EventSobCreate || !msg.pData)
        return CQelFSMCharActAgent::HandleEvents(msg);
    ServerStateCreateAnalysis(static_cast<const SQelEventSobVehicleCreate*>(msg.pData)->pCharState);
    return FSM_RESULT_TRANSITION;
}

void CQelFSMVehicleActAgent::ServerStateCreateAnalysis(const sCHARSTATE* state)
{
    namespace d = vehicleagent_detail;
    // A null state reads as id 0, which is neither handled nor asserted on, so the vehicle starts
    // in state 3.
    const std::uint8_t id = state ? state->sCharStateBase.byStateID : 0;
    if (state && d::Handled(id)) {
        CQelFSMCharActAgent::ServerStateCreateAnalysis(state);
        return;
    }
    if (id == d::kKeepingEffect || id > d::kLastState)
        RWS_ASSERT(false, "CQelFSMVehicleActAgent::ServerStateCreateAnalysis => not process server state");
    // A new vehicle always gets a state: one the machine does not handle starts it in Idle.
    SetNextStateId(3);
    if (!state || !m_pActor)
        return;
    // Bit 0 of wMode is the fighting mode: 5 turns it on, 4 turns it off.
    SetFightingMode((state->sCharStateBase.wMode & 1) != 0);
    KeepCreatedState(*state);
}

void CQelFSMVehicleActAgent::ServerStateUpdateAnalysis(const sCHARSTATE& state)
{
    namespace d = vehicleagent_detail;
    const std::uint8_t id = state.sCharStateBase.byStateID;
    if (d::Handled(id))
        CQelFSMCharActAgent::ServerStateUpdateAnalysis(state);
    else if (id == d::kKeepingEffect || id > d::kLastState)
        RWS_ASSERT(false, "CQelFSMVehicleActAgent::ServerStateUpdateAnalysis => not process server state");
    // Every update keeps the fighting mode and leaves the air: a vehicle drives, it never flies.
    SetFightingMode((state.sCharStateBase.wMode & 1) != 0);
    // This comes after the base analysis, so an air mode set there does not outlast the update.
    // The mask below clears that one bit and keeps the agent's other flags.
    SetAirMode(0);
    SetAgentFlags(static_cast<std::uint16_t>(GetAgentFlags() & ~FSMAGENTFLAG_AIR_MODE));
}
