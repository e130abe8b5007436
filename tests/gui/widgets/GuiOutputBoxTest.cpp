// The output box on real fonts: the kept maximum, one layout per paint,
// wrapping with the kept period and line feeds, scrolling, the dynamic scroll
// bar, texts measured with the box's font, and a resize that wraps every kept
// text again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CTexture.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CScrollBar.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
class GuiOutputBox : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
        digit = font->GetCharWidth(L'0').cx;
        period = font->GetCharWidth(L'.').cx;
        lineHeight = font->GetHeight();
        gui::g_FontMgr.DeleteGuiFont(font);
    }
    void TearDown() override
    {
        root.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    // A scripted box: `lines` lines high, text `columns` digits wide beside a 16-pixel bar.
    gui::COutputBox* ScriptBox(int columns, int lines, std::vector<std::pair<const char*, std::string>> extra = {})
    {
        auto* box = new gui::COutputBox(root.get(), nullptr, 0);
        gui::CComponentOptions options;
        options.AddOption("width", columns * digit + 16);
        options.AddOption("height", lines * lineHeight);
        for (const auto& [name, value] : extra)
            options.AddOption(name, value);
        box->SigSetOptions().Call(options);
        return box;
    }
    std::vector<std::wstring> Lines(const gui::COutputBox& box)
    {
        std::vector<std::wstring> lines;
        for (int i = 0; i < box.GetLineCount(); ++i)
            lines.push_back(box.GetLine(i));
        return lines;
    }

    std::unique_ptr<gui::CComponent> root = std::make_unique<gui::CComponent>(nullptr, nullptr);
    int digit = 0, period = 0, lineHeight = 0;
};

TEST_F(GuiOutputBox, KeepsFiftyLinesAndLaysOutOncePerPaint)
{
    gui::COutputBox* box = ScriptBox(20, 10);
    ASSERT_EQ(box->GetVisibleLineCount(), 10);
    for (int i = 1; i <= 51; ++i)
        box->AddText(std::to_wstring(i).c_str());
    EXPECT_EQ(box->GetLineCount(), 0) << "nothing is laid out before the paint";
    box->Paint();
    EXPECT_EQ(box->GetLayoutCount(), 1);
    EXPECT_EQ(box->GetLineCount(), 50);
    EXPECT_EQ(box->GetTextCount(), 50);
    EXPECT_EQ(box->GetLine(0), L"2");
    EXPECT_EQ(box->GetLine(49), L"51");
    EXPECT_EQ(box->GetTopLine(), 40);
    EXPECT_EQ(box->GetVisibleLineCount(), 10);
    box->Paint();
    EXPECT_EQ(box->GetLayoutCount(), 1) << "a paint without new texts lays nothing out";
}

// A period that would start a line ends the one before, and the next line is
// measured from its left edge; line feeds break lines.
TEST_F(GuiOutputBox, WrapsAtTheWidthKeepingAPeriodAndLineFeeds)
{
    gui::COutputBox* box = ScriptBox(10, 10);
    box->AddText(L"0123456789.012345678901234");
    box->AddText(L"uno\\ndos");
    box->AddText(L"fin\\n");
    box->AddText(L"");
    box->Paint();
    EXPECT_EQ(Lines(*box),
              (std::vector<std::wstring>{L"0123456789.", L"012345678", L"901234", L"uno", L"dos", L"fin"}));
    EXPECT_EQ(box->GetTextCount(), 4) << "an empty text is kept though it makes no line";
}

// A chat line wraps at any character, spaces and words alike.
TEST_F(GuiOutputBox, WrapsAtAnyCharacter)
{
    gui::COutputBox* box = ScriptBox(10, 10);
    box->AddText(L"12345678 0123");
    box->AddText(L"1234 012345678901234");
    box->Paint();
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"12345678 0", L"123", L"1234 01234", L"5678901234"}));
}

TEST_F(GuiOutputBox, ScrollingAndNewTextBringingTheViewBack)
{
    gui::COutputBox* box = ScriptBox(20, 10);
    for (int i = 0; i < 5; ++i)
        box->AddText(L"x");
    box->Paint();
    box->FirstLine();
    box->PrevLine();
    box->NextLine();
    box->LastLine();
    EXPECT_EQ(box->GetTopLine(), 0) << "everything fits: the line operations do nothing";
    box->SetLine(3);
    EXPECT_EQ(box->GetTopLine(), 3);
    for (int i = 0; i < 10; ++i)
        box->AddText(L"y");
    box->Paint();
    EXPECT_EQ(box->GetTopLine(), 5);
    box->PrevLine();
    box->PrevLine();
    EXPECT_EQ(box->GetTopLine(), 3);
    box->AddText(L"z");
    box->Paint();
    EXPECT_EQ(box->GetTopLine(), 6) << "an addition shows the newest lines again";
}

TEST_F(GuiOutputBox, DynamicScrollBarShowsOnlyWhileLinesOverflow)
{
    gui::COutputBox* box = ScriptBox(20, 3, {{"vertical_scroll", "true"}, {"scrollbar_dynamicshow", "true"}});
    gui::CScrollBar* bar = box->GetVerticalScrollBar();
    for (int i = 0; i < 3; ++i)
        box->AddText(L"a");
    box->Paint();
    EXPECT_FALSE(bar->IsVisible());
    box->AddText(L"b");
    box->Paint();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->GetMaxValue(), 1);
    box->Clear();
    EXPECT_TRUE(bar->IsVisible()) << "Clear itself does not hide it";
    box->AddText(L"c");
    box->Paint();
    EXPECT_FALSE(bar->IsVisible());
}

TEST_F(GuiOutputBox, TextsAddedBeforeTheFontAreMeasuredWithIt)
{
    auto* box = new gui::COutputBox(CRectangle(0, 0, 10 * digit + 16, 10 * lineHeight), root.get(), nullptr, 0, 0, 16,
                                    false, false, 0);
    box->AddText(L"012345678901234");
    box->Paint();
    EXPECT_EQ(box->GetLineCount(), 0) << "without a font the text waits";
    box->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    box->Paint();
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"0123456789", L"01234"}));
}

TEST_F(GuiOutputBox, ResizeWrapsEveryKeptTextAgain)
{
    gui::COutputBox* box = ScriptBox(10, 10);
    box->AddText(L"01234567890123");
    box->Paint();
    box->AddText(L"abc");
    // The resize comes while "abc" still waits; the earlier text must not be lost.
    box->SetSize(5 * digit + 16, 10 * lineHeight);
    box->Paint();
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"01234", L"56789", L"0123", L"abc"}));
}

// A window laid out again can pass its box through no width on the way to a larger one:
// the box keeps a texture of its new size, drawn at its new place.
TEST_F(GuiOutputBox, AResizeThroughNoSizeKeepsATextureOfTheNewSize)
{
    gui::COutputBox* box = ScriptBox(10, 3);
    box->AddText(L"abc");
    box->Paint();
    const int width = 10 * digit + 16;
    box->SetPosition(CRectangle(40, 30, 40, 30 + 12 * lineHeight));
    box->SetPosition(CRectangle(40, 30, 40 + 4 * width, 30 + 12 * lineHeight));
    box->Paint();
    const gui::CSurface& text = box->GetTextSurface();
    ASSERT_NE(text.m_pTexture, nullptr);
    EXPECT_GE(text.m_pTexture->GetWidth(), 4 * width);
    EXPECT_GE(text.m_pTexture->GetHeight(), 12 * lineHeight);
    EXPECT_EQ(text.m_DrawShot.rtRect.left, 40);
    EXPECT_EQ(text.m_DrawShot.rtRect.top, 30);
    EXPECT_EQ(Lines(*box), std::vector<std::wstring>{L"abc"});
}

TEST_F(GuiOutputBox, AMaximumOfZeroStillKeepsOneLine)
{
    gui::COutputBox* box = ScriptBox(10, 10, {{"maxline", "0"}});
    box->AddText(L"uno");
    box->AddText(L"dos");
    box->Paint();
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"dos"}));
}
} // namespace
