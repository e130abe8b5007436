// The helpers that bind a model's skeletal animation, tint its materials and
// drive its UV-animated materials: a list of a model's animated materials,
// whose animation time is advanced, set and applied in one call each.
#pragma once

#include "engine/types/RwRGBA.h"

struct RpAtomic;
struct RpClump;
struct RwSList;
struct RtAnimAnimation;

// Gives the clump's first hierarchy to its skinned atomics and makes the animation its current one; null on failure.
RtAnimAnimation* API_SetAnimation(RpClump* pClump, RtAnimAnimation* pAnimation);
// Atomic callback: the atomic's skin hierarchy into *pData (an RpHAnimHierarchy**); stops at the first atomic.
RpAtomic* API_GetSkinHierarchy(RpAtomic* pAtomic, void* pData);
// Atomic callback: every material of the atomic coloured by *pData (an RwRGBA), modulated by the geometry.
RpAtomic* API_MeshColorUpdate(RpAtomic* pAtomic, void* pData);

// Appends every UV-animated material of every atomic of the clump that the list does not hold yet.
void API_AddAnimatedMaterialsList(RwSList* pList, RpClump* pClump);
void API_MaterialsInterpolatorsAddAnimTime(RwSList* pList, float fElapsedTime);
void API_MaterialsInterpolatorsSetCurrentTime(RwSList* pList, float fTime);
// The current UV animation state of every listed material, into its texture matrices.
void API_MaterialsAnimApply(RwSList* pList);
