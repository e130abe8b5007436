// The platform input source interface and the process-wide cursor position.
#pragma once

class IInputEventListener;

class IInputSource
{
public:
    virtual ~IInputSource() = default;
    // 0 keyboard and mouse, 2 gamepad.
    virtual int GetSourceType() const = 0;
    virtual const char* GetName() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Update(float elapsed) = 0;
    virtual void Reset() = 0;
    virtual void SetListener(IInputEventListener* listener) = 0;
    virtual IInputEventListener* GetListener() const = 0;
    // True when the SDL event was consumed.
    virtual bool ProcessEvent(const void* sdl_event) = 0;
    virtual bool IsKeyDown(unsigned virtual_key) const = 0;
    virtual bool IsMouseButtonDown(int button) const = 0;
    virtual void GetMousePosition(int& x, int& y) const = 0;
    // The shift (4) and control (8) keys as a mouse message carries them, held
    // as of the last event handled, not as of the time it is asked.
    virtual unsigned GetMouseKeyFlags() const { return 0; }
};

struct SVyrCursorPos {
    int x = 0;
    int y = 0;
};

// Shared with the cursor manager, the touch HUD and the avatar controller.
extern SVyrCursorPos g_vyrCursorPos;
