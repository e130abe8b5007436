// The touch layouts are made for screens 1334 pixels wide and more. A window
// of fixed art size that a smaller desktop window cannot hold keeps its
// proportions and is drawn smaller: every position, size and font is taken by
// the ratio of the two.
#pragma once

#include <algorithm>
#include <cmath>

constexpr int kTouchDesignWidth = 1334;

struct STouchScale {
    float k = 1.0f;
    int operator()(int v) const { return static_cast<int>(std::lround(static_cast<float>(v) * k)); }
};

// For a layout that needs `ancho` x `alto` on a w x h screen; 1 where it fits.
// Departure [touch-window-scaled-to-fit]: a fixed-size touch window on a screen narrower or lower than its
// art is drawn smaller in proportion instead of running off the screen's edge, so every button stays reachable.
inline STouchScale TouchScaleFor(int ancho, int alto, int w, int h)
{
    STouchScale s;
    if (ancho > 0 && w > 0 && w < ancho)
        s.k = static_cast<float>(w) / static_cast<float>(ancho);
    if (alto > 0 && h > 0 && h < alto)
        s.k = std::min(s.k, static_cast<float>(h) / static_cast<float>(alto));
    return s;
}
