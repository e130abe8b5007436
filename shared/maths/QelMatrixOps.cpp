// The shared maths' matrix helpers over the engine's matrix rules: products
// copy an identity-flagged operand, rotation axes are normalised exactly.
#include "shared/maths/QelMatrixOps.h"

#include <cmath>

namespace qel_matrix {
void SetIdentity(RwMatrixTag& m)
{
    m.right = {1.0f, 0.0f, 0.0f};
    m.up = {0.0f, 1.0f, 0.0f};
    m.at = {0.0f, 0.0f, 1.0f};
    m.pos = {0.0f, 0.0f, 0.0f};
    // Multiply goes by this flag and not by the rows, so whoever changes the matrix later must
    // clear it.
    m.flags = FlagIdentity | FlagOrthonormal;
    m.pad1 = m.pad2 = m.pad3 = 0;
}

void Multiply(RwMatrixTag& out, const RwMatrixTag& a, const RwMatrixTag& b)
{
    if (a.flags & FlagIdentity)
        out = b;
    else if (b.flags & FlagIdentity)
        out = a;
    else
        rwMatrixMultiplyRows(&out, &a, &b);
}

RwV3d Normalize(const RwV3d& v)
{
    const float sq = Dot(v, v);
    // Tiny vectors end here too: the square of 1e-30 underflows to zero in float.
    if (sq == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    const float inv = 1.0f / std::sqrt(sq);
    return {v.x * inv, v.y * inv, v.z * inv};
}

void CombineInto(RwMatrixTag& m, const RwMatrixTag& t, Combine combine)
{
    // m is also an operand, so the product is built apart and copied back at the end.
    RwMatrixTag result;
    // Anything but PreConcat is treated as PostConcat, so Rotate handles Replace before calling.
    if (combine == PreConcat)
        Multiply(result, t, m);
    else
        Multiply(result, m, t);
    m = result;
}

void Rotate(RwMatrixTag& m, const RwV3d& axis, float degrees, Combine combine)
{
    const float radians = degrees * 0.017453292f;
    const RwMatrixTag r = rwMatrixRotation(Normalize(axis), 1.0f - std::cos(radians), std::sin(radians));
    if (combine == Replace)
        m = r;
    else
        CombineInto(m, r, combine);
}

void Scale(RwMatrixTag& m, const RwV3d& s, Combine combine)
{
    if (combine != Replace) {
        rwMatrixScaleConcat(&m, s, combine);
        return;
    }
    m.right = {s.x, 0.0f, 0.0f};
    m.up = {0.0f, s.y, 0.0f};
    m.at = {0.0f, 0.0f, s.z};
    m.pos = {0.0f, 0.0f, 0.0f};
    // Both flags go, even for a scale of 1; with the identity flag left on, Multiply would skip
    // the scale.
    m.flags &= ~(FlagIdentity | FlagOrthonormal);
}

void Translate(RwMatrixTag& m, const RwV3d& t, Combine combine)
{
    if (combine != Replace) {
        rwMatrixTranslateConcat(&m, t, combine);
        return;
    }
    SetIdentity(m);
    m.pos = t;
    // The rows are still orthonormal, so only the identity flag goes; otherwise Multiply would
    // lose the translation.
    m.flags &= ~FlagIdentity;
}
} // namespace qel_matrix
