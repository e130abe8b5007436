// Two-component engine vector.
#pragma once

#include "engine/types/RwBaseTypes.h"

struct RwV2d {
    RwReal x;
    RwReal y;
};
