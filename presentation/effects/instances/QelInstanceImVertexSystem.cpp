/*
 * Holds the size, colour, rotation and vertex array that the derived systems share, and steps them
 * from the record given to Create. While a part runs, UpdateLifeBlocks turns its age into a life
 * fraction and hands it to the size and colour rules; once it stops, WindDown asks the virtual
 * UpdateFinish whether it lives on. Colour and alpha changes go through SetVertexColor, which
 * rewrites the vertices, whereas a new size shows only when the derived class rebuilds its
 * geometry.
 */
#include "presentation/effects/instances/QelInstanceImVertexSystem.h"

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/effects/records/QelResourceImVertexSystem.h"

void CQelInstanceImVertexSystem::Init()
{
    CQelInstanceComponentSystem::Init();
    m_vSize = RwV3d{1.0f, 1.0f, 1.0f};
    m_Color = RwRGBA{255, 255, 255, 255};
    rwMatrixSetIdentity(&m_matRotate);
    m_fFinishTimer = 0.0f;
    // UpdateColor, UpdateSize and UpdateLifeBlocks do nothing while this is null, so they may be
    // called before Create.
    m_pResourceImVertexSystem = nullptr;
}

void CQelInstanceImVertexSystem::Delete()
{
    // Swapping with an empty temporary releases the storage; clear() would keep the capacity.
    std::vector<RwIm3DVertex>().swap(m_vecVertex);
    CQelInstanceComponentSystem::Delete();
}

int CQelInstanceImVertexSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                       const RwMatrix& matWorld)
{
    CQelInstanceComponentSystem::Create(pEffect, pResource, matWorld);
    // The cast is unchecked: the record must really be of this kind. A null stays null.
    m_pResourceImVertexSystem = static_cast<CQelResourceImVertexSystem*>(pResource);
    return 1;
}

int CQelInstanceImVertexSystem::Update(float fElapsedTime)
{
    CQelInstanceComponentSystem::Update(fElapsedTime);
    return 1;
}

void CQelInstanceImVertexSystem::SetWorldMatrix(const RwMatrix& matWorld)
{
    CQelInstanceComponentSystem::SetWorldMatrix(matWorld);
    // The translation is taken out before the products and put back after them, so m_matRotate
    // turns the geometry about its own origin instead of swinging it around the world's.
    const RwV3d vPos = m_matRender.pos;
    m_matRender.pos = RwV3d{0.0f, 0.0f, 0.0f};
    RwMatrix matScaled;
    RwMatrixMultiply(&matScaled, &m_matScale, &m_matRender);
    RwMatrixMultiply(&m_matRender, &matScaled, &m_matRotate);
    m_matRender.pos = vPos;
}

void CQelInstanceImVertexSystem::SetVertexColor(const RwRGBA& color)
{
    m_Color = color;
    const unsigned int uiColor = QelImVertexColor(color);
    for (RwIm3DVertex& vertex : m_vecVertex)
        vertex.color = uiColor;
}

void CQelInstanceImVertexSystem::SetAlpha(unsigned char byValue)
{
    m_Color.alpha = byValue;
    // Goes through the virtual call so that an override also sees the new alpha.
    SetVertexColor(m_Color);
}

unsigned char CQelInstanceImVertexSystem::UpdateFinishAlpha(unsigned char byAlpha, float fElapsedTime,
                                                            float fFinishTime)
{
    if (m_Color.alpha == 0)
        return 0;
    const unsigned char byStep = CQelInstanceComponentSystem::UpdateFinishAlpha(byAlpha, fElapsedTime, fFinishTime);
    // The base's result is the amount to take off this step, not the new alpha. The floor at zero
    // stops the byte from wrapping: alpha 10 less a step of 25 would otherwise become 241.
    SetAlpha(static_cast<unsigned char>(m_Color.alpha > byStep ? m_Color.alpha - byStep : 0));
    return byStep;
}

void CQelInstanceImVertexSystem::BeginRenderState(const CQelResourceImVertexSystem* pResource)
{
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, m_pCurrentTexture != nullptr ? m_pCurrentTexture->raster : nullptr);
    if (pResource != nullptr)
        BeginEffectImVertexSystemState(static_cast<int>(pResource->m_bAlphaBlend),
                                       static_cast<RwBlendFunction>(pResource->m_nSrcBlend),
                                       static_cast<RwBlendFunction>(pResource->m_nDestBlend));
}

void CQelInstanceImVertexSystem::EndRenderState(const CQelResourceImVertexSystem* pResource)
{
    if (pResource != nullptr)
        EndEffectImVertexSystemState(static_cast<int>(pResource->m_bAlphaBlend));
}

void CQelInstanceImVertexSystem::UpdateColor(float fDeltaTime)
{
    const CQelResourceImVertexSystem* pResource = m_pResourceImVertexSystem;
    if (pResource == nullptr)
        return;
    RwRGBA color = m_Color;
    if (pResource->m_uiDataFlags & kQelEffectFlagMultiColor)
        RebuildMultiColor(color, m_nRandomSeed, fDeltaTime, pResource->m_EmitterPrtCol,
                          pResource->m_EmitterPrtMultiCol);
    else
        RebuildColor(color, m_nRandomSeed, fDeltaTime, pResource->m_EmitterPrtCol);
    SetVertexColor(color);
}

void CQelInstanceImVertexSystem::UpdateSize(float fDeltaTime)
{
    const CQelResourceImVertexSystem* pResource = m_pResourceImVertexSystem;
    if (pResource == nullptr)
        return;
    // Both rules write m_vSize in place and leave the vertices alone.
    if (pResource->m_uiDataFlags & kQelEffectFlagMultiSize)
        RebuildMultiSize(m_vSize, m_nRandomSeed, fDeltaTime, pResource->m_EmitterPrtSize,
                         pResource->m_EmitterPrtMultiSize);
    else
        RebuildSize(m_vSize, m_nRandomSeed, fDeltaTime, pResource->m_EmitterPrtSize);
}

RwV3d CQelInstanceImVertexSystem::CameraPosition()
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    return pFrame != nullptr ? RwFrameGetLTM(pFrame)->pos : RwV3d{0.0f, 0.0f, 0.0f};
}

void CQelInstanceImVertexSystem::UpdateLifeBlocks(float fElapsedTime)
{
    const CQelResourceImVertexSystem* r = m_pResourceImVertexSystem;
    if (r == nullptr)
        return;
    // With 0.5 s gone of a 2 s life this is 0.25. A life of zero or less counts as finished, which
    // also avoids the division.
    const float f = r->m_fLifeTime > 0.0f ? m_fElapsedTime / r->m_fLifeTime : 1.0f;
    if (r->m_uiDataFlags & kQelEffectFlagSize)
        UpdateSize(f);
    if (r->m_uiDataFlags & kQelEffectFlagColor)
        UpdateColor(f);
    if (r->m_uiDataFlags & kQelEffectFlagMultiTexture)
        UpdateMultiTexture(fElapsedTime);
}

int CQelInstanceImVertexSystem::WindDown(float fElapsedTime)
{
    const CQelResourceImVertexSystem* r = m_pResourceImVertexSystem;
    // The condition covers the whole && expression. Without the finish flag the part goes inactive
    // in this same step.
    m_bActive = r != nullptr && (r->m_uiDataFlags & kQelEffectFlagFinish) ? UpdateFinish(fElapsedTime) : 0;
    return m_bActive;
}
