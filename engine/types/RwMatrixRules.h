// The engine's matrix rules that need no engine state: the type flags and
// combine modes, the row product (flags combine by AND), the rotation
// matrix from a unit axis, and scaling and translating by concatenation.
// The engine's matrix functions and the shared maths helpers both use them.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/types/RwMatrix.h"

enum RwMatrixFlag : uint32_t {
    MatrixFlagNormal = 0x1,
    MatrixFlagOrthogonal = 0x2,
    rwMATRIXTYPEORTHONORMAL = 0x3,
    MatrixFlagIdentity = 0x20000,
    rwMATRIXTYPEMASK = 0x20003,
};

enum RwOpCombineType : int32_t {
    CombineReplace = 0,
    CombinePreConcat = 1,
    CombinePostConcat = 2,
};

inline RwV3d rwV3dAdd(const RwV3d& a, const RwV3d& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline RwV3d rwV3dSub(const RwV3d& a, const RwV3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline RwV3d rwV3dScale(const RwV3d& a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline float rwV3dDot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The vector at unit length; a zero vector stays zero.
inline RwV3d rwV3dUnit(const RwV3d& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? RwV3d{v.x / length, v.y / length, v.z / length} : v;
}
inline RwV3d rwV3dCross(const RwV3d& a, const RwV3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A row (a direction: no translation) times the matrix.
inline RwV3d rwMatrixRowTimes(const RwV3d& r, const RwMatrix& b)
{
    return {r.x * b.right.x + r.y * b.up.x + r.z * b.at.x, r.x * b.right.y + r.y * b.up.y + r.z * b.at.y,
            r.x * b.right.z + r.y * b.up.z + r.z * b.at.z};
}

// out = a × b (a applied first); out must be neither a nor b.
inline void rwMatrixMultiplyRows(RwMatrix* out, const RwMatrix* a, const RwMatrix* b)
{
    out->right = rwMatrixRowTimes(a->right, *b);
    out->up = rwMatrixRowTimes(a->up, *b);
    out->at = rwMatrixRowTimes(a->at, *b);
    out->pos = rwV3dAdd(rwMatrixRowTimes(a->pos, *b), b->pos);
    out->flags = a->flags & b->flags;
}

// The rotation about a unit axis given 1 - cos and sin of the angle.
inline RwMatrix rwMatrixRotation(const RwV3d& unitAxis, float oneMinusCosine, float sine)
{
    const float x = unitAxis.x, y = unitAxis.y, z = unitAxis.z;
    const float a = oneMinusCosine, s = sine;
    RwMatrix rot{};
    rot.right = {1 - (1 - x * x) * a, x * y * a + z * s, x * z * a - y * s};
    rot.up = {x * y * a - z * s, 1 - (1 - y * y) * a, y * z * a + x * s};
    rot.at = {x * z * a + y * s, y * z * a - x * s, 1 - (1 - z * z) * a};
    rot.pos = {0, 0, 0};
    rot.flags = rwMATRIXTYPEORTHONORMAL;
    return rot;
}

// Scaling by concatenation: before the matrix scales its rows, after it
// scales every column (the position too). The type flags no longer hold.
inline void rwMatrixScaleConcat(RwMatrix* m, const RwV3d& s, int32_t combine)
{
    if (combine == CombinePreConcat) {
        m->right = rwV3dScale(m->right, s.x);
        m->up = rwV3dScale(m->up, s.y);
        m->at = rwV3dScale(m->at, s.z);
    } else {
        for (RwV3d* r : {&m->right, &m->up, &m->at, &m->pos})
            *r = {r->x * s.x, r->y * s.y, r->z * s.z};
    }
    m->flags &= ~rwMATRIXTYPEMASK;
}

// Translating by concatenation: before the matrix moves by its own axes,
// after it moves in the parent's. No longer the identity.
inline void rwMatrixTranslateConcat(RwMatrix* m, const RwV3d& t, int32_t combine)
{
    if (combine == CombinePreConcat)
        m->pos = rwV3dAdd(m->pos, rwMatrixRowTimes(t, *m));
    else
        m->pos = rwV3dAdd(m->pos, t);
    m->flags &= ~MatrixFlagIdentity;
}
