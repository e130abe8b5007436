// The side dialogs' tab strip: hidden below two tabs, six tabs at a time with
// arrows that stop at the last one, the window kept reachable after a tab
// goes, and the mini form of a minimised side dialog.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogControlGui.h"
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogMiniGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/widgets/CButton.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

// Opens and closes side dialogs through their manager and checks how the tab strip follows,
// without the tests adding or removing a tab themselves. Nine side dialogs are registered under
// the side dialog manager, and the strip itself is dialog 10 of the dialog manager, with its own
// switch callback that can refuse. The strip's page must be written before it is created, and the
// managers must exist before it is registered. TearDown unregisters and destroys the strip while
// the dialog manager still exists.
class SideDialogStripTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteSideDialogControl("."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        for (int id : {500, 501, 502, 503, 504, 505, 506, 508, 509}) {
            dlgtest::PlainDialog* side = MakeDialog("Side");
            side->Show(false);
            CSideDialogManager::GetInstance()->RegistDialog(id, side, &dlgtest::PlainDialog::SwitchDialog);
        }
        ASSERT_EQ(strip.Create(), 1);
        CDialogManager::GetInstance()->RegistDialog(10, &strip, &CSideDialogControlGui::SwitchDialog);
    }
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(10);
        strip.Destroy();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static void OpenSide(int id) { CSideDialogManager::GetInstance()->OpenDialog(id, 0); }
    static void CloseSide(int id) { CSideDialogManager::GetInstance()->CloseDialog(id, 0); }
    int VisibleTabs() const
    {
        int n = 0;
        // The same ids SetUp registers; 507 is missing from both lists.
        for (std::uint32_t id : {500u, 501u, 502u, 503u, 504u, 505u, 506u, 508u, 509u})
            n += strip.GetTabButton(id)->IsVisible() ? 1 : 0;
        return n;
    }
    CSideDialogControlGui strip;
};

TEST_F(SideDialogStripTest, TheStripShowsFromTheSecondTabAndItsArrowsStopAtTheLast)
{
    OpenSide(500);
    EXPECT_EQ(strip.GetTabCount(), 1);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(10)) << "one tab: no strip";
    // The strip's own switch callback turns the request down, so not even a direct opening can
    // show it with a single tab.
    EXPECT_EQ(CDialogManager::GetInstance()->OpenDialog(10), 0) << "refused below two tabs";
    OpenSide(504);
    EXPECT_EQ(strip.GetTabCount(), 2);
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(10));
    EXPECT_EQ(strip.GetTabButton(500)->GetPosition().left, 17);
    // Tabs stand in the order of opening: the second starts at 58, which is 41 to the right of the
    // first.
    EXPECT_EQ(strip.GetTabButton(504)->GetPosition().left, 17 + 40 + 1);

    // With 500 and 504 this makes eight tabs in the order 500, 504, 501, 502, 503, 505, 506, 508.
    // Set-aside dialogs keep their tabs.
    for (int id : {501, 502, 503, 505, 506, 508})
        OpenSide(id);
    ASSERT_EQ(strip.GetTabCount(), 8);
    EXPECT_EQ(VisibleTabs(), 6);
    EXPECT_TRUE(strip.GetComponent("btnRight")->IsVisible());
    // Two more clicks than there are steps. Eight tabs with six in view leave 8 - 6 + 1 = 3 as the
    // last start, so the third and fourth clicks must change nothing.
    for (int click = 0; click < 4; ++click)
        strip.OnClick_RightButton(nullptr);
    EXPECT_EQ(strip.GetStart(), 3) << "tabs 3 to 8: the last is visible";
    EXPECT_TRUE(strip.GetTabButton(508)->IsVisible());
    EXPECT_FALSE(strip.GetTabButton(500)->IsVisible());

    // Two tabs go: the window moves back so that the first tabs can be reached.
    CloseSide(508);
    // 506 and 508 were the last two tabs. With the start left at 3, four of the remaining six
    // would be in view; moving it back to 1 shows all six.
    CloseSide(506);
    EXPECT_EQ(strip.GetTabCount(), 6);
    EXPECT_EQ(strip.GetStart(), 1);
    EXPECT_EQ(VisibleTabs(), 6);
    EXPECT_FALSE(strip.GetComponent("btnRight")->IsVisible());
    // Leaves 504 as the single tab, which takes the strip below its minimum and closes it.
    for (int id : {501, 502, 503, 505, 500})
        CloseSide(id);
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(10)) << "one tab left";
}

TEST_F(SideDialogStripTest, AMinimisedSideDialogShowsItsMiniFormUntilItIsRestored)
{
    OpenSide(504);
    OpenSide(500);
    CVyrEventGenerator::SideDialogEvent(2, 507, 0, 0);
    EXPECT_FALSE(strip.GetMini()->IsShow()) << "507 has no tab";
    // 504 is set aside at this point, since 500 was opened after it; a dialog can be minimised
    // from that state too.
    CVyrEventGenerator::SideDialogEvent(2, 504, 0, 0);
    EXPECT_TRUE(strip.GetMini()->IsShow());
    EXPECT_EQ(strip.GetMini()->GetSideDialogType(), 504u);
    // The handler is called directly, with no button as its sender. The restore has to travel
    // through the side dialog manager, which the check on 504 below confirms.
    strip.GetMini()->OnClicked_NormalizeButton(nullptr);
    EXPECT_FALSE(strip.GetMini()->IsShow()) << "the restore reopened it";
    EXPECT_TRUE(CSideDialogManager::GetInstance()->IsOpenDialog(504));
    EXPECT_EQ(strip.SelectButtonType(505), 0) << "no tab for it";
    // 500 was set aside by the restore of 504 but still has its tab, so it can be selected; 505 is
    // registered but was not opened and has none.
    EXPECT_EQ(strip.SelectButtonType(500), 1);
}

} // namespace
