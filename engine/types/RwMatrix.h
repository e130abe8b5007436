// The engine matrix: four rows of four 32-bit slots, the first row's fourth
// slot holding the type flags (their values and the combine modes belong to
// the engine's matrix code). Rows are right, up, at and position; vectors
// are rows, so a point maps to x*right + y*up + z*at + pos.
#pragma once

#include "engine/types/RwV3d.h"

struct RwMatrixTag {
    RwV3d right;
    RwUInt32 flags;
    RwV3d up;
    RwUInt32 pad1;
    RwV3d at;
    RwUInt32 pad2;
    RwV3d pos;
    RwUInt32 pad3;
};

typedef RwMatrixTag RwMatrix;

static_assert(sizeof(RwMatrixTag) == 64, "the engine matrix is sixteen 32-bit slots");
