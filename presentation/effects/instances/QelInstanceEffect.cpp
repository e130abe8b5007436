// CQelInstanceEffect: its systems' placement, clock and drawing, and its own
// part of a sector record. Parts of kinds that cannot play yet make no
// system: an effect left without systems plays on, unless it would have
// ended by itself, until its owner finishes or deletes it.
#include "presentation/effects/instances/QelInstanceEffect.h"

#include <cstdlib>

#include "core/RwsDebugStream.h"
#include "shared/maths/QelMath.h"
#include "engine/RwEngine.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/CQelCamera.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelPrefetch.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/instances/QelInstanceBeamSystem.h"
#include "presentation/effects/instances/QelInstanceComponentSystem.h"
#include "presentation/effects/records/QelResourceBeamSystem.h"
#include "presentation/effects/instances/QelInstancePostEffectSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"

#include <algorithm>

#include <strings.h>

namespace {

// The world's effect vision check, and how far effects are drawn while it is off.
constexpr unsigned int kEffectVisionCheck = 0x40;
constexpr float kEffectUncheckedDistance = 512.0f;

} // namespace

CQelInstanceEffect::CQelInstanceEffect()
{
    m_uiClassType = PLENTITY_EFFECT;
    m_uiLayer = 9;
    m_uiFlags = QEL_PLEFLAG_ATTACH;
    rwMatrixSetIdentity(&m_matEffect);
}

CQelInstanceEffect::~CQelInstanceEffect()
{
    Destroy();
}

int CQelInstanceEffect::Create(const _SPLEntityCreateParam* pParam)
{
    // Its makers say where through the parameter.
    if (pParam != nullptr && pParam->pPos != nullptr)
        SetPosition(pParam->pPos);
    return 1;
}

void CQelInstanceEffect::Destroy()
{
    m_EffectSoundEntity.Destroy();
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        CQelEffectSystemControl::GetInstance()->DeleteSystem(pSystem);
    m_svSystem.clear();
}

int CQelInstanceEffect::SetProperty(const CQelPLProperty* pProperty)
{
    m_pResourceEffect = dynamic_cast<const CQelResourceEffect*>(pProperty);
    m_fTotalTime = 0.0f;
    m_bEffectVisible = 1;
    if (m_pResourceEffect == nullptr)
        return 1;
    CreateSystem(m_pResourceEffect, m_matEffect);
    PlayEffectSound(*m_pResourceEffect->m_EffectSound);
    m_bAutoDelete = m_pResourceEffect->IsAutoDelete();
    m_EffectSphere.center = GetPosition();
    if (m_pResourceEffect->m_EffectBoundingSphere.bUseBoundingSphere) {
        m_EffectSphere.radius = m_pResourceEffect->m_EffectBoundingSphere.fRadius;
    } else {
        // Departure [effect-sphere-holds-every-system]: the radius reaches the farthest system's sphere, where the
        // design lets the last system with a sphere decide, so an effect is not culled while an earlier,
        // larger part of it is still in view.
        m_EffectSphere.radius = 0.0f;
        for (CQelInstanceComponentSystem* pSystem : m_svSystem)
            if (const RwSphere* pSphere = pSystem->GetBoundingSphere()) {
                const RwV3d vTo = rwV3dSub(pSphere->center, m_EffectSphere.center);
                m_EffectSphere.radius = std::max(m_EffectSphere.radius, RwV3dLength(&vTo) + pSphere->radius);
            }
    }
    m_fBaseRadius = m_EffectSphere.radius;
    return 1;
}

void CQelInstanceEffect::CreateSystem(const CQelResourceEffect* pResourceEffect, const RwMatrix& matWorld)
{
    for (const auto& pRecord : pResourceEffect->m_svResourceSystem) {
        if (pRecord->m_bSubSystem)
            continue;
        // Kinds whose instances are not built make none, without the pool's complaint.
        const int type = pRecord->GetSystemType();
        if (type != RESOURCE_SYSTEMTYPE_PARTICLE && type != RESOURCE_SYSTEMTYPE_MESH &&
            type != RESOURCE_SYSTEMTYPE_BEAM && type != RESOURCE_SYSTEMTYPE_HURRICANE &&
            type != RESOURCE_SYSTEMTYPE_LINE && type != RESOURCE_SYSTEMTYPE_POSTEFFECT &&
            type != RESOURCE_SYSTEMTYPE_LIGHTNING && type != RESOURCE_SYSTEMTYPE_DECAL)
            continue;
        CQelInstanceComponentSystem* pSystem =
            CQelEffectSystemControl::GetInstance()->CreateSystem(pRecord->GetSystemType());
        if (pSystem == nullptr) {
            RWS_ASSERT(false, "[ASSERT] pInstanceComponentSystem Failed");
            continue;
        }
        if (pSystem->Create(this, pRecord.get(), matWorld)) {
            m_svSystem.push_back(pSystem);
        } else {
            pSystem->Reset();
            CQelEffectSystemControl::GetInstance()->DeleteSystem(pSystem);
        }
    }
    // A beam carries the system its block names at its end.
    for (CQelInstanceComponentSystem* pSystem : m_svSystem) {
        auto* pBeam = dynamic_cast<CQelInstanceBeamSystem*>(pSystem);
        const auto* pRecord = pBeam ? static_cast<const CQelResourceBeamSystem*>(pBeam->GetResource()) : nullptr;
        if (pRecord == nullptr || pRecord->GetLinkedSystemName()[0] == '\0')
            continue;
        for (CQelInstanceComponentSystem* pOther : m_svSystem)
            if (pOther != pSystem && pOther->GetResource() != nullptr &&
                strcasecmp(pOther->GetResource()->GetSystemName().c_str(), pRecord->GetLinkedSystemName()) == 0) {
                pBeam->SetEndSystem(pOther);
                break;
            }
    }
    for (CQelInstanceComponentSystem* pSystem : m_svSystem) {
        const CQelResourceComponentSystem* pRecord = pSystem->GetResource();
        if (pRecord == nullptr || !(pRecord->m_uiDataFlags & kQelEffectFlagEndAction))
            continue;
        for (CQelInstanceComponentSystem* pOther : m_svSystem)
            if (pOther->GetResource() != nullptr &&
                strcasecmp(pOther->GetResource()->GetSystemName().c_str(), pRecord->m_EndAction->strName) == 0) {
                pSystem->m_pEndLinkSystem = pOther;
                break;
            }
    }
}

void CQelInstanceEffect::AddComponentSystem(CQelInstanceComponentSystem* pSystem)
{
    if (pSystem == nullptr)
        return;
    pSystem->SetAttachParent(m_pAttachParent);
    m_svSystem.push_back(pSystem);
}

int CQelInstanceEffect::Update(float fElapsed)
{
    m_fTotalTime += fElapsed;
    float fStep = fElapsed;
    if (!m_bEffectVisible) {
        m_fHiddenTime += fElapsed;
        if (m_fHiddenTime < 0.5f)
            return 1;
        fStep = m_fHiddenTime;
        m_fHiddenTime = 0.0f;
    }
    CQelPLAttach::Update(fElapsed);
    // Departure [empty-eternal-effect-stays]: an effect left without systems whose definition never ends by
    // itself plays on until it is finished, where the design ends it at once; its owner keeps a pointer to such an
    // effect and deletes it later, so ending it here would leave that pointer to a freed effect.
    if (m_svSystem.empty())
        return m_pResourceEffect != nullptr && !m_bFinish && !m_bAutoDelete ? 1 : 0;
    PrefetchSystems();
    int bActive = 0;
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        bActive |= pSystem->Update(fStep * m_fPlayAnimSpeed);
    return bActive;
}

void CQelInstanceEffect::PrefetchSystems() const
{
    // The parts' own lines first: their record pointers are then on hand when each asks for what it points to.
    for (const CQelInstanceComponentSystem* pSystem : m_svSystem)
        __builtin_prefetch(pSystem);
    for (const CQelInstanceComponentSystem* pSystem : m_svSystem)
        pSystem->Prefetch();
}

void CQelInstanceEffect::PrefetchUpdateStage(int stage) const
{
    switch (stage) {
    case 3:
        // The lines the step, the depth sort and the draw read: the kind and the controllers, the parts' list,
        // the position and the clock, the sphere and the finish. The sound and the matrix between stay out.
        for (const void* p : {static_cast<const void*>(this), static_cast<const void*>(&m_pElapsedController),
                              static_cast<const void*>(&m_svSystem), static_cast<const void*>(&m_vEffectPos),
                              static_cast<const void*>(&m_fPlayAnimSpeed), static_cast<const void*>(&m_EffectSphere),
                              static_cast<const void*>(&m_bFinish)})
            __builtin_prefetch(p);
        break;
    case 2: QelPrefetchBytes(m_svSystem.data(), m_svSystem.size() * sizeof(m_svSystem[0])); break;
    case 1:
        // Each part's head, which names its kind and its frame data: the part asks for the rest itself.
        for (const CQelInstanceComponentSystem* pSystem : m_svSystem)
            pSystem->PrefetchHead();
        break;
    default:
        for (const CQelInstanceComponentSystem* pSystem : m_svSystem)
            pSystem->Prefetch();
    }
}

void CQelInstanceEffect::PrefetchRenderStage(int stage) const
{
    if (stage != 0) {
        PrefetchUpdateStage(stage);
        return;
    }
    for (const CQelInstanceComponentSystem* pSystem : m_svSystem)
        pSystem->PrefetchDraw();
}

void CQelInstanceEffect::Finish()
{
    m_bFinish = 1;
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        pSystem->Finish();
}

int CQelInstanceEffect::Render()
{
    if (!m_bEffectVisible)
        return 1;
    RwSphere sphere = m_EffectSphere;
    // With the world's effect check off every effect reaches as far as the longest view distance.
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    float fFar = pScene == nullptr || pScene->GetWorldObjVisionCheck(kEffectVisionCheck) ? GetVisibleCullingDistance()
                                                                                        : kEffectUncheckedDistance;
    const auto* pCamera =
        static_cast<const RwCamera*>(RwEngineInstance != nullptr ? RwEngineInstance->currentCamera : nullptr);
    if (pCamera != nullptr && !RpQelCameraFrustumTestSphere(pCamera, &sphere, &fFar))
        return 1;
    PrefetchSystems();
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        pSystem->Render();
    return 1;
}

int CQelInstanceEffect::RenderToTexture()
{
    Render();
    return CQelPLAttach::RenderToTexture();
}

void CQelInstanceEffect::PlayEffectSound(const SQelEffectSound& sound)
{
    if (sound.chSoundFile[0] == '\0')
        return;
    // The last name set bounds the pick; a gap before it may be picked and then plays nothing.
    const char* names[4] = {sound.chSoundFile, sound.chSoundFile2, sound.chSoundFile3, sound.chSoundFile4};
    const int n = names[3][0] != '\0' ? 4 : names[2][0] != '\0' ? 3 : names[1][0] != '\0' ? 2 : 1;
    const char* pName = names[std::rand() % n];
    const float fPitch = CQelMath::Interpolation(sound.fSoundPitchMin, sound.fSoundPitchMax,
                                                 static_cast<float>(std::rand()) * (1.0f / 2147483648.0f));
    m_EffectSoundEntity.PlayEffectSound(pName, sound.bLoop, static_cast<int>(sound.fSoundVolume), sound.fSoundDist,
                                        sound.fSoundDecayDist, fPitch);
    m_EffectSoundEntity.SetPosition(&m_vEffectPos);
}

void CQelInstanceEffect::PlaceSystems()
{
    m_EffectSoundEntity.SetPosition(&m_vEffectPos);
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        pSystem->SetWorldMatrix(m_matEffect);
    m_EffectSphere.center = m_vEffectPos;
}

void CQelInstanceEffect::SetMatrix(RwMatrix& matrix)
{
    m_matEffect = matrix;
    if (!m_bApplyScale) {
        // The effect's own scale comes out of the matrix it is given.
        const RwV3d vInverse{1.0f / m_vEffectScale.x, 1.0f / m_vEffectScale.y, 1.0f / m_vEffectScale.z};
        RwMatrixScale(&m_matEffect, &vInverse, CombinePreConcat);
    }
    m_vEffectPos = m_matEffect.pos;
    PlaceSystems();
}

void CQelInstanceEffect::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    m_matEffect.pos = *pPos;
    m_vEffectPos = *pPos;
    PlaceSystems();
}

void CQelInstanceEffect::SetRotate(float fX, float fY, float fZ)
{
    m_vEffectRotate = RwV3d{fX, fY, fZ};
    RwMatrixScale(&m_matEffect, &m_vEffectScale, CombineReplace);
    RwMatrixRotate(&m_matEffect, &CQelPLGlobal::m_vXAxisV3, fX, CombinePostConcat);
    RwMatrixRotate(&m_matEffect, &CQelPLGlobal::m_vYAxisV3, fY, CombinePostConcat);
    RwMatrixRotate(&m_matEffect, &CQelPLGlobal::m_vZAxisV3, fZ, CombinePostConcat);
    RwMatrixTranslate(&m_matEffect, &m_vEffectPos, CombinePostConcat);
    PlaceSystems();
}

void CQelInstanceEffect::SetScale(float fScale)
{
    m_vEffectScale = RwV3d{fScale, fScale, fScale};
    // Departure [effect-sphere-scale-from-set]: the radius is the definition's own times the scale, where the
    // design multiplies it again at every call; owners set the scale repeatedly, and the sphere would grow without
    // bound while the effect's size stays the same.
    m_EffectSphere.radius = m_fBaseRadius * fScale;
    if (m_bApplyScale)
        for (CQelInstanceComponentSystem* pSystem : m_svSystem)
            pSystem->SetScale(fScale);
}

RwSphere* CQelInstanceEffect::GetBoundingSphere()
{
    return m_EffectSphere.radius > 0.0f ? &m_EffectSphere : nullptr;
}

void CQelInstanceEffect::SetAlpha(unsigned char byAlpha)
{
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        pSystem->SetAlpha(byAlpha);
}

void CQelInstanceEffect::SetVisible(int bVisible)
{
    m_bEffectVisible = bVisible;
    CQelPLAttach::SetVisible(bVisible);
}

void CQelInstanceEffect::SetPostEffect_CenterFixEnable(int bEnable)
{
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        if (pSystem->GetResource() != nullptr &&
            pSystem->GetResource()->GetSystemType() == RESOURCE_SYSTEMTYPE_POSTEFFECT)
            static_cast<CQelInstancePostEffectSystem*>(pSystem)->SetCenterFixEnable(bEnable);
}

void CQelInstanceEffect::SetAttachParent(CQelPLAttach* pParent)
{
    for (CQelInstanceComponentSystem* pSystem : m_svSystem)
        pSystem->SetAttachParent(pParent);
    CQelPLAttach::SetAttachParent(pParent);
}

int CQelInstanceEffect::SetPlayAnimSpeed(float fSpeed)
{
    if (fSpeed < 0.0f)
        return 0;
    m_fPlayAnimSpeed = fSpeed;
    return 1;
}

int CQelInstanceEffect::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const float fDistance = in.F32();
    if (!in.Ok())
        return 0;
    SetVisibleCullingDistance(fDistance);
    return 1;
}

int CQelInstanceEffect::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter(pFile).F32(GetVisibleCullingDistance());
    return 1;
}

long CQelInstanceEffect::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    in.Skip(4);
    return in.Result();
}
