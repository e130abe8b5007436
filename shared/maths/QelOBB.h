// Oriented box and its separating-axis overlap test.
#pragma once

#include "engine/types/RwBBox.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

class CQelOBB
{
public:
    CQelOBB() {} // values left unset

    // From a box in the matrix's space: axes are the matrix rows, the box
    // offset is added to the matrix position unturned.
    static void CalcOBBData(CQelOBB* out, RwMatrixTag* matrix, RwBBox* box);
    // 1 when the boxes overlap (touching counts), 0 when an axis separates them.
    static int IntersectionOBBvsOBB(CQelOBB* a, CQelOBB* b);

    RwV3d center;
    RwV3d axis[3];
    float extent[3];
};
