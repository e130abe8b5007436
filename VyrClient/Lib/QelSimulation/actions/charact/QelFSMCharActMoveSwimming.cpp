/*
 * Runs the swimming behaviour and checks after each base Update whether the actor is still in
 * water. Once it is not, the shared move request is turned back into a ground move and handed to
 * the move state. That state makes the opposite change when its actor enters water, so byForm must
 * always be set before either change.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActMoveSwimming.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSwimmingMove.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActMoveSwimming)

CQelFSMCharActMoveSwimming::CQelFSMCharActMoveSwimming()
{
    SetStateId(CHARACT_STATE_SWIMMING);
    SetStateName("State_Swimming");
    SetFlags(0x00001c7e);
}

void CQelFSMCharActMoveSwimming::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // With any other form no behaviour is added.
    if (m_pActor->GetBehaviorData()->sMoveStuff.byForm == QEL_MOVE_FORM_SWIMMING)
        AddBehavior(new CQelBehaviorCharSwimmingMove);
}

void CQelFSMCharActMoveSwimming::Update(float elapsed)
{
    CQelFSMCharActStateBase::Update(elapsed);
    // A state that has already finished keeps its outcome; the shore test must not replace it.
    if (IsFinish())
        return;
    const RwV3d pos = m_pActor->GetPosition();
    _SWorldHeightStuff sample;
    if (Logic_IsSwimmingActor(m_pActor, &pos, sample))
        return;
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    // The move state selects its behaviour by this form, so GROUND gives it the ground move; the
    // current location is refreshed with it.
    move.byForm = QEL_MOVE_FORM_GROUND;
    move.vCurrLoc = pos;
    ChangeTo(CHARACT_STATE_MOVE);
}

int CQelFSMCharActMoveSwimming::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventMouseDashMove || msg.Id == g_EventKeyboardDashMove)
        return FSM_RESULT_BLOCK;
    // The change to idle is requested first, and the message still goes on to the base handler.
    if (msg.Id == g_EventActionMapHalt)
        ChangeTo(CHARACT_STATE_IDLE);
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
