// The presentation layer's small engine helpers: models and UV-animation
// dictionaries read by path, atomics on frames of their own, first-material
// access, colour clamps, raster images, camera look-at and screen projection.
#pragma once

#include "engine/types/RwMatrixRules.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"

// Declares free functions over engine objects that keep no state of their own between calls. The
// load functions hand over objects the caller must release, and the others work in place on what
// they are given. Failed loads come back as null, which the atomic helpers accept, so results can
// be passed on unchecked.
struct RpClump;
struct RpAtomic;
struct RpMaterial;
struct RwTexture;
struct RwRaster;
struct RwCamera;
struct RtDict;

RpClump* API_PL_LoadClump(const char* pPath);
RtDict* API_PL_LoadUVAnimDict(const char* pPath);
// The atomic is a separate copy on a new frame; API_PL_DeleteAtomic releases both.
RpAtomic* API_PL_LoadAtomic(const char* pPath, const char* pTexPath);
int API_PL_DeleteAtomic(RpAtomic* pAtomic);
int API_PL_TranslationAtomic(RpAtomic* pAtomic, RwV3d& vPos, RwOpCombineType eCombine);
int API_PL_RotationAtomic(RpAtomic* pAtomic, float fAngle, RwOpCombineType eCombine);
RwTexture* API_PL_AtomicGetTexture(RpAtomic* pAtomic);
int API_PL_AtomicSetTexture(RpAtomic* pAtomic, RwTexture* pTexture);
void API_PL_AtomicSetGeoFlags(RpAtomic* pAtomic, unsigned int uiFlags);
// The material still belongs to the geometry, so a change shows on every atomic sharing that
// geometry.
RpMaterial* API_PL_AtomicGetMaterial(RpAtomic* pAtomic);
void API_PL_AtomicSetMaterialSetAlpha(RpAtomic* pAtomic, unsigned char byAlpha);
void API_PL_8BColorClamp(unsigned char* pColor, int iDelta);
void API_PL_1BColorClamp(float* pColor, float fDelta);
int API_PL_RasterSaveImage(RwRaster* pRaster, const char* pPath);
void API_PL_CameraLookAt(RwCamera* pCamera, const RwV3d* pPos, const RwV3d* pTarget, const RwV3d* pUp = nullptr,
                         float fAngle = 0.0f);
void API_PL_CameraMatrixLookAt(RwMatrix* pMatrix, const RwV3d* pPos, const RwV3d* pTarget);
// Uses the camera in CQelPLGlobal; a non-zero bNoFrustumTest also gives positions outside the
// view.
RwV2d API_PL_Calc3DPosTo2D(const RwV3d* pPos, int iWidth, int iHeight, int bNoFrustumTest);
