// An 8-bit-per-channel colour: red, green, blue, alpha.
#pragma once

#include "engine/types/RwBaseTypes.h"

struct RwRGBA {
    RwUInt8 red;
    RwUInt8 green;
    RwUInt8 blue;
    RwUInt8 alpha;
};
