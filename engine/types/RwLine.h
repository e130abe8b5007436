// A segment from a start point to an end point.
#pragma once

#include "engine/types/RwV3d.h"

struct RwLine {
    RwV3d start;
    RwV3d end;
};
