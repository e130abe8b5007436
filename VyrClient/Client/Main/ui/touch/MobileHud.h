// The touch HUD: it sees every SDL event before the text input and the input
// sources and takes every finger. A finger is, from its landing on, the
// virtual stick (bottom left), one of the round buttons (attack, the quick
// slots, target, jump, quest heading, menu, charge, descend), the mouse of
// the rest of the program, or the second finger of a pinch (the wheel).
#pragma once

#include "engine/types/RwV3d.h"

union SDL_Event;
class CDialogManager;

// True exactly for the finger events, which then go to no one else.
bool MobileHud_ProcessEvent(const SDL_Event* event);
void MobileHud_Update(float dt);
// Whether the HUD is on screen: false until the first event, then its visibility rule.
bool MobileHud_Visible();
// In play, no mobile window open, and none of the dialogs that cover the world.
bool HudVisible();
// Whether the HUD shows a dialog enlarged and centred over the world.
bool VentanaAgrandable(CDialogManager* manager, int dialogId);

namespace mobilehud {
// The stick and the buttons, queued before the GUI manager's flush; the
// slots' icons with their cool-downs, drawn after it. Both draw nothing
// until a finger has touched the screen.
void Overlay();
void OverlayFinal();
// The drawn shapes go with the world (the engine outlives them); the next drawn frame makes them again.
void ReleaseTextures();

constexpr int kButtons = 19;
constexpr int kTextures = 10;
constexpr int kTextureSize = 128;

// The window size finger events use while their window is not found (before
// the first window; tests have none).
void SetWindowSize(int width, int height);
// The button a finger landing there would press (the live ones only), -1 for none.
int ButtonAt(float x, float y);
// A button's centre and radius on the window, as the flight places it.
bool ButtonGeometry(int index, float* x, float* y, float* radius);
// The stick's centre and radius on the window.
void StickGeometry(float* x, float* y, float* radius);
// Whether a finger holds the stick, and its vector (length at most 1, y down).
bool Stick(float* vx, float* vy);
// The quick slot a button uses, -1 for an action button.
int ButtonSlot(int index);
// A texel's alpha (0-255) of one of the HUD's drawn shapes.
int TextureAlpha(int texture, int column, int row);
// The avatar's walking direction for a stick vector and the camera's forward
// and right axes (their ground parts); false inside the dead zone.
bool WalkDirection(const RwV3d& at, const RwV3d& right, float vx, float vy, RwV3d* direction);
// The dark part of a slot's disc for a cool-down's remaining share f: the
// angle fractions (0 at the top, clockwise) it starts and ends at.
void CoolSector(float f, float* start, float* end);
// Every finger lifted and every flag cleared, as at start.
void Reset();

// The fingers lead from the first finger to the next event of a real mouse:
// while they do, the HUD is drawn and the desktop dialogs make room for it.
bool TouchInUse();
// The window's safe-area insets, in the window's points.
void SetSafeArea(float left, float top, float right, float bottom);
// The dialogs laid out round the HUD on a window of width x height points
// and a screen of screenWidth x screenHeight pixels: the quick slot bar only
// with the skills window or a bag, the chat right of the stick and short of
// the buttons, the quest indicator in the free space, the big windows
// enlarged and centred and the rest inside the safe area.
void LayOut(int width, int height, int screenWidth, int screenHeight);
// Every dialog the layout moved back where the desktop had it.
void RestoreLayout();
// The chat's box on screen, its lines above its strip included.
bool ChatBox(int* left, int* top, int* right, int* bottom);
} // namespace mobilehud
