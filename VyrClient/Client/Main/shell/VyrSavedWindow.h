// The window as the player last left it: its size and place while windowed
// and whether it was full screen, kept in the preferences' [Ventana] section,
// so that the next start opens it the same way.
#pragma once

#include <vector>

struct SVyrWindow {
    int ancho = 1024;
    int alto = 768;
    bool full = false;
    // Whether a usable size was read; without one the window takes the display's.
    bool hasSize = false;
    // Where the window's client area last stood; only meaningful with `hasPosition`.
    bool hasPosition = false;
    int x = 0;
    int y = 0;
};

// A screen's area on the desktop.
struct SVyrDisplay {
    int x, y, ancho, alto;
};

// The saved window, or the default one where nothing usable was saved.
SVyrWindow VyrWindow_Read();
// Keeps the window's mode; its size and place only while windowed, so that
// leaving full screen on the next start finds the window it had.
void VyrWindow_Save(int ancho, int alto, bool full);
void VyrWindow_Save(int ancho, int alto, bool full, int x, int y);
// Whether the saved place puts the window's top edge on one of `displays`
// (enough of it to take hold of the frame); otherwise the window manager
// places the window.
// The size a window opens at when none was kept that fits a screen: `rule`
// (the display's size scaled as the frame is, 1280 x 720 from 1920 x 1080), so
// that the touch layouts get the room they are made for, while it fits the
// first screen's usable area and is no narrower than 1024; 1024 x 768 otherwise.
void VyrWindow_InitialSize(SVyrWindow& v, const std::vector<SVyrDisplay>& displays, int ruleWidth,
                              int ruleHeight);
bool VyrWindow_UsablePosition(const SVyrWindow& v, const std::vector<SVyrDisplay>& displays);
