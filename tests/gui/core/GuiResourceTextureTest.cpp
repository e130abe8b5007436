// Resource pages with real texture pages: handles by page and texture page
// name, short names, shared textures, and surfaces whose texture
// coordinates come from the page's size in texels.
#include <gtest/gtest.h>

#include "tests/gui/GuiEngineFixture.h"
#include "engine/RwTexture.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {

using vyr_guiscript::GuiScriptWriter;

// Writes two textures and two script pages that share a short name, then checks that resource
// pages, surfaces and the texture cache agree about them. Tests add pages to the fixture's
// manager, ask for handles by page and resource name, and compare pointers, widths and reference
// counts. The textures are held in gui::g_TextureMgr, so its cache size shows whether removing
// pages has let everything go. The surface tests put a CSurfaceManager over the same resource
// manager, through which surfaces find their textures.
class ResourceTextures : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        GuiEngineFixture::SetUp();
        // The unequal sides let the surface test tell width from height: 64/256 and 32/128 are
        // both 0.25, while swapped sides would give 0.5 and 0.125.
        WritePng("market.png", 256, 128);
        WritePng("other.png", 32, 32);
        GuiScriptWriter market;
        market.Resource("Page", "market.png");
        // Three entries that must yield no handle, each for its own reason: this one names a file
        // that is not written, NoFile names none, and Other has a readable file in a block of the
        // wrong kind.
        market.Resource("Broken", "absent.png");
        market.Block("resource", "NoFile");
        market.Block("picture", "Other").Text("file", "other.png");
        ASSERT_TRUE(market.Write("gui/Market.rsr"));
        // Same short name and same resource name as the first page, but a texture 32 wide, so the
        // width of a handle tells which page answered.
        GuiScriptWriter other;
        other.Resource("Page", "other.png");
        ASSERT_TRUE(other.Write("gui/other/Market.rsr"));
    }
    void TearDown() override
    {
        // Some tests leave their pages added, so the manager goes first and lets go of its
        // textures before the base fixture ends.
        m_resources.reset();
        GuiEngineFixture::TearDown();
    }

    std::unique_ptr<gui::CResourceManager> m_resources = std::make_unique<gui::CResourceManager>();
};

} // namespace

TEST_F(ResourceTextures, HandlesByShortOrFullPageName)
{
    m_resources->AddPage("gui\\Market.rsr");
    gui::CTexture* page = m_resources->GetTextureHandle("Market.rsr", "Page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetWidth(), 256);
    EXPECT_EQ(m_resources->GetTextureHandle("gui\\Market.rsr", "Page"), page);
    EXPECT_EQ(m_resources->GetTextureHandle("Market.rsr", "Broken"), nullptr);
    EXPECT_EQ(m_resources->GetTextureHandle("Market.rsr", "NoFile"), nullptr);
    EXPECT_EQ(m_resources->GetTextureHandle("Market.rsr", "Other"), nullptr) << "only resource blocks load";
    EXPECT_EQ(m_resources->GetTextureHandle("Nope.rsr", "Page"), nullptr);
}

TEST_F(ResourceTextures, PagesShareTexturesAndKeepThemWhileCounted)
{
    m_resources->AddPage("gui\\Market.rsr");
    m_resources->AddPage("gui\\Market.rsr");
    gui::CTexture* page = m_resources->GetTextureHandle("Market.rsr", "Page");
    ASSERT_NE(page, nullptr);
    // The second AddPage raises the page's count, not the texture's.
    EXPECT_EQ(page->GetTexture()->refCount, 1) << "a counted page loads its textures once";
    m_resources->RemovePage("gui\\Market.rsr");
    EXPECT_EQ(m_resources->GetTextureHandle("Market.rsr", "Page"), page);
    // The count goes from 2 to 1 to 0; at 0 the page, its short name and its texture reference all
    // go.
    m_resources->RemovePage("gui\\Market.rsr");
    EXPECT_EQ(m_resources->GetTextureHandle("Market.rsr", "Page"), nullptr);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), 0u);
}

// A page added to be read later holds its textures back until asked, a share at a time in the script's order,
// with the same handles a whole read gives; a caller that adds the page whole meanwhile gets it whole.
TEST_F(ResourceTextures, APageReadLaterLoadsItsTexturesAShareAtATime)
{
    m_resources->AddPageLater("gui\\Market.rsr");
    EXPECT_EQ(m_resources->GetTextureHandle("Market.rsr", "Page"), nullptr);
    // A share of 0 loads nothing and just tells how many entries still wait.
    EXPECT_EQ(m_resources->LoadPageTextures("gui\\Market.rsr", 0), 2u) << "Page and Broken; NoFile names none";
    // Page comes first in the script, so a share of 1 loads it and leaves Broken waiting.
    EXPECT_EQ(m_resources->LoadPageTextures("gui\\Market.rsr", 1), 1u);
    gui::CTexture* page = m_resources->GetTextureHandle("Market.rsr", "Page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetWidth(), 256);
    // Broken fails to load but still counts as done, so the rest falls to 0 and a caller looping
    // until 0 comes to an end.
    EXPECT_EQ(m_resources->LoadPageTextures("gui\\Market.rsr", 5), 0u);
    EXPECT_EQ(m_resources->LoadPageTextures("gui\\Market.rsr", 5), 0u) << "nothing is read twice";
    EXPECT_EQ(page->GetTexture()->refCount, 1);
    // An unknown page also gives 0, so the result cannot tell a finished page from one that was
    // not added.
    EXPECT_EQ(m_resources->LoadPageTextures("gui\\Absent.rsr", 5), 0u);
    m_resources->RemovePage("gui\\Market.rsr");
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), 0u);

    m_resources->AddPageLater("gui\\Market.rsr");
    // The full add loads what was still waiting and counts as a second add, so two removals are
    // needed below.
    m_resources->AddPage("gui\\Market.rsr");
    EXPECT_EQ(m_resources->LoadPageTextures("gui\\Market.rsr", 0), 0u);
    EXPECT_NE(m_resources->GetTextureHandle("Market.rsr", "Page"), nullptr);
    m_resources->RemovePage("gui\\Market.rsr");
    EXPECT_NE(m_resources->GetTextureHandle("Market.rsr", "Page"), nullptr) << "counted twice";
    m_resources->RemovePage("gui\\Market.rsr");
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), 0u);
}

// The first page keeps the short name; removing the second must not take
// the first page's entry with it.
TEST_F(ResourceTextures, RemovingAPageDropsOnlyItsOwnShortName)
{
    m_resources->AddPage("gui\\Market.rsr");
    m_resources->AddPage("gui\\other\\Market.rsr");
    gui::CTexture* first = m_resources->GetTextureHandle("Market.rsr", "Page");
    ASSERT_NE(first, nullptr);
    // A width of 256 means the first page answered; the second page's texture would give 32.
    EXPECT_EQ(first->GetWidth(), 256);
    m_resources->RemovePage("gui\\other\\Market.rsr");
    EXPECT_EQ(m_resources->GetTextureHandle("Market.rsr", "Page"), first);
}

TEST_F(ResourceTextures, SurfaceTextureCoordinatesInTexelsOfThePage)
{
    m_resources->AddPage("gui\\Market.rsr");
    GuiScriptWriter srf;
    // The numbers are x, y, width and height, then the texture rectangle in texels. The edges
    // become 5 + 64 = 69 and 6 + 32 = 38, and the right texture coordinate 64/256 = 0.25.
    srf.Surface("Icon", "Market.rsr", "Page", 5, 6, 64, 32, {0, 0, 64, 32});
    // The texel values have no texture size to be divided by, so they are dropped and the range
    // stays 0..1; Missing below ends the same way because its resource has no handle.
    srf.Block("surface", "Untextured").Rect(0, 0, 8, 8).Number("uv_right", 64).Number("uv_bottom", 32);
    srf.Block("surface", "Missing")
        .Rect(0, 0, 8, 8)
        .Text("resource_file", "Market.rsr")
        .Text("resource_name", "Broken");
    ASSERT_TRUE(srf.Write("gui/Market.srf"));
    gui::CSurfaceManager surfaces(m_resources.get());
    surfaces.AddPage("gui\\Market.srf");
    const gui::CSurface icon = surfaces.GetSurface("Market.srf", "Icon");
    EXPECT_EQ(icon.m_pTexture, m_resources->GetTextureHandle("Market.rsr", "Page"));
    EXPECT_FLOAT_EQ(icon.m_BaseShot.uvLeft, 0.0f);
    EXPECT_FLOAT_EQ(icon.m_BaseShot.uvRight, 0.25f);
    EXPECT_FLOAT_EQ(icon.m_BaseShot.uvBottom, 0.25f);
    EXPECT_EQ(icon.m_BaseShot.rtRect, CRectangle(5, 6, 69, 38));
    EXPECT_FLOAT_EQ(surfaces.GetSurface("Market.srf", "Untextured").m_BaseShot.uvRight, 1.0f);
    const gui::CSurface missing = surfaces.GetSurface("Market.srf", "Missing");
    EXPECT_EQ(missing.m_pTexture, nullptr);
    EXPECT_FLOAT_EQ(missing.m_BaseShot.uvBottom, 1.0f);
}

TEST_F(ResourceTextures, WholeTextureSurfaceHoldsItsOwnReference)
{
    gui::CSurfaceManager surfaces(m_resources.get());
    // No page is added: the name is a texture file, and the rectangle takes the texture's own 32
    // by 32 size.
    gui::CSurface whole = surfaces.CreateSurface("other.png");
    ASSERT_NE(whole.m_pTexture, nullptr);
    EXPECT_EQ(whole.m_BaseShot.rtRect, CRectangle(0, 0, 32, 32));
    EXPECT_EQ(whole.m_DrawShot.uAlpha, 255);
    // The caller gives the reference back itself; the cache falling to 0 shows that it was the
    // last one.
    gui::g_TextureMgr.DeleteTexture(whole.m_pTexture);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), 0u);
    // Without a resource manager the surface gets no texture, though the same file loaded a moment
    // ago.
    gui::CSurfaceManager alone(nullptr);
    EXPECT_EQ(alone.CreateSurface("other.png").m_pTexture, nullptr);
}
