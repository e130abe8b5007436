// The pooled button list: a window of items through a fixed pool of the
// owner's buttons bound at the container's next paint, the absolute index a
// click or a toggle reports, one toggle down at a time unless asked otherwise,
// clearing that releases everything and starts again at the first item, the
// assertion an index past the pool writes, and the pool growing and shrinking
// through the owner's callbacks.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/core/RwsTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CButtonList.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"

namespace {

// Drives a CButtonList over a recording owner and checks what its pool buttons show and what the
// owner is told. The usual path is Make, which builds the list on a parent dialog, then Items,
// which adds numbered entries, then Scroll, which sets the first visible index and paints; items
// are bound to buttons only in that paint. ListOwner makes and deletes the buttons and records the
// calls, so pool changes and clicks can be compared in order. The fixed button size lets the
// expected layout be worked out by hand.
constexpr int kButtonWidth = 100, kButtonHeight = 20;

// An owner that makes toggle buttons and notes what the list tells it.
struct ListOwner {
    gui::CButton* Make()
    {
        auto* button = new gui::CButton(CRectangle(0, 0, kButtonWidth, kButtonHeight), nullptr,
                                        CQelPLGuiManager::GetInstance()->GetSurfaceManager(), true);
        made.push_back(button);
        return button;
    }
    // The owner, not the list, frees the button, so the list must not touch it once this returns.
    void Unmake(gui::CButton* button)
    {
        unmade.push_back(button);
        delete button;
    }
    void Clicked(int index) { clicked.push_back(index); }

    // Both keep addresses in the order of the calls, also of buttons deleted since: they may be
    // compared but not dereferenced.
    std::vector<gui::CButton*> made, unmade;
    std::vector<int> clicked;
};

class ButtonListTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        parent = new gui::CDialog(CRectangle(0, 0, 400, 400), CQelPLGuiManager::GetInstance()->GetGuiManager(),
                                  CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    }
    void TearDown() override
    {
        // The list goes before the parent its dialog stands on, and hands its buttons back to the
        // owner while the GUI manager still exists. A test may have destroyed it already, so a
        // second Destroy has to be harmless.
        list.Destroy();
        delete parent;
        dlgtest::GuiFixture::TearDown();
    }
    // The friend list's place: (21, 97), 4 pixels apart.
    void Make(int visible, int multiSelect, int gap = 4)
    {
        // The old list is destroyed before the owner is reset. Both lists call the same owner
        // object, so the other way round the old buttons would turn up in the new list's unmade
        // record.
        list.Destroy();
        owner = ListOwner();
        // An assert in a helper leaves only the helper; the test that called Make goes on after a
        // failure.
        ASSERT_TRUE(list.Create(parent, &owner, &ListOwner::Make, &ListOwner::Unmake, &ListOwner::Clicked, 21, 97, gap,
                                visible, multiSelect));
    }
    void Items(int count)
    {
        for (int i = 0; i < count; ++i)
            list.AddItem(L"item " + std::to_wstring(i), i);
    }
    void Scroll(int first)
    {
        // Writes the index straight into the member and so raises the update flag by hand, then
        // paints at once in place of the container.
        list.m_nTop = first;
        list.m_bNeedUpdate = true;
        list.OnPaint();
    }

    ListOwner owner;
    gui::CDialog* parent = nullptr;
    CButtonList<ListOwner, int> list;
};

TEST_F(ButtonListTest, TheButtonsShowTheItemsFromTheFirstVisibleAtTheNextPaint)
{
    struct Case {
        int visible, items, first;
        int lastShown; // the last pool button that shows an item
    };
    // The last button shown is the smaller of the pool size and the items left, minus one. With 20
    // items from 10 on, 10 are left, so button 9; with 6 items from 3 on, button 2; with no items,
    // -1, so none.
    for (const Case c :
         {Case{13, 20, 0, 12}, Case{13, 20, 7, 12}, Case{13, 20, 10, 9}, Case{4, 6, 3, 2}, Case{4, 0, 0, -1}}) {
        Make(c.visible, 0);
        EXPECT_EQ(static_cast<int>(owner.made.size()), c.visible);
        Items(c.items);
        for (int j = 0; j < c.visible; ++j)
            EXPECT_FALSE(list.GetButton(j)->IsVisible()) << "nothing is bound before the paint " << j;
        Scroll(c.first);
        for (int j = 0; j < c.visible; ++j) {
            const bool shown = j <= c.lastShown;
            gui::CButton* button = list.GetButton(j);
            EXPECT_EQ(button->IsVisible(), shown) << c.first << " " << j;
            EXPECT_EQ(button->IsEnabled(), shown) << c.first << " " << j;
            // The tops are measured inside the list's own dialog, one button and one gap apart:
            // button 2 lies at 2 * 24 = 48. Hidden buttons keep their places too.
            EXPECT_EQ(button->GetPosition().top, j * (kButtonHeight + 4)) << j;
            const auto* shownItem = list.GetButtonItem(j)->pItem;
            ASSERT_EQ(shownItem != nullptr, shown) << c.first << " " << j;
            if (shown) {
                EXPECT_EQ(shownItem->itemValue, c.first + j);
                EXPECT_EQ(button->GetTextComponent()->GetText(), L"item " + std::to_wstring(c.first + j));
            }
        }
        const CRectangle at = list.GetDialog()->GetPosition();
        EXPECT_EQ(at.left, 21);
        EXPECT_EQ(at.top, 97);
        EXPECT_EQ(at.GetWidth(), kButtonWidth);
        // 13 buttons give 13 * 20 + 12 * 4 = 308, and 4 give 92.
        EXPECT_EQ(at.GetHeight(), c.visible * kButtonHeight + (c.visible - 1) * 4) << "no gap below the last";
    }
}

TEST_F(ButtonListTest, AFirstVisibleIndexBeforeTheFirstItemShowsNothing)
{
    Make(4, 0);
    Items(6);
    // Items are bound first, so that the negative indexes have something to clear.
    Scroll(2);
    ASSERT_TRUE(list.GetButton(0)->IsVisible());
    // With -1, button 1 would work out to item 0, yet a negative first index hides the whole pool
    // and not just the buttons before the first item.
    for (const int first : {-1, -4, -100}) {
        Scroll(first);
        for (int j = 0; j < 4; ++j) {
            EXPECT_FALSE(list.GetButton(j)->IsVisible()) << first << " " << j;
            EXPECT_FALSE(list.GetButton(j)->IsEnabled()) << first << " " << j;
            EXPECT_EQ(list.GetButtonItem(j)->pItem, nullptr) << first << " " << j;
        }
    }
    Scroll(0);
    EXPECT_EQ(list.GetButton(3)->GetTextComponent()->GetText(), L"item 3") << "a later scroll shows them again";
}

TEST_F(ButtonListTest, AClickReportsTheAbsoluteIndexOfItsItem)
{
    struct Case {
        int first, button, reported;
    };
    Make(13, 0);
    Items(20);
    for (const Case c : {Case{5, 3, 8}, Case{0, 0, 0}, Case{7, 12, 19}}) {
        Scroll(c.first);
        owner.clicked.clear();
        // The signal passes the button itself, and the list finds its place in the pool from that
        // pointer. The report is first plus place: 5 + 3 = 8, and 7 + 12 = 19, the last item.
        list.GetButton(c.button)->SigClicked().Call(list.GetButton(c.button));
        EXPECT_EQ(owner.clicked, std::vector<int>{c.reported}) << c.first << " " << c.button;
    }
    gui::CButton stranger(CRectangle(0, 0, 10, 10), nullptr, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                          true);
    owner.clicked.clear();
    list.OnButtonItemClicked(&stranger);
    list.OnButtonToggled(&stranger, true);
    EXPECT_TRUE(owner.clicked.empty()) << "a button of no pool is ignored";
}

TEST_F(ButtonListTest, AToggleReleasesTheOthersUnlessManyMayStayDown)
{
    for (int multi : {0, 1}) {
        Make(13, multi);
        Items(20);
        Scroll(5);
        list.GetButton(3)->Toggle();
        list.GetButton(6)->Toggle();
        // First visible 5 gives 5 + 3 = 8 and 5 + 6 = 11 in both modes. With a single selection
        // the second toggle also releases button 3, and that release must not add a third entry.
        EXPECT_EQ(owner.clicked, (std::vector<int>{8, 11})) << multi;
        EXPECT_EQ(list.GetButton(3)->IsDown(), multi == 1) << multi;
        EXPECT_TRUE(list.GetButton(6)->IsDown()) << multi;
        list.GetButton(6)->Toggle();
        EXPECT_FALSE(list.GetButton(6)->IsDown());
        EXPECT_EQ(owner.clicked.size(), 2u) << "a release reports nothing";
    }
}

TEST_F(ButtonListTest, ClearingReleasesEveryButtonAndANewListStartsAtItsFirstItem)
{
    // Multiple selection lets two buttons be down at the same time when the list is cleared.
    Make(13, 1);
    Items(20);
    Scroll(5);
    list.GetButton(2)->Toggle();
    list.GetButton(6)->Toggle();
    list.ClearItem();
    EXPECT_EQ(list.m_nTop, 0);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetItem(0), nullptr);
    list.OnPaint();
    for (int j = 0; j < 13; ++j) {
        EXPECT_FALSE(list.GetButton(j)->IsDown()) << j;
        EXPECT_FALSE(list.GetButton(j)->IsVisible()) << j;
        EXPECT_FALSE(list.GetButton(j)->IsEnabled()) << j;
        EXPECT_EQ(list.GetButtonItem(j)->pItem, nullptr) << j;
    }
    // The clear has put the first index back to 0, so a plain paint without Scroll starts at item
    // 0.
    Items(3);
    list.OnPaint();
    EXPECT_EQ(list.GetButton(0)->GetTextComponent()->GetText(), L"item 0");
}

TEST_F(ButtonListTest, AnIndexPastThePoolAssertsOnceAndANegativeOneIsQuietlyNothing)
{
    Make(13, 0);
    // The capture starts before the call with -1, so the empty text proves that call silent. The
    // pool's valid places are 0 to 12, which makes 13 the first one past it.
    rwstest::ReportCapture reports;
    EXPECT_EQ(list.GetButton(-1), nullptr);
    EXPECT_EQ(reports.Text(), "");
    EXPECT_EQ(list.GetButton(13), nullptr);
    const std::string text = reports.Text();
    // rfind with position 0 only matches at the start, so this checks how the line begins.
    EXPECT_EQ(text.rfind("GetButton (", 0), 0u) << text;
    EXPECT_NE(text.find(") : [ASSERT] Fail"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line";
    EXPECT_NE(list.GetButton(12), nullptr);
}

TEST_F(ButtonListTest, ThePoolGrowsAndShrinksThroughTheOwnerAndAnEmptyPoolHasNoWidth)
{
    // Growing makes the buttons 4 and 5; shrinking gives them back from the end, 5 before 4.
    Make(4, 0, 2);
    list.SetMaxVisible(6);
    EXPECT_EQ(owner.made.size(), 6u);
    list.SetMaxVisible(4);
    EXPECT_EQ(owner.unmade, (std::vector<gui::CButton*>{owner.made[5], owner.made[4]})) << "the two last buttons";

    // Make empties the records, so made[0] to made[12] are this pool's buttons. Shrinking to 4
    // returns 12 down to 4, nine in all.
    Make(13, 0);
    list.SetMaxVisible(4);
    ASSERT_EQ(owner.unmade.size(), 9u) << "the owner takes the nine last buttons back";
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_EQ(owner.unmade[k], owner.made[12 - k]) << k;
    EXPECT_EQ(list.GetMaxVisible(), 4);
    list.OnPaint();
    EXPECT_EQ(list.GetDialog()->GetHeight(), 4 * kButtonHeight + 3 * 4) << "laid out again at the paint";

    // The height formula has no case of its own for an empty pool: 0 * 20 + (0 - 1) * 4 = -4, so
    // the bottom lies 4 above the top.
    list.SetMaxVisible(0);
    list.OnPaint();
    const CRectangle at = list.GetDialog()->GetPosition();
    EXPECT_EQ(at.GetWidth(), 0);
    EXPECT_EQ(at.bottom, at.top - 4) << "its bottom a gap above its top";

    Make(4, 0);
    list.Destroy();
    // Destroying gives the buttons back from the first to the last, the opposite order to
    // shrinking.
    EXPECT_EQ(owner.unmade, owner.made) << "every button goes back to the owner";
    EXPECT_EQ(list.GetDialog(), nullptr);
}

} // namespace
