// The touch HUD's entry points.
#include "VyrClient/Client/Main/mobile/MobileHud.h"

bool MobileHud_ProcessEvent(const SDL_Event*)
{
    return false;
}

void MobileHud_Update(float) {}
