/*
 * Plays one emote and ends with its animation. Enter goes from the id in the behavior data through
 * two tables to an animation, HandleEvents finishes the state on an animation end, and Exit shows
 * the staff that Enter hid. The header's Update is empty, so elapsed time does not end the state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSocialActionState.h"
#include "presentation/core/QelPLEvent.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/ChatCommandTable.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSocialActionState)

CQelFSMCharActSocialActionState::CQelFSMCharActSocialActionState()
{
    SetStateId(CHARACT_STATE_SOCIALACTION);
    SetStateName("State_SocialAction");
    // Bits 5, 7 and 25 make the base refuse another emote from input, a turn and a stand-up
    // notice.
    SetFlags(0x020010a0);
}

void CQelFSMCharActSocialActionState::ShowStaff(int visible)
{
    if (!Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor)))
        return;
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
        proxy->SetVisibleEquipItem(visible, 0);
}

void CQelFSMCharActSocialActionState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // The skill field carries an action table id here. That row's dwChat_Command_Index picks the
    // command row, which holds the animation; a miss in either table leaves command null.
    const std::uint32_t id = m_pActor->GetBehaviorData()->sSkillStuff.uiSkillTblId;
    const auto* action = SLFindTableRecord<sACTION_TBLDAT>(CTableContainer::TABLE_ACTION, id);
    const auto* command = action ? SLFindTableRecord<sCHAT_COMMAND_TBLDAT>(CTableContainer::TABLE_CHAT_COMMAND,
                                                                           action->dwChat_Command_Index)
                                 : nullptr;
    if (!command) {
        // Departure [unknown-emote-ends]: an emote the tables do not know has nothing to play, so the state
        // ends at once with a warning instead of reading a missing record and waiting for an animation end.
        RWS_WARNING(false, "CQelFSMCharActSocialActionState::Enter => no social action " << id);
        Finish();
        return;
    }
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(command->wAction_Animation_Index, 0, 0.0f);
    ShowStaff(0);
}

int CQelFSMCharActSocialActionState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd)
        Finish();
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActSocialActionState::Exit()
{
    ShowStaff(1);
    CQelFSMCharActStateBase::Exit();
}
