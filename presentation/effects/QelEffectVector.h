// The vector sums the drawn effect parts make every frame for each point,
// with plain square roots and no error report for a vector of no length.
#pragma once

#include <cmath>

#include "engine/types/RwMatrixRules.h"

inline float QelEffectLength(const RwV3d& v)
{
    return std::sqrt(rwV3dDot(v, v));
}

// The unit vector; one of no length stays as it is (a streak seen end-on, a bolt of no length).
inline RwV3d QelEffectUnit(const RwV3d& v)
{
    const float length = QelEffectLength(v);
    return length > 0.0f ? rwV3dScale(v, 1.0f / length) : v;
}
