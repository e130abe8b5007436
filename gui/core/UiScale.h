// The process-wide UI scale: the interface is laid out in virtual pixels and
// drawn enlarged by one factor, read from graficos.ini or the environment and
// capped by the real screen size.
#pragma once

namespace gui::escala_ui {
bool CargarConfig(const char* path);
void ConfigurarPantalla(int width, int height);
float Escala();
void TamanoVirtual(int width, int height, int* virtualWidth, int* virtualHeight);
float Escalar(float v);
int EscalarPixel(int p);
int InversaPixel(int p);
} // namespace gui::escala_ui
