// Quaternions: from a rotation matrix, and rotation about an axis.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RtQuat {
    RwV3d imag;
    float real;
};

int32_t RtQuatConvertFromMatrix(RtQuat* quat, const RwMatrix* matrix);
RtQuat* RtQuatRotate(RtQuat* quat, const RwV3d* axis, float angleDegrees, int32_t combine);
RtQuat RtQuatMultiply(const RtQuat& a, const RtQuat& b);
