// The side icon column: icons placed right to left by their numbers, one open
// view shown centred at the top, and what closing, hiding and unregistering
// do to the open view.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/SquareSideIcon.h"

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {

using TestIcon = dlgtest::SquareSideIcon;

// Builds an icon column with two icons and two views and checks where they stand and when a view
// closes. The column decides which view is open and calls the view's open and close hooks, which
// here show, hide and count, while an icon hears through its own hook that its view has closed.
// Pages must be written before the icons and views load them, and icons and views must be
// registered before the column is laid out or a view is opened.
struct TestView : CSideViewBase {
    explicit TestView(const char* name) : CSideViewBase(name) {}
    // Loads the page, builds its components and then looks up the root by name; a page without
    // "dlgMain" gives 0.
    int Create()
    {
        CQelPLGui::Create("", "", "gui\\SideView.frm");
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        m_pRoot = GetComponent("dlgMain");
        return m_pRoot ? 1 : 0;
    }
    void OnPressESC() override {}
    // Calling the base class's Show by name goes past any override, so the hook changes the
    // visibility and nothing else.
    void OnSideViewOpen(const void*) override { CQelPLGui::Show(true); }
    void OnSideViewClose() override
    {
        ++closes;
        CQelPLGui::Show(false);
    }
    // Puts the view 300, its own width, to the left of the icon and below it.
    void OnSideViewLocate(const CRectangle& icon) override { SetPosition(icon.left - 300, icon.bottom); }
    int closes = 0;
};

class SideIconTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // Set before the column is created; the views are centred on this width.
        global->m_iClientWidth = 1280;
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePlainDialog("gui/SideIcon.frm", 32, 32));
        vyr_guiscript::GuiScriptWriter view;
        // The close button is deliberately given another place and size than the column is
        // expected to give it.
        view.Block("dialog", "dlgMain").Rect(0, 0, 300, 200).Child("button", "btnClose").Rect(270, 2, 20, 20);
        ASSERT_TRUE(view.Write("gui/SideView.frm"));
        ASSERT_EQ(column.Create(), 1);
        for (TestIcon* icon : {&caution, &hint})
            ASSERT_EQ(icon->Create(), 1);
        ASSERT_EQ(repairView.Create(), 1);
        ASSERT_EQ(cautionView.Create(), 1);
        // Hidden through the base class, so the close hook does not run and closes starts at 0 in
        // each test.
        repairView.CQelPLGui::Show(false);
        cautionView.CQelPLGui::Show(false);
        // Set before the layout, which sorts by it. The hint icon keeps the number it has, and
        // that is the larger one.
        caution.SetNumber(25);
        column.RegSideIcon(SIDEICON_HINT, &hint);
        column.RegSideIcon(SIDEICON_CAUTION, &caution);
        column.RegSideView(SIDEVIEW_DOREPAIR, &repairView);
        column.RegSideView(SIDEVIEW_CAUTION, &cautionView);
        // Registering does not stand in for the layout; the icons are placed by this call.
        column.RocateSideIcon();
    }
    void TearDown() override
    {
        // Icons and views are taken down before the column and before the fixture's own teardown.
        for (CQelPLGui* d : std::initializer_list<CQelPLGui*>{&hint, &caution, &repairView, &cautionView}) {
            d->DestroyComponents();
            d->CQelPLGui::Destroy();
        }
        column.Destroy();
        dlgtest::GuiFixture::TearDown();
    }
    CSideIconGui column{"SideIconGui"};
    TestIcon hint{"HintIconGui"};
    TestIcon caution{"CautionSideIconGui"};
    TestView repairView{"DoRepairSideViewGui"};
    TestView cautionView{"CautionSideViewGui"};
};

TEST_F(SideIconTest, IconsStandRightToLeftByNumberAndViewsShowCentredAtTheTop)
{
    EXPECT_EQ(caution.GetPosition().left, 898) << "the smallest number rightmost";
    // 37 to the left of the first icon: the 32 of the icon's width and 5 between the two.
    EXPECT_EQ(hint.GetPosition().left, 861);
    EXPECT_EQ(hint.GetPosition().top, 47 - 32) << "bottoms on y 47";
    TestIcon other("Other");
    column.RegSideIcon(SIDEICON_HINT, &other);
    EXPECT_EQ(column.GetSideIcon(SIDEICON_HINT), &hint) << "the first registration stays";

    column.OpenSideView(&caution, SIDEVIEW_CAUTION, nullptr);
    EXPECT_TRUE(cautionView.IsShow());
    // Gives 490. The view's locate hook would have put it at 898 - 300 = 598, so the column's
    // centring is what counts here.
    EXPECT_EQ(cautionView.GetPosition().left, (1280 - 300) / 2);
    EXPECT_EQ(cautionView.GetPosition().top, 96);
    const CRectangle close = cautionView.GetComponent("btnClose")->GetPosition();
    // The button was written at 270, 2 with a size of 20. On opening it becomes 44 square at 252,
    // 4, so its right edge ends at 296, 4 short of the view's width.
    EXPECT_EQ(close.left, 252);
    EXPECT_EQ(close.top, 4);
    EXPECT_EQ(close.right - close.left, 44);
    EXPECT_EQ(close.bottom - close.top, 44);

    // No close call comes before this: opening a second view is what closes the first and tells
    // its icon.
    column.OpenSideView(&hint, SIDEVIEW_DOREPAIR, nullptr);
    EXPECT_FALSE(cautionView.IsShow()) << "one view at a time";
    EXPECT_EQ(caution.closed, 1) << "the first icon hears its view close";
    EXPECT_EQ(column.GetCurrentView(), &repairView);

    hint.Show(false);
    EXPECT_EQ(repairView.closes, 1) << "hiding the icon closes its view";
    EXPECT_EQ(column.GetCurrentViewType(), SIDEVIEW_NONE);
    // The other icon stays put, and the hidden one returns to 861, so hiding an icon does not give
    // its place away.
    EXPECT_EQ(caution.GetPosition().left, 898);
    hint.Show(true);
    EXPECT_EQ(hint.GetPosition().left, 861) << "back in its place, no gap";
}

TEST_F(SideIconTest, UnregisteringTheOpenViewsIconClosesItAndNothingIsReadAfter)
{
    column.OpenSideView(&caution, SIDEVIEW_CAUTION, nullptr);
    // The icon goes while its view is open, so the column has to close the view and forget it; a
    // leftover pointer would be used by the next layout or opening.
    column.UnRegSideIcon(SIDEICON_CAUTION);
    EXPECT_EQ(cautionView.closes, 1);
    EXPECT_FALSE(cautionView.IsShow());
    EXPECT_EQ(column.GetCurrentView(), nullptr);
    column.RocateSideIcon();
    EXPECT_EQ(hint.GetPosition().left, 898) << "the hint icon moves into the free place";

    column.OpenSideView(&hint, SIDEVIEW_DOREPAIR, nullptr);
    // Switching the column off hides the open view but keeps it as the current one, unlike hiding
    // the icon, which closes it.
    column.SwitchDialog(false);
    EXPECT_FALSE(hint.IsShow());
    EXPECT_FALSE(repairView.IsShow());
    column.SwitchDialog(true);
    EXPECT_TRUE(hint.IsShow()) << "the icons shown before come back";
    EXPECT_TRUE(repairView.IsShow());
    column.CloseSideView(SIDEVIEW_DOREPAIR);
    // Still 1 in total, so switching the column off and on did not tell the icon of a close.
    EXPECT_EQ(hint.closed, 1);
    column.OpenSideView(&hint, SIDEVIEW_PETITION, nullptr);
    EXPECT_EQ(column.GetCurrentView(), nullptr) << "no view under the type: nothing";
}

} // namespace
