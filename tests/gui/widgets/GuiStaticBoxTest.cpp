// The static box on real fonts: wrapping, line feeds, the kept period, ellipsis,
// alignment, options and the texture the text goes into.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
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
    // The texels the box's texture holds, read as the renderer would get them.
    static std::vector<unsigned short> Texels(const gui::CStaticBox& box)
    {
        gui::CTexture* texture = box.GetTexture();
        std::vector<unsigned short> texels;
        unsigned short* bits = texture != nullptr ? texture->LockWrite() : nullptr;
        if (bits == nullptr)
            return texels;
        for (int y = 0; y < texture->GetHeight(); ++y) {
            const auto* row = reinterpret_cast<const unsigned short*>(
                reinterpret_cast<const unsigned char*>(bits) + std::size_t(y) * std::size_t(texture->GetStride()));
            texels.insert(texels.end(), row, row + texture->GetWidth());
        }
        texture->UnLock();
        return texels;
    }
    static bool Blank(const std::vector<unsigned short>& texels)
    {
        for (unsigned short t : texels)
            if (t != 0)
                return false;
        return true;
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

// Narrow text: a UTF-8 sequence is one character, a byte that starts none (an
// older single-byte text, a cut sequence) stands for itself.
TEST_F(GuiStaticBox, NarrowTextKeepsBytesThatAreNoSequence)
{
    struct Case {
        const char* text;
        std::wstring shown;
    };
    const Case cases[] = {
        {"Com\xC3\xBAn", L"Com\u00FAn"},
        {"Com\xFAn", L"Com\u00FAn"},
        {"a\xC3", L"a\u00C3"},
        {"\xE2\x82\xAC" "5", L"\u20AC" L"5"},
        {"\xE2\x82x", L"\u00E2\u0082x"},
        {"\xC0\xAF", L"\u00C0\u00AF"},
    };
    gui::CStaticBox* box = Box(40 * digit, 4 * lineHeight);
    for (const Case& c : cases) {
        box->SetText(c.text);
        EXPECT_EQ(box->GetText(), c.shown) << c.text;
        box->SetText("");
        box->AddText(c.text);
        EXPECT_EQ(box->GetText(), c.shown) << c.text;
    }
}

// A period that would start a wrapped line stays at the end of the one before;
// the next line is measured from the period's left edge, so it holds one
// character fewer.
TEST_F(GuiStaticBox, AKeptPeriodStaysOnItsLineAndTheNextIsMeasuredFromIt)
{
    gui::CStaticBox* box = Box(10 * digit, 10 * lineHeight);
    box->SetText(L"0000000000.1111111111");
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"0000000000.", L"111111111", L"1"}));
}

// Lines wrap by character, with no search for word boundaries: each line ends
// before the character that no longer fits, whatever it is. The box is as
// wide as `fits` measures in the real font.
TEST_F(GuiStaticBox, LinesWrapAtTheCharacterThatOverflows)
{
    gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
    ASSERT_NE(font, nullptr);
    const auto width = [&](const std::wstring& t) { return font->GetTextWSize(t.c_str(), int(t.size())).cx; };
    const struct {
        const char* name;
        std::wstring text;
        std::wstring fits;
        std::vector<std::wstring> lines;
    } cases[] = {
        {"inside a word", L"\u00A1Bienvenido al campo!", L"\u00A1Bienvenido al cam", {L"\u00A1Bienvenido al cam", L"po!"}},
        {"a closing mark", L"Hola campo!", L"Hola campo", {L"Hola campo", L"!"}},
        {"an accented letter counts once", L"Cerrar sesi\u00F3n", L"Cerrar sesi\u00F3", {L"Cerrar sesi\u00F3", L"n"}},
        {"spaces are kept and drawn", L"uno    dos tres", L"uno  ", {L"uno  ", L"  dos", L" tres"}},
        {"after a hyphen too", L"bien-estar", L"bien-est", {L"bien-est", L"ar"}},
        {"inside a number", L"da\u00F1o -250", L"da\u00F1o -2", {L"da\u00F1o -2", L"50"}},
        {"a long word", L"ab Clasificaci\u00F3n", L"Clasificaci", {L"ab Clasifi", L"caci\u00F3n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gui::CStaticBox* box = Box(width(c.fits), 10 * lineHeight);
        box->SetText(c.text.c_str());
        EXPECT_EQ(Lines(*box), c.lines);
    }
    // The same text as UTF-8 bytes: "\xC3\xB3" is one letter.
    gui::CStaticBox* box = Box(width(L"Cerrar sesi\u00F3"), 10 * lineHeight);
    box->SetText("Cerrar sesi\xC3\xB3n");
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"Cerrar sesi\u00F3", L"n"}));
    gui::g_FontMgr.DeleteGuiFont(font);
}

// A box that takes its text's size is as wide as its widest wrapped line.
TEST_F(GuiStaticBox, ASizedBoxIsAsWideAsItsWidestWrappedLine)
{
    gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
    ASSERT_NE(font, nullptr);
    const auto width = [&](const std::wstring& t) { return font->GetTextWSize(t.c_str(), int(t.size())).cx; };
    auto* box =
        new gui::CStaticBox(CRectangle(0, 0, width(L"Bienvenido al cam"), 10 * lineHeight), root.get(), nullptr, 0, 1);
    box->SetText(L"Bienvenido al campo!");
    EXPECT_EQ(Lines(*box), (std::vector<std::wstring>{L"Bienvenido al cam", L"po!"}));
    EXPECT_LE(box->GetWidth(), width(L"Bienvenido al cam") + 2);
    EXPECT_GE(box->GetWidth(), width(L"Bienvenido al cam") - 2);
    gui::g_FontMgr.DeleteGuiFont(font);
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

// Changes between two draws render the text once, when it is drawn or read, as the last of them leaves it; a
// colour set without a redraw stays out of the drawing asked for before it, as if that had been made at once.
TEST_F(GuiStaticBox, ChangesBetweenDrawsShowTheLastTextInTheColoursItWasAskedWith)
{
    gui::CStaticBox* reference = Box(20 * digit, 2 * lineHeight);
    reference->SetText(L"0123");
    const std::vector<unsigned short> white = Texels(*reference);
    ASSERT_FALSE(Blank(white));

    gui::CStaticBox* turned = Box(20 * digit, 2 * lineHeight);
    turned->SetText(L"9");
    turned->SetTextColor(0x0000FF, 1);
    turned->SetText(L"-");
    turned->SetText(L"0123");
    turned->SetTextColor(0xFFFFFF, 1);
    EXPECT_EQ(Texels(*turned), white) << "the last text in the last colour";

    gui::CStaticBox* later = Box(20 * digit, 2 * lineHeight);
    later->SetText(L"0123");
    later->SetTextColor(0x0000FF, 0);
    EXPECT_EQ(Texels(*later), white) << "the colour came after the drawing was asked for, without one of its own";
    later->Redraw();
    EXPECT_NE(Texels(*later), white) << "and shows at the next";

    gui::CStaticBox* before = Box(20 * digit, 2 * lineHeight);
    before->SetTextColor(0x0000FF, 0);
    before->SetText(L"0123");
    EXPECT_NE(Texels(*before), white);
}

// A box emptied and filled again with what it showed renders nothing; Redraw renders whatever it shows.
TEST_F(GuiStaticBox, AFillWithWhatItShowsRendersNothingAndRedrawRendersAgain)
{
    gui::CStaticBox* box = Box(20 * digit, 2 * lineHeight);
    box->SetText(L"0123");
    const std::vector<unsigned short> shown = Texels(*box);
    ASSERT_FALSE(Blank(shown));
    // Wiped behind the box's back, so that any rendering would show.
    box->GetTexture()->FillClear();
    box->SetText(L"-");
    box->SetText(L"0123");
    EXPECT_TRUE(Blank(Texels(*box)));
    box->Redraw();
    EXPECT_EQ(Texels(*box), shown);
    // Another text, or the same in another colour, is rendered.
    box->SetText(L"3210");
    EXPECT_NE(Texels(*box), shown);
    box->SetText(L"0123");
    EXPECT_EQ(Texels(*box), shown);
    box->SetTextColor(0x00FF00, 1);
    EXPECT_NE(Texels(*box), shown);
}

// A null text empties the box and its picture: it shows no text it no longer holds.
TEST_F(GuiStaticBox, ANullTextEmptiesTheBoxAndItsPicture)
{
    gui::CStaticBox* box = Box(20 * digit, 2 * lineHeight);
    box->SetText(L"0123");
    ASSERT_FALSE(Blank(Texels(*box)));
    box->SetText(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(box->GetText(), L"");
    EXPECT_EQ(box->GetLineCount(), 0);
    EXPECT_TRUE(Blank(Texels(*box)));
}

// A text longer than the box's buffer holds leaves the box empty; an addition that would make the
// text that long is left out, the text staying as it was.
TEST_F(GuiStaticBox, ATextTooLongForTheBufferEmptiesTheBoxAndAnAdditionIsLeftOut)
{
    const std::wstring tooLong(65534, L'0');
    for (const bool dynamic : {false, true}) {
        auto* box = new gui::CStaticBox(CRectangle(0, 0, 20 * digit, 2 * lineHeight), root.get(), nullptr, 0,
                                        dynamic ? 1 : 0);
        box->SetText(L"0123");
        box->SetText(tooLong.c_str());
        EXPECT_EQ(box->GetText(), L"") << "dynamic " << dynamic;
        EXPECT_EQ(box->GetLineCount(), 0) << "dynamic " << dynamic;
        box->SetText(L"0123");
        box->AddText(tooLong.substr(4).c_str());
        EXPECT_EQ(box->GetText(), L"0123") << "dynamic " << dynamic;
        EXPECT_EQ(box->GetLineCount(), 1) << "dynamic " << dynamic;
        box->AddText(L"45");
        EXPECT_EQ(box->GetText(), L"012345") << "dynamic " << dynamic;
    }
}

// The text set again is broken again only when what it was broken for changed: after each change of the room
// or the font, the lines are those of a box given that change before its text.
TEST_F(GuiStaticBox, TheSameTextSetAgainFollowsTheRoomAndFontItIsSetIn)
{
    gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
    ASSERT_NE(font, nullptr);
    const int internal = font->GetInternal();
    gui::g_FontMgr.DeleteGuiFont(font);
    const wchar_t* const text = L"0123456789012345678901234";
    const int width = 10 * digit, height = 3 * lineHeight + internal + 2 * 5;
    const struct {
        const char* change;
        void (*apply)(gui::CStaticBox&, int digit, int lineHeight);
    } cases[] = {
        {"a margin", [](gui::CStaticBox& b, int d, int) { b.SetMargin(d, 0, 0); }},
        {"a line space", [](gui::CStaticBox& b, int, int h) { b.SetLineSpace(h, 0); }},
        {"a font", [](gui::CStaticBox& b, int, int) { b.CreateFontStd(const_cast<char*>("Default"), 140, 0); }},
        {"a size", [](gui::CStaticBox& b, int d, int) { b.SetSize(7 * d, b.GetHeight()); }},
        {"nothing", [](gui::CStaticBox&, int, int) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        gui::CStaticBox* fresh = Box(width, height);
        c.apply(*fresh, digit, lineHeight);
        fresh->SetText(text);
        gui::CStaticBox* again = Box(width, height);
        again->SetText(text);
        const std::vector<std::wstring> before = Lines(*again);
        ASSERT_EQ(before.size(), 3u);
        c.apply(*again, digit, lineHeight);
        again->SetText(text);
        EXPECT_EQ(Lines(*again), Lines(*fresh));
        if (std::string(c.change) != "nothing") {
            EXPECT_NE(Lines(*again), before) << "the change breaks the text otherwise";
        }
        again->Clear();
        EXPECT_EQ(again->GetLineCount(), 0);
        again->SetText(text);
        EXPECT_EQ(Lines(*again), Lines(*fresh)) << "a cleared box breaks its text again";
    }
}

// A text is broken into lines when they are first read or drawn, yet as it would have been when set: in the
// room it was set in, whatever margin or line space came after, and in the font it is drawn with.
TEST_F(GuiStaticBox, ATextIsBrokenAsItWouldHaveBeenWhenSet)
{
    const wchar_t* const text = L"0123456789012345678901234";
    const int width = 10 * digit, height = 10 * lineHeight;
    const struct {
        const char* change;
        void (*apply)(gui::CStaticBox&, int digit, int lineHeight);
    } later[] = {
        {"a margin", [](gui::CStaticBox& b, int d, int) { b.SetMargin(2 * d, 0, 1); }},
        {"a line space", [](gui::CStaticBox& b, int, int h) { b.SetLineSpace(4 * h, 1); }},
    };
    for (const auto& c : later) {
        SCOPED_TRACE(c.change);
        gui::CStaticBox* read = Box(width, height);
        read->SetText(text);
        ASSERT_EQ(read->GetLineCount(), 3);
        c.apply(*read, digit, lineHeight);
        gui::CStaticBox* unread = Box(width, height);
        unread->SetText(text);
        c.apply(*unread, digit, lineHeight);
        EXPECT_EQ(Lines(*unread), Lines(*read));
        EXPECT_EQ(Texels(*unread), Texels(*read));
    }

    // Texts set in a row: the last one counts, read back at once and added to.
    gui::CStaticBox* row = Box(width, height);
    row->SetText(L"9");
    row->SetText(L"012345678901");
    EXPECT_EQ(row->GetText(), L"012345678901");
    row->AddText(L"23");
    EXPECT_EQ(row->GetText(), L"01234567890123");
    EXPECT_EQ(Lines(*row), (std::vector<std::wstring>{L"0123456789", L"0123"}));

    // A new font breaks the text by its own widths, set before or after it, read before or not.
    gui::CStaticBox* fresh = Box(width, height);
    fresh->CreateFontStd(const_cast<char*>("Default"), 140, 0);
    fresh->SetText(text);
    ASSERT_NE(Lines(*fresh).size(), 3u);
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read before the font" : "unread");
        gui::CStaticBox* box = Box(width, height);
        box->SetText(text);
        if (readFirst) {
            ASSERT_EQ(box->GetLineCount(), 3);
        }
        box->CreateFontStd(const_cast<char*>("Default"), 140, 0);
        EXPECT_EQ(Lines(*box), Lines(*fresh));
        EXPECT_EQ(Texels(*box), Texels(*fresh));
    }
}

// A row refilled turns to another font and back before it is drawn: it renders nothing again; left in the
// other font, it renders in it.
TEST_F(GuiStaticBox, AFontTurnedToAndBackBeforeADrawingRendersNothing)
{
    char face[] = "Default";
    gui::CStaticBox* box = Box(20 * digit, 2 * lineHeight);
    box->SetText(L"0123");
    const std::vector<unsigned short> shown = Texels(*box);
    ASSERT_FALSE(Blank(shown));
    box->GetTexture()->FillClear();
    box->CreateFontStd(face, 90, 1);
    box->SetText(L"3210");
    box->CreateFontStd(face, 90, 0);
    box->SetText(L"0123");
    EXPECT_TRUE(Blank(Texels(*box)));

    gui::CStaticBox* bold = Box(20 * digit, 2 * lineHeight);
    bold->CreateFontStd(face, 90, 1);
    bold->SetText(L"0123");
    const std::vector<unsigned short> inBold = Texels(*bold);
    ASSERT_NE(inBold, shown) << "the weight shows";
    box->CreateFontStd(face, 90, 1);
    box->SetText(L"0123");
    EXPECT_EQ(Texels(*box), inBold);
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
// A box gets its texture when it first has text to draw: the boxes of windows never shown, and the empty ones,
// hold none, and draw what a clear texture would (nothing). One drawn keeps a texture of the size it has then.
TEST_F(GuiStaticBox, ATextureIsMadeOnlyForABoxWithTextToDraw)
{
    const std::size_t before = gui::g_TextureMgr.GetCacheSize();
    std::vector<gui::CStaticBox*> hidden;
    for (int i = 0; i < 20; ++i) {
        hidden.push_back(Box(20 * digit, 2 * lineHeight));
        hidden.back()->SetText(L"0123");
    }
    gui::CStaticBox* empty = Box(20 * digit, 2 * lineHeight);
    empty->Paint();
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), before) << "no box has drawn text yet";

    // Resized before its first drawing: the texture fits the new size, and the text is laid out again in it.
    gui::CStaticBox* grown = Box(4 * digit, 10 * lineHeight);
    grown->SetText(L"01234567");
    EXPECT_EQ(Lines(*grown).size(), 2u);
    grown->SetSize(40 * digit, 10 * lineHeight);
    grown->Paint();
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), before + 1);
    EXPECT_EQ(Lines(*grown), (std::vector<std::wstring>{L"01234567"}));
    EXPECT_EQ(grown->GetTexture()->GetWidth(), gui::CTextureManager::GetSortSize(40 * digit + 7));
    EXPECT_FALSE(Blank(Texels(*grown)));

    // The texture, asked for, is made even with nothing drawn, and shows the same as the one drawn at once.
    gui::CStaticBox* reference = Box(20 * digit, 2 * lineHeight);
    reference->SetText(L"0123");
    ASSERT_NE(hidden.front()->GetTexture(), nullptr);
    EXPECT_EQ(Texels(*hidden.front()), Texels(*reference));
    ASSERT_NE(empty->GetTexture(), nullptr);
    EXPECT_TRUE(Blank(Texels(*empty)));
    // A tint and an alpha given before the first drawing stay on the text surface made at it.
    gui::CStaticBox* tinted = Box(20 * digit, 2 * lineHeight);
    tinted->SetColor(255, 0, 0, 1);
    tinted->SetAlpha(128, 1);
    tinted->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    tinted->SetText(L"0123");
    tinted->Paint();
    EXPECT_EQ(tinted->GetTextSurface().m_DrawShot.uGreen, 0);
    EXPECT_EQ(tinted->GetTextSurface().m_DrawShot.uAlpha, 128);
    // Emptied after drawing: the texture stays, cleared.
    reference->SetText(L"");
    reference->Paint();
    ASSERT_NE(reference->GetTexture(), nullptr);
    EXPECT_TRUE(Blank(Texels(*reference)));
}
// A window hidden gives back the text textures of its boxes, and of the boxes of its windows inside; shown and
// drawn again, each box renders its text into a new texture of the same size and shows the same texels, the text
// changed while hidden among them. A box hidden on its own before keeps none either, and one shown stays drawn.
TEST_F(GuiStaticBox, AHiddenWindowGivesItsTextTexturesBackAndDrawsTheSameWhenShown)
{
    auto* window = new gui::CComponent(CRectangle(0, 0, 400, 300), root.get(), nullptr);
    auto* inner = new gui::CComponent(CRectangle(0, 0, 400, 300), window, nullptr);
    const std::vector<const wchar_t*> texts{L"0123", L"45", L"6789 0123"};
    std::vector<gui::CStaticBox*> boxes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        boxes.push_back(
            new gui::CStaticBox(CRectangle(0, 0, 20 * digit, 2 * lineHeight), i == 2 ? inner : window, nullptr, 0, 0));
        boxes.back()->SetText(texts[i]);
    }
    gui::CStaticBox* elsewhere = Box(20 * digit, 2 * lineHeight);
    elsewhere->SetText(L"0");
    elsewhere->Paint();
    window->Paint();
    std::vector<std::vector<unsigned short>> shown;
    std::vector<int> widths;
    for (gui::CStaticBox* box : boxes) {
        shown.push_back(Texels(*box));
        widths.push_back(box->GetTexture()->GetWidth());
        ASSERT_FALSE(Blank(shown.back()));
    }
    const std::size_t drawn = gui::g_TextureMgr.GetCacheSize();

    window->Show(false);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), drawn - boxes.size()) << "every box of the window, none other";
    boxes[1]->SetText(L"6789 0123");
    window->Show(false);
    window->Show(true);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), drawn - boxes.size()) << "made again when drawn, not when shown";
    window->Paint();
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), drawn);
    EXPECT_EQ(Texels(*boxes[0]), shown[0]);
    EXPECT_EQ(Texels(*boxes[1]), shown[2]) << "the text set while hidden";
    EXPECT_EQ(Texels(*boxes[2]), shown[2]);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->GetTexture()->GetWidth(), widths[i]);
    EXPECT_EQ(boxes[0]->GetTextSurface().m_DrawShot.rtRect, boxes[2]->GetTextSurface().m_DrawShot.rtRect);

    // A box hidden alone gives its texture back; its window hidden after it does not count it twice.
    boxes[0]->Show(false);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), drawn - 1);
    window->Show(false);
    EXPECT_EQ(gui::g_TextureMgr.GetCacheSize(), drawn - boxes.size());
    // Its texture read while hidden is made and shows its text.
    EXPECT_EQ(Texels(*boxes[0]), shown[0]);
    EXPECT_NE(elsewhere->GetTexture(), nullptr);
}
} // namespace
