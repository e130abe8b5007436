// The speech balloon on real fonts: the frame laid out around the self-sizing
// text with its tail on the origin, the minimum width, hiding on an empty
// text, origin moves and the options handed on to the text box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/widgets/CBalloon.h"
#include "gui/widgets/CDynamicOutline.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// The draw rectangle starts as a copy of the base one, so a piece that no layout has touched still
// reports its own size at the corner. ScriptTextReachesTheTextBoxWithoutALayout relies on that.
gui::CSurface BalloonPiece(int width, int height)
{
    gui::CSurface s;
    s.m_BaseShot.rtRect = CRectangle(0, 0, width, height);
    s.m_DrawShot = s.m_BaseShot;
    return s;
}

class GuiBalloon : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        // The font manager is a global, so it is emptied before it reads this test's font table,
        // and TearDown empties it again for the next user.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    }
    void TearDown() override
    {
        // The balloon is destroyed while the fonts and the engine it was built over still stand.
        balloon.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    // Corners 8 x 8, sides 6 wide, top and bottom 5 high, the tail tailWidth x 10.
    void MakeBalloon(int tailWidth, int side = 1, gui::CComponent* parent = nullptr)
    {
        balloon = std::make_unique<gui::CBalloon>(CRectangle(0, 0, 300, 200), parent, nullptr, side, 0x40);
        char face[] = "Default";
        balloon->CreateFontStd(face, 90, 0);
        const gui::CSurface corner = BalloonPiece(8, 8), side6 = BalloonPiece(6, 1), line = BalloonPiece(1, 5);
        // Centre first, then the four corners, then sides and lines in turn, and the tail last.
        // Only the tail varies between tests, because its width enters the minimum frame width.
        balloon->AddSurfaces(BalloonPiece(1, 1), corner, corner, corner, corner, side6, line, side6, line,
                             BalloonPiece(tailWidth, 10));
        // The margin counts on both sides of the text, which is where the tests' + 8 and + 6 come
        // from.
        balloon->SetMargin(4, 3);
    }

    std::unique_ptr<gui::CBalloon> balloon;
};

TEST_F(GuiBalloon, FrameWrapsTheTextWithItsTailOnTheOrigin)
{
    MakeBalloon(12);
    balloon->SetOriginNow(200, 150, 1);
    // The stored origin is the given one raised by the tail's height: 150 - 10 = 140.
    EXPECT_EQ(balloon->GetOrigin(), CPos(200, 140));
    balloon->SetText(L"Hola, señor");
    ASSERT_TRUE(balloon->IsVisible());
    const gui::CStaticBox* text = balloon->GetTextBox();
    const int width = text->GetWidth() + 8;
    const int height = text->GetHeight() + 6;
    // 16 is the minimum frame for a 12 wide tail (8 + 8 + 12 - 12). Below it the text would be
    // centred and the sums that follow would not hold.
    ASSERT_GE(width, 16);
    // On side 1 the frame reaches two thirds of its width to the left of the origin, cut to a
    // whole pixel: a width of 60 gives 39, so left becomes 200 - 4 - 39 = 157.
    const int offset = std::max(8, int(0.666666f * float(width)));
    const int left = 200 - 4 - offset;
    EXPECT_EQ(balloon->GetScreenRect(), CRectangle(left - 6, 140 - height - 1 - 5, left + width + 6, 139 + 5))
        << "the frame without the tail's overhang";
    // The text lies inside the side and the margin, 6 + 4, and below the top line and the margin,
    // 5 + 3.
    EXPECT_EQ(text->GetPosition().left, 10);
    EXPECT_EQ(text->GetPosition().top, 8);
    const CRectangle tail = balloon->GetOutline()->GetPiece(gui::CDynamicOutline::PIECE_TAIL).m_DrawShot.rtRect;
    EXPECT_EQ(tail.left, 200 - 4 - 6) << "origin x - margin x - left_cx";
    // With a height of 10 the tail starts at 139, the row where the frame's bottom line starts, so
    // the two overlap.
    EXPECT_EQ(tail.bottom, 149) << "one pixel above the origin given";
}

TEST_F(GuiBalloon, NarrowTextIsCentredInTheMinimumFrame)
{
    MakeBalloon(40);
    balloon->SetOriginNow(100, 100, 1);
    balloon->SetText(L"a");
    const int width = balloon->GetTextBox()->GetWidth() + 8;
    // Both corners plus the tail, less the two 6 wide sides: 44.
    const int need = 8 + 8 + 40 - 12;
    ASSERT_LT(width, need);
    // The spare width is halved: a width of 20 leaves 24, so the text starts at 10 + 12 = 22.
    EXPECT_EQ(balloon->GetTextBox()->GetPosition().left, 6 + 4 + (need - width) / 2);
    // In the minimum frame the offset is 8, not the 29 that two thirds of 44 would give. The frame
    // therefore runs from 82 to 138.
    const int left = 100 - 4 - 8;
    EXPECT_EQ(balloon->GetScreenRect().left, left - 6);
    EXPECT_EQ(balloon->GetScreenRect().right, left + need + 6);
}

TEST_F(GuiBalloon, EmptyTextHidesUntilTheNextText)
{
    MakeBalloon(12);
    // SetText alone drives the visibility here; no show or hide call is made.
    balloon->SetText(L"");
    EXPECT_FALSE(balloon->IsVisible());
    balloon->SetText(L"¿Qué?");
    EXPECT_TRUE(balloon->IsVisible());
}

TEST_F(GuiBalloon, OriginMovesByItsChangeOnly)
{
    MakeBalloon(12);
    balloon->SetOriginNow(200, 150, 1);
    balloon->SetText(L"Hola");
    const CRectangle placed = balloon->GetScreenRect();
    // Giving the same origin twice must not add up, although the tail's height is taken off the
    // given y each time.
    balloon->SetOriginNow(200, 150, 1);
    EXPECT_EQ(balloon->GetScreenRect(), placed);
    // Only the side differs. The shift is the tail's 12 pixels whatever the text width, whereas a
    // fresh layout at the new ratio would shift by an amount that depends on the text.
    balloon->SetOriginNow(200, 150, 0);
    EXPECT_EQ(balloon->GetScreenRect().left, placed.left - 12) << "the other side moves it by the tail width";
    EXPECT_FLOAT_EQ(balloon->GetTailRatio(), 0.333333f);
}

TEST_F(GuiBalloon, ScriptTextReachesTheTextBoxWithoutALayout)
{
    MakeBalloon(12);
    gui::CComponentOptions options;
    options.AddOption("text", "Buenas");
    options.AddOption("margin_x", "7");
    options.AddOption("surface", "ignored");
    balloon->SigSetOptions().Call(options);
    EXPECT_EQ(balloon->GetTextBox()->GetText(), L"Buenas");
    // This is still the rectangle BalloonPiece gave the tail; a layout would have moved it next to
    // the origin.
    EXPECT_EQ(balloon->GetOutline()->GetPiece(gui::CDynamicOutline::PIECE_TAIL).m_DrawShot.rtRect,
              CRectangle(0, 0, 12, 10))
        << "no layout until the balloon's own SetText";
}

TEST_F(GuiBalloon, TheLayoutPlacesTheFrameOnTheScreenWhateverItsParent)
{
    struct Case {
        const char* what;
        bool parented;
    };
    const Case cases[] = {{"no parent", false}, {"a parent away from the corner", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parent's corner is off zero on both axes, so adding or dropping its place by mistake
        // would shift the results by 50 and 30.
        gui::CComponent parent(CRectangle(50, 30, 400, 300), nullptr, nullptr);
        MakeBalloon(12, 1, c.parented ? &parent : nullptr);
        balloon->SetOriginNow(200, 150, 1);
        balloon->SetText(L"Hola");
        const int width = balloon->GetTextBox()->GetWidth() + 8;
        const int left = 200 - 4 - std::max(8, int(0.666666f * float(width)));
        EXPECT_EQ(balloon->GetScreenRect().left, left - 6);
        EXPECT_EQ(balloon->GetScreenRect().bottom, 139 + 5);
        const CRectangle tail = balloon->GetOutline()->GetPiece(gui::CDynamicOutline::PIECE_TAIL).m_DrawShot.rtRect;
        EXPECT_EQ(tail.left, 200 - 4 - 6);
        EXPECT_EQ(tail.bottom, 149);
        // The parent goes out of scope at the end of this turn, so the balloon hanging on it has
        // to go first.
        balloon.reset();
    }
}
} // namespace
