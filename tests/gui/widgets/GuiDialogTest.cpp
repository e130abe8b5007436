// The dialog: a title-bar drag through the GUI manager on an injected clock,
// the options in their fixed order, surfaces and outline following the dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/gui/GuiTestSupport.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CDynamicOutline.h"
#include "gui/core/CEventTimer.h"
#include "gui/core/CGUIManager.h"

namespace {
// Mouse input goes through a CGUIManager, or straight into a signal, and the tests read back the
// dialog's position, capture, surfaces and recorded draws. Time stands still unless MoveAfter()
// advances g_dialogTestNow, which the event timer reads through DialogTestClock(), so the limit on
// how often a drag moves the dialog can be tested to the millisecond. The fixture's dialog starts
// at (100, 100) with a movable title bar; the tests of options and outline build their own.
uint32_t g_dialogTestNow = 0;
uint32_t DialogTestClock()
{
    return g_dialogTestNow;
}

struct DialogTracking {
    void OnTracking(int x, int y) { places.push_back(CPos(x, y)); }
    std::vector<CPos> places;
};

class GuiDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_dialogTestNow = 10000;
        CEventTimer::SetClock(&DialogTestClock);
        m_dialog = new gui::CDialog(CRectangle(100, 100, 300, 250), &m_manager, nullptr, false);
        // The title bar is relative to the dialog: at (100, 100) it covers y 100 to 119 on the
        // screen.
        m_dialog->SetFrameSize(CRectangle(0, 0, 200, 20));
        m_slot = m_dialog->SigTracking().Connect(&m_tracking, &DialogTracking::OnTracking);
    }
    // The clock is shared by the whole process, so it is taken out before the next test.
    void TearDown() override { CEventTimer::SetClock(nullptr); }

    void MoveAfter(uint32_t ms, int x, int y)
    {
        g_dialogTestNow += ms;
        m_manager.OnMouseMove(0, x, y);
    }

    gui::CGUIManager m_manager{CRectangle(0, 0, 1024, 768)};
    gui::CDialog* m_dialog = nullptr;
    DialogTracking m_tracking;
    // Declared last, so it is destroyed first, while m_tracking and m_manager still exist.
    gui::CSlot m_slot;
};

TEST_F(GuiDialog, TitleBarDragKeepsThePressedPointUnderThePointer)
{
    // The press lies 50 right of and 10 below the dialog's corner, and a move that counts keeps
    // that offset: the pointer at (250, 210) puts the corner at (200, 200).
    m_manager.OnMouseDown(0, 150, 110, 0, false);
    EXPECT_TRUE(m_dialog->IsDragging());
    EXPECT_EQ(m_manager.GetCapturedMouse(), m_dialog);
    MoveAfter(20, 400, 400);
    EXPECT_EQ(m_dialog->GetPosition().left, 100) << "a move 20 ms after the press is skipped";
    MoveAfter(1, 250, 210);
    EXPECT_EQ(m_dialog->GetPosition(), CRectangle(200, 200, 400, 350)) << "the late move catches up at once";
    // Only 5 ms after the last move that counted, so it is skipped and sends no tracking signal;
    // the next one lands at 230 - 50 = 180 and 190 - 10 = 180.
    MoveAfter(5, 260, 210);
    MoveAfter(30, 230, 190);
    EXPECT_EQ(m_dialog->GetPosition(), CRectangle(180, 180, 380, 330));
    EXPECT_EQ(m_tracking.places, (std::vector<CPos>{CPos(200, 200), CPos(180, 180)}));
    m_manager.OnMouseUp(0, 230, 190, 0);
    EXPECT_FALSE(m_dialog->IsDragging());
    EXPECT_EQ(m_manager.GetCapturedMouse(), nullptr);
    MoveAfter(100, 500, 500);
    EXPECT_EQ(m_dialog->GetPosition().left, 180);
}

TEST_F(GuiDialog, PressesThatNeverDrag)
{
    // The bar's bottom edge at 100 + 20 = 120 is already outside, and an empty rectangle holds no
    // point, not even its own corner at (100, 100).
    const struct {
        const char* why;
        int button, x, y;
        int movable;
        CRectangle frame;
    } cases[] = {
        {"below the title bar", 0, 150, 130, 1, CRectangle(0, 0, 200, 20)},
        {"on the title bar's excluded bottom edge", 0, 150, 120, 1, CRectangle(0, 0, 200, 20)},
        {"right button", 1, 150, 110, 1, CRectangle(0, 0, 200, 20)},
        {"not movable", 0, 150, 110, 0, CRectangle(0, 0, 200, 20)},
        {"title bar never set", 0, 100, 100, 1, CRectangle()},
    };
    for (const auto& c : cases) {
        m_dialog->SetMovable(c.movable);
        m_dialog->SetFrameSize(c.frame);
        m_manager.OnMouseDown(c.button, c.x, c.y, 0, false);
        EXPECT_FALSE(m_dialog->IsDragging()) << c.why;
        // 100 ms is well past the skipping limit, so a dialog that stays put means no drag, not a
        // skipped move.
        MoveAfter(100, 600, 600);
        EXPECT_EQ(m_dialog->GetPosition().left, 100) << c.why;
        m_manager.OnMouseUp(c.button, 600, 600, 0);
    }
}

TEST_F(GuiDialog, AnyReleaseEndsTheDragOnlyTheLeftReleasesTheCapture)
{
    m_manager.OnMouseDown(0, 150, 110, 0, false);
    m_dialog->SigMouseUp().Call(CKey{1, 0, 3, 50.0f, 10.0f});
    EXPECT_FALSE(m_dialog->IsDragging());
    EXPECT_EQ(m_manager.GetCapturedMouse(), m_dialog);
    m_dialog->SigMouseUp().Call(CKey{0, 0, 3, 50.0f, 10.0f});
    EXPECT_EQ(m_manager.GetCapturedMouse(), nullptr);
}

TEST_F(GuiDialog, OptionsApplyInTheirFixedOrder)
{
    auto* dialog = new gui::CDialog(&m_manager, nullptr);
    gui::CComponentOptions options;
    options.AddOption("titlebar_width", "150");
    // Leading blanks, a plus sign and trailing letters are tolerated: this reads as 18, so the bar
    // ends at 4 + 18 = 22.
    options.AddOption("titlebar_height", "  +18px");
    options.AddOption("titlebar_x", "10");
    options.AddOption("titlebar_y", "4");
    options.AddOption("titlebar", "true");
    options.AddOption("surface", "Back");
    dialog->SigSetOptions().Call(options);
    EXPECT_EQ(dialog->GetFrameSize(), CRectangle(10, 4, 160, 22));
    EXPECT_TRUE(dialog->GetSurface()->empty()) << "surfaces need a page and a surface manager";
    EXPECT_EQ(dialog->GetOutline(), nullptr);
}

TEST_F(GuiDialog, SurfacesFollowMovesTintAndClearing)
{
    RecordingDevice device;
    gui::CSurface sprite;
    sprite.m_BaseShot.rtRect = CRectangle(5, 5, 25, 15);
    sprite.m_DrawShot = sprite.m_BaseShot;
    m_dialog->AddSurface(sprite);
    // The base rectangle stays relative to the dialog; the drawn one is base plus position, 5 +
    // 100 = 105.
    EXPECT_EQ(m_dialog->GetSurface()->front().m_DrawShot.rtRect, CRectangle(105, 105, 125, 115));
    m_dialog->SetPosition(0, 0);
    EXPECT_EQ(m_dialog->GetSurface()->front().m_DrawShot.rtRect, CRectangle(5, 5, 25, 15));
    m_dialog->SetSize(50, 50);
    m_dialog->SigSetColor().Call(1, 2, 3);
    m_dialog->SigSetAlpha().Call(40);
    const PlaneSnapShot& shot = m_dialog->GetSurface()->front().m_DrawShot;
    EXPECT_EQ(shot.uRed + shot.uGreen + shot.uBlue, 6);
    EXPECT_EQ(shot.uAlpha, 40);
    m_dialog->Paint();
    ASSERT_EQ(device.draws.size(), 1u);
    // Vertices lie half a pixel left of the rectangle's edge: 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(device.draws[0].vertices[0].x, 4.5f);
    // shot refers into this container, so it must not be read after the clear.
    m_dialog->GetSurface()->clear();
    device.draws.clear();
    m_dialog->Paint();
    EXPECT_TRUE(device.draws.empty());
}

// A damaged window script may place a dialog at the end of the integers: its surfaces hold to the range.
TEST_F(GuiDialog, SurfacesOfADialogAtTheEndOfTheIntegersHoldToThem)
{
    gui::CSurface sprite;
    sprite.m_BaseShot.rtRect = CRectangle(5, -5, 25, 15);
    sprite.m_DrawShot = sprite.m_BaseShot;
    m_dialog->AddSurface(sprite);
    // Adding 5 or 25 to INT32_MAX, or -5 to INT32_MIN, would overflow, so the left, right and top
    // edges stop at the limits; the bottom, INT32_MIN + 15, still fits and keeps its real value.
    m_dialog->SetPosition(INT32_MAX, INT32_MIN);
    EXPECT_EQ(m_dialog->GetSurface()->front().m_DrawShot.rtRect, CRectangle(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN + 15));
}

TEST_F(GuiDialog, AnOutlineWithoutPiecesDrawsNothingAndIgnoresPlacements)
{
    RecordingDevice device;
    gui::CDialog dialog(CRectangle(10, 10, 110, 60), nullptr, nullptr, true);
    ASSERT_NE(dialog.GetOutline(), nullptr);
    dialog.SetPosition(CRectangle(20, 20, 220, 120));
    dialog.Paint();
    EXPECT_TRUE(device.draws.empty());
}
} // namespace
