// The GUI renderer drawing through the engine on the OpenGL renderer,
// headless, checked by its pixels.
#include "tests/gui/GuiHeadlessScreen.h"
#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CGuiRenderer.h"

// The half-pixel shift is applied before the UI scale, so the edges land at (10 - 0.5) * 2 = 19
// and (20 - 0.5) * 2 = 39. The right and bottom edges are exclusive, which makes 38 the last red
// pixel. The checks sit on both sides of each border.
TEST_F(HeadlessScreen, QuadAtUiScaleTwoCoversItsScaledPixels)
{
    ScopedUiScale scale("2");
    BeginFrame({0, 0, 64, 255});
    PlaneSnapShot quad;
    quad.rtRect = CRectangle(10, 10, 20, 20);
    quad.uRed = 255, quad.uGreen = 0, quad.uBlue = 0, quad.uAlpha = 255;
    gui::g_GuiRenderer.ResetRender();
    gui::g_GuiRenderer.RenderQueue(&quad, nullptr, false, 0.0f, nullptr);
    EndFrame();
    const uint32_t red = 0xFFFF0000u, back = 0xFF000040u;
    for (int c : {19, 25, 38}) {
        EXPECT_EQ(At(c, c), red) << c;
        EXPECT_EQ(At(c, 25), red) << c;
    }
    for (int c : {18, 39}) {
        EXPECT_EQ(At(c, 25), back) << c;
        EXPECT_EQ(At(25, c), back) << c;
    }
}
