// CQelInstanceDecalSystem: the decal is not filed with the scene manager;
// the system updates and draws it, and it lives exactly as long as the system.
#include "presentation/effects/instances/QelInstanceDecalSystem.h"

#include <string>

#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelResourceFileManager.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/entities/QelPLDecal.h"
#include "presentation/effects/records/QelResourceDecalSystem.h"

// Shows one decal as part of an effect, passing its own placement, scale, alpha and clock on to a
// CQelPLDecal that it owns. Create fills the decal from the record, adds the actions its flags ask
// for and places it. Moving or scaling the system only marks the decal, and the next active Update
// requests a single rebuild before advancing it. A shared switch in CQelInstanceEffect holds back
// both updating and drawing, while the life clock runs on. When playing stops, the system ends at
// once without a fade, and Delete destroys the decal.
void* CQelInstanceDecalSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstanceDecalSystem)
               ? nullptr
               : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemDecal);
}

void CQelInstanceDecalSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemDecal, pObj);
}

// Leaves m_pDecal alone: releasing the decal is the work of Delete, which must come first when an
// instance is reused.
void CQelInstanceDecalSystem::Init()
{
    CQelInstanceComponentSystem::Init();
    m_pDecalResource = nullptr;
    m_bDecalRebuild = 1;
    m_nMemoryUseSize = static_cast<int>(sizeof(CQelInstanceDecalSystem));
}

// The decal is torn down before the base gives back its textures. Clearing the pointer lets a
// second call pass over it.
void CQelInstanceDecalSystem::Delete()
{
    if (m_pDecal != nullptr) {
        m_pDecal->Destroy();
        delete m_pDecal;
        m_pDecal = nullptr;
    }
    m_pDecalResource = nullptr;
    CQelInstanceComponentSystem::Delete();
}

int CQelInstanceDecalSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                    const RwMatrix& matWorld)
{
    if (pResource == nullptr)
        return 0;
    // The base call reaches this class's SetWorldMatrix while the decal is not yet made, so only
    // the matrices are stored; the call at the end hands the result to the decal.
    CQelInstanceComponentSystem::Create(pEffect, pResource, matWorld);
    m_pDecalResource = static_cast<CQelResourceDecalSystem*>(pResource);
    const CQelResourceDecalSystem& r = *m_pDecalResource;
    std::string strPath;
    if (!r.m_strTextureName.empty()) {
        const char* pFull =
            CQelEffectSystemControl::GetInstance()->GetTextureFileManager().GetPathName(r.m_strTextureName.c_str());
        if (pFull == nullptr) {
            // The effect folders, the list the layer's start sets.
            strPath = CQelEffectSystemControl::GetInstance()->GetClumpTexturePath();
        } else {
            const std::string full(pFull);
            // Keeps the folder with its last backslash: fx\smoke\ring.dds gives fx\smoke\, and a
            // name without a backslash gives an empty path.
            const std::size_t slash = full.find_last_of('\\');
            strPath = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
        }
    }
    const SQelDecalEmitterStandard& block = r.m_EmitterStandard;
    SPLDecalParam param;
    param.strTexture = r.m_strTextureName;
    param.strTexturePath = strPath;
    param.vSize = block.vSize;
    param.fScale = block.fScale;
    param.fYOffset = block.fYOffset;
    param.iAddressMode = block.nTextureAddressMode;
    // Handed over squared: a distance of 30 in the record becomes 900.
    param.fVisibleDistance = block.fVisibleDistance * block.fVisibleDistance;
    param.uiDecalFlags = CQelPLDecal::kOnTerrain | CQelPLDecal::kOnObjects;
    param.bPatchCheck = 0;
    m_pDecal = new CQelPLDecal();
    if (m_pDecal == nullptr)
        return 0;
    m_pDecal->Create(&param);
    m_pDecal->SetColor(block.color.red, block.color.green, block.color.blue);
    m_pDecal->SetAlpha(block.color.alpha);
    m_pDecal->SetAlphaBlend(static_cast<int>(r.m_bAlphaBlend), static_cast<int>(r.m_nSrcBlend),
                            static_cast<int>(r.m_nDestBlend));
    BuildEmitterStandard(&block);
    // Departure [decal-system-placed-at-create]: the decal takes the system's matrix at once, where the design
    // waits for the effect's next placement: an effect that never moves would draw its decal at the origin.
    SetWorldMatrix(m_matWorld);
    return 1;
}

// Reads the stored record, not its argument, so both pointers must be set first. The decal's own
// flag constants are tested against the record's flags, so the two sets of bits must agree. Each
// flag is tested by itself, and several actions can be set together.
void CQelInstanceDecalSystem::BuildEmitterStandard(const SQelDecalEmitterStandard*)
{
    if (m_pDecal == nullptr || m_pDecalResource == nullptr)
        return;
    const CQelResourceDecalSystem& r = *m_pDecalResource;
    const std::uint32_t flags = r.m_uiDataFlags;
    if (flags & CQelPLDecal::kRotateAction)
        m_pDecal->Set2DRoateAction(r.m_EmitterPrtRotate.prtEndAngle, 1.0f);
    if (flags & CQelPLDecal::kColorAction)
        m_pDecal->SetColorAction(CQelPLDecal::ByteColor(r.m_EmitterPrtCol.prtStartCol),
                                 CQelPLDecal::ByteColor(r.m_EmitterPrtCol.prtEndCol), r.m_fLifeTime);
    if (flags & CQelPLDecal::kMultiColorAction)
        m_pDecal->SetMultiColorAction(r.m_EmitterPrtMultiCol);
    // The decal takes a single size here, so only x of the record's start and end sizes counts.
    if (flags & CQelPLDecal::kSizeAction)
        m_pDecal->SetSizeAction(r.m_EmitterPrtSize.prtStartSize.x, r.m_EmitterPrtSize.prtEndSize.x, r.m_fLifeTime);
    if (flags & CQelPLDecal::kMultiSizeAction)
        m_pDecal->SetMultiSizeAction(r.m_EmitterPrtMultiSize);
    if (flags & CQelPLDecal::kMultiTextureAction)
        m_pDecal->SetMultiTextureAction(r.m_MultiTexture);
    if (flags & CQelPLDecal::kUVAnimAction)
        m_pDecal->SetUVAnimAction(r.m_EmitterUVAnim);
}

int CQelInstanceDecalSystem::Update(float fElapsedTime)
{
    if (m_pDecal != nullptr)
        m_nMemoryUseSize = m_pDecal->GetMemoryUseSize() + 704;
    // The null test must come first, because StepLifeCycle reads the record. A waiting system
    // returns 1 to stay alive, and one without a record returns 0.
    if (m_pResource == nullptr || StepLifeCycle(fElapsedTime) == LIFE_WAITING)
        return m_pResource != nullptr ? 1 : 0;
    if (m_bActive && m_pDecal != nullptr && CQelInstanceEffect::m_bRenderDecalSystem) {
        // However many moves came since the last step, they cost one rebuild. While decals are
        // switched off the mark stays set, so the rebuild happens once they are back on.
        if (m_bDecalRebuild) {
            m_pDecal->SetRebuild();
            m_bDecalRebuild = 0;
        }
        m_pDecal->Update(fElapsedTime);
    }
    // In the step that ends the life the decal has still had its update above; only then is the
    // system made inactive.
    if (m_bPlaying)
        return m_bActive;
    m_bActive = 0;
    return 0;
}

int CQelInstanceDecalSystem::Render()
{
    if (CQelInstanceEffect::m_bRenderDecalSystem && m_bActive && m_bVisible && m_pDecal != nullptr)
        m_pDecal->Render();
    return 1;
}

// The base has to run first, since it computes the m_matRender that the decal receives.
void CQelInstanceDecalSystem::SetWorldMatrix(const RwMatrix& matWorld)
{
    CQelInstanceComponentSystem::SetWorldMatrix(matWorld);
    if (m_pDecal != nullptr)
        m_pDecal->SetMatrix(m_matRender);
    m_bDecalRebuild = 1;
}

void CQelInstanceDecalSystem::SetScale(float fScale)
{
    CQelInstanceComponentSystem::SetScale(fScale);
    if (m_pDecal != nullptr)
        m_pDecal->SetScaleSize(fScale);
    m_bDecalRebuild = 1;
}

// Nothing is stored here: an alpha given before the decal exists is dropped, and Create then uses
// the record's. Unlike a move or a new scale, it asks for no rebuild.
void CQelInstanceDecalSystem::SetAlpha(unsigned char byValue)
{
    if (m_pDecal != nullptr)
        m_pDecal->SetAlpha(byValue);
}
