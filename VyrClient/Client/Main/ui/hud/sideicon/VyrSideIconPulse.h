// The pulse of a side icon: the icon's pulse surface fading in and out, half
// a second each way, until stopped; not drawn while stopped.
#pragma once

#include "gui/widgets/CFlickerEffect.h"

void Vyr_SetUpSideIconPulse(gui::CFlickerEffect& pulse, const gui::CSurface& surface);
void Vyr_StartSideIconPulse(gui::CFlickerEffect& pulse);
void Vyr_StopSideIconPulse(gui::CFlickerEffect& pulse);
// Centres the pulse where its surface lies in the icon's dialog at (x, y).
void Vyr_PlaceSideIconPulse(gui::CFlickerEffect& pulse, int x, int y);
