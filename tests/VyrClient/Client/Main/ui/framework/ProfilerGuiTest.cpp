// The profiler window over a small profile tree: shares of the parent, the
// "UnLogged" rest, the scroll range, stepping in by a click, a long node name.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLProfilerGui.h"
#include "core/QelProfile.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

#include <deque>
#include <string>

namespace {

// Builds small branches in the process-wide profile tree with fixed times and call counts, points
// the window's iterator at them and reads the cells as text. The tree outlives each test, so every
// branch gets a name of its own and the frame counter is put back afterwards.
class ProfilerGuiTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        savedFrames = CProfileManager::FrameCounter;
        // One frame makes the figures independent of how many frames the process has counted so
        // far.
        CProfileManager::FrameCounter = 1;
    }
    void TearDown() override
    {
        CProfileManager::FrameCounter = savedFrames;
        dlgtest::GuiFixture::TearDown();
    }
    // A fresh node under the root (the root keeps its children for the process), entered by the window.
    CProfileNode* ProfilerNodeUnderRoot(CQelPLProfilerGui& window, float seconds, int calls)
    {
        // The running number keeps names apart within the process and the process id between
        // processes.
        names.push_back("profiler_test_" + std::to_string(names.size()) + "_" + std::to_string(::getpid()));
        CProfileNode* node = CProfileManager::Root.Add_Child(names.back().c_str());
        node->TotalTime = seconds;
        node->TotalCalls = calls;
        // Enter_Child takes a position, not a node, so the siblings are counted until the new node
        // turns up. Earlier tests leave their branches under the root, so the position is not
        // fixed.
        int index = 0;
        for (CProfileNode* c = CProfileManager::Root.Get_Child(); c && c != node; c = c->Get_Sibling())
            ++index;
        // The iterator is set back to the root first, because the index just counted is valid only
        // there.
        window.Iterator() = CProfileManager::Get_Iterator();
        window.Iterator().Enter_Child(index);
        return node;
    }
    CProfileNode* ProfilerChild(CProfileNode* parent, float seconds, int calls)
    {
        names.push_back("child_" + std::to_string(names.size()));
        CProfileNode* node = parent->Add_Child(names.back().c_str());
        node->TotalTime = seconds;
        node->TotalCalls = calls;
        return node;
    }
    static void ProfilerShow(int flag)
    {
        // The payload is a local, which works because the message is handled before _SendMsg
        // returns; the tests read the window straight afterwards.
        SQelPLEventShowProfilerGui show{flag};
        RWS::CMsg msg(g_EventShowProfilerGui, &show);
        RWS::_SendMsg(msg);
    }
    static std::wstring ProfilerCell(CQelPLProfilerGui& window, int row, int column)
    {
        return window.GetItem(row).GetBox(column)->GetText();
    }
    int savedFrames = 0;
    // A deque does not move its strings when it grows, so the pointers passed to Add_Child stay
    // valid. It is static because the root's nodes outlive the fixture.
    static inline std::deque<std::string> names;
};

TEST_F(ProfilerGuiTest, SharesOfTheParentAndTheUnloggedRest)
{
    CQelPLProfilerGui window("ProfilerGui");
    ASSERT_EQ(window.Create(), 1);
    EXPECT_FALSE(window.IsShow());
    // The iterator is entered before the window is shown, so the first fill already lists this
    // parent's children.
    CProfileNode* parent = ProfilerNodeUnderRoot(window, 0.010f, 1);
    ProfilerChild(parent, 0.002f, 1);
    ProfilerChild(parent, 0.006f, 2);
    ProfilerShow(1);
    EXPECT_TRUE(window.IsShow());
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->GetUpdateCount(&window), 1);
    // The count covers the children only; the "UnLogged" row that follows them is not included.
    ASSERT_EQ(window.GetCount(), 2);
    EXPECT_EQ(window.GetScrollBar()->GetMaxValue(), 0);
    // Shares use the time per call: 2 ms of the parent's 10 ms is 20 percent. The second child
    // took 6 ms in 2 calls, so it counts 3 ms and 30 percent, and the rest is 100 - 20 - 30 = 50.
    EXPECT_EQ(ProfilerCell(window, 0, 1), L"20.0000");
    EXPECT_EQ(ProfilerCell(window, 1, 1), L"30.0000");
    EXPECT_EQ(ProfilerCell(window, 1, 3), L"3.0000");
    EXPECT_EQ(ProfilerCell(window, 1, 4), L"2.0000");
    EXPECT_EQ(ProfilerCell(window, 2, 0), L"UnLogged");
    EXPECT_EQ(ProfilerCell(window, 2, 1), L"50.0000");
    EXPECT_EQ(window.GetCurrentName(), std::string(parent->Get_Name()));

    ProfilerShow(0);
    EXPECT_FALSE(window.IsShow());
    // One update pass runs before the check, so the window may leave the list during that pass and
    // not at the moment it is hidden.
    CQelPLGuiManager::GetInstance()->Update(0.0f);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->GetUpdateCount(&window), -1) << "off the update list";
    window.Destroy();
}

TEST_F(ProfilerGuiTest, TwelveChildrenScrollToTheUnloggedRow)
{
    CQelPLProfilerGui window("ProfilerGui");
    ASSERT_EQ(window.Create(), 1);
    CProfileNode* parent = ProfilerNodeUnderRoot(window, 0.1f, 1);
    for (int i = 0; i < 12; ++i)
        ProfilerChild(parent, 0.001f, 1);
    ProfilerShow(1);
    // Twelve children and the "UnLogged" row make 13 rows, of which 9 fit, so 13 - 9 = 4 steps
    // remain. Scrolled by 4, the last visible row, 8, shows entry 12, the rest.
    EXPECT_EQ(window.GetScrollBar()->GetMaxValue(), 4);
    window.GetScrollBar()->SetValue(4, 1);
    EXPECT_EQ(ProfilerCell(window, 8, 0), L"UnLogged");
    window.Destroy();
}

// The scroll bar draws its track, its slider and its two buttons in their colours: without them it shows nothing.
// Their alpha follows the bar's (an empty range dims it), so only the colours are compared.
TEST_F(ProfilerGuiTest, TheScrollBarDrawsItsTrackSliderAndButtons)
{
    CQelPLProfilerGui window("ProfilerGui");
    ASSERT_EQ(window.Create(), 1);
    ProfilerShow(1);
    gui::CScrollBar* bar = window.GetScrollBar();
    struct Rgb {
        int r, g, b;
        bool operator==(const Rgb&) const = default;
    };
    // Turns a surface list into plain colours. Comparing whole vectors also pins the number of
    // surfaces, so a missing or doubled one fails.
    const auto colours = [](const std::list<gui::CSurface>& list) {
        std::vector<Rgb> out;
        for (const gui::CSurface& s : list)
            out.push_back({s.m_DrawShot.uRed, s.m_DrawShot.uGreen, s.m_DrawShot.uBlue});
        return out;
    };
    EXPECT_EQ(colours(bar->GetLayoutSurfaces()), (std::vector<Rgb>{{102, 51, 51}}));
    EXPECT_EQ(colours(bar->GetSliderSurfaces()), (std::vector<Rgb>{{204, 255, 255}}));
    for (const gui::CSurface& s : bar->GetLayoutSurfaces())
        EXPECT_EQ(s.m_DrawShot.rtRect.GetWidth(), 5);
    for (const gui::CSurface& s : bar->GetSliderSurfaces()) {
        EXPECT_EQ(s.m_DrawShot.rtRect.GetWidth(), 5);
        EXPECT_EQ(s.m_DrawShot.rtRect.GetHeight(), 5);
    }
    for (gui::CButton* button : {bar->GetDecreaseButton(), bar->GetIncreaseButton()}) {
        EXPECT_EQ(colours(*button->GetSurfaceUp()), (std::vector<Rgb>{{102, 102, 102}}));
        EXPECT_EQ(colours(*button->GetSurfaceDown()), (std::vector<Rgb>{{102, 255, 255}}));
        EXPECT_EQ(colours(*button->GetSurfaceFocus()), (std::vector<Rgb>{{102, 204, 204}}));
        for (const gui::CSurface& s : *button->GetSurfaceUp())
            EXPECT_EQ(s.m_DrawShot.rtRect.GetWidth(), 5);
    }
    window.Destroy();
}

// Pressing one row and releasing on another enters nothing; the same row steps in.
TEST_F(ProfilerGuiTest, AClickOnARowStepsIntoThatChild)
{
    CQelPLProfilerGui window("ProfilerGui");
    ASSERT_EQ(window.Create(), 1);
    CProfileNode* parent = ProfilerNodeUnderRoot(window, 0.1f, 1);
    ProfilerChild(parent, 0.01f, 1);
    CProfileNode* second = ProfilerChild(parent, 0.01f, 1);
    // Gives the second child exactly one child, so the count after stepping in differs from the
    // parent's two.
    ProfilerChild(second, 0.001f, 1);
    ProfilerShow(1);
    const auto click = [&](bool down, int row) {
        CKey key;
        key.m_fX = 10.0f;
        // Rows are 20 high from the top of the window, and the added 5 lands inside the row: row 1
        // is pressed at y = 25.
        key.m_fY = 20.0f * row + 5.0f;
        down ? window.OnMouseDown(key) : window.OnMouseUp(key);
    };
    click(true, 0);
    click(false, 1);
    EXPECT_EQ(window.GetCurrentName(), std::string(parent->Get_Name()));
    click(true, 1);
    click(false, 1);
    EXPECT_EQ(window.GetCurrentName(), std::string(second->Get_Name()));
    EXPECT_EQ(window.GetCount(), 1);
    // Going up returns to the parent that was left, not to the root.
    window.OnClickedBtnUpperExplore(nullptr);
    EXPECT_EQ(window.GetCurrentName(), std::string(parent->Get_Name()));
    window.Destroy();
}

TEST(SQelProfileNode, ANameKeeps127CharactersAndItsTerminator)
{
    SQelProfileNode node;
    const std::string name(300, 'n');
    // 300 characters are cut to 127, leaving room for the terminator.
    node.SetName(name.c_str());
    EXPECT_EQ(std::string(node.chName), name.substr(0, 127));
    // The buffer is full at this point, so a null name has to clear the old text and not merely be
    // ignored.
    node.SetName(nullptr);
    EXPECT_EQ(node.chName[0], '\0');
}

} // namespace
