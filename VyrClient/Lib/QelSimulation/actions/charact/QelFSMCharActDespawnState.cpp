/*
 * Takes an actor out of the world in one of four modes, chosen once in Enter and then advanced by
 * a step counter in Update. Each mode waits for its fade, if it has one, before its closing act,
 * and the step makes that act happen once. The fade pointer is shared by the modes and serves only
 * to ask the proxy whether the effect is still running. Nothing here finishes the state, so
 * leaving it is decided elsewhere.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDespawnState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

QEL_DEFINE_FREELIST(CQelFSMCharActDespawnState)

namespace dsp_detail {
enum : std::uint8_t {
    kModePlain = 0,
    kModeFade = 1,
    kModeWishNpc = 2,
    kModePortal = 3,
};
constexpr std::uint8_t kPortalKind = 5;
constexpr std::uint32_t kAvatarClass = 1;
constexpr unsigned int SOC_AGREE = 1500;
constexpr float kPortalMargin = 2.0f;
constexpr float kWishNpcFade = 4.5f;
} // namespace dsp_detail

CQelFSMCharActDespawnState::CQelFSMCharActDespawnState()
{
    SetStateId(CHARACT_STATE_DESPAWN);
    SetStateName("State_Despawn");
    SetFlags(0x07007fff);
}

// Returns null when there is no object or no proxy. Callers take a null effect as a fade already
// over, so a missing proxy cannot hold up the despawn.
CQelSobProxySystemEffect* CQelFSMCharActDespawnState::Fade(CQelSob* sob, float seconds, float lifeTime)
{
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    return proxy ? proxy->AddVisualSystemEffectAlphaBlend(1.0f, 0.0f, seconds, lifeTime, 0, 0) : nullptr;
}

void CQelFSMCharActDespawnState::TeleportRequest()
{
    // Update calls this for whatever actor is despawning; the class test keeps all but the avatar
    // from sending a request.
    if (m_pActor->GetClassID() != dsp_detail::kAvatarClass)
        return;
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharTeleportReq();
}

void CQelFSMCharActDespawnState::Enter()
{
    using namespace dsp_detail;
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    // Tested before the state detail, so a wish creature gets its slow fade whatever detail the
    // server data carries.
    if (Logic_IsWishgemNPCActor(m_pActor->GetSerialID())) {
        m_pFadeEffect = Fade(m_pActor, kWishNpcFade, kWishNpcFade);
        m_byMode = kModeWishNpc;
        m_byStep = 0;
        CQelFSMCharActStateBase::Enter();
        return;
    }
    // For example, detail 8 goes at once, 5 takes the portal and 3 falls to the default, a 0.2 s
    // fade.
    switch (data->sCtrlStuff.uExtra.byStateDetail) {
    case 0:
    case 1:
    case 2:
    case 8:
        m_byMode = kModePlain;
        m_byStep = 0;
        break;
    case kPortalKind:
        m_byMode = kModePortal;
        if (m_pActor->GetClassID() == kAvatarClass) {
            m_byStep = 0;
            // The handle may name nothing or something that is not an actor; the cast then gives
            // null and no nod is started.
            auto* npc = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(data->sCtrlStuff.hExtraSerialId));
            if (CQelSobProxy* proxy = npc ? npc->GetSobProxy() : nullptr)
                proxy->SetBaseAnimation(SOC_AGREE, 0, 0.0f);
        } else {
            // Actors other than the avatar do not wait for the nod: they start at step 1 with
            // their fade already running.
            m_pFadeEffect = Fade(m_pActor, 0.2f, 0.2f);
            m_byStep = 1;
            ShowDisappearEffect();
        }
        break;
    default:
        m_pFadeEffect = Fade(m_pActor, 0.2f, 0.2f);
        m_byMode = kModeFade;
        m_byStep = 0;
        break;
    }
    // The portal branch shows the effect itself, at once for others and after the nod for the
    // avatar, so it is left out here.
    if (m_byMode == kModeFade)
        ShowDisappearEffect();
    CQelFSMCharActStateBase::Enter();
}

void CQelFSMCharActDespawnState::Update(float elapsed)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    switch (m_byMode) {
    case dsp_detail::kModePlain:
        if (m_byStep == 0) {
            TeleportRequest();
            m_byStep = 1;
        }
        break;
    case dsp_detail::kModeFade:
        // A true answer from IsExitSystemEffect means the fade is still there and the wait goes
        // on. Step 1 marks the request as made.
        if (m_byStep == 1 || (proxy && m_pFadeEffect && proxy->IsExitSystemEffect(m_pFadeEffect)))
            break;
        TeleportRequest();
        m_pFadeEffect = nullptr;
        m_byStep = 1;
        break;
    case dsp_detail::kModeWishNpc:
        if (m_byStep == 0)
            UpdateWishgemNpcFadeOut(elapsed);
        break;
    case dsp_detail::kModePortal: UpdateNpcPortal(elapsed); break;
    default: break;
    }
}

void CQelFSMCharActDespawnState::UpdateWishgemNpcFadeOut(float)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (proxy && m_pFadeEffect && proxy->IsExitSystemEffect(m_pFadeEffect))
        return;
    m_pFadeEffect = nullptr;
    WishgemNpcLeaves();
    // Also tells Exit that the leaving has been done, so the summoning is not ended twice.
    m_byStep = 1;
}

// The creature is gone: the wish collection's summoning ends and its leaving shows where it stood.
void CQelFSMCharActDespawnState::WishgemNpcLeaves()
{
    // Comes before the scene check, so the summoning ends even when there is no scene to show the
    // effect in.
    Logic_EndWishSummon();
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return;
    // The parameter block holds only the address of this local, so it must stay in scope until
    // CreateEntity has returned.
    RwV3d at = m_pActor->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &at;
    scene->CreateEntity(PLENTITY_EFFECT, "N_LMQ_disappear_001", &param);
}

// A wish creature taken away before its fade ended still leaves, once.
void CQelFSMCharActDespawnState::Exit()
{
    if (m_byMode == dsp_detail::kModeWishNpc && m_byStep == 0) {
        m_pFadeEffect = nullptr;
        WishgemNpcLeaves();
        m_byStep = 1;
    }
    CQelFSMCharActStateBase::Exit();
}

// The portal NPC nods, both fade, and the avatar asks for its teleport.
void CQelFSMCharActDespawnState::UpdateNpcPortal(float elapsed)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // Looked up anew on each update instead of being kept, so an NPC that goes away in the middle
    // shows up as null, not as a stale pointer.
    auto* npc =
        dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_pActor->GetBehaviorData()->sCtrlStuff.hExtraSerialId));
    if (m_byStep == 0) {
        auto* npcProxy = npc ? dynamic_cast<CQelSobCharProxy*>(npc->GetSobProxy()) : nullptr;
        CQelPLCharacter* nodding = npcProxy ? npcProxy->GetCharacter() : nullptr;
        // A 1.5 s nod is waited for at most 3.5 s; without an NPC or a character the clip counts
        // as 0 and the limit is 2 s.
        const float clip = nodding ? nodding->GetDurationAnimTime(dsp_detail::SOC_AGREE) : 0.0f;
        m_fPortalWait += elapsed;
        // Departure [portal-despawn-gives-up]: a portal NPC that is missing or never reports the end of its
        // nod holds the avatar only for the nod's length and two seconds more, then the despawn goes on, so
        // the avatar is never left waiting for a teleport it did not ask for.
        if ((!npcProxy || !npcProxy->IsBaseAnimationEnd()) && m_fPortalWait < clip + dsp_detail::kPortalMargin)
            return;
        m_pFadeEffect = Fade(m_pActor, 0.3f, 0.3f);
        // Only the actor's own effect is remembered and waited for. The NPC's takes the same 0.3 s
        // to fade but is given a life of 10 s.
        Fade(npc, 0.3f, 10.0f);
        m_byStep = 1;
        ShowDisappearEffect();
    } else if (m_byStep == 1) {
        if (proxy && m_pFadeEffect && proxy->IsExitSystemEffect(m_pFadeEffect))
            return;
        TeleportRequest();
        m_pActor->EnableVisible(0);
        if (npc)
            npc->EnableVisible(0);
        m_pFadeEffect = nullptr;
        // No branch handles step 2, so later updates neither ask for the teleport nor hide anyone
        // again.
        m_byStep = 2;
    }
}

int CQelFSMCharActDespawnState::HandleEvents(RWS::CMsg& msg)
{
    // Keeps animation requests from reaching the base handler while the actor disappears.
    if (msg.Id == g_EventSobAnimPlay)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
