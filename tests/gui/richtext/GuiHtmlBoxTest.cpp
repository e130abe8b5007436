// The html box on real fonts: rows and pieces, floats, alignment, scrolling, links,
// self-sizing and the typewriter pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/richtext/CHtml_LinkItem.h"
#include "gui/richtext/CHtml_StringItem.h"
#include "gui/richtext/CRowHtml_Item.h"
#include "gui/widgets/CScrollBar.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/guiscript/HtmlMarkupWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Fixture that gives each test the real game fonts, one measuring font and a root component to
// hang boxes on. A test makes a box under root, hands it markup with Set, which lays the text out
// at once, and then reads rows, links, pages or the texture through GetImpl. Expected sizes are
// measured with the same font instead of written as pixels, so they follow whatever font is
// installed.
class GuiHtmlBox : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        // The font manager is global and outlives a single test, so what it holds is dropped first
        // and Initialize then reads the table laid out just above.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override
    {
        // The order matters: root and the boxes under it hold fonts, so they go first, then the
        // fixture's own font, and the font manager only when nothing here uses it any more.
        root.reset();
        // TearDown also runs after a SetUp that ended early, by the skip or by a failed assertion,
        // and font is still null then.
        if (font)
            gui::g_FontMgr.DeleteGuiFont(font);
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    // Measures the text as one run in the fixture's font. Box widths are built from it plus or
    // minus a pixel or two, so a line break falls at a known character.
    int Width(const std::wstring& text) const { return font->GetTextWSize(text.c_str(), int(text.size())).cx; }
    // The height of one line of the default text; the sample string is only something to measure.
    int Height() const { return font->GetTextWSize(L"PrevFont", 8).cy; }
    // Makes a box at the origin of root, so the rectangles of its links can be used unchanged as
    // mouse positions.
    gui::CHtmlBox* Box(int width, int height)
    {
        return new gui::CHtmlBox(CRectangle(0, 0, width, height), root.get(), nullptr, 16);
    }
    static void Set(gui::CHtmlBox* box, const std::wstring& text)
    {
        box->SetHtmlFromMemory(text.c_str(), int(text.size()));
    }
    // The texts of each row's own pieces.
    static std::vector<std::vector<std::wstring>> Rows(gui::CHtmlBox* box)
    {
        // Only top rows are walked, so text beside a floating picture, which sits in sub-rows,
        // does not appear. Pictures are left out as well, but their row stays as an empty list,
        // which keeps the row count and the indices true.
        std::vector<std::vector<std::wstring>> rows;
        for (const gui::CRowHtml_Item* row : box->GetImpl()->GetRows()) {
            rows.emplace_back();
            // The kind is tested before the cast because a row also holds pictures. Links pass the
            // same cast, as a link piece is a string piece too.
            for (const gui::CHtml_Item* item : row->m_Items)
                if (item->GetKind() == gui::CHtml_Item::KIND_STRING || item->GetKind() == gui::CHtml_Item::KIND_LINK)
                    rows.back().push_back(static_cast<const gui::CHtml_StringItem*>(item)->GetText());
        }
        return rows;
    }
    static CKey Click(int x, int y)
    {
        CKey key;
        key.m_fX = float(x);
        key.m_fY = float(y);
        return key;
    }

    // Built with the fixture object, before SetUp runs, so it exists even when SetUp stops early.
    std::unique_ptr<gui::CComponent> root = std::make_unique<gui::CComponent>(nullptr, nullptr);
    gui::CGuiFont* font = nullptr;
};

using HtmlRows = std::vector<std::vector<std::wstring>>;

// Covers three ways a row can end. A word that does not fit moves down and the blank before it is
// dropped; a word wider than the whole box is cut where the width runs out, here after five of ten
// letters; and a long word that follows other text starts on a row of its own before it is cut.
TEST_F(GuiHtmlBox, TextBreaksAtBlanksAndLongWordsAreCut)
{
    gui::CHtmlBox* box = Box(Width(L"aaaa bbbb") + 2, 400);
    Set(box, L"aaaa bbbb cccc");
    EXPECT_EQ(Rows(box), (HtmlRows{{L"aaaa bbbb"}, {L"cccc"}}));

    gui::CHtmlBox* narrow = Box(Width(L"abcde") + 1, 400);
    Set(narrow, L"abcdefghij");
    EXPECT_EQ(Rows(narrow), (HtmlRows{{L"abcde"}, {L"fghij"}}));
    // The font tag starts a new run, so "ab " is already a finished piece and keeps its trailing
    // blank. How many letters of the second run fit depends on the width of the size 9 font, so
    // only the first three are checked.
    Set(narrow, L"ab [font size=9]abcdefg");
    const HtmlRows rows = Rows(narrow);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"ab "}));
    EXPECT_EQ(rows[1][0].substr(0, 3), L"abc");
}

// Pieces take their run's font and widths instead of measuring again: each must still measure as its own
// text does in its own font, the run's font being the one its style names.
TEST_F(GuiHtmlBox, EveryPieceMeasuresAsItsTextInItsFont)
{
    gui::CHtmlBox* box = Box(Width(L"aaaa bbbb") + 2, 400);
    Set(box, L"aaaa bbbb cccc [font size=12]dd eeeee ff[/font] [link index=1 ]gggg hhhh iiii[/link] jj");
    int pieces = 0;
    for (const gui::CRowHtml_Item* row : box->GetImpl()->GetRows())
        for (const gui::CHtml_Item* item : row->m_Items) {
            if (item->GetKind() != gui::CHtml_Item::KIND_STRING && item->GetKind() != gui::CHtml_Item::KIND_LINK)
                continue;
            const auto* piece = static_cast<const gui::CHtml_StringItem*>(item);
            const std::wstring text = piece->GetText();
            ASSERT_NE(piece->m_pFont, nullptr) << std::string(text.begin(), text.end());
            const SIZE alone = piece->m_pFont->GetTextWSize(text.c_str(), int(text.size()));
            EXPECT_EQ(piece->m_nCX, alone.cx) << std::string(text.begin(), text.end());
            EXPECT_EQ(piece->m_nCY, alone.cy) << std::string(text.begin(), text.end());
            ++pieces;
        }
    // Guards against a loop that found nothing to check. Five is a floor, as the number of pieces
    // depends on where the font makes the rows break.
    EXPECT_GE(pieces, 5);
}

// The box has room for "ab cd" and one pixel. Plain text would break at the blank and move "cdef"
// down whole; a link fills the row to the last character that fits and leaves "ef" for the next.
TEST_F(GuiHtmlBox, LinkTextIsCutAtAnyCharacter)
{
    gui::CHtmlBox* box = Box(Width(L"ab cd") + 1, 400);
    Set(box, L"[link index=1 ]ab cdef[/link]");
    const HtmlRows rows = Rows(box);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"ab cd"}));
    EXPECT_EQ(rows[1], (std::vector<std::wstring>{L"ef"}));
}

// Each row must take at least one character even if it is too wide, or the layout would make rows
// without getting further in the text. Three W's in a box one pixel too narrow give three rows of
// one letter.
TEST_F(GuiHtmlBox, ABoxNarrowerThanOneCharacterStillEnds)
{
    // Plain text and link text are cut by different rules, so both are tried.
    for (const wchar_t* text : {L"WWW", L"[link index=2 ]WWW"}) {
        gui::CHtmlBox* box = Box(Width(L"W") - 1, 400);
        Set(box, text);
        HtmlRows rows = Rows(box);
        // The piece that ends the text also fills its row, so an empty row follows.
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(rows.back().empty());
        rows.pop_back();
        EXPECT_EQ(rows, (HtmlRows{{L"W"}, {L"W"}, {L"W"}}));
    }
}

// The markup gives four rows: "one", "two", an empty one from the second of two breaks in a row,
// and "x". The empty row has no piece to take a height from and still gets the height of a text
// line.
TEST_F(GuiHtmlBox, LineBreaksAndTheirHeights)
{
    gui::CHtmlBox* box = Box(300, 400);
    Set(box, L"one[br]two[br][br]x");
    const auto& rows = box->GetImpl()->GetRows();
    ASSERT_EQ(rows.size(), 4u);
    auto it = rows.begin();
    const int first = (*it)->m_rtRow.GetHeight();
    EXPECT_EQ(first, font->GetTextWSize(L"one", 3).cy);
    ++it;
    ++it;
    EXPECT_TRUE((*it)->m_Items.empty());
    EXPECT_EQ((*it)->m_rtRow.GetHeight(), Height());
    // Without a line space set, five pixels lie between the bottom of a row and the top of the
    // next. The typewriter page test below counts on the same gap.
    EXPECT_EQ((*rows.begin())->m_rtRow.bottom + 5, (*std::next(rows.begin()))->m_rtRow.top);
}

// A floating picture and the text beside it share one top row: the picture is the row's only own
// item and the text lines are its sub-rows. In a box 200 wide the picture of 50 starts at 200 - 50
// = 150, which leaves each sub-row the 150 pixels to its left.
TEST_F(GuiHtmlBox, RightFloatingPictureAndTextBesideIt)
{
    gui::CHtmlBox* box = Box(200, 400);
    Set(box, L"[img src=\"none.png\" width=50 height=60 align=\"right\" ]" + std::wstring(40, L'x') + L" tail");
    const auto& rows = box->GetImpl()->GetRows();
    ASSERT_FALSE(rows.empty());
    const gui::CRowHtml_Item* first = rows.front();
    ASSERT_EQ(first->m_Items.size(), 1u);
    EXPECT_EQ(first->m_Items.front()->m_nX, 150);
    ASSERT_FALSE(first->m_SubRows.empty());
    for (const gui::CRowHtml_Item* sub : first->m_SubRows) {
        EXPECT_EQ(sub->m_rtArea.GetWidth(), 150);
        for (const gui::CHtml_Item* item : sub->m_Items)
            EXPECT_LE(item->m_nX + item->m_nCX, 150);
    }
    // The row reaches down at least as far as the picture, 60 pixels, however few lines of text
    // stand beside it, so what follows cannot run into the picture.
    EXPECT_GE(first->m_rtRow.bottom, 60);
}

// The picture of 90 does not fit beside "ab" in a box of 100 and moves down. The one of 150 fits
// no row at all: it gets its own row and keeps its full width instead of being shrunk or dropped.
TEST_F(GuiHtmlBox, PicturesMoveToTheNextRowWhenTheyDoNotFit)
{
    gui::CHtmlBox* box = Box(100, 400);
    Set(box, L"ab[img src=\"none.png\" width=90 height=10 ][img src=\"none.png\" width=150 height=10 ]");
    const auto& rows = box->GetImpl()->GetRows();
    ASSERT_GE(rows.size(), 3u);
    auto it = rows.begin();
    EXPECT_EQ((*it)->m_Items.size(), 1u);
    ++it;
    ASSERT_EQ((*it)->m_Items.size(), 1u);
    EXPECT_EQ((*it)->m_Items.front()->m_nCX, 90);
    ++it;
    EXPECT_EQ((*it)->m_Items.front()->m_nCX, 150);
}

// Twelve lines are taller than 60 pixels, so the bar appears and takes its slider's width from the
// text area. The scroll range is what sticks out, content height minus box height. A short text
// afterwards must hide the bar again, so the decision is made anew for each text.
TEST_F(GuiHtmlBox, TallTextShowsTheScrollBarAndLaysOutNarrower)
{
    gui::CHtmlBox* box = Box(200, 60);
    std::wstring text;
    for (int i = 0; i < 12; ++i)
        text += L"line[br]";
    Set(box, text);
    gui::CHtmlBox_Generic* impl = box->GetImpl();
    EXPECT_TRUE(box->GetScrollBar()->IsVisible());
    EXPECT_TRUE(impl->IsScrollNeeded());
    EXPECT_EQ(impl->GetScrollRange(), impl->GetContentHeight() - 60);
    EXPECT_EQ(box->GetScrollBar()->GetMaxValue(), impl->GetScrollRange());
    EXPECT_EQ(impl->GetRows().front()->m_rtArea.GetWidth(), 200 - box->GetScrollBar()->GetSliderRect().GetWidth());
    Set(box, L"short");
    EXPECT_FALSE(box->GetScrollBar()->IsVisible());
}

// The layout with the scroll bar is the one a tall enough box of the narrower width makes,
// links below the fold included, whatever the line space.
TEST_F(GuiHtmlBox, AScrolledLayoutMatchesAnUnscrolledOneOfItsWidth)
{
    std::wstring text;
    // Two out of three paragraphs run on after a blank, the third ends in an empty line, so the
    // text has both wrapped rows and breaks.
    for (int i = 0; i < 30; ++i)
        text += L"words that wrap [link index=" + std::to_wstring(i) + L" ]link " + std::to_wstring(i) +
                L"[/link] more words" + (i % 3 ? L" " : L"[br][br]");
    // No gap, a wider one and a negative one that makes rows overlap: the row heights add up
    // differently in each.
    for (const int space : {0, 4, -3}) {
        SCOPED_TRACE(space);
        gui::CHtmlBox* box = Box(200, 60);
        box->SetLineSpace(space);
        Set(box, text);
        gui::CHtmlBox_Generic* impl = box->GetImpl();
        ASSERT_TRUE(impl->IsScrollNeeded());
        const int narrow = 200 - box->GetScrollBar()->GetSliderRect().GetWidth();
        // The reference box has exactly the width the bar leaves to the scrolled one, and is tall
        // enough that it needs no bar itself.
        gui::CHtmlBox* tall = Box(narrow, 100000);
        tall->SetLineSpace(space);
        Set(tall, text);
        ASSERT_FALSE(tall->GetImpl()->IsScrollNeeded());
        EXPECT_EQ(Rows(box), Rows(tall));
        EXPECT_EQ(impl->GetContentHeight(), tall->GetImpl()->GetContentHeight());
        EXPECT_EQ(impl->GetScrollRange(), impl->GetContentHeight() - 60);
        // The link list is rebuilt from the rows to compare with the one the box keeps. Top rows
        // are enough here, because the text has no floating picture and so no sub-rows.
        std::vector<std::pair<int, CRectangle>> expected;
        for (const gui::CRowHtml_Item* row : impl->GetRows())
            for (const gui::CHtml_Item* item : row->m_Items)
                if (item->GetKind() == gui::CHtml_Item::KIND_LINK)
                    expected.emplace_back(
                        static_cast<const gui::CHtml_LinkItem*>(item)->GetLinkIndex(),
                        CRectangle(item->m_nX, item->m_nY, item->m_nX + item->m_nCX, item->m_nY + item->m_nCY));
        std::vector<std::pair<int, CRectangle>> shown;
        for (const auto& entry : impl->GetShownLinks())
            shown.emplace_back(entry.pItem->GetLinkIndex(), entry.rect);
        // There are thirty links, but one that wraps gives a piece and an entry per row, so there
        // may be more than thirty entries.
        ASSERT_GE(expected.size(), 30u);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(shown.back().first, 29);
    }
}

// The box takes the width of its widest line, held between min_cx and max_cx. Asked widths of 120,
// 500 and 300 with limits of 200 and 400 should give 200, 400 and about 300.
TEST_F(GuiHtmlBox, DynamicWidthFollowsTheWidestLineWithinItsLimits)
{
    gui::CComponentOptions options;
    struct Case {
        int widest;
        int width;
    } cases[] = {{120, 200}, {500, 400}, {300, 300}};
    for (const Case& c : cases) {
        // This constructor takes no rectangle; the size and the limits arrive through the options
        // signal, which has to be called before the text is set.
        auto* box = new gui::CHtmlBox(root.get(), nullptr);
        gui::CComponentOptions o;
        o.AddOption("width", 400);
        o.AddOption("height", 100);
        o.AddOption("dynamic", "true");
        o.AddOption("min_cx", 200);
        o.AddOption("max_cx", 400);
        box->SigSetOptions().Call(o);
        const std::wstring text = L"[img src=\"n\" width=1 height=1 ]";
        // Text widths are measured: pick a run of x's about as wide as asked.
        std::wstring run;
        // Stops when one more x would pass the asked width, so the run is less than one x short of
        // it. That is why the check against the table allows the width of one x, while the one
        // against the measured run is exact.
        while (Width(run + L"x") <= c.widest)
            run += L"x";
        Set(box, run);
        const int measured = Width(run);
        const int expect = measured > 400 ? 400 : measured < 200 ? 200 : measured;
        EXPECT_EQ(box->GetWidth(), expect);
        EXPECT_NEAR(box->GetWidth(), c.width, Width(L"x"));
    }
}

// One recorded call of the link callback. The file name is held as a copy, since the callback gets
// it by reference; the box pointer is only there to be compared.
struct HtmlBoxLinkCall {
    gui::CComponent* box;
    unsigned char kind;
    unsigned int index;
    std::wstring file;
};
// The callback is a plain function with no room for a context pointer, so its calls are collected
// in a global. A test that uses it clears it first.
std::vector<HtmlBoxLinkCall> g_HtmlBoxLinkCalls;
// Stands in for the client's handler. Kind 0 is a file link, identified by its name, and kind 1 an
// index link, identified by its number. The call is recorded before the box gets its new text, so
// the record does not depend on what that text replaces.
void HtmlBoxLinkTag(gui::CComponent* box, unsigned char kind, unsigned int index, std::wstring& file)
{
    g_HtmlBoxLinkCalls.push_back({box, kind, index, file});
    // The client loads file links into the same box, freeing what was clicked.
    if (kind == 0)
        static_cast<gui::CHtmlBox*>(box)->SetHtmlFromMemory(L"[link index=9 ]next", 100);
}

TEST_F(GuiHtmlBox, LinksHighlightAndCallTheCallback)
{
    g_HtmlBoxLinkCalls.clear();
    gui::CHtmlBox_Generic::LinkHtmlLinkTag(&HtmlBoxLinkTag);
    gui::CHtmlBox* box = Box(300, 200);
    Set(box, L"[link index=4 ]first[/link][br][link file=\"Help.htm\" ]second[/link]");
    gui::CHtmlBox_Generic* impl = box->GetImpl();
    ASSERT_EQ(impl->GetShownLinks().size(), 2u);
    // Both rectangles are copied, because the list they come from is replaced by the file link's
    // callback and emptied by Clear, and the positions are still used after that.
    const CRectangle a = impl->GetShownLinks()[0].rect;
    const CRectangle b = impl->GetShownLinks()[1].rect;

    // At most one link is inverted: moving onto the second must put the first back to normal.
    box->SigMouseMove().Call(0, a.left + 1, a.top + 1);
    EXPECT_EQ(impl->GetShownLinks()[0].pItem->GetInverse(), 1);
    box->SigMouseMove().Call(0, b.left + 1, b.top + 1);
    EXPECT_EQ(impl->GetShownLinks()[0].pItem->GetInverse(), 0);
    EXPECT_EQ(impl->GetShownLinks()[1].pItem->GetInverse(), 1);

    // A press on one link and a release on another is no click, so nothing is called.
    box->SigMouseDown().Call(Click(a.left + 1, a.top + 1));
    box->SigMouseUp().Call(Click(b.left + 1, b.top + 1));
    EXPECT_TRUE(g_HtmlBoxLinkCalls.empty());

    // The release is one pixel away from the press but on the same link. What counts is the link
    // under the mouse, not the exact position.
    box->SigMouseDown().Call(Click(a.left + 1, a.top + 1));
    box->SigMouseUp().Call(Click(a.left + 2, a.top + 1));
    ASSERT_EQ(g_HtmlBoxLinkCalls.size(), 1u);
    EXPECT_EQ(g_HtmlBoxLinkCalls[0].box, box);
    EXPECT_EQ(g_HtmlBoxLinkCalls[0].kind, 1);
    EXPECT_EQ(g_HtmlBoxLinkCalls[0].index, 4u);

    // The callback replaces the box's text while the box is still handling the release. Afterwards
    // only the new text's link, index 9, may be left.
    box->SigMouseDown().Call(Click(b.left + 1, b.top + 1));
    box->SigMouseUp().Call(Click(b.left + 1, b.top + 1));
    ASSERT_EQ(g_HtmlBoxLinkCalls.size(), 2u);
    EXPECT_EQ(g_HtmlBoxLinkCalls[1].kind, 0);
    EXPECT_EQ(g_HtmlBoxLinkCalls[1].file, L"Help.htm");
    ASSERT_EQ(impl->GetShownLinks().size(), 1u);
    EXPECT_EQ(impl->GetShownLinks()[0].pItem->GetLinkIndex(), 9);

    // The mouse moves to where a link was before Clear. The box must not find or touch the old
    // piece there.
    box->Clear();
    box->SigMouseMove().Call(0, a.left + 1, a.top + 1);
    EXPECT_TRUE(impl->GetShownLinks().empty());
    // The callback is set for the class, not for one box, so it is taken out again before other
    // tests click on links.
    gui::CHtmlBox_Generic::LinkHtmlLinkTag(nullptr);
}

// A ratio of 0 and one above 10 are refused, while exactly 10 is accepted. An accepted ratio lays
// the text out again at once, which is why the first piece is fetched anew and not kept over the
// call.
TEST_F(GuiHtmlBox, FontRatioLimits)
{
    gui::CHtmlBox* box = Box(300, 200);
    Set(box, L"abc");
    EXPECT_FALSE(box->SetFontRatio(0.0f));
    EXPECT_FALSE(box->SetFontRatio(10.5f));
    const int before = box->GetImpl()->GetRows().front()->m_Items.front()->m_nCX;
    EXPECT_TRUE(box->SetFontRatio(2.0f));
    EXPECT_GT(box->GetImpl()->GetRows().front()->m_Items.front()->m_nCX, before);
    EXPECT_TRUE(box->SetFontRatio(10.0f));
}

TEST_F(GuiHtmlBox, TypewriterShowsCharactersStepByStep)
{
    gui::CHtmlBox* box = Box(300, 200);
    Set(box, L"abcdefghij");
    std::vector<int> done;
    struct Listener {
        std::vector<int>* pages;
        void OnDone(int page) { pages->push_back(page); }
    } listener{&done};
    gui::CSlot slot = box->SigPageDone().Connect(&listener, &Listener::OnDone);
    box->SetIntervalTextEnable(0.05f);
    gui::CHtmlBox_Generic* impl = box->GetImpl();
    EXPECT_EQ(box->GetIntervalPageNums(), 1);
    // A character appears only once more than the interval has passed; exactly 0.05 shows none.
    box->Update(0.05f);
    EXPECT_EQ(impl->GetShownCharacters(), 0);
    // The time adds up to 0.12, which pays for two steps of 0.05. The remaining 0.02 is kept for
    // the next update, so the speed does not depend on the frame rate.
    box->Update(0.07f);
    EXPECT_EQ(impl->GetShownCharacters(), 2);
    EXPECT_NEAR(impl->GetElapsed(), 0.02f, 1e-4);
    // The number of characters per step is held between 1 and 10: 15 becomes 10 and 0 becomes 1. A
    // step of 0 would never finish a page.
    box->SetPresentNum(15);
    EXPECT_EQ(impl->GetPresentNum(), 10);
    box->SetPresentNum(0);
    EXPECT_EQ(impl->GetPresentNum(), 1);
    // The kept 0.02 plus 0.051 makes one step, now of three characters, so the two shown become
    // five. The row being typed is drawn through a partial quad as wide as exactly those five.
    box->SetPresentNum(3);
    box->Update(0.051f);
    EXPECT_EQ(impl->GetShownCharacters(), 5);
    EXPECT_EQ(impl->GetPartialQuad().rtRect.GetWidth(), Width(L"abcde"));
    EXPECT_TRUE(done.empty());
    // One second is far more than the five remaining characters need. The page signals its end
    // once; with nothing left to skip to and no second page, both calls return false and send no
    // further signal.
    box->Update(1.0f);
    EXPECT_EQ(done, (std::vector<int>{0}));
    EXPECT_FALSE(box->SetSkipPage());
    EXPECT_FALSE(box->SetNextPage());
    EXPECT_EQ(done.size(), 1u);
}

// Pages prefer to end at a line break. The box is one "aaaa" wide, so the last paragraph wraps
// into four rows, and three rows fit its height. Page 0 could take its first row as well but stops
// after "bb", so that the paragraph begins on page 1, which holds three of its rows and leaves the
// last to page 2.
TEST_F(GuiHtmlBox, TypewriterPagesBreakAfterLineBreaks)
{
    const int row = Height() + 5;
    // Three rows fit a page; the paragraph break after row 1 is where page 0 ends.
    gui::CHtmlBox* box = Box(Width(L"aaaa") + 2, 3 * row + 2);
    Set(box, L"aa[br]bb[br]aaaa aaaa aaaa aaaa");
    box->SetIntervalTextEnable(0.01f);
    // Rows aa, bb and four of aaaa: pages [aa bb], [aaaa aaaa aaaa], [aaaa].
    EXPECT_EQ(box->GetIntervalPageNums(), 3);
    const auto& rows = box->GetImpl()->GetRows();
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(box->GetImpl()->GetPageRects().size(), 3u);
    // The second page starts exactly at the top of row 2, the first row of the long paragraph.
    EXPECT_EQ(box->GetImpl()->GetPageRects()[1].top, (*std::next(rows.begin(), 2))->m_rtRow.top);
    std::vector<int> done;
    struct Listener {
        std::vector<int>* pages;
        void OnDone(int page) { pages->push_back(page); }
    } listener{&done};
    gui::CSlot slot = box->SigPageDone().Connect(&listener, &Listener::OnDone);
    // Skipping finishes the page being typed and signals it, so a second skip has nothing to do.
    // Only then is the step to page 1 made.
    EXPECT_TRUE(box->SetSkipPage());
    EXPECT_FALSE(box->SetSkipPage());
    EXPECT_TRUE(box->SetNextPage());
    EXPECT_EQ(box->GetCurrentPage(), 1);
    // In immediate mode the next update shows the page whole, however short its time step: 0.001
    // is well below the interval of 0.01.
    box->SetImmediate(1);
    box->Update(0.001f);
    EXPECT_EQ(done, (std::vector<int>{0, 1}));
    // No update runs between here and the check of the list, so in immediate mode the page changes
    // themselves send the signals: 2 going forward, nothing for the refused step past the last
    // page, and 1 going back.
    EXPECT_TRUE(box->SetNextPage());
    EXPECT_FALSE(box->SetNextPage());
    EXPECT_TRUE(box->SetPrevPage());
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 1}));
    // The same small time step that finished a page in immediate mode sends nothing now: a new
    // text is typed from its start at the normal interval.
    Set(box, L"again");
    box->Update(0.001f);
    EXPECT_EQ(done.size(), 4u);
}

// The row with the picture of 80 can never fit a page of 30. Paging must still get past it instead
// of looking for a break that does not exist. The page count is only a lower bound, since it
// depends on the font's height.
TEST_F(GuiHtmlBox, ARowTallerThanAPageStandsAlone)
{
    gui::CHtmlBox* box = Box(300, 30);
    Set(box, L"a[br][img src=\"n\" width=20 height=80 ]b[br]c");
    box->SetIntervalTextEnable(0.01f);
    EXPECT_GE(box->GetIntervalPageNums(), 2);
}

// The content is 100 high in a box of 300. "up" puts it at 0, "verticalcenter" at (300 - 100) / 2
// = 100, and "down" at 300 - 100 - 2 = 198, two pixels above the bottom edge.
TEST_F(GuiHtmlBox, TextStylesPlaceShortTextWithinTheBox)
{
    struct Case {
        const char* style;
        int dy;
    } cases[] = {{"down", 198}, {"verticalcenter", 100}, {"up", 0}};
    for (const Case& c : cases) {
        auto* box = new gui::CHtmlBox(root.get(), nullptr);
        gui::CComponentOptions o;
        o.AddOption("width", 200);
        o.AddOption("height", 300);
        o.AddOption("text_style", c.style);
        box->SigSetOptions().Call(o);
        Set(box, L"[img src=\"n\" width=10 height=100 ]");
        ASSERT_EQ(box->GetImpl()->GetContentHeight(), 100);
        // Both start at -1, a value no case expects, so a call that leaves one of them unset is
        // noticed.
        int dx = -1;
        int dy = -1;
        box->GetImpl()->TextOffsets(dx, dy);
        EXPECT_EQ(dx, 0);
        EXPECT_EQ(dy, c.dy) << c.style;
    }
}
// The texels of a box's text texture; none while it has no texture.
std::vector<unsigned short> HtmlTexels(const gui::CHtmlBox& box)
{
    gui::CTexture* texture = box.GetImpl()->GetTexture();
    std::vector<unsigned short> texels;
    unsigned short* bits = texture != nullptr ? texture->LockWrite() : nullptr;
    if (bits == nullptr)
        return texels;
    for (int y = 0; y < texture->GetHeight(); ++y) {
        // The stride is in bytes and may be larger than the width, so rows are stepped over as
        // bytes and only the visible width is copied. The result has no padding: texel x, y is at
        // y * width + x, which the tests below rely on.
        const auto* row = reinterpret_cast<const unsigned short*>(reinterpret_cast<const unsigned char*>(bits) +
                                                                  std::size_t(y) * std::size_t(texture->GetStride()));
        texels.insert(texels.end(), row, row + texture->GetWidth());
    }
    texture->UnLock();
    return texels;
}

// A window hidden gives back its html boxes' text textures; shown and drawn, a box has a texture of the same
// size again showing the same texels, scrolled where it was, and the text set while hidden when there was one.
TEST_F(GuiHtmlBox, AHiddenWindowGivesItsTextTextureBackAndDrawsTheSameWhenShown)
{
    auto* window = new gui::CComponent(CRectangle(0, 0, 400, 300), root.get(), nullptr);
    auto* box = new gui::CHtmlBox(CRectangle(0, 0, 200, 60), window, nullptr, 16);
    std::wstring text;
    for (int i = 0; i < 12; ++i)
        text += L"line " + std::to_wstring(i) + L"[br]";
    Set(box, text);
    // Scrolled down by about a line, so that a box coming back at the top would show different
    // texels.
    box->GetScrollBar()->SetValue(Height(), 1);
    window->Paint();
    const std::vector<unsigned short> shown = HtmlTexels(*box);
    ASSERT_FALSE(shown.empty());
    // At least one texel is not zero. Without this, two blank textures would pass the comparison
    // further down.
    ASSERT_NE(std::count(shown.begin(), shown.end(), 0), std::ptrdiff_t(shown.size()));
    const int width = box->GetImpl()->GetTexture()->GetWidth();
    // Counted while the box has its texture; hiding the window must lower it by exactly one, and
    // drawing again must bring it back to this number.
    const std::size_t drawn = gui::g_TextureMgr.GetCacheSize();

    window->Show(false);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), drawn - 1);
    EXPECT_EQ(box->GetImpl()->GetTexture(), nullptr);
    window->Show(true);
    window->Paint();
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), drawn);
    ASSERT_NE(box->GetImpl()->GetTexture(), nullptr);
    EXPECT_EQ(box->GetImpl()->GetTexture()->GetWidth(), width);
    EXPECT_EQ(HtmlTexels(*box), shown);

    // The reference box hangs on root, not on the window, so hiding the window leaves its texture
    // alone.
    gui::CHtmlBox* other = Box(200, 60);
    Set(other, L"another text");
    other->Paint();
    window->Show(false);
    Set(box, L"another text");
    window->Show(true);
    window->Paint();
    EXPECT_EQ(HtmlTexels(*box), HtmlTexels(*other));
}

// A box that sizes itself to its text draws into a texture of its new size: the lines below its first height
// and right of its first width are not cut off.
TEST_F(GuiHtmlBox, ASelfSizingBoxDrawsItsWholeTextInTheSizeItTook)
{
    auto* box = new gui::CHtmlBox(root.get(), nullptr);
    gui::CComponentOptions o;
    o.AddOption("width", 40);
    o.AddOption("height", 20);
    o.AddOption("dynamic", "true");
    o.AddOption("max_cx", 300);
    box->SigSetOptions().Call(o);
    box->SetDynamicMaxCX(300);
    std::wstring text;
    for (int i = 0; i < 8; ++i)
        text += L"line number " + std::to_wstring(i) + L"[br]";
    Set(box, text);
    // Proves that the box really grew past its first 40 by 20. Had it kept that size, the texture
    // checks below would say nothing.
    ASSERT_GT(box->GetHeight(), 4 * Height());
    ASSERT_GT(box->GetWidth(), 40);
    box->Paint();
    gui::CTexture* texture = box->GetImpl()->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_GE(texture->GetWidth(), box->GetWidth());
    EXPECT_GE(texture->GetHeight(), box->GetHeight());
    const CRectangle quad = box->GetImpl()->GetTextQuad().rtRect;
    EXPECT_GE(quad.GetHeight(), box->GetHeight());
    EXPECT_GE(quad.GetWidth(), box->GetWidth());
    // The last line's texels are there.
    const std::vector<unsigned short> texels = HtmlTexels(*box);
    const int lastTop = box->GetImpl()->GetRows().back()->m_rtRow.top;
    bool drawnBelow = false;
    // The scan starts a line above the top of the last row, in case that row is the empty one
    // after the final break, but not above 20, the box's first height. Anything found was
    // therefore drawn where a texture of the old size would have ended.
    for (int y = std::max(lastTop - Height(), 20); y < texture->GetHeight(); ++y)
        for (int x = 0; x < texture->GetWidth(); ++x)
            drawnBelow |= texels[std::size_t(y) * std::size_t(texture->GetWidth()) + std::size_t(x)] != 0;
    EXPECT_TRUE(drawnBelow);
}

// A self-sizing box in a hidden window keeps no texture while it takes a new size, and has one of that size when
// shown and drawn.
TEST_F(GuiHtmlBox, AHiddenSelfSizingBoxTakesItsSizeWithoutATexture)
{
    auto* window = new gui::CComponent(CRectangle(0, 0, 400, 300), root.get(), nullptr);
    auto* box = new gui::CHtmlBox(window, nullptr);
    gui::CComponentOptions o;
    o.AddOption("width", 40);
    o.AddOption("height", 20);
    o.AddOption("dynamic", "true");
    box->SigSetOptions().Call(o);
    box->SetDynamicMaxCX(300);
    // Hidden before it gets any text, so growing happens entirely without a texture; the cache
    // size taken here is what it must still be after the text is set.
    window->Show(false);
    ASSERT_EQ(box->GetImpl()->GetTexture(), nullptr);
    const std::size_t hidden = gui::g_TextureMgr.GetCacheSize();
    std::wstring text;
    for (int i = 0; i < 8; ++i)
        text += L"line number " + std::to_wstring(i) + L"[br]";
    Set(box, text);
    ASSERT_GT(box->GetHeight(), 4 * Height());
    EXPECT_EQ(box->GetImpl()->GetTexture(), nullptr);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), hidden);
    // Showing and painting creates the texture, now for the size the box took while hidden.
    window->Show(true);
    window->Paint();
    gui::CTexture* texture = box->GetImpl()->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_GE(texture->GetWidth(), box->GetWidth());
    EXPECT_GE(texture->GetHeight(), box->GetHeight());
    EXPECT_GE(box->GetImpl()->GetTextQuad().rtRect.GetHeight(), box->GetHeight());
}

// Typed out page by page, a self-sizing box that grew wider than its first width draws each page in full.
TEST_F(GuiHtmlBox, ASelfSizingTypedBoxDrawsItsPagesInTheWidthItTook)
{
    auto* box = new gui::CHtmlBox(root.get(), nullptr);
    gui::CComponentOptions o;
    o.AddOption("width", 40);
    o.AddOption("height", 200);
    o.AddOption("dynamic", "true");
    box->SigSetOptions().Call(o);
    box->SetDynamicMaxCX(300);
    box->SetIntervalTextEnable(0.05f);
    Set(box, L"a line far wider than forty pixels[br]and another one");
    ASSERT_GT(box->GetWidth(), 64);
    // Ends the typing of the first page, so that Paint draws its text whole and not just the
    // characters shown so far.
    ASSERT_TRUE(box->SetSkipPage());
    box->Paint();
    gui::CTexture* texture = box->GetImpl()->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_GE(texture->GetWidth(), box->GetWidth());
    EXPECT_GE(texture->GetHeight(), box->GetHeight());
    // The end of the long line is drawn.
    const std::vector<unsigned short> texels = HtmlTexels(*box);
    bool drawnRight = false;
    // Only columns from 64 on are looked at, well past the first width of 40. The width check
    // above makes sure the box reaches that far.
    for (int y = 0; y < texture->GetHeight(); ++y)
        for (int x = 64; x < texture->GetWidth(); ++x)
            drawnRight |= texels[std::size_t(y) * std::size_t(texture->GetWidth()) + std::size_t(x)] != 0;
    EXPECT_TRUE(drawnRight);
}

// A page of every kind of run: sizes and colours, bold, centred lines, index and file links, breaks and a
// floating picture, long enough to scroll and to fill several blocks of the box's layout storage.
std::wstring HtmlMixedPage(int paragraphs, int seed)
{
    vyr_guiscript::HtmlMarkupWriter page;
    for (int i = 0; i < paragraphs; ++i) {
        // The kinds of run a paragraph gets follow from the remainders of n alone, so equal
        // arguments give equal text, and another seed shifts which paragraphs get what. With n =
        // 12 it has a coloured run, bold text, a centred line and a break; with n = 0 it has each
        // kind at once.
        const int n = i + seed;
        page.Text("The caravan left the northern gate at dawn " + std::to_string(n) + " ");
        // Sizes go from 8 to 12 and the colour changes between odd and even: n = 3 gives size 11
        // in ffcc00, n = 6 size 9 in 33aaff. Several fonts thus appear on one page.
        if (n % 3 == 0)
            page.Font("Default", 8 + n % 5, n % 2 ? "ffcc00" : "33aaff").Text("and the guards watched ").EndFont();
        if (n % 4 == 0)
            page.Bold(true).Text("in silence ").Bold(false);
        if (n % 5 == 0)
            page.LinkIndex(n).Text("until noon").EndLink().Text(" ");
        if (n % 7 == 0)
            page.LinkFile("page" + std::to_string(n) + ".htm").Text("the road north").EndLink();
        if (n % 11 == 0)
            page.Image("none.png", 24, 30, "right");
        if (n % 6 == 0)
            page.Align("center").Text("a centred line").Br().EndAlign();
        if (n % 2 == 0)
            page.Br();
    }
    return page.Wide();
}

// The values of a shown link without its piece, so lists from two boxes can be compared, and a
// list stays usable after the box has been given another text.
struct HtmlLinkEntry {
    int index;
    std::wstring file;
    CRectangle rect;
    bool operator==(const HtmlLinkEntry&) const = default;
};

// Keeps the order of the box's own list, so a position found in the result is also the index into
// GetShownLinks.
std::vector<HtmlLinkEntry> HtmlShownLinks(const gui::CHtmlBox& box)
{
    std::vector<HtmlLinkEntry> links;
    for (const auto& entry : box.GetImpl()->GetShownLinks())
        links.push_back({entry.pItem->GetLinkIndex(), entry.pItem->GetLinkFilename(), entry.rect});
    return links;
}

// Rows with their rectangles and the pieces of each row and sub-row, by text or size.
std::vector<std::wstring> HtmlLayoutDump(const gui::CHtmlBox& box)
{
    std::vector<std::wstring> dump;
    auto rect = [](const CRectangle& r) {
        return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," + std::to_wstring(r.right) + L"," +
               std::to_wstring(r.bottom);
    };
    // A lambda cannot call itself by name, so it is passed to itself as the first argument.
    // Sub-rows come after their row's own pieces, with one '>' per level, so a row and a sub-row
    // with the same rectangle still give different lines.
    auto walk = [&](auto&& self, const gui::CRowHtml_Item& row, int depth) -> void {
        dump.push_back(std::wstring(size_t(depth), L'>') + rect(row.m_rtRow));
        for (const gui::CHtml_Item* item : row.m_Items) {
            std::wstring line =
                std::to_wstring(item->GetKind()) + L" " +
                rect(CRectangle(item->m_nX, item->m_nY, item->m_nX + item->m_nCX, item->m_nY + item->m_nCY));
            // Text and link pieces add their colour and text, while others are told apart by kind
            // and rectangle alone.
            if (item->GetKind() == gui::CHtml_Item::KIND_STRING || item->GetKind() == gui::CHtml_Item::KIND_LINK) {
                const auto* text = static_cast<const gui::CHtml_StringItem*>(item);
                line += L" " + std::to_wstring(text->m_uColor) + L" " + text->GetText();
            }
            dump.push_back(line);
        }
        for (const gui::CRowHtml_Item* sub : row.m_SubRows)
            self(self, *sub, depth + 1);
    };
    for (const gui::CRowHtml_Item* row : box.GetImpl()->GetRows())
        walk(walk, *row, 0);
    return dump;
}

// A box given text after text, longer and shorter ones, lays out and draws its last one as a box that
// has only ever held that one: the same rows and pieces, the same texels at the top and scrolled, and
// the same links, which still highlight and call back, a call back that sets a new text included.
TEST_F(GuiHtmlBox, AReSetBoxDrawsAndLinksAsAFreshOne)
{
    g_HtmlBoxLinkCalls.clear();
    gui::CHtmlBox_Generic::LinkHtmlLinkTag(&HtmlBoxLinkTag);
    const std::wstring text = HtmlMixedPage(120, 0);
    gui::CHtmlBox* reset = Box(320, 180);
    // The box first holds a much longer text, a very short one, a medium one, the tested text
    // itself and again a longer one, drawn each time, so leftovers of either size would show in
    // the final comparison.
    for (const std::wstring& before :
         {HtmlMixedPage(400, 3), std::wstring(L"short"), HtmlMixedPage(40, 1), text, HtmlMixedPage(300, 2)}) {
        Set(reset, before);
        reset->Paint();
    }
    Set(reset, text);
    reset->Paint();
    gui::CHtmlBox* fresh = Box(320, 180);
    Set(fresh, text);
    fresh->Paint();

    ASSERT_TRUE(fresh->GetImpl()->IsScrollNeeded());
    EXPECT_EQ(HtmlLayoutDump(*reset), HtmlLayoutDump(*fresh));
    EXPECT_EQ(reset->GetImpl()->GetContentHeight(), fresh->GetImpl()->GetContentHeight());
    const std::vector<unsigned short> top = HtmlTexels(*fresh);
    ASSERT_FALSE(top.empty());
    ASSERT_NE(std::count(top.begin(), top.end(), 0), std::ptrdiff_t(top.size()));
    EXPECT_EQ(HtmlTexels(*reset), top);
    for (gui::CHtmlBox* box : {reset, fresh}) {
        // Both boxes go to the same position, half the range of the fresh one, whose layout has
        // just been found equal.
        box->GetScrollBar()->SetValue(fresh->GetImpl()->GetScrollRange() / 2, 1);
        box->Paint();
    }
    // Shows that scrolling changed the picture, so the next comparison is not simply the one at
    // the top repeated.
    EXPECT_NE(HtmlTexels(*fresh), top);
    EXPECT_EQ(HtmlTexels(*reset), HtmlTexels(*fresh));
    EXPECT_EQ(HtmlShownLinks(*reset), HtmlShownLinks(*fresh));
    for (gui::CHtmlBox* box : {reset, fresh})
        box->GetScrollBar()->SetValue(0, 1);

    const std::vector<HtmlLinkEntry> links = HtmlShownLinks(*fresh);
    ASSERT_GE(links.size(), 20u);
    EXPECT_EQ(HtmlShownLinks(*reset), links);
    // The first index link in view: hovered it is drawn inverted, as in the fresh box.
    const auto inView = std::find_if(links.begin(), links.end(), [](const HtmlLinkEntry& link) {
        return link.file.empty() && link.rect.top >= 0 && link.rect.bottom <= 180;
    });
    ASSERT_NE(inView, links.end());
    const std::size_t at = std::size_t(inView - links.begin());
    for (gui::CHtmlBox* box : {reset, fresh}) {
        box->SigMouseMove().Call(0, inView->rect.left + 1, inView->rect.top + 1);
        EXPECT_EQ(box->GetImpl()->GetShownLinks()[at].pItem->GetInverse(), 1);
        box->Paint();
    }
    EXPECT_EQ(HtmlTexels(*reset), HtmlTexels(*fresh));
    reset->SigMouseDown().Call(Click(inView->rect.left + 1, inView->rect.top + 1));
    reset->SigMouseUp().Call(Click(inView->rect.left + 1, inView->rect.top + 1));
    ASSERT_EQ(g_HtmlBoxLinkCalls.size(), 1u);
    EXPECT_EQ(g_HtmlBoxLinkCalls[0].box, reset);
    EXPECT_EQ(g_HtmlBoxLinkCalls[0].kind, 1);
    EXPECT_EQ(g_HtmlBoxLinkCalls[0].index, unsigned(inView->index));

    // A file link's call back gives the box a new text while the pressed piece is its own.
    const auto fileLink = std::find_if(links.begin(), links.end(), [](const HtmlLinkEntry& link) {
        return !link.file.empty() && link.rect.top >= 0 && link.rect.bottom <= 180;
    });
    ASSERT_NE(fileLink, links.end());
    reset->SigMouseDown().Call(Click(fileLink->rect.left + 1, fileLink->rect.top + 1));
    // The release replaces the text of the box, but fileLink points into the test's own copy of
    // the list and can still be read below.
    reset->SigMouseUp().Call(Click(fileLink->rect.left + 1, fileLink->rect.top + 1));
    ASSERT_EQ(g_HtmlBoxLinkCalls.size(), 2u);
    EXPECT_EQ(g_HtmlBoxLinkCalls[1].file, fileLink->file);
    // What the box shows after the callback is compared with a new box given the same markup, and
    // the new link is then clicked to show that the box still takes input after the change.
    gui::CHtmlBox* next = Box(320, 180);
    Set(next, L"[link index=9 ]next");
    for (gui::CHtmlBox* box : {reset, next})
        box->Paint();
    EXPECT_EQ(HtmlLayoutDump(*reset), HtmlLayoutDump(*next));
    EXPECT_EQ(HtmlTexels(*reset), HtmlTexels(*next));
    ASSERT_EQ(reset->GetImpl()->GetShownLinks().size(), 1u);
    const CRectangle nextLink = reset->GetImpl()->GetShownLinks()[0].rect;
    reset->SigMouseDown().Call(Click(nextLink.left + 1, nextLink.top + 1));
    reset->SigMouseUp().Call(Click(nextLink.left + 1, nextLink.top + 1));
    ASSERT_EQ(g_HtmlBoxLinkCalls.size(), 3u);
    EXPECT_EQ(g_HtmlBoxLinkCalls[2].index, 9u);
    gui::CHtmlBox_Generic::LinkHtmlLinkTag(nullptr);
}

// Re-setting, re-laying out (font ratio, resize, typing) and emptying a box leave it holding its fonts as a
// fresh box does, and let go of every one at the end. A text holds each of its fonts once, however many runs
// and pieces it draws with it.
TEST_F(GuiHtmlBox, ReSetsHoldAndLetGoOfTheirFontsAsAFreshBox)
{
    // The fixture's own share of the count, without any box. The counts below are differences from
    // it and cover this one font only, not the other sizes on the page.
    const int alone = font->GetRefCount();
    const std::wstring text = HtmlMixedPage(60, 0);
    gui::CHtmlBox* fresh = Box(320, 180);
    Set(fresh, text);
    const int held = font->GetRefCount() - alone;
    ASSERT_GT(held, 0);
    gui::CHtmlBox* longer = Box(320, 180);
    Set(longer, HtmlMixedPage(600, 0));
    // The second text has ten times the paragraphs but adds the same number of references as the
    // first, so the total is twice held. A reference per run or piece would make it far larger.
    EXPECT_EQ(font->GetRefCount() - alone, 2 * held);
    delete longer;
    delete fresh;
    EXPECT_EQ(font->GetRefCount(), alone);

    gui::CHtmlBox* box = Box(320, 180);
    // Each round ends with the ratio, size and text it is measured with. A reference lost or kept
    // at any step would move the count away from held, and one kept per round would add up.
    for (int round = 0; round < 3; ++round) {
        Set(box, HtmlMixedPage(200, round + 1));
        EXPECT_TRUE(box->SetFontRatio(1.5f));
        box->SetSize(300, 160);
        box->SetIntervalTextEnable(0.01f);
        box->SetIntervalTextDisable();
        EXPECT_TRUE(box->SetFontRatio(1.0f));
        box->SetSize(320, 180);
        Set(box, text);
        EXPECT_EQ(font->GetRefCount() - alone, held) << round;
    }
    // Clear lets go of the fonts without the box being deleted, and the box can take them up again
    // with a new text.
    box->Clear();
    EXPECT_EQ(font->GetRefCount(), alone);
    Set(box, text);
    EXPECT_EQ(font->GetRefCount() - alone, held);
    delete box;
    EXPECT_EQ(font->GetRefCount(), alone);
}

// The box keeps its layout storage from text to text: the same text again takes no new block, and a box
// whose texts got short gives the blocks of the long ones back within a few texts.
TEST_F(GuiHtmlBox, ReSetsReuseTheLayoutStorageAndShortTextsGiveItBack)
{
    gui::CHtmlBox* box = Box(320, 180);
    const std::wstring text = HtmlMixedPage(400, 0);
    Set(box, text);
    // References to the box's own storage, one for the document and one for the rows, so the reads
    // below show its state after each new text.
    const gui::HtmlLayoutArena& doc = box->GetImpl()->GetDocArena();
    const gui::HtmlLayoutArena& rows = box->GetImpl()->GetRowArena();
    // The long text must need several blocks, or shrinking to one at the end would prove nothing.
    ASSERT_GT(doc.GetBlockCount(), 2u);
    ASSERT_GT(rows.GetBlockCount(), 2u);
    const std::size_t docBytes = doc.GetReservedBytes();
    const std::size_t rowBytes = rows.GetReservedBytes();
    for (int i = 0; i < 4; ++i) {
        Set(box, text);
        EXPECT_EQ(doc.GetReservedBytes(), docBytes) << i;
        EXPECT_EQ(rows.GetReservedBytes(), rowBytes) << i;
    }
    EXPECT_LE(doc.GetUsedBytes(), docBytes);
    // The storage may take a few short texts to shrink, so six are given before the count is
    // checked. One block stays in each, and the last text must still be laid out correctly in it.
    for (int i = 0; i < 6; ++i)
        Set(box, L"a short line");
    EXPECT_EQ(doc.GetBlockCount(), 1u);
    EXPECT_EQ(rows.GetBlockCount(), 1u);
    EXPECT_EQ(Rows(box), (HtmlRows{{L"a short line"}}));
}
} // namespace
