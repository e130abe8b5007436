// The dynamic outline: nothing is placed before pieces exist, nine pieces around a
// rectangle, the balloon tail's overhang and moves.
#include <gtest/gtest.h>

#include "gui/core/CComponent.h"
#include "gui/core/CComponentOptions.h"
#include "gui/widgets/CDynamicOutline.h"

namespace {
// Outlines are built from blank pieces of known size, placed by an inner or an outer rectangle,
// and read back piece by piece. Pieces have to be added before a placement has any effect, and a
// later SetMove() carries the placed pieces to a new outer corner.
gui::CSurface Piece(int w, int h)
{
    gui::CSurface s;
    s.m_BaseShot.rtRect = CRectangle(0, 0, w, h);
    s.m_DrawShot = s.m_BaseShot;
    return s;
}

TEST(GuiDynamicOutline, NothingIsPlacedBeforePiecesExist)
{
    gui::CComponent owner(nullptr, nullptr);
    gui::CDynamicOutline outline(&owner, 0);
    CRectangle inner(10, 10, 50, 50);
    EXPECT_EQ(outline.SetInScreenRect(inner, 0), CRectangle());
    gui::CComponentOptions options;
    // Thicknesses are read even without pieces; a value without digits counts as 0.
    options.AddOption("left_cx", "7");
    options.AddOption("top_cy", "x");
    outline.SetSurfaces(options);
    EXPECT_EQ(outline.GetLeftCX(), 7);
    EXPECT_EQ(outline.GetTopCY(), 0);
}

TEST(GuiDynamicOutline, NinePiecesAroundTheContent)
{
    gui::CComponent owner(nullptr, nullptr);
    gui::CDynamicOutline outline(&owner, 0);
    outline.AddSurfaces(Piece(1, 1), Piece(4, 4), Piece(4, 4), Piece(4, 4), Piece(4, 4), Piece(3, 1), Piece(1, 2),
                        Piece(3, 1), Piece(1, 2), Piece(8, 8));
    CRectangle inner(10, 10, 50, 40);
    const CRectangle outer = outline.SetInScreenRect(inner, 0);
    // The 3 wide sides and 2 high edges lie outside the content: 10 - 3 = 7, 10 - 2 = 8, 50 + 3 =
    // 53, 40 + 2 = 42.
    EXPECT_EQ(outer, CRectangle(7, 8, 53, 42));
    EXPECT_EQ(outline.GetPiece(gui::CDynamicOutline::PIECE_CENTER).m_DrawShot.rtRect, CRectangle(10, 10, 50, 40));
    EXPECT_EQ(outline.GetPiece(gui::CDynamicOutline::PIECE_RIGHTBOTTOM).m_DrawShot.rtRect, CRectangle(49, 38, 53, 42));
    outline.SetMove(0, 0);
    EXPECT_EQ(outline.GetPiece(gui::CDynamicOutline::PIECE_LEFTTOP).m_DrawShot.rtRect, CRectangle(0, 0, 4, 4));
    EXPECT_EQ(outline.GetPiece(gui::CDynamicOutline::PIECE_TAIL).m_DrawShot.rtRect, CRectangle());
}

TEST(GuiDynamicOutline, TailHangsBelowTheFrame)
{
    gui::CComponent owner(nullptr, nullptr);
    gui::CDynamicOutline outline(&owner, 1);
    outline.AddSurfaces(Piece(1, 1), Piece(4, 4), Piece(4, 4), Piece(4, 4), Piece(4, 4), Piece(3, 1), Piece(1, 2),
                        Piece(3, 1), Piece(1, 2), Piece(10, 8));
    CRectangle outer(0, 0, 100, 50);
    outline.SetOutScreenRect(outer, 20);
    // The rectangle goes in by reference and comes back shortened: the 8 high tail overlaps the 2
    // high bottom edge, so the frame ends at 44 and the tail runs from 42 to 50.
    EXPECT_EQ(outer.bottom, 50 + 2 - 8);
    const CRectangle tail = outline.GetPiece(gui::CDynamicOutline::PIECE_TAIL).m_DrawShot.rtRect;
    EXPECT_EQ(tail, CRectangle(20, 42, 30, 50));
    // The bottom edge is split around the tail, leaving x 20 to 30 to it.
    EXPECT_EQ(outline.GetPiece(gui::CDynamicOutline::PIECE_BOTTOM).m_DrawShot.rtRect.right, 20);
    EXPECT_EQ(outline.GetPiece(gui::CDynamicOutline::PIECE_BOTTOM2).m_DrawShot.rtRect.left, 30);
    outline.SetMove(5, 0);
    EXPECT_EQ(outline.GetPiece(gui::CDynamicOutline::PIECE_TAIL).m_DrawShot.rtRect.left, 25);
}
} // namespace
