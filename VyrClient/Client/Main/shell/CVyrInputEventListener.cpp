// Input listener. The GUI manager and the game's input handler join these
// handlers when their layers exist; until then the events end here.
#include "VyrClient/Client/Main/shell/CVyrInputEventListener.h"

CVyrInputEventListener* CVyrInputEventListener::GetInstance()
{
    static CVyrInputEventListener instance;
    return &instance;
}

void CVyrInputEventListener::OnKeyDown(unsigned, unsigned, unsigned) {}
void CVyrInputEventListener::OnKeyUp(unsigned, unsigned) {}
void CVyrInputEventListener::OnMouseMove(int, int, unsigned) {}
void CVyrInputEventListener::OnMouseDown(int, int, int, bool) {}
void CVyrInputEventListener::OnMouseUp(int, int, int) {}
void CVyrInputEventListener::OnMouseWheel(int, int, short) {}
