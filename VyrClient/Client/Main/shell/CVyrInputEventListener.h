// The application's input listener: translated keys and mouse calls go to the
// GUI first and the game's input handler second.
#pragma once
#include "port/input/IInputEventListener.h"

class CVyrInputEventListener : public IInputEventListener
{
public:
    static CVyrInputEventListener* GetInstance();

    void OnKeyDown(unsigned key, unsigned repeat, unsigned scancode) override;
    void OnKeyUp(unsigned key, unsigned scancode) override;
    void OnMouseMove(int x, int y, unsigned flags) override;
    void OnMouseDown(int x, int y, int button, bool double_click) override;
    void OnMouseUp(int x, int y, int button) override;
    void OnMouseWheel(int x, int y, short delta) override;

    // The input handler's button numbering: 0 left, 2 right, 1 any other.
    static int MapButton(int button) { return button == 0 ? 0 : button == 1 ? 2 : 1; }
};
