/*
 * Seats an actor for its private shop, keeps the shop flag and an alpha effect on it meanwhile,
 * and reports the shop's name tag. Enter starts either the sit-down or the idle animation, and
 * HandleEvents goes from the first to the second when the sit-down ends. A shop message that
 * changes the shop state raises a tag event, and Exit raises a last one while taking the effect
 * and flag away. Update is empty, so messages drive the state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActPrivateShopState.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActPrivateShopState)

namespace privateshopstate_detail {
constexpr unsigned int kSitDown = 7, kSitIdle = 8, kStaffSitDown = 60, kStaffSitIdle = 61;
constexpr std::uint32_t kShopFlag = 0x10000;
constexpr std::uint32_t kLeftShop = 2;

bool Staff(CQelSobActor* actor)
{
    return Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(actor));
}
} // namespace privateshopstate_detail

CQelFSMCharActPrivateShopState::CQelFSMCharActPrivateShopState()
{
    SetStateId(CHARACT_STATE_PRIVATESHOP);
    SetStateName("State_PrivateShop");
    SetFlags(0x070077ff);
}

// Weapon and phase pick the animation: with a staff, sitting down is 60 and idling 61; without
// one, 7 and 8. The weapon is looked up on each call, and without a proxy nothing plays.
void CQelFSMCharActPrivateShopState::PlaySeat(bool sitDown)
{
    namespace d = privateshopstate_detail;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    const bool staff = d::Staff(m_pActor);
    if (sitDown)
        proxy->SetBaseAnimation(staff ? d::kStaffSitDown : d::kSitDown, 0, 0.0f);
    else
        proxy->SetBaseAnimation(staff ? d::kStaffSitIdle : d::kSitIdle, 1, 0.0f);
}

void CQelFSMCharActPrivateShopState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (m_bCreateShop && proxy)
        proxy->SetAnimBlend(1, 0.0f, 0.1f);
    // An actor that received g_EventSobCreate before Enter skips the sit-down and starts in the
    // idle animation.
    PlaySeat(!m_bCreateShop);
    m_pActor->SetFlags(m_pActor->GetFlags() | privateshopstate_detail::kShopFlag);
    if (proxy)
        m_pAlphaEffect = proxy->AddVisualSystemEffectAlphaBlend(0.0f, 0.0f, 1, 0);
}

int CQelFSMCharActPrivateShopState::HandleEvents(RWS::CMsg& msg)
{
    namespace d = privateshopstate_detail;
    if (msg.Id == g_EventSobCreate) {
        // Only Enter reads this flag, so the message has an effect only when it comes before the
        // state is entered.
        m_bCreateShop = 1;
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventAnimEnd && msg.pData) {
        const unsigned int key = static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey;
        // Either sit-down key leads to the idle animation, while the end of another animation
        // finishes the state. Both ways the message still goes on to the base handler.
        if (key == d::kSitDown || key == d::kStaffSitDown)
            PlaySeat(false);
        else
            Finish();
    } else if (msg.Id == g_EventPrivateShopState && msg.pData) {
        auto& shop = m_pActor->GetBehaviorData()->sCtrlStuff.uExtra.sPrivateShop;
        // The old state is copied because shop is a reference into the behaviour data and would
        // show the new value after the event is applied. A message that leaves byShopState as it
        // was raises no tag event.
        const std::uint8_t before = shop.byShopState;
        FSMEvent_CharActPrivateShopState(m_pActor, static_cast<const SQelEventPrivateShopState*>(msg.pData));
        if (shop.byShopState != before)
            CQelSLEventGenerator::PrivateShopNameTag(m_pActor->GetSerialID(),
                                                     static_cast<std::int32_t>(shop.uiShopFlag), shop.byShopState,
                                                     shop.wszShopName);
        return FSM_RESULT_PASS;
    } else if (msg.Id == g_EventSobStanding) {
        Finish();
        return FSM_RESULT_PASS;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActPrivateShopState::Exit()
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (m_pAlphaEffect && proxy)
        proxy->RemoveVisualSystemEffectAlpha(m_pAlphaEffect);
    m_pAlphaEffect = nullptr;
    if (CQelBeCharData* data = m_pActor->GetBehaviorData()) {
        const auto& shop = data->sCtrlStuff.uExtra.sPrivateShop;
        // This event carries 2 in place of the stored shop state.
        CQelSLEventGenerator::PrivateShopNameTag(m_pActor->GetSerialID(), static_cast<std::int32_t>(shop.uiShopFlag),
                                                 privateshopstate_detail::kLeftShop, shop.wszShopName);
    }
    m_pActor->SetFlags(m_pActor->GetFlags() & ~privateshopstate_detail::kShopFlag);
    if (proxy)
        proxy->SetAnimBlend(1, 0.0f, 0.1f);
    CQelFSMCharActStateBase::Exit();
}
