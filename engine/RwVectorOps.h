// Vector lengths and normalisation through the engine's square-root tables,
// vector transforms, and axis-aligned boxes.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

float _rwSqrt(float x);
float _rwInvSqrt(float x);

float RwV3dLength(const RwV3d* v);
float RwV2dLength(const RwV2d* v);
float RwV3dNormalize(RwV3d* out, const RwV3d* in);
float RwV2dNormalize(RwV2d* out, const RwV2d* in);
RwV3d* RwV3dTransformPoint(RwV3d* out, const RwV3d* point, const RwMatrix* matrix);
RwV3d* RwV3dTransformPoints(RwV3d* out, const RwV3d* points, int32_t count, const RwMatrix* matrix);
RwV3d* RwV3dTransformVector(RwV3d* out, const RwV3d* vector, const RwMatrix* matrix);
RwV3d* RwV3dTransformVectors(RwV3d* out, const RwV3d* vectors, int32_t count, const RwMatrix* matrix);

RwBBox* RwBBoxCalculate(RwBBox* box, const RwV3d* points, int32_t count);
RwBBox* RwBBoxInitialize(RwBBox* box, const RwV3d* point);
RwBBox* RwBBoxAddPoint(RwBBox* box, const RwV3d* point);
int32_t RwBBoxContainsPoint(const RwBBox* box, const RwV3d* point);

// Small vector helpers used across the engine.
inline RwV3d rwV3dAdd(const RwV3d& a, const RwV3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline RwV3d rwV3dSub(const RwV3d& a, const RwV3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline RwV3d rwV3dScale(const RwV3d& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float rwV3dDot(const RwV3d& a, const RwV3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline RwV3d rwV3dCross(const RwV3d& a, const RwV3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr int32_t rwVectorModuleDataSize = 2 * sizeof(void*) + 4 * sizeof(void*);
void* _rwVectorOpen(void* instance, int32_t offset, int32_t size);
void* _rwVectorClose(void* instance, int32_t offset, int32_t size);
