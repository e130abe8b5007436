// The line tree: lines follow a pre-order walk of the expanded part, the
// lines in view are shown at their rows, the scroll range follows the line
// count, and the tree deletes every node it owns.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"

namespace {

// Counts the nodes alive, raised and lowered by CountedNode, so the tests can see what the tree
// deletes and what it refuses. The fixture builds a tree five lines high on a dialog, and the
// tests add, expand, scroll and delete, then compare shown ids, line numbers and the scroll range.
// Nothing resets the counter between tests, so each must end with its nodes deleted, at the latest
// by the Destroy in TearDown.
int g_liveNodes = 0;

class CountedNode : public CGuiLineTreeNode
{
public:
    CountedNode(CGuiLineTree* tree, int id) : CGuiLineTreeNode(tree, id) { ++g_liveNodes; }
    ~CountedNode() override { --g_liveNodes; }
};

class LineTreeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        parent = MakeDialog("LineTreeParent");
        CRectangle rect(10, 10, 210, 110); // 100 high: (100 + 4) / 20 = 5 lines
        // Lines are 18 high with a gap of 2, the indent is 16 and the scroll bar 12 wide. Create
        // writes the scroll bar's rectangle back into rect, which is why it is saved afterwards.
        ASSERT_TRUE(tree.Create(rect, parent->GetComponent("dlgMain"), 18, 2, 16, 12));
        scrollRect = rect;
    }
    void TearDown() override
    {
        // The tree sits on a dialog of the base fixture, so it goes first. A test may already have
        // destroyed it, so a second Destroy has to do nothing.
        tree.Destroy();
        dlgtest::GuiFixture::TearDown();
    }
    // n top-level nodes with ids 1 … n.
    void AddTop(int n)
    {
        // The tree takes ownership of the new nodes; parent id -1 means the root.
        for (int id = 1; id <= n; ++id)
            tree.AddNode(new CountedNode(&tree, id), -1);
    }
    std::vector<int> Shown() const
    {
        std::vector<int> ids;
        Collect(tree.GetRootNode(), ids);
        return ids;
    }
    static void Collect(const CGuiLineTreeNode* node, std::vector<int>& ids)
    {
        for (const CGuiLineTreeNode* child : node->GetChildren()) {
            if (child->IsShow())
                ids.push_back(child->GetID());
            // Goes below hidden nodes too, so a child wrongly left shown under a collapsed parent
            // would appear in the list.
            Collect(child, ids);
        }
    }
    dlgtest::PlainDialog* parent = nullptr;
    CGuiLineTree tree;
    CRectangle scrollRect;
};

TEST_F(LineTreeTest, ShowsTheLinesInViewAtTheirRowsAndTheScrollBarAlongTheRightEdge)
{
    EXPECT_EQ(tree.GetVisibleLineCount(), 5);
    // Relative to the tree, which is 200 wide: 200 - 12 = 188.
    EXPECT_EQ(scrollRect.left, 188);
    EXPECT_EQ(scrollRect.right, 200);
    EXPECT_EQ(scrollRect.bottom, 100);
    AddTop(8);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(tree.FindNode(id)->GetPosY(), (id - 1) * 20) << id;
    // 8 lines less the 5 in view.
    EXPECT_EQ(tree.GetScrollBar()->GetMaxValue(), 3);

    // Only the bar is moved; the tree has to follow it.
    tree.GetScrollBar()->SetValue(3, 1);
    EXPECT_EQ(tree.GetScrollOffset(), 3);
    EXPECT_EQ(Shown(), (std::vector<int>{4, 5, 6, 7, 8}));
    // A line number is the place in the walk, counted from 1, less the scroll offset: node 4 gives
    // 4 - 3 = 1, node 1 gives 1 - 3 = -2. Numbers 1 to 5 are in view.
    EXPECT_EQ(tree.FindNode(4)->GetLineID(), 1);
    EXPECT_EQ(tree.FindNode(4)->GetPosY(), 0);
    EXPECT_EQ(tree.FindNode(1)->GetLineID(), -2);
}

TEST_F(LineTreeTest, ScrollRangeFollowsTheLinesAndResetsWhenEverythingFits)
{
    AddTop(3);
    EXPECT_EQ(tree.GetScrollBar()->GetMaxValue(), 0); // 3 - 5 is raised to 0
    tree.ClearNodes();
    EXPECT_EQ(g_liveNodes, 0);

    // Two groups of three: 8 lines expanded, scrolled to the end.
    for (int group : {1, 2}) {
        tree.AddNode(new CountedNode(&tree, group), -1);
        for (int i = 0; i < 3; ++i)
            tree.AddNode(new CountedNode(&tree, group * 10 + i), group);
        tree.FindNode(group)->Expand(1);
    }
    EXPECT_EQ(tree.GetScrollBar()->GetMaxValue(), 3);
    tree.OnScrollChanged(3);
    // The old offset of 3 would leave blank rows, so it must fall back to 0 along with the range.
    tree.FindNode(1)->Expand(0); // 5 lines left, all fit
    EXPECT_EQ(tree.GetScrollOffset(), 0);
    EXPECT_EQ(tree.GetScrollBar()->GetMaxValue(), 0);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 20, 21, 22}));
    // Hidden under a collapsed parent, the children keep their old lines.
    EXPECT_FALSE(tree.FindNode(10)->IsShow());
    // Second in the walk while the offset was 3: 2 - 3 = -1.
    EXPECT_EQ(tree.FindNode(10)->GetLineID(), -1);

    tree.FindNode(2)->Expand(0);
    tree.FindNode(1)->Expand(1);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 10, 11, 12, 2}));
    // Expanding numbers it afresh: second in the walk, offset 0.
    EXPECT_EQ(tree.FindNode(10)->GetLineID(), 2);

    // Clearing leaves the range until the next change.
    for (int id = 3; id <= 6; ++id)
        tree.AddNode(new CountedNode(&tree, id), -1);
    // Nine lines are expanded by now: node 1 with its three children, and 2 to 6.
    const int range = tree.GetScrollBar()->GetMaxValue();
    EXPECT_GT(range, 0);
    tree.ClearNodes();
    EXPECT_EQ(tree.GetScrollBar()->GetMaxValue(), range);
    EXPECT_EQ(g_liveNodes, 0);
}

TEST_F(LineTreeTest, IndentsByDepthFindsBelowTheRootAndDeletesWholeSubtrees)
{
    tree.AddNode(new CountedNode(&tree, 1), -1);
    tree.AddNode(new CountedNode(&tree, 2), 1);
    tree.FindNode(2)->AddChildNode(new CountedNode(&tree, 3));
    // Held by a smart pointer because a refused node stays the caller's to delete.
    auto orphan = std::make_unique<CountedNode>(&tree, 4);
    tree.AddNode(orphan.get(), 99); // no such parent: not taken
    tree.AddNode(nullptr, -1);
    EXPECT_EQ(orphan->GetParent(), nullptr);
    orphan.reset();
    EXPECT_EQ(g_liveNodes, 3);
    // Each level below the top adds one indent of 16.
    EXPECT_EQ(tree.FindNode(1)->GetPosX(), 0);
    EXPECT_EQ(tree.FindNode(2)->GetPosX(), 16);
    EXPECT_EQ(tree.FindNode(3)->GetPosX(), 32);
    // The root is named by -1 when adding, but a search never returns it.
    EXPECT_EQ(tree.FindNode(-1), nullptr);
    EXPECT_EQ(tree.FindNode(4), nullptr);

    // Takes node 3 along with its parent, so the count drops from 3 to 1.
    tree.DeleteNode(2);
    EXPECT_EQ(g_liveNodes, 1);
    EXPECT_EQ(tree.FindNode(3), nullptr);
    // An unknown id is ignored.
    tree.DeleteNode(42);
    tree.AddNode(new CountedNode(&tree, 5), 1);
    tree.Destroy();
    EXPECT_EQ(g_liveNodes, 0);
    EXPECT_EQ(tree.GetDialog(), nullptr);
}

} // namespace
