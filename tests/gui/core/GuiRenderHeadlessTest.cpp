// The GUI renderer drawing through the engine on the OpenGL renderer,
// headless, checked by its pixels.
#include "tests/gui/GuiHeadlessScreen.h"
#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CGuiRenderer.h"

#include <stb_image_write.h>

#include "engine/RwTexture.h"
#include "gui/core/CTexture.h"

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

// A panel whose texels and colour are all opaque is drawn with blending off and leaves the very bytes the blended
// draw leaves, over a background of two colours, its 8 x 8 picture filtered up to 40 x 40; a panel with one texel
// short of opaque, or a faded colour, stays blended.
TEST_F(HeadlessScreen, AnOpaquePanelDrawnUnblendedLeavesTheBlendedBytes)
{
    const struct {
        const char* name;
        uint8_t oneTexelAlpha;
        uint8_t colourAlpha;
        int unblended;
    } rows[] = {
        {"opaque", 255, 255, 1},
        {"one texel short of opaque", 254, 255, 0},
        {"faded colour", 255, 200, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RwRaster* raster = RwRasterCreate(8, 8, 32, int32_t(rwRASTERTYPETEXTURE) | int32_t(rwRASTERFORMAT8888));
        ASSERT_NE(raster, nullptr);
        uint8_t* texels = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
        ASSERT_NE(texels, nullptr);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                uint8_t* t = texels + y * raster->stride + x * 4;
                t[0] = uint8_t(x * 36), t[1] = uint8_t(y * 36), t[2] = uint8_t((x ^ y) * 36), t[3] = 255;
            }
        texels[3 * raster->stride + 3 * 4 + 3] = row.oneTexelAlpha;
        RwRasterUnlock(raster);
        gui::CTexture texture;
        ASSERT_TRUE(texture.Load(RwTextureCreate(raster)));

        std::vector<uint8_t> pictures[2];
        for (int blended = 0; blended < 2; ++blended) {
            gui::g_GuiRenderer.m_bUnblendOpaque = blended == 0;
            gui::g_GuiRenderer.m_nUnblendedDraws = 0;
            BeginFrame({0, 0, 64, 255});
            PlaneSnapShot under;
            under.rtRect = CRectangle(0, 0, 40, 192);
            under.uRed = 200, under.uGreen = 180, under.uBlue = 20, under.uAlpha = 255;
            PlaneSnapShot panel;
            panel.rtRect = CRectangle(20, 30, 60, 70);
            panel.uRed = 255, panel.uGreen = 230, panel.uBlue = 250, panel.uAlpha = row.colourAlpha;
            gui::g_GuiRenderer.ResetRender();
            gui::g_GuiRenderer.RenderQueue(&under, nullptr, false, 0.0f, nullptr);
            gui::g_GuiRenderer.RenderQueue(&panel, &texture, false, 0.0f, nullptr);
            EndFrame();
            EXPECT_EQ(gui::g_GuiRenderer.m_nUnblendedDraws, blended ? 0 : row.unblended);
            pictures[blended] = m_pixels;
        }
        gui::g_GuiRenderer.m_bUnblendOpaque = true;
        size_t differing = 0;
        for (size_t i = 0; i < pictures[0].size(); ++i)
            differing += pictures[0][i] != pictures[1][i];
        EXPECT_EQ(differing, 0u);
        EXPECT_NE(At(40, 50), 0xFF000040u) << "the panel was drawn";
        std::vector<uint8_t> rgba = pictures[0];
        for (size_t i = 0; i < rgba.size(); i += 4)
            std::swap(rgba[i], rgba[i + 2]);
        const std::string png = VYR_BUILD_DIR + "/gui_opaque_panel_" + std::to_string(&row - rows) + ".png";
        EXPECT_NE(stbi_write_png(png.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4), 0);
        texture.Unload();
    }
}
