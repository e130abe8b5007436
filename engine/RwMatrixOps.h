// Engine matrices: creation from the matrix free list, type flags, products,
// inversion, ortho-normalisation, rotation, scaling, translation.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/types/RwMatrixRules.h"

// Matrices carry type bits that tell whether their axes are unit length, perpendicular or the
// identity, and products and inversion take shorter routes on the strength of them. Code that
// writes elements directly must call RwMatrixUpdate to drop stale bits, and may then let
// RwMatrixOptimize measure them again. Creating and destroying matrices belongs between
// _rwMatrixOpen and _rwMatrixClose.
struct RwMatrixTolerance {
    float Normal;
    float Orthogonal;
    float Identity;
};

RwMatrix* RwMatrixCreate();
int32_t RwMatrixDestroy(RwMatrix* matrix);
void RwMatrixUpdate(RwMatrix* matrix);
void RwMatrixOptimize(RwMatrix* matrix, const RwMatrixTolerance* tolerance);
int32_t RwEngineGetMatrixTolerances(RwMatrixTolerance* tolerance);
// out must differ from both operands.
RwMatrix* RwMatrixMultiply(RwMatrix* out, const RwMatrix* a, const RwMatrix* b);
// Returns out, or null (out untouched) when the matrix is singular.
RwMatrix* RwMatrixInvert(RwMatrix* out, const RwMatrix* in);
RwMatrix* RwMatrixOrthoNormalize(RwMatrix* out, const RwMatrix* in);
RwMatrix* RwMatrixRotate(RwMatrix* matrix, const RwV3d* axis, float angleDegrees, int32_t combine);
RwMatrix* RwMatrixRotateOneMinusCosineSine(RwMatrix* matrix, const RwV3d* unitAxis, int32_t combine,
                                           float oneMinusCosine, float sine);
RwMatrix* RwMatrixScale(RwMatrix* matrix, const RwV3d* scale, int32_t combine);
RwMatrix* RwMatrixTranslate(RwMatrix* matrix, const RwV3d* translation, int32_t combine);
RwMatrix* RwMatrixTransform(RwMatrix* matrix, const RwMatrix* transform, int32_t combine);
float _rwMatrixDeterminant(const RwMatrix* matrix);
float _rwMatrixNormalError(const RwMatrix* matrix);
float _rwMatrixOrthogonalError(const RwMatrix* matrix);

// Identity with flags 0x20003.
void rwMatrixSetIdentity(RwMatrix* matrix);

// Upper limit in bytes for the module's block at the given offset; a static_assert checks it. The
// size argument of open and close is not read.
constexpr int32_t rwMatrixModuleDataSize = 48;
void* _rwMatrixOpen(void* instance, int32_t offset, int32_t size);
void* _rwMatrixClose(void* instance, int32_t offset, int32_t size);
