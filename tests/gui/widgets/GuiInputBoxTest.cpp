// The input box on real fonts: committed and composed text through the
// platform's text input, overwrite, number-only and length rules, the
// password mask, caret and selection keys, mouse placement, focus, secrets
// wiped, and the multi-line layout, keys, selection and partial re-layout.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/GuiEngineFixture.h"
#include "gui/core/CEventTimer.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CTexture.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CInputBoxLineInfo.h"
#include "gui/widgets/CScrollBar.h"
#include "port/input/CSdlTextInput.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Keeps the value of each signal it is connected to, in order, so a test can check both how often
// a signal came and what it carried.
struct InputBoxChanges {
    void OnChanged(int value) { values.push_back(value); }
    std::vector<int> values;
};

// Three handlers write to one log, so a test sees the order between different signals and also
// notices one that did not come.
struct InputBoxKeys {
    void Return() { log.push_back("return"); }
    void Space() { log.push_back("space"); }
    void Escape() { log.push_back("escape"); }
    std::vector<std::string> log;
};

// Fixture with a fresh manager, the game fonts and SDL's event subsystem. Tests act as a user
// would: Box makes and focuses a box, Commit and Compose feed the text input, and Key feeds the
// manager, so text reaches a box only while it has the focus.
class GuiInputBox : public GuiEngineFixture
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        GuiEngineFixture::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        // The font manager is a global object, so it is emptied before it reads the table that was
        // just laid out for this test.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_EVENTS));
        // SDL's modifier state is process-wide. Starting from none keeps a Shift or Ctrl left over
        // from elsewhere from turning plain arrow keys into selection keys.
        SDL_SetModState(SDL_KMOD_NONE);
        m_manager = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, 1024, 768));
    }
    void TearDown() override
    {
        // The manager goes first, while the fonts and the SDL events are still up. GoogleTest
        // calls TearDown even when SetUp stopped early, so the pointer may still be null, and
        // resetting an empty unique_ptr does nothing.
        m_manager.reset();
        // Removed blink timers are freed by the next tick; the tests end before one.
        CEventTimer::RemoveAll();
        // Takes away the fake clock the blink test installs. The setting is static and would
        // otherwise reach the tests that run later in the same process.
        CEventTimer::SetClock(nullptr);
        SDL_SetModState(SDL_KMOD_NONE);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        gui::g_FontMgr.Terminate();
        GuiEngineFixture::TearDown();
    }
    // The box sits at (10, 10), which is why expected pixel positions in the tests start with 10.
    // Each call also moves the focus, so with two boxes the later one receives the text.
    gui::CInputBox* Box(int width = 200, int height = 20, unsigned style = 0)
    {
        // The box is handed to the manager as its parent. Tests delete a box themselves only where
        // its destruction is what they check.
        auto* box = new gui::CInputBox(CRectangle(10, 10, 10 + width, 10 + height), m_manager.get(), nullptr, style);
        m_manager->SetFocus(box);
        return box;
    }
    // Committed text as SDL delivers it, in UTF-8.
    static void Commit(const char* utf8)
    {
        // Only the type and the text pointer are filled in; the rest of the event is zero. The
        // event goes straight to the text input, not through SDL's queue, so its effect can be
        // checked on the next line.
        SDL_Event e{};
        e.type = SDL_EVENT_TEXT_INPUT;
        e.text.text = utf8;
        VyrGetTextInput()->ProcessEvent(&e);
    }
    static void Compose(const char* utf8, int start)
    {
        SDL_Event e{};
        e.type = SDL_EVENT_TEXT_EDITING;
        e.edit.text = utf8;
        // SDL gives here the cursor's place inside the composition. Tests also pass values outside
        // the text, such as 9 for two characters and -4, which the box has to take without harm.
        e.edit.start = start;
        VyrGetTextInput()->ProcessEvent(&e);
    }
    // Sends a full press and release, because some of the box's signals are named for the key
    // going up. The modifiers are set in SDL's global state around the pair and cleared after it,
    // so they hold for this one key.
    void Key(unsigned vk, SDL_Keymod mods = SDL_KMOD_NONE)
    {
        SDL_SetModState(mods);
        m_manager->OnKeyPress(vk, 0);
        m_manager->OnKeyRelease(vk);
        SDL_SetModState(SDL_KMOD_NONE);
    }
    // Measures one character in the font instead of using fixed widths, so the expected positions
    // hold for whatever glyph widths the installed fonts have.
    int Advance(wchar_t c) const
    {
        // These must be the font settings the box itself draws with; with others, every position
        // computed from Advance would be off.
        gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
        const int w = font->GetCharWidth(c).cx;
        gui::g_FontMgr.DeleteGuiFont(font);
        return w;
    }

    // Null until SetUp has finished loading the fonts.
    std::unique_ptr<gui::CGUIManager> m_manager;
};

TEST_F(GuiInputBox, CommittedTextCountsCharactersNotSurrogates)
{
    gui::CInputBox* box = Box();
    EXPECT_NE(VyrGetTextInput()->GetListener(), nullptr) << "the focused box listens";
    // Ten bytes of UTF-8 for four characters of one, two, three and four bytes. Length and caret
    // must therefore both read 4, not 10 and not 5, which is what a surrogate pair for the last
    // one would give.
    Commit("a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80");
    // The cast keeps the emoji in one element only where wchar_t has 32 bits, as on Linux.
    EXPECT_EQ(std::wstring(box->GetText()), std::wstring(L"a\u00F1\u20AC") + wchar_t(0x1F600));
    EXPECT_EQ(box->GetLength(), 4);
    EXPECT_EQ(box->GetCaret(), 4);
    Key(0x08);
    EXPECT_EQ(box->GetLength(), 3) << "Backspace removes the whole emoji";
}

TEST_F(GuiInputBox, OverwriteIsTheDefaultAndInsertTogglesIt)
{
    gui::CInputBox* box = Box();
    Commit("abc");
    // Home puts the caret before the "a". In overwrite mode the "x" then takes the place of the
    // "a", giving "xbc"; at the end of the text there is nothing to replace, which is why "abc"
    // above was simply appended.
    Key(0x24);
    Commit("x");
    EXPECT_EQ(std::wstring(box->GetText()), L"xbc");
    // Insert switches to insert mode, so after another Home the "y" pushes the text along, from
    // "xbc" to "yxbc".
    Key(0x2D);
    EXPECT_FALSE(box->IsOverwrite());
    Key(0x24);
    Commit("y");
    EXPECT_EQ(std::wstring(box->GetText()), L"yxbc");
}

TEST_F(GuiInputBox, NumberOnlyAndMaximumLength)
{
    // The filter works per character: from one commit of "a1b2" the two digits stay and the
    // letters are dropped, so the commit is not refused as a whole.
    gui::CInputBox* digits = Box(200, 20, gui::CInputBox::STYLE_NUMBERONLY);
    Commit("a1b2");
    EXPECT_EQ(std::wstring(digits->GetText()), L"12");

    // The second box takes the focus, so the commits below no longer reach the number-only one.
    gui::CInputBox* box = Box();
    InputBoxChanges changes;
    gui::CSlot slot = box->SigCharChanged().Connect(&changes, &InputBoxChanges::OnChanged);
    box->SetMaxLength(5);
    Commit("abcd");
    // Four of five places are taken, so only the "x" fits and the rest is dropped. The signal
    // comes once per commit with the new length, hence 4 and then 5.
    Commit("xyz");
    EXPECT_EQ(std::wstring(box->GetText()), L"abcdx");
    EXPECT_EQ(changes.values, (std::vector<int>{4, 5}));
    // The limit of 5 applies to typing only; SetText stores all 20 characters.
    box->SetText(L"far longer than five");
    EXPECT_EQ(box->GetLength(), 20) << "SetText keeps a long text whole";
    // A negative limit leaves the text alone, while a limit below the current length empties the
    // box: 20 characters under a limit of 8 become 0, not 8.
    box->SetMaxLength(-3);
    EXPECT_EQ(box->GetLength(), 20);
    box->SetMaxLength(8);
    EXPECT_EQ(box->GetLength(), 0);
}

TEST_F(GuiInputBox, PasswordMaskFollowsEveryModeChange)
{
    gui::CInputBox* box = Box();
    // Typed while the mask is off, so turning it on has to build the mask from the stored text and
    // not just from later keys.
    Commit("se");
    box->SetPasswordMode(1);
    EXPECT_EQ(box->GetDisplayText(), L"**") << "text typed before the mode is masked too";
    Commit("cr");
    EXPECT_EQ(box->GetDisplayText(), L"****");
    EXPECT_EQ(std::wstring(box->GetText()), L"secr");
    box->SetPasswordMode(0);
    EXPECT_EQ(box->GetDisplayText(), L"secr");
    // Edits while the mask is off: "secr" becomes "sec", and the mask made next must have three
    // stars, not the four it had before.
    Key(0x08);
    box->SetPasswordMode(1);
    EXPECT_EQ(box->GetDisplayText(), L"***");
    // The caret is placed by what is shown. Three stars give 10 + 3 star widths, whereas the
    // widths of "s", "e" and "c" would put the caret somewhere else.
    EXPECT_EQ(box->GetCaretSurface().m_DrawShot.rtRect.left, 10 + 3 * Advance(L'*')) << "the caret measures the mask";
}

TEST_F(GuiInputBox, ClearAndDestructionWipeTheTypedText)
{
    gui::CInputBox* box = Box(200, 20, gui::CInputBox::STYLE_PASSWORD);
    Commit("hunter22");
    // Taken before Clear, so the loop looks at the very memory that held the password. This relies
    // on Clear zeroing the characters in place and keeping the buffer; an empty string alone would
    // need only the first character to be zero.
    const wchar_t* storage = box->GetText();
    box->Clear();
    // Covers the eight characters of the typed text, not just the first.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(storage[i], L'\0') << i;
    EXPECT_EQ(box->GetDisplayText(), L"");
}

TEST_F(GuiInputBox, CompositionShowsUnderlinedAtTheCaretUntilCommitted)
{
    gui::CInputBox* box = Box();
    Commit("ab");
    // Left moves the caret from 2 to 1, between "a" and "b", so the composition has to be drawn in
    // the middle of the text.
    Key(0x25);
    // The start of 9 lies past the two composed characters.
    Compose("\xC3\xB1o", 9);
    EXPECT_EQ(gui::CInputBox::GetComposition(), L"\u00F1o");
    const CRectangle line = box->GetCompLineSurface().m_DrawShot.rtRect;
    // The underline begins after the "a" and is as wide as the two composed characters, one pixel
    // high.
    EXPECT_EQ(line.left, 10 + Advance(L'a'));
    EXPECT_EQ(line.right, 10 + Advance(L'a') + Advance(L'\u00F1') + Advance(L'o'));
    EXPECT_EQ(line.GetHeight(), 1);
    EXPECT_EQ(std::wstring(box->GetText()), L"ab") << "the composition is not part of the text";
    // While a composition is open, Backspace belongs to it: the composition goes and "ab" stays.
    Key(0x08);
    EXPECT_EQ(gui::CInputBox::GetComposition(), L"") << "Backspace drops the composition only";
    EXPECT_EQ(std::wstring(box->GetText()), L"ab");
    // Composing again and then committing shows that the commit ends the composition, leaving an
    // underline of width 0, and writes the text once, over the "b".
    Compose("x", -4);
    Commit("x");
    EXPECT_EQ(std::wstring(box->GetText()), L"ax") << "overwrite mode replaces the b";
    EXPECT_EQ(box->GetCompLineSurface().m_DrawShot.rtRect.GetWidth(), 0);
}

TEST_F(GuiInputBox, SelectionKeysAndWhatReplacesASelection)
{
    gui::CInputBox* box = Box();
    Commit("hola mundo");
    Key(0x24);
    // Each Shift+Right moves the caret and leaves the anchor behind: anchor 0, caret 3. The
    // highlight then spans "hol".
    for (int i = 0; i < 3; ++i)
        Key(0x27, SDL_KMOD_LSHIFT);
    EXPECT_EQ(box->GetSelectionAnchor(), 0);
    EXPECT_EQ(box->GetCaret(), 3);
    EXPECT_EQ(box->GetSelectSurface().m_DrawShot.rtRect.GetWidth(), Advance(L'h') + Advance(L'o') + Advance(L'l'));
    // Without Shift the anchor follows the caret, here both to 4. Equal anchor and caret mean that
    // nothing is selected.
    Key(0x27);
    EXPECT_EQ(box->GetSelectionAnchor(), 4);
    Key(0x41, SDL_KMOD_LCTRL);
    EXPECT_EQ(box->GetSelectionAnchor(), 0);
    EXPECT_EQ(box->GetCaret(), 10);
    // Pulls the caret back to 9 so that a repeated select-all, had it any effect, would show by
    // moving it to 10 again.
    Key(0x25, SDL_KMOD_LSHIFT);
    Key(0x41, SDL_KMOD_LCTRL);
    EXPECT_EQ(box->GetCaret(), 9) << "a second select-all with a selection changes nothing";

    // Losing focus stops the text input, whose empty composition must not delete it.
    m_manager->SetFocus(nullptr);
    EXPECT_EQ(std::wstring(box->GetText()), L"hola mundo");
    EXPECT_EQ(VyrGetTextInput()->GetListener(), nullptr);
    // The selection from 0 to 9 outlives the loss of focus. The composition then removes "hola
    // mund" and leaves the "o", with "z" still composing and not yet in the text.
    m_manager->SetFocus(box);
    Compose("z", 0);
    EXPECT_EQ(std::wstring(box->GetText()), L"o") << "a real composition replaces the selection";
}

TEST_F(GuiInputBox, ClickPlacesTheCaretAtTheNearestBoundary)
{
    gui::CInputBox* box = Box();
    Commit("WW");
    const int w = Advance(L'W');
    // Offsets from the box's left edge, with w the width of one letter. A quarter into a letter is
    // nearer its left side and gives the caret before it; close to the right side gives the one
    // after it. A click past the text, at 3 * w, stops at the end, 2.
    const struct {
        int x;
        int caret;
    } cases[] = {{w / 4, 0}, {w - 2, 1}, {w + w / 4, 1}, {2 * w - 1, 2}, {3 * w, 2}};
    for (const auto& c : cases) {
        // Adds the box's left edge, 10, to the offset; y 15 lies inside the box, which spans 10 to
        // 30. The release closes each press, so that the next case is a new click and not a drag.
        m_manager->OnMouseDown(0, 10 + c.x, 15, 0, false);
        m_manager->OnMouseUp(0, 10 + c.x, 15, 0);
        EXPECT_EQ(box->GetCaret(), c.caret) << "x " << c.x;
    }
}

TEST_F(GuiInputBox, ReadOnlyRefusesEditsButKeepsItsKeySignals)
{
    gui::CInputBox* box = Box(200, 20, gui::CInputBox::STYLE_READONLY);
    // Read-only stops what the user types, not what the program sets, so the box can be filled
    // first.
    box->SetText(L"fijo");
    InputBoxKeys keys;
    gui::CSlot a = box->SigReturnPressed().Connect(&keys, &InputBoxKeys::Return);
    gui::CSlot b = box->SigSpaceUp().Connect(&keys, &InputBoxKeys::Space);
    gui::CSlot c = box->SigEscKeyUp().Connect(&keys, &InputBoxKeys::Escape);
    // The typed "x" and the Backspace must leave "fijo" alone. Of the keys that follow, Space and
    // Escape still signal but Return does not, so the log holds two entries.
    Commit("x");
    Key(0x08);
    Key(0x0D);
    Key(0x20);
    Key(0x1B);
    EXPECT_EQ(std::wstring(box->GetText()), L"fijo");
    EXPECT_EQ(keys.log, (std::vector<std::string>{"space", "escape"}));
    // Once the box can be edited again, Return signals too.
    box->SetReadOnly(0);
    Key(0x0D);
    EXPECT_EQ(keys.log.back(), "return");
}

TEST_F(GuiInputBox, DestroyedListenerIsClearedAndFocusHookHearsFocus)
{
    // Static, so that the lambda can use it without a capture. It outlives the test, so it is
    // cleared in case the test is run again in the same process.
    static std::vector<bool> hook;
    hook.clear();
    gui::LinkGuiInputBoxFocus([](bool on) { hook.push_back(on); });
    // The first box gives true. Making the second takes the focus from the first (false) and gives
    // it to the new box (true).
    gui::CInputBox* first = Box();
    gui::CInputBox* second = Box();
    EXPECT_EQ(hook, (std::vector<bool>{true, false, true}));
    // Unlinked before the boxes are deleted, so that focus changes on their way out are not
    // written to the log and later tests do not call this lambda.
    gui::UnLinkGuiInputBoxFocus();
    // The first box has no focus any more. Its destruction must not clear the listener, which by
    // now is the second box.
    delete first;
    EXPECT_NE(VyrGetTextInput()->GetListener(), nullptr) << "the focused box still listens";
    delete second;
    EXPECT_EQ(VyrGetTextInput()->GetListener(), nullptr) << "a destroyed box no longer listens";
    // With no listener left this text goes nowhere; the line only has to run without touching the
    // deleted boxes.
    Commit("nadie");
}

TEST_F(GuiInputBox, ACompositionEndsWithTheBoxThatHeldIt)
{
    gui::CInputBox* composing = Box();
    Compose("\xC3\xB1", 1);
    ASSERT_EQ(gui::CInputBox::GetComposition(), L"\u00F1");
    // GetComposition is static, so the composition does not vanish with the box's own members. It
    // has to be cleared when the box that held it is destroyed.
    delete composing;
    EXPECT_EQ(gui::CInputBox::GetComposition(), L"");
    gui::CInputBox* next = Box();
    Commit("ab");
    Key(0x08);
    EXPECT_EQ(std::wstring(next->GetText()), L"a") << "Backspace edits the text, not a composition left behind";
}

// Time in milliseconds as the fake clock reports it; the blink test moves it by hand.
uint32_t g_inputBoxTestNow = 0;
uint32_t InputBoxTestClock()
{
    return g_inputBoxTestNow;
}

TEST_F(GuiInputBox, CaretBlinksEveryHalfSecondWhileFocused)
{
    g_inputBoxTestNow = 1000;
    // Set together with the time before the box is made, so that the blink counts from 1000 and
    // the first change is due at exactly 1500.
    CEventTimer::SetClock(&InputBoxTestClock);
    gui::CInputBox* box = Box();
    EXPECT_TRUE(box->IsCaretShown());
    // The caret changes at each full half second and not a millisecond sooner. The last step jumps
    // from 2000 to 3000, two periods, so the caret is shown again (off at 2500, on at 3000); one
    // change for the late tick would leave it hidden.
    const struct {
        uint32_t at;
        bool shown;
    } ticks[] = {{1499, true}, {1500, false}, {1999, false}, {2000, true}, {3000, true}};
    for (const auto& t : ticks) {
        g_inputBoxTestNow = t.at;
        CEventTimer::KeepAlive();
        EXPECT_EQ(box->IsCaretShown(), t.shown) << "at " << t.at;
    }
    // The caret has to vanish at once, without waiting for a tick, and the much later tick at 5000
    // must not bring it back.
    m_manager->SetFocus(nullptr);
    EXPECT_FALSE(box->IsCaretShown());
    g_inputBoxTestNow = 5000;
    CEventTimer::KeepAlive();
    EXPECT_FALSE(box->IsCaretShown()) << "the blink timer went with the focus";
}

// ---- multi-line

class GuiInputBoxMultiLine : public GuiInputBox
{
protected:
    // As a script makes it: the options place the box and its 16-pixel scroll bar.
    gui::CInputBox* MultiBox(int width, int height)
    {
        gui::CInputBox* box = Box(width, height);
        gui::CComponentOptions options;
        options.AddOption("x", 10);
        options.AddOption("y", 10);
        options.AddOption("width", width);
        options.AddOption("height", height);
        box->SigSetOptions().Call(options);
        box->SetMultilineMode(1);
        // Tests choose the box's width from this number, so a different bar would move every wrap
        // position they expect.
        EXPECT_EQ(box->GetScrollBar()->GetWidth(), 16);
        return box;
    }
    // Distance from one line's top to the next: the height of the blank text plus 3 pixels.
    int Pitch() const
    {
        gui::CGuiFont* font = gui::g_FontMgr.CreateGuiFont("Default", 90, 0);
        const int h = font->GetBlankTextSize().cy;
        gui::g_FontMgr.DeleteGuiFont(font);
        return h + 3;
    }
};

TEST_F(GuiInputBoxMultiLine, WrapsAndMovesOverLines)
{
    const int w = Advance(L'0');
    // Ten digits fit a line: the area is the width less the scroll bar (16) and 2.
    gui::CInputBox* box = MultiBox(10 * w + 18, 200);
    // 25 digits make lines from 0, 10 and 20, the last with five digits. The caret starts at the
    // end of the text, so it is on the third line, two pitches down.
    box->SetText(L"0123456789012345678901234");
    const gui::CInputBoxLineInfo* info = box->GetLineInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_nTextBottom, 3 * Pitch());
    EXPECT_EQ(box->GetCaretSurface().m_DrawShot.rtRect.top, 10 + 2 * Pitch());
    Key(0x24);
    EXPECT_EQ(box->GetCaret(), 20) << "Home goes to the start of the caret's line";
    Key(0x26);
    EXPECT_EQ(box->GetCaret(), 10) << "Up keeps the column";
    // Index 20 is both the end of the second line and the start of the third; End pressed on the
    // second line may go no further than that.
    Key(0x23);
    EXPECT_EQ(box->GetCaret(), 20) << "End stops where the line wrapped";
    Key(0x28);
    Key(0x23);
    EXPECT_EQ(box->GetCaret(), 25) << "End on the last line goes to the end of the text";
    // The first two presses climb from the third line to the first, and the third has no line left
    // to go to. It must not leave the text or jump back to a later line.
    Key(0x26);
    Key(0x26);
    Key(0x26);
    EXPECT_LT(box->GetCaret(), 10) << "Up from the first line stays on it";
}

TEST_F(GuiInputBoxMultiLine, SwitchingToMultiLineMeasuresTheTextAlreadyThere)
{
    const int w = Advance(L'0');
    gui::CInputBox* box = Box(10 * w + 18, 200);
    gui::CComponentOptions options;
    // The first pair names its type so that the list can be deduced; the others take the same
    // type.
    for (const auto& [name, value] :
         {std::pair<const char*, int>{"x", 10}, {"y", 10}, {"width", 10 * w + 18}, {"height", 200}})
        options.AddOption(name, value);
    box->SigSetOptions().Call(options);
    // The text comes before the mode here, the other way round from the other multi-line tests.
    // Without a new layout at the switch the 25 digits would still count as one line.
    box->SetText(L"0123456789012345678901234");
    box->SetMultilineMode(1);
    Key(0x23);
    EXPECT_EQ(box->GetLineInfo()->m_nTextBottom, 3 * Pitch());
}

TEST_F(GuiInputBoxMultiLine, StoredLineBreaksAreOneStep)
{
    gui::CInputBox* box = MultiBox(300, 200);
    // The doubled backslash puts a real backslash and an "n" into the text, so it holds five
    // characters: "ab", the two of the break, and "c". The caret ends on the second line.
    Commit("ab\\nc");
    EXPECT_EQ(box->GetCaretSurface().m_DrawShot.rtRect.top, 10 + Pitch());
    // From 5 to 4 over the "c", then from 4 to 2 over both characters of the break. Stopping at 3
    // would allow an edit to split it.
    Key(0x25);
    Key(0x25);
    EXPECT_EQ(box->GetCaret(), 2) << "Left steps over the break whole";
    Key(0x27);
    EXPECT_EQ(box->GetCaret(), 4);
    Key(0x08);
    EXPECT_EQ(std::wstring(box->GetText()), L"abc") << "Backspace removes both characters";
}

TEST_F(GuiInputBoxMultiLine, SelectionOverThreeLinesGivesThreeRectangles)
{
    const int w = Advance(L'0');
    gui::CInputBox* box = MultiBox(10 * w + 18, 200);
    box->SetText(L"012345678901234567890123456789");
    // From 30 Home goes to 20, two times Up to 10 and 0, and two times Right to 2. The 22 shifted
    // steps then select from 2 to 24: eight digits on the first line, all ten on the second and
    // four on the third.
    Key(0x24);
    Key(0x26);
    Key(0x26);
    Key(0x27);
    Key(0x27);
    for (int i = 0; i < 22; ++i)
        Key(0x27, SDL_KMOD_LSHIFT);
    // An ASSERT, because the iterator below is read three times and must not run past the end.
    ASSERT_EQ(box->GetSelectSurfaces().size(), 3u);
    auto it = box->GetSelectSurfaces().begin();
    // Each declarator is a full expression of its own, so the increments happen in order and the
    // three rectangles come out from top to bottom.
    const CRectangle first = (it++)->m_DrawShot.rtRect, middle = (it++)->m_DrawShot.rtRect,
                     last = it->m_DrawShot.rtRect;
    EXPECT_EQ(first.left, 10 + 2 * w);
    EXPECT_EQ(first.right, 10 + 10 * w);
    EXPECT_EQ(middle.left, 10);
    EXPECT_EQ(middle.right, 10 + 10 * w);
    EXPECT_EQ(last.left, 10);
    EXPECT_EQ(last.right, 10 + 4 * w);
    EXPECT_EQ(middle.top - first.top, Pitch());
}

TEST_F(GuiInputBoxMultiLine, CharChangedReportsChangesOnceAndSurvivesItsHandler)
{
    gui::CInputBox* box = MultiBox(300, 200);
    struct Resetter {
        // Changes the box from inside its own signal. "ok" has two characters, below the limit of
        // 3, so a signal caused by this SetText cannot start another one and the calls cannot go
        // on forever.
        void OnChanged(int length)
        {
            lengths.push_back(length);
            if (length > 3)
                box->SetText(L"ok");
        }
        gui::CInputBox* box;
        std::vector<int> lengths;
    } resetter{box, {}};
    gui::CSlot slot = box->SigCharChanged().Connect(&resetter, &Resetter::OnChanged);
    // The handler replaces the text while the commit is still being handled; the box must end with
    // "ok" and not write "abcd" back over it.
    Commit("abcd");
    EXPECT_EQ(std::wstring(box->GetText()), L"ok");
    Key(0x24);
    Key(0x23);
    const size_t reported = resetter.lengths.size();
    Key(0x25);
    EXPECT_EQ(resetter.lengths.size(), reported) << "a caret move is no text change";
}

TEST_F(GuiInputBoxMultiLine, AKeystrokeInALongTextReLaysOnlyFromItsLine)
{
    gui::CInputBox* box = MultiBox(300, 400);
    std::wstring text;
    for (int i = 0; i < 1024; ++i)
        text.push_back(wchar_t(L'a' + i % 26));
    box->SetText(text.c_str());
    const gui::CInputBoxLineInfo* info = box->GetLineInfo();
    // Copied before the key press, since info points at the box's live layout and its count can
    // change with the edit.
    const int pieces = info->m_nCount;
    // With only a line or two, keeping all but one would prove little.
    ASSERT_GT(pieces, 20);
    // The caret is at the end, so only the last line is affected. All earlier ones are kept, and
    // at most one is added: none if the removed letter was alone on its line.
    Key(0x08);
    EXPECT_EQ(info->m_nKeptLastPass, pieces - 1);
    EXPECT_LE(info->m_nAddedLastPass, 1);
    EXPECT_EQ(box->GetLength(), 1023);
    // The re-laid layout equals a full pass over the same text.
    std::vector<std::pair<int, int>> partial;
    // Notes where each piece starts in the text and how far down it lies, which is enough to show
    // a wrong wrap or a shifted line.
    for (int i = 0; i < info->m_nCount; ++i)
        partial.emplace_back(info->m_pItems[size_t(i)].nStart, info->m_pItems[size_t(i)].rect.top);
    // The copy is needed because GetText points into the box, and SetText is about to replace that
    // text. The temporary lives until the call has returned.
    box->SetText(std::wstring(box->GetText()).c_str());
    std::vector<std::pair<int, int>> full;
    for (int i = 0; i < info->m_nCount; ++i)
        full.emplace_back(info->m_pItems[size_t(i)].nStart, info->m_pItems[size_t(i)].rect.top);
    EXPECT_EQ(partial, full);
}

TEST_F(GuiInputBoxMultiLine, ScrollsToKeepTheCaretInView)
{
    // Room for three lines, while the text below has six, so the caret on the last one can be seen
    // only if the box scrolls.
    gui::CInputBox* box = MultiBox(200, 3 * Pitch());
    Commit("1\\n2\\n3\\n4\\n5\\n6");
    EXPECT_GT(box->GetScrollLine(), 0);
    // With the caret on the last line the box is scrolled as far as it goes, so the bar's maximum
    // and the scroll line must agree.
    EXPECT_EQ(box->GetScrollBar()->GetMaxValue(), box->GetScrollLine());
    const CRectangle caret = box->GetCaretSurface().m_DrawShot.rtRect;
    EXPECT_GE(caret.top, 10);
    EXPECT_LE(caret.top + Pitch(), 10 + 3 * Pitch());
}
// Widened, the box's text texture follows its new width, not the one it had.
TEST_F(GuiInputBox, AWidenedBoxGetsATextureOfItsNewWidth)
{
    gui::CInputBox* box = Box(100, 20);
    ASSERT_NE(box->GetTextSurface().m_pTexture, nullptr);
    // The texture width is the next power of two that holds the box: 128 for 100 pixels, and 1024
    // for 700, as 512 is too small.
    EXPECT_EQ(box->GetTextSurface().m_pTexture->GetWidth(), 128);
    box->SetSize(700, 20);
    ASSERT_NE(box->GetTextSurface().m_pTexture, nullptr);
    EXPECT_EQ(box->GetTextSurface().m_pTexture->GetWidth(), 1024);
}

// The texels a text texture holds, read as the renderer gets them (a read is an upload too).
std::vector<unsigned short> TexelsOf(gui::CTexture* texture)
{
    std::vector<unsigned short> texels;
    // A null texture or a failed lock gives an empty vector, which the caller checks before it
    // compares.
    unsigned short* bits = texture != nullptr ? texture->LockWrite() : nullptr;
    if (bits == nullptr)
        return texels;
    // The stride counts bytes and may be larger than a row of texels, so each row is found through
    // a byte pointer and only its visible width is copied.
    for (int y = 0; y < texture->GetHeight(); ++y) {
        const auto* row = reinterpret_cast<const unsigned short*>(reinterpret_cast<const unsigned char*>(bits) +
                                                                  std::size_t(y) * std::size_t(texture->GetStride()));
        texels.insert(texels.end(), row, row + texture->GetWidth());
    }
    texture->UnLock();
    return texels;
}

// A text changed again and again before the box is painted (a hidden page's boxes emptied on every opening) is
// rendered and uploaded once, when painted, and shows what a box given only the last text shows, in the colour
// it was asked in; a paint with nothing asked uploads nothing.
TEST_F(GuiInputBoxMultiLine, ATextChangedManyTimesBeforeAPaintIsRenderedOnceAsTheLastAsked)
{
    for (const bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-line" : "one line");
        const auto make = [&] { return multi ? MultiBox(200, 3 * Pitch()) : Box(200, 20); };
        const wchar_t* const text = L"Nos vemos en la plaza del mercado al caer la tarde";
        gui::CInputBox* once = make();
        once->SetText(text);
        const std::vector<unsigned short> expected = TexelsOf(once->GetTextSurface().m_pTexture);
        ASSERT_FALSE(expected.empty());
        // Not all texels may be zero; otherwise the comparison at the end would also pass for two
        // blank textures.
        ASSERT_NE(std::count(expected.begin(), expected.end(), 0), std::ptrdiff_t(expected.size()));

        gui::CInputBox* many = make();
        gui::CTexture* texture = many->GetTextSurface().m_pTexture;
        ASSERT_NE(texture, nullptr);
        // Making the box may already have uploaded something, so the test counts from here and not
        // from zero.
        const std::uint64_t before = texture->Uploads();
        for (int i = 0; i < 5; ++i) {
            many->SetText(L"otra cosa");
            many->Clear();
        }
        many->SetText(text);
        // Set without drawing: what was asked before keeps its colour, as it would had it been drawn at once.
        many->SetTextColor(0x00FF00);
        EXPECT_EQ(texture->Uploads(), before) << "nothing before the paint";
        many->Paint();
        EXPECT_EQ(texture->Uploads(), before + 1);
        many->Paint();
        EXPECT_EQ(texture->Uploads(), before + 1) << "nothing asked, nothing uploaded";
        // Comes after the last upload check because reading the texels raises the count itself.
        EXPECT_EQ(TexelsOf(texture), expected);
    }
}

} // namespace
