// CQelPLSky: the domes' meshes and textures, the timed blends between fields,
// the turning clouds, the night darkening and the lightning flash.
#include "presentation/world/environment/QelPLSky.h"
#include "presentation/core/QelPLSceneManager.h"

#include <cfloat>
#include <cstring>
#include <string>

#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RwCamera.h"
#include "engine/RwIm2D.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9Device.h"
#include "presentation/world/QelOptionControl.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/environment/QelPLSun.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"

namespace {

// Builds seven dome layers, blends them from one field's settings to the next and draws them with
// the suns and the lightning flash. World-effect events reach HandleEvents, which resets the
// blends and calls RunableVariation; that records start and target values, sets bits in
// m_uiVariation and starts up to three countdown timers. Update runs those timers through
// UpdateFieldVariation, then turns the domes and moves them to m_vPos, and Render draws them in a
// fixed order. Create has to build the layers before a variation runs, because the blending code
// uses them without testing for null.
constexpr unsigned int kGeoTextured = 78;
constexpr unsigned int kGeoColoured = 74;
constexpr const char* kSkyTextures = "texture\\verav\\sky\\";

bool skyIsNull(const std::string& name)
{
    // "null" is the name that stands for no cloud texture; the comparison is exact, including
    // case.
    return name == "null";
}

float skyTerrainFar()
{
    return CQelOptionControl::GetInstance() != nullptr ? CQelOptionControl::GetInstance()->GetTerrainFar() : 0.0f;
}

// The colour the gradient gives a vertex at this height; null keeps the vertex's own.
bool skyGradientColor(int iHeight, const RwRGBA* c, RwRGBA& out)
{
    // The sums are done in int, so 255 and 254 add up to 509 and give 254 without overflow. The
    // caller ignores the alpha.
    auto mean = [](const RwRGBA& a, const RwRGBA& b) {
        return RwRGBA{static_cast<unsigned char>((a.red + b.red) / 2),
                      static_cast<unsigned char>((a.green + b.green) / 2),
                      static_cast<unsigned char>((a.blue + b.blue) / 2), 255};
    };
    // The match is on exact whole heights, so the dome mesh must have its rings at these values:
    // 140 takes c[1], while 141 is left alone.
    switch (iHeight) {
    case 0:
    case -180: out = c[2]; return true;
    case 40: out = mean(c[1], c[2]); return true;
    case 140: out = c[1]; return true;
    case 210: out = mean(c[0], c[1]); return true;
    case 280:
    case 300: out = c[0]; return true;
    default: return false;
    }
}

} // namespace

CQelPLSky::CQelPLSky()
{
    m_uiClassType = PLENTITY_SKY;
    m_uiLayer = 3;
    m_uiFlags = 0x30;
}

CQelPLSky::~CQelPLSky()
{
    // Unlinking comes first, so no event can reach a sky whose layers are gone. After Destroy both
    // calls find nothing left to do.
    UnlinkFields();
    DeleteLayers();
}

// Hands back a record even when the mesh is missing or fails to load; m_bEnable then stays 0, so
// the layer is skipped by drawing and moving.
CQelPLSky::sSKY_LAYER* CQelPLSky::CreateLayer(const char* pMesh, const char* pImageFolder, int bEnable,
                                              unsigned int uiGeoFlags)
{
    auto* pLayer = new sSKY_LAYER;
    if (pMesh == nullptr)
        return pLayer;
    pLayer->m_pAtomic = API_PL_LoadAtomic(pMesh, pImageFolder);
    if (pLayer->m_pAtomic == nullptr)
        return pLayer;
    API_PL_AtomicSetGeoFlags(pLayer->m_pAtomic, uiGeoFlags);
    pLayer->m_bEnable = bEnable;
    return pLayer;
}

// Takes the pointer by reference and clears it, so a second call does nothing and Create can start
// over from null layers.
void CQelPLSky::DeleteLayer(sSKY_LAYER*& pLayer)
{
    if (pLayer == nullptr)
        return;
    if (pLayer->m_pAtomic != nullptr) {
        if (API_PL_AtomicGetTexture(pLayer->m_pAtomic) != nullptr)
            API_PL_AtomicSetTexture(pLayer->m_pAtomic, nullptr);
        API_PL_DeleteAtomic(pLayer->m_pAtomic);
    }
    delete pLayer;
    pLayer = nullptr;
}

void CQelPLSky::DeleteLayers()
{
    for (sSKY_LAYER** ppLayer :
         {&m_pDummy, &m_pDiffuse, &m_pBase, &m_pIncoming[0], &m_pIncoming[1], &m_pShown[0], &m_pShown[1]})
        DeleteLayer(*ppLayer);
}

void CQelPLSky::NameTextureNull(sSKY_LAYER* pLayer)
{
    if (RwTexture* pTexture = pLayer != nullptr ? API_PL_AtomicGetTexture(pLayer->m_pAtomic) : nullptr) {
        // Clearing the whole field first leaves a zero after the four letters. The name is written
        // into the texture object itself, so whoever shares that texture sees it too.
        std::memset(pTexture->name, 0, sizeof pTexture->name);
        std::memcpy(pTexture->name, "null", 4);
    }
}

// The result points into the texture, so it is good only as long as that texture lives and keeps
// its name.
const char* CQelPLSky::LayerTextureName(const sSKY_LAYER* pLayer)
{
    const RwTexture* pTexture = pLayer != nullptr ? API_PL_AtomicGetTexture(pLayer->m_pAtomic) : nullptr;
    return pTexture != nullptr ? pTexture->name : "";
}

CQelPLSky::EPutTexture CQelPLSky::PutTexture(sSKY_LAYER* pLayer, const char* pName, unsigned char byAlpha)
{
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    // A missing layer has its own result, apart from a failed load, so callers can assert on the
    // load alone.
    if (pLayer == nullptr || pLayer->m_pAtomic == nullptr || pResources == nullptr)
        return PUT_TEXTURE_NO_LAYER;
    RwTexture* pTexture = pResources->LoadTexture(pName, kSkyTextures);
    // Leaving here keeps the layer's former texture and alpha.
    if (pTexture == nullptr)
        return PUT_TEXTURE_LOAD_FAILED;
    RwTextureSetFilterMode(pTexture, rwFILTERLINEARMIPLINEAR);
    API_PL_AtomicSetTexture(pLayer->m_pAtomic, pTexture);
    API_PL_AtomicSetMaterialSetAlpha(pLayer->m_pAtomic, byAlpha);
    // The material holds the texture now.
    pResources->UnLoadTexture(pTexture);
    return PUT_TEXTURE_SET;
}

int CQelPLSky::Create(const _SPLEntityCreateParam*)
{
    // Links once, however often Create runs; m_iLinked tells UnlinkFields how much to undo.
    if (m_iLinked == 0) {
        CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
        CQelWorldStateControl::GetInstance().LinkWorldEffectChangedWithOutDelay(*this);
        m_iLinked = 2;
    }
    DeleteLayers();
    // The gradient dome starts enabled and the textured base disabled, so GetBaseSkyMode answers 1
    // after a successful Create.
    m_pDummy = CreateLayer("world\\mesh\\sky_dummy.dff", ".\\texture\\verav\\sky\\", 1, kGeoTextured);
    m_pDiffuse = CreateLayer("world\\mesh\\sky_diffuse.dff", ".\\texture\\verav\\Sky\\", 1, kGeoColoured);
    m_pBase = CreateLayer("world\\mesh\\sky_base.dff", ".\\texture\\verav\\sky\\", 0, kGeoTextured);
    m_pIncoming[0] = CreateLayer("world\\mesh\\sky_blended0.dff", ".\\texture\\verav\\sky\\", 0, kGeoTextured);
    m_pIncoming[1] = CreateLayer("world\\mesh\\sky_blended1.dff", ".\\texture\\verav\\sky\\", 0, kGeoTextured);
    m_pShown[0] = CreateLayer("world\\mesh\\sky_blended0T.dff", ".\\texture\\verav\\sky\\", 0, kGeoTextured);
    m_pShown[1] = CreateLayer("world\\mesh\\sky_blended1T.dff", ".\\texture\\verav\\sky\\", 0, kGeoTextured);
    // A missing mesh is reported but does not fail Create; the record exists and its atomic stays
    // null.
    for (const sSKY_LAYER* pLayer :
         {m_pDummy, m_pDiffuse, m_pBase, m_pIncoming[0], m_pIncoming[1], m_pShown[0], m_pShown[1]})
        if (pLayer->m_pAtomic == nullptr)
            RWS_ASSERT(false, "Resource load failed.");
    // These five are the layers that carry field textures. With the name "null" on them,
    // RunableVariation sees an unused cloud layer as equal to a field that names none.
    for (sSKY_LAYER* pLayer : {m_pBase, m_pIncoming[0], m_pIncoming[1], m_pShown[0], m_pShown[1]})
        NameTextureNull(pLayer);
    // White is also the starting m_CurColor, so the vertices agree with the colours the first
    // blend starts from.
    const RwRGBA white[3] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
    SetColorOfDiffuseSkyAtomic(white);
    return 1;
}

void CQelPLSky::UnlinkFields()
{
    if (m_iLinked >= 1)
        CQelWorldStateControl::GetInstance().UnLinkWorldEffectChanged(*this);
    if (m_iLinked >= 2)
        CQelWorldStateControl::GetInstance().UnLinkWorldEffectChangedWithOutDelay(*this);
    m_iLinked = 0;
}

void CQelPLSky::Destroy()
{
    UnlinkFields();
    DeleteLayers();
}

int CQelPLSky::GetBaseSkyMode()
{
    // The gradient dome is asked first, so it wins if both are enabled.
    if (m_pDiffuse != nullptr && m_pDiffuse->m_bEnable)
        return 1;
    if (m_pBase != nullptr && m_pBase->m_bEnable)
        return 2;
    return 0;
}

void CQelPLSky::SetPosition(const RwV3d* pPos)
{
    if (pPos != nullptr)
        m_vPos = *pPos;
}

RpAtomic* CQelPLSky::GetAtomic()
{
    if (m_pBase == nullptr)
        return nullptr;
    // Replacing the matrix drops the dome's turn as well; the next Update that runs sets both
    // again.
    API_PL_TranslationAtomic(m_pBase->m_pAtomic, m_vPos, CombineReplace);
    return m_pBase->m_pAtomic;
}

void CQelPLSky::SetColorOfDiffuseSkyAtomic(const RwRGBA* pColors)
{
    RpGeometry* pGeometry = m_pDiffuse != nullptr && m_pDiffuse->m_pAtomic != nullptr
                                ? RpAtomicGetGeometry(m_pDiffuse->m_pAtomic)
                                : nullptr;
    if (pGeometry == nullptr || pGeometry->preLitLum == nullptr || pGeometry->numMorphTargets < 1)
        return;
    // RenderWare has to be told that the prelit colours change, or it may go on drawing the vertex
    // data it has already instanced.
    RpGeometryLock(pGeometry, GeometryLockPrelit);
    const RwV3d* pVerts = pGeometry->morphTarget[0].verts;
    for (int i = 0; pVerts != nullptr && i < pGeometry->numVertices; ++i) {
        RwRGBA c;
        // The cast cuts towards zero, so a height of 40.7 counts as 40 and 39.9 as 39, which has
        // no colour and leaves the vertex as it is.
        if (!skyGradientColor(static_cast<int>(pVerts[i].y), pColors, c))
            continue;
        pGeometry->preLitLum[i].red = c.red;
        pGeometry->preLitLum[i].green = c.green;
        pGeometry->preLitLum[i].blue = c.blue;
    }
    RpGeometryUnlock(pGeometry);
}

void CQelPLSky::HandleEvents(RWS::CMsg& msg)
{
    if (msg.pData == nullptr)
        return;
    const auto* pProp = static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    // A hidden sky ignores the delayed change; the undelayed one below is what brings it back.
    if (CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg) && !m_bHidden) {
        m_uiVariation = 0;
        // Stops the running blends, since kIdle is below zero and UpdateFieldVariation works on
        // timers from 0 up.
        m_fColorTime = m_fTextureTime = m_fSpeedTime = kIdle;
        const CQelWorldFieldControl* pFields = CQelWorldStateControl::GetInstance().GetActiveFieldManager();
        // For datum directions 8 and 9 the new settings are applied without a blend.
        const int bImmediate = pFields != nullptr && (pFields->GetDatumDir() == 8 || pFields->GetDatumDir() == 9);
        if (bImmediate && pProp->m_iBaseSkyMode == 0)
            m_bHidden = 1;
        RunableVariation(pProp, bImmediate);
    }
    if (CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChangedWithOutDelay(msg)) {
        m_uiVariation = 0;
        m_fColorTime = m_fTextureTime = m_fSpeedTime = kIdle;
        // Mode 0 means a field without a sky: it is hidden at once, and Update and Render then
        // leave early.
        if (pProp->m_iBaseSkyMode == 0) {
            m_bHidden = 1;
            return;
        }
        // A sky coming out of hiding takes the field's settings immediately, so it does not fade
        // from those of an earlier field. A sky already visible waits for the delayed event.
        if (m_bHidden) {
            m_bHidden = 0;
            RunableVariation(pProp, 1);
        }
    }
}

void CQelPLSky::RunableVariation(const sQEL_FIELD_PROP* pProp, int bImmediate)
{
    if (pProp == nullptr)
        return;
    // FLT_MIN is just above zero: the timer counts as running, and the first update with real
    // elapsed time, say 0.016 s, takes it below zero and straight to the final values.
    const float fColorTime = bImmediate ? FLT_MIN : kColorTime;
    const float fTextureTime = bImmediate ? FLT_MIN : kTextureTime;
    const float fSpeedTime = bImmediate ? FLT_MIN : kSpeedTime;
    const std::string base = FieldName(pProp->m_acBaseSkyTex);
    const std::string clouds[2] = {FieldName(pProp->m_acBlendedTex[0]), FieldName(pProp->m_acBlendedTex[1])};

    // The dome's mode: a textured base, or the gradient.
    const int iMode = GetBaseSkyMode();
    // A change in either cloud name also counts, so the base texture may be put on again although
    // its own name is the same.
    const bool bBaseDiffers = base != LayerTextureName(m_pBase) || clouds[0] != LayerTextureName(m_pShown[0]) ||
                              clouds[1] != LayerTextureName(m_pShown[1]);
    // The base dome is swapped at once, without a fade, either for a new texture or to replace the
    // gradient.
    if (pProp->m_iBaseSkyMode == 2 && ((iMode == 2 && bBaseDiffers) || iMode == 1)) {
        m_pDiffuse->m_bEnable = 0;
        m_pBase->m_bEnable = 1;
        if (PutTexture(m_pBase, base.c_str(), 255) == PUT_TEXTURE_LOAD_FAILED)
            RWS_ASSERT(false, "Texture load failed.");
    }
    if (pProp->m_iBaseSkyMode == 1 && iMode == 2) {
        m_pDiffuse->m_bEnable = 1;
        m_pBase->m_bEnable = 0;
        SetColorOfDiffuseSkyAtomic(pProp->m_aSkyColor);
    }
    // Asks for the mode again because the block above may just have switched to the gradient,
    // while iMode still holds the old value.
    if (pProp->m_iBaseSkyMode == 1 && GetBaseSkyMode() == 1) {
        bool bDiffers = false;
        for (int i = 0; i < 3; ++i) {
            const RwRGBA& a = pProp->m_aSkyColor[i];
            const RwRGBA& b = m_pDiffuse->m_CurColor[i];
            bDiffers = bDiffers || a.red != b.red || a.green != b.green || a.blue != b.blue;
        }
        if (bDiffers) {
            m_uiVariation |= VARIATION_COLOR;
            m_fColorTime = fColorTime;
            for (int i = 0; i < 3; ++i) {
                // Starts from the current colours and not the last target, so a blend cut short
                // goes on from where it stood.
                m_pDiffuse->m_FromColor[i] = m_pDiffuse->m_CurColor[i];
                m_pDiffuse->m_ToColor[i] = pProp->m_aSkyColor[i];
            }
        }
    }

    // The cloud pairs: the new texture fades in over the one on show, which fades out.
    for (int k = 0; k < 2; ++k) {
        sSKY_LAYER* pShown = m_pShown[k];
        sSKY_LAYER* pIncoming = m_pIncoming[k];
        const unsigned int uiFlag = k == 0 ? VARIATION_TEX0 : VARIATION_TEX1;
        const bool bShownDiffers = clouds[k] != LayerTextureName(pShown);
        // With "a" on show and "b" wanted, "b" goes on the incoming layer at alpha 0 and "a" is
        // marked to fade out. With nothing on show, "b" fades in alone. If "b" is already on show,
        // neither branch runs.
        if (!skyIsNull(clouds[k]) && (!pShown->m_bEnable || bShownDiffers)) {
            m_uiVariation |= uiFlag;
            m_fTextureTime = fTextureTime;
            pIncoming->m_bEnable = 1;
            if (PutTexture(pIncoming, clouds[k].c_str(), 0) == PUT_TEXTURE_LOAD_FAILED)
                RWS_ASSERT(false, "Texture load failed.");
            if (pShown->m_bEnable && bShownDiffers) {
                API_PL_AtomicSetMaterialSetAlpha(pShown->m_pAtomic, 255);
                pShown->m_bFadeOut = 1;
            }
        } else if (skyIsNull(clouds[k])) {
            // No cloud is wanted: a texture still coming in is dropped, and the one on show fades
            // out with nothing to replace it.
            pIncoming->m_bEnable = 0;
            if (pShown->m_bEnable && !skyIsNull(LayerTextureName(pShown))) {
                m_uiVariation |= uiFlag;
                m_fTextureTime = fTextureTime;
                API_PL_AtomicSetMaterialSetAlpha(pShown->m_pAtomic, 255);
                pShown->m_bFadeOut = 1;
            }
        }
    }

    // The turning speeds.
    if (m_pBase->m_fSpeed != pProp->m_fBaseSkySpeed) {
        m_uiVariation |= VARIATION_SPEED_BASE;
        m_fSpeedTime = fSpeedTime;
        m_pBase->m_fSpeedFrom = m_pBase->m_fSpeed;
        m_pBase->m_fSpeedTo = pProp->m_fBaseSkySpeed;
    }
    for (int k = 0; k < 2; ++k) {
        if (m_pShown[k]->m_fSpeed == pProp->m_afBlendedTexSpeed[k])
            continue;
        m_uiVariation |= k == 0 ? VARIATION_SPEED0 : VARIATION_SPEED1;
        m_fSpeedTime = fSpeedTime;
        // Both layers of a pair get the shown layer's speed as their start, so they turn at the
        // same rate during the cross-fade.
        const float fFrom = m_pShown[k]->m_fSpeed;
        for (sSKY_LAYER* pLayer : {m_pShown[k], m_pIncoming[k]}) {
            pLayer->m_fSpeedFrom = fFrom;
            pLayer->m_fSpeedTo = pProp->m_afBlendedTexSpeed[k];
        }
    }
}

void CQelPLSky::UpdateFieldVariation(float)
{
    // Uses the global frame time; the parameter is unnamed and has no effect.
    const float fElapsed = g_GetElapsedTime();
    if (m_fColorTime >= 0.0f) {
        m_fColorTime -= fElapsed;
        RwRGBA* cur = m_pDiffuse->m_CurColor;
        if (m_fColorTime >= 0.0f) {
            for (int i = 0; i < 3; ++i) {
                const RwRGBA& a = m_pDiffuse->m_FromColor[i];
                const RwRGBA& b = m_pDiffuse->m_ToColor[i];
                // The lerp is given the time left, not the time gone, against the full duration.
                cur[i].red = RpQelWorldUInt8PropLerp(a.red, b.red, m_fColorTime, kColorTime);
                cur[i].green = RpQelWorldUInt8PropLerp(a.green, b.green, m_fColorTime, kColorTime);
                cur[i].blue = RpQelWorldUInt8PropLerp(a.blue, b.blue, m_fColorTime, kColorTime);
            }
        } else {
            m_fColorTime = kIdle;
            for (int i = 0; i < 3; ++i)
                cur[i] = m_pDiffuse->m_ToColor[i];
        }
        // Runs on the last pass too, so the exact target colours reach the vertices before the
        // timer rests.
        SetColorOfDiffuseSkyAtomic(cur);
    }

    if (m_fTextureTime >= 0.0f) {
        m_fTextureTime -= fElapsed;
        // Worked out once for both pairs, which share this timer: each flagged pair either fades
        // on or finishes in the same pass.
        const bool bRunning = m_fTextureTime >= 0.0f;
        for (int k = 0; k < 2; ++k) {
            if ((m_uiVariation & (k == 0 ? VARIATION_TEX0 : VARIATION_TEX1)) == 0)
                continue;
            sSKY_LAYER* pShown = m_pShown[k];
            sSKY_LAYER* pIncoming = m_pIncoming[k];
            if (bRunning) {
                const unsigned char byIn = RpQelWorldUInt8PropLerp(0, 255, m_fTextureTime, kTextureTime);
                const unsigned char byOut = RpQelWorldUInt8PropLerp(255, 0, m_fTextureTime, kTextureTime);
                if (pShown->m_bEnable)
                    API_PL_AtomicSetMaterialSetAlpha(pShown->m_pAtomic, pShown->m_bFadeOut ? byOut : byIn);
                if (pIncoming->m_bEnable)
                    API_PL_AtomicSetMaterialSetAlpha(pIncoming->m_pAtomic, byIn);
                continue;
            }
            // Fetched before the layers are changed, because the incoming layer gives this texture
            // up below.
            RwTexture* pIncomingTexture = API_PL_AtomicGetTexture(pIncoming->m_pAtomic);
            if (pShown->m_bEnable) {
                if (pShown->m_bFadeOut) {
                    pShown->m_bEnable = 0;
                } else {
                    API_PL_AtomicSetTexture(pShown->m_pAtomic, pIncomingTexture);
                    API_PL_AtomicSetMaterialSetAlpha(pShown->m_pAtomic, 255);
                }
            }
            // Ends the cross-fade by moving the new texture to the shown layer at full alpha. At
            // rest the shown layer alone carries the cloud, and its texture name is what the next
            // field is compared with.
            if (pIncoming->m_bEnable) {
                API_PL_AtomicSetTexture(pShown->m_pAtomic, pIncomingTexture);
                API_PL_AtomicSetMaterialSetAlpha(pShown->m_pAtomic, 255);
                pShown->m_bEnable = 1;
                // Cleared after the shown layer has taken the texture, so one of the two materials
                // holds it throughout.
                API_PL_AtomicSetTexture(pIncoming->m_pAtomic, nullptr);
                pIncoming->m_bEnable = 0;
            }
        }
        // The idle timer is what ends the blend; the bits in m_uiVariation stay set until the next
        // event clears them.
        if (!bRunning)
            m_fTextureTime = kIdle;
    }

    if (m_fSpeedTime >= 0.0f) {
        m_fSpeedTime -= fElapsed;
        const bool bRunning = m_fSpeedTime >= 0.0f;
        // The last step assigns the target itself, not a rounded lerp, so the exact comparison in
        // RunableVariation finds the speeds equal next time.
        auto step = [&](sSKY_LAYER* pLayer, float fFrom, float fTo) {
            pLayer->m_fSpeed = bRunning ? RpQelWorldRealPropLerp(fFrom, fTo, m_fSpeedTime, kSpeedTime) : fTo;
        };
        if (m_uiVariation & VARIATION_SPEED_BASE)
            step(m_pBase, m_pBase->m_fSpeedFrom, m_pBase->m_fSpeedTo);
        for (int k = 0; k < 2; ++k)
            if (m_uiVariation & (k == 0 ? VARIATION_SPEED0 : VARIATION_SPEED1))
                for (sSKY_LAYER* pLayer : {m_pShown[k], m_pIncoming[k]})
                    step(pLayer, m_pShown[k]->m_fSpeedFrom, m_pShown[k]->m_fSpeedTo);
        if (!bRunning)
            m_fSpeedTime = kIdle;
    }
}

void CQelPLSky::TurnLayer(sSKY_LAYER* pLayer, float fSpeed)
{
    if (pLayer == nullptr)
        return;
    // Degrees a frame: the wrap keeps the angle small whatever the speed.
    pLayer->m_fAngle = (pLayer->m_fAngle > 360.0f ? pLayer->m_fAngle - 360.0f : pLayer->m_fAngle) + fSpeed;
    // Replaces the whole matrix, the position included, so MoveLayer has to follow in the same
    // frame. An angle of 360.5 at speed 0.25 becomes 0.75.
    if (pLayer->m_pAtomic != nullptr)
        API_PL_RotationAtomic(pLayer->m_pAtomic, pLayer->m_fAngle, CombineReplace);
}

// Replacing suits a dome that does not turn; appending keeps the rotation TurnLayer has just set.
void CQelPLSky::MoveLayer(sSKY_LAYER* pLayer, bool bReplace)
{
    if (pLayer != nullptr && pLayer->m_bEnable && pLayer->m_pAtomic != nullptr)
        API_PL_TranslationAtomic(pLayer->m_pAtomic, m_vPos, bReplace ? CombineReplace : CombinePostConcat);
}

int CQelPLSky::Update(float fElapsed)
{
    // A null gradient layer stands for a sky that has not been created.
    if (!CQelPLGlobal::m_bWorldSkyVisible || m_bHidden || m_pDiffuse == nullptr)
        return 1;
    UpdateFieldVariation(fElapsed);
    // Disabled layers turn as well. A pair shares its speeds, so the incoming dome is at the shown
    // dome's angle when the texture changes over.
    for (sSKY_LAYER* pLayer : {m_pBase, m_pShown[0], m_pShown[1], m_pIncoming[0], m_pIncoming[1]})
        TurnLayer(pLayer, pLayer->m_fSpeed);
    MoveLayer(m_pDiffuse, true);
    // Appending works because the rotation above has just reset each matrix; without that reset
    // the position would add up frame after frame.
    for (sSKY_LAYER* pLayer : {m_pBase, m_pShown[0], m_pShown[1], m_pIncoming[0], m_pIncoming[1]})
        MoveLayer(pLayer, false);
    return 1;
}

void CQelPLSky::SkyLayerRender(sSKY_LAYER* pLayer, int iDelta)
{
    if (pLayer == nullptr || !pLayer->m_bEnable || pLayer->m_pAtomic == nullptr)
        return;
    RpMaterial* pMaterial = API_PL_AtomicGetMaterial(pLayer->m_pAtomic);
    if (pMaterial == nullptr)
        return;
    // The tint is meant for this one draw; if the colour were not put back, the darkening would
    // build up with every frame.
    const RwRGBA saved = pMaterial->color;
    API_PL_8BColorClamp(&pMaterial->color.red, iDelta);
    API_PL_8BColorClamp(&pMaterial->color.green, iDelta);
    API_PL_8BColorClamp(&pMaterial->color.blue, iDelta);
    if (pLayer->m_pAtomic->renderCallBack != nullptr)
        pLayer->m_pAtomic->renderCallBack(pLayer->m_pAtomic);
    pMaterial->color = saved;
}

int CQelPLSky::Render()
{
    // Set before the early return, so the camera gets the terrain's far distance even when no sky
    // is drawn.
    RpQelActiveCameraSetFarDistance(skyTerrainFar());
    if (!CQelPLGlobal::m_bWorldSkyVisible || m_bHidden || !m_bRender || m_pDiffuse == nullptr)
        return 1;
    // The low byte alone counts, so the shift runs from 0 to -255: a value of 0x140 gives -64.
    const int iDelta = -static_cast<int>(g_sQelWorldParam.WorldDNEffect & 0xFF);
    BegBaseSkyRenderState();
    SkyLayerRender(m_pDiffuse, iDelta);
    SkyLayerRender(m_pBase, iDelta);
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    // The suns are drawn between the base and the clouds, so the clouds pass in front of them.
    // They do not get the night shift.
    if (CQelPLRenderGroup* pSuns = pScene != nullptr ? pScene->FindInstanceGroup(PLENTITY_SUN) : nullptr)
        for (const auto& entry : pSuns->GetEntities())
            if (auto* pSun = dynamic_cast<CQelPLSun*>(entry.first); pSun != nullptr && pSun->GetVisibility())
                pSun->Render();
    // The shown pair goes first and the incoming pair over it, which is the order the cross-fade
    // relies on.
    for (sSKY_LAYER* pLayer : {m_pShown[0], m_pShown[1], m_pIncoming[0], m_pIncoming[1]})
        SkyLayerRender(pLayer, iDelta);
    EndBaseSkyRenderState();
    BegDummySkyRenderState();
    SkyLayerRender(m_pDummy, iDelta);
    EndDummySkyRenderState();
    // Drawn last, over all the domes. The flash's clock runs in here, so it stands still while the
    // sky is hidden.
    RenderLightning();
    return 1;
}

void CQelPLSky::RunableLightning(float fFadeIn, float fFadeOut)
{
    m_fLightningFadeIn = fFadeIn;
    // Stored negative because one clock covers the whole flash: it falls from the fade-in time
    // through 0, the brightest point, to minus the fade-out time.
    m_fLightningFadeOut = -fFadeOut;
    // A new flash goes on from the opacity the last one reached.
    m_fLightningTime = (1.0f - static_cast<float>(m_byLightningAlpha) / 255.0f) * fFadeIn;
}

void CQelPLSky::RenderLightning()
{
    // With a fade-in of 0.5, a time of 0.25 gives alpha 127; with a fade-out of 1, a time of -0.25
    // gives 191. On the step that reaches the end neither branch applies, so alpha becomes 0 and
    // the flash is over.
    if (m_fLightningTime > m_fLightningFadeOut) {
        m_fLightningTime -= g_GetElapsedTime();
        float fAlpha = 0.0f;
        // Departure [flash-without-fade-in]: a flash of no fade-in is full while its time stands at 0, where the
        // design divides by the fade-in and a paused frame would turn 0 / 0 into an alpha.
        if (m_fLightningTime >= 0.0f)
            fAlpha = m_fLightningFadeIn > 0.0f ? (1.0f - m_fLightningTime / m_fLightningFadeIn) * 255.0f : 255.0f;
        else if (m_fLightningTime > m_fLightningFadeOut)
            fAlpha = (1.0f - m_fLightningTime / m_fLightningFadeOut) * 255.0f;
        m_byLightningAlpha = static_cast<unsigned char>(static_cast<int>(fAlpha) & 0xFF);
    }
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (m_byLightningAlpha == 0 || pCamera == nullptr || pCamera->frameBuffer == nullptr)
        return;
    const float w = static_cast<float>(pCamera->frameBuffer->width);
    const float h = static_cast<float>(pCamera->frameBuffer->height);
    // Packed as alpha, red, green, blue from the top byte down.
    const unsigned int uiColor = static_cast<unsigned int>(m_byLightningAlpha) << 24 |
                                 static_cast<unsigned int>(m_byLightningColor[0]) << 16 |
                                 static_cast<unsigned int>(m_byLightningColor[1]) << 8 | m_byLightningColor[2];
    const float z = RwIm2DGetNearScreenZ();
    // The reciprocal of the near distance, to go with the near screen depth; 1 stands in when the
    // plane is not above zero, which avoids a division by zero.
    const float rhw = pCamera->nearPlane > 0.0f ? 1.0f / pCamera->nearPlane : 1.0f;
    // Top left, bottom left, top right, bottom right: the order in which a strip covers the screen
    // with two triangles.
    RwIm2DVertex quad[4] = {{0, 0, z, rhw, uiColor, 0, 0},
                            {0, h, z, rhw, uiColor, 0, 0},
                            {w, 0, z, rhw, uiColor, 0, 0},
                            {w, h, z, rhw, uiColor, 0, 0}};
    BeginSkyLightningRenderState();
    // Without a texture the vertex colour alone makes the flash.
    RwD3D9SetTexture(nullptr, 0);
    RwIm2DRenderPrimitive(rwPRIMTYPETRISTRIP, quad, 4);
    EndSkyLightningRenderState();
}
