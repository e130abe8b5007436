// The engine's matrix rules that the maths helpers need (identity shortcut,
// flags, combine modes), kept here because the engine sits above this layer.
#pragma once

#include "engine/types/RwMatrix.h"

namespace qel_matrix
{
constexpr unsigned FlagNormal = 0x1;
constexpr unsigned FlagOrthonormal = 0x3;
constexpr unsigned FlagIdentity = 0x20000;

enum Combine
{
    Replace = 0,
    PreConcat = 1,
    PostConcat = 2
};

void SetIdentity(RwMatrixTag& m);
// out = a x b; out may alias neither.
void Multiply(RwMatrixTag& out, const RwMatrixTag& a, const RwMatrixTag& b);
// m becomes t x m (pre) or m x t (post).
void CombineInto(RwMatrixTag& m, const RwMatrixTag& t, Combine combine);
void Rotate(RwMatrixTag& m, const RwV3d& axis, float degrees, Combine combine);
void Scale(RwMatrixTag& m, const RwV3d& s, Combine combine);
void Translate(RwMatrixTag& m, const RwV3d& t, Combine combine);
RwV3d TransformVector(const RwV3d& v, const RwMatrixTag& m);
// The unit vector, or zero for a zero vector.
RwV3d Normalize(const RwV3d& v);
float Dot(const RwV3d& a, const RwV3d& b);
RwV3d Cross(const RwV3d& a, const RwV3d& b);
}
