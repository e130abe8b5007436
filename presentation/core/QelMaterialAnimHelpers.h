// The helpers that drive UV-animated materials: a list of a model's animated
// materials, whose animation time is set and applied in one call each.
#pragma once

struct RpClump;
struct RwSList;

// Appends every UV-animated material of every atomic of the clump that the list does not hold yet.
void API_AddAnimatedMaterialsList(RwSList* pList, RpClump* pClump);
void API_MaterialsInterpolatorsSetCurrentTime(RwSList* pList, float fTime);
// The current UV animation state of every listed material, into its texture matrices.
void API_MaterialsAnimApply(RwSList* pList);
