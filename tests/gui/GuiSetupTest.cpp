// GUI start-up on the demo start-up files and real fonts: every component type,
// the UI scale, the font table, the meta-tag styles and the particle script.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GuiEngineFixture.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CComponentType.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlMetaTagContainter.h"
#include "gui/widgets/CParticleDoc.h"
#include "gui/widgets/CQelFlasherManager.h"
#include "gui/CSetupGUI.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/gui/GuiTestSupport.h"
#include "tools/guiscript/GuiSetupFiles.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Runs the whole GUI start-up and shutdown against generated demo files in a scratch folder, with
// the engine on the no-op renderer. SetUp writes the font table and scripts, and Init then reads
// them through paths relative to that folder. The GUI keeps its state in globals and singletons
// that outlive a test, so SetUp and TearDown both clear the font manager, and TearDown also drops
// the global manager pointer.
class GuiSetup : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        ASSERT_TRUE(vyr_guiscript::WriteGuiSetupFiles("."));
        // The font manager is global, so fonts loaded by an earlier test are dropped before Init
        // reads this folder's table.
        gui::g_FontMgr.Terminate();
    }
    void TearDown() override
    {
        // The GUI is shut down while its manager and the engine still exist; the engine goes last
        // because GUI objects may hold its textures. This also runs after a skipped SetUp, where
        // Init was never called.
        gui::CSetupGUI::Deinit();
        gui::CSetupGUI::m_pGuiManager = nullptr;
        manager.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    // The defaults name files that SetUp wrote, so a test can swap in one absent path and leave
    // the rest valid.
    bool Init(const char* flashFonts = ".\\gui\\Font\\FlashFont.def", const char* metaTags = ".\\script\\metatag.htm")
    {
        return gui::CSetupGUI::Init(nullptr, 1024, 768, manager.get(), const_cast<char*>(".\\gui\\Font\\GuiFont.def"),
                                    const_cast<char*>(metaTags), const_cast<char*>(flashFonts),
                                    const_cast<char*>(".\\gui\\particle\\VYR_2DParticle.2ps"));
    }

    ScopedUiScale scale{"1", 1024, 768};
    // Starts at 10 by 10, so the 1024 by 768 checked after Init can only come from Init itself.
    std::unique_ptr<gui::CGUIManager> manager = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, 10, 10));
};

TEST_F(GuiSetup, InitOnTheDemoFiles)
{
    ASSERT_TRUE(Init());
    EXPECT_EQ(gui::CSetupGUI::m_pGuiManager, manager.get());
    EXPECT_EQ(gui::CComponentManager::m_stlCompType.size(), 22u);
    // The size is checked before this loop because operator[] inserts a null entry for an unknown
    // name; count below inserts nothing and shows that names are case-sensitive.
    for (const char* name : {"htmlbox", "flash", "particlebox", "hypertextbox", "flashime", "inputbox"})
        EXPECT_NE(gui::CComponentManager::m_stlCompType[name], nullptr) << name;
    EXPECT_EQ(gui::CComponentManager::m_stlCompType.count("HtmlBox"), 0u);
    EXPECT_EQ(manager->GetWidth(), 1024);
    EXPECT_EQ(manager->GetHeight(), 768);
    EXPECT_EQ(CQelFlasherManager::GetInstance()->m_nScreenWidth, 1024);
    EXPECT_NE(gui::CHtmlMetaTagContainter::GetInstance()->FindSet(1), nullptr);
    EXPECT_NE(gui::CParticleDoc::GetInstance()->GetParticleGroup("ItemEffect"), nullptr);
    gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
    EXPECT_NE(font, nullptr);
    gui::g_FontMgr.DeleteGuiFont(font);

    gui::CSetupGUI::Resize(800, 600, 5);
    EXPECT_EQ(manager->GetWidth(), 800);
    EXPECT_EQ(CQelFlasherManager::GetInstance()->m_nScreenHeight, 600);
    gui::CSetupGUI::Deinit();
    EXPECT_TRUE(gui::CComponentManager::m_stlCompType.empty());
    // A second Deinit on an already empty registry must be harmless, and TearDown adds a third.
    gui::CSetupGUI::Deinit();
}

TEST_F(GuiSetup, MissingStartUpFiles)
{
    // A missing meta-tag file is tolerated, while a missing flash font table makes Init fail.
    EXPECT_TRUE(Init(".\\gui\\Font\\FlashFont.def", ".\\script\\absent.htm"));
    gui::CSetupGUI::Deinit();
    // Cleared by hand so that the null check below reflects the refused Init and not the earlier
    // successful one.
    gui::CSetupGUI::m_pGuiManager = nullptr;
    EXPECT_FALSE(Init(".\\gui\\Font\\absent.def"));
    EXPECT_EQ(gui::CSetupGUI::m_pGuiManager, nullptr);
    // The refused start undid what it made: no Deinit follows it.
    EXPECT_EQ(gui::CComponentManager::m_stlCompType.size(), 0u);
}
} // namespace
