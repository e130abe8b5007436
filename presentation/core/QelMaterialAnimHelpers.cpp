// The material lists hold RpMaterial pointers, one per entry.
#include "presentation/core/QelMaterialAnimHelpers.h"

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpSkin.h"
#include "engine/RpUVAnim.h"
#include "engine/RtAnim.h"
#include "engine/memory/RwSList.h"
#include "presentation/core/QelPLRenderHelpers.h"

namespace {

// Collects a clump's UV-animated materials into a list and then runs the animation over that list.
// API_AddAnimatedMaterialsList walks clump, atomics and materials through nested engine callbacks,
// and the time and apply calls go through ForListedMaterials, which does nothing for a null list.
// Changing the time only moves the interpolators, so API_MaterialsAnimApply has to follow before
// the change shows. The list holds plain pointers, so the materials must outlive it.
template <typename Visit>
void ForListedMaterials(RwSList* pList, Visit visit)
{
    if (pList == nullptr)
        return;
    const int count = _rwSListGetNumEntries(pList);
    for (int i = 0; i < count; ++i)
        visit(*static_cast<RpMaterial**>(_rwSListGetEntry(pList, i)));
}

// A linear search of the whole list for each candidate; it keeps a material shared by several
// atomics from being advanced more than once per step.
bool IsListed(RwSList* pList, const RpMaterial* pMaterial)
{
    bool found = false;
    ForListedMaterials(pList, [&](RpMaterial* pListed) { found = found || pListed == pMaterial; });
    return found;
}

// Returning the material keeps the engine's walk going, as a null would end it. If the list cannot
// grow, the material is left out and the walk continues.
RpMaterial* AddAnimatedMaterialToList(RpMaterial* pMaterial, void* pData)
{
    auto* pList = static_cast<RwSList*>(pData);
    if (RpMaterialUVAnimExists(pMaterial) && !IsListed(pList, pMaterial))
        if (auto* pEntry = static_cast<RpMaterial**>(_rwSListGetNewEntry(pList, 0)))
            *pEntry = pMaterial;
    return pMaterial;
}

RpAtomic* AtomicForAllMaterials(RpAtomic* pAtomic, void* pData)
{
    if (RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic))
        RpGeometryForAllMaterials(pGeometry, &AddAnimatedMaterialToList, pData);
    return pAtomic;
}

// pData is the RwRGBA given to API_MeshColorUpdate, passed through unchanged; alpha is overwritten
// along with the colour.
RpMaterial* EffectGeometryColorUpdate(RpMaterial* pMaterial, void* pData)
{
    pMaterial->color = *static_cast<const RwRGBA*>(pData);
    return pMaterial;
}

} // namespace

RtAnimAnimation* API_SetAnimation(RpClump* pClump, RtAnimAnimation* pAnimation)
{
    if (pClump == nullptr || pAnimation == nullptr || RpClumpGetFrame(pClump) == nullptr)
        return nullptr;
    RpHAnimHierarchy* pHierarchy = Helper_GetHierarchyClump(pClump);
    if (pHierarchy == nullptr)
        return nullptr;
    // The skinned atomics must point at this hierarchy, or they would not follow the bones that
    // the animation moves.
    Helper_SetHierarchyClumpSkin(pClump, pHierarchy);
    return RtAnimInterpolatorSetCurrentAnim(pHierarchy->currentAnim, pAnimation) ? pAnimation : nullptr;
}

// Returning null ends the engine's walk over the atomics, so *pData is written at most once per
// clump; for a clump with no atomics it keeps the caller's value.
RpAtomic* API_GetSkinHierarchy(RpAtomic* pAtomic, void* pData)
{
    *static_cast<RpHAnimHierarchy**>(pData) = RpSkinAtomicGetHAnimHierarchy(pAtomic);
    return nullptr;
}

RpAtomic* API_MeshColorUpdate(RpAtomic* pAtomic, void* pData)
{
    if (RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic)) {
        // Without this flag the engine ignores the material colour when it draws the geometry, and
        // the new tint would not show.
        pGeometry->flags |= GeometryModulateMaterialColour;
        RpGeometryForAllMaterials(pGeometry, &EffectGeometryColorUpdate, pData);
    }
    return pAtomic;
}

void API_AddAnimatedMaterialsList(RwSList* pList, RpClump* pClump)
{
    if (pList != nullptr && pClump != nullptr)
        RpClumpForAllAtomics(pClump, &AtomicForAllMaterials, pList);
}

void API_MaterialsInterpolatorsAddAnimTime(RwSList* pList, float fElapsedTime)
{
    ForListedMaterials(pList,
                       [fElapsedTime](RpMaterial* pMaterial) { RpMaterialUVAnimAddAnimTime(pMaterial, fElapsedTime); });
}

void API_MaterialsInterpolatorsSetCurrentTime(RwSList* pList, float fTime)
{
    ForListedMaterials(pList, [fTime](RpMaterial* pMaterial) { RpMaterialUVAnimSetCurrentTime(pMaterial, fTime); });
}

void API_MaterialsAnimApply(RwSList* pList)
{
    ForListedMaterials(pList, [](RpMaterial* pMaterial) { RpMaterialUVAnimApplyUpdate(pMaterial); });
}
