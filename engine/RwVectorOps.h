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

// The vector module's per-instance data: its two tables and the four
// transforms the public transform functions call through.
struct RwVectorModule {
    uint32_t* sqrtTable;
    uint32_t* invSqrtTable;
    RwV3d* (*transformPoint)(RwV3d*, const RwV3d*, const RwMatrix*);
    RwV3d* (*transformPoints)(RwV3d*, const RwV3d*, int32_t, const RwMatrix*);
    RwV3d* (*transformVector)(RwV3d*, const RwV3d*, const RwMatrix*);
    RwV3d* (*transformVectors)(RwV3d*, const RwV3d*, int32_t, const RwMatrix*);
};
constexpr int32_t rwVectorModuleDataSize = sizeof(RwVectorModule);
// The open module's data, or null before the engine starts.
RwVectorModule* _rwVectorModule();
void* _rwVectorOpen(void* instance, int32_t offset, int32_t size);
void* _rwVectorClose(void* instance, int32_t offset, int32_t size);
