// The texture page writer's PNG read back by ImageMagick and by the engine,
// and the demo screen's scripts parsed back without errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/gui/GuiEngineFixture.h"
#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CGUIFileParser.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "tools/guiscript/GuiDemoScreens.h"
#include "tools/guiscript/GuiTexturePageWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Asks the shell whether it can find the program; exit status 0 means yes.
bool HaveImageMagick()
{
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

// Has the picture converted to a file of bare pixels beside it, 4 bytes each and without a header,
// so that the size is width times height times 4. If the conversion fails the result is empty, and
// the caller's size check catches it.
std::vector<uint8_t> ImageMagickRgba(const std::string& path)
{
    if (std::system(("convert " + path + " -depth 8 rgba:" + path + ".rgba 2>/dev/null").c_str()) != 0)
        return {};
    std::ifstream in(path + ".rgba", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DemoScreens : public GuiEngineFixture
{
protected:
    // Releases the resource manager before the base class takes the engine down. Left to the
    // member's destructor, that would happen only after TearDown.
    void TearDown() override
    {
        m_resources.reset();
        GuiEngineFixture::TearDown();
    }
    ScopedComponentTypes m_types;
    std::unique_ptr<gui::CResourceManager> m_resources = std::make_unique<gui::CResourceManager>();
};

} // namespace

TEST_F(DemoScreens, TexturePageReadsBackInImageMagick)
{
    VYR_SKIP_UNLESS_INSTALLED(HaveImageMagick(), "ImageMagick's convert is not installed");
    vyr_guiscript::GuiTexturePageWriter page(5, 3);
    page.Fill(0, 0, 5, 3, 1, 2, 3, 4);
    // Starting at row 1 with a height of 9, this reaches past a page 3 rows high, and the fill has
    // to stop at the edge. Alpha is left out and comes back as 255.
    page.Fill(1, 1, 3, 9, 250, 128, 0);
    ASSERT_TRUE(page.Write("page.png"));
    const std::vector<uint8_t> rgba = ImageMagickRgba("page.png");
    ASSERT_EQ(rgba.size(), 5u * 3 * 4);
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    // Row 1, column 2 of a page 5 wide: (5 + 2) * 4 = byte 28, well inside the second fill.
    const size_t inside = (1 * 5 + 2) * 4;
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin() + inside, rgba.begin() + inside + 4),
              (std::vector<uint8_t>{250, 128, 0, 255}));
}

TEST_F(DemoScreens, DemoScreenParsesAndLoads)
{
    ASSERT_TRUE(vyr_guiscript::WriteGuiDemoScreens("."));
    gui::CGUIFileParser parser("gui\\Demo.frm");
    std::string error;
    parser.ReadError(error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(parser.m_stlComponentInfo.size(), 3u);
    // Loaded before the surfaces, which refer to this page's texture.
    m_resources->AddPage("gui\\Demo.rsr");
    gui::CTexture* page = m_resources->GetTextureHandle("Demo.rsr", "Page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetWidth(), 64);
    EXPECT_EQ(page->GetHeight(), 16);
    // Local to the test and so gone before m_resources, whose pointer it is given.
    gui::CSurfaceManager surfaces(m_resources.get());
    surfaces.AddPage("gui\\Demo.srf");
    const gui::CSurface ok = surfaces.GetSurface("Demo.srf", "ok_up");
    // The surface points to the very texture the resource manager holds, not to a second one.
    EXPECT_EQ(ok.m_pTexture, page);
    // Pixel 33 as a fraction of the page's width of 64.
    EXPECT_FLOAT_EQ(ok.m_BaseShot.uvLeft, 33.0f / 64.0f);
}
