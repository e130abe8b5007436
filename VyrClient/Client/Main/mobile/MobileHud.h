// The touch HUD: it sees every SDL event before the text input and the input
// sources. Without its virtual stick and buttons it consumes none.
#pragma once

union SDL_Event;

bool MobileHud_ProcessEvent(const SDL_Event* event);
void MobileHud_Update(float dt);
