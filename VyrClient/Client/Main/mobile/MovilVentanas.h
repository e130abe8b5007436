// The mobile quest and social windows, made on entering the world and gone
// with the game stage.
#pragma once

void MovilVentanas_EntrarMundo();
void MovilVentanas_Destruir();
// Whether the mobile windows exist.
bool MovilVentanas_Creadas();
