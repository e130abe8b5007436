// A screen written with the script writer (a dialog with an outline and two
// buttons, cut from a PNG texture page made by ImageMagick) built through
// the resource, surface and component pages, painted headless on the
// OpenGL renderer, written as gui_screen.png and checked by its pixels.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <memory>
#include <vector>

#include <stb_image_write.h>

#include "tests/gui/GuiHeadlessScreen.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/GuiFontFixture.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiRenderer.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

using vyr_guiscript::GuiScriptWriter;

// The texture page: four 16x16 cells, outline grey, centre navy, the OK
// button green and the cancel button orange.
bool WriteTexturePage()
{
    std::filesystem::create_directories("texture/gui");
    // "xc:none" starts the page transparent and "PNG32:" keeps an alpha channel in the file. The
    // result is true just when the shell command exits with 0.
    return std::system("convert -size 64x16 xc:none "
                       "-fill 'rgb(200,200,200)' -draw 'rectangle 0,0 15,15' "
                       "-fill 'rgb(40,40,110)' -draw 'rectangle 16,0 31,15' "
                       "-fill 'rgb(0,190,0)' -draw 'rectangle 32,0 47,15' "
                       "-fill 'rgb(230,120,0)' -draw 'rectangle 48,0 63,15' "
                       "PNG32:texture/gui/screen.png 2>/dev/null") == 0;
}

// The scripts form a chain of names: the .frm names surfaces in the .srf, which names "Page" in
// the .rsr, which names the PNG. Renaming one link means renaming it where it is used. ASSERT_TRUE
// needs a void function and returns from this one alone, not from the calling test.
void WriteScripts()
{
    GuiScriptWriter rsr;
    rsr.Resource("Page", "screen.png");
    ASSERT_TRUE(rsr.Write("gui/Screen.rsr"));

    GuiScriptWriter srf;
    // The outline: four 3-pixel lines around a 200x120 dialog, and its centre.
    // Each sprite keeps a texel away from its cell's edges, so filtering
    // never reaches the neighbouring cell.
    srf.Surface("outline_top", "Screen.rsr", "Page", 0, 0, 200, 3, {1, 1, 15, 15});
    // Offsets are inside the dialog: 117 is 120 - 3, and the right line's 197 is 200 - 3.
    srf.Surface("outline_bottom", "Screen.rsr", "Page", 0, 117, 200, 3, {1, 1, 15, 15});
    srf.Surface("outline_left", "Screen.rsr", "Page", 0, 0, 3, 120, {1, 1, 15, 15});
    srf.Surface("outline_right", "Screen.rsr", "Page", 197, 0, 3, 120, {1, 1, 15, 15});
    // What the lines leave free: 200 - 2 * 3 by 120 - 2 * 3 pixels, starting at 3, 3. The texels
    // 17 to 31 are the second cell, which starts at 16, less its margin.
    srf.Surface("center", "Screen.rsr", "Page", 3, 3, 194, 114, {17, 1, 31, 15});
    srf.Surface("ok_up", "Screen.rsr", "Page", 0, 0, 60, 24, {33, 1, 47, 15});
    srf.Surface("cancel_up", "Screen.rsr", "Page", 0, 0, 60, 24, {49, 1, 63, 15});
    ASSERT_TRUE(srf.Write("gui/Screen.srf"));

    GuiScriptWriter frm;
    auto& dialog = frm.Block("dialog", "Main").Rect(28, 36, 200, 120).Text("surface_file", "Screen.srf");
    for (const char* piece : {"center", "outline_top", "outline_bottom", "outline_left", "outline_right"})
        dialog.Text("surface", piece);
    // A child's rectangle is relative to the dialog, so this button lands at 28 + 20, 36 + 80 on
    // the screen.
    dialog.Child("button", "Ok").Rect(20, 80, 60, 24).Text("surface_file", "Screen.srf").Text("surface_up", "ok_up");
    dialog.Child("button", "Cancel")
        .Rect(120, 80, 60, 24)
        .Text("surface_file", "Screen.srf")
        .Text("surface_up", "cancel_up");
    ASSERT_TRUE(frm.Write("gui/Screen.frm"));
}

class GuiScreen : public HeadlessScreen
{
protected:
    void SetUp() override
    {
        // Checked before the base SetUp, so a machine without the tool does not set up a screen
        // first.
        VYR_SKIP_UNLESS_INSTALLED(std::system("command -v convert >/dev/null 2>&1") == 0,
                                  "ImageMagick's convert is not installed");
        HeadlessScreen::SetUp();
        // RenderWare picks an image reader by file extension, and the resource script names a
        // .png.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    }
    // Users go before what they use: components, then their root, then the surface page, then the
    // resources behind it, and the base's screen last. GoogleTest calls this after a skip or a
    // failed assertion too, so m_page may still be 0 and m_root empty.
    void TearDown() override
    {
        if (m_page) {
            m_components.DestroyComponents(m_page);
            m_components.RemovePage(m_page);
        }
        m_root.reset();
        m_surfaces.RemovePage("gui\\Screen.srf");
        m_resources.reset();
        HeadlessScreen::TearDown();
    }
    void WritePng(const std::string& path)
    {
        // The captured bytes run blue, green, red, alpha, while stb_image_write wants red first,
        // so bytes 0 and 2 of each pixel change places.
        std::vector<uint8_t> rgba(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); i += 4) {
            rgba[i] = m_pixels[i + 2];
            rgba[i + 1] = m_pixels[i + 1];
            rgba[i + 2] = m_pixels[i];
            rgba[i + 3] = m_pixels[i + 3];
        }
        ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4), 0);
    }

    TempFolder m_folder{"vyr_gui_screen_"};
    ScopedComponentTypes m_types;
    // Declared before m_surfaces, whose initialiser takes the raw pointer. Being a unique_ptr lets
    // TearDown destroy it ahead of the base's screen.
    std::unique_ptr<gui::CResourceManager> m_resources = std::make_unique<gui::CResourceManager>();
    gui::CSurfaceManager m_surfaces{m_resources.get()};
    gui::CComponentManager m_components;
    std::unique_ptr<gui::CGUIManager> m_root;
    // Zero means that no page is left for TearDown to destroy.
    unsigned long m_page = 0;
};

} // namespace

TEST_F(GuiScreen, DialogWithOutlineAndTwoButtonsFromATexturePage)
{
    ASSERT_TRUE(WriteTexturePage());
    WriteScripts();
    // Page names use a backslash although the files were written with a forward slash. TearDown
    // removes the surface page under this same spelling, so change both together.
    m_resources->AddPage("gui\\Screen.rsr");
    m_surfaces.AddPage("gui\\Screen.srf");
    gui::CTexture* page = m_resources->GetTextureHandle("Screen.rsr", "Page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetWidth(), 64);

    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    m_page = m_components.AddPage("gui\\Screen.frm");
    m_components.CreateComponents(m_page, m_root.get(), &m_surfaces);
    for (const char* name : {"Main", "Ok", "Cancel"})
        ASSERT_NE(m_components.GetComponent(m_page, name), nullptr) << name;
    auto* okButton = dynamic_cast<gui::CButton*>(m_components.GetComponent(m_page, "Ok"));
    ASSERT_NE(okButton, nullptr);
    ASSERT_EQ(okButton->GetSurfaceUp()->size(), 1u);
    // The green cell starts at texel 32 of 64; the one-texel margin makes the span 33 to 47 across
    // and ends it at 15 of 16 down.
    EXPECT_FLOAT_EQ(okButton->GetSurfaceUp()->front().m_BaseShot.uvLeft, 33.0f / 64.0f);
    EXPECT_FLOAT_EQ(okButton->GetSurfaceUp()->front().m_BaseShot.uvRight, 47.0f / 64.0f);
    EXPECT_FLOAT_EQ(okButton->GetSurfaceUp()->front().m_BaseShot.uvBottom, 15.0f / 16.0f);

    BeginFrame({16, 16, 16, 255});
    gui::g_GuiRenderer.ResetRender();
    m_root->Show();
    gui::g_GuiRenderer.Render();
    EndFrame();
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    WritePng(VYR_BUILD_DIR + "/tests/gui/gui_screen.png");

    // Colours are 0xAARRGGBB, matching the fills of the texture page: 200 is C8, and 40, 40, 110
    // is 28, 28, 6E. The back is the frame's clear colour, 16 being 10.
    const uint32_t back = 0xFF101010u, outline = 0xFFC8C8C8u, centre = 0xFF28286Eu, ok = 0xFF00BE00u,
                   cancel = 0xFFE67800u;
    EXPECT_EQ(At(10, 10), back);
    // Lines are checked on their middle pixel, areas a pixel in from their edges.
    EXPECT_EQ(At(29, 37), outline) << "the dialog's top-left corner";
    EXPECT_EQ(At(128, 37), outline) << "its top line";
    // The right line covers columns 197 to 199 of the dialog, so 198 is its middle; 118 is
    // likewise the middle of the bottom line's rows 117 to 119.
    EXPECT_EQ(At(28 + 198, 100), outline) << "its right line";
    EXPECT_EQ(At(29, 100), outline) << "its left line";
    EXPECT_EQ(At(128, 36 + 118), outline) << "its bottom line";
    EXPECT_EQ(At(128, 60), centre);
    EXPECT_EQ(At(28 + 20 + 30, 36 + 80 + 12), ok);
    EXPECT_EQ(At(28 + 120 + 30, 36 + 80 + 12), cancel);
    EXPECT_EQ(At(28 + 20 + 1, 36 + 80 + 1), ok) << "the button's top-left";
    EXPECT_EQ(At(28 + 20 + 58, 36 + 80 + 22), ok) << "its bottom-right";
    // The button covers columns 0 to 59 of its own, so 61 lies one pixel clear of its edge.
    EXPECT_EQ(At(28 + 20 + 61, 36 + 80 + 12), centre) << "right of it";
    EXPECT_EQ(At(28 + 120 - 2, 36 + 80 + 12), centre) << "left of the other";
    EXPECT_EQ(At(28 + 201, 60), back) << "right of the dialog";
    EXPECT_EQ(At(128, 36 + 121), back) << "below it";
}

// A 14 x 14 button's caption, a mark narrower than the button, stands on the button: the caption box is the
// button's own rectangle and centres the mark in it, for the corner buttons' "X" and "–" alike.
TEST_F(GuiScreen, ASmallButtonsCaptionStandsOnIt)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::LoadGameFonts(), "the game fonts are not on this machine");
    ASSERT_TRUE(WriteTexturePage());
    GuiScriptWriter rsr;
    rsr.Resource("Page", "screen.png");
    ASSERT_TRUE(rsr.Write("gui/Screen.rsr"));
    GuiScriptWriter srf;
    // 14 pixels are drawn from 14 texels, 33 to 47, so the cell is not scaled.
    srf.Surface("ok_up", "Screen.rsr", "Page", 0, 0, 14, 14, {33, 1, 47, 15});
    ASSERT_TRUE(srf.Write("gui/Screen.srf"));
    GuiScriptWriter frm;
    auto& dialog = frm.Block("dialog", "Main").Rect(28, 36, 200, 120);
    // The dash is spelt as its UTF-8 bytes, so the test does not depend on the source file's
    // encoding.
    const char* const captions[] = {"X", "\xE2\x80\x93"};
    for (int i = 0; i < 2; ++i)
        dialog.Child("button", "Small" + std::to_string(i))
            .Rect(20 + 40 * i, 20, 14, 14)
            .Text("surface_file", "Screen.srf")
            .Text("surface_up", "ok_up")
            .Text("text", captions[i])
            .Text("font_name", "Default")
            .Number("font_height", 90);
    ASSERT_TRUE(frm.Write("gui/Screen.frm"));
    m_resources->AddPage("gui\\Screen.rsr");
    m_surfaces.AddPage("gui\\Screen.srf");
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    m_page = m_components.AddPage("gui\\Screen.frm");
    m_components.CreateComponents(m_page, m_root.get(), &m_surfaces);
    BeginFrame({16, 16, 16, 255});
    gui::g_GuiRenderer.ResetRender();
    m_root->Show();
    gui::g_GuiRenderer.Render();
    EndFrame();
    WritePng(VYR_BUILD_DIR + "/tests/gui/gui_small_buttons.png");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(captions[i]);
        // The caption's white pixels, looked for in a band three buttons wide round the button.
        const int bx = 28 + 20 + 40 * i, by = 36 + 20;
        // The box starts inside out, so if no pixel matches, right stays -1 and the assertion
        // below fails.
        int left = kWidth, top = kHeight, right = -1, bottom = -1;
        for (int y = by - 14; y < by + 28; ++y)
            for (int x = bx - 14; x < bx + 28; ++x) {
                const uint32_t c = At(x, y);
                // White needs all three colour bytes above 150. The button's green has no red or
                // blue, and the clear colour's 16 is far below.
                if ((c & 0xFF) > 150 && ((c >> 8) & 0xFF) > 150 && ((c >> 16) & 0xFF) > 150) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(right, left) << "the caption is drawn";
        EXPECT_GE(left, bx);
        EXPECT_LT(right, bx + 14);
        EXPECT_GE(top, by);
        EXPECT_LT(bottom, by + 14);
        // Whole-number halves and uneven glyph edges shift the middle a little: columns bx + 4 to
        // bx + 9 give bx + 6, one off the centre and within the limit.
        EXPECT_LE(std::abs((left + right) / 2 - (bx + 7)), 2) << "centred across";
    }
    m_components.DestroyComponents(m_page);
    m_components.RemovePage(m_page);
    // The page is already gone, and zero keeps TearDown from destroying it a second time.
    m_page = 0;
    m_root.reset();
    gui::g_FontMgr.Terminate();
}
