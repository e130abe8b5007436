// Axis-aligned box: the maximum corner first, then the minimum corner.
#pragma once

#include "engine/types/RwV3d.h"

struct RwBBox {
    RwV3d sup;
    RwV3d inf;
};
