// The global tooltip: shown at the pointer for its owner, hidden only by its owner,
// and forgetting an owner that is destroyed, visible or not.
#include <gtest/gtest.h>

#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiEngineFixture.h"
#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/widgets/CListBox.h"
#include "gui/core/CMouse.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CToolTip.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Drives the shared tooltip through a real component tree and reads back its visibility, owner,
// text and position. The fixture writes a small GlobalGui.frm, has the global component build the
// tooltip from it under a 1024 x 768 root, and keeps a borrowed pointer in tip. Tests then show
// and hide it by direct calls, or by calling a component's mouse signals as if the pointer had
// moved. Placement comes from the static CMouse coordinates, so these are set before the tooltip
// is shown. A derived fixture adds the engine and fonts where text has to be measured.
class GuiToolTip : public ::testing::Test
{
protected:
    void SetUp() override { MakeToolTip(false); }
    // Sized, the text box grows with its text up to 400 x 60.
    void MakeToolTip(bool sized)
    {
        vyr_guiscript::GuiScriptWriter frm;
        auto& block = frm.Block("tooltipbox", "tooltipcomponent")
                          .Rect(0, 0, 0, 0)
                          .Number("mousemargin_x", 10)
                          .Number("mousemargin_y", 20);
        if (sized)
            block.Bool("dynamic", true).Number("max_cx", 400).Number("max_cy", 60);
        ASSERT_TRUE(frm.Write("gui/GlobalGui.frm"));
        m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, 1024, 768));
        gui::CGlobalComponent::GetInstance()->CreateComponent("gui\\GlobalGui.rsr", "gui\\GlobalGui.srf",
                                                              "gui\\GlobalGui.frm", &m_resources, &m_surfaces,
                                                              &m_components, m_root.get());
        gui::CGlobalComponent::GetInstance()->SetToolTip("tooltipcomponent");
        // The cast yields null for a missing tooltip and for a component of another class, so the
        // assertion below covers both.
        tip = dynamic_cast<gui::CToolTip*>(gui::CGlobalComponent::GetInstance()->GetToolTip());
        ASSERT_NE(tip, nullptr);
    }
    void TearDown() override
    {
        // The tooltip was created under m_root, so the global component lets go of it while the
        // root still exists.
        gui::CGlobalComponent::GetInstance()->DeleteComponent();
        m_root.reset();
    }

    TempFolder m_folder{"vyr_gui_tooltip_"};
    ScopedComponentTypes m_types;
    gui::CResourceManager m_resources;
    // Takes the address of m_resources, which therefore has to be declared first.
    gui::CSurfaceManager m_surfaces{&m_resources};
    gui::CComponentManager m_components;
    std::unique_ptr<gui::CGUIManager> m_root;
    gui::CToolTip* tip = nullptr;
};

TEST_F(GuiToolTip, ShownAtThePointerWithItsMargins)
{
    auto* owner = new gui::CComponent(CRectangle(0, 0, 50, 50), m_root.get(), nullptr);
    // With margins of 10 and 20, a pointer at (100, 100) puts the tooltip's corner at (110, 120).
    CMouse::m_nX = 100;
    CMouse::m_nY = 100;
    tip->ShowToolTip(L"hola", owner, 0);
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_TRUE(tip->IsOwnerComponent(owner));
    EXPECT_EQ(tip->GetPosition().left, 110);
    EXPECT_EQ(tip->GetPosition().top, 120);
    auto* other = new gui::CComponent(CRectangle(0, 0, 5, 5), m_root.get(), nullptr);
    tip->HideToolTip(other);
    EXPECT_TRUE(tip->IsVisible());
    tip->HideToolTip(owner);
    EXPECT_FALSE(tip->IsVisible());
    // Asking about a null owner is how these tests check that nobody owns the tooltip.
    EXPECT_TRUE(tip->IsOwnerComponent(nullptr));
}

TEST_F(GuiToolTip, DestroyedOwnerIsForgottenVisibleOrNot)
{
    auto* dialog = new gui::CComponent(CRectangle(0, 0, 200, 200), m_root.get(), nullptr);
    auto* owner = new gui::CComponent(CRectangle(0, 0, 50, 50), dialog, nullptr);
    tip->ShowToolTip(L"hola", owner, 0);
    // Hiding the parent first means the owner is deleted while it is not visible; the tooltip must
    // still drop its pointer to it.
    dialog->Show(false);
    delete owner;
    EXPECT_TRUE(tip->IsOwnerComponent(nullptr));
    EXPECT_FALSE(tip->IsVisible());
}
TEST_F(GuiToolTip, ComponentsShowAndHideTheirOwnText)
{
    auto* dialog = new gui::CComponent(CRectangle(0, 0, 200, 200), m_root.get(), nullptr);
    auto* owner = new gui::CComponent(CRectangle(0, 0, 50, 50), dialog, nullptr);
    auto* silent = new gui::CComponent(CRectangle(60, 0, 110, 50), dialog, nullptr);
    // The narrow overload takes UTF-8: the bytes C3 B1 must come out as the single character
    // U+00F1.
    owner->SetToolTip(std::string("pista \xC3\xB1"));

    silent->SigMouseEnter().Call(silent); // no text: nothing shows
    EXPECT_FALSE(tip->IsVisible());
    owner->SigMouseEnter().Call(owner);
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_TRUE(tip->IsOwnerComponent(owner));
    EXPECT_EQ(tip->GetTextBox()->GetText(), L"pista \u00F1");

    owner->SetToolTip(std::wstring(L"otra")); // the owner's new text shows at once
    EXPECT_EQ(tip->GetTextBox()->GetText(), L"otra");
    silent->SigMouseLeave().Call(silent); // not the owner: stays
    EXPECT_TRUE(tip->IsVisible());
    owner->SigMouseLeave().Call(owner);
    EXPECT_FALSE(tip->IsVisible());

    owner->ShowToolTip(true);
    EXPECT_TRUE(tip->IsVisible());
    dialog->Show(false); // the owner is no longer truly visible
    EXPECT_FALSE(tip->IsVisible());

    dialog->Show(true);
    owner->ShowToolTip(true);
    owner->DeleteToolTip();
    EXPECT_FALSE(tip->IsVisible());
    EXPECT_TRUE(owner->GetToolTip().empty());
}

// With the engine and the game's fonts, so rows and the tooltip measure their text: a list box row too wide
// for the box shows its whole text at the pointer, moved by the mouse margins, or
// flush with the screen's right edge and above the pointer where it would leave
// the screen.
class GuiToolTipOverList : public GuiToolTip
{
protected:
    // Replaces the base SetUp instead of calling it, because the tooltip must be built once,
    // sized, and after the fonts are loaded.
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        m_engine = StartNoopEngine();
        ASSERT_TRUE(m_engine);
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        MakeToolTip(true);
    }
    void TearDown() override
    {
        // Components go first, while the fonts and the engine they were built with are still up.
        GuiToolTip::TearDown();
        gui::g_FontMgr.Terminate();
        StopNoopEngine(m_engine);
    }
    // False until the engine starts: gtest runs TearDown even when SetUp ends early, and
    // StopNoopEngine is then given false.
    bool m_engine = false;
};

TEST_F(GuiToolTipOverList, ACutRowsWholeTextShowsWhereThePointerLeavesRoom)
{
    const std::wstring wide = L"Servidor de pruebas de la regi\u00F3n norte";
    struct Case {
        CRectangle list; // on the 1024 x 768 screen
        int pointerX, pointerY;
        bool flushRight, above;
    };
    // In the first case the corner is (360, 245), and even 400 x 60 ends at (760, 305), on the
    // screen. In the second, 1000 + 10 leaves 14 pixels to the right and 743 + 20 leaves 5 below,
    // so the tooltip ends at x = 1024 and its bottom is at 743 - 20 = 723.
    for (const Case& c : {Case{CRectangle(300, 200, 420, 260), 350, 225, false, false},
                          Case{CRectangle(900, 708, 1020, 768), 1000, 743, true, true}}) {
        auto* list = new gui::CListBox(c.list, m_root.get(), nullptr, 1, 0, 0, 16, 3);
        list->CreateFontStd(const_cast<char*>("Default"), 90, 0);
        list->SetItemHeight(20);
        for (const wchar_t* item : {L"Norte", wide.c_str(), L"Sur"})
            list->AddItem(item, 0);
        // The row has to be cut for the tooltip to have a reason to appear.
        ASSERT_NE(list->GetShownText(1), wide);
        CMouse::m_nX = c.pointerX;
        CMouse::m_nY = c.pointerY;
        // The signal takes coordinates relative to the list, while the tooltip is placed from
        // CMouse, so both must describe the same point. The pointers are 25 and 35 pixels below
        // the list's top, within the second 20-pixel row.
        list->SigMouseMove().Call(0, c.pointerX - c.list.left, c.pointerY - c.list.top);
        ASSERT_TRUE(tip->IsVisible());
        EXPECT_TRUE(tip->IsOwnerComponent(list));
        EXPECT_EQ(tip->GetTextBox()->GetText(), wide);
        const CRectangle at = tip->GetPosition();
        // The form gives the tooltip an empty rectangle, so an unsized one could meet the edge
        // checks without having grown to its text.
        ASSERT_GT(at.GetWidth(), 0);
        if (c.flushRight)
            EXPECT_EQ(at.right, 1024);
        else
            EXPECT_EQ(at.left, c.pointerX + 10);
        if (c.above)
            EXPECT_EQ(at.bottom, c.pointerY - 20);
        else
            EXPECT_EQ(at.top, c.pointerY + 20);
        // Deletes the owner while its tooltip is showing, which also leaves nothing visible for
        // the next case.
        delete list;
        EXPECT_FALSE(tip->IsVisible());
    }
}
} // namespace
