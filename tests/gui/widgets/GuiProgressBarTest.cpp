// The progress bar's fill: surfaces and texture coordinates cut, never stretched.
#include <gtest/gtest.h>

#include <vector>

#include "gui/core/CComponentOptions.h"
#include "gui/widgets/CProgressBar.h"

namespace {
// The texture span is 0.2 to 0.6 whatever the width, so a cut that keeps the left fraction f must
// end at uvRight = 0.2 + 0.4 * f.
gui::CSurface Strip(int left, int width)
{
    gui::CSurface s;
    s.m_BaseShot.rtRect = CRectangle(left, 0, left + width, 10);
    s.m_BaseShot.uvLeft = 0.2f;
    s.m_BaseShot.uvRight = 0.6f;
    s.m_DrawShot = s.m_BaseShot;
    return s;
}

// root stands before bar because bar's initialiser takes its address. The bar is 200 pixels wide,
// so one percent of the default range is two pixels.
struct Bar {
    gui::CComponent root{nullptr, nullptr};
    gui::CProgressBar* bar = new gui::CProgressBar(CRectangle(30, 40, 230, 50), &root, nullptr);
    int Width(size_t i) const { return bar->GetSurfaces()[i].m_DrawShot.rtRect.GetWidth(); }
    const PlaneSnapShot& Shot(size_t i) const { return bar->GetSurfaces()[i].m_DrawShot; }
};

TEST(GuiProgressBar, ThirtySevenOfAHundredOverTwoHundredPixelsShowsSeventyFour)
{
    Bar b;
    b.bar->AddSurface(Strip(0, 200));
    EXPECT_EQ(b.Shot(0).rtRect.left, 30);
    b.bar->SetPos(37);
    EXPECT_EQ(b.Width(0), 74);
    EXPECT_NEAR(b.Shot(0).uvRight, 0.2f + 0.4f * 0.37f, 1e-5f);
    b.bar->SetPos(0);
    EXPECT_EQ(b.Width(0), 0);
    // Out-of-range positions clamp to the nearer end: 500 becomes 100 and -3 becomes 0.
    b.bar->SetPos(500);
    EXPECT_EQ(b.bar->GetPos(), 100);
    EXPECT_EQ(b.Width(0), 200);
    b.bar->SetPos(-3);
    EXPECT_EQ(b.bar->GetPos(), 0);
}

TEST(GuiProgressBar, ThreePiecesFillInTurn)
{
    struct Case {
        int pos;
        int widths[3];
    };
    // The pieces lie end to end over 120 pixels, and a piece stays at zero until the one before it
    // is full. The partial totals pinned here, 59 and 5, are one pixel under the plain shares of
    // 60 and 6.
    const Case cases[] = {{50, {10, 49, 0}}, {5, {5, 0, 0}}, {100, {10, 100, 10}}};
    for (const Case& c : cases) {
        Bar b;
        b.bar->AddSurface(Strip(0, 10));
        b.bar->AddSurface(Strip(10, 100));
        b.bar->AddSurface(Strip(110, 10));
        b.bar->SetPos(c.pos);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(b.Width(i), c.widths[i]) << c.pos << " piece " << i;
    }
}

TEST(GuiProgressBar, ReverseOrderFillsFromTheFarEdge)
{
    Bar b;
    gui::CComponentOptions options;
    options.AddOption("reverse_order", "true");
    options.AddOption("x", "30");
    options.AddOption("y", "40");
    options.AddOption("width", "200");
    options.AddOption("height", "10");
    options.AddOption("value", "25");
    b.bar->SigSetOptions().Call(options);
    b.bar->AddSurface(Strip(0, 200));
    b.bar->SetPos(25);
    // A quarter of 200 keeps 50 pixels, so 150 are cut from the left and uvLeft moves from 0.2 to
    // 0.5.
    EXPECT_EQ(b.Shot(0).rtRect.left, 30 + 150);
    EXPECT_NEAR(b.Shot(0).uvLeft, 0.2f + 0.4f * 0.75f, 1e-5f);
}

TEST(GuiProgressBar, EmptyRangeShowsFullWithoutDividingByZero)
{
    Bar b;
    b.bar->AddSurface(Strip(0, 200));
    // With both ends at 7 the filled share would be 0 / 0; position 3 clamps to 7 and the strip
    // stays uncut.
    b.bar->SetRange(7, 7);
    b.bar->SetPos(3);
    EXPECT_EQ(b.bar->GetPos(), 7);
    EXPECT_EQ(b.Width(0), 200);
    EXPECT_FLOAT_EQ(b.Shot(0).uvRight, 0.6f);
}

TEST(GuiProgressBar, RangeChangeWaitsAndMovesCarryTheCut)
{
    Bar b;
    b.bar->AddSurface(Strip(0, 200));
    b.bar->SetPos(50);
    b.bar->SetRange(0, 200);
    EXPECT_EQ(b.bar->GetPos(), 50);
    // 50 of 200 would be 50 pixels, but the old cut of 100 stays, and a surface added now starts
    // uncut. SetPosition then cuts both to 50.
    EXPECT_EQ(b.Width(0), 100);
    b.bar->AddSurface(Strip(0, 200));
    EXPECT_EQ(b.Width(1), 200);
    b.bar->SetPosition(0, 0);
    EXPECT_EQ(b.Shot(0).rtRect.left, 0);
    EXPECT_EQ(b.Width(0), 50);
    EXPECT_EQ(b.Width(1), 50);
}
} // namespace
