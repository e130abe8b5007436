/*
 * Plays the use of an item in three animations: a start, a loop while the cast lasts, and an
 * action. Enter finds the item record by the id in the actor's skill data, then the use record it
 * points to, and starts the first animation. HandleEvents does the rest: the end of the start
 * begins the loop, g_EventSobItemUseAction begins the action, and the end of the action finishes
 * the state. For class 1, Enter and Exit also send a matching pair of casting events, and Enter
 * may add an effect that Exit removes.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActItemCastingState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/UseItemTable.h"

#include <algorithm>

QEL_DEFINE_FREELIST(CQelFSMCharActItemCastingState)

namespace itemcasting_detail {
// A use record with this value has no action animation.
constexpr std::uint16_t kNoAnim = 0xFFFF;
constexpr std::uint32_t kAvatarClass = 1;
} // namespace itemcasting_detail

CQelFSMCharActItemCastingState::CQelFSMCharActItemCastingState()
{
    SetStateId(CHARACT_STATE_ITEMCASTING);
    SetStateName("State_ItemCasting");
    SetFlags(0x06001034);
}

const sUSE_ITEM_TBLDAT* CQelFSMCharActItemCastingState::UseRecord() const
{
    return SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, m_uiUseItemIndex);
}

void CQelFSMCharActItemCastingState::Enter()
{
    const std::uint32_t tblidx = m_pActor->GetBehaviorData()->sSkillStuff.uiSkillTblId;
    const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, tblidx);
    if (!item) {
        RWS_ASSERT(false, "CQelFSMCharActItemCastingState::Enter => item table data not found(" << tblidx << ")");
        return;
    }
    m_uiUseItemIndex = item->dwUse_Item_Tblidx;
    const sUSE_ITEM_TBLDAT* use = UseRecord();
    if (!use) {
        RWS_ASSERT(false, "CQelFSMCharActItemCastingState::Enter => use item table data not found(" << m_uiUseItemIndex
                                                                                                    << ")");
        return;
    }
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    if (m_pActor->GetClassID() == itemcasting_detail::kAvatarClass) {
        // The stored height is divided by 100, so 150 gives an offset of 1.5.
        if (proxy && use->szCasting_Effect[0])
            m_pCastEffect = proxy->CreatePLChildEffect(
                use->szCasting_Effect, RwV3d{0.0f, use->byCasting_Effect_Position / 100.0f, 0.0f}, 0, 0);
        CQelSLEventGenerator::SobCastingDirect(m_pActor, 0, 1);
    }
    if (proxy)
        proxy->SetBaseAnimation(use->wCasting_Animation_Start, 0, 0.0f);
    CQelFSMCharActStateBase::Enter();
}

void CQelFSMCharActItemCastingState::Update(float elapsed)
{
    if (m_pActor->GetClassID() != itemcasting_detail::kAvatarClass)
        return;
    SSkillStuff& skill = m_pActor->GetBehaviorData()->sSkillStuff;
    // The sum is capped: 1.9 plus a step of 0.2, with a maximum of 2.0, gives 2.0. Reaching the
    // maximum does not end the state; that is left to HandleEvents.
    skill.fCurrCastingTime = std::min(skill.fCurrCastingTime + elapsed, skill.fMaxCastingTime);
}

int CQelFSMCharActItemCastingState::HandleEvents(RWS::CMsg& msg)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    const sUSE_ITEM_TBLDAT* use = UseRecord();
    if (msg.Id == g_EventSobItemUseAction) {
        // Without an action animation there would be no animation end to finish the state, so it
        // finishes here.
        if (!proxy || !use || use->wAction_Animation_Index == itemcasting_detail::kNoAnim) {
            Finish();
            return FSM_RESULT_TRANSITION;
        }
        proxy->SetBaseAnimation(use->wAction_Animation_Index, 0, 0.0f);
    } else if (msg.Id == g_EventAnimEnd && msg.pData && proxy && use) {
        const unsigned int key = static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey;
        if (key == use->wCasting_Animation_Start) {
            // The end of the loop is not handled here; the use action event is what replaces it.
            proxy->SetBaseAnimation(use->wCasting_Animation_Loop, 1, 0.0f);
        } else if (key == use->wAction_Animation_Index) {
            Finish();
            return FSM_RESULT_TRANSITION;
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActItemCastingState::Exit()
{
    // The effect is deleted through the actor's proxy. The pointer is cleared even when there is
    // no proxy, so it is not used again.
    if (m_pCastEffect)
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->DeletePLChildEffect(m_pCastEffect);
    m_pCastEffect = nullptr;
    if (m_pActor->GetClassID() == itemcasting_detail::kAvatarClass)
        CQelSLEventGenerator::SobCastingDirect(m_pActor, 0, 0);
    CQelFSMCharActStateBase::Exit();
}
