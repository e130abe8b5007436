// The component base: sibling order, geometry signals and cascades,
// clipping, hit tests, alpha and colour, options and destruction.
#include <gtest/gtest.h>

#include "gui/core/CGuiRenderer.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"

namespace {

using gui::CComponent;

// Writes one line per geometry signal of the components it watches.
class GeometryLog
{
public:
    // Adds a tap that carries the component's name and connects its two handlers. Components
    // watched by the same log write into the same list of lines, so their order shows the order in
    // which the signals came.
    void Watch(CComponent& component, const std::string& name)
    {
        m_taps.push_back(Tap{this, name});
        Tap& tap = m_taps.back();
        m_slots.push_back(component.SigMove().Connect(&tap, &Tap::Move));
        m_slots.push_back(component.SigResize().Connect(&tap, &Tap::Resize));
    }
    std::vector<std::string> lines;

private:
    // A signal handler gets only the numbers, not the component that sent them, so each watched
    // component needs a tap of its own to put a name in front.
    struct Tap {
        GeometryLog* log;
        std::string name;
        void Move(int x, int y) { log->lines.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y)); }
        void Resize(int w, int h)
        {
            log->lines.push_back(name + " resize " + std::to_string(w) + "," + std::to_string(h));
        }
    };
    // The connections hold the address of a tap. A list never moves its elements when it grows; in
    // a vector, watching a second component could leave the first connection pointing at freed
    // memory.
    std::list<Tap> m_taps;
    // Declared after the taps, so the slots are destroyed before the objects they point to.
    std::vector<gui::CSlot> m_slots;
};

// Copies the child list, front first, into a vector that can be compared with a literal one. The
// front is the topmost sibling.
std::vector<CComponent*> Children(const CComponent& c)
{
    return {c.GetChildren().begin(), c.GetChildren().end()};
}

} // namespace

TEST(GuiComponent, SiblingOrderByPriority)
{
    CComponent root(nullptr, nullptr);
    // Children are made with new and not deleted by the test: a parent deletes its children when
    // it is destroyed, and root lives on the stack.
    auto* a = new CComponent(&root, nullptr);
    auto* b = new CComponent(&root, nullptr);
    EXPECT_EQ(Children(root), (std::vector<CComponent*>{b, a})) << "the newest of equal priority is on top";
    a->Raise();
    EXPECT_EQ(Children(root), (std::vector<CComponent*>{a, b}));
    a->Lower();
    EXPECT_EQ(Children(root), (std::vector<CComponent*>{b, a}));
    // Both are taken down from the default of 0x7FFF, so that the next component, built with the
    // default, has to land in front of them.
    a->SetPriority(100);
    b->SetPriority(100);
    auto* top = new CComponent(&root, nullptr);
    EXPECT_EQ(root.GetChildren().front(), top) << "0x7FFF goes above priority 100";
    // Built without a parent so that its priority is already set when AddChild picks its place; 5
    // is below 100 and puts it at the back.
    auto* low = new CComponent(nullptr, nullptr);
    low->SetPriority(5);
    root.AddChild(low);
    EXPECT_EQ(root.GetChildren().back(), low);
    // Adding a child a second time changes nothing: a, b, top and low still make 4.
    root.AddChild(low);
    EXPECT_EQ(root.GetChildren().size(), 4u);
    EXPECT_TRUE(root.HasChild(low));
}

// A component built under a parent is that parent's child once, announced once, and then counts as in the
// tree: adding it again to its parent or above is refused.
TEST(GuiComponent, AComponentBuiltUnderAParentJoinsTheTreeOnce)
{
    struct Added {
        std::vector<CComponent*> seen;
        void Child(CComponent* c) { seen.push_back(c); }
    } added;
    CComponent root(nullptr, nullptr);
    auto* parent = new CComponent(&root, nullptr);
    const gui::CSlot slot = parent->SigChildAdd().Connect(&added, &Added::Child);
    auto* child = new CComponent(parent, nullptr);
    auto* grandchild = new CComponent(child, nullptr);
    EXPECT_EQ(added.seen, (std::vector<CComponent*>{child})) << "only the parent's own child is announced to it";
    EXPECT_EQ(child->GetParent(), parent);
    EXPECT_EQ(grandchild->GetParent(), child);
    EXPECT_TRUE(root.HasChild(grandchild));
    parent->AddChild(child);
    // The grandchild is already in the tree two levels below root. AddChild refuses it instead of
    // lifting it out of its parent; changing parents is the work of SetParent.
    root.AddChild(grandchild);
    EXPECT_EQ(Children(*parent), (std::vector<CComponent*>{child}));
    EXPECT_EQ(Children(*child), (std::vector<CComponent*>{grandchild}));
    EXPECT_EQ(added.seen.size(), 1u) << "a refused add announces nothing";
}

TEST(GuiComponent, GeometrySignalsAndTheMoveCascade)
{
    CComponent root(nullptr, nullptr);
    // Rectangles are left, top, right and bottom, relative to the parent. This one is 100 by 100,
    // which is why the later SetSize(100, 100) is no change.
    auto* parent = new CComponent(CRectangle(10, 20, 110, 120), &root, nullptr);
    auto* child = new CComponent(CRectangle(1, 2, 11, 12), parent, nullptr);
    auto* grandchild = new CComponent(CRectangle(3, 4, 5, 6), child, nullptr);
    GeometryLog log;
    log.Watch(*parent, "parent");
    log.Watch(*child, "child");
    log.Watch(*grandchild, "grandchild");
    // Setting the position it already has sends no signal.
    parent->SetPosition(10, 20);
    EXPECT_TRUE(log.lines.empty());
    parent->SetPosition(11, 20);
    // The signal carries the position from before the move, 10,20 and not 11,20. Components
    // further down are told too, parents first, although their own relative positions stay as they
    // were, because their place on the screen has changed.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"parent move 10,20", "child move 1,2", "grandchild move 3,4"}));
    log.lines.clear();
    parent->SetSize(100, 100);
    EXPECT_TRUE(log.lines.empty());
    parent->SetWidth(50);
    // A resize also reports the old size, and it is not passed on to the children.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"parent resize 100,100"}));
    // Left is 11 + 1 + 3 = 15 and top is 20 + 2 + 4 = 26; the grandchild is 2 by 2.
    EXPECT_EQ(grandchild->GetScreenRect(), CRectangle(15, 26, 17, 28));
    EXPECT_EQ(parent->GetClientRect(), CRectangle(0, 0, 50, 100));
    // The screen position less the grandchild's own origin: 20 - 15 = 5 and 30 - 26 = 4.
    EXPECT_EQ(grandchild->ScreenToClient(CPos(20, 30)), CPos(5, 4));
}

TEST(GuiComponent, ClippingIntersectsWithTheParent)
{
    CComponent root(CRectangle(0, 0, 100, 100), nullptr, nullptr);
    auto* partly = new CComponent(CRectangle(80, 80, 120, 120), &root, nullptr);
    partly->SetClippingMode(true);
    // The rectangle reaches to 120, but the root ends at 100, so right and bottom are cut there.
    EXPECT_EQ(partly->GetClippingRect(), CRectangle(80, 80, 100, 100));
    auto* outside = new CComponent(CRectangle(150, 150, 160, 160), &root, nullptr);
    outside->SetClippingMode(true);
    // With no overlap the result is an empty rectangle. Only left not being less than right is
    // required, so callers should test for that and not for particular numbers.
    const CRectangle clip = outside->GetClippingRect();
    EXPECT_GE(clip.left, clip.right);
    // Clipping mode is off here, so the full rectangle comes back although it lies wholly outside
    // the parent.
    auto* plain = new CComponent(CRectangle(150, 150, 160, 160), &root, nullptr);
    EXPECT_EQ(plain->GetClippingRect(), CRectangle(150, 150, 160, 160));
}

TEST(GuiComponent, HitTestsSkipHiddenAndDisabledSubtrees)
{
    CComponent root(CRectangle(0, 0, 100, 100), nullptr, nullptr);
    // Two siblings cover the same area; the one made later lies on top and is hit first.
    auto* under = new CComponent(CRectangle(0, 0, 50, 50), &root, nullptr);
    auto* over = new CComponent(CRectangle(0, 0, 50, 50), &root, nullptr);
    auto* inner = new CComponent(CRectangle(10, 10, 20, 20), over, nullptr);
    // The deepest component under the point wins: inner inside its rectangle, over beside it, and
    // the root itself where no child is hit.
    EXPECT_EQ(root.GetComponentReverseAt(15, 15), inner);
    EXPECT_EQ(root.GetComponentReverseAt(5, 5), over);
    EXPECT_EQ(root.GetComponentReverseAt(70, 70), &root);
    over->Show(false);
    // Hiding a component takes its children out of the test as well, so the point falls through to
    // the sibling below.
    EXPECT_EQ(root.GetComponentReverseAt(15, 15), under);
    over->Show(true);
    over->Enable(false);
    // A disabled component is passed over with its subtree in the same way, though it is still
    // visible.
    EXPECT_EQ(root.GetChildComponentReverseAt(15, 15), under);
    // The result has one hex digit per direction: 1 or 2 in the low digit for left or right of the
    // rectangle, 1 or 2 in the high digit for above or below, and 0 for inside. Left of it and
    // above it together give 0x11. The right and bottom edges are already outside, so x = 100
    // gives 2.
    EXPECT_EQ(root.PosInRect(-1, -1), 0x11);
    EXPECT_EQ(root.PosInRect(100, 5), 2);
    EXPECT_EQ(root.PosInRect(5, 100), 0x20);
    EXPECT_EQ(root.PosInRect(5, 5), 0);
}

TEST(GuiComponent, AlphaAndColourReachTheChildren)
{
    CComponent root(nullptr, nullptr);
    auto* child = new CComponent(&root, nullptr);
    // With 0 as the last argument the value goes to the children only, and the root stays at 255.
    // With 1, as in the SetColor call below, the component takes the value too.
    root.SetAlpha(128, 0);
    EXPECT_EQ(root.GetAlpha(), 255);
    EXPECT_EQ(child->GetAlpha(), 128);
    root.SetColor(1, 2, 3, 1);
    // The first argument lands in the lowest byte, so 1, 2, 3 reads as 0x030201.
    EXPECT_EQ(root.GetColor(), 0x030201u);
    EXPECT_EQ(child->GetColor(), 0x030201u);
}

TEST(GuiComponent, ScriptOptions)
{
    CComponent component(CRectangle(5, 5, 9, 9), nullptr, nullptr);
    gui::CComponentOptions none;
    component.SigSetOptions().Call(none);
    // Options that are absent count as 0 rather than leaving things alone: the rectangle the
    // component was built with is replaced.
    EXPECT_EQ(component.GetPosition(), CRectangle(0, 0, 0, 0));
    gui::CComponentOptions options;
    // Numbers may come with decimals, the form that script arithmetic writes; "12.00" is read as
    // 12.
    options.AddOption("x", "12.00");
    options.AddOption("y", "3");
    options.AddOption("width", "40");
    options.AddOption("height", "20");
    options.AddOption("visible", "1");
    options.AddOption("enabled", "false");
    // A priority keeps only 16 bits: 65537 is 0x10001, which leaves 1.
    options.AddOption("priority", "65537");
    options.AddOption("tab_id", "4");
    options.AddOption("render_top", "true");
    options.AddOption("clipping", "on");
    options.AddOption("description", "about");
    // The text is read as UTF-8: C3 A9 is one character, and the C3 at the end lacks its second
    // byte.
    options.AddOption("tooltip", "\xC3\xA9t\xC3");
    component.SigSetOptions().Call(options);
    // Width and height become edges: 12 + 40 = 52 and 3 + 20 = 23.
    EXPECT_EQ(component.GetPosition(), CRectangle(12, 3, 52, 23));
    EXPECT_TRUE(component.IsVisible());
    EXPECT_FALSE(component.IsEnabled());
    EXPECT_EQ(component.GetPriority(), 1);
    EXPECT_EQ(component.GetTabID(), 4);
    EXPECT_TRUE(component.GetRenderTop());
    EXPECT_TRUE(component.IsClipped());
    EXPECT_EQ(component.GetDescription(), "about");
    EXPECT_EQ(component.GetToolTip(), std::wstring(L"\u00E9t\u00C3")) << "an incomplete sequence keeps its byte";

    // Edges past the integer range stop at its end instead of wrapping.
    gui::CComponentOptions far;
    far.AddOption("x", "2147483600");
    far.AddOption("y", "-2147483600");
    far.AddOption("width", "1000");
    far.AddOption("height", "-1000");
    component.SigSetOptions().Call(far);
    // 2147483600 + 1000 is 953 past the largest int, and the bottom edge is 952 below the
    // smallest. Wrapping would put the edges on the opposite side of the origin.
    EXPECT_EQ(component.GetPosition().right, INT32_MAX);
    EXPECT_EQ(component.GetPosition().bottom, INT32_MIN);
}

TEST(GuiComponent, PaintOrderAndHiddenSubtrees)
{
    struct Painter {
        std::string* log;
        char tag;
        void Paint() { *log += tag; }
    };
    std::string log;
    CComponent root(nullptr, nullptr);
    // The newer b lies above a, and c is inside b. A component paints itself first and then its
    // children from the bottom up, which gives R, A, B, C.
    auto* a = new CComponent(&root, nullptr);
    auto* b = new CComponent(&root, nullptr);
    auto* c = new CComponent(b, nullptr);
    Painter pr{&log, 'R'}, pa{&log, 'A'}, pb{&log, 'B'}, pc{&log, 'C'};
    gui::CSlot s1 = root.SigPaint().Connect(&pr, &Painter::Paint);
    gui::CSlot s2 = a->SigPaint().Connect(&pa, &Painter::Paint);
    gui::CSlot s3 = b->SigPaint().Connect(&pb, &Painter::Paint);
    gui::CSlot s4 = c->SigPaint().Connect(&pc, &Painter::Paint);
    root.Paint();
    EXPECT_EQ(log, "RABC") << "the top child is painted last";
    log.clear();
    b->Show(false);
    root.Paint();
    EXPECT_EQ(log, "RA");
    // IsVisible gives the component's own flag, which hiding the parent does not touch;
    // IsVisibleTruly also takes the parents into account.
    EXPECT_FALSE(c->IsVisibleTruly());
    EXPECT_TRUE(c->IsVisible());
}

// What a parent paints before a visible cover is drawn as hidden draws, the cover and what follows it as shown;
// a cover that stops covering (a page fading out) or is not shown hides nothing, and a cover inside a hidden
// part leaves it hidden.
TEST(GuiComponent, WhatLiesUnderACoverIsDrawnHidden)
{
    std::string log;
    // Writes its letter in lower case when the renderer is in hidden draws: adding 32 turns an
    // ASCII capital into its small letter. One string thus shows both order and state.
    struct Painter {
        std::string* log;
        char tag;
        void Paint() { *log += gui::g_GuiRenderer.HiddenDraws() ? char(tag + 32) : tag; }
    };
    CComponent root(nullptr, nullptr);
    auto* a = new CComponent(&root, nullptr);
    auto* page = new CComponent(&root, nullptr);
    auto* c = new CComponent(&root, nullptr);
    auto* inner = new CComponent(a, nullptr);
    auto* innerCover = new CComponent(a, nullptr);
    bool covers = true;
    // The function is asked anew at each paint. It holds covers by reference, so changing that
    // variable is enough to turn the cover on or off for the next Paint.
    page->SetCoversWhatIsUnder([&covers] { return covers; });
    Painter pa{&log, 'A'}, pp{&log, 'P'}, pc{&log, 'C'}, pi{&log, 'I'}, pj{&log, 'J'};
    gui::CSlot s1 = a->SigPaint().Connect(&pa, &Painter::Paint);
    gui::CSlot s2 = page->SigPaint().Connect(&pp, &Painter::Paint);
    gui::CSlot s3 = c->SigPaint().Connect(&pc, &Painter::Paint);
    gui::CSlot s4 = inner->SigPaint().Connect(&pi, &Painter::Paint);
    gui::CSlot s5 = innerCover->SigPaint().Connect(&pj, &Painter::Paint);
    root.Paint();
    // Component a and its two children are painted before the page and so lie under it. The page
    // itself and c above it are shown.
    EXPECT_EQ(log, "aijPC");
    // The hidden state belongs to the one global renderer, so Paint has to leave it switched off
    // or later draws elsewhere would be lost.
    EXPECT_FALSE(gui::g_GuiRenderer.HiddenDraws());
    log.clear();
    covers = false;
    root.Paint();
    EXPECT_EQ(log, "AIJPC");
    log.clear();
    covers = true;
    // A hidden page neither paints nor covers, even though its function still returns true.
    page->Show(false);
    root.Paint();
    EXPECT_EQ(log, "AIJC");
    log.clear();
    page->Show(true);
    // When painting reaches the inner cover, it may end only its own hiding. Its letter stays
    // small because the page above still covers the whole of a; capitals must not come back before
    // the page.
    innerCover->SetCoversWhatIsUnder([] { return true; });
    root.Paint();
    EXPECT_EQ(log, "aijPC") << "a cover under a cover hides what is under both";
    EXPECT_FALSE(gui::g_GuiRenderer.HiddenDraws());
}

TEST(GuiComponent, DestructionTellsParentAndSignals)
{
    struct Watcher {
        std::vector<CComponent*> removed, before;
        void Removed(CComponent* c) { removed.push_back(c); }
        void Before(CComponent* c) { before.push_back(c); }
    };
    // Declared before root, so that it is still alive for whatever root signals when it is
    // destroyed at the end of the test.
    Watcher w;
    CComponent root(nullptr, nullptr);
    auto* child = new CComponent(&root, nullptr);
    // The child gets a child of its own, which is deleted along with it. Neither list may name it,
    // since both hold the deleted component only.
    new CComponent(child, nullptr);
    gui::CSlot s1 = root.SigChildRemove().Connect(&w, &Watcher::Removed);
    gui::CSlot s2 = child->SigBeforeRemove().Connect(&w, &Watcher::Before);
    delete child;
    // The pointer is compared as an address and not followed; the object is already gone.
    EXPECT_EQ(w.removed, std::vector<CComponent*>{child});
    EXPECT_EQ(w.before, std::vector<CComponent*>{child});
    EXPECT_TRUE(root.GetChildren().empty());
}

TEST(GuiComponent, SetParentMovesAndRefusesCycles)
{
    CComponent root(nullptr, nullptr);
    auto* a = new CComponent(CRectangle(10, 10, 20, 20), &root, nullptr);
    auto* b = new CComponent(CRectangle(50, 50, 60, 60), &root, nullptr);
    GeometryLog log;
    log.Watch(*a, "a");
    a->SetParent(b, 1);
    EXPECT_EQ(a->GetParent(), b);
    EXPECT_EQ(root.GetChildren().size(), 1u);
    // The position relative to the parent is kept, so the component moves on the screen: 50 + 10 =
    // 60.
    EXPECT_EQ(a->GetScreenRect(), CRectangle(60, 60, 70, 70));
    // The move is signalled with the unchanged relative position, because the place on the screen
    // is a different one.
    EXPECT_EQ(log.lines, std::vector<std::string>{"a move 10,10"});
    b->SetParent(a, 1);
    EXPECT_EQ(b->GetParent(), &root) << "a component cannot move into its own subtree";
    // A null parent is refused as well; SetParent is no way to take a component out of the tree.
    a->SetParent(nullptr, 1);
    EXPECT_EQ(a->GetParent(), b);
}
