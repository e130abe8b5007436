// The gamepad source: device list, per-update reading of the first gamepad,
// and the release of everything it holds.
#include "port/input/CSdlGamepadSource.h"
#include "port/input/IInputEventListener.h"

#include <SDL3/SDL.h>
#include <algorithm>
#include <cstdlib>

// Turns the state of one SDL gamepad into key and mouse calls on the listener. Each active update
// refreshes the device list, reads the device at its front and compares the reading with the
// stored flags, so a held button gives one key-down and, later, one key-up. The same flags answer
// key queries and tell the release routine what is still held, so every press sent must be
// recorded in them. Deactivation, reset, destruction and an empty device list all go through that
// routine, which keeps keys from staying stuck.
CSdlGamepadSource::CSdlGamepadSource()
{
    const char* env = std::getenv("VYR_GAMEPAD_INI");
    // An unset or empty variable falls back to the file name relative to the working directory.
    m_MappingPath = (env && *env) ? env : "gamepad.ini";
    VyrGamepad_CargarMapeoIni(m_MappingPath.c_str(), m_Mapping);
    if (SDL_InitSubSystem(SDL_INIT_GAMEPAD)) {
        m_bSubsystemReady = true;
        m_bSubsystemOwned = true;
    }
}

CSdlGamepadSource::~CSdlGamepadSource()
{
    // Key-ups go out while the mapping and listener pointer are still usable; the gamepads are
    // then closed before their subsystem is quit.
    SoltarEntrada();
    for (const Device& d : m_Devices)
        SDL_CloseGamepad(d.gamepad);
    m_Devices.clear();
    if (m_bSubsystemReady && m_bSubsystemOwned)
        SDL_QuitSubSystem(SDL_INIT_GAMEPAD);
}

void CSdlGamepadSource::SetActive(bool active)
{
    m_bActive = active;
    if (!active)
        SoltarEntrada();
}

void CSdlGamepadSource::Update(float elapsed)
{
    if (!m_bActive)
        return;
    // A subsystem that failed to start in the constructor is tried again on each active update;
    // reading begins on the update after it succeeds.
    if (!m_bSubsystemReady) {
        if (SDL_InitSubSystem(SDL_INIT_GAMEPAD)) {
            m_bSubsystemReady = true;
            m_bSubsystemOwned = true;
        }
        return;
    }
    RefrescarDispositivos();
    if (m_Devices.empty()) {
        SoltarEntrada();
        return;
    }
    LeerDispositivo(m_Devices.front().gamepad, elapsed);
}

bool CSdlGamepadSource::ProcessEvent(const void* sdl_event)
{
    if (!sdl_event)
        return false;
    const auto* e = static_cast<const SDL_Event*>(sdl_event);
    // Only changes to the device set are consumed here. Button and axis events return false,
    // because their state is polled in LeerDispositivo.
    switch (e->type) {
    case SDL_EVENT_GAMEPAD_ADDED:
    case SDL_EVENT_GAMEPAD_REMOVED:
    case SDL_EVENT_GAMEPAD_REMAPPED: RefrescarDispositivos(); return true;
    default: return false;
    }
}

std::uint32_t CSdlGamepadSource::TriggerKey(int which) const
{
    return which == 0 ? m_Mapping.left_trigger : m_Mapping.right_trigger;
}

bool CSdlGamepadSource::IsKeyDown(unsigned key) const
{
    // Answers from the stored flags, not from the device, so the result matches the presses
    // already processed. Several inputs may share a key; it counts as down while one of them is
    // held.
    if ((m_bForward && m_Mapping.forward == key) || (m_bBackward && m_Mapping.backward == key) ||
        (m_bTurnLeft && m_Mapping.turn_left == key) || (m_bTurnRight && m_Mapping.turn_right == key))
        return true;
    for (int t = 0; t < 2; ++t)
        if (m_Triggers[t] && TriggerKey(t) == key)
            return true;
    for (int b = 0; b < 16; ++b)
        if (m_Buttons[b] && VyrGamepad_ButtonKey(m_Mapping, b) == key)
            return true;
    return false;
}

void CSdlGamepadSource::GetMousePosition(int& x, int& y) const
{
    x = m_CursorX;
    y = m_CursorY;
}

// Brings m_Devices in line with SDL's current list. Survivors keep their order and newcomers go to
// the end, so plugging in a second gamepad does not take control from the first.
void CSdlGamepadSource::RefrescarDispositivos()
{
    if (!m_bSubsystemReady)
        return;
    int howMany = 0;
    SDL_JoystickID* ids = SDL_GetGamepads(&howMany);
    // Without a list the count is forced to zero, so ids is never indexed and every open device is
    // closed below.
    if (!ids)
        howMany = 0;
    auto listed = [&](std::uint32_t id) {
        for (int i = 0; i < howMany; ++i)
            if (ids[i] == id)
                return true;
        return false;
    };
    for (auto it = m_Devices.begin(); it != m_Devices.end();) {
        if (!listed(it->id)) {
            SDL_CloseGamepad(it->gamepad);
            it = m_Devices.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < howMany; ++i) {
        const bool opened =
            std::any_of(m_Devices.begin(), m_Devices.end(), [&](const Device& d) { return d.id == ids[i]; });
        if (opened)
            continue;
        // A gamepad that fails to open is not stored, so the next refresh tries it again.
        if (SDL_Gamepad* g = SDL_OpenGamepad(ids[i]))
            m_Devices.push_back({g, ids[i]});
    }
    SDL_free(ids);
}

void CSdlGamepadSource::Press(std::uint32_t key)
{
    // Key 0 means no mapping and is not reported.
    if (key && m_pListener)
        m_pListener->OnKeyDown(key, 1, 0);
}

void CSdlGamepadSource::Release(std::uint32_t key)
{
    if (key && m_pListener)
        m_pListener->OnKeyUp(key, 0);
}

void CSdlGamepadSource::LeerDispositivo(SDL_Gamepad* device, float elapsed)
{
    for (int b = 0; b < 16; ++b) {
        const bool now = SDL_GetGamepadButton(device, static_cast<SDL_GamepadButton>(b));
        // Comparing with the stored state finds the edges. It also covers a change of device: a
        // button held on a removed gamepad reads as up on the next one and is released.
        if (now == m_Buttons[b])
            continue;
        m_Buttons[b] = now;
        const std::uint32_t key = VyrGamepad_ButtonKey(m_Mapping, b);
        now ? Press(key) : Release(key);
    }
    const SDL_GamepadAxis triggers[2] = {SDL_GAMEPAD_AXIS_LEFT_TRIGGER, SDL_GAMEPAD_AXIS_RIGHT_TRIGGER};
    for (int t = 0; t < 2; ++t) {
        // Half travel counts as pressed: a raw 16384 gives just over 0.5 and presses, 16383 falls
        // just short.
        const bool now = SDL_GetGamepadAxis(device, triggers[t]) / 32767.0f >= 0.5f;
        if (now == m_Triggers[t])
            continue;
        m_Triggers[t] = now;
        now ? Press(TriggerKey(t)) : Release(TriggerKey(t));
    }
    // The raw range reaches -32768, which divides to slightly below -1, hence the clamp.
    auto eje = [&](SDL_GamepadAxis a) { return std::clamp(SDL_GetGamepadAxis(device, a) / 32767.0f, -1.0f, 1.0f); };
    const float x = eje(SDL_GAMEPAD_AXIS_LEFTX);
    // SDL's vertical axis grows downwards, so the sign is turned to make stick-up positive.
    const float y = std::clamp(-(SDL_GetGamepadAxis(device, SDL_GAMEPAD_AXIS_LEFTY) / 32767.0f), -1.0f, 1.0f);
    const std::int32_t code = VyrGamepad_StickToMoveFlags(x, y, std::clamp(m_Mapping.stick_deadzone, 0.0f, 1.0f));
    // Movement keys are touched only when the code changes; a stick held steady sends nothing
    // more.
    if (code != m_StickCode) {
        m_StickCode = code;
        EmitirMovimiento(code);
    }
    const float rx = eje(SDL_GAMEPAD_AXIS_RIGHTX);
    const float ry = eje(SDL_GAMEPAD_AXIS_RIGHTY);
    // Squared lengths are compared, which gives a round dead zone without a square root.
    if (rx * rx + ry * ry > m_Mapping.camera_deadzone * m_Mapping.camera_deadzone) {
        // Caps the step after a long frame: with a sensitivity of 600 and full deflection, an
        // elapsed time of 0.5 moves the cursor 60, not 300.
        const float t = std::clamp(elapsed, 0.0f, 0.1f);
        const int dx = static_cast<int>(t * (rx * m_Mapping.camera_sensitivity));
        const int dy = static_cast<int>(t * (-(ry * m_Mapping.camera_sensitivity)));
        if ((dx || dy) && m_pListener) {
            m_CursorX += dx;
            m_CursorY += dy;
            m_pListener->OnMouseMove(m_CursorX, m_CursorY, 0);
        }
    }
}

// Splits a stick code into four independent keys and sends just the differences. Code 14 holds
// forward and turn-left; going from 14 to 1 releases turn-left and leaves forward down without a
// new press. A code outside these lists releases all four.
void CSdlGamepadSource::EmitirMovimiento(std::int32_t code)
{
    const bool forwardKey = code == 1 || code == 14 || code == 15;
    const bool back = code == 2 || code == 16 || code == 17;
    const bool left = code == 12 || code == 14 || code == 16;
    const bool right = code == 13 || code == 15 || code == 17;
    struct Stretch {
        bool wants;
        // A reference, so the loop below updates the member flag itself.
        bool& flag;
        std::uint32_t key;
    };
    Stretch stretches[4] = {{forwardKey, m_bForward, m_Mapping.forward},
                       {back, m_bBackward, m_Mapping.backward},
                       {left, m_bTurnLeft, m_Mapping.turn_left},
                       {right, m_bTurnRight, m_Mapping.turn_right}};
    for (Stretch& t : stretches) {
        if (t.wants && !t.flag) {
            Press(t.key);
            t.flag = true;
        } else if (!t.wants && t.flag) {
            if (m_pListener)
                m_pListener->OnKeyUp(t.key, 0);
            t.flag = false;
        }
    }
}

// Sends a key-up for everything recorded as held and clears the record, so a second call sends
// nothing. The cursor position is kept.
void CSdlGamepadSource::SoltarEntrada()
{
    bool* flags[4] = {&m_bForward, &m_bBackward, &m_bTurnLeft, &m_bTurnRight};
    const std::uint32_t keys[4] = {m_Mapping.forward, m_Mapping.backward, m_Mapping.turn_left, m_Mapping.turn_right};
    for (int i = 0; i < 4; ++i)
        if (*flags[i]) {
            if (m_pListener)
                m_pListener->OnKeyUp(keys[i], 0);
            *flags[i] = false;
        }
    for (int b = 0; b < 16; ++b)
        if (m_Buttons[b]) {
            Release(VyrGamepad_ButtonKey(m_Mapping, b));
            m_Buttons[b] = false;
        }
    for (int t = 0; t < 2; ++t)
        if (m_Triggers[t]) {
            Release(TriggerKey(t));
            m_Triggers[t] = false;
        }
    // Must be cleared with the flags: a stick still deflected at the next reading then differs
    // from the stored code and presses its keys again.
    m_StickCode = 0;
}
