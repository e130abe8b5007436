// Dynamic outline: pieces from options or code, placed around an outer or inner
// rectangle, moved, tinted and drawn centre first.
#include "gui/widgets/CDynamicOutline.h"

#include <algorithm>
#include <cstdlib>

#include "gui/core/CComponent.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
CDynamicOutline::CDynamicOutline(CComponent* owner, int tailMode) : m_nTailMode(tailMode), m_pOwner(owner)
{
    for (CSurface& piece : m_Pieces) {
        piece.m_BaseShot.rtRect = CRectangle();
        piece.m_DrawShot = piece.m_BaseShot;
    }
}

void CDynamicOutline::SetBorderWidths()
{
    m_nLeftCX = W(PIECE_LEFT);
    m_nRightCX = W(PIECE_RIGHT);
    m_nTopCY = H(PIECE_TOP);
    m_nBottomCY = H(PIECE_BOTTOM);
    if (m_nTailMode) {
        m_nTailWidth = W(PIECE_TAIL);
        m_nTailHeight = H(PIECE_TAIL);
        m_nBottomCY = m_nTailHeight;
    }
}

void CDynamicOutline::SetSurfaces(const CComponentOptions& options)
{
    if (!m_pOwner)
        return;
    if (options.Exists("balloontail"))
        m_nTailMode = options.GetValueAsBool("balloontail", 0) ? 1 : 0;
    CSurfaceManager* surfaces = m_pOwner->GetSurfaceManager();
    if (options.Exists("surface_file") && surfaces) {
        const std::string& file = options.GetValue("surface_file", 0);
        auto fetch = [&](int piece, const char* key) {
            m_Pieces[piece] = surfaces->GetSurface(file, options.GetValue(key, 0));
        };
        fetch(PIECE_LEFTTOP, "surface_corner_lefttop");
        fetch(PIECE_RIGHTTOP, "surface_corner_righttop");
        fetch(PIECE_LEFTBOTTOM, "surface_corner_leftbottom");
        fetch(PIECE_RIGHTBOTTOM, "surface_corner_rightbottom");
        fetch(PIECE_LEFT, "surface_line_left");
        fetch(PIECE_TOP, "surface_line_top");
        fetch(PIECE_RIGHT, "surface_line_right");
        fetch(PIECE_BOTTOM, "surface_line_bottom");
        if (m_nTailMode)
            fetch(PIECE_BOTTOM2, "surface_line_bottom");
        fetch(PIECE_CENTER, "surface_center");
        if (m_nTailMode)
            fetch(PIECE_TAIL, "surface_balloontail");
        SetBorderWidths();
        m_nSurfacesSet = 1;
    }
    auto number = [&](const char* key, int& field) {
        if (options.Exists(key))
            field = std::atoi(options.GetValue(key, 0).c_str());
    };
    number("left_cx", m_nLeftCX);
    number("right_cx", m_nRightCX);
    number("top_cy", m_nTopCY);
    number("bottom_cy", m_nBottomCY);
}

void CDynamicOutline::AddSurfaces(const CSurface& center, const CSurface& lefttop, const CSurface& righttop,
                                  const CSurface& leftbottom, const CSurface& rightbottom, const CSurface& left,
                                  const CSurface& top, const CSurface& right, const CSurface& bottom,
                                  const CSurface& tail)
{
    const CSurface* given[] = {&center, &lefttop, &righttop, &leftbottom, &rightbottom, &left, &top, &right, &bottom};
    for (int i = 0; i < 9; ++i)
        m_Pieces[i] = *given[i];
    m_Pieces[PIECE_BOTTOM2] = bottom;
    if (m_nTailMode)
        m_Pieces[PIECE_TAIL] = tail;
    SetBorderWidths();
    m_nSurfacesSet = 1;
}

void CDynamicOutline::SetOutScreenRect(CRectangle& outer, int tailOffset)
{
    if (!m_nSurfacesSet)
        return;
    m_rtOuter = outer;
    m_nTailOffset = tailOffset;
    if (m_nTailMode)
        outer.bottom = outer.bottom + (H(PIECE_BOTTOM) - m_nTailHeight);
    const int L = outer.left, T = outer.top, R = outer.right, B = outer.bottom;
    auto set = [&](int piece, int l, int t, int r, int b) {
        m_Pieces[piece].m_DrawShot.rtRect = CRectangle(l, t, r, b);
    };
    set(PIECE_LEFTTOP, L, T, L + W(PIECE_LEFTTOP), T + H(PIECE_LEFTTOP));
    set(PIECE_RIGHTTOP, R - W(PIECE_RIGHTTOP), T, R, T + H(PIECE_RIGHTTOP));
    set(PIECE_LEFTBOTTOM, L, B - H(PIECE_LEFTBOTTOM), L + W(PIECE_LEFTBOTTOM), B);
    set(PIECE_RIGHTBOTTOM, R - W(PIECE_RIGHTBOTTOM), B - H(PIECE_RIGHTBOTTOM), R, B);
    set(PIECE_LEFT, L, T + H(PIECE_LEFTTOP), L + W(PIECE_LEFT), B - H(PIECE_LEFTBOTTOM));
    set(PIECE_RIGHT, R - W(PIECE_RIGHT), T + H(PIECE_RIGHTTOP), R, B - H(PIECE_RIGHTBOTTOM));
    set(PIECE_TOP, L + W(PIECE_LEFTTOP), T, R - W(PIECE_RIGHTTOP), T + H(PIECE_TOP));
    set(PIECE_BOTTOM, L + W(PIECE_LEFTBOTTOM), B - H(PIECE_BOTTOM), R - W(PIECE_RIGHTBOTTOM), B);
    set(PIECE_CENTER, L + W(PIECE_LEFT), T + H(PIECE_TOP), R - W(PIECE_RIGHT), B - H(PIECE_BOTTOM));
    if (m_nTailMode) {
        const int x = L + tailOffset;
        set(PIECE_BOTTOM2, x + W(PIECE_TAIL), B - H(PIECE_BOTTOM), R - W(PIECE_RIGHTBOTTOM), B);
        m_Pieces[PIECE_BOTTOM].m_DrawShot.rtRect.right = x;
        set(PIECE_TAIL, x, B - H(PIECE_BOTTOM), x + W(PIECE_TAIL), B - H(PIECE_BOTTOM) + H(PIECE_TAIL));
    }
}

CRectangle CDynamicOutline::SetInScreenRect(CRectangle& inner, int tailOffset)
{
    if (!m_nSurfacesSet)
        return CRectangle();
    CRectangle outer(inner.left - m_nLeftCX, inner.top - m_nTopCY, inner.right + m_nRightCX,
                     inner.bottom + m_nBottomCY);
    SetOutScreenRect(outer, tailOffset);
    return outer;
}

void CDynamicOutline::SetMove(int x, int y)
{
    const int w = m_rtOuter.GetWidth();
    const int h = m_rtOuter.GetHeight();
    if (w <= 0 || h <= 0 || (x == m_rtOuter.left && y == m_rtOuter.top))
        return;
    CRectangle outer(x, y, x + w, y + h);
    SetOutScreenRect(outer, m_nTailOffset);
}

void CDynamicOutline::Paint(bool renderTop)
{
    const int count = m_nTailMode ? PIECE_COUNT : PIECE_BOTTOM2;
    for (int i = 0; i < count; ++i) {
        // A piece never assigned covers no pixel; it costs no draw call either.
        const CRectangle& place = m_Pieces[i].m_DrawShot.rtRect;
        if (place.GetWidth() > 0 && place.GetHeight() > 0)
            g_GuiRenderer.RenderQueue(&m_Pieces[i].m_DrawShot, m_Pieces[i].m_pTexture, renderTop, 0.0f, nullptr);
    }
}

void CDynamicOutline::SetSurfaceAlpha(unsigned char alpha)
{
    for (CSurface& piece : m_Pieces)
        piece.m_DrawShot.uAlpha = alpha;
}

void CDynamicOutline::SetSurfaceColor(unsigned char red, unsigned char green, unsigned char blue)
{
    for (CSurface& piece : m_Pieces) {
        piece.m_DrawShot.uRed = red;
        piece.m_DrawShot.uGreen = green;
        piece.m_DrawShot.uBlue = blue;
    }
}

int CDynamicOutline::GetLeftCornerCX() const
{
    return std::max(W(PIECE_LEFTTOP), W(PIECE_LEFTBOTTOM));
}
int CDynamicOutline::GetRightCornerCX() const
{
    return std::max(W(PIECE_RIGHTTOP), W(PIECE_RIGHTBOTTOM));
}
} // namespace gui
