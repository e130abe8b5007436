// The window as the player last left it: its size and place while windowed
// and whether it was full screen, kept in the preferences' [Ventana] section,
// so that the next start opens it the same way.
#pragma once

#include <vector>

struct SVyrVentana {
    int ancho = 1024;
    int alto = 768;
    bool completa = false;
    // Where the window's client area last stood; only meaningful with `conPosicion`.
    bool conPosicion = false;
    int x = 0;
    int y = 0;
};

// A screen's area on the desktop.
struct SVyrPantalla {
    int x, y, ancho, alto;
};

// The saved window, or the default one where nothing usable was saved.
SVyrVentana VyrVentana_Leer();
// Keeps the window's mode; its size and place only while windowed, so that
// leaving full screen on the next start finds the window it had.
void VyrVentana_Guardar(int ancho, int alto, bool completa);
void VyrVentana_Guardar(int ancho, int alto, bool completa, int x, int y);
// Whether the saved place puts the window's top edge on one of `pantallas`
// (enough of it to take hold of the frame); otherwise the window manager
// places the window.
bool VyrVentana_PosicionUsable(const SVyrVentana& v, const std::vector<SVyrPantalla>& pantallas);
