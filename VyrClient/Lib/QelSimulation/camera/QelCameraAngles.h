// The camera's view axis from its angles: the identity turned about X by
// the pitch, then Y by the yaw, then Z by the roll.
#pragma once
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

namespace qelcamera {

inline RwMatrix RotationOf(float pitch, float yaw, float roll = 0.0f)
{
    static constexpr RwV3d kX{1.0f, 0.0f, 0.0f};
    static constexpr RwV3d kY{0.0f, 1.0f, 0.0f};
    static constexpr RwV3d kZ{0.0f, 0.0f, 1.0f};
    RwMatrix m{};
    rwMatrixSetIdentity(&m);
    RwMatrixRotate(&m, &kX, pitch, CombinePostConcat);
    RwMatrixRotate(&m, &kY, yaw, CombinePostConcat);
    if (roll != 0.0f)
        RwMatrixRotate(&m, &kZ, roll, CombinePostConcat);
    return m;
}

inline RwV3d AtOf(float pitch, float yaw, float roll = 0.0f)
{
    return RotationOf(pitch, yaw, roll).at;
}

} // namespace qelcamera
