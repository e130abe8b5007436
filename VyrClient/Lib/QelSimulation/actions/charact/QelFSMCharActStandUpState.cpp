/*
 * Plays the stand-up animation once, in a staff version when a staff is equipped, and finishes on
 * an animation end without naming a next state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStandUpState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActStandUpState)

CQelFSMCharActStandUpState::CQelFSMCharActStandUpState()
{
    SetStateId(14);
    SetStateName("State_StandUp");
    // Bits 3, 5, 7 and 25: the base refuses jumps, emotes from input, turns and a second stand-up
    // notice.
    SetFlags(0x020000a8);
}

void CQelFSMCharActStandUpState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const bool staff = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor));
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(staff ? NML_STAFF_SIT_UP : SIT_UP, 0, 0.0f);
}

// Only events end the state.
void CQelFSMCharActStandUpState::Update(float) {}

int CQelFSMCharActStandUpState::HandleEvents(RWS::CMsg& msg)
{
    // Both input messages are stopped before the base, which would pass the first on and answer a
    // charging start by changing to CHARGING.
    if (msg.Id == g_EventAnimEnd)
        Finish();
    else if (msg.Id == g_EventActionMapSitAndStand || msg.Id == g_EventActionMapCharging)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
