// The small vector sums the camera code repeats: length, dot and cross
// products, and normalising in place.
#pragma once
#include "engine/types/RwV3d.h"

#include <cmath>

namespace qelcamera {

inline float Dot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline float Length(const RwV3d& v)
{
    return std::sqrt(Dot(v, v));
}

inline RwV3d Cross(const RwV3d& a, const RwV3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Normalises in place and returns the length it had.
inline float Normalize(RwV3d& v)
{
    const float length = Length(v);
    if (length > 0.0f)
        v = {v.x / length, v.y / length, v.z / length};
    return length;
}

} // namespace qelcamera
