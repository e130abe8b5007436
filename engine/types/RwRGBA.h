// Colours: 8 bits per channel, and four floats.
#pragma once

#include "engine/types/RwBaseTypes.h"

struct RwRGBA {
    RwUInt8 red;
    RwUInt8 green;
    RwUInt8 blue;
    RwUInt8 alpha;
};

// A colour of four floats.
struct RwRGBAReal {
    RwReal red;
    RwReal green;
    RwReal blue;
    RwReal alpha;
};
