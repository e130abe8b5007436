// A named sprite copied by value: the quad as loaded (relative to its
// component), the quad in screen coordinates for drawing, a borrowed texture
// and a rotation in degrees.
#pragma once

#include "gui/core/PlaneSnapShot.h"

namespace gui {
class CTexture;

class CSurface
{
public:
    PlaneSnapShot m_BaseShot;
    PlaneSnapShot m_DrawShot;
    CTexture* m_pTexture = nullptr;
    float m_fZRotation = 0.0f;
};
} // namespace gui
