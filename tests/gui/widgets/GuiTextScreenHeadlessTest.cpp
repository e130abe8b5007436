// Text widgets on the OpenGL renderer without a display: a Spanish line with accents,
// a CJK line and a progress bar (gui_text_screen.png), and a one-pixel glyph stem
// (gui_text_stem.png), checked by pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "tests/gui/GuiHeadlessScreen.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
class GuiTextScreen : public HeadlessScreen
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        HeadlessScreen::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    }
    void TearDown() override
    {
        m_root.reset();
        gui::g_FontMgr.Terminate();
        HeadlessScreen::TearDown();
    }
    void WritePng(const std::string& path)
    {
        std::vector<uint8_t> rgba(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); i += 4) {
            rgba[i] = m_pixels[i + 2];
            rgba[i + 1] = m_pixels[i + 1];
            rgba[i + 2] = m_pixels[i];
            rgba[i + 3] = m_pixels[i + 3];
        }
        ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4), 0);
    }
    // Pixels of a rectangle brighter than the background in every channel.
    int LitPixels(const CRectangle& r) const
    {
        int lit = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const uint32_t p = At(x, y);
                lit += ((p >> 16) & 0xFF) > 0x40 && ((p >> 8) & 0xFF) > 0x40 && (p & 0xFF) > 0x40 ? 1 : 0;
            }
        return lit;
    }

    TempFolder m_folder{"vyr_gui_text_screen_"};
    std::unique_ptr<gui::CGUIManager> m_root;
};

TEST_F(GuiTextScreen, SpanishAndCjkLinesAndAProgressBar)
{
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    auto* spanish = new gui::CStaticBox(CRectangle(8, 8, 248, 28), m_root.get(), nullptr, 0x04 | 0x20, 0);
    spanish->SetText("Conexi\xC3\xB3n: contrase\xC3\xB1"
                     "a y d\xC3\xAD"
                     "as");
    auto* cjk = new gui::CStaticBox(CRectangle(8, 40, 248, 60), m_root.get(), nullptr, 0x04 | 0x20, 0);
    cjk->CreateFontStd(const_cast<char*>("cjk"), 90, 0);
    cjk->SetText(L"\u670D\u52A1\u5668\u5217\u8868");
    auto* bar = new gui::CProgressBar(CRectangle(8, 100, 208, 116), m_root.get(), nullptr);
    gui::CSurface strip;
    strip.m_BaseShot.rtRect = CRectangle(0, 0, 200, 16);
    strip.m_BaseShot.uRed = strip.m_BaseShot.uGreen = strip.m_BaseShot.uBlue = 230;
    strip.m_DrawShot = strip.m_BaseShot;
    bar->AddSurface(strip);
    bar->SetPos(37);
    ASSERT_NE(spanish->GetTexture(), nullptr);

    BeginFrame({16, 16, 16, 255});
    gui::g_GuiRenderer.ResetRender();
    m_root->Show();
    gui::g_GuiRenderer.Render();
    EndFrame();
    WritePng(VYR_BUILD_DIR + "/tests/gui/gui_text_screen.png");

    const uint32_t back = 0xFF101010u;
    EXPECT_EQ(At(200, 170), back);
    // 37 of 100 over 200 pixels: the 74 columns from x = 8 to 81.
    int filled = 0;
    for (int x = 0; x < kWidth; ++x)
        filled += At(x, 108) != back ? 1 : 0;
    EXPECT_EQ(filled, 74);
    EXPECT_EQ(At(7, 108), back);
    EXPECT_NE(At(8, 108), back);
    EXPECT_NE(At(81, 108), back);
    EXPECT_EQ(At(82, 108), back);
    // Text lands in its boxes and nowhere between them.
    const int spanishLit = LitPixels(CRectangle(8, 8, 248, 28));
    const int cjkLit = LitPixels(CRectangle(8, 40, 248, 60));
    EXPECT_GT(spanishLit, 60);
    EXPECT_GT(cjkLit, 60);
    EXPECT_EQ(LitPixels(CRectangle(0, 30, kWidth, 38)), 0);

    // The CPU reference of the same line: the font's coverage as the box draws it at
    // its text origin; the lit columns on screen span the same range.
    gui::CGuiFont* font = spanish->GetFont();
    ASSERT_NE(font, nullptr);
    const std::wstring line = spanish->GetText();
    const CRectangle drawn = font->TextOutW(line.c_str(), 0, 0);
    int cpuLeft = 1 << 20, cpuRight = -1;
    for (int y = drawn.top; y < drawn.bottom; ++y)
        for (int x = drawn.left; x < drawn.right; ++x)
            if (int(gui::g_FontMgr.GetCoverage()[size_t(y) * 1024 + size_t(x)] & 0xFF) - 48 >= 0x40) {
                cpuLeft = std::min(cpuLeft, x);
                cpuRight = std::max(cpuRight, x);
            }
    int gpuLeft = 1 << 20, gpuRight = -1;
    for (int y = 8; y < 28; ++y)
        for (int x = 8; x < 248; ++x)
            if (LitPixels(CRectangle(x, y, x + 1, y + 1))) {
                gpuLeft = std::min(gpuLeft, x - 8);
                gpuRight = std::max(gpuRight, x - 8);
            }
    EXPECT_EQ(gpuLeft, cpuLeft);
    EXPECT_EQ(gpuRight, cpuRight);
    EXPECT_EQ(LitPixels(CRectangle(0, 62, kWidth, 98)), 0);
}

// The hinted lower-case l of DejaVu at 12 px is one full column of coverage; drawn
// by a static box at an odd x it lights exactly one screen column, the box's left
// plus the glyph's column.
TEST_F(GuiTextScreen, OnePixelStemIsOneScreenColumn)
{
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    const CRectangle place(11, 70, 51, 90);
    auto* stem = new gui::CStaticBox(place, m_root.get(), nullptr, 0x04 | 0x20, 0);
    stem->SetText(L"l");
    gui::CGuiFont* font = stem->GetFont();
    ASSERT_NE(font, nullptr);
    const CRectangle drawn = font->TextOutW(L"l", 0, 0);
    // Rows of the stem: those the glyph covers fully somewhere.
    auto coverage = [&](int x, int y) {
        return int(gui::g_FontMgr.GetCoverage()[size_t(y) * 1024 + size_t(x)] & 0xFF);
    };
    std::vector<int> fullColumns;
    int stemTop = -1, stemBottom = -1;
    for (int x = drawn.left; x < drawn.right; ++x) {
        int run = 0, top = -1;
        for (int y = drawn.top; y < drawn.bottom; ++y) {
            if (coverage(x, y) == 255) {
                top = run == 0 ? y : top;
                ++run;
            }
        }
        if (run >= 6) {
            fullColumns.push_back(x);
            stemTop = top;
            stemBottom = top + run;
        }
    }
    ASSERT_EQ(fullColumns.size(), 1u);

    BeginFrame({16, 16, 16, 255});
    gui::g_GuiRenderer.ResetRender();
    m_root->Show();
    gui::g_GuiRenderer.Render();
    EndFrame();
    WritePng(VYR_BUILD_DIR + "/tests/gui/gui_text_stem.png");

    std::vector<int> litColumns;
    for (int x = place.left; x < place.right; ++x) {
        bool full = true;
        for (int y = place.top + stemTop; y < place.top + stemBottom; ++y)
            full = full && LitPixels(CRectangle(x, y, x + 1, y + 1)) == 1 && (At(x, y) & 0xFF) >= 0xF0;
        if (full)
            litColumns.push_back(x);
    }
    EXPECT_EQ(litColumns, std::vector<int>{place.left + fullColumns[0]});
}
} // namespace
