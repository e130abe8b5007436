// Bounding sphere: centre and radius.
#pragma once

#include "engine/types/RwV3d.h"

struct RwSphere {
    RwV3d center;
    RwReal radius;
};
