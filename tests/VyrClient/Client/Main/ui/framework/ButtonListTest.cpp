// The pooled button list: a window of entries through a fixed pool of the
// owner's buttons, the absolute index a click reports, the top index a new
// list starts at, one toggle down at a time unless asked otherwise, and the
// pool growing and shrinking through the owner's callbacks.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CButtonList.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"

namespace {

// An owner that makes 100 x 20 toggle buttons and notes what the list tells it.
struct ListOwner {
    gui::CButton* Make()
    {
        ++made;
        return new gui::CButton(CRectangle(0, 0, 100, 20), nullptr,
                                CQelPLGuiManager::GetInstance()->GetSurfaceManager(), true);
    }
    void Unmake(gui::CButton* button)
    {
        ++unmade;
        delete button;
    }
    void Clicked(int index) { clicked.push_back(index); }

    int made = 0, unmade = 0;
    std::vector<int> clicked;
};

class ButtonListTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        parent = new gui::CDialog(CRectangle(0, 0, 400, 300), CQelPLGuiManager::GetInstance()->GetGuiManager(),
                                  CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    }
    void TearDown() override
    {
        list.Destroy();
        delete parent;
        dlgtest::GuiFixture::TearDown();
    }
    void Make(int visible, int multiToggle)
    {
        ASSERT_TRUE(list.Create(parent, &owner, &ListOwner::Make, &ListOwner::Unmake, &ListOwner::Clicked, 26, 48, 2,
                                visible, multiToggle));
    }
    void Entries(int count)
    {
        for (int i = 0; i < count; ++i)
            list.AddItem(L"entry " + std::to_wstring(i), i);
    }

    ListOwner owner;
    gui::CDialog* parent = nullptr;
    CButtonList<ListOwner, int> list;
};

TEST_F(ButtonListTest, TheButtonsShowAWindowOfEntriesFromTheTopAndAClickReportsItsEntry)
{
    Make(4, 0);
    EXPECT_EQ(owner.made, 4);
    const CRectangle at = list.GetContainer()->GetPosition();
    EXPECT_EQ(at.left, 26);
    EXPECT_EQ(at.top, 48);
    EXPECT_EQ(at.GetWidth(), 100);
    EXPECT_EQ(at.GetHeight(), 4 * 20 + 3 * 2) << "no gap below the last";
    EXPECT_EQ(list.GetButton(1)->GetPosition().top, 22);
    Entries(6);
    list.SetTop(3);
    list.OnPaint();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(list.GetButtonItem(i)->pItem, nullptr);
        EXPECT_EQ(list.GetButtonItem(i)->pItem->itemValue, 3 + i);
        EXPECT_TRUE(list.GetButton(i)->IsVisible());
    }
    EXPECT_EQ(list.GetButtonItem(3)->pItem, nullptr);
    EXPECT_FALSE(list.GetButton(3)->IsVisible());
    EXPECT_FALSE(list.GetButton(3)->IsEnabled());
    list.OnButtonItemClicked(list.GetButton(1));
    EXPECT_EQ(owner.clicked, std::vector<int>{4});
    gui::CButton stranger(CRectangle(0, 0, 10, 10), nullptr, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    list.OnButtonItemClicked(&stranger);
    EXPECT_EQ(owner.clicked.size(), 1u) << "a button of no pool is ignored";
    EXPECT_EQ(list.GetButton(4), nullptr);
    list.ClearItem();
    EXPECT_EQ(list.GetTop(), 0) << "a new list starts at its first entry";
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ButtonListTest, AToggleReleasesTheOthersUnlessManyMayStayDown)
{
    for (int multi : {0, 1}) {
        list.Destroy();
        owner = ListOwner();
        Make(4, multi);
        Entries(4);
        list.OnPaint();
        list.GetButton(0)->SetDown(true);
        list.OnButtonToggled(list.GetButton(0), true);
        list.GetButton(2)->SetDown(true);
        list.OnButtonToggled(list.GetButton(2), true);
        EXPECT_EQ(list.GetButton(0)->IsDown(), multi == 1) << multi;
        EXPECT_TRUE(list.GetButton(2)->IsDown()) << multi;
        EXPECT_EQ(owner.clicked, (std::vector<int>{0, 2})) << multi;
        list.OnButtonToggled(list.GetButton(2), false);
        EXPECT_EQ(owner.clicked.size(), 2u) << "a release reports nothing";
    }
}

TEST_F(ButtonListTest, ThePoolGrowsAndShrinksThroughTheOwnerAndAnEmptyPoolHasNoWidth)
{
    Make(4, 0);
    list.SetMaxVisible(6);
    EXPECT_EQ(owner.made, 6);
    list.SetMaxVisible(4);
    EXPECT_EQ(owner.unmade, 2) << "the two last buttons";
    list.SetMaxVisible(0);
    list.OnPaint();
    const CRectangle at = list.GetContainer()->GetPosition();
    EXPECT_EQ(at.GetWidth(), 0);
    EXPECT_EQ(at.bottom, at.top - 2) << "its bottom a gap above its top";
}

} // namespace
