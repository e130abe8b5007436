// The colour a world light gives a point: its own at the centre, the colour
// already there at the rim, each component clamped to 0..1.
#pragma once

#include "engine/RpLight.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"

// False outside the radius (or with no radius); pIn null blends towards black.
bool QelWorldLightBlend(const RwV3d& vCentre, const RwRGBAReal& light, float fRadius, const RwV3d& vPos,
                        RwRGBAReal& out, const RwRGBAReal* pIn);
// Whether vPos lies in the box of size vScale centred on vCentre and turned by vRotate (degrees about x, y, z).
bool QelWorldLightInBox(const RwV3d& vCentre, const RwV3d& vRotate, const RwV3d& vScale, const RwV3d& vPos);
// A colour of bytes as the blends take it.
inline RwRGBAReal QelWorldLightReal(const RwRGBA& c)
{
    return RwRGBAReal{c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f};
}
