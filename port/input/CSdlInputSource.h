// The process's keyboard and mouse source: SDL events to virtual-key codes and
// Windows-style mouse calls, with the gamepad source looking first.
#pragma once
#include "port/input/CSdlGamepadSource.h"
#include "port/input/IInputSource.h"

class CSdlInputSource : public IInputSource
{
public:
    CSdlInputSource() = default;

    int GetSourceType() const override { return 0; }
    const char* GetName() const override { return "SDL3_KeyboardMouse"; }
    bool IsActive() const override { return m_bActive; }
    void SetActive(bool active) override;
    void Update(float elapsed) override { m_Gamepad.Update(elapsed); }
    void Reset() override { m_Gamepad.Reset(); }
    void SetListener(IInputEventListener* listener) override;
    IInputEventListener* GetListener() const override { return m_pListener; }
    bool ProcessEvent(const void* sdl_event) override;
    bool IsKeyDown(unsigned virtual_key) const override;
    bool IsMouseButtonDown(int button) const override;
    void GetMousePosition(int& x, int& y) const override;
    unsigned GetMouseKeyFlags() const override;

    CSdlGamepadSource& GetGamepadSource() { return m_Gamepad; }

private:
    bool m_bActive = true;
    IInputEventListener* m_pListener = nullptr;
    // Taken from each key event in queue order: a click queued between a control
    // key's press and release is a control-click even when both were read in one pass.
    unsigned m_uMouseKeyFlags = 0;
    CSdlGamepadSource m_Gamepad;
};

// The process's input source, built on first use.
IInputSource* VyrGetInputSource();
