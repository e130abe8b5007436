// The texts a screenshot shows outside the windows' text boxes: the name plates and the damage numbers
// drawn in the world,
// the balloons over characters and the countdowns' digits, so the layout written beside a picture
// holds them too and texts covering them are found.
#pragma once

#include <map>
#include <vector>

#include "gui/CTextLayout.h"

namespace gui {
class CComponent;
}

class CWorldTextLayout
{
public:
    // The name plates shown on a frame of this size, in screen pixels, each its own box.
    static std::vector<gui::CTextLayout::SLine> NamePlates(int width, int height);
    // The damage and recovery numbers rising from characters on a frame of this size, each its own box.
    static std::vector<gui::CTextLayout::SLine> DamageNumbers(int width, int height);
    // The balloons drawn this frame and the countdowns' digits, by the window that paints them.
    static std::map<const gui::CComponent*, std::vector<gui::CTextLayout::SLine>> PaintedTexts();
};
