/*
 * Adds a list of immediate-mode vertices, one colour and a rotation to the life all component
 * systems share. The steps run the base version first, except Delete, which frees the vertices
 * before the base gives up the texture. Colour and alpha changes go through SetVertexColor, so
 * m_Color and the vertices stay alike.
 */
#include "presentation/effects/QelInstanceImVertexSystem.h"

#include "engine/RwMatrixOps.h"

void CQelInstanceImVertexSystem::Init()
{
    CQelInstanceComponentSystem::Init();
    m_vSize = RwV3d{1.0f, 1.0f, 1.0f};
    m_Color = RwRGBA{255, 255, 255, 255};
    rwMatrixSetIdentity(&m_matRotate);
    m_fFinishTimer = 0.0f;
}

void CQelInstanceImVertexSystem::Delete()
{
    // Swapping with an empty vector releases the storage, which clear() would keep.
    std::vector<RwIm3DVertex>().swap(m_vecVertex);
    CQelInstanceComponentSystem::Delete();
}

int CQelInstanceImVertexSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                       const RwMatrix& matWorld)
{
    CQelInstanceComponentSystem::Create(pEffect, pResource, matWorld);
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
    const RwV3d vPos = m_matRender.pos;
    m_matRender.pos = RwV3d{0.0f, 0.0f, 0.0f};
    // Holds the intermediate product, as a multiply may not write into its own input.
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
    SetVertexColor(m_Color);
}

unsigned char CQelInstanceImVertexSystem::UpdateFinishAlpha(unsigned char byAlpha, float fElapsedTime,
                                                            float fFinishTime)
{
    // The current alpha decides whether anything is left to fade; byAlpha only sets the step.
    if (m_Color.alpha == 0)
        return 0;
    const unsigned char byStep = CQelInstanceComponentSystem::UpdateFinishAlpha(byAlpha, fElapsedTime, fFinishTime);
    // Stops at zero: alpha 2 less a step of 3 would otherwise wrap to 255.
    SetAlpha(static_cast<unsigned char>(m_Color.alpha > byStep ? m_Color.alpha - byStep : 0));
    return byStep;
}
