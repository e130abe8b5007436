// CQelPLObject's animations: the looping base animation its property names,
// the keyed trigger animations the simulation's trigger objects play, the
// events those animations carry, and the object's own looping sound.
#include "presentation/world/object/QelPLObject.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "core/QelCallback.h"
#include "core/RwsDebugStream.h"
#include "engine/RpClump.h"
#include "engine/RpHAnim.h"
#include "engine/RpQelAtomic.h"
#include "engine/RtAnim.h"
#include "presentation/core/QelAnimLayer.h"
#include "presentation/core/QelInstanceAnimTable.h"
#include "presentation/core/QelPLEntityBlendController.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLEventSound.h"
#include "presentation/core/QelPLRenderHelpers.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

namespace {

constexpr int kObjectMusicGroup = 8;
constexpr std::int32_t kHierarchyMatrixFlags = 0x3000;

// Gives 0 when the data, its resource or the loaded animation is absent, so a caller must test the
// result before dividing by it.
float objectAnimDuration(const SInstanceAnimData* pData)
{
    const auto* pAnim = pData != nullptr && pData->pResource != nullptr
                            ? static_cast<const RtAnimAnimation*>(pData->pResource->GetData())
                            : nullptr;
    return pAnim != nullptr ? pAnim->duration : 0.0f;
}

} // namespace

// The first success prepares the clump's hierarchy and caches it; later calls return the cached
// pointer without looking at the clump again. Null means there is no clump yet or the clump has no
// hierarchy, and nothing is cached then, so a later call tries afresh.
RpHAnimHierarchy* CQelPLObject::AttachHierarchy()
{
    if (m_pHierarchy != nullptr)
        return m_pHierarchy;
    RpClump* pClump = GetClump();
    RpHAnimHierarchy* pHierarchy = pClump != nullptr ? Helper_GetHierarchyClump(pClump) : nullptr;
    if (pHierarchy == nullptr)
        return nullptr;
    Helper_SetHierarchyClumpSkin(pClump, pHierarchy);
    pHierarchy->flags |= kHierarchyMatrixFlags;
    RpHAnimHierarchyAttach(pHierarchy);
    m_pHierarchy = pHierarchy;
    return m_pHierarchy;
}

// Returns 1 when the animation plays or was stopped on request, and 0 when the clump, the
// hierarchy or the file is missing. The previous resource is given back before the new one is
// loaded, so m_pBaseAnimResource holds at most one.
int CQelPLObject::SetAnimation(const char* pFileName)
{
    if (GetClump() == nullptr)
        return 0;
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    // A held base resource means an earlier call already found the hierarchy, so AttachHierarchy
    // is needed only when none is held.
    if (m_pBaseAnimResource != nullptr) {
        pResources->UnLoad(m_pBaseAnimResource);
        m_pBaseAnimResource = nullptr;
    } else if (AttachHierarchy() == nullptr) {
        return 0;
    }
    if (m_pHierarchy == nullptr)
        return 0;
    // A null or empty name is a request to stop, not an error: the hierarchy is detached and the
    // call reports success.
    if (pFileName == nullptr || pFileName[0] == '\0') {
        RpHAnimHierarchyDetach(m_pHierarchy);
        m_bAnimating = false;
        return 1;
    }
    // The property's own folder wins over the one shared by the class. The file name is appended
    // directly, so the folder string has to end in its separator.
    const std::string path =
        (m_pProperty ? m_pProperty->m_strOwnAniPath : CQelPLObjectProperty::m_strAniPath) + pFileName;
    m_pBaseAnimResource = pResources->LoadAnimation(path.c_str());
    if (m_pBaseAnimResource == nullptr)
        return 0;
    // The matrices are recomputed right after the switch, so they show the new animation's pose
    // and not the last one of the old.
    RtAnimInterpolatorSetCurrentAnim(m_pHierarchy->currentAnim,
                                     static_cast<RtAnimAnimation*>(m_pBaseAnimResource->GetData()));
    m_bAnimating = true;
    RpHAnimHierarchyUpdateMatrices(m_pHierarchy);
    // A start phase chosen before the clump came.
    if (m_fPendingPhase >= 0.0f) {
        // A negative value means no phase is waiting. The field is reset before the call, so the
        // phase is applied once and a later SetAnimation does not jump to it again.
        const float fPhase = m_fPendingPhase;
        m_fPendingPhase = -1.0f;
        SetPlayAnimTime(fPhase);
    }
    return 1;
}

// Moves the base animation to a share of its length, with both 0 and 1 allowed: 0.25 of an 8
// second animation is second 2. Anything outside that range is refused with 0 and changes nothing.
int CQelPLObject::SetPlayAnimTime(float fFraction)
{
    if (fFraction < 0.0f || fFraction > 1.0f)
        return 0;
    // Before the clump arrives the fraction is stored and reported as accepted; SetAnimation
    // applies it after its first successful load. With a clump but no current animation the call
    // fails instead and stores nothing.
    if (GetClump() == nullptr) {
        m_fPendingPhase = fFraction;
        return 1;
    }
    if (m_pHierarchy == nullptr || m_pHierarchy->currentAnim == nullptr ||
        m_pHierarchy->currentAnim->pCurrentAnim == nullptr)
        return 0;
    RtAnimInterpolator* pInterp = m_pHierarchy->currentAnim;
    RtAnimInterpolatorSetCurrentTime(pInterp, pInterp->pCurrentAnim->duration * fFraction);
    RpHAnimHierarchyUpdateMatrices(m_pHierarchy);
    return 1;
}

// Reads the type's table and not the instance's, so it answers even before SetTriggerAnimation has
// built the instance table. An unknown key or a missing property gives 0.
float CQelPLObject::GetAnimPlayTime(unsigned int uiAnimKey) const
{
    const STypeAnimData* pData = m_pProperty != nullptr ? m_pProperty->m_TypeAnimTable.Get(uiAnimKey) : nullptr;
    return pData != nullptr ? pData->fPlayTime : 0.0f;
}

// Plays a keyed animation on the layer, which is created on first use. A return of 0 covers a
// repeated key, a request stored until loading ends, and a missing resource or hierarchy, so it
// does not always mean failure.
int CQelPLObject::SetTriggerAnimation(unsigned int uiAnimKey, float fStartTime, int bLoop)
{
    if (uiAnimKey == m_uiCurAnimKey)
        return 0;
    // The key is recorded before the checks below, so a repeat of it is ignored from here on. Code
    // that replays the pending request has to change m_uiCurAnimKey first, or the test above turns
    // it away.
    m_uiCurAnimKey = uiAnimKey;
    if (!m_bLoadComplete) {
        // There is one slot: a later request with another key replaces the one that waits, so the
        // last wins.
        m_sPendingAnim = SPendingTriggerAnim{true, uiAnimKey, fStartTime, bLoop};
        return 0;
    }
    if (!m_pInstanceAnimTable && m_pProperty != nullptr) {
        m_pInstanceAnimTable = std::make_unique<CQelInstanceAnimTable>();
        m_pInstanceAnimTable->Create(&m_pProperty->m_TypeAnimTable);
    }
    SInstanceAnimData* pData = m_pInstanceAnimTable ? m_pInstanceAnimTable->Get(uiAnimKey) : nullptr;
    if (pData == nullptr || pData->pResource == nullptr) {
        RWS_WARNING(false, "pInstanceAnimData == NULL uiAnimKey: " << uiAnimKey);
        return 0;
    }
    // On the first trigger the hierarchy gets this animation and fresh matrices before the layer
    // is created on it. The layer is kept in a local until Create succeeds, so a failure frees it
    // and leaves m_pAnimLayer empty for the next attempt.
    if (!m_pAnimLayer) {
        if (AttachHierarchy() == nullptr)
            return 0;
        RtAnimInterpolatorSetCurrentAnim(m_pHierarchy->currentAnim,
                                         static_cast<RtAnimAnimation*>(pData->pResource->GetData()));
        RpHAnimHierarchyUpdateMatrices(m_pHierarchy);
        auto pLayer = std::make_unique<CQelAnimLayer>();
        if (const int created = pLayer->Create(m_pHierarchy); !created)
            return created;
        // The layer's events come back through CallBackBaseAnim on this object, so the callback
        // depends on the object staying alive while the layer can still fire.
        pLayer->SetCallBack(new CQelCallbackVPWidget1<CQelPLObject>(this, &CQelPLObject::CallBackBaseAnim));
        m_pAnimLayer = std::move(pLayer);
    }
    m_bAnimating = true;
    // Effects and looping sounds begun by the previous animation's events end before the new one
    // starts. The object's own sound is given the same handle list, so a handle it left there is
    // stopped as well.
    StopEffectsAndSounds();
    // The start time is how far in the animation already is; its share of one loop.
    // Departure [trigger-phase-own-duration]: the share is taken of the new animation's own duration, not of
    // the one the layer was playing, so a sequence's next animation starts where its elapsed time puts it.
    const float fElapsed = fStartTime == FLT_MAX ? 0.0f : std::fabs(fStartTime);
    const float fDuration = objectAnimDuration(pData);
    // Stays 0, the beginning, for a start time of 0 or FLT_MAX and for an animation without
    // length.
    float fPhase = 0.0f;
    if (fElapsed > 0.0f && fDuration > 0.0f) {
        // Whole loops are dropped: 7.5 seconds into a 3 second animation is 2.5 loops, which
        // leaves a phase of 0.5.
        const float fLoops = fElapsed / fDuration;
        fPhase = fLoops - std::floor(fLoops);
    }
    return m_pAnimLayer->SetAnimation(pData, fPhase, bLoop, 0);
}

// ---- events ----------------------------------------------------------------

int CQelPLObject::CallBackBaseAnim(void* pData)
{
    auto* pEvent = static_cast<SEventAnim*>(pData);
    if (pEvent == nullptr)
        return 1;
    // The event ID alone decides which derived event the pointer is cast to, so each case must
    // name the type that belongs to its ID. Unlisted events are ignored and still answered with 1.
    switch (pEvent->eEventID) {
    case EVENT_ANIM_END: OnEventAnimEnd(static_cast<SEventAnimEnd*>(pEvent)); break;
    case EVENT_ANIM_VISUAL_EFFECT: OnEventVisualEffect(static_cast<SEventVisualEffect*>(pEvent)); break;
    case EVENT_ANIM_VISUAL_SOUND: OnEventVisualSound(static_cast<SEventSound*>(pEvent)); break;
    case EVENT_ANIM_TMQ: OnEventVUR(static_cast<SEventAnimCinematic*>(pEvent)); break;
    case EVENT_ANIM_ALPHA: OnEventAlphaFade(static_cast<SEventAlpha*>(pEvent)); break;
    case EVENT_ANIM_EXPLOSION: OnEventExplosion(static_cast<SEventExplosion*>(pEvent)); break;
    default: break;
    }
    return 1;
}

void CQelPLObject::OnEventAnimEnd(SEventAnimEnd* pEvent)
{
    CQelPLEventGenerator::AnimEnd(m_uiOwnerSerialID, pEvent->uiAnimKey, 0xFFFFFFFFu);
}

void CQelPLObject::OnEventVUR(SEventAnimCinematic* pEvent)
{
    // The cinematic type is turned into a flag: type 0 sends 1, any other type sends 0.
    CQelPLEventGenerator::AnimEventVUR(m_uiOwnerSerialID, pEvent->eAnimCinematicType == 0 ? 1 : 0);
}

void CQelPLObject::OnEventExplosion(SEventExplosion* pEvent)
{
    CQelPLEventGenerator::AnimEventExplosion(m_uiOwnerSerialID, pEvent);
}

// Type 1 fades this object's own atomics here; other types are passed on under the owner's serial
// ID.
void CQelPLObject::OnEventAlphaFade(SEventAlpha* pEvent)
{
    if (pEvent->eAlphaEventType != 1) {
        CQelPLEventGenerator::AnimEventAlpha(m_uiOwnerSerialID, pEvent);
        return;
    }
    // The mask has room for the first 32 atomics only.
    for (std::size_t i = 0; i < m_vecAtomic.size() && i < 32; ++i) {
        // Bit i stands for the atomic at index i: a mask of 0x5 picks atomics 0 and 2.
        if ((pEvent->bfAtomicList & (1u << i)) == 0)
            continue;
        RpAtomic* pAtomic = m_vecAtomic[i];
        RpQelAtomicSetFlag(pAtomic, RpQelAtomicGetFlag(pAtomic) | 0x10000u);
        // The blend controller is addressed by atomic name, so a nameless atomic gets no fade. The
        // event's alpha runs from 0 to 255 and is scaled to 0 to 1, so 51 becomes 0.2.
        if (const char* pName = Helper_AtomicName(pAtomic))
            GetAlphaBlendController()->AddAtomicAlpha(pName, static_cast<float>(pEvent->nStartAlpha) / 255.0f,
                                                      static_cast<float>(pEvent->nDestAlpha) / 255.0f,
                                                      pEvent->fFadeTime, pEvent->fLifeTime, 0);
    }
}

void CQelPLObject::OnEventVisualSound(SEventSound* pEvent)
{
    QelPLPlayEventSound(*pEvent, m_vPos, m_vecLoopSound);
}

void CQelPLObject::OnEventVisualEffect(SEventVisualEffect* pEvent)
{
    // An effect needs a name, and one that hangs on a bone needs the bone's name too.
    if (pEvent->chEffectName[0] == '\0' || (pEvent->bAttach && pEvent->bAttachBone && pEvent->chBoneName[0] == '\0'))
        return;
    // An effect already held with the same name and bone is not created again; without this a
    // looping animation would add another copy on every pass. Effects that delete themselves are
    // not in this list and may repeat.
    for (const SAnimEffect& effect : m_vecAnimEffect)
        if (std::strcmp(effect.pEntity->GetName(), pEvent->chEffectName) == 0 &&
            effect.strBoneName == pEvent->chBoneName)
            return;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLEntity* pEffect =
        pScene != nullptr ? pScene->CreateEntity(PLENTITY_EFFECT, pEvent->chEffectName, nullptr) : nullptr;
    if (pEffect == nullptr) {
        RWS_WARNING(false, "Entity create failed.");
        return;
    }
    pEffect->SetSerialID(m_uiOwnerSerialID);
    pEffect->SetVisible(IsVisible(0));
    // Only an effect that does not delete itself is remembered, since a pointer to one that does
    // could go stale in the list.
    if (!pEffect->IsAutoDelete())
        m_vecAnimEffect.push_back(SAnimEffect{pEffect, pEvent->chBoneName});
    auto* pChild = static_cast<CQelPLAttach*>(pEffect);
    // An unattached effect is placed once at the object's position plus the offset and does not
    // follow it: position (10, 0, 5) and offset (0, 2, 0) give (10, 2, 5). The other two branches
    // hang it on the object or on the named bone.
    if (!pEvent->bAttach) {
        const RwV3d at{m_vPos.x + pEvent->vOffSetPos.x, m_vPos.y + pEvent->vOffSetPos.y,
                       m_vPos.z + pEvent->vOffSetPos.z};
        pEffect->SetPosition(&at);
    } else if (!pEvent->bAttachBone) {
        AttachWorldPosAndRotate(pChild, pEvent->vOffSetPos);
    } else {
        _SPLAttachAttr attr;
        attr.vOffsetPos = pEvent->vOffSetPos;
        AttachBone(pChild, pEvent->chBoneName, &attr);
    }
}

void CQelPLObject::StartObjectSound()
{
    if (m_pProperty == nullptr || m_pProperty->m_SoundProp.chSoundName[0] == '\0')
        return;
    // The object's own sound always loops on the object music group at its one pitch.
    SEventSound sound = m_pProperty->m_SoundProp;
    // These fields are changed in a copy, so the property's sound record keeps its own values.
    sound.eSoundType = kObjectMusicGroup;
    sound.bLoop = 1;
    // Equal limits leave the pitch no range to vary in.
    sound.fSoundPitchMax = sound.fSoundPitchMin;
    QelPLPlayEventSound(sound, m_vPos, m_vecLoopSound);
}

void CQelPLObject::StopEffectsAndSounds(bool bDetach)
{
    // A finished effect winds down and ends by itself; the visual manager then deletes it.
    for (const SAnimEffect& effect : m_vecAnimEffect) {
        // Detaching comes before Finish, while the entity is certain to exist.
        if (bDetach)
            Detach(static_cast<CQelPLAttach*>(effect.pEntity));
        effect.pEntity->Finish();
    }
    // The pointers are dropped at once because the finished entities are deleted elsewhere at a
    // later time.
    m_vecAnimEffect.clear();
    if (CQelSoundManager* pSound = CQelSoundManager::GetInstance())
        for (unsigned int& uiHandle : m_vecLoopSound)
            pSound->Stop(uiHandle);
    m_vecLoopSound.clear();
}
