// Quaternion conversion, rotation (Hamilton product) and interpolation.
#include "engine/RtQuat.h"

#include <cmath>

// The imaginary part is a.real * b.imag + b.real * a.imag + cross(a.imag, b.imag); the cross
// product makes the order of the arguments matter. The result is built as a new value, so
// RtQuatRotate can assign it over one of its own operands.
RtQuat RtQuatMultiply(const RtQuat& a, const RtQuat& b)
{
    const RwV3d& ai = a.imag;
    const RwV3d& bi = b.imag;
    return RtQuat{{a.real * bi.x + ai.x * b.real + ai.y * bi.z - ai.z * bi.y,
                   a.real * bi.y + ai.y * b.real + ai.z * bi.x - ai.x * bi.z,
                   a.real * bi.z + ai.z * b.real + ai.x * bi.y - ai.y * bi.x},
                  a.real * b.real - (ai.x * bi.x + ai.y * bi.y + ai.z * bi.z)};
}

// Expects a pure rotation: scale in the rows is not removed. Each branch takes the root of a sum
// that is large for its case, because the other three components are divided by that root.
int32_t RtQuatConvertFromMatrix(RtQuat* quat, const RwMatrix* matrix)
{
    if (quat == nullptr || matrix == nullptr)
        return 0;
    const float m[3][3] = {{matrix->right.x, matrix->right.y, matrix->right.z},
                           {matrix->up.x, matrix->up.y, matrix->up.z},
                           {matrix->at.x, matrix->at.y, matrix->at.z}};
    const float trace = m[0][0] + m[1][1] + m[2][2];
    RwV3d& q = quat->imag;
    if (trace > 0.0f) {
        // s is twice the real part. For the identity the trace is 3, so s = 2, k = 0.25 and real =
        // 1.
        const float s = std::sqrt(trace + 1.0f);
        const float k = 0.5f / s;
        quat->real = s / 2.0f;
        q = {(m[1][2] - m[2][1]) * k, (m[2][0] - m[0][2]) * k, (m[0][1] - m[1][0]) * k};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        // A half turn about x has the diagonal 1, -1, -1: the trace is -1, s = 2, and the result
        // is x = 1 with real 0.
        const float s = std::sqrt(m[0][0] - (m[1][1] + m[2][2]) + 1.0f);
        const float k = 0.5f / s;
        q = {s / 2.0f, (m[1][0] + m[0][1]) * k, (m[2][0] + m[0][2]) * k};
        quat->real = (m[1][2] - m[2][1]) * k;
    } else if (m[0][0] <= m[1][1] && m[1][1] > m[2][2]) {
        const float s = std::sqrt(m[1][1] - (m[0][0] + m[2][2]) + 1.0f);
        const float k = 0.5f / s;
        q = {(m[1][0] + m[0][1]) * k, s / 2.0f, (m[1][2] + m[2][1]) * k};
        quat->real = (m[2][0] - m[0][2]) * k;
    } else {
        // Ties that involve a largest z diagonal also end here.
        const float s = std::sqrt(m[2][2] - (m[0][0] + m[1][1]) + 1.0f);
        const float k = 0.5f / s;
        q = {(m[0][2] + m[2][0]) * k, (m[1][2] + m[2][1]) * k, s / 2.0f};
        quat->real = (m[0][1] - m[1][0]) * k;
    }
    return 1;
}

RtQuat* RtQuatRotate(RtQuat* quat, const RwV3d* axis, float angleDegrees, int32_t combine)
{
    if (quat == nullptr || axis == nullptr || combine < 0 || combine > 2)
        return nullptr;
    // Degrees to half the angle in radians, pi / 360 per degree: 90 gives about 0.785.
    const float h = angleDegrees * 0.008726646f;
    const float length = std::sqrt(axis->x * axis->x + axis->y * axis->y + axis->z * axis->z);
    const float s = std::sin(h);
    RtQuat r{{0.0f, 0.0f, 0.0f}, std::cos(h)};
    if (length > 0.0f)
        r.imag = {axis->x / length * s, axis->y / length * s, axis->z / length * s};
    // 0 replaces the quaternion, 1 applies the new rotation before the one held, 2 applies it
    // after.
    switch (combine) {
    case 0: *quat = r; break;
    case 1: *quat = RtQuatMultiply(*quat, r); break;
    default: *quat = RtQuatMultiply(r, *quat); break;
    }
    return quat;
}

void RtQuatConvertToMatrix(const RtQuat* quat, RwMatrix* m)
{
    float x = quat->imag.x, y = quat->imag.y, z = quat->imag.z, w = quat->real;
    const float length2 = x * x + y * y + z * z + w * w;
    // A zero quaternion skips the division, and the zero products below then give the identity.
    if (length2 > 0.0f) {
        const float inverse = 1.0f / std::sqrt(length2);
        x *= inverse;
        y *= inverse;
        z *= inverse;
        w *= inverse;
    }
    m->right = {1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + z * w), 2.0f * (x * z - y * w)};
    m->up = {2.0f * (x * y - z * w), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + x * w)};
    m->at = {2.0f * (x * z + y * w), 2.0f * (y * z - x * w), 1.0f - 2.0f * (x * x + y * y)};
}

RtQuat RtQuatSlerp(const RtQuat& a, const RtQuat& b, float t)
{
    float c = a.imag.x * b.imag.x + a.imag.y * b.imag.y + a.imag.z * b.imag.z + a.real * b.real;
    float sign = 1.0f;
    // q and -q are the same rotation, so a negative dot product flips b's weight to take the
    // shorter way.
    if (c < 0.0f) {
        c = -c;
        sign = -1.0f;
    }
    float w1 = 1.0f - t, w2 = sign * t;
    // Near 1 the sine tends to zero and the division would lose its precision; this test also
    // keeps a dot product rounded above 1 away from acos. With c = 0.5 and t = 0.5 both weights
    // are about 0.577.
    if (c < 0.999f) {
        const double theta = std::acos(double(c));
        const float s = float(std::sin(theta));
        w1 = float(std::sin((1.0 - t) * theta)) / s;
        w2 = sign * (float(std::sin(t * theta)) / s);
    }
    return {{w1 * a.imag.x + w2 * b.imag.x, w1 * a.imag.y + w2 * b.imag.y, w1 * a.imag.z + w2 * b.imag.z},
            w1 * a.real + w2 * b.real};
}
