// A resizable frame of nine sprite pieces (eleven with a speech-balloon tail) that a
// widget places around a rectangle whose size changes at run time.
#pragma once

#include "gui/core/CRectangle.h"
#include "gui/core/CSurface.h"

namespace gui {
class CComponent;
class CComponentOptions;

class CDynamicOutline
{
public:
    enum EPiece {
        PIECE_CENTER,
        PIECE_LEFTTOP,
        PIECE_RIGHTTOP,
        PIECE_LEFTBOTTOM,
        PIECE_RIGHTBOTTOM,
        PIECE_LEFT,
        PIECE_TOP,
        PIECE_RIGHT,
        PIECE_BOTTOM,
        PIECE_BOTTOM2,
        PIECE_TAIL,
        PIECE_COUNT
    };

    CDynamicOutline(CComponent* owner, int tailMode);

    void SetSurfaces(const CComponentOptions& options);
    void AddSurfaces(const CSurface& center, const CSurface& lefttop, const CSurface& righttop,
                     const CSurface& leftbottom, const CSurface& rightbottom, const CSurface& left, const CSurface& top,
                     const CSurface& right, const CSurface& bottom, const CSurface& tail);
    void SetOutScreenRect(CRectangle& outer, int tailOffset);
    CRectangle SetInScreenRect(CRectangle& inner, int tailOffset);
    void SetMove(int x, int y);
    void Paint(bool renderTop);
    void SetSurfaceAlpha(unsigned char alpha);
    void SetSurfaceColor(unsigned char red, unsigned char green, unsigned char blue);
    int GetLeftCornerCX() const;
    int GetRightCornerCX() const;

    int GetLeftCX() const { return m_nLeftCX; }
    int GetRightCX() const { return m_nRightCX; }
    int GetTopCY() const { return m_nTopCY; }
    int GetBottomCY() const { return m_nBottomCY; }
    int GetTailWidth() const { return m_nTailWidth; }
    int GetTailHeight() const { return m_nTailHeight; }
    const CSurface& GetPiece(int piece) const { return m_Pieces[piece]; }
    bool HasSurfaces() const { return m_nSurfacesSet != 0; }

private:
    int W(int piece) const { return m_Pieces[piece].m_BaseShot.rtRect.GetWidth(); }
    int H(int piece) const { return m_Pieces[piece].m_BaseShot.rtRect.GetHeight(); }
    void SetBorderWidths();

    int m_nTailMode;
    int m_nSurfacesSet = 0;
    CRectangle m_rtOuter;
    int m_nTailOffset = 0;
    CSurface m_Pieces[PIECE_COUNT];
    int m_nLeftCX = 0;
    int m_nRightCX = 0;
    int m_nTopCY = 0;
    int m_nBottomCY = 0;
    int m_nTailWidth = 0;
    int m_nTailHeight = 0;
    CComponent* m_pOwner;
};
} // namespace gui
