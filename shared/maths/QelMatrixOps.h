// The matrix helpers of the shared maths: the engine's matrix rules (from
// the engine's plain types, below this layer) with an exact normalisation,
// as the servers compute it.
#pragma once

#include "engine/types/RwMatrix.h"
#include "engine/types/RwMatrixRules.h"

namespace qel_matrix {
constexpr unsigned FlagNormal = MatrixFlagNormal;
constexpr unsigned FlagOrthonormal = rwMATRIXTYPEORTHONORMAL;
constexpr unsigned FlagIdentity = MatrixFlagIdentity;

enum Combine { Replace = CombineReplace, PreConcat = CombinePreConcat, PostConcat = CombinePostConcat };

void SetIdentity(RwMatrixTag& m);
// out = a x b; out may alias neither.
void Multiply(RwMatrixTag& out, const RwMatrixTag& a, const RwMatrixTag& b);
// m becomes t x m (pre) or m x t (post).
void CombineInto(RwMatrixTag& m, const RwMatrixTag& t, Combine combine);
void Rotate(RwMatrixTag& m, const RwV3d& axis, float degrees, Combine combine);
void Scale(RwMatrixTag& m, const RwV3d& s, Combine combine);
void Translate(RwMatrixTag& m, const RwV3d& t, Combine combine);
inline RwV3d TransformVector(const RwV3d& v, const RwMatrixTag& m)
{
    return rwMatrixRowTimes(v, m);
}
// The unit vector, or zero for a zero vector.
RwV3d Normalize(const RwV3d& v);
inline float Dot(const RwV3d& a, const RwV3d& b)
{
    return rwV3dDot(a, b);
}
inline RwV3d Cross(const RwV3d& a, const RwV3d& b)
{
    return rwV3dCross(a, b);
}
} // namespace qel_matrix
