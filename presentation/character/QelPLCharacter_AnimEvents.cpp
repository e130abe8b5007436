// The character's animation events: sounds and fades of its own, the rest
// handed to the simulation through the presentation event generator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "engine/RpQelAtomic.h"
#include "core/RwsDebugStream.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLEquipItem.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/core/QelPLEntityBlendController.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLEventSound.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceTraceSystem.h"
#include "sound/QelSoundManager.h"

namespace {

// Carries out the events that a playing animation raises on a character. CallBackBaseAnim takes
// each one and passes it, by its ID, to a handler. Many handlers just forward the event with the
// character's serial ID to CQelPLEventGenerator; visual effects, sounds, traces and fades of
// single atomics are dealt with on the character or its attached items. Effects that do not delete
// themselves are noted in m_vecAnimEffect, and the sound handler works with m_vecLoopSound;
// ClearAnimBound ends what both lists hold.
constexpr unsigned int kIdleAnimation = 2;

} // namespace

// The ID alone decides which event type the pointer is cast to, with no check at run time, so an
// event must carry the ID that matches its real type. pData must point to the SEventAnim base. The
// result is 1 for handled and ignored events alike.
int CQelPLCharacter::CallBackBaseAnim(void* pData)
{
    auto* pEvent = static_cast<SEventAnim*>(pData);
    switch (pEvent->eEventID) {
    case EVENT_ANIM_END: OnEventAnimEnd(static_cast<SEventAnimEnd*>(pEvent)); break;
    case EVENT_ANIM_HIT: OnEventHit(static_cast<SEventAnimHit*>(pEvent)); break;
    case EVENT_ANIM_VISUAL_EFFECT: OnEventVisualEffect(static_cast<SEventVisualEffect*>(pEvent)); break;
    case EVENT_ANIM_VISUAL_SOUND: OnEventVisualSound(static_cast<SEventSound*>(pEvent)); break;
    case EVENT_ANIM_FOOT_STEP: OnEventFootStep(static_cast<SEventFootStep*>(pEvent)); break;
    case EVENT_ANIM_WEIGHT_TIME: OnEventWeightTime(static_cast<SEventWeightTime*>(pEvent)); break;
    case EVENT_ANIM_TRACE_EFFECT: OnEventTraceEffect(static_cast<SEventTrace*>(pEvent)); break;
    case EVENT_ANIM_SUB_WEAPON: OnEventSubWeapon(static_cast<SEventSubWeapon*>(pEvent)); break;
    case EVENT_ANIM_POST_EFFECT: OnEventPostEffect(static_cast<SEventPostEffect*>(pEvent)); break;
    case EVENT_ANIM_SUMMON_PET: OnEventSummonPet(static_cast<SEventSummonPet*>(pEvent)); break;
    case EVENT_ANIM_ALPHA: OnEventAlphaFade(static_cast<SEventAlpha*>(pEvent)); break;
    case EVENT_ANIM_DIRECT: OnEventDirect(static_cast<SEventDirect*>(pEvent)); break;
    case EVENT_ANIM_COLOR_CHANGE: OnEventColorChange(static_cast<SEventColorChange*>(pEvent)); break;
    case EVENT_ANIM_STRETCH:
        // Only the Vurevo stretch their arms.
        if (m_sParam.uiRace == 1)
            OnEventStretch(static_cast<SEventStretch*>(pEvent));
        break;
    case EVENT_ANIM_TRIGGER: OnEventTrigger(static_cast<SEventTrigger*>(pEvent)); break;
    case EVENT_ANIM_SKILL_CANCEL: OnEventSkillCancel(static_cast<SEventSkillCancel*>(pEvent)); break;
    default: break; // link effects, cinematic cues and explosions are the placed objects'
    }
    return 1;
}

void CQelPLCharacter::OnEventAnimEnd(SEventAnimEnd* pEvent)
{
    // A single play of 1 always goes back to the idle.
    if (m_uiCurAnimKey == 1)
        SetBaseAnimation(kIdleAnimation, 0.0f, 1);
    // The key reported is the one in the event, while the test above looks at the character's
    // current key. The report goes out for each ended animation, after any switch to the idle.
    CQelPLEventGenerator::AnimEnd(GetSerialID(), pEvent->uiAnimKey, 0xFFFFFFFFu);
}

void CQelPLCharacter::OnEventHit(SEventAnimHit* pEvent)
{
    CQelPLEventGenerator::AnimHit(GetSerialID(), pEvent);
}

// Picks the attached item that is to carry an effect: bone type 1 looks for items of resource type
// 1, any other value for type 100. The item must also own the named bone. The first match in
// attach order wins, and null means no equipment or no match.
CQelPLItem* CQelPLCharacter::FindEffectItem(const SEventVisualEffect& event) const
{
    const int resType = event.eBoneType == 1 ? 1 : 100;
    if (m_pEquipItem == nullptr)
        return nullptr;
    for (CQelPLItem* pItem : m_pEquipItem->GetAttachItems())
        if (pItem != nullptr && pItem->GetResType() == resType && pItem->GetBoneByName(event.chBoneName) != nullptr)
            return pItem;
    return nullptr;
}

void CQelPLCharacter::OnEventVisualEffect(SEventVisualEffect* pEvent)
{
    // An effect needs a name, and a bone name as well when it is to hang on a bone. With
    // bAttachBone unset, an empty bone name is accepted.
    if (pEvent->chEffectName[0] == '\0' || (pEvent->chBoneName[0] == '\0' && pEvent->bAttachBone))
        return;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pScene == nullptr)
        return;
    // Bone types 1 and 2 put the effect on an equipped item instead of the character's own
    // skeleton. This branch always returns, so such effects get none of the scale, serial ID or
    // speed set further down and do not enter m_vecAnimEffect.
    if (pEvent->bAttach && pEvent->eBoneType != 0) {
        if (pEvent->eBoneType != 1 && pEvent->eBoneType != 2)
            return;
        // The item is looked up before the effect is created, so no entity is made that would have
        // nothing to hang on.
        CQelPLItem* pItem = FindEffectItem(*pEvent);
        if (pItem == nullptr)
            return;
        auto* pEffect =
            dynamic_cast<CQelInstanceEffect*>(pScene->CreateEntity(PLENTITY_EFFECT, pEvent->chEffectName, nullptr));
        if (pEffect != nullptr)
            pItem->AttachVisualEffect(pEffect, pEvent);
        return;
    }
    // An animation that loops raises the same event again on each round. An effect already noted
    // with the same name and bone is left running instead of being stacked; the same effect on
    // another bone still starts.
    for (const SAnimBoundEffect& bound : m_vecAnimEffect)
        if (std::strcmp(bound.pEffect->GetName(), pEvent->chEffectName) == 0 &&
            std::strcmp(bound.pBoneName, pEvent->chBoneName) == 0)
            return;
    auto* pEffect =
        dynamic_cast<CQelInstanceEffect*>(pScene->CreateEntity(PLENTITY_EFFECT, pEvent->chEffectName, nullptr));
    // The cast gives null both when no entity was created and when the entity is not a
    // CQelInstanceEffect.
    if (pEffect == nullptr) {
        RWS_ASSERT(false, "OnEventVisualEffect"
                              << " pPLEntity == NULL");
        return;
    }
    pEffect->SetApplyScale(pEvent->bApplyScale);
    pEffect->SetScale(GetBaseScale() * GetScale());
    pEffect->SetSerialID(GetSerialID());
    pEffect->SetPlayAnimSpeed(m_fAnimSpeed);
    // Effects that delete themselves stay out of the list, since a pointer kept here could outlive
    // them and ClearAnimBound would then call Finish on a dead object. They are therefore not
    // covered by the duplicate test above either.
    if (!pEffect->IsAutoDelete())
        m_vecAnimEffect.push_back(SAnimBoundEffect{pEffect, pEvent->chBoneName});
    if (!pEvent->bAttach) {
        // The offset is added along the world axes and does not turn with the character: at (10,
        // 0, 5) an offset of (0, 2, 1) gives (10, 2, 6). The position is set once and does not
        // follow later movement.
        const RwV3d vAt = rwV3dAdd(GetPosition(), pEvent->vOffSetPos);
        pEffect->SetPosition(&vAt);
        pEffect->SetVisible(IsVisible(0xFFFFFFFFu));
    } else if (!pEvent->bAttachBone) {
        AttachWorldPosAndRotate(pEffect, pEvent->vOffSetPos);
    } else if (pEvent->bProjectileType) {
        // A projectile leaves from the bone and is not carried by it.
        RwMatrix matEffect = GetMatrix();
        if (const RwMatrix* pBone = GetBoneMatrix(pEvent->chBoneName))
            matEffect.pos = pBone->pos;
        pEffect->SetMatrix(matEffect);
    } else {
        _SPLAttachAttr attr;
        attr.vOffsetPos = pEvent->vOffSetPos;
        AttachBone(pEffect, pEvent->chBoneName, &attr);
    }
}

void CQelPLCharacter::OnEventVisualSound(SEventSound* pEvent)
{
    // The loop list goes along with the event so that ClearAnimBound can later stop the sounds
    // whose handles are in it.
    QelPLPlayEventSound(*pEvent, GetPosition(), m_vecLoopSound);
}

void CQelPLCharacter::OnEventFootStep(SEventFootStep* pEvent)
{
    CQelPLEventGenerator::AnimFootStep(GetSerialID(), pEvent);
}

void CQelPLCharacter::OnEventWeightTime(SEventWeightTime* pEvent)
{
    CQelPLEventGenerator::AnimWeightTime(GetSerialID(), pEvent);
}

void CQelPLCharacter::OnEventTraceEffect(SEventTrace* pEvent)
{
    // Attach type 0 puts the trace on the character itself; any other value offers the event to
    // each attached item.
    if (pEvent->eAttachType == 0) {
        CQelInstanceTraceSystem::CreateTraceEffect(pEvent, this);
        return;
    }
    if (m_pEquipItem != nullptr)
        for (CQelPLItem* pItem : m_pEquipItem->GetAttachItems())
            if (pItem != nullptr)
                pItem->ActiveTraceEffect(pEvent);
}

void CQelPLCharacter::OnEventSubWeapon(SEventSubWeapon* pEvent)
{
    // Flag 0 activates the sub weapon and 1 deactivates it; other values are ignored.
    if (pEvent->eSubWeaponActiveFlag == 0)
        CQelPLEventGenerator::AnimEventSubWeaponActive(GetSerialID());
    else if (pEvent->eSubWeaponActiveFlag == 1)
        CQelPLEventGenerator::AnimEventSubWeaponDeActive(GetSerialID());
}

void CQelPLCharacter::OnEventPostEffect(SEventPostEffect* pEvent)
{
    CQelPLEventGenerator::AnimEventPostEffect(GetSerialID(), pEvent);
}

void CQelPLCharacter::OnEventSummonPet(SEventSummonPet*)
{
    CQelPLEventGenerator::AnimEventSummonActive(GetSerialID());
}

void CQelPLCharacter::OnEventAlphaFade(SEventAlpha* pEvent)
{
    // Only type 1 fades single atomics here. Any other type is forwarded whole and the function
    // ends.
    if (pEvent->eAlphaEventType != 1) {
        CQelPLEventGenerator::AnimEventAlpha(GetSerialID(), pEvent);
        return;
    }
    // The mask has room for the first 32 atomics only.
    for (std::size_t i = 0; i < m_vecAtomicList.size() && i < 32; ++i) {
        // Bit i of the mask selects atomic i, so a mask of 0x5 picks atomics 0 and 2. The limit of
        // 32 also keeps the shift defined, as shifting a 32-bit value by 32 or more is not.
        // Entries without an atomic are skipped but still take up their bit.
        if (!(pEvent->bfAtomicList & (1u << i)) || m_vecAtomicList[i]->pData == nullptr)
            continue;
        RpAtomic* pAtomic = m_vecAtomicList[i]->pData;
        // The bit is added to the flags already set, so the others survive. An atomic without a
        // name gets the flag but no fade, because the blend controller finds atomics by name.
        // Event alphas run from 0 to 255 and are scaled to 0 to 1, so 51 becomes 0.2.
        RpQelAtomicSetFlag(pAtomic, RpQelAtomicGetFlag(pAtomic) | 0x10000u);
        if (const char* pName = Helper_AtomicName(pAtomic))
            GetAlphaBlendController()->AddAtomicAlpha(pName, static_cast<float>(pEvent->nStartAlpha) / 255.0f,
                                                      static_cast<float>(pEvent->nDestAlpha) / 255.0f,
                                                      pEvent->fFadeTime, pEvent->fLifeTime, 0);
    }
}

void CQelPLCharacter::OnEventDirect(SEventDirect* pEvent)
{
    CQelPLEventGenerator::AnimEventDirect(GetSerialID(), pEvent);
}

void CQelPLCharacter::OnEventColorChange(SEventColorChange* pEvent)
{
    CQelPLEventGenerator::AnimEventColorChange(GetSerialID(), pEvent);
}

void CQelPLCharacter::OnEventStretch(SEventStretch* pEvent)
{
    CQelPLEventGenerator::AnimEventStretch(GetSerialID(), pEvent);
}

void CQelPLCharacter::OnEventTrigger(SEventTrigger* pEvent)
{
    CQelPLEventGenerator::AnimEventTrigger(GetSerialID(), pEvent);
}

void CQelPLCharacter::OnEventSkillCancel(SEventSkillCancel*)
{
    CQelPLEventGenerator::AnimEventSkillCancel(GetSerialID());
}

// Ends the effects and looping sounds bound to the animation. Emptying m_vecAnimEffect also resets
// the duplicate test in OnEventVisualEffect, so the next animation can start the same effect on
// the same bone again.
void CQelPLCharacter::ClearAnimBound()
{
    for (const SAnimBoundEffect& bound : m_vecAnimEffect)
        bound.pEffect->Finish();
    m_vecAnimEffect.clear();
    for (unsigned int& uiHandle : m_vecLoopSound)
        CQelSoundManager::GetInstance()->Stop(uiHandle);
    m_vecLoopSound.clear();
}
