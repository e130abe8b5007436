// The window as the player last left it: its size while windowed and whether
// it was full screen, kept in the preferences' [Ventana] section, so that the
// next start opens it the same way.
#pragma once

struct SVyrVentana {
    int ancho = 1024;
    int alto = 768;
    bool completa = false;
};

// The saved window, or the default one where nothing usable was saved.
SVyrVentana VyrVentana_Leer();
// Keeps the window's mode; its size only while windowed, so that leaving full
// screen on the next start finds the window it had.
void VyrVentana_Guardar(int ancho, int alto, bool completa);
