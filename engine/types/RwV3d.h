// Three-component engine vector; points and directions alike.
#pragma once

#include "engine/types/RwBaseTypes.h"

struct RwV3d {
    RwReal x;
    RwReal y;
    RwReal z;
};
