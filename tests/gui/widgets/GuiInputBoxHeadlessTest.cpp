// Typing on a real (offscreen) SDL window: TEXT_EDITING and TEXT_INPUT events
// pushed into SDL's queue reach the focused input box through the platform
// text input; the boxes are painted on the OpenGL renderer and written as
// gui_input_screen.png: the typed line, the underlined composition, the caret
// and a selection over three wrapped lines.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "tests/gui/GuiHeadlessScreen.h"
#include "gui/core/CEventTimer.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CInputBox.h"
#include "port/input/CSdlTextInput.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {
// Text events are pushed into SDL's queue, pumped into the platform text input and from there
// reach whichever input box has the focus. Key presses skip the queue and go straight to the root
// manager. The first test then paints both boxes into an offscreen frame and counts pixels of
// known colours inside the rectangles the boxes report; the second captures SDL's log to check
// that a password never shows up in it. The text input window has to be set before a box takes the
// focus.
class GuiInputScreen : public HeadlessScreen
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(), "font packages not installed");
        HeadlessScreen::SetUp();
        vyr_guiscript::GuiFontTableWriter table;
        gui_test::AddGameFonts(table);
        gui_test::LayOutGameFonts(table);
        // The font manager is global, so whatever an earlier test loaded is dropped before this
        // table is read.
        gui::g_FontMgr.Terminate();
        ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
        VyrSetTextInputWindow(m_window);
        SDL_SetModState(SDL_KMOD_NONE);
    }
    void TearDown() override
    {
        // The widgets go first, while the fonts and the window still exist. googletest also runs
        // TearDown() when SetUp() stopped early, so m_root may be empty here.
        m_root.reset();
        CEventTimer::RemoveAll();
        VyrSetTextInputWindow(nullptr);
        gui::g_FontMgr.Terminate();
        HeadlessScreen::TearDown();
    }
    // The event points at text kept here until the queue has been pumped.
    void PushText(Uint32 type, const char* utf8, int start)
    {
        SDL_Event e{};
        e.type = type;
        const char* text = m_pushed.emplace_back(utf8).c_str();
        // SDL_Event is a union, so only the member that belongs to the event's type may be filled
        // in.
        if (type == SDL_EVENT_TEXT_EDITING) {
            e.edit.text = text;
            e.edit.start = start;
        } else
            e.text.text = text;
        ASSERT_TRUE(SDL_PushEvent(&e)) << SDL_GetError();
    }
    // The frame loop's part: SDL's queue handed to the platform text input.
    static void PumpEvents()
    {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            VyrGetTextInput()->ProcessEvent(&e);
    }
    void Key(unsigned vk, SDL_Keymod mods = SDL_KMOD_NONE)
    {
        // The key call carries no modifiers, so they are set in SDL's global state around it and
        // cleared again, or the next key would count as shifted too.
        SDL_SetModState(mods);
        m_root->OnKeyPress(vk, 0);
        m_root->OnKeyRelease(vk);
        SDL_SetModState(SDL_KMOD_NONE);
    }
    void WritePng(const std::string& path)
    {
        std::vector<uint8_t> rgba(m_pixels.size());
        for (size_t i = 0; i < m_pixels.size(); i += 4) {
            // The frame's pixels have blue first and the PNG writer wants red first, so bytes 0
            // and 2 change places.
            rgba[i] = m_pixels[i + 2];
            rgba[i + 1] = m_pixels[i + 1];
            rgba[i + 2] = m_pixels[i];
            rgba[i + 3] = m_pixels[i + 3];
        }
        ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4), 0);
    }
    // Counts exact matches only, alpha included; the right and bottom edges are excluded, and an
    // empty rectangle gives 0.
    int Count(const CRectangle& r, uint32_t color) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += At(x, y) == color ? 1 : 0;
        return n;
    }

    TempFolder m_folder{"vyr_gui_input_screen_"};
    // A list, not a vector: adding a string never moves the earlier ones, so the pointers in
    // events still queued stay valid.
    std::list<std::string> m_pushed;
    std::unique_ptr<gui::CGUIManager> m_root;
};

TEST_F(GuiInputScreen, TypedLineCompositionAndThreeLineSelection)
{
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    auto* line = new gui::CInputBox(CRectangle(8, 8, 248, 28), m_root.get(), nullptr, 0);
    auto* notes = new gui::CInputBox(CRectangle(8, 48, 248, 180), m_root.get(), nullptr, 0);
    gui::CComponentOptions place;
    for (const auto& [name, value] : {std::pair<const char*, int>{"x", 8}, {"y", 48}, {"width", 240}, {"height", 132}})
        place.AddOption(name, value);
    notes->SigSetOptions().Call(place);
    notes->SetMultilineMode(1);

    // A selection over three wrapped lines of the notes box.
    m_root->SetFocus(notes);
    notes->SetText(L"Querido diario: hoy el servidor de pruebas ha vuelto a caer dos veces antes de cenar.");
    Key(0x24, SDL_KMOD_NONE);
    Key(0x26);
    Key(0x26);
    Key(0x27);
    // Each shifted key has to move the caret forward, or this loop would not end. It stops 8
    // characters before the end of the text.
    while (notes->GetCaret() < notes->GetLength() - 8)
        Key(0x27, SDL_KMOD_LSHIFT);
    // There is one surface for each selected line, so the text must have wrapped as planned before
    // the picture is worth checking.
    ASSERT_EQ(notes->GetSelectSurfaces().size(), 3u);

    // Typing into the line box from SDL's own event queue.
    m_root->SetFocus(line);
    ASSERT_TRUE(SDL_TextInputActive(m_window));
    // Four characters of one, two, three and four UTF-8 bytes. The last is expected back as a
    // single wchar_t, which needs a 32-bit wchar_t.
    PushText(SDL_EVENT_TEXT_INPUT, "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80", 0);
    // Pushed after the committed text, so the composition is still open when the boxes are
    // painted. It is kept apart from GetText().
    PushText(SDL_EVENT_TEXT_EDITING, "\xC3\xBC", 1);
    PumpEvents();
    EXPECT_EQ(std::wstring(line->GetText()), std::wstring(L"a\u00F1\u20AC") + wchar_t(0x1F600));
    EXPECT_EQ(gui::CInputBox::GetComposition(), L"\u00FC");
    const CRectangle underline = line->GetCompLineSurface().m_DrawShot.rtRect;
    ASSERT_GT(underline.GetWidth(), 0);

    BeginFrame({16, 16, 16, 255});
    gui::g_GuiRenderer.ResetRender();
    m_root->Show();
    gui::g_GuiRenderer.Render();
    EndFrame();
    WritePng(VYR_BUILD_DIR + "/tests/gui/gui_input_screen.png");

    const uint32_t selection = 0xFF635AFFu, caretAndUnderline = 0xFFFFFF26u;
    int selectedBottom = 0;
    for (const gui::CSurface& s : notes->GetSelectSurfaces()) {
        const CRectangle r = s.m_DrawShot.rtRect;
        selectedBottom = std::max(selectedBottom, r.bottom);
        // A third of the area is enough, because the letters drawn over the selection hide part of
        // its colour.
        EXPECT_GT(Count(r, selection), r.GetWidth() * r.GetHeight() / 3) << "selection at " << r.left << "," << r.top;
    }
    EXPECT_EQ(Count(CRectangle(8, selectedBottom, 248, 180), selection), 0) << "nothing selected below the third line";
    EXPECT_GT(Count(CRectangle(underline.left, underline.top, underline.right, underline.bottom), caretAndUnderline),
              underline.GetWidth() / 2)
        << "the composition is underlined";
    const CRectangle caret = line->GetCaretSurface().m_DrawShot.rtRect;
    EXPECT_GT(Count(caret, caretAndUnderline), 0) << "the focused box shows its caret";
    int lit = 0;
    // Both of the two lowest colour bytes must be above 0xC0. The caret and underline have 0x26 in
    // the lowest one and the background has 16, so neither is counted as text.
    for (int y = 8; y < 28; ++y)
        for (int x = 8; x < 248; ++x)
            lit += (At(x, y) & 0xFF) > 0xC0 && ((At(x, y) >> 8) & 0xFF) > 0xC0 ? 1 : 0;
    EXPECT_GT(lit, 40) << "the typed text is drawn";
}
// SDL calls a plain function for its log, so the lines are gathered in a global, which the test
// clears before use.
std::vector<std::string> g_inputScreenLog;
void CaptureInputScreenLog(void*, int, SDL_LogPriority, const char* message)
{
    g_inputScreenLog.emplace_back(message);
}

TEST_F(GuiInputScreen, PasswordBoxAsksForHiddenEntryAndNeverLogsWhatIsTyped)
{
    m_root = std::make_unique<gui::CGUIManager>(CRectangle(0, 0, kWidth, kHeight));
    auto* password =
        new gui::CInputBox(CRectangle(8, 8, 248, 28), m_root.get(), nullptr, gui::CInputBox::STYLE_PASSWORD);
    // SDL's log output is global to the process, so the old function is kept and put back. A
    // failed assertion in PushText() leaves only that helper, so the restore is still reached.
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    SDL_GetLogOutputFunction(&previous, &previousData);
    g_inputScreenLog.clear();
    SDL_SetLogOutputFunction(&CaptureInputScreenLog, nullptr);
    // The capture is already running, so what gaining and losing the focus logs is searched as
    // well.
    m_root->SetFocus(password);
    // The composition is the start of the final password, so one search for "hunt" finds either in
    // the log. The committed text replaces it: the box ends with 8 characters, not 12.
    PushText(SDL_EVENT_TEXT_EDITING, "hunt", 4);
    PushText(SDL_EVENT_TEXT_INPUT, "hunter22", 0);
    PumpEvents();
    m_root->SetFocus(nullptr);
    SDL_SetLogOutputFunction(previous, previousData);
    EXPECT_EQ(std::wstring(password->GetText()), L"hunter22");
    EXPECT_EQ(password->GetDisplayText(), L"********");
    bool hidden = false;
    for (const std::string& line : g_inputScreenLog) {
        EXPECT_EQ(line.find("hunt"), std::string::npos) << line;
        hidden = hidden || line.find("tipo=password autocorrect=0") != std::string::npos;
    }
    EXPECT_TRUE(hidden) << "the platform is asked for hidden password entry without auto-correct";
}
} // namespace
