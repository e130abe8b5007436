/*
 * Plays one ordered animation on a character and decides when it goes back to idle. Enter reads
 * the order from the direct-play record in the actor's behavior data, which the event translations
 * must fill before the state starts. After that Update watches the clock and HandleEvents the
 * messages, and whichever ends the state calls Finish and then names the idle state as the next
 * one.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDirectionState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/DirectionLinkTable.h"

QEL_DEFINE_FREELIST(CQelFSMCharActDirectionState)

namespace direction_detail {
constexpr unsigned int kIdleLoop = 2; // NML_IDLE_LOOP
constexpr std::uint8_t kLoopFlag = 0x1;

std::uint8_t Type(CQelSobActor* actor)
{
    return actor->GetBehaviorData()->sCtrlStuff.uExtra.sDirectPlay.byDirectType;
}
} // namespace direction_detail

CQelFSMCharActDirectionState::CQelFSMCharActDirectionState()
{
    SetStateId(CHARACT_STATE_DIRECTION);
    SetStateName("State_Direction");
    SetFlags(0x07007fff);
}

void CQelFSMCharActDirectionState::Enter()
{
    const auto& direct = m_pActor->GetBehaviorData()->sCtrlStuff.uExtra.sDirectPlay;
    m_bTimed = direct.bTimed;
    m_fPlayTime = direct.fPlayTime;
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    if (!proxy)
        return;
    proxy->SetAnimBlendNoneOneTime();
    if (direct.uiKind == 1) {
        // A timed order loops, because Update ends it by the clock; an untimed one plays once and
        // leaves the end to the messages.
        proxy->SetBaseAnimation(direct.uiAnimId, m_bTimed ? 1 : 0, 0.0f);
        return;
    }
    const auto* link =
        SLFindTableRecord<sDIRECTION_LINK_TBLDAT>(CTableContainer::TABLE_DIRECTION_LINK, direct.uiTblidx);
    // An id of 0xFFFFFFFF means the record names no animation. Type 4 then loops the idle
    // animation, while other types keep what was playing.
    if (link && link->dwAnimation_ID != 0xFFFFFFFF) {
        m_byFuncFlag = link->byDirection_Func_Flag;
        proxy->SetBaseAnimation(link->dwAnimation_ID, (m_byFuncFlag & direction_detail::kLoopFlag) ? 1 : 0, 0.0f);
    } else if (direct.byDirectType == 4) {
        m_byFuncFlag = 4;
        proxy->SetBaseAnimation(direction_detail::kIdleLoop, 1, 0.0f);
    }
}

void CQelFSMCharActDirectionState::Update(float elapsed)
{
    // Tested before the clock, so a timed order cannot cut the fade short. If no effect could be
    // created, the pointer is null and the next update ends the state.
    if (m_byWaitPhase == 1) {
        CQelSobProxy* proxy = m_pActor->GetSobProxy();
        if (proxy && m_pFadeEffect && proxy->IsExitSystemEffect(m_pFadeEffect))
            return;
        m_pFadeEffect = nullptr;
        Finish();
        SetNextStateId(CHARACT_STATE_IDLE);
        return;
    }
    if (!m_bTimed)
        return;
    // With a play time of 2.0 and updates of 0.5, the fourth update ends the state.
    m_fElapsed += elapsed;
    if (m_fElapsed >= m_fPlayTime) {
        Finish();
        SetNextStateId(CHARACT_STATE_IDLE);
    }
}

int CQelFSMCharActDirectionState::HandleEvents(RWS::CMsg& msg)
{
    const std::uint8_t type = direction_detail::Type(m_pActor);
    if (msg.Id == g_EventSobStanding) {
        if (type == 0 || type == 2) {
            if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
                m_pFadeEffect = proxy->AddVisualSystemEffectAlphaBlend(0.0f, 1.0f, 0.2f, 0.2f, 0, 0);
            ShowDisappearEffect();
            // Once the fade-in is over the actor stands: nothing else would end the state.
            m_byWaitPhase = 1;
        } else {
            Finish();
            SetNextStateId(CHARACT_STATE_IDLE);
        }
    } else if (msg.Id == g_EventAnimEnd && type != 0 && type != 2 && type != 4) {
        // Type 1 ends with its animation whatever the flags say; the other types that get here
        // stay while the keep-up flag is set.
        if (type == 1 || !(m_byFuncFlag & DIRECTION_FUNC_FLAG_KEEPUP)) {
            Finish();
            SetNextStateId(CHARACT_STATE_IDLE);
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActDirectionState::Exit()
{
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
        proxy->SetAnimBlendNoneOneTime();
    CQelFSMCharActStateBase::Exit();
}
