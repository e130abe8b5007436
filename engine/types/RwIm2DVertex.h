// The engine's 2-D vertex: screen x and y in pixels, z, the reciprocal of w,
// a Direct3D (BGRA) colour and one pair of texture coordinates.
#pragma once

#include <cstddef>

#include "engine/types/RwBaseTypes.h"

struct RwIm2DVertex {
    RwReal x, y, z, rhw;
    RwUInt32 emissiveColor;
    RwReal u, v;
};
static_assert(sizeof(RwIm2DVertex) == 28);
static_assert(offsetof(RwIm2DVertex, emissiveColor) == 16 && offsetof(RwIm2DVertex, u) == 20);
