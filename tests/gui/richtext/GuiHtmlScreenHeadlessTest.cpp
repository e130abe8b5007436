// A rich-text page on the OpenGL renderer without a display: coloured, centred and
// linked mark-up, written as gui_html_page.png and checked by pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "tests/gui/GuiHeadlessScreen.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/richtext/CRowHtml_Item.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/HtmlMarkupWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Fixture that loads the game fonts into the global font manager and adds pixel checks to the
// headless screen. It is skipped where the fonts are not installed.
class GuiHtmlScreen : public HeadlessScreen
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        HeadlessScreen::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        // The font manager is global, so whatever an earlier test loaded is dropped before the new
        // table is read.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    }
    void TearDown() override
    {
        // The widgets go first, while the fonts and the screen still exist. As a member, m_root
        // would otherwise be destroyed only after this method had closed both.
        m_root.reset();
        gui::g_FontMgr.Terminate();
        HeadlessScreen::TearDown();
    }
    void WritePng(const std::string& path)
    {
        std::vector<uint8_t> rgba(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); i += 4) {
            // The frame is stored as blue, green, red, alpha and the PNG writer expects red first,
            // so the outer two colours swap places.
            rgba[i] = m_pixels[i + 2];
            rgba[i + 1] = m_pixels[i + 1];
            rgba[i + 2] = m_pixels[i];
            rgba[i + 3] = m_pixels[i + 3];
        }
        // stbi_write_png returns 0 on failure. The assertion leaves just this method, so the pixel
        // checks still run.
        ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4), 0);
    }
    // Pixels whose one channel stands clearly above the other two.
    int Dominant(const CRectangle& r, int shift) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const uint32_t p = At(x, y);
                const int c = int((p >> shift) & 0xFF);
                // Adding 8 and 16 modulo 24 reaches the other two channels: for red at shift 16
                // these are 0 and 8.
                const int o1 = int((p >> ((shift + 8) % 24)) & 0xFF);
                const int o2 = int((p >> ((shift + 16) % 24)) & 0xFF);
                // A pixel of 0xC02020 counts as red, as 192 is above 96 and above 32 + 64. The
                // background of 0x10 per channel stays below the first limit.
                count += c > 0x60 && c > o1 + 0x40 && c > o2 + 0x40 ? 1 : 0;
            }
        return count;
    }
    void LitColumns(const CRectangle& r, int& left, int& right) const
    {
        // These start values survive when nothing is lit, so a right of -1 tells the caller that
        // the area is empty.
        left = 1 << 20;
        right = -1;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((At(x, y) & 0xFFFFFF) != 0x101010u) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
    }

    TempFolder m_folder{"vyr_gui_html_screen_"};
    std::unique_ptr<gui::CGUIManager> m_root;
};

TEST_F(GuiHtmlScreen, ColouredCentredAndLinkedText)
{
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    auto* box = new gui::CHtmlBox(CRectangle(8, 8, 248, 184), m_root.get(), nullptr, 16);
    vyr_guiscript::HtmlMarkupWriter page;
    page.Font("Default", 12, "ff0000").Text("Red title").EndFont().Br();
    page.Align("center").Text("middle").Br().EndAlign();
    page.Font("Default", 9, "00ff00").Text("green words here").EndFont().Br();
    page.LinkIndex(3).Text("a link").EndLink();
    const std::wstring text = page.Wide();
    box->SetHtmlFromMemory(text.c_str(), int(text.size()));
    const auto& rows = box->GetImpl()->GetRows();
    // The checks below index rows 0 to 3, so fewer than four must stop the test here.
    ASSERT_GE(rows.size(), 4u);

    BeginFrame({16, 16, 16, 255});
    gui::g_GuiRenderer.ResetRender();
    m_root->Show();
    gui::g_GuiRenderer.Render();
    EndFrame();
    WritePng(VYR_BUILD_DIR + "/tests/gui/gui_html_page.png");

    // Row positions count from the top of the box, so its offset of 8 is added to get screen
    // pixels.
    auto rowRect = [&](int index) {
        const gui::CRowHtml_Item* row = *std::next(rows.begin(), index);
        return CRectangle(8, 8 + row->m_rtRow.top, 248, 8 + row->m_rtRow.bottom);
    };
    EXPECT_GT(Dominant(rowRect(0), 16), 30);
    // Not one green pixel may appear, which shows that the colour of a later row does not spill
    // into this one.
    EXPECT_EQ(Dominant(rowRect(0), 8), 0);
    EXPECT_GT(Dominant(rowRect(2), 8), 30);
    EXPECT_EQ(Dominant(rowRect(2), 16), 0);
    // The centred row's ink sits in the middle of the 240-pixel box.
    int left = 0;
    int right = 0;
    LitColumns(rowRect(1), left, right);
    ASSERT_GT(right, left);
    EXPECT_NEAR((left + right) / 2, 8 + 120, 4);
    // Nothing below the last row.
    const CRectangle last = rowRect(3);
    // The search starts two pixels below the link row and ends at the bottom of the box.
    LitColumns(CRectangle(8, last.bottom + 2, 248, 184), left, right);
    EXPECT_EQ(right, -1);
}
} // namespace
