/*
 * Drives a vehicle by keys or towards a clicked point, with a separate behaviour for each. The
 * type in the actor's move data picks the behaviour on entry, and m_uiMoveKind records it so that
 * local input swaps behaviours only when its kind changes. Update looks at the move result and
 * hands over to Falling once the vehicle has left the ground.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleMoveState.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleKeyboardMove.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMouseMove.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleMoveState)

namespace vehiclemove_detail {
constexpr std::uint8_t kLeftGround = 0x2;
}

CQelFSMVehicleMoveState::CQelFSMVehicleMoveState()
{
    SetStateId(CHARACT_STATE_MOVE);
    SetStateName("State_Move");
    SetFlags(0x4);
}

void CQelFSMVehicleMoveState::StartMove(std::uint32_t kind)
{
    m_uiMoveKind = kind;
    // Callers pass only the destination or direction type, so the else branch stands for
    // direction.
    if (kind == QEL_MOVE_TYPE_DESTINATION)
        AddBehavior(new CQelBehaviorVehicleMouseMove);
    else
        AddBehavior(new CQelBehaviorVehicleKeyboardMove);
}

void CQelFSMVehicleMoveState::Enter()
{
    const std::uint8_t type = m_pActor->GetBehaviorData()->sMoveStuff.byType;
    if (type != QEL_MOVE_TYPE_DIRECTION && type != QEL_MOVE_TYPE_DESTINATION) {
        // With no move to carry out, such as the NONE type that Idle writes, the state ends
        // without adding a behaviour.
        Finish();
        return;
    }
    StartMove(type);
}

void CQelFSMVehicleMoveState::Exit() {}

void CQelFSMVehicleMoveState::Update(float elapsed)
{
    CQelFSMStateBase::Update(elapsed);
    // Tested after the base update, so a result written during this frame's step counts in the
    // same frame. It is a bit test: 0x3 leads to Falling, 0x1 does not.
    if (m_pActor->GetBehaviorData()->sMoveStuff.byMoveResult & vehiclemove_detail::kLeftGround) {
        Finish();
        SetNextStateId(CHARACT_STATE_FALLING);
    }
}

int CQelFSMVehicleMoveState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventTerrainClick && m_uiMoveKind != QEL_MOVE_TYPE_DESTINATION) {
        // The old behaviour goes first so that two never steer at once. The message then continues
        // to the base class, whose click procedure fills the move data and refreshes the new
        // behaviour.
        RemoveAllBehavior();
        StartMove(QEL_MOVE_TYPE_DESTINATION);
    } else if (msg.Id == g_EventKeyboardMove && m_uiMoveKind != QEL_MOVE_TYPE_DIRECTION) {
        // The stored type is still that of the click move here, so the same-key test in the base
        // does not swallow the message.
        RemoveAllBehavior();
        StartMove(QEL_MOVE_TYPE_DIRECTION);
    } else if (msg.Id == g_EventSobMove && msg.pData) {
        // A server move refreshes the running behaviour instead of replacing it, and stops short
        // of the base handling.
        FSMEvent_CharActSobMove(m_pActor, static_cast<const SQelEventSobMove*>(msg.pData));
        UpdateBehavior();
        return FSM_RESULT_PASS;
    }
    return CQelFSMVehicleActStateBase::HandleEvents(msg);
}
