// Direct3D-style 4×4 maths (row vectors, translation in row 3) that stands in
// for the D3DX library in the game code. Angles in radians.
#pragma once

#include "engine/RwBase.h"

// Plain float records and the functions on them, where m[row][column] holds the matrix and a
// transform multiplies a row vector from the left, so products read from left to right in order of
// application.
struct RwD3dxMatrix {
    float m[4][4];
};

struct RwD3dxVector4 {
    float x, y, z, w;
};

// Points on the plane satisfy ax + by + cz + d = 0, so d has the opposite sign to RwPlane's
// distance.
struct RwD3dxPlane {
    float a, b, c, d;
};

// The vector part is x, y, z and the scalar part w.
struct RwD3dxQuaternion {
    float x, y, z, w;
};

RwD3dxMatrix* rwd3dx_MatrixIdentity(RwD3dxMatrix* out);
RwD3dxMatrix* rwd3dx_MatrixMultiply(RwD3dxMatrix* out, const RwD3dxMatrix* a, const RwD3dxMatrix* b);
RwD3dxMatrix* rwd3dx_MatrixRotationZ(RwD3dxMatrix* out, float angle);
RwD3dxMatrix* rwd3dx_MatrixTranslation(RwD3dxMatrix* out, float x, float y, float z);
float rwd3dx_Vec3Length(const RwV3d* v);
RwV3d* rwd3dx_Vec3Normalize(RwV3d* out, const RwV3d* v);
RwD3dxVector4* rwd3dx_Vec3Transform(RwD3dxVector4* out, const RwV3d* v, const RwD3dxMatrix* m);
RwD3dxVector4* rwd3dx_Vec4Transform(RwD3dxVector4* out, const RwD3dxVector4* v, const RwD3dxMatrix* m);
RwV3d* rwd3dx_Vec3CatmullRom(RwV3d* out, const RwV3d* p0, const RwV3d* p1, const RwV3d* p2, const RwV3d* p3, float s);
RwD3dxPlane* rwd3dx_PlaneNormalize(RwD3dxPlane* out, const RwD3dxPlane* p);
RwD3dxPlane* rwd3dx_PlaneFromPoints(RwD3dxPlane* out, const RwV3d* p1, const RwV3d* p2, const RwV3d* p3);
RwD3dxQuaternion* rwd3dx_QuaternionSlerp(RwD3dxQuaternion* out, const RwD3dxQuaternion* q1, const RwD3dxQuaternion* q2,
                                         float t);
