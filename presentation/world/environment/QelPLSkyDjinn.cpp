// CQelPLSkyDjinn: its two domes fade together on the base class's colour timer.
#include "presentation/world/environment/QelPLSkyDjinn.h"

#include "core/QelCoreApi.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

// Builds two meshed domes, a base and a cloud layer, and cross-fades them with the scene's normal
// sky. StartFade arms m_fColorTime and sets both skies drawing; Update then calls
// UpdateFieldVariation, which counts the timer down, puts one alpha on both domes and at the end
// hands the drawing to one of the two skies. Create has to come first, since Update does nothing
// while m_pBase is null.
int CQelPLSkyDjinn::Create(const _SPLEntityCreateParam*)
{
    DeleteLayers();
    constexpr unsigned int kGeo = 78;
    m_pDummy = CreateLayer("world\\mesh\\sky_dummy.dff", ".\\texture\\verav\\sky\\", 1, kGeo);
    m_pDiffuse = CreateLayer(nullptr, nullptr, 0, kGeo);
    m_pBase = CreateLayer("world\\mesh\\sky_base.dff", ".\\texture\\verav\\Sky\\", 0, kGeo);
    m_pShown[0] = CreateLayer("world\\mesh\\sky_base.dff", ".\\texture\\verav\\Sky\\", 0, kGeo);
    m_pShown[1] = CreateLayer(nullptr, nullptr, 0, kGeo);
    m_pIncoming[0] = CreateLayer(nullptr, nullptr, 0, kGeo);
    m_pIncoming[1] = CreateLayer(nullptr, nullptr, 0, kGeo);
    for (const sSKY_LAYER* pLayer : {m_pDummy, m_pBase, m_pShown[0]})
        if (pLayer->m_pAtomic == nullptr)
            RWS_ASSERT(false, "Resource load failed.");
    if (PutTexture(m_pBase, "sky01.png", 255) == PUT_TEXTURE_LOAD_FAILED)
        RWS_ASSERT(false, "Texture load failed.");
    if (PutTexture(m_pShown[0], "cloud-t03.png", 255) == PUT_TEXTURE_LOAD_FAILED)
        RWS_ASSERT(false, "Texture load failed.");
    return 1;
}

// Null when the scene's sky is this object or is no CQelPLSky. Without the test against this, the
// end of a fade-in would switch off the event sky's own drawing.
CQelPLSky* CQelPLSkyDjinn::NormalSky() const
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    auto* pSky = pScene != nullptr ? dynamic_cast<CQelPLSky*>(pScene->GetSky()) : nullptr;
    return pSky != this ? pSky : nullptr;
}

// A call in mid-fade starts the full kFadeTime again. The normal sky must draw during both
// directions, as it shows through the half-transparent domes.
void CQelPLSkyDjinn::StartFade(EFade eFade)
{
    m_fColorTime = kFadeTime;
    m_bRender = 1;
    m_eFade = eFade;
    for (sSKY_LAYER* pLayer : {m_pBase, m_pShown[0]})
        if (pLayer != nullptr)
            pLayer->m_bEnable = 1;
    if (CQelPLSky* pNormal = NormalSky())
        pNormal->SetRenderFlag(1);
}

void CQelPLSkyDjinn::UpdateFieldVariation(float)
{
    if (m_fColorTime < 0.0f || m_pBase == nullptr)
        return;
    m_fColorTime -= g_GetElapsedTime();
    unsigned char byAlpha = 0;
    if (m_eFade == FADE_IN)
        byAlpha = RpQelWorldUInt8PropLerp(0, 255, m_fColorTime, kFadeTime);
    else if (m_eFade == FADE_OUT)
        byAlpha = RpQelWorldUInt8PropLerp(255, 0, m_fColorTime, kFadeTime);
    // Exactly zero still counts as running: with frames of 0.5 s the 2 s timer reads 0.0 after the
    // fourth and ends on the fifth. The alpha is then set outright, so the end value does not
    // depend on the last step.
    if (m_fColorTime < 0.0f) {
        m_fColorTime = kIdle;
        // Read before m_eFade is cleared below.
        const bool bShown = m_eFade == FADE_IN;
        byAlpha = bShown ? 255 : 0;
        m_bRender = bShown ? 1 : 0;
        m_pBase->m_bEnable = m_pShown[0]->m_bEnable = bShown ? 1 : 0;
        // Once opaque the event sky covers the normal one, which then need not draw.
        if (CQelPLSky* pNormal = NormalSky())
            pNormal->SetRenderFlag(bShown ? 0 : 1);
        m_eFade = FADE_NONE;
    }
    API_PL_AtomicSetMaterialSetAlpha(m_pBase->m_pAtomic, byAlpha);
    API_PL_AtomicSetMaterialSetAlpha(m_pShown[0]->m_pAtomic, byAlpha);
}

int CQelPLSkyDjinn::Update(float fElapsed)
{
    // Returning here also stops the fade's clock while the world sky is hidden.
    if (!CQelPLGlobal::m_bWorldSkyVisible || m_pBase == nullptr)
        return 1;
    UpdateFieldVariation(fElapsed);
    if (m_pDummy->m_pAtomic != nullptr)
        API_PL_TranslationAtomic(m_pDummy->m_pAtomic, m_vPos, CombineReplace);
    // Fixed turns a frame; the layers' speeds are not used.
    TurnLayer(m_pBase, 0.003f);
    TurnLayer(m_pShown[0], 0.005f);
    MoveLayer(m_pDiffuse, true);
    MoveLayer(m_pBase, false);
    MoveLayer(m_pShown[0], false);
    return 1;
}
