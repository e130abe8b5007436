// Small maths over the engine's value types: assignment, interpolation,
// lengths, direction angles, rotation and composed matrices, a grid index,
// and free operators on RwV3d and RwV2d. Angles are degrees; Y is up and a
// heading turns about Y from +Z towards +X.
#pragma once

#include "engine/types/RwBBox.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"

class CQelMath
{
public:
    static constexpr float RadToDeg = 57.295776f;
    static constexpr float DegToRad = 0.017453292f;

    static void MathRwV2dAssign(RwV2d* v, float x, float y);
    static RwV3d* MathRwV3dAssign(RwV3d* v, float x, float y, float z);
    static RwV3d* MathRwV3dAdd(RwV3d* v, float x, float y, float z);
    // v += d * s
    static void MathRwV3dAddMul(RwV3d* v, const RwV3d* d, float s);
    static float MathRwV2dSquaredLength(const RwV2d* v);
    static float MathRwV3dSquaredLength(const RwV3d* v);
    static float GetLength(const RwV3d& a, const RwV3d& b);
    static RwV3d RwV3dInverse(const RwV3d& v);

    // v clamped into [low, high] (for low <= high).
    static float Range(float v, float low, float high);
    static float Interpolation(float a, float b, float t);
    static RwV3d Interpolation(const RwV3d& a, const RwV3d& b, float t);
    static RwRGBA Interpolation(const RwRGBA& a, const RwRGBA& b, float t);

    static float LineToAngleY(const RwV3d* dir);
    // asin(-y) in degrees: a direction pointing down has a positive pitch.
    static float LineToAngleX(const RwV3d* dir);
    static float LineToAngleXY(const RwV3d* dir, float& pitch, float& heading);

    static void MathGetMatrixEulerAngle(const RwMatrixTag* m, RwV3d* angles);
    // The rotation turning direction `from` onto direction `to`.
    static void MathGetRotationMatrix(RwMatrixTag* out, const RwV3d* from, const RwV3d* to);
    // Scale, then heading, pitch and roll (angles x pitch, y heading, z roll), then position.
    static void MathGetMatrix(RwMatrixTag* out, const RwV3d* scale, const RwV3d* angles, const RwV3d* pos);
    // At the position, looking along `dir` (the at row), optionally scaled.
    static void MathRwMatrixAssign(RwMatrixTag* out, const RwV3d* pos, const RwV3d* dir, const RwV3d* scale);

    // Flat index of the grid cell under (x, z); no range check.
    static int GetSafeIdx3D(RwV3d& pos, int offset, int cellSize, int rowWidth);
};

RwV3d operator+(const RwV3d& a, const RwV3d& b);
RwV3d operator-(const RwV3d& a, const RwV3d& b);
RwV3d operator-(const RwV3d& v);
RwV3d operator*(const RwV3d& v, const float& s);
RwV3d operator*(const float& s, const RwV3d& v);
RwV3d operator/(const RwV3d& v, const float& s);
RwV3d& operator+=(RwV3d& a, const RwV3d& b);
RwV3d& operator-=(RwV3d& a, const RwV3d& b);
RwV3d& operator*=(RwV3d& v, const float& s);
bool operator!=(const RwV3d& a, const RwV3d& b);
RwV2d operator*(const RwV2d& v, const float& s);
RwV2d& operator*=(RwV2d& v, const float& s);
// Engine product: a first, then b.
RwMatrixTag operator*(const RwMatrixTag& a, const RwMatrixTag& b);
