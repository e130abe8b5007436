// The hypertext command language into pages, nodes and links, and the hypertext
// box's scroll bar, presses and wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/CAttrNode.h"
#include "gui/core/CColorNode.h"
#include "gui/richtext/CHyperTextBox.h"
#include "gui/richtext/CHyperTextBox_Generic.h"
#include "gui/core/CHyperTextBuilder.h"
#include "gui/core/CLinkNode.h"
#include "gui/core/CResourceManager.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CSentenceNode.h"
#include "gui/core/CTextNode.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/HyperTextWriter.h"

namespace {
// The defaulted comparison lets whole vectors of nodes be checked in one expectation.
struct HyperNodeView {
    int type;
    std::string text;
    bool operator==(const HyperNodeView&) const = default;
};

// Flattens a page's children into type and text, in page order, so that a test can compare them
// with a literal list.
std::vector<HyperNodeView> HyperChildren(const gui::CTextNode* page)
{
    std::vector<HyperNodeView> out;
    for (const gui::CNode* n : page->m_Children)
        out.push_back({n->GetType(), n->GetString()});
    return out;
}

class GuiHyperText : public ::testing::Test
{
protected:
    gui::CHyperTextBuilder builder;
    TempFolder folder{"vyr_gui_hyper_"};
    // Writes the script to disk and parses it from there, so a test covers the file reading as
    // well. The result is the builder's own.
    bool Build(const vyr_guiscript::HyperTextWriter& writer)
    {
        writer.Write("pages.txt");
        return builder.Build("pages.txt");
    }
};

TEST_F(GuiHyperText, PagesChildrenAndTheirChain)
{
    vyr_guiscript::HyperTextWriter w;
    // The page called next is named here before it is defined, both as the following page and as a
    // link target, so names have to be resolved after the whole script is read.
    w.Comment("guide").Page("intro", "", "next").Text("Hello").Tab().Text("world").LineFeed();
    w.Link("next", "a", "b").Color(255, 0, 0, 0, 0, 255).Attribute("RL").Attribute("R L").LineFeed();
    // Commands work in lower case too, and the words after a page's name on the same line are
    // dropped. The p command sets the previous page. Text after the e command does not reach the
    // page.
    w.Raw("/t<next> ignored words\n/p<intro>\nOn 3/4 it rained\n").Raw("/e").Text("after the end\n");
    ASSERT_TRUE(Build(w));
    const gui::CHyperText& model = builder.GetHyperText();
    gui::CTextNode* intro = model.GetText("intro");
    gui::CTextNode* next = model.GetText("next");
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(next, nullptr);
    // Type 4 is text, 0 a tab or line feed, 6 a link, 2 a colour and 3 an attribute. Colours and
    // attributes have no text of their own.
    EXPECT_EQ(
        HyperChildren(intro),
        (std::vector<HyperNodeView>{
            {4, "Hello"}, {0, "\t"}, {4, "world"}, {0, "\n"}, {6, "next"}, {2, ""}, {3, ""}, {3, ""}, {0, "\n"}}));
    auto it = intro->m_Children.begin();
    EXPECT_EQ((*it)->m_pPrev, nullptr);
    EXPECT_EQ((*it)->m_pNext, *std::next(it));
    // Four steps lead to the link; the pre-increments below then walk on to the colour and the two
    // attributes.
    std::advance(it, 4);
    auto* link = static_cast<gui::CLinkNode*>(*it);
    EXPECT_EQ(link->m_pTarget, next);
    EXPECT_EQ(link->m_strSecond, "a");
    EXPECT_EQ(link->m_strThird, "b");
    auto* color = static_cast<gui::CColorNode*>(*++it);
    // Each colour keeps red in its lowest byte, so 255, 0, 0 reads 0x0000FF and 0, 0, 255 reads
    // 0xFF0000.
    EXPECT_EQ(color->m_uFirst, 0x0000FFu);
    EXPECT_EQ(color->m_uSecond, 0xFF0000u);
    EXPECT_EQ(static_cast<gui::CAttrNode*>(*++it)->m_uAttr, 20u);
    // The blank between the letters counts as a flag of its own: 20 + 8 = 28.
    EXPECT_EQ(static_cast<gui::CAttrNode*>(*++it)->m_uAttr, 28u);
    EXPECT_EQ(intro->GetNextPage(), next);
    EXPECT_EQ(next->GetPrevPage(), intro);
    EXPECT_EQ(intro->GetPrevPage(), nullptr);
    // A slash ends the sentence and starts a command.
    EXPECT_EQ(HyperChildren(next), (std::vector<HyperNodeView>{{4, "On 3"}, {4, " it rained"}, {0, "\n"}}));
}

TEST_F(GuiHyperText, OddInputMakesNothingAndStillEnds)
{
    // Text and commands ahead of the first page make no nodes, and neither does a page command
    // with an empty or absent name. The last case feeds in runs of 3000 letters, and its total of
    // four shows that they are not cut into many pieces.
    struct Case {
        std::string text;
        size_t nodes;
    } cases[] = {
        {"before any page\n/L<x>/C<1><2>", 0},
        {"/T<>\n/T", 0},
        {"/T<p>\ntrailing text", 1},
        {"/T<p>\n<<<\n", 2},
        {"/T<p>\n/C<1,2,3>", 1},
        {"/T<p>\n" + std::string(3000, 'x') + "\n/L<" + std::string(3000, 'y') + ">\n", 4},
    };
    for (const Case& c : cases) {
        // Each case gets its own builder so that node counts do not add up across cases.
        gui::CHyperTextBuilder fresh;
        vyr_guiscript::HyperTextWriter().Raw(c.text).Write("odd.txt");
        ASSERT_TRUE(fresh.Build("odd.txt"));
        EXPECT_EQ(fresh.GetHyperText().GetNodes().size(), c.nodes) << c.text.substr(0, 40);
    }
    EXPECT_FALSE(builder.Build("missing.txt"));
    EXPECT_EQ(builder.Parse(nullptr), 0);
}

TEST_F(GuiHyperText, TheFirstPageOfANameWins)
{
    vyr_guiscript::HyperTextWriter w;
    w.Page("a").Text("one\n").Page("a").Text("two\n").Page("b", "a").Link("a");
    ASSERT_TRUE(Build(w));
    // A lookup by name finds the first page called a, and the back reference of page b leads to
    // that same page.
    gui::CTextNode* a = builder.GetHyperText().GetText("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_Children.front()->GetString(), "one");
    EXPECT_EQ(builder.GetHyperText().GetText("b")->GetPrevPage(), a);
}

class GuiHyperTextBox : public ::testing::Test
{
protected:
    std::unique_ptr<gui::CComponent> root = std::make_unique<gui::CComponent>(nullptr, nullptr);
    // Makes a box of 200 by 100 and feeds it its options through the signal, the way the tests
    // expect size and scroll bar to be set.
    gui::CHyperTextBox* Box()
    {
        auto* box = new gui::CHyperTextBox(root.get(), nullptr, 0);
        gui::CComponentOptions o;
        o.AddOption("width", 200);
        o.AddOption("height", 100);
        o.AddOption("surface", "ignored");
        o.AddOption("vertical_scroll", "true");
        box->SigSetOptions().Call(o);
        return box;
    }
};

TEST_F(GuiHyperTextBox, BarAlongTheRightEdgeAndStyle)
{
    gui::CHyperTextBox* box = Box();
    // The bar is 16 wide and sits against the right edge: 200 - 16 = 184.
    EXPECT_EQ(box->GetVerticalScrollBar()->GetPosition(), CRectangle(184, 0, 200, 100));
    EXPECT_EQ(box->GetVerticalScrollBar()->GetSliderRect().GetWidth(), 16);
    // The bar exists from the start but stays hidden until it is shown.
    EXPECT_FALSE(box->GetVerticalScrollBar()->IsVisible());
    EXPECT_EQ(box->GetStyle(), 4u);
    EXPECT_TRUE(box->GetImpl()->m_Surfaces.empty());
}

TEST_F(GuiHyperTextBox, WheelMovesAVisibleBarByThirtiethsOfItsDelta)
{
    gui::CHyperTextBox* box = Box();
    gui::CScrollBar* bar = box->GetVerticalScrollBar();
    CPos pos{};
    bar->SetValue(10, 0);
    // The bar is still hidden, so the wheel leaves its value at 10.
    box->SigMouseWheel().Call(0, short(120), pos);
    EXPECT_EQ(bar->GetValue(), 10);
    bar->Show(true);
    // The cases share one bar, and each starts from the value the last one left. A delta of 120
    // moves it by 120 / 30 = 4, from 10 to 6. 29 / 30 is 0 in whole numbers, so nothing moves.
    // -3000 would lead to 10 + 100 = 110 and is held at 100.
    struct Case {
        short delta;
        int value;
    } cases[] = {{120, 6}, {29, 6}, {-120, 10}, {-3000, 100}, {3000, 0}};
    for (const Case& c : cases) {
        box->SigMouseWheel().Call(0, c.delta, pos);
        EXPECT_EQ(bar->GetValue(), c.value) << c.delta;
    }
}

// Collects the nodes in the order the signal reports them, so both missing and surplus calls show
// up.
struct HyperBoxPresses {
    std::vector<gui::CNode*> nodes;
    void OnItem(gui::CNode* node) { nodes.push_back(node); }
};

TEST_F(GuiHyperTextBox, PrimaryPressOnAnItemRaisesItsNode)
{
    gui::CHyperTextBox* box = Box();
    gui::CSentenceNode sentence("x");
    box->GetImpl()->m_Items.push_back({10, 10, 50, 20, "x", &sentence});
    HyperBoxPresses presses;
    gui::CSlot slot = box->GetImpl()->SigItem().Connect(&presses, &HyperBoxPresses::OnItem);
    CKey key;
    key.m_fX = 20;
    key.m_fY = 15;
    // Button 1 is pressed right on the item and must be ignored; only button 0 raises it.
    key.m_nID = 1;
    box->SigMouseDown().Call(key);
    EXPECT_TRUE(presses.nodes.empty());
    key.m_nID = 0;
    box->SigMouseDown().Call(key);
    key.m_fX = 60;
    box->SigMouseDown().Call(key);
    // Of the three presses only the second counts: the first used the wrong button, and the third,
    // at x 60, missed the item.
    EXPECT_EQ(presses.nodes, (std::vector<gui::CNode*>{&sentence}));
}
} // namespace
