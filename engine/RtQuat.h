// Quaternions: to and from a rotation matrix, rotation about an axis, and
// spherical interpolation.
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
// The rotation part of the matrix from the normalised quaternion; pos is left.
void RtQuatConvertToMatrix(const RtQuat* quat, RwMatrix* matrix);
// Along the shorter arc; nearly equal quaternions blend linearly.
RtQuat RtQuatSlerp(const RtQuat& a, const RtQuat& b, float t);
