// Direct3D-style matrix, vector, plane and quaternion helpers.
#include "engine/RwD3dx.h"

#include <cmath>
#include <cstring>
#include <limits>

// Implements matrix, vector, plane and quaternion arithmetic as plain functions with no shared
// state. Results go to the caller's out, which is also returned so that calls can be nested.
// Inputs are read in full before out is written, so out may be one of the inputs. Rotation and
// translation start from the identity and overwrite only the elements they need.
RwD3dxMatrix* rwd3dx_MatrixIdentity(RwD3dxMatrix* out)
{
    std::memset(out, 0, sizeof(*out));
    for (int i = 0; i < 4; ++i)
        out->m[i][i] = 1.0f;
    return out;
}

// With row vectors the product applies a first, then b. The local result keeps a and b intact when
// out is one of them.
RwD3dxMatrix* rwd3dx_MatrixMultiply(RwD3dxMatrix* out, const RwD3dxMatrix* a, const RwD3dxMatrix* b)
{
    RwD3dxMatrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] =
                a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j] + a->m[i][3] * b->m[3][j];
        }
    }
    *out = r;
    return out;
}

RwD3dxMatrix* rwd3dx_MatrixRotationZ(RwD3dxMatrix* out, float angle)
{
    rwd3dx_MatrixIdentity(out);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // A positive angle turns x towards y: at 90 degrees (1, 0) becomes (0, 1).
    out->m[0][0] = c;
    out->m[0][1] = s;
    out->m[1][0] = -s;
    out->m[1][1] = c;
    return out;
}

RwD3dxMatrix* rwd3dx_MatrixTranslation(RwD3dxMatrix* out, float x, float y, float z)
{
    rwd3dx_MatrixIdentity(out);
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
    return out;
}

float rwd3dx_Vec3Length(const RwV3d* v)
{
    return std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
}

RwV3d* rwd3dx_Vec3Normalize(RwV3d* out, const RwV3d* v)
{
    const float s = v->x * v->x + v->y * v->y + v->z * v->z;
    // Near-zero vectors have no usable direction and give zero instead of a huge scale.
    if (s < 1.4210855e-14f) { // 2^-46
        *out = {0.0f, 0.0f, 0.0f};
    } else if (std::isinf(s)) {
        // An overflowing squared length gives NaN in all components, not zero.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        *out = {v->x * nan, v->y * nan, v->z * nan};
    } else {
        const float k = 1.0f / std::sqrt(s);
        *out = {v->x * k, v->y * k, v->z * k};
    }
    return out;
}

RwD3dxVector4* rwd3dx_Vec4Transform(RwD3dxVector4* out, const RwD3dxVector4* v, const RwD3dxMatrix* m)
{
    const float in[4] = {v->x, v->y, v->z, v->w};
    float r[4];
    for (int j = 0; j < 4; ++j)
        r[j] = in[0] * m->m[0][j] + in[1] * m->m[1][j] + in[2] * m->m[2][j] + in[3] * m->m[3][j];
    *out = {r[0], r[1], r[2], r[3]};
    return out;
}

RwD3dxVector4* rwd3dx_Vec3Transform(RwD3dxVector4* out, const RwV3d* v, const RwD3dxMatrix* m)
{
    // w = 1 makes the translation row count, so this transforms points, not directions.
    const RwD3dxVector4 in{v->x, v->y, v->z, 1.0f};
    return rwd3dx_Vec4Transform(out, &in, m);
}

RwV3d* rwd3dx_Vec3CatmullRom(RwV3d* out, const RwV3d* p0, const RwV3d* p1, const RwV3d* p2, const RwV3d* p3, float s)
{
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The curve passes through p1 at s = 0 and p2 at s = 1. The weights sum to 2, hence the 0.5:
    // at s = 0.5 they are -0.125, 1.125, 1.125 and -0.125.
    const float w0 = 2 * s2 - s - s3;
    const float w1 = 3 * s3 - 5 * s2 + 2;
    const float w2 = 4 * s2 + s - 3 * s3;
    const float w3 = s3 - s2;
    *out = {0.5f * (p0->x * w0 + p1->x * w1 + p2->x * w2 + p3->x * w3),
            0.5f * (p0->y * w0 + p1->y * w1 + p2->y * w2 + p3->y * w3),
            0.5f * (p0->z * w0 + p1->z * w1 + p2->z * w2 + p3->z * w3)};
    return out;
}

// Scaling d with the normal keeps the same plane: (0, 0, 2, -4) becomes (0, 0, 1, -2).
RwD3dxPlane* rwd3dx_PlaneNormalize(RwD3dxPlane* out, const RwD3dxPlane* p)
{
    const float length = std::sqrt(p->a * p->a + p->b * p->b + p->c * p->c);
    if (length == 0.0f) {
        *out = {0.0f, 0.0f, 0.0f, 0.0f};
    } else {
        *out = {p->a / length, p->b / length, p->c / length, p->d / length};
    }
    return out;
}

RwD3dxPlane* rwd3dx_PlaneFromPoints(RwD3dxPlane* out, const RwV3d* p1, const RwV3d* p2, const RwV3d* p3)
{
    const RwV3d e1{p2->x - p1->x, p2->y - p1->y, p2->z - p1->z};
    const RwV3d e2{p3->x - p1->x, p3->y - p1->y, p3->z - p1->z};
    const RwV3d n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const float l2 = n.x * n.x + n.y * n.y + n.z * n.z;
    // Points on one line give no normal, so the whole plane becomes NaN, unlike the zeros of
    // rwd3dx_PlaneNormalize.
    const float scale = (l2 == 0.0f || std::fpclassify(l2) == FP_SUBNORMAL || std::isinf(l2))
                            ? std::numeric_limits<float>::quiet_NaN()
                            : 1.0f / std::sqrt(l2);
    const RwV3d u{n.x * scale, n.y * scale, n.z * scale};
    *out = {u.x, u.y, u.z, -(p1->x * u.x + p1->y * u.y + p1->z * u.z)};
    return out;
}

RwD3dxQuaternion* rwd3dx_QuaternionSlerp(RwD3dxQuaternion* out, const RwD3dxQuaternion* q1, const RwD3dxQuaternion* q2,
                                         float t)
{
    float c = q1->x * q2->x + q1->y * q2->y + q1->z * q2->z + q1->w * q2->w;
    float sign = 1.0f;
    // q and -q are the same rotation; flipping the sign takes the shorter way round.
    if (c < 0.0f) {
        c = -c;
        sign = -1.0f;
    }
    float w1 = 1.0f - t;
    float w2 = t;
    // At c = 1 the sine is zero, so the linear weights above stand. Inputs should be unit length,
    // as the result is not normalised.
    if (c < 1.0f) {
        const float theta = std::acos(c);
        const float st = std::sin(theta);
        w1 = std::sin((1.0f - t) * theta) / st;
        w2 = std::sin(t * theta) / st;
    }
    w2 *= sign;
    *out = {q1->x * w1 + q2->x * w2, q1->y * w1 + q2->y * w2, q1->z * w1 + q2->z * w2, q1->w * w1 + q2->w * w2};
    return out;
}
