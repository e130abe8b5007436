// The static box on real fonts: wrapping, line feeds, the kept period, ellipsis,
// alignment, options and the texture the text goes into.
#include <gtest/gtest.h>

#include <string>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CTexture.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
class GuiStaticBox : public GuiEngineFixture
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
        ASSERT_NE(font, nullptr);
        digit = font->GetCharWidth(L'0').cx;
        lineHeight = font->GetHeight();
        gui::g_FontMgr.DeleteGuiFont(font);
    }
    void TearDown() override
    {
        // Widgets give their fonts and textures back before the manager and engine go.
        root.reset();
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    gui::CStaticBox* Box(int width, int height, unsigned style = 0)
    {
        return new gui::CStaticBox(CRectangle(0, 0, width, height), root.get(), nullptr, style, 0);
    }
    std::vector<std::wstring> Lines(const gui::CStaticBox& box)
    {
        std::vector<std::wstring> lines;
        for (int i = 0; i < box.GetLineCount(); ++i)
            lines.push_back(box.GetLine(i));
        return lines;
    }

    std::unique_ptr<gui::CComponent> root = std::make_unique<gui::CComponent>(nullptr, nullptr);
    int digit = 0;
    int lineHeight = 0;
};

TEST_F(GuiStaticBox, TwentyFiveGlyphsOfTenWideWrapTenTenFive)
{
    ASSERT_GT(digit, 0);
    gui::CStaticBox* box = Box(10 * digit, 10 * lineHeight);
    box->SetText(L"0123456789012345678901234");
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"0123456789", L"0123456789", L"01234"}));
    ASSERT_NE(box->GetTexture(), nullptr);
    EXPECT_GE(box->GetTexture()->GetWidth(), 10 * digit + 7);
}

TEST_F(GuiStaticBox, LineFeedEscapesBreakLines)
{
    gui::CStaticBox* box = Box(20 * digit, 10 * lineHeight);
    box->SetText(L"12\\n345\\n6");
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"12", L"345", L"6"}));
    box->SetText("Espa\xC3\xB1ol");
    EXPECT_EQ(box->GetText(), L"Espa\u00F1ol");
}

TEST_F(GuiStaticBox, LineAfterAKeptPeriodStartsPastIt)
{
    gui::CStaticBox* box = Box(10 * digit, 10 * lineHeight);
    box->SetText(L"0000000000.1111111111");
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"0000000000.", L"1111111111"}));
}

TEST_F(GuiStaticBox, TextThatDoesNotFitEndsInAnEllipsis)
{
    gui::CStaticBox* box = Box(10 * digit, lineHeight + 2);
    box->SetText(L"0123456789012345678901234");
    ASSERT_EQ(box->GetLineCount(), 1);
    const std::wstring line = box->GetLine(0);
    EXPECT_EQ(line.substr(line.size() - 3), L"...");
    EXPECT_LT(line.size(), 13u);
}

TEST_F(GuiStaticBox, NineAlignments)
{
    const int W = 20 * digit;
    const int H = 5 * lineHeight;
    struct Case {
        unsigned style;
        int x;
        int y;
    };
    const int w = 3 * digit;
    const int freeY = H - lineHeight;
    const Case cases[] = {
        {0x04 | 0x20, 0, 0},     {0x08 | 0x20, (W - w) / 2, 0},     {0x10 | 0x20, W - w, 0},
        {0x04, 0, freeY / 2},    {0x08, (W - w) / 2, freeY / 2},    {0x10, W - w, freeY / 2},
        {0x04 | 0x80, 0, freeY}, {0x08 | 0x80, (W - w) / 2, freeY}, {0x10 | 0x80, W - w, freeY},
    };
    for (const Case& c : cases) {
        gui::CStaticBox* box = Box(W, H, c.style);
        box->SetText(L"000");
        EXPECT_EQ(box->GetLinePosition(0), CPos(c.x, c.y)) << std::hex << c.style;
    }
}

TEST_F(GuiStaticBox, OptionsSetColoursEffectAndFont)
{
    gui::CStaticBox* box = new gui::CStaticBox(root.get(), nullptr, 0, 0);
    gui::CComponentOptions options;
    options.AddOption("width", "100");
    options.AddOption("height", "20");
    options.AddOption("text_style", "center");
    options.AddOption("text_style", "Center");
    options.AddOption("text_color_red", "300");
    options.AddOption("text_effect_mode", "outline");
    options.AddOption("font_name", "detail");
    options.AddOption("text", "hola");
    box->SigSetOptions().Call(options);
    EXPECT_EQ(box->GetStyle(), 0x08u);
    ASSERT_NE(box->GetFont(), nullptr);
    EXPECT_EQ(box->GetFont()->GetFontName(), "DejaVu Sans Condensed");
    EXPECT_EQ(box->GetText(), L"hola");
    ASSERT_NE(box->GetTexture(), nullptr);
    // Outline value 1 moves the texture two pixels up and left of the text area.
    EXPECT_EQ(box->GetTextSurface().m_DrawShot.rtRect.left, -2);
    box->SetPosition(10, 10);
    EXPECT_EQ(box->GetTextSurface().m_DrawShot.rtRect.left, 8);
}

TEST_F(GuiStaticBox, WideFormatTakesWideStrings)
{
    gui::CStaticBox* box = Box(200, 20);
    box->Format(L"%s %c %d", L"nivel", L'x', 7);
    EXPECT_EQ(box->GetText(), L"nivel x 7");
    box->Format("%s-%d", "a", 3);
    EXPECT_EQ(box->GetText(), L"a-3");
    box->SetText(-12);
    EXPECT_EQ(box->GetText(), L"-12");
}
} // namespace
