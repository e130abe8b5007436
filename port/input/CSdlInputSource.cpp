// Keyboard and mouse translation of the input source.
#include "port/input/CSdlInputSource.h"
#include "port/input/IInputEventListener.h"
#include "port/input/VyrSdlKey.h"

#include <SDL3/SDL.h>

// Translates SDL keyboard and mouse events into Windows-style calls on one listener, and combines
// them with a gamepad source held as a member. Events are offered to the gamepad first, then
// matched by type here; activation and listener changes are passed on so that both halves stay in
// step. Button and key queries read SDL's live state instead of the event stream, so they can
// differ from what the listener has been told so far.
SVyrCursorPos g_vyrCursorPos;

IInputSource* VyrGetInputSource()
{
    // Built on the first call, which also starts the gamepad subsystem through the member's
    // constructor. The object is static, so callers must not delete it.
    static CSdlInputSource source;
    return &source;
}

void CSdlInputSource::SetActive(bool active)
{
    m_bActive = active;
    // Turning the gamepad off also releases the keys it holds.
    m_Gamepad.SetActive(active);
}

void CSdlInputSource::SetListener(IInputEventListener* listener)
{
    m_pListener = listener;
    m_Gamepad.SetListener(listener);
}

namespace csdlinputsource_detail {

// SDL numbers the middle button 2 and the right one 3, while the listener expects right as 1 and
// middle as 2, so the value cannot be passed through.
int WindowsButton(Uint8 boton)
{
    if (boton == SDL_BUTTON_RIGHT)
        return 1;
    if (boton == SDL_BUTTON_MIDDLE)
        return 2;
    return 0;
}

// Rebuilds the mask bit by bit because SDL orders its bits differently: left and middle held
// together give 0x11.
unsigned FlagsWindows(SDL_MouseButtonFlags estado)
{
    unsigned f = 0;
    if (estado & SDL_BUTTON_LMASK)
        f |= 0x01;
    if (estado & SDL_BUTTON_RMASK)
        f |= 0x02;
    if (estado & SDL_BUTTON_MMASK)
        f |= 0x10;
    return f;
}

// Either the left or the right key of a pair sets the bit; shift with control gives 12.
unsigned KeyFlagsWindows(SDL_Keymod mod)
{
    return ((mod & SDL_KMOD_SHIFT) != 0 ? 4u : 0u) | ((mod & SDL_KMOD_CTRL) != 0 ? 8u : 0u);
}

// Pixels per point of the event's window; 1 for an event without one.
float PixelDensity(const SDL_Event* e)
{
    SDL_Window* window = SDL_GetWindowFromEvent(e);
    const float d = window ? SDL_GetWindowPixelDensity(window) : 0.0f;
    return d > 0.0f ? d : 1.0f;
}

} // namespace csdlinputsource_detail

bool CSdlInputSource::ProcessEvent(const void* sdl_event)
{
    using namespace csdlinputsource_detail;
    // Device changes are dropped too while inactive; the gamepad's next active update lists the
    // devices afresh.
    if (!sdl_event || !m_bActive)
        return false;
    if (m_Gamepad.ProcessEvent(sdl_event))
        return true;
    const auto* e = static_cast<const SDL_Event*>(sdl_event);
    // SDL gives window points; the frame and the layout are in the window's pixels.
    // Departure [pointer-in-window-pixels]: event positions are scaled by the window's pixel density, where the
    // design hands SDL's points on unchanged; on a high-density screen they would miss the windows they point at.
    const float d = PixelDensity(e);
    // Scales first and truncates after: at density 2, point 100.5 becomes pixel 201.
    const auto px = [d](float v) { return static_cast<int>(v * d); };
    switch (e->type) {
    case SDL_EVENT_KEY_DOWN:
    case SDL_EVENT_KEY_UP: {
        // Stored before the key lookup, so the modifiers stay current even when the key has no
        // translation.
        m_uMouseKeyFlags = KeyFlagsWindows(e->key.mod);
        const unsigned key = VyrSdlKey_ScancodeToKey(e->key.scancode, e->key.key, (e->key.mod & SDL_KMOD_NUM) != 0);
        // An untranslated key is reported as not consumed.
        if (!key)
            return false;
        if (m_pListener) {
            if (e->type == SDL_EVENT_KEY_DOWN)
                m_pListener->OnKeyDown(key, e->key.repeat ? 2u : 1u, e->key.scancode);
            else
                m_pListener->OnKeyUp(key, e->key.scancode);
        }
        return true;
    }
    case SDL_EVENT_MOUSE_MOTION:
        // Relative motion is summed even without a listener. Each event is rounded on its own and,
        // unlike the position below, not scaled by density.
        g_vyrCursorPos.x += static_cast<int>(SDL_lroundf(e->motion.xrel));
        g_vyrCursorPos.y += static_cast<int>(SDL_lroundf(e->motion.yrel));
        if (m_pListener)
            m_pListener->OnMouseMove(px(e->motion.x), px(e->motion.y), FlagsWindows(e->motion.state));
        return true;
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
        // SDL keeps counting quick clicks, so every second one is a double click: 2 and 4 are, 3
        // is a single click again.
        if (m_pListener)
            m_pListener->OnMouseDown(px(e->button.x), px(e->button.y), WindowsButton(e->button.button),
                                     e->button.clicks >= 2 && e->button.clicks % 2 == 0);
        return true;
    case SDL_EVENT_MOUSE_BUTTON_UP:
        if (m_pListener)
            m_pListener->OnMouseUp(px(e->button.x), px(e->button.y), WindowsButton(e->button.button));
        return true;
    case SDL_EVENT_MOUSE_WHEEL: {
        // One notch is 120 units; a smooth wheel's 0.25 step gives 30. A flipped direction is
        // negated to undo the system's reversal.
        float delta = e->wheel.y * 120.0f;
        if (e->wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            delta = -delta;
        if (m_pListener)
            m_pListener->OnMouseWheel(px(e->wheel.mouse_x), px(e->wheel.mouse_y),
                                      static_cast<short>(static_cast<int>(delta)));
        return true;
    }
    default: return false;
    }
}

unsigned CSdlInputSource::GetMouseKeyFlags() const
{
    using namespace csdlinputsource_detail;
    // SDL's own state covers keys held before the window saw their events.
    return m_uMouseKeyFlags | KeyFlagsWindows(SDL_GetModState());
}

// The gamepad's emulated keys are checked first, then the keyboard.
bool CSdlInputSource::IsKeyDown(unsigned key) const
{
    if (m_Gamepad.IsKeyDown(key))
        return true;
    const SDL_Keymod mod = SDL_GetModState();
    // These three codes stand for either side's key, which no single scancode can express, so the
    // modifier state answers them.
    if (key == 0x10)
        return (mod & SDL_KMOD_SHIFT) != 0;
    if (key == 0x11)
        return (mod & SDL_KMOD_CTRL) != 0;
    if (key == 0x12)
        return (mod & SDL_KMOD_ALT) != 0;
    const unsigned scancode = VyrSdlKey_KeyToScancode(key);
    if (!scancode)
        return false;
    int numKeys = 0;
    const bool* state = SDL_GetKeyboardState(&numKeys);
    // The scancode indexes SDL's array, so it must lie below the length SDL reports.
    if (!state || scancode >= static_cast<unsigned>(numKeys))
        return false;
    if (state[scancode])
        return true;
    // The back key also counts as 0x1B, with its own bounds check.
    return key == 0x1B && numKeys > SDL_SCANCODE_AC_BACK && state[SDL_SCANCODE_AC_BACK];
}

bool CSdlInputSource::IsMouseButtonDown(int button) const
{
    // Reads SDL's current button state; the numbering is that of WindowsButton.
    const SDL_MouseButtonFlags estado = SDL_GetMouseState(nullptr, nullptr);
    switch (button) {
    case 0: return (estado & SDL_BUTTON_LMASK) != 0;
    case 1: return (estado & SDL_BUTTON_RMASK) != 0;
    case 2: return (estado & SDL_BUTTON_MMASK) != 0;
    default: return false;
    }
}

void CSdlInputSource::GetMousePosition(int& x, int& y) const
{
    float fx = 0, fy = 0;
    SDL_GetMouseState(&fx, &fy);
    x = static_cast<int>(fx);
    y = static_cast<int>(fy);
}
