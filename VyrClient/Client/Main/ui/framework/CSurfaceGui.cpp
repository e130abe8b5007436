// The light drawable: a texture it made from a file is its own to release; one
// lent by a page or a caller never is.
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"

#include "gui/core/CGuiRenderer.h"
#include "gui/core/CSurface.h"
#include "gui/core/CTextureManager.h"

// Keeps two planes: the page plane, which serves as the origin for SetPosition and
// SetCenterPosition, and the draw plane, which holds the rectangle, colour and texture coordinates
// handed to the renderer. SetSurface fills both from a page's surface, and the other setters then
// adjust the draw plane. A flag beside the texture pointer records whether the texture is the
// surface's own to delete.
CSurfaceGui::~CSurfaceGui()
{
    ReleaseOwnedTexture();
}

void CSurfaceGui::ReleaseOwnedTexture()
{
    if (m_bOwnedTexture && m_pTexture)
        gui::g_TextureMgr.DeleteTexture(m_pTexture);
    // The pointer is cleared for a lent texture too, which is only forgotten and not deleted.
    m_pTexture = nullptr;
}

void CSurfaceGui::UnsetTexture()
{
    ReleaseOwnedTexture();
    m_bOwnedTexture = 0;
}

void CSurfaceGui::Render(bool bTop)
{
    if (!m_bShow)
        return;
    CRectangle clip = m_rtClipping;
    // A null rectangle tells the renderer that no clipping is wanted.
    gui::g_GuiRenderer.RenderQueue(&m_DrawPlane, m_pTexture, bTop, m_fZRot, m_bClipping ? &clip : nullptr);
}

void CSurfaceGui::SetRect(int left, int top, int right, int bottom)
{
    m_DrawPlane.rtRect = CRectangle(left, top, right, bottom);
}

void CSurfaceGui::SetRect(const CRectangle& rect)
{
    m_DrawPlane.rtRect = rect;
}

void CSurfaceGui::SetRectWH(int x, int y, int width, int height)
{
    SetRect(x, y, x + width, y + height);
}

int CSurfaceGui::PtInRect(int x, int y) const
{
    const CRectangle& r = m_DrawPlane.rtRect;
    // The right and bottom edges count as inside, so a surface from 0 to 32 accepts 33 columns.
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom ? 1 : 0;
}

void CSurfaceGui::SetSize(int width, int height)
{
    // The top left corner stays fixed and only the far edges move.
    m_DrawPlane.rtRect.right = m_DrawPlane.rtRect.left + width;
    m_DrawPlane.rtRect.bottom = m_DrawPlane.rtRect.top + height;
}

void CSurfaceGui::SetWidth(int width)
{
    m_DrawPlane.rtRect.right = m_DrawPlane.rtRect.left + width;
}

void CSurfaceGui::SetHeight(int height)
{
    m_DrawPlane.rtRect.bottom = m_DrawPlane.rtRect.top + height;
}

void CSurfaceGui::SetPosition(int x, int y)
{
    // Relative to the page plane's corner: with that at 10, 20, a call with 5, 5 puts the surface
    // at 15, 25.
    SetRectWH(m_PagePlane.rtRect.left + x, m_PagePlane.rtRect.top + y, GetWidth(), GetHeight());
}

void CSurfaceGui::SetCenterPosition(int x, int y)
{
    const int w = GetWidth();
    const int h = GetHeight();
    // Halves are whole numbers, so a width of 33 centred on 100 starts at 84, before the page
    // plane's corner is added.
    SetRectWH(x - w / 2 + m_PagePlane.rtRect.left, y - h / 2 + m_PagePlane.rtRect.top, w, h);
}

void CSurfaceGui::SetPositionfromParent(int x, int y)
{
    // Only stored: the surface does not move until SetPositionbyParent is called.
    m_iParentOffsetX = x;
    m_iParentOffsetY = y;
}

void CSurfaceGui::SetPositionbyParent(int parentX, int parentY)
{
    // The page plane plays no part here. An offset of 5, 8 under a parent at 100, 200 gives 105,
    // 208.
    SetRectWH(parentX + m_iParentOffsetX, parentY + m_iParentOffsetY, GetWidth(), GetHeight());
}

void CSurfaceGui::SetColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    m_DrawPlane.uRed = r;
    m_DrawPlane.uGreen = g;
    m_DrawPlane.uBlue = b;
    m_DrawPlane.uAlpha = a;
}

void CSurfaceGui::SetColorOnly(unsigned char r, unsigned char g, unsigned char b)
{
    // Alpha is left as it was, so a tint does not undo a fade.
    m_DrawPlane.uRed = r;
    m_DrawPlane.uGreen = g;
    m_DrawPlane.uBlue = b;
}

int CSurfaceGui::SetTexture(const char* file)
{
    // Departure [lent-texture-kept]: only a texture the surface owns is released before the new one;
    // releasing a lent texture would free a page's texture under its owner.
    ReleaseOwnedTexture();
    // Set even when no texture results, which does no harm because the release also checks the
    // pointer.
    m_bOwnedTexture = 1;
    m_pTexture = file ? gui::g_TextureMgr.CreateTexture(file) : nullptr;
    return m_pTexture ? 1 : 0;
}

void CSurfaceGui::SetTexture(const gui::CTexture* pTexture, int bOwned)
{
    m_pTexture = const_cast<gui::CTexture*>(pTexture);
    m_bOwnedTexture = bOwned;
}

void CSurfaceGui::SetUV(float left, float top, float right, float bottom)
{
    m_DrawPlane.uvLeft = left;
    m_DrawPlane.uvTop = top;
    m_DrawPlane.uvRight = right;
    m_DrawPlane.uvBottom = bottom;
}

void CSurfaceGui::SetSurface(const gui::CSurface& surface)
{
    m_PagePlane = surface.m_BaseShot;
    // Replaces the whole draw plane, so a place, colour or texture coordinates set earlier are
    // lost and have to be set after this call.
    m_DrawPlane = surface.m_DrawShot;
    m_pTexture = surface.m_pTexture;
    m_fZRot = surface.m_fZRotation;
}
