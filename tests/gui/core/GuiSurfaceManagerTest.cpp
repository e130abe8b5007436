// Surface and resource pages: reference counts, short names, and surfaces
// built from their script entries.
#include <gtest/gtest.h>

#include "tests/gui/GuiTestSupport.h"
#include "tests/core/RwsTestSupport.h"

#include <climits>
#include <string>
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {

using vyr_guiscript::GuiScriptWriter;

// Writes surface pages as scripts, reads them back through the managers and checks the rectangles,
// colours, page counts and short names that result. Pages are added and removed by full path,
// while lookups may use the short name, and two pages called Market.srf in different folders make
// those names collide. A lookup that finds nothing yields a default surface, so a right edge of 0
// stands for "not found" in several tests. One test also reads the report text, where values out
// of range are named.
class SurfacePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiScriptWriter first;
        // Red 300 and alpha 256 do not fit a byte, and the texture coordinates have no texture to
        // refer to; SurfaceFromItsEntry checks what becomes of both.
        first.Block("surface", "Box")
            .Rect(10, 20, 30, 40)
            .Number("color_red", 300)
            .Number("color_green", 2)
            .Number("color_blue", 3)
            .Number("color_alpha", 256)
            .Number("uv_left", 1)
            .Number("uv_top", 2)
            .Number("uv_right", 3)
            .Number("uv_bottom", 4)
            .Number("blend", 7);
        // A coordinate may be a sum in the script: x is worked out as 12, so with width 5 the
        // right edge is 17.
        first.Block("surface", "Sum").Expression("x", "10 + 2").Number("y", 0).Number("width", 5).Number("height", 5);
        // Both ends of the integers, as a damaged page may hold them.
        first.Block("surface", "Low").Number("x", INT32_MIN).Number("y", 0).Number("width", INT32_MIN).Number("height", 4);
        // Added as they stand, y and height would overflow an int, so they have to be limited
        // before the bottom edge is computed.
        first.Block("surface", "High").Number("x", 10).Number("y", INT32_MAX).Number("width", 4).Number("height", INT32_MAX);
        ASSERT_TRUE(first.Write("gui/Market.srf"));
        GuiScriptWriter second;
        second.Block("surface", "Other").Rect(1, 1, 1, 1);
        ASSERT_TRUE(second.Write("gui/other/Market.srf"));
    }

    // Members are destroyed in reverse order: the surface manager goes before the resource manager
    // it points to, and the folder with the files goes last.
    TempFolder m_folder{"vyr_surfaces_"};
    gui::CResourceManager m_resources;
    gui::CSurfaceManager m_surfaces{&m_resources};
};

} // namespace

TEST_F(SurfacePages, SurfaceFromItsEntry)
{
    m_surfaces.AddPage("gui\\Market.srf");
    const gui::CSurface s = m_surfaces.GetSurface("Market.srf", "Box");
    // The script gives place and size, the rectangle holds edges: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_EQ(s.m_BaseShot.rtRect, CRectangle(10, 20, 40, 60));
    // Colours wrap to eight bits and are not clamped: 300 - 256 = 44, and alpha 256 becomes 0.
    EXPECT_EQ(s.m_BaseShot.uRed, 44);
    EXPECT_EQ(s.m_BaseShot.uGreen, 2);
    EXPECT_EQ(s.m_BaseShot.uBlue, 3);
    EXPECT_EQ(s.m_BaseShot.uAlpha, 0);
    EXPECT_EQ(s.m_BaseShot.nBlend, 7);
    EXPECT_EQ(s.m_pTexture, nullptr);
    EXPECT_EQ(s.m_BaseShot.uvRight, 1.0f) << "without a texture the whole 0..1 range";
    // The shot used for drawing starts with the same rectangle as the base shot.
    EXPECT_EQ(s.m_DrawShot.rtRect, s.m_BaseShot.rtRect);
    EXPECT_EQ(s.m_fZRotation, 0.0f);
    EXPECT_EQ(m_surfaces.GetSurface("gui\\Market.srf", "Sum").m_BaseShot.rtRect, CRectangle(12, 0, 17, 5));
}

TEST_F(SurfacePages, MissingPagesAndNamesGiveTheDefaultSurface)
{
    m_surfaces.AddPage("gui\\Market.srf");
    // The first pair has a good name on a page that was not added, the second an added page
    // without that name.
    for (const auto& [page, name] : {std::pair<const char*, const char*>{"Nope.srf", "Box"}, {"Market.srf", "Nope"}}) {
        const gui::CSurface s = m_surfaces.GetSurface(page, name);
        EXPECT_EQ(s.m_BaseShot.rtRect, CRectangle(0, 0, 0, 0));
        // The default is opaque and covers the whole texture range, but its rectangle is empty.
        EXPECT_EQ(s.m_BaseShot.uAlpha, 255);
        EXPECT_EQ(s.m_BaseShot.uvBottom, 1.0f);
    }
}

TEST_F(SurfacePages, CountedPagesAndShortNames)
{
    m_surfaces.AddPage("gui\\Market.srf");
    m_surfaces.AddPage("gui\\Market.srf");
    m_surfaces.RemovePage("gui\\Market.srf");
    // One of two counts is left, so Box still answers with 10 + 30 = 40; after the last removal
    // the default's 0 comes back.
    EXPECT_EQ(m_surfaces.GetSurface("Market.srf", "Box").m_BaseShot.rtRect.right, 40);
    m_surfaces.RemovePage("gui\\Market.srf");
    EXPECT_EQ(m_surfaces.GetSurface("Market.srf", "Box").m_BaseShot.rtRect.right, 0);
    // Removing a page that was never added must be harmless.
    m_surfaces.RemovePage("gui\\Never.srf");
}

// Two pages with one short name: the first keeps it, and removing the
// second leaves the first reachable.
TEST_F(SurfacePages, RemovingAPageDropsOnlyItsOwnShortName)
{
    m_surfaces.AddPage("gui\\Market.srf");
    m_surfaces.AddPage("gui\\other\\Market.srf");
    EXPECT_EQ(m_surfaces.GetSurface("Market.srf", "Box").m_BaseShot.rtRect.right, 40);
    // Other exists only on the second page, where its right edge would be 1 + 1 = 2. The short
    // name leads to the first page, so the default comes back: a lookup does not go on to the next
    // page of that name.
    EXPECT_EQ(m_surfaces.GetSurface("Market.srf", "Other").m_BaseShot.rtRect.right, 0);
    m_surfaces.RemovePage("gui\\other\\Market.srf");
    EXPECT_EQ(m_surfaces.GetSurface("Market.srf", "Box").m_BaseShot.rtRect.right, 40);
}

TEST_F(SurfacePages, ResourcePagesAreCountedByFileName)
{
    GuiScriptWriter rsr;
    // The texture file does not exist, which shows that a page is counted whether or not its
    // textures load.
    rsr.Resource("Page", "absent.png");
    rsr.Block("other", "Ignored").Text("file", "absent.png");
    ASSERT_TRUE(rsr.Write("gui/Market.rsr"));
    ASSERT_TRUE(rsr.Write("gui/other/Market.rsr"));
    m_resources.AddPage("gui\\Market.rsr");
    m_resources.AddPage("gui\\Market.rsr");
    m_resources.AddPage("gui\\other\\Market.rsr");
    // Three adds make two pages, since pages are told apart by full path and the repeated one is
    // merely counted.
    EXPECT_EQ(m_resources.GetPageCount(), 2u);
    m_resources.RemovePage("gui\\Market.rsr");
    // This takes the first page's count from 2 to 1, so both pages are still there.
    EXPECT_EQ(m_resources.GetPageCount(), 2u);
    m_resources.RemovePage("gui\\other\\Market.rsr");
    m_resources.RemovePage("gui\\Market.rsr");
    EXPECT_EQ(m_resources.GetPageCount(), 0u);
    // One removal more than there were adds must not disturb the manager.
    m_resources.RemovePage("gui\\Market.rsr");
    EXPECT_EQ(m_resources.GetTextureHandle("Market.rsr", "Page"), nullptr);
}

TEST(GuiResourceManager, TheSharedHypertextIsEmptyUntilBuilt)
{
    // The lookup is static and needs no manager object, so the text belongs to the whole process;
    // null is expected only while nothing has built it.
    EXPECT_EQ(gui::CResourceManager::GetHyperText("intro"), nullptr);
    EXPECT_EQ(gui::CResourceManager::GetHyperText(""), nullptr);
}

TEST_F(SurfacePages, PlacesAndSizesAtTheEndsOfTheIntegersAreHeldWhereTheFileIsReadAndNamed)
{
    // The capture has to stand before AddPage, or lines reported while the page is read would be
    // missed.
    rwstest::ReportCapture reports;
    m_surfaces.AddPage("gui\\Market.srf");
    // A place past the limit goes back to 0, a size is held to 0..the size limit.
    struct Case {
        const char* name;
        CRectangle rect;
        const char* line;
    } cases[] = {
        {"Low", CRectangle(0, 0, 0, 4), "gui\\Market.srf: Low x = -2147483648"},
        {"Low", CRectangle(0, 0, 0, 4), "gui\\Market.srf: Low width = -2147483648"},
        {"High", CRectangle(10, 0, 14, 8192), "gui\\Market.srf: High y = 2147483647"},
        {"High", CRectangle(10, 0, 14, 8192), "gui\\Market.srf: High height = 2147483647"},
    };
    // Each surface appears twice because a row checks one reported line. For Low, x and width both
    // fall to 0 while height 4 stays. For High, y goes back to 0 and height is held to 8192, while
    // x 10 and width 4 give 14.
    for (const Case& c : cases) {
        EXPECT_EQ(m_surfaces.GetSurface("Market.srf", c.name).m_BaseShot.rtRect, c.rect) << c.name;
        EXPECT_NE(reports.Text().find(c.line), std::string::npos) << reports.Text();
    }
    // Box's places and sizes are in range; its red of 300 is not reported either.
    m_surfaces.GetSurface("Market.srf", "Box");
    EXPECT_EQ(reports.Text().find(": Box "), std::string::npos) << "a surface in range says nothing";
}

