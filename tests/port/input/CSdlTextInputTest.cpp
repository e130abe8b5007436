// Text input: UTF-8 to UTF-16 conversion, composition and committed text from
// SDL's events, and starting on a real (offscreen) window.
#include "port/input/CSdlTextInput.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the UTF-8 to UTF-16 conversion, then composition and commit events, then starting and
// stopping on a hidden window. Units converts into a buffer prefilled with '?' and collects up to
// the terminator, so a missing terminator shows up as extra units. CSdlTextInput reports to a
// Listener that keeps copies for the checks. The window given to VyrSetTextInputWindow is state
// outside the object, so it is cleared before use and again before the window is destroyed.
std::vector<unsigned> Units(const char* utf8, size_t capacity = 64)
{
    std::vector<wchar_t> out(capacity, L'?');
    VyrUtf8ToUtf16(utf8, out.data(), capacity);
    std::vector<unsigned> v;
    for (size_t i = 0; i < capacity && out[i]; ++i)
        v.push_back(static_cast<unsigned>(out[i]));
    return v;
}

TEST(VyrUtf8ToUtf16, Conversions)
{
    EXPECT_EQ(Units("a\xE2\x82\xAC"), (std::vector<unsigned>{'a', 0x20AC}));
    // U+1F600 lies above 0xFFFF and needs a surrogate pair: 0xF600 remains after subtracting
    // 0x10000, giving 0xD83D and 0xDE00.
    EXPECT_EQ(Units("\xF0\x9F\x98\x80"), (std::vector<unsigned>{0xD83D, 0xDE00}));
    EXPECT_EQ(Units("\xC3\xB1x"), (std::vector<unsigned>{0xF1, 'x'}));
    // The literal is split because a hex escape takes every hex digit that follows, so "\x80b"
    // would be read as one escape.
    EXPECT_EQ(Units("a\x80"
                    "b\xFF"
                    "c"),
              (std::vector<unsigned>{'a', 'b', 'c'}));                 // stray bytes skipped
    EXPECT_EQ(Units("ab\xE2\x82"), (std::vector<unsigned>{'a', 'b'})); // truncated: stops
    // A broken sequence ends the conversion, so the valid 'Z' and 'c' after it are lost too.
    EXPECT_EQ(Units("ab\xE2"
                    "Zc"),
              (std::vector<unsigned>{'a', 'b'}));
    // Room for 'a', 'b' and the terminator only: the pair does not fit.
    EXPECT_EQ(Units("ab\xF0\x9F\x98\x80", 4), (std::vector<unsigned>{'a', 'b'}));
    // Two letters, two surrogates and the terminator fill exactly five. With four there was room
    // for half a pair, but a pair is not split.
    EXPECT_EQ(Units("ab\xF0\x9F\x98\x80", 5), (std::vector<unsigned>{'a', 'b', 0xD83D, 0xDE00}));
    // Room for one unit holds just the terminator.
    wchar_t one[1] = {L'x'};
    VyrUtf8ToUtf16("abc", one, 1);
    EXPECT_EQ(one[0], 0);
    wchar_t d[4] = {L'x', L'x'};
    VyrUtf8ToUtf16(nullptr, d, 4);
    EXPECT_EQ(d[0], 0);
    VyrUtf8ToUtf16("abc", nullptr, 4); // nothing happens
}

struct Listener : ITextInputListener {
    std::vector<std::wstring> editing, input;
    std::vector<int> starts;
    void OnTextEditing(const wchar_t* t, int start, int) override
    {
        editing.emplace_back(t);
        starts.push_back(start);
    }
    void OnTextInput(const wchar_t* t) override { input.emplace_back(t); }
};

TEST(CSdlTextInput, CompositionThenCommittedText)
{
    ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS));
    CSdlTextInput ti;
    Listener l;
    ti.SetListener(&l);
    char comp[] = "\xE3\x81\x8B"; // a kana being composed
    SDL_Event e{};
    e.type = SDL_EVENT_TEXT_EDITING;
    e.edit.text = comp;
    // The kana takes three bytes but counts as one character, so 1 puts the cursor after it.
    e.edit.start = 1;
    e.edit.length = 0;
    EXPECT_TRUE(ti.ProcessEvent(&e));
    EXPECT_EQ(ti.GetCompositionCursor(), 1);
    // Longer than one call delivers: 511 units arrive, which with the terminator makes 512. The
    // event only points at this string, so it must outlive ProcessEvent.
    std::string big(600, 'x');
    e = {};
    e.type = SDL_EVENT_TEXT_INPUT;
    e.text.text = big.c_str();
    EXPECT_TRUE(ti.ProcessEvent(&e));
    // Committing empties the composition without another editing call, as the count of 1 below
    // shows.
    EXPECT_EQ(ti.GetComposition()[0], 0);
    ASSERT_EQ(l.editing.size(), 1u);
    EXPECT_EQ(l.editing[0], std::wstring(1, wchar_t(0x304B)));
    ASSERT_EQ(l.input.size(), 1u);
    EXPECT_EQ(l.input[0].size(), 511u);
    SDL_Event other{};
    other.type = SDL_EVENT_KEY_DOWN;
    EXPECT_FALSE(ti.ProcessEvent(&other));
    EXPECT_FALSE(ti.ProcessEvent(nullptr));
    SDL_Quit();
}

TEST(CSdlTextInput, StartAndStopOnAWindow)
{
    CSdlTextInput ti;
    Listener l;
    ti.SetListener(&l);
    VyrSetTextInputWindow(nullptr);
    // Without any window: nothing starts, and stop still ends the composition.
    ti.StartTextInput(nullptr, SVyrTextInputProps{2, false, false}, nullptr);
    EXPECT_FALSE(ti.IsTextInputActive(nullptr));
    ti.StopTextInput(nullptr);
    ASSERT_EQ(l.editing.size(), 1u);
    // An empty editing text tells the listener that the composition is over.
    EXPECT_TRUE(l.editing[0].empty());

    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* w = SDL_CreateWindow("text", 320, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    VyrSetTextInputWindow(w);
    // The order is x, y, width, height, as the rectangle read back from SDL confirms.
    const int area[4] = {10, 20, 100, 30};
    // A null window stands for the one set through VyrSetTextInputWindow.
    ti.StartTextInput(nullptr, SVyrTextInputProps{2, true, false}, area);
    EXPECT_TRUE(ti.IsTextInputActive(nullptr));
    SDL_Rect r{};
    int cursor = -1;
    ASSERT_TRUE(SDL_GetTextInputArea(w, &r, &cursor));
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.w, 100);
    EXPECT_EQ(cursor, 0);
    ti.StopTextInput(nullptr);
    EXPECT_FALSE(ti.IsTextInputActive(w));
    EXPECT_EQ(l.editing.size(), 2u);
    // Cleared first so that no pointer to a destroyed window stays behind.
    VyrSetTextInputWindow(nullptr);
    SDL_DestroyWindow(w);
    SDL_Quit();
}

} // namespace
