/*
 * Plays the sit-down animation and passes to the seated state when it ends. Enter picks the staff
 * or the plain animation by the equipped weapon; after that HandleEvents alone drives the state,
 * waiting for the animation's end event.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitDownState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSitDownState)

CQelFSMCharActSitDownState::CQelFSMCharActSitDownState()
{
    SetStateId(12);
    SetStateName("State_SitDown");
    SetFlags(0x010000a8);
}

void CQelFSMCharActSitDownState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const bool staff = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor));
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(staff ? NML_STAFF_SIT_DOWN : SIT_DOWN, 0, 0.0f);
}

// Only events end the state.
void CQelFSMCharActSitDownState::Update(float) {}

int CQelFSMCharActSitDownState::HandleEvents(RWS::CMsg& msg)
{
    // The end event still reaches the base handler after the next state is set. Sit/stand and
    // charging orders stop here, so they can't break into the motion halfway.
    if (msg.Id == g_EventAnimEnd) {
        Finish();
        SetNextStateId(CHARACT_STATE_SIT);
    } else if (msg.Id == g_EventActionMapSitAndStand || msg.Id == g_EventActionMapCharging) {
        return FSM_RESULT_BLOCK;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
