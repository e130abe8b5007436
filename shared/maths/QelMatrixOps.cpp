// Matrix rules of the engine, for the maths helpers: products copy an
// identity-flagged operand, flags combine by AND, combine modes as the engine's.
#include "shared/maths/QelMatrixOps.h"

#include <cmath>
#include <initializer_list>

namespace qel_matrix
{
void SetIdentity(RwMatrixTag& m)
{
    m.right = {1.0f, 0.0f, 0.0f};
    m.up = {0.0f, 1.0f, 0.0f};
    m.at = {0.0f, 0.0f, 1.0f};
    m.pos = {0.0f, 0.0f, 0.0f};
    m.flags = FlagIdentity | FlagOrthonormal;
    m.pad1 = m.pad2 = m.pad3 = 0;
}

RwV3d TransformVector(const RwV3d& v, const RwMatrixTag& m)
{
    return {v.x * m.right.x + v.y * m.up.x + v.z * m.at.x, v.x * m.right.y + v.y * m.up.y + v.z * m.at.y,
            v.x * m.right.z + v.y * m.up.z + v.z * m.at.z};
}

void Multiply(RwMatrixTag& out, const RwMatrixTag& a, const RwMatrixTag& b)
{
    if (a.flags & FlagIdentity)
    {
        out = b;
        return;
    }
    if (b.flags & FlagIdentity)
    {
        out = a;
        return;
    }
    out.right = TransformVector(a.right, b);
    out.up = TransformVector(a.up, b);
    out.at = TransformVector(a.at, b);
    const RwV3d p = TransformVector(a.pos, b);
    out.pos = {p.x + b.pos.x, p.y + b.pos.y, p.z + b.pos.z};
    out.flags = a.flags & b.flags;
}

float Dot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

RwV3d Cross(const RwV3d& a, const RwV3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

RwV3d Normalize(const RwV3d& v)
{
    const float sq = Dot(v, v);
    if (sq == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    const float inv = 1.0f / std::sqrt(sq);
    return {v.x * inv, v.y * inv, v.z * inv};
}

void CombineInto(RwMatrixTag& m, const RwMatrixTag& t, Combine combine)
{
    RwMatrixTag result;
    if (combine == PreConcat)
        Multiply(result, t, m);
    else
        Multiply(result, m, t);
    m = result;
}

void Rotate(RwMatrixTag& m, const RwV3d& axis, float degrees, Combine combine)
{
    const RwV3d u = Normalize(axis);
    const float radians = degrees * 0.017453292f;
    const float s = std::sin(radians);
    const float a = 1.0f - std::cos(radians);
    RwMatrixTag r;
    r.right = {1.0f - (1.0f - u.x * u.x) * a, u.x * u.y * a + u.z * s, u.x * u.z * a - u.y * s};
    r.up = {u.x * u.y * a - u.z * s, 1.0f - (1.0f - u.y * u.y) * a, u.y * u.z * a + u.x * s};
    r.at = {u.x * u.z * a + u.y * s, u.y * u.z * a - u.x * s, 1.0f - (1.0f - u.z * u.z) * a};
    r.pos = {0.0f, 0.0f, 0.0f};
    r.flags = FlagOrthonormal;
    r.pad1 = r.pad2 = r.pad3 = 0;
    if (combine == Replace)
        m = r;
    else
        CombineInto(m, r, combine);
}

void Scale(RwMatrixTag& m, const RwV3d& s, Combine combine)
{
    if (combine == Replace)
    {
        m.right = {s.x, 0.0f, 0.0f};
        m.up = {0.0f, s.y, 0.0f};
        m.at = {0.0f, 0.0f, s.z};
        m.pos = {0.0f, 0.0f, 0.0f};
    }
    else if (combine == PreConcat)
    {
        m.right = {m.right.x * s.x, m.right.y * s.x, m.right.z * s.x};
        m.up = {m.up.x * s.y, m.up.y * s.y, m.up.z * s.y};
        m.at = {m.at.x * s.z, m.at.y * s.z, m.at.z * s.z};
    }
    else
    {
        for (RwV3d* row : {&m.right, &m.up, &m.at, &m.pos})
            *row = {row->x * s.x, row->y * s.y, row->z * s.z};
    }
    m.flags &= ~(FlagIdentity | FlagOrthonormal);
}

void Translate(RwMatrixTag& m, const RwV3d& t, Combine combine)
{
    if (combine == Replace)
    {
        SetIdentity(m);
        m.pos = t;
    }
    else if (combine == PreConcat)
    {
        const RwV3d d = TransformVector(t, m);
        m.pos = {m.pos.x + d.x, m.pos.y + d.y, m.pos.z + d.z};
    }
    else
        m.pos = {m.pos.x + t.x, m.pos.y + t.y, m.pos.z + t.z};
    m.flags &= ~FlagIdentity;
}
}
