// Keyboard and mouse source: key translation tables and SDL events pushed
// through SDL's own queue.
#include "port/input/CSdlInputSource.h"
#include "port/input/VyrSdlKey.h"
#include "RecordingListener.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

namespace {

// Runs keyboard and mouse events through SDL's queue into CSdlInputSource and checks what its
// listener records. Push empties the queue, hands over events of the pushed type and returns
// whether the last one was consumed, while Key builds the keyboard events. The translation tables
// are tested without starting SDL. SDL's modifier state and g_vyrCursorPos live outside the
// source, so tests that depend on them set them first.
class SdlEvents : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // Pushes the event through SDL's queue and hands what comes out to the source.
    bool Push(CSdlInputSource& source, SDL_Event e)
    {
        // A zero timestamp makes SDL stamp the event as it is pushed. The event is a copy, so
        // callers can push theirs again.
        e.common.timestamp = 0;
        EXPECT_TRUE(SDL_PushEvent(&e));
        SDL_Event out;
        bool any = false, consumed = false;
        while (SDL_PollEvent(&out)) {
            // Events of other types that SDL queued itself are dropped, and the loop leaves the
            // queue empty for the next Push.
            if (out.type != e.type)
                continue;
            any = true;
            consumed = source.ProcessEvent(&out);
        }
        // Proves the event came out of the queue, so a false result means the source refused it,
        // not that it got lost.
        EXPECT_TRUE(any);
        return consumed;
    }

    static SDL_Event Key(Uint32 type, SDL_Scancode sc, SDL_Keycode kc, SDL_Keymod mod = 0, bool repeat = false)
    {
        SDL_Event e{};
        e.type = type;
        e.key.scancode = sc;
        e.key.key = kc;
        e.key.mod = mod;
        e.key.repeat = repeat;
        // Derived from the type so that the two cannot disagree.
        e.key.down = type == SDL_EVENT_KEY_DOWN;
        return e;
    }
};

TEST(VyrSdlKey, TranslatesByScancodeAndLettersByLayout)
{
    struct Case {
        unsigned sc, kc;
        bool num;
        unsigned vk;
    };
    // The flag is NumLock: keypad 5 gives 0x65 with it and 0x0C without. A letter keycode wins
    // even on a scancode with no entry, as APPLICATION with 'x' shows, but SEMICOLON keeps 0xBA
    // although its keycode is 'm'. Digits go by position, so '&' on the 1 key is still 0x31.
    const Case cases[] = {
        {SDL_SCANCODE_Q, 'a', false, 0x41}, // AZERTY: the key labelled A sits on US Q
        {SDL_SCANCODE_A, 'q', false, 0x51},      {SDL_SCANCODE_A, 'A', false, 0x41},
        {SDL_SCANCODE_A, 0x00E9, false, 0x41}, // a non-letter keycode falls back to the scancode
        {SDL_SCANCODE_1, '&', false, 0x31},      {SDL_SCANCODE_0, 0xE0, false, 0x30},
        {SDL_SCANCODE_F1, 0, false, 0x70},       {SDL_SCANCODE_F12, 0, false, 0x7B},
        {SDL_SCANCODE_RETURN, 0, false, 0x0D},   {SDL_SCANCODE_KP_ENTER, 0, false, 0x0D},
        {SDL_SCANCODE_AC_BACK, 0, false, 0x1B},  {SDL_SCANCODE_SEMICOLON, 'm', false, 0xBA},
        {SDL_SCANCODE_GRAVE, 0, false, 0xC0},    {SDL_SCANCODE_RSHIFT, 0, false, 0x10},
        {SDL_SCANCODE_RALT, 0, false, 0x12},     {SDL_SCANCODE_LCTRL, 0, false, 0x11},
        {SDL_SCANCODE_KP_5, 0, true, 0x65},      {SDL_SCANCODE_KP_5, 0, false, 0x0C},
        {SDL_SCANCODE_KP_0, 0, true, 0x60},      {SDL_SCANCODE_KP_0, 0, false, 0x2D},
        {SDL_SCANCODE_KP_PERIOD, 0, true, 0x6E}, {SDL_SCANCODE_KP_PERIOD, 0, false, 0x2E},
        {SDL_SCANCODE_KP_1, 0, false, 0x23},     {SDL_SCANCODE_KP_9, 0, true, 0x69},
        {SDL_SCANCODE_APPLICATION, 0, false, 0}, {SDL_SCANCODE_APPLICATION, 'x', false, 0x58},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VyrSdlKey_ScancodeToKey(c.sc, c.kc, c.num), c.vk) << "scancode " << c.sc;
}

TEST(VyrSdlKey, ReverseTableRoundTripsAndLeavesGaps)
{
    // Keycode 0 keeps the layout out of the round trip. NumLock is on because without it the
    // keypad codes 0x60, 0x61 and 0x6E would come back as navigation keys.
    for (unsigned vk : {0x41u, 0x5Au, 0x31u, 0x30u, 0x70u, 0x7Bu, 0x61u, 0x60u, 0x6Eu, 0x08u, 0x0Du, 0x1Bu, 0x2Eu,
                        0x90u, 0xBBu, 0xDDu, 0xC0u})
        EXPECT_EQ(VyrSdlKey_ScancodeToKey(VyrSdlKey_KeyToScancode(vk), 0, true), vk) << std::hex << vk;
    // 0 is SDL's unknown scancode. 0xBA and 0x0C do come out of the forward translation, yet they
    // have no way back.
    for (unsigned vk : {0x14u, 0xBAu, 0xDEu, 0x0Cu, 0x5Bu, 0xFFu})
        EXPECT_EQ(VyrSdlKey_KeyToScancode(vk), 0u) << std::hex << vk;
}

TEST_F(SdlEvents, KeyEventsReachTheListener)
{
    CSdlInputSource source;
    RecordingListener l;
    source.SetListener(&l);
    EXPECT_TRUE(Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_Q, 'a')));
    EXPECT_TRUE(Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_Q, 'a', 0, true)));
    EXPECT_TRUE(Push(source, Key(SDL_EVENT_KEY_UP, SDL_SCANCODE_Q, 'a')));
    // The two keypad events differ only in their own modifier field, so NumLock has to be taken
    // from the event: 0x68 with it, 0x26 without.
    EXPECT_TRUE(Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, SDL_KMOD_NUM)));
    EXPECT_TRUE(Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_KP_8, SDLK_KP_8)));
    // A key without translation is left for someone else.
    EXPECT_FALSE(Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_APPLICATION, SDLK_APPLICATION)));
    // The key is in hex and the last number is the SDL scancode in decimal, 20 for Q. The middle
    // number is 1 for a first press and 2 for a repeat.
    const std::vector<std::string> expected = {"down 41 1 20", "down 41 2 20", "up 41 20", "down 68 1 96",
                                               "down 26 1 96"};
    EXPECT_EQ(l.calls, expected);
}

TEST_F(SdlEvents, MouseEventsMoveTheCursorAndMapButtons)
{
    CSdlInputSource source;
    // The cursor is global and moves by relative steps, so it has to start from zero.
    g_vyrCursorPos = {};
    SDL_Event m{};
    m.type = SDL_EVENT_MOUSE_MOTION;
    m.motion.x = 10.7f;
    m.motion.y = 20.2f;
    m.motion.xrel = 2.6f;
    m.motion.yrel = -1.4f;
    m.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK;
    EXPECT_TRUE(Push(source, m)); // no listener: still consumed, cursor still moves
    // Relative motion is rounded to the nearest integer: 2.6 becomes 3 and -1.4 becomes -1.
    EXPECT_EQ(g_vyrCursorPos.x, 3);
    EXPECT_EQ(g_vyrCursorPos.y, -1);

    RecordingListener l;
    source.SetListener(&l);
    EXPECT_TRUE(Push(source, m));
    SDL_Event b{};
    b.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
    b.button.x = 5;
    b.button.y = 6;
    b.button.button = SDL_BUTTON_RIGHT;
    b.button.clicks = 2;
    EXPECT_TRUE(Push(source, b));
    b.button.button = SDL_BUTTON_X1;
    // Two clicks set the double-click flag, but three do not.
    b.button.clicks = 3;
    EXPECT_TRUE(Push(source, b));
    b.type = SDL_EVENT_MOUSE_BUTTON_UP;
    b.button.button = SDL_BUTTON_MIDDLE;
    EXPECT_TRUE(Push(source, b));
    SDL_Event w{};
    w.type = SDL_EVENT_MOUSE_WHEEL;
    // One notch is 120 units, so -1.0 is reported as -120.
    w.wheel.y = -1.0f;
    w.wheel.mouse_x = 7;
    w.wheel.mouse_y = 8;
    w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    EXPECT_TRUE(Push(source, w));
    w.wheel.y = 1.0f; // the same notch on a flipped device
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_TRUE(Push(source, w));
    // Absolute positions are truncated, so 10.7 becomes 10. The 17 is left (1) plus middle (16),
    // which differs from SDL's own mask. Buttons are renumbered too: right is 1, middle is 2 and
    // X1 comes out as 0.
    const std::vector<std::string> expected = {"move 10 20 17", "mdown 5 6 1 1",  "mdown 5 6 0 0",
                                               "mup 5 6 2",     "wheel 7 8 -120", "wheel 7 8 -120"};
    EXPECT_EQ(l.calls, expected);
}

// A listener that reads the source's key flags as each click arrives, as the
// game's listener does.
class FlagsAtClick : public RecordingListener
{
public:
    explicit FlagsAtClick(const IInputSource& source) : m_source(source) {}
    std::vector<unsigned> flags;
    void OnMouseDown(int x, int y, int button, bool dbl) override
    {
        // Read inside the callback, so the value is the one in force for this click and not the
        // one left after the queue has been drained.
        flags.push_back(m_source.GetMouseKeyFlags());
        RecordingListener::OnMouseDown(x, y, button, dbl);
    }
    void OnMouseUp(int x, int y, int button) override
    {
        flags.push_back(m_source.GetMouseKeyFlags());
        RecordingListener::OnMouseUp(x, y, button);
    }

private:
    // Borrowed, so the source must be declared before the listener and outlive it.
    const IInputSource& m_source;
};

// A quick control-click comes as four queued events read in one pass: the
// click keeps the control key it was made with, and the release after it ends it.
TEST_F(SdlEvents, AClickCarriesTheModifiersHeldWhenItWasQueued)
{
    CSdlInputSource source;
    FlagsAtClick l(source);
    source.SetListener(&l);
    SDL_Event b{};
    b.button.x = 5;
    b.button.y = 6;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.clicks = 1;
    // Each call adds two entries to the flags, one for the press and one for the release.
    const auto click = [&] {
        b.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
        EXPECT_TRUE(Push(source, b));
        b.type = SDL_EVENT_MOUSE_BUTTON_UP;
        EXPECT_TRUE(Push(source, b));
    };
    click();
    // Pushing an event does not change SDL's own modifier state, so the source has to learn of
    // control from the key event itself.
    Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL, SDL_KMOD_LCTRL));
    click();
    Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, SDL_KMOD_LCTRL | SDL_KMOD_RSHIFT));
    click();
    // The release carries the modifiers that remain, here shift alone, so the next click reports
    // 4.
    Push(source, Key(SDL_EVENT_KEY_UP, SDL_SCANCODE_LCTRL, SDLK_LCTRL, SDL_KMOD_RSHIFT));
    click();
    Push(source, Key(SDL_EVENT_KEY_UP, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0));
    click();
    // A control key held before the window saw its press still counts.
    SDL_SetModState(SDL_KMOD_RCTRL);
    // No key event announces this control key. It is known only through SDL's modifier state, and
    // the click must still report 8.
    click();
    SDL_SetModState(SDL_KMOD_NONE);
    // One pair per click: none, control (8), control and shift (12), shift (4), none, then control
    // from SDL's state (8).
    const std::vector<unsigned> expected{0, 0, 8, 8, 12, 12, 4, 4, 0, 0, 8, 8};
    EXPECT_EQ(l.flags, expected);
}

TEST_F(SdlEvents, InactiveSourceConsumesNothing)
{
    CSdlInputSource source;
    RecordingListener l;
    source.SetListener(&l);
    source.SetActive(false);
    EXPECT_FALSE(Push(source, Key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_A, 'a')));
    SDL_Event g{};
    g.type = SDL_EVENT_GAMEPAD_ADDED;
    EXPECT_FALSE(source.ProcessEvent(&g));
    // Called directly because Push takes an event by value and could not pass a null pointer.
    EXPECT_FALSE(source.ProcessEvent(nullptr));
    EXPECT_TRUE(l.calls.empty());
    EXPECT_STREQ(source.GetName(), "SDL3_KeyboardMouse");
    EXPECT_EQ(source.GetSourceType(), 0);
}

TEST_F(SdlEvents, ModifierQueriesUseTheModifierState)
{
    CSdlInputSource source;
    // No key event is pushed in this test. Either side of a modifier answers for the common code,
    // so right shift alone makes 0x10 true.
    SDL_SetModState(SDL_KMOD_RSHIFT);
    EXPECT_TRUE(source.IsKeyDown(0x10));
    EXPECT_FALSE(source.IsKeyDown(0x11));
    SDL_SetModState(SDL_KMOD_LCTRL | SDL_KMOD_RALT);
    EXPECT_TRUE(source.IsKeyDown(0x11));
    EXPECT_TRUE(source.IsKeyDown(0x12));
    SDL_SetModState(SDL_KMOD_NONE);
    EXPECT_FALSE(source.IsKeyDown(0x10));
    EXPECT_FALSE(source.IsKeyDown(0x14)); // no reverse entry
    // Buttons are numbered from 0 to 2 for left, right and middle, so 3 is outside that range and
    // reads as not pressed.
    EXPECT_FALSE(source.IsMouseButtonDown(3));
}

} // namespace
