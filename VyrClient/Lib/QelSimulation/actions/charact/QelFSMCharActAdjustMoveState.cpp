/*
 * Prepares a character's move to the destination already stored in its behaviour data. Enter fills
 * in the type, form and pace of that move, and on the ground it then adds the behaviour for the
 * adjusting walk.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAdjustMoveState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundAdjustMove.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelFSMCharActAdjustMoveState)

CQelFSMCharActAdjustMoveState::CQelFSMCharActAdjustMoveState()
{
    SetStateId(CHARACT_STATE_ADJUSTMOVE);
    SetStateName("State_AdjustMove");
    SetFlags(0x00000004);
}

void CQelFSMCharActAdjustMoveState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    const RwV3d pos = m_pActor->GetPosition();
    const float dx = move.vDest.x - pos.x, dz = move.vDest.z - pos.z;
    // Within 0.01 on the ground plane the character counts as arrived: the move data stays
    // untouched and no behaviour is added. Height is ignored.
    if (std::sqrt(dx * dx + dz * dz) < 0.01f)
        return;
    move.byType = QEL_MOVE_TYPE_DESTINATION;
    if (m_pActor->IsAirMode()) {
        move.byForm = QEL_MOVE_FORM_FLYING;
        move.byPace = QEL_MOVE_PACE_FLY;
        return;
    }
    move.byForm = QEL_MOVE_FORM_GROUND;
    move.byPace = QEL_MOVE_PACE_RUN;
    AddBehavior(new CQelBehaviorCharGroundAdjustMove);
}
