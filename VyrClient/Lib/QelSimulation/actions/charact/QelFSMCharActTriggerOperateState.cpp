/*
 * Plays the animation for operating an object and turns the actor towards it. Enter copies the
 * object's serial id from the behaviour data, SetAnim looks that object up, and HandleEvents later
 * compares the id with target selections. Update does nothing, so the state lasts until a message
 * ends it, with the standing message leading to idle.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTriggerOperateState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "shared/tables/DirectionLinkTable.h"

QEL_DEFINE_FREELIST(CQelFSMCharActTriggerOperateState)

CQelFSMCharActTriggerOperateState::CQelFSMCharActTriggerOperateState()
{
    SetStateId(16);
    SetStateName("State_TriggerOperate");
    SetFlags(0x00001078);
}

void CQelFSMCharActTriggerOperateState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    CQelBeCharData* behavior = m_pActor->GetBehaviorData();
    // 0xFFFFFFFF stands for no object when there is no behaviour data; SetAnim then returns early
    // as well.
    m_hOperated = behavior ? behavior->sCtrlStuff.uExtra.sTriggerOperate.hTargetSerialId : 0xFFFFFFFF;
    SetAnim();
}

void CQelFSMCharActTriggerOperateState::SetAnim()
{
    CQelSob* object = CQelSobManager::Find(m_hOperated);
    CQelBeCharData* behavior = m_pActor->GetBehaviorData();
    // Without the object there is nothing to face, and the animation is skipped too; a missing
    // link record further down skips only the animation.
    if (!object || !behavior)
        return;
    const std::uint32_t index = behavior->sCtrlStuff.uExtra.sTriggerOperate.uiDirectTblidx;
    const auto* link = SLFindTableRecord<sDIRECTION_LINK_TBLDAT>(CTableContainer::TABLE_DIRECTION_LINK, index);
    // A link whose id is 0xFFFFFFFF names no animation, so the idle loop plays instead.
    if (link)
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->SetBaseAnimation(link->dwAnimation_ID == 0xFFFFFFFF ? NML_IDLE_LOOP : link->dwAnimation_ID, 1, 0.0f);
    Logic_FaceTowards(m_pActor, object->GetPosition());
}

// Only the server's report ends the state.
void CQelFSMCharActTriggerOperateState::Update(float) {}

int CQelFSMCharActTriggerOperateState::HandleEvents(RWS::CMsg& msg)
{
    // Answered here without the base, with idle set as the next state before the transition is
    // reported.
    if (msg.Id == g_EventSobStanding) {
        Finish();
        SetNextStateId(CHARACT_STATE_IDLE);
        return FSM_RESULT_TRANSITION;
    }
    if (msg.Id == g_EventSobTargetSelect && msg.pData) {
        auto* select = static_cast<SQelEventSobTargetSelect*>(msg.pData);
        // Selecting a different object goes on to the base as usual.
        if (select->hSerialId == m_hOperated) {
            // The sender reads the flag back: the operated object is not taken as a target.
            select->bSuccess = 0;
            return FSM_RESULT_BLOCK;
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
