// The flicker pulse and the radar sweep: their timing, values and drawn triangles.
#include <gtest/gtest.h>

#include "gui/widgets/CFlickerEffect.h"
#include "gui/widgets/CRadarEffect.h"

namespace {
gui::CSurface EffectsSprite(int left, int top, int width, int height)
{
    gui::CSurface s;
    s.m_BaseShot.rtRect = CRectangle(left, top, left + width, top + height);
    s.m_DrawShot = s.m_BaseShot;
    return s;
}

TEST(GuiFlicker, EndlessOrTimedRuns)
{
    gui::CFlickerEffect endless;
    endless.m_fPeriod = 0.5f;
    endless.m_nFlags = gui::CFlickerEffect::FLAG_ALPHA;
    endless.m_uAlphaB = 255;
    endless.m_nRunning = 1;
    for (int i = 0; i < 100; ++i)
        endless.Update(0.1f);
    EXPECT_EQ(endless.m_nRunning, 1);

    gui::CFlickerEffect timed = endless;
    timed.m_fTotalTime = 1.0f;
    timed.m_fTotalElapsed = 0.0f;
    timed.m_fPhaseElapsed = 0.0f;
    timed.m_nDirection = 1;
    timed.Update(0.25f);
    EXPECT_EQ(timed.m_Surface.m_DrawShot.uAlpha, 128);
    timed.Update(0.7f);
    EXPECT_EQ(timed.m_nRunning, 1);
    timed.Update(0.05f);
    EXPECT_EQ(timed.m_nRunning, 0);
}

TEST(GuiFlicker, ZeroPeriodFlipsEveryUpdate)
{
    gui::CFlickerEffect f;
    f.m_nFlags = gui::CFlickerEffect::FLAG_ALPHA;
    f.m_uAlphaA = 10;
    f.m_uAlphaB = 200;
    f.m_nRunning = 1;
    f.Update(0.01f);
    EXPECT_EQ(f.m_nDirection, 0);
    EXPECT_EQ(f.m_Surface.m_DrawShot.uAlpha, 10);
    f.Update(0.01f);
    EXPECT_EQ(f.m_nDirection, 1);
    EXPECT_EQ(f.m_Surface.m_DrawShot.uAlpha, 200);
}

TEST(GuiFlicker, SizeAndColourPulses)
{
    gui::CFlickerEffect f;
    f.SetSurface(EffectsSprite(0, 0, 32, 32));
    f.SetCenterPos(100, 50);
    EXPECT_EQ(f.m_Surface.m_DrawShot.rtRect, CRectangle(84, 34, 116, 66));
    f.m_nFlags = gui::CFlickerEffect::FLAG_SIZE | gui::CFlickerEffect::FLAG_COLOR;
    f.m_fPeriod = 1.0f;
    f.m_nWidthA = f.m_nWidthB = 33;
    f.m_nHeightA = 10;
    f.m_nHeightB = 30;
    f.m_uRedB = f.m_uGreenB = f.m_uBlueB = 200;
    f.m_nRunning = 1;
    f.Update(0.5f);
    EXPECT_EQ(f.m_Surface.m_DrawShot.rtRect, CRectangle(84, 40, 116, 60));
    EXPECT_EQ(f.m_Surface.m_DrawShot.uRed, 100);
    EXPECT_EQ(f.m_Surface.m_DrawShot.uGreen, 100);
    EXPECT_EQ(f.m_Surface.m_DrawShot.uBlue, 100);
}

TEST(GuiRadar, StartNeedsASprite)
{
    gui::CRadarEffect radar;
    EXPECT_EQ(radar.StartProc(1.0f, 1, 0), 0);
    EXPECT_EQ(radar.m_nRunning, 0);
}

TEST(GuiRadar, FirstEighthGrowsTriangleZeroFromTwelve)
{
    gui::CRadarEffect radar;
    radar.SetSurface(EffectsSprite(0, 0, 64, 64));
    ASSERT_EQ(radar.StartProc(8.0f, 1, 1), 1);
    EXPECT_EQ(radar.m_nFill, 1);
    radar.Update(0.5f);
    EXPECT_EQ(radar.m_nCurrent, 0);
    // At a sixteenth of a turn the hand meets the top edge at tan(22.5 degrees) past the centre.
    const int expected = 32 + int(0.5f * 0.41421356f * 64.0f + 0.0001f);
    EXPECT_NEAR(radar.m_Working[0].nX[2], expected, 1);
    EXPECT_EQ(radar.m_Working[0].nY[2], 0);
    const int before = radar.m_Working[0].nX[2];
    radar.Update(0.25f);
    EXPECT_EQ(radar.m_Working[0].nX[2], before);
    radar.Update(8.0f);
    EXPECT_EQ(radar.m_Working[0].nX[2], before);
    radar.Update(1.5f);
    EXPECT_EQ(radar.m_nCurrent, 1);
    EXPECT_EQ(radar.m_Working[0].nX[2], 64);
}

TEST(GuiRadar, EraseModeAndMoves)
{
    gui::CRadarEffect radar;
    radar.SetSurface(EffectsSprite(0, 0, 64, 64));
    radar.SetPosition(100, 100);
    EXPECT_EQ(radar.m_Working[3].nX[0], 164);
    ASSERT_EQ(radar.StartProc(8.0f, 1, 0), 1);
    EXPECT_EQ(radar.m_nFill, 0);
    radar.Update(0.5f);
    const int swept = radar.m_Working[0].nX[0];
    EXPECT_GT(swept, 132);
    radar.SetPosition(110, 100);
    EXPECT_EQ(radar.m_Working[0].nX[0], swept + 10);
    EXPECT_EQ(radar.m_Templates[0].nX[0], 142);
}
// A backward sweep starts with the whole turn before it: the hand stands in the last sector and
// the sprite shows whole (fill) or not at all (erase), never a sector past the eight.
TEST(GuiRadar, BackwardSweepStartsInTheLastSector)
{
    struct Case {
        int grow;
        int fill;
    } cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grow " << c.grow);
        gui::CRadarEffect radar;
        radar.SetSurface(EffectsSprite(0, 0, 64, 64));
        ASSERT_EQ(radar.StartProc(8.0f, 0, c.grow), 1);
        EXPECT_EQ(radar.m_nFill, c.fill);
        radar.Update(0.0f);
        EXPECT_EQ(radar.m_nCurrent, 7);
        EXPECT_FLOAT_EQ(radar.m_fLastTime, 0.0f);
        // The hand stands at twelve o'clock, on the end of triangle 7's top edge.
        const int point = c.fill ? 2 : 0;
        EXPECT_NEAR(radar.m_Working[7].nX[point], 32, 1);
        EXPECT_EQ(radar.m_Working[7].nY[point], 0);
    }
}

// Moving a stopped radar puts its working points on the full sprite at the new place and leaves
// their uvs and colours as the last sweep left them.
TEST(GuiRadar, MovingAStoppedRadarMovesOnlyThePoints)
{
    gui::CRadarEffect radar;
    radar.SetSurface(EffectsSprite(0, 0, 64, 64));
    ASSERT_EQ(radar.StartProc(8.0f, 1, 1), 1);
    radar.Update(0.5f);
    radar.EndProc();
    const float sweptU = radar.m_Working[0].fU[2];
    ASSERT_GT(sweptU, 0.5f);
    ASSERT_LT(sweptU, 1.0f);
    radar.m_Working[3].uAlpha = 40;
    radar.SetPosition(100, 200);
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(radar.m_Working[k].nX[i], radar.m_Templates[k].nX[i]) << k << "," << i;
            EXPECT_EQ(radar.m_Working[k].nY[i], radar.m_Templates[k].nY[i]) << k << "," << i;
        }
    EXPECT_EQ(radar.m_Working[0].nX[2], 164);
    EXPECT_FLOAT_EQ(radar.m_Working[0].fU[2], sweptU);
    EXPECT_EQ(radar.m_Working[3].uAlpha, 40);
}
} // namespace
