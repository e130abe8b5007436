// A gamepad made to look like a keyboard and mouse: buttons and triggers press
// mapped keys, the left stick the movement keys, the right stick a cursor.
#pragma once
#include "port/input/IInputSource.h"
#include "port/input/SVyrGamepadMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// Declares a polled input source that owns its open gamepads and remembers what it has pressed.
// Update drives the reading, ProcessEvent reacts to device changes, and the remembered state
// serves both key queries and release. Copying is disabled because two copies would close the same
// gamepads.
struct SDL_Gamepad;

class CSdlGamepadSource : public IInputSource
{
public:
    CSdlGamepadSource();
    ~CSdlGamepadSource() override;
    CSdlGamepadSource(const CSdlGamepadSource&) = delete;
    CSdlGamepadSource& operator=(const CSdlGamepadSource&) = delete;

    int GetSourceType() const override { return 2; }
    const char* GetName() const override { return "SDL3_Gamepad"; }
    bool IsActive() const override { return m_bActive; }
    void SetActive(bool active) override;
    void Update(float elapsed) override;
    // Releases held input but keeps the devices, the listener and the active state.
    void Reset() override { SoltarEntrada(); }
    void SetListener(IInputEventListener* listener) override { m_pListener = listener; }
    IInputEventListener* GetListener() const override { return m_pListener; }
    bool ProcessEvent(const void* sdl_event) override;
    bool IsKeyDown(unsigned virtual_key) const override;
    bool IsMouseButtonDown(int) const override { return false; }
    void GetMousePosition(int& x, int& y) const override;

    const SVyrGamepadMapping& GetMapping() const { return m_Mapping; }
    const std::string& GetMappingPath() const { return m_MappingPath; }
    std::size_t GetDeviceCount() const { return m_Devices.size(); }

private:
    struct Device {
        SDL_Gamepad* gamepad;
        // SDL's instance id, matched against the current list to find removed and new devices.
        std::uint32_t id;
    };

    void RefrescarDispositivos();
    void LeerDispositivo(SDL_Gamepad* device, float elapsed);
    void EmitirMovimiento(std::int32_t code);
    void SoltarEntrada();
    void Press(std::uint32_t key);
    void Release(std::uint32_t key);
    std::uint32_t TriggerKey(int which) const;

    bool m_bActive = true;
    bool m_bSubsystemReady = false;
    // Set together with the ready flag after a successful start, so the destructor's quit pairs
    // with it.
    bool m_bSubsystemOwned = false;
    // Not owned. It must outlive this object or be replaced first, since the destructor may still
    // send key-ups through it.
    IInputEventListener* m_pListener = nullptr;
    SVyrGamepadMapping m_Mapping;
    std::string m_MappingPath;
    // The front entry is the one read; the others stay open, waiting to move up.
    std::vector<Device> m_Devices;
    std::int32_t m_StickCode = 0;
    bool m_bForward = false;
    bool m_bBackward = false;
    bool m_bTurnLeft = false;
    bool m_bTurnRight = false;
    bool m_Buttons[16] = {};
    bool m_Triggers[2] = {};
    // A running sum of right-stick steps starting at zero, not clamped to a window.
    int m_CursorX = 0;
    int m_CursorY = 0;
};
