// The agent's half that follows the server's condition flags: effects above the actor, colour flickers,
// fades, mode bits and messages; the barrier and reflection on hits; the low-life display.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "sound/QelSoundManager.h"

namespace qel_agent_condition_detail {

// Turns the server's condition word into what the actor shows and what it may do.
// ServerConditionUpdateAnalysis stores the word in the actor's state record, updates the colour
// flicker, lets ConditionDiff start or end the other effects by comparing with the word of the
// previous update, and then rewrites the mode bits. That previous word stays in
// m_ulConditionFlags, which the hit and low-life parts read as well. Lasting effects are held in
// members because removing them from the proxy needs the same pointer again.
constexpr std::uint32_t kAvatarClass = 1, kPlayerClass = 2;
constexpr std::uint32_t kIdle = 3, kSequela = 52;
constexpr std::uint8_t kServerStateConfused = 28;
// A looping weight never ends by itself: the condition's end removes it.
constexpr int kWhileSet = 1;

constexpr std::uint64_t Bit(int n)
{
    // The one is 64 bits wide so that n may run from 0 to 63; shifting a plain int could not reach
    // the upper half of the condition word.
    return std::uint64_t{1} << n;
}

struct SConditionEntity {
    int bit;
    const char* name;
};
// In the order of the agent's entity slots: taunt, confusion, terror, bleeding, poison, stomach.
constexpr SConditionEntity kEntities[] = {{3, "GME_STS_TAUNT"}, {12, "GME_STS_CONFUSE"}, {13, "GME_STS_TERROR"},
                                          {8, "GME_STS_BLEED"}, {9, "GME_STS_POISON"},   {10, "GME_STS_STOMACH"}};

struct SFlickerColour {
    int bit;
    unsigned char r, g, b;
};
// The order is the priority: with bits 9 and 10 both set, bit 9 is met first and 102, 0, 102 is
// chosen.
constexpr SFlickerColour kFlickers[] = {{8, 255, 255, 0}, {9, 102, 0, 102}, {10, 0, 0, 255}};

// The colour of the first of bits 8, 9, 10 among the flags; null when none.
const SFlickerColour* FirstFlicker(std::uint64_t flags)
{
    for (const SFlickerColour& colour : kFlickers)
        if (flags & Bit(colour.bit))
            return &colour;
    return nullptr;
}

bool Changed(std::uint64_t before, std::uint64_t after, int bit)
{
    // The exclusive or keeps the bits that differ: 0x20 before and 0x21 after give 0x01, so bit 0
    // has changed and bit 5 has not.
    return ((before ^ after) & Bit(bit)) != 0;
}

} // namespace qel_agent_condition_detail

CQelFSMCharActAgent::~CQelFSMCharActAgent()
{
    // The proxy is reached through the actor, so a non-null actor must still be alive here.
    // Without a proxy, the entities and the sound are still released.
    CQelSobProxy* proxy = m_pActor ? m_pActor->GetSobProxy() : nullptr;
    if (proxy) {
        proxy->RemoveVisualSystemEffectColorFlickering(m_pLowLifeFlicker);
        proxy->RemoveVisualSystemEffectColorFlickering(m_pConditionFlicker);
        proxy->RemoveVisualSystemEffectAlpha(m_pTransparentAlpha);
    }
    for (int which = 0; which < kConditionEntities; ++which)
        DeleteConditionEntity(which);
    if (m_hHeartBeatSound != 0xFFFFFFFF)
        if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
            sounds->Stop(m_hHeartBeatSound);
}

void CQelFSMCharActAgent::ServerConditionUpdateAnalysis(std::uint8_t serverState, std::uint64_t flags)
{
    if (!m_pActor)
        return;
    // The record is copied, changed in one field and written back, so the rest of the server state
    // keeps its values.
    sCHARSTATE_BASE state = *m_pActor->GetServerFullState();
    state.qwCharCondition = flags;
    m_pActor->SetServerFullState(state);
    // This must come before ConditionDiff, which overwrites m_ulConditionFlags; after it no bit
    // would look newly set and no flicker would start.
    ConditionVisualColorFlickering(flags);
    ConditionDiff(flags);
    // These three bits are rewritten on each update, so a condition that is gone also clears its
    // mode. For example 0x100010 has bits 20 and 4: clicks are disabled, attacks are disallowed
    // and the interface bit is cleared.
    SetMode(FSMAGENTFLAG_CLICK_DISABLE, (flags & qel_agent_condition_detail::Bit(20)) != 0);
    SetMode(FSMAGENTFLAG_CLIENT_UI_DISABLE, (flags & qel_agent_condition_detail::Bit(21)) != 0);
    SetMode(FSMAGENTFLAG_ATTACK_DISALLOW, (flags & qel_agent_condition_detail::Bit(4)) != 0);
    // While bit 12 or 13 is set, direct mode stays as ConditionDiff left it. Otherwise the server
    // state decides, and it must do so after ConditionDiff, because ending a confusion or terror
    // entity there clears the mode that state 28 needs.
    if (!(flags & (qel_agent_condition_detail::Bit(12) | qel_agent_condition_detail::Bit(13))))
        SetMode(FSMAGENTFLAG_DIRECT_MODE, serverState == qel_agent_condition_detail::kServerStateConfused);
}

void CQelFSMCharActAgent::ConditionVisualColorFlickering(std::uint64_t flags)
{
    namespace d = qel_agent_condition_detail;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    // A newly set bit takes over the running colour: 0x100 followed by 0x500 leaves 0x400 as new,
    // so bit 10 switches the flicker to 0, 0, 255. If bits only clear, the running flicker stays
    // until none of the three is left.
    const std::uint64_t newlySet = flags & ~m_ulConditionFlags;
    if (const d::SFlickerColour* colour = d::FirstFlicker(newlySet)) {
        proxy->RemoveVisualSystemEffectColorFlickering(m_pConditionFlicker);
        m_pConditionFlicker = proxy->AddVisualSystemEffectColorFlickering(colour->r, colour->g, colour->b, 2.0f);
    } else if (!d::FirstFlicker(flags)) {
        ConditionVisualColorFlickeringPop();
    }
}

void CQelFSMCharActAgent::ConditionVisualColorFlickeringPop()
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->RemoveVisualSystemEffectColorFlickering(m_pConditionFlicker);
    m_pConditionFlicker = nullptr;
}

void CQelFSMCharActAgent::ConditionDiff(std::uint64_t flags)
{
    namespace d = qel_agent_condition_detail;
    using d::kWhileSet;
    // The old word is saved before it is replaced, since the comparisons below need both.
    const std::uint64_t before = m_ulConditionFlags;
    m_ulConditionFlags = flags;
    const std::uint32_t serial = m_pActor->GetSerialID();
    // Two empty words in a row hold no change to act on, so this path only clears an after-effect
    // or entities that are still around.
    if (before == 0 && flags == 0) {
        if (m_wAgentFlags & FSMAGENTFLAG_AFTER_EFFECT)
            ConditionAfterEffect(0);
        for (int which = 0; which < kConditionEntities; ++which)
            DeleteConditionEntity(which);
        return;
    }
    if (d::Changed(before, flags, 16))
        ConditionAfterEffect((flags & d::Bit(16)) != 0);
    // The test is on the slot, not on a changed bit, so an entity that could not be created is
    // tried again at the next update while its condition lasts. Confusion and terror turn direct
    // mode on even when no entity came back.
    for (int which = 0; which < kConditionEntities; ++which) {
        const bool on = (flags & d::Bit(d::kEntities[which].bit)) != 0;
        if (on && !m_apConditionEntity[which]) {
            m_apConditionEntity[which] = CreateVisualSystemEffect(d::kEntities[which].name);
            if (which == kConfusion || which == kTerror)
                SetMode(FSMAGENTFLAG_DIRECT_MODE, 1);
        } else if (!on) {
            DeleteConditionEntity(which);
        }
    }
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (d::Changed(before, flags, 5))
        ConditionTransparent((flags & d::Bit(5)) != 0);
    const bool fade = (flags & d::Bit(0)) != 0;
    // The mode bit changes only together with the proxy's fade, so it tells whether the fade was
    // applied, and a value that is already in force adds no second one.
    if (d::Changed(before, flags, 0) && fade != ((m_wAgentFlags & FSMAGENTFLAG_FADE_OUT) != 0) && proxy) {
        SetMode(FSMAGENTFLAG_FADE_OUT, fade);
        if (fade) {
            m_pFadeOutAlpha = proxy->AddVisualSystemEffectAlphaBlend(1.0f, 0.0f, 1.0f, 0.0f, kWhileSet, 0);
        } else {
            proxy->RemoveVisualSystemEffectAlpha(m_pFadeOutAlpha);
            m_pFadeOutAlpha = nullptr;
        }
    }
    if (d::Changed(before, flags, 1)) {
        const bool hiding = (flags & d::Bit(1)) != 0;
        // Other actors only get the event here. The avatar also has a mode bit and a fade of its
        // own, and its event is sent even when there is no proxy to fade.
        if (m_pActor->GetClassID() != d::kAvatarClass) {
            CQelSLEventGenerator::SobCondHidingKi(hiding, serial);
        } else if (hiding != ((m_wAgentFlags & FSMAGENTFLAG_HIDING) != 0)) {
            SetMode(FSMAGENTFLAG_HIDING, hiding);
            if (proxy && hiding) {
                m_pHidingAlpha = proxy->AddVisualSystemEffectAlphaBlend(1.0f, 0.7f, 1.0f, 0.0f, kWhileSet, 0);
            } else if (proxy) {
                proxy->RemoveVisualSystemEffectAlpha(m_pHidingAlpha);
                m_pHidingAlpha = nullptr;
            }
            CQelSLEventGenerator::SobCondHidingKi(hiding, serial);
        }
    }
    // Whichever actor the bit comes on, the avatar lets go of its target.
    if ((flags & d::Bit(18)) && !(before & d::Bit(18)) && Logic_GetAvatarTargetHandle() != 0xFFFFFFFF)
        Logic_SobTarget(0xFFFFFFFF, 255);
}

void CQelFSMCharActAgent::DeleteConditionEntity(int which)
{
    // The reference lets the slot itself be emptied. An empty slot returns at once, so
    // ConditionDiff can call this for each unset condition on every update without repeating the
    // end event.
    CQelPLEntity*& entity = m_apConditionEntity[which];
    if (!entity)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(entity);
    // The slot is emptied before the direct-mode test below, which would otherwise count the
    // ending effect as still active.
    entity = nullptr;
    if (which != kConfusion && which != kTerror)
        return;
    // Direct mode stays while the other of the two still holds the actor.
    if (!m_apConditionEntity[kConfusion] && !m_apConditionEntity[kTerror])
        SetMode(FSMAGENTFLAG_DIRECT_MODE, 0);
    // The events need the actor's serial; without an actor the entity and the mode are still
    // cleared, but no event is sent.
    if (!m_pActor)
        return;
    if (which == kConfusion)
        CQelSLEventGenerator::SobCondConfused(0, m_pActor->GetSerialID(), 0xFFFFFFFF);
    else
        CQelSLEventGenerator::SobCondTerror(0, m_pActor->GetSerialID(), 0xFFFFFFFF);
}

void CQelFSMCharActAgent::ConditionAfterEffect(int on)
{
    namespace d = qel_agent_condition_detail;
    const std::uint32_t classId = m_pActor->GetClassID();
    if (classId != d::kAvatarClass && classId != d::kPlayerClass)
        return;
    const std::uint32_t serial = m_pActor->GetSerialID();
    if (on) {
        // The transition is requested only if the actor already has a state, but the mode bit is
        // set either way, so that the end of the condition is recognised later.
        if (m_pActor->GetCurrentState())
            CQelSLEventGenerator::SobStateTransition(serial, d::kSequela);
        SetMode(FSMAGENTFLAG_AFTER_EFFECT, 1);
        if (classId == d::kAvatarClass)
            CQelSLEventGenerator::SobTransformSequela(serial);
    } else if (m_wAgentFlags & FSMAGENTFLAG_AFTER_EFFECT) {
        SetMode(FSMAGENTFLAG_AFTER_EFFECT, 0);
        // The mode bit is cleared first and in any case; the return to idle is requested only if
        // the logic allows it at this moment.
        if (Logic_CanTranslateIdleState(m_pActor))
            CQelSLEventGenerator::SobStateTransition(serial, d::kIdle);
    }
}

void CQelFSMCharActAgent::ConditionTransparent(int on)
{
    // The argument must be exactly 0 or 1, because it is compared with a bool: 2 would never count
    // as already set.
    if (on == ((m_wAgentFlags & FSMAGENTFLAG_TRANSPARENT) != 0))
        return;
    SetMode(FSMAGENTFLAG_TRANSPARENT, on);
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    using qel_agent_condition_detail::kWhileSet;
    const bool avatar = m_pActor->GetClassID() == qel_agent_condition_detail::kAvatarClass;
    if (on) {
        // The avatar gets 0.5 and any other actor 0, for the alpha and the ink thickness alike;
        // the end of the condition puts the ink back to 1.0.
        const float weight = avatar ? 0.5f : 0.0f;
        m_pTransparentAlpha = proxy->AddVisualSystemEffectAlphaBlend(weight, 0.0f, kWhileSet, 0);
        proxy->SetInkThicknessWeight(weight);
    } else {
        proxy->RemoveVisualSystemEffectAlpha(m_pTransparentAlpha);
        m_pTransparentAlpha = nullptr;
        proxy->SetInkThicknessWeight(1.0f);
    }
}

CQelPLEntity* CQelFSMCharActAgent::CreateVisualSystemEffect(const char* name)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return nullptr;
    // Dividing by 1.5 gives two thirds of the height: 1.8 becomes 1.2. The same offset serves the
    // starting position and the attachment; without a main entity the effect is created but not
    // attached.
    const float height = proxy->GetPLEntityHeight() / 1.5f;
    RwV3d at = m_pActor->GetPosition();
    at.y += height;
    CQelPLEntity* effect = proxy->CreatePLEffect(name, &at, 0);
    if (effect && proxy->GetPLMainEntity())
        Helper_AttachWorldPos(proxy->GetPLMainEntity(), effect, RwV3d{0.0f, height, 0.0f}, 0);
    return effect;
}

void CQelFSMCharActAgent::ConditionHit(RWS::CMsg& msg)
{
    namespace d = qel_agent_condition_detail;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy || !(m_ulConditionFlags & (d::Bit(14) | d::Bit(15))))
        return;
    const RwV3d at = m_pActor->GetPosition();
    if (m_ulConditionFlags & d::Bit(14))
        proxy->CreatePLEffect("GME_STS_BARRIER", &at, 0);
    if (!(m_ulConditionFlags & d::Bit(15)))
        return;
    proxy->CreatePLEffect("GME_STS_REFLECTION", &at, 0);
    const SHitStuff& hit = static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff;
    // Only the low four bits hold the result: a word ending in 0x35 gives 5, which returns here
    // with the reflection shown but no damage box.
    const unsigned int result = static_cast<unsigned int>(hit.uiHitWord & 0xF);
    if (result == 2 || result == 5 || result == 6 || result == 7)
        return;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // The hit carries only the attacker's serial, so the object is looked up and may no longer be
    // found.
    CQelSob* attacker = manager ? manager->GetSobObject(hit.hAttackerSerialId) : nullptr;
    if (attacker && attacker->GetSobProxy())
        // The damage record's third amount is the reflected share; the second is what was absorbed.
        attacker->GetSobProxy()->CreatePLDamageBox(attacker->GetPosition(),
                                                   static_cast<unsigned int>(hit.sDamage.iThirdAmount), 0);
}

void CQelFSMCharActAgent::ConditionLowLife(int on)
{
    namespace d = qel_agent_condition_detail;
    if (on == ((m_wAgentFlags & FSMAGENTFLAG_LOW_LIFE) != 0))
        return;
    // The mode is recorded before the proxy is checked, so without a proxy the bit changes and
    // nothing is shown or played.
    SetMode(FSMAGENTFLAG_LOW_LIFE, on);
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    if (on) {
        // The red flicker takes the place of the condition's colour. The condition bits stay in
        // m_ulConditionFlags, from which the colour is chosen again when low life ends.
        ConditionVisualColorFlickeringPop();
        if (!m_pLowLifeFlicker)
            m_pLowLifeFlicker = proxy->AddVisualSystemEffectColorFlickering(255, 0, 0, 1.0f);
        if (m_pActor->GetClassID() == d::kAvatarClass)
            m_hHeartBeatSound = Logic_PlaySound(1, "System\\GENERAL_Heart_Beat.wav", RwV3d{0.0f, 0.0f, 0.0f}, 1, 1);
        return;
    }
    proxy->RemoveVisualSystemEffectColorFlickering(m_pLowLifeFlicker);
    m_pLowLifeFlicker = nullptr;
    if (m_hHeartBeatSound != 0xFFFFFFFF && sounds)
        sounds->Stop(m_hHeartBeatSound);
    m_hHeartBeatSound = 0xFFFFFFFF;
    // With 0x600 still set, bit 9 comes before bit 10 and the flicker returns as 102, 0, 102.
    if (const d::SFlickerColour* colour = d::FirstFlicker(m_ulConditionFlags))
        m_pConditionFlicker = proxy->AddVisualSystemEffectColorFlickering(colour->r, colour->g, colour->b, 2.0f);
}
