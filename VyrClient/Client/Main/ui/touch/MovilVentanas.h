// The mobile windows' switcher: which dialog requests a mobile window takes,
// and their lifetime with the game stage.
#pragma once

#include "VyrClient/Client/Main/ui/framework/EGameTouchWindow.h"

class IVyrTouchTaker;

void MovilVentanas_EntrarMundo();
void MovilVentanas_Destruir();
// Whether the mobile windows exist.
bool TouchWindows_Created();
// True when a mobile window took the request, whether or not one opened.
bool MovilVentanas_Alternar(EGameTouchWindow eTouch);
void MovilVentanas_Inventario(bool bOpen);
void MovilVentanas_CerrarTodas();
// Whether any window the switcher manages is shown.
bool MovilVentanas_AlgunaAbierta();
// The switcher and the toasts as the dialog manager asks them; lives as long as the process.
IVyrTouchTaker& TouchWindows_Taker();
