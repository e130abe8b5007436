// The receiver of translated input: Windows virtual-key codes and Windows-style
// mouse buttons, flags and wheel units.
#pragma once

class IInputEventListener
{
public:
    virtual ~IInputEventListener() = default;
    // repeat: 1 for a first press, 2 for an auto-repeat; scancode 0 for emulated keys.
    virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned scancode) = 0;
    virtual void OnKeyUp(unsigned key, unsigned scancode) = 0;
    // flags: 0x01 left, 0x02 right, 0x10 middle.
    virtual void OnMouseMove(int x, int y, unsigned flags) = 0;
    // button: 0 left, 1 right, 2 middle.
    virtual void OnMouseDown(int x, int y, int button, bool double_click) = 0;
    virtual void OnMouseUp(int x, int y, int button) = 0;
    // delta: 120 per notch.
    virtual void OnMouseWheel(int x, int y, short delta) = 0;
};
