// The panel: surfaces follow the panel, keep their order and take its colour and alpha.
#include <gtest/gtest.h>

#include "gui/widgets/CPanel.h"

namespace {
// Adds 10 by 10 pixel surfaces to a panel and reads back their draw shots after the panel is
// moved, coloured, faded and emptied. The base shot holds a place relative to the panel, and the
// draw shot the resulting place on screen.
gui::CSurface Sprite(int left, int top, uint8_t alpha)
{
    gui::CSurface s;
    s.m_BaseShot.rtRect = CRectangle(left, top, left + 10, top + 10);
    s.m_BaseShot.uAlpha = alpha;
    s.m_DrawShot = s.m_BaseShot;
    return s;
}

TEST(GuiPanel, SurfacesFollowThePanelAndTakeItsColourAndAlpha)
{
    gui::CComponent root(nullptr, nullptr);
    auto* panel = new gui::CPanel(CRectangle(50, 60, 150, 160), &root, nullptr);
    EXPECT_EQ(panel->GetAlpha(), 0);
    panel->AddSurface(Sprite(5, 5, 200));
    panel->AddSurface(Sprite(20, 0, 100));
    EXPECT_EQ(panel->GetAlpha(), 200);
    // The panel's corner (50,60) plus the surface's own (5,5) gives (55,65).
    EXPECT_EQ(panel->GetSurface()->front().m_DrawShot.rtRect, CRectangle(55, 65, 65, 75));
    panel->SetPosition(0, 0);
    EXPECT_EQ(panel->GetSurface()->back().m_DrawShot.rtRect, CRectangle(20, 0, 30, 10));
    panel->SigSetColor().Call(10, 20, 30);
    // Setting the colour leaves each surface's own alpha alone.
    EXPECT_EQ(panel->GetSurface()->back().m_DrawShot.uAlpha, 100);
    EXPECT_EQ(panel->GetSurface()->back().m_DrawShot.uGreen, 20);
    panel->SigSetAlpha().Call(77);
    EXPECT_EQ(panel->GetSurface()->front().m_DrawShot.uRed, 10);
    EXPECT_EQ(panel->GetAlpha(), 77);
    panel->ClearSurface();
    EXPECT_EQ(panel->GetAlpha(), 0);
}
} // namespace
