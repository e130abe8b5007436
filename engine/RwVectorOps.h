// Vector lengths and normalisation through the engine's square-root tables,
// vector transforms, and axis-aligned boxes.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/types/RwMatrixRules.h" // the small vector helpers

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

constexpr int32_t rwVectorModuleDataSize = 2 * sizeof(void*) + 4 * sizeof(void*);
void* _rwVectorOpen(void* instance, int32_t offset, int32_t size);
void* _rwVectorClose(void* instance, int32_t offset, int32_t size);
