/*
 * Keeps a ready quad for one engine texture: the constructor fixes the UVs, each change of
 * position or size rewrites the corners, and Render fills in the colour.
 */
#include "VyrClient/Client/Main/ui/framework/quad/CRwTextureGui.h"

#include "engine/RwTexture.h"

CRwTextureGui::CRwTextureGui()
{
    const float us[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const float vs[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        m_Quad.aVertex[i].u = us[i];
        m_Quad.aVertex[i].v = vs[i];
        m_Quad.aVertex[i].rhw = 1.0f;
    }
}

CRwTextureGui::~CRwTextureGui()
{
    UnsetTexture();
}

void CRwTextureGui::UnsetTexture()
{
    // A texture handed in from outside is merely forgotten, not destroyed.
    if (m_bSelfCreated && m_pTexture)
        RwTextureDestroy(m_pTexture);
    m_pTexture = nullptr;
    m_bSelfCreated = 0;
}

void CRwTextureGui::Place()
{
    // The offset is relative to the parent: parent x 100 and offset 20 put the left edge at 120.
    const int left = m_iParentX + m_iOffsetX;
    const int top = m_iParentY + m_iOffsetY;
    Vyr_QuadPositions(m_Quad, CRectangle(left, top, left + m_iWidth, top + m_iHeight));
}

void CRwTextureGui::SetPositionfromParent(int x, int y)
{
    m_iOffsetX = x;
    m_iOffsetY = y;
    Place();
}

void CRwTextureGui::SetPositionbyParent(int x, int y)
{
    m_iParentX = x;
    m_iParentY = y;
    Place();
}

void CRwTextureGui::SetSize(int width, int height)
{
    m_iWidth = width;
    m_iHeight = height;
    Place();
}

void CRwTextureGui::Render()
{
    if (!m_bShow || !m_pTexture)
        return;
    // Written on each draw, so a new alpha needs no call to Place.
    for (RwIm2DVertex& v : m_Quad.aVertex)
        v.emissiveColor = Vyr_QuadColour(255, 255, 255, m_byAlpha);
    Vyr_DrawQuad(m_Quad, RwTextureGetRaster(m_pTexture));
}
