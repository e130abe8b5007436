// The global tooltip: shown at the pointer for its owner, hidden only by its owner,
// and forgetting an owner that is destroyed, visible or not.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/CComponentManager.h"
#include "gui/CGUIManager.h"
#include "gui/CGlobalComponent.h"
#include "gui/CMouse.h"
#include "gui/CResourceManager.h"
#include "gui/CSurfaceManager.h"
#include "gui/CToolTip.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {
class GuiToolTip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vyr_guiscript::GuiScriptWriter frm;
        frm.Block("tooltipbox", "tooltipcomponent")
            .Rect(0, 0, 0, 0)
            .Number("mousemargin_x", 10)
            .Number("mousemargin_y", 20);
        ASSERT_TRUE(frm.Write("gui/GlobalGui.frm"));
        m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, 1024, 768));
        gui::CGlobalComponent::GetInstance()->CreateComponent("gui\\GlobalGui.rsr", "gui\\GlobalGui.srf",
                                                              "gui\\GlobalGui.frm", &m_resources, &m_surfaces,
                                                              &m_components, m_root.get());
        gui::CGlobalComponent::GetInstance()->SetToolTip("tooltipcomponent");
        tip = dynamic_cast<gui::CToolTip*>(gui::CGlobalComponent::GetInstance()->GetToolTip());
        ASSERT_NE(tip, nullptr);
    }
    void TearDown() override
    {
        gui::CGlobalComponent::GetInstance()->DeleteComponent();
        m_root.reset();
    }

    TempFolder m_folder{"vyr_gui_tooltip_"};
    ScopedComponentTypes m_types;
    gui::CResourceManager m_resources;
    gui::CSurfaceManager m_surfaces{&m_resources};
    gui::CComponentManager m_components;
    std::unique_ptr<gui::CGUIManager> m_root;
    gui::CToolTip* tip = nullptr;
};

TEST_F(GuiToolTip, ShownAtThePointerWithItsMargins)
{
    auto* owner = new gui::CComponent(CRectangle(0, 0, 50, 50), m_root.get(), nullptr);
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
    EXPECT_TRUE(tip->IsOwnerComponent(nullptr));
}

TEST_F(GuiToolTip, DestroyedOwnerIsForgottenVisibleOrNot)
{
    auto* dialog = new gui::CComponent(CRectangle(0, 0, 200, 200), m_root.get(), nullptr);
    auto* owner = new gui::CComponent(CRectangle(0, 0, 50, 50), dialog, nullptr);
    tip->ShowToolTip(L"hola", owner, 0);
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
} // namespace
