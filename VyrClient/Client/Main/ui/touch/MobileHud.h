// The touch HUD: it sees every SDL event before the text input and the input
// sources. Without its virtual stick and buttons it consumes none.
#pragma once

union SDL_Event;

bool MobileHud_ProcessEvent(const SDL_Event* event);
void MobileHud_Update(float dt);
// Whether the HUD is on screen: false until the first event, then its visibility rule.
bool MobileHud_Visible();
// In play, no mobile window open, and none of the dialogs that cover the world.
bool HudVisible();
