// A vehicle's answers to clicks, keys and the server's stop.
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActStateBase.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundAdjustMove.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"

#include <cmath>

namespace vehiclestatebase_detail {

constexpr int kNoMove = 0;
constexpr int kInputLocked = 13;
// Closer than this to the server's stop, the vehicle is put there at once.
constexpr float kSnapDistance = 0.1f;

} // namespace vehiclestatebase_detail

// The click has to reach the move data before the state changes: Move's Enter reads the type from
// there and finishes at once if it is neither direction nor destination.
int CQelFSMVehicleActStateBase::EventProcInputTerrainClick(RWS::CMsg& msg)
{
    namespace d = vehiclestatebase_detail;
    if (HasFlag(d::kNoMove) || HasFlag(d::kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActTerrainClick(m_pActor, static_cast<const SQelEventTerrainClick*>(msg.pData));
    if (m_uiStateId == CHARACT_STATE_MOVE) {
        // Already in Move, so the state stays and its running behaviour is told that the move data
        // has changed.
        UpdateBehavior();
        return FSM_RESULT_PASS;
    }
    return ChangeTo(CHARACT_STATE_MOVE);
}

int CQelFSMVehicleActStateBase::EventProcInputKeyboardMove(RWS::CMsg& msg)
{
    namespace d = vehiclestatebase_detail;
    if (HasFlag(d::kNoMove) || HasFlag(d::kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    const auto* keys = static_cast<const SQelEventKeyboardMove*>(msg.pData);
    const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    // The same key again goes on driving; the behaviours own the heading.
    if (m_uiStateId == CHARACT_STATE_MOVE && move.byType == QEL_MOVE_TYPE_DIRECTION &&
        move.byMoveFlags == keys->byMoveFlags)
        return FSM_RESULT_BLOCK;
    // Reached when the key flags differ, say from 1 to 5, when a click move was under way, or from
    // another state. The comparison above must come before this call, because it needs the move
    // data of the drive in progress.
    FSMEvent_CharActKeyboardMove(m_pActor, keys);
    if (m_uiStateId == CHARACT_STATE_MOVE) {
        UpdateBehavior();
        return FSM_RESULT_PASS;
    }
    return ChangeTo(CHARACT_STATE_MOVE);
}

int CQelFSMVehicleActStateBase::EventProcInputKeyboardMoveStop(RWS::CMsg&)
{
    // Unlike the two ways of starting a move, a stop does not test the input lock, so a vehicle
    // under way can still be halted while input is locked.
    if (HasFlag(vehiclestatebase_detail::kNoMove))
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActKeyboardMoveStop(m_pActor);
    return ChangeTo(CHARACT_STATE_IDLE);
}

// The distance to the stop and the current move type pick one of three answers. A stop 0.05 away
// puts the vehicle there and ends the state. One 3 away during a keyboard move changes to
// AdjustMove. One 3 away during a click move leaves the state running and passes the message on.
int CQelFSMVehicleActStateBase::EventProcSobMoveStop(RWS::CMsg& msg)
{
    if (!msg.pData)
        return FSM_RESULT_PASS;
    const auto* stop = static_cast<const SQelEventSobMoveStop*>(msg.pData);
    const RwV3d at = m_pActor->GetPosition();
    // Height counts in the distance: a stop straight below by 0.2 is too far to snap to, even with
    // x and y equal.
    const float dx = stop->vLoc.x - at.x, dy = stop->vLoc.y - at.y, dz = stop->vLoc.z - at.z;
    int result = FSM_RESULT_PASS;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < vehiclestatebase_detail::kSnapDistance) {
        Behavior_AdjustPositionJumping(m_pActor, stop->vLoc);
        m_pActor->SetDirection(&stop->vDir);
        // No next state: the agent's answer, Idle, follows.
        Finish();
        SetNextStateId(0);
        result = FSM_RESULT_TRANSITION;
    } else if (m_pActor->GetBehaviorData()->sMoveStuff.byType == QEL_MOVE_TYPE_DIRECTION) {
        result = ChangeTo(CHARACT_STATE_ADJUSTMOVE);
    }
    // Runs on all three paths, and last, so that the choice above rests on the move type from
    // before the stop was processed.
    FSMEvent_CharActSobMoveStop(m_pActor, stop);
    return result;
}
