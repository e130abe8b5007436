/*
 * Settles a dead actor: Enter takes it out of the animation sync, sets its life points to 0 and
 * decides whether the body stays or fades. Update does nothing but run the fade, until m_bNoFade
 * stops it. The fade's clock lives in the actor's control record, not in this object, so it goes
 * on from whatever value stands there. Exit makes actors other than class 1 pickable again.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDieState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/character/QelPLCharacter.h"

#include <algorithm>
#include <cstring>

QEL_DEFINE_FREELIST(CQelFSMCharActDieState)

namespace qelfsmcharactdiestate_detail {

constexpr std::uint32_t kKeepBodyFlag = 0x20;
constexpr std::uint32_t kPetClass = 5;
constexpr float kFadeStart = 2.0f, kFadeEnd = 5.0f;
// The outline a fade leaves is the one an alpha effect leaves; it never thins below it at the start.
constexpr float kInkThickness = 1.7f, kInkThinning = 0.5666667f;

// The fade's clock is the control record's first word, read as seconds; it advances by `elapsed`.
float AdvanceFadeClock(CQelSobActor* actor, float elapsed)
{
    static_assert(sizeof(float) == sizeof(std::uint32_t));
    std::uint32_t& word = actor->GetBehaviorData()->sCtrlStuff.uiCtrlWord;
    float clock = 0.0f;
    // Copying the bytes reads the integer as a float without breaking the aliasing rules, as a
    // pointer cast would. A word already holding 3.0 puts the first update a second into the
    // visible fade.
    std::memcpy(&clock, &word, sizeof clock);
    clock += elapsed;
    std::memcpy(&word, &clock, sizeof clock);
    return clock;
}

} // namespace qelfsmcharactdiestate_detail

namespace die_detail = qelfsmcharactdiestate_detail;

CQelFSMCharActDieState::CQelFSMCharActDieState()
{
    SetStateId(CHARACT_STATE_DIE);
    SetStateName("State_Die");
    SetFlags(0x07007fff);
}

void CQelFSMCharActDieState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    if (CQelSobManager* manager = CQelSobManager::GetInstance())
        if (CQelSobStatusAnimSyncManager* sync = manager->GetStatusAnimSyncManager())
            sync->RemoveAnimSyncTarget(m_pActor->GetSerialID());
    Logic_SetLp(m_pActor, 0);
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    CQelPLEntity* entity = proxy ? proxy->GetPLMainEntity() : nullptr;
    if (Logic_IsGroundFlyActor(m_pActor))
        m_pActor->SetFlags(m_pActor->GetFlags() & ~SLFLAG_GROUND_FLY);
    // A kept body skips the fade for good, stays pickable and is set on the ground; any other
    // stops being pickable and is released as a party share target if it was one.
    if (m_pActor->GetFlags() & die_detail::kKeepBodyFlag) {
        m_bNoFade = 1;
        StandOnGround();
    } else {
        if (entity)
            entity->SetPicking(0);
        if (Logic_isPartyShareTarget(m_pActor->GetSerialID()) >= 0)
            CQelSLEventGenerator::ShareTargetRelease(m_pActor->GetSerialID());
    }
    // The flag is set by the create message in HandleEvents, so it counts here only if that
    // message was handled before Enter. The body then takes the fainting pose instead of being
    // seen to fall.
    if (m_bCreateDead && proxy) {
        if (auto* character = dynamic_cast<CQelPLCharacter*>(entity))
            character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
        proxy->SetBaseAnimation(FAINTING, 0, 1.0f);
    }
}

void CQelFSMCharActDieState::Update(float elapsed)
{
    if (!m_bNoFade)
        UpdateFadeOut(elapsed);
}

void CQelFSMCharActDieState::UpdateFadeOut(float elapsed)
{
    // Advanced before the proxy is checked, so the fade still reaches its end, and a pet its
    // dismissal, when there is nothing to draw.
    const float clock = die_detail::AdvanceFadeClock(m_pActor, elapsed);
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (clock >= die_detail::kFadeEnd) {
        if (proxy) {
            proxy->SetAlpha(1);
            proxy->SetInkThickness(0.0f);
        }
        // The avatar's own pet, faded out, is dismissed from its slot.
        if (m_pActor->GetClassID() == die_detail::kPetClass && (m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
            if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
                generator->SendPetDismissReq(CQelSLGlobal::GetInstance() ? CQelSLGlobal::GetInstance()->GetPetIndex()
                                                                         : 0);
        // Stops further updates from coming here, so the dismissal is sent only once.
        m_bNoFade = 1;
        return;
    }
    // Nothing changes for the first two seconds; the body lies there fully drawn.
    if (clock < die_detail::kFadeStart || !proxy)
        return;
    const float u = clock - die_detail::kFadeStart;
    // Here u runs from 0 to just under 3, so the alpha stays between 255 and 1 and fits the byte.
    // At a clock of 3.5 s u is 1.5, which gives 255 - 127 = 128 and an outline of 0.85.
    proxy->SetAlpha(static_cast<unsigned char>(255 - static_cast<int>(85.0f * u)));
    proxy->SetInkThickness(std::max(0.0f, die_detail::kInkThickness - die_detail::kInkThinning * u));
}

void CQelFSMCharActDieState::Exit()
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // Asks for one animation change without blending as the actor leaves the dead pose.
    if (auto* chars = dynamic_cast<CQelSobCharProxy*>(proxy))
        chars->SetAnimBlendNoneOneTime();
    // Undoes the SetPicking(0) from Enter, which would otherwise outlast this state.
    if (m_pActor->GetClassID() != 1)
        if (CQelPLEntity* entity = proxy ? proxy->GetPLMainEntity() : nullptr)
            entity->SetPicking(1);
    CQelFSMCharActStateBase::Exit();
}

int CQelFSMCharActDieState::HandleEvents(RWS::CMsg& msg)
{
    // An actor that is already dead when created must not fade, so m_bNoFade is set along with the
    // pose flag.
    if (msg.Id == g_EventSobCreate) {
        m_bCreateDead = 1;
        m_bNoFade = 1;
        return FSM_RESULT_PASS;
    }
    // Skill and item cancels are stopped here and do not reach the base handler.
    if (msg.Id == g_EventSobSkillCancel || msg.Id == g_EventSobItemCancel)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
