/*
 * Keeps a character in the seated idle animation, in the staff or the plain version by the weapon
 * held on entry. The weapon is read only in Enter, so a change while seated doesn't switch the
 * animation here.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSitState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSitState)

CQelFSMCharActSitState::CQelFSMCharActSitState()
{
    SetStateId(13);
    SetStateName("State_Sit");
    SetFlags(0x010000a8);
}

void CQelFSMCharActSitState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const bool staff = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor));
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(staff ? NML_STAFF_SIT_IDLE : SIT_IDLE, 1, 0.0f);
}

// Only events end the state.
void CQelFSMCharActSitState::Update(float) {}

int CQelFSMCharActSitState::HandleEvents(RWS::CMsg& msg)
{
    // Only charging is blocked. The sit/stand order, which the sit-down state blocks, passes to
    // the base handler here.
    if (msg.Id == g_EventActionMapCharging)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
