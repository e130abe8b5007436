// Entity render helpers: walks over clumps, frames, atomics and materials.
#include "presentation/core/QelPLRenderHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpSkin.h"
#include "engine/RpToon.h"
#include "engine/RpUserData.h"
#include "engine/RwFrame.h"
#include "engine/types/RwSphere.h"

namespace {

// Sets up loaded RenderWare clumps for drawing by walking their frames, atomics and materials and
// running a small step on each. The walk templates turn the engine's callback-plus-pointer style
// into lambdas: the lambda's address travels as the user pointer and is called through it, so it
// must live until the walk returns. Clump-level functions walk the atomics and hand each one to an
// atomic-level step, which in turn reaches the geometry and its materials. Results go into the
// engine objects or the caller's containers. Materials must be classed by name before the glow
// switch can act on the bits that classing sets.
template <class F>
void forAllAtomics(RpClump* pClump, F&& step)
{
    RpClumpForAllAtomics(
        pClump,
        [](RpAtomic* pAtomic, void* pData) -> RpAtomic* {
            (*static_cast<F*>(pData))(pAtomic);
            // Returning the atomic keeps the engine's walk going; a null return would end it
            // early.
            return pAtomic;
        },
        &step);
}

template <class F>
void forAllChildren(RwFrame* pFrame, F&& step)
{
    RwFrameForAllChildren(
        pFrame,
        [](RwFrame* pChild, void* pData) -> RwFrame* {
            (*static_cast<F*>(pData))(pChild);
            return pChild;
        },
        &step);
}

// Searches depth first: a child, then everything below it, then the next sibling. The frame passed
// in is not tested itself.
RpHAnimHierarchy* findHierarchy(RwFrame* pFrame)
{
    RpHAnimHierarchy* pFound = nullptr;
    forAllChildren(pFrame, [&pFound](RwFrame* pChild) {
        // The walk runs on after a hit, so both null tests are needed to keep the first hierarchy
        // from being overwritten by a later sibling.
        if (pFound == nullptr)
            pFound = RpHAnimFrameGetHierarchy(pChild);
        if (pFound == nullptr)
            pFound = findHierarchy(pChild);
    });
    return pFound;
}

// The starting frame is not entered in the map, just the frames below it.
void collectBones(RwFrame* pFrame, std::map<std::string, RwFrame*>& mapFrame)
{
    forAllChildren(pFrame, [&mapFrame](RwFrame* pChild) {
        if (RwFrameGetUserDataArray(pChild, 0) == nullptr)
            return;
        // A frame with user data but no name is left out, yet its children are still visited. When
        // two frames share a name, the one visited later replaces the earlier.
        if (const char* pName = Helper_BoneName(pChild))
            mapFrame[pName] = pChild;
        collectBones(pChild, mapFrame);
    });
}

} // namespace

const char* Helper_BoneName(RwFrame* pFrame)
{
    return pFrame != nullptr ? RpUserDataArrayGetString(RwFrameGetUserDataArray(pFrame, 0), 0) : nullptr;
}

// The name is stored on the geometry, so atomics that share a geometry also share a name.
const char* Helper_AtomicName(RpAtomic* pAtomic)
{
    RpGeometry* pGeometry = pAtomic != nullptr ? RpAtomicGetGeometry(pAtomic) : nullptr;
    return pGeometry != nullptr ? RpUserDataArrayGetString(RpGeometryGetUserDataArray(pGeometry, 0), 0) : nullptr;
}

RpHAnimHierarchy* Helper_GetHierarchyClump(RpClump* pClump)
{
    if (pClump == nullptr || RpClumpGetFrame(pClump) == nullptr) {
        RWS_ASSERT(false, "pClump != __null Failed");
        return nullptr;
    }
    return findHierarchy(RpClumpGetFrame(pClump));
}

bool Helper_GetBoneList(RpClump* pClump, std::map<std::string, RwFrame*>& mapFrame)
{
    if (pClump == nullptr || RpClumpGetFrame(pClump) == nullptr) {
        RWS_ASSERT(false, "pClump != __null Failed");
        return false;
    }
    collectBones(RpClumpGetFrame(pClump), mapFrame);
    // Entries already in the map are kept and count here, so pass an empty map if the result is to
    // speak for this clump alone.
    return !mapFrame.empty();
}

// Ink is required and paint is optional. Ink and paint are set on the geometry's toon data and so
// reach every atomic sharing that geometry, while enabling and the skin type belong to this
// atomic.
void Helper_SetToonAtomic(RpAtomic* pAtomic, SToonData* pToonData)
{
    if (pAtomic == nullptr || pToonData == nullptr || pToonData->pToonInk == nullptr) {
        RWS_ASSERT(false, "pData->pToonInk != __null Failed");
        return;
    }
    RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
    RpToonGeo* pToonGeo = pGeometry != nullptr ? RpToonGeometryGetToonGeo(pGeometry) : nullptr;
    // Geometry without toon data is left as it is, before anything on the atomic changes.
    if (pToonGeo == nullptr)
        return;
    RpToonAtomicEnable(pAtomic);
    RpToonGeoSetSilhouetteInk(pToonGeo, pToonData->pToonInk);
    if (pToonData->pToonPaint != nullptr)
        RpToonGeoSetPaint(pToonGeo, pToonData->pToonPaint);
    if (RpSkinGeometryGetSkin(pGeometry) != nullptr)
        RpSkinAtomicSetType(pAtomic, 3);
}

void Helper_SetToonClump(RpClump* pClump, SToonData* pToonData)
{
    if (pClump == nullptr) {
        RWS_ASSERT(false, "pClump != __null Failed");
        return;
    }
    forAllAtomics(pClump, [pToonData](RpAtomic* pAtomic) {
        RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
        if (pGeometry == nullptr || RpToonGeometryGetToonGeo(pGeometry) == nullptr)
            return;
        // This has to precede the callback choice, because enabling toon rendering is what fills
        // the two-sided callback pointers read below.
        Helper_SetToonAtomic(pAtomic, pToonData);
        // The two-sided callbacks exist once toon rendering has been enabled on some atomic.
        const std::uint32_t flags = RpQelAtomicGetFlag(pAtomic);
        // Bit 0x1 is tested first, so flags of 0x3 take the not-edge callback. With neither bit
        // set the fast silhouette callback is used.
        RpAtomicCallBackRender callBack = nullptr;
        if (flags & 0x1)
            callBack = RpQelToonNotEdgeTwoSideCallBack;
        else if (flags & 0x2)
            callBack = RpQelToonEdgeTwoSideCallBack;
        else
            callBack = &RpD3D9ToonFastSilhouetteAtomicRenderCallback;
        // A two-sided pointer that is still null falls back to the default callback, so the atomic
        // is not left without one.
        pAtomic->renderCallBack = callBack != nullptr ? callBack : &AtomicDefaultRenderCallBack;
    });
}

// Swaps ink and paint on an atomic that is already set up: toon enabling, skin type and render
// callback stay as they were. A null paint keeps the previous paint.
void Helper_SetToonAtomicRender(RpAtomic* pAtomic, SToonData* pToonData)
{
    if (pAtomic == nullptr || pToonData == nullptr || pToonData->pToonInk == nullptr)
        return;
    RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
    RpToonGeo* pToonGeo = pGeometry != nullptr ? RpToonGeometryGetToonGeo(pGeometry) : nullptr;
    if (pToonGeo == nullptr)
        return;
    RpToonGeoSetSilhouetteInk(pToonGeo, pToonData->pToonInk);
    if (pToonData->pToonPaint != nullptr)
        RpToonGeoSetPaint(pToonGeo, pToonData->pToonPaint);
}

void Helper_SetClumpAllAtomics(RpClump* pClump, std::vector<SEntityAtomicData*>* pList, bool bClone)
{
    if (pClump == nullptr || pList == nullptr)
        return;
    forAllAtomics(pClump, [pList, bClone](RpAtomic* pAtomic) {
        RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
        if (pGeometry == nullptr || RpGeometryGetUserDataArrayCount(pGeometry) < 2)
            return;
        // The list owns this entry, and bClone records whether it also owns the atomic. The frame
        // is read from the source atomic in both cases. New entries are appended to whatever the
        // list holds.
        auto* pData = new SEntityAtomicData;
        pData->pData = bClone ? RpAtomicClone(pAtomic) : pAtomic;
        pData->bClone = bClone ? 1 : 0;
        pData->pFrame = RpAtomicGetFrame(pAtomic);
        pList->push_back(pData);
    });
}

void Helper_DestroyAllAtomics(std::vector<SEntityAtomicData*>& list)
{
    for (SEntityAtomicData* pData : list) {
        // Clones are destroyed with their entry; borrowed atomics still belong to their clump and
        // are left alone.
        if (pData->bClone && pData->pData != nullptr)
            RpAtomicDestroy(pData->pData);
        delete pData;
    }
    // Clearing drops the freed pointers, so a second call finds nothing to do.
    list.clear();
}

void Helper_RemoveClumpAllAtomics(RpClump* pClump)
{
    if (pClump == nullptr)
        return;
    // The atomics are gathered first because removing one during the walk would change the list
    // being walked. Any entry that borrowed one of them is left dangling afterwards, so drop such
    // lists first.
    std::vector<RpAtomic*> atomics;
    forAllAtomics(pClump, [&atomics](RpAtomic* pAtomic) { atomics.push_back(pAtomic); });
    for (RpAtomic* pAtomic : atomics) {
        RpClumpRemoveAtomic(pClump, pAtomic);
        RpAtomicDestroy(pAtomic);
    }
}

void Helper_SetAtomicAllMaterialSkinInfo(RpAtomic* pAtomic)
{
    RpGeometry* pGeometry = pAtomic != nullptr ? RpAtomicGetGeometry(pAtomic) : nullptr;
    if (pGeometry == nullptr) {
        RWS_ASSERT(false, "pAtomic Failed");
        return;
    }
    for (int i = 0; i < RpGeometryGetNumMaterials(pGeometry); ++i) {
        RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, i);
        const char* pRaw = RpUserDataArrayGetString(RpMaterialGetUserDataArray(pMaterial, 0), 0);
        if (pRaw == nullptr)
            continue;
        const std::string name = std::string(pRaw).substr(0, 63);
        // Without an underscore the whole name is the prefix, so "hair" and "hair_long" both match
        // "hair".
        const std::string prefix = name.substr(0, name.find('_'));
        // The default is the glow-capable bit. "skin_face" gives 0x1, "skin_jacket" 0x81,
        // "hair_long" 0x2, "dogi_pants" 0x800 and an unlisted name 0x80, so of the recognised
        // names just the jacket keeps glow.
        std::uint32_t add = 0x80;
        if (strcasecmp(prefix.c_str(), "skin") == 0)
            add = strcasecmp(name.c_str(), "skin_jacket") == 0 ? 0x81 : 0x1;
        else if (strcasecmp(prefix.c_str(), "hair") == 0)
            add = 0x2;
        else {
            static constexpr std::pair<const char*, std::uint32_t> kNamed[] = {
                {"dogi_belt", 0x8},     {"dogi_emblem", 0x100},     {"dogi_pants", 0x800},
                {"dogi_skirt", 0x2000}, {"Costume_Emblem", 0x4000},
            };
            for (const auto& [named, flag] : kNamed)
                if (strcasecmp(name.c_str(), named) == 0)
                    add = flag;
        }
        // Bits are added to those already there, so repeating the call changes nothing, but a
        // class set earlier is not removed.
        RpQelMaterialExtSetFlag(pMaterial, RpQelMaterialExtGetFlag(pMaterial) | add);
    }
}

void Helper_SetHierarchyClumpSkin(RpClump* pClump, RpHAnimHierarchy* pHierarchy)
{
    if (pClump == nullptr || pHierarchy == nullptr) {
        RWS_ASSERT(false, "pHierarchy != __null Failed");
        return;
    }
    forAllAtomics(pClump, [pHierarchy](RpAtomic* pAtomic) {
        RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
        if (pGeometry != nullptr && RpSkinGeometryGetSkin(pGeometry) != nullptr)
            RpSkinAtomicSetHAnimHierarchy(pAtomic, pHierarchy);
    });
}

// The centre is the world position of the clump's root frame, and the radius grows until it covers
// each atomic. Bad arguments leave the sphere untouched; a clump without atomics gets radius 0.
void Helper_ClumpCalcBoundingSphere(RpClump* pClump, RwSphere* pSphere)
{
    if (pClump == nullptr || pSphere == nullptr || RpClumpGetFrame(pClump) == nullptr)
        return;
    pSphere->center = RwFrameGetLTM(RpClumpGetFrame(pClump))->pos;
    pSphere->radius = 0.0f;
    forAllAtomics(pClump, [pSphere](RpAtomic* pAtomic) {
        RwFrame* pFrame = RpAtomicGetFrame(pAtomic);
        if (pFrame == nullptr)
            return;
        // The sphere must be brought up to date before its radius is read. The world-space sphere
        // derives from it, so that one is marked for recalculation.
        if (pAtomic->interpolator.flags & InterpolatorDirty) {
            _rpAtomicResyncInterpolatedSphere(pAtomic);
            pAtomic->interpolator.flags &= ~InterpolatorDirty;
            pAtomic->object.object.syncFlags |= AtomicWorldSphereDirty;
        }
        const RwV3d at = RwFrameGetLTM(pFrame)->pos;
        const float dx = at.x - pSphere->center.x, dy = at.y - pSphere->center.y, dz = at.z - pSphere->center.z;
        // With an atomic's frame 5 units from the centre and a sphere radius of 2, the reach is 7.
        const float reach = std::sqrt(dx * dx + dy * dy + dz * dz) + pAtomic->boundingSphere.radius;
        pSphere->radius = std::max(pSphere->radius, reach);
    });
}

namespace {

constexpr std::uint32_t kGlowStage = 0x40;
constexpr std::uint32_t kGlowCapable = 0x80;

template <class F>
void forAllMaterials(RpAtomic* pAtomic, F&& step)
{
    RpGeometry* pGeometry = pAtomic != nullptr ? RpAtomicGetGeometry(pAtomic) : nullptr;
    // The geometry test sits in the loop condition, so an atomic without geometry yields no steps.
    for (int i = 0; pGeometry != nullptr && i < RpGeometryGetNumMaterials(pGeometry); ++i)
        step(RpGeometryGetMaterial(pGeometry, i));
}

} // namespace

// Just the stage bit is cleared; the texture and transform stay on the material.
void Helper_ResetAtomicAllMaterialsEMUV(RpAtomic* pAtomic)
{
    forAllMaterials(pAtomic, [](RpMaterial* pMaterial) {
        RpQelMaterialExtSetFlag(pMaterial, RpQelMaterialExtGetFlag(pMaterial) & ~kGlowStage);
    });
}

void Helper_SetAtomicAllMaterialsEMUV(RpAtomic* pAtomic, RwTexture* pTexture, RwMatrix* pMatrix, int bEnable)
{
    forAllMaterials(pAtomic, [=](RpMaterial* pMaterial) {
        RpQelMaterialExtSetUVTexture(pMaterial, pTexture);
        RpQelMaterialExtSetUVTransform(pMaterial, pMatrix);
        const std::uint32_t flags = RpQelMaterialExtGetFlag(pMaterial);
        // With flags 0x81, enabling gives 0xC1 and disabling returns 0x81. A material with flags
        // 0x2 takes the texture and transform but its flags stay 0x2.
        if (flags & kGlowCapable)
            RpQelMaterialExtSetFlag(pMaterial, bEnable ? flags | kGlowStage : flags & ~kGlowStage);
    });
}

void Helper_ResetClumpAllAtomicsEMUV(RpClump* pClump)
{
    if (pClump != nullptr)
        forAllAtomics(pClump, [](RpAtomic* pAtomic) { Helper_ResetAtomicAllMaterialsEMUV(pAtomic); });
}

void Helper_SetClumpAllAtomicsEMUV(RpClump* pClump, RwTexture* pTexture, RwMatrix* pMatrix, int bEnable)
{
    if (pClump != nullptr)
        forAllAtomics(
            pClump, [=](RpAtomic* pAtomic) { Helper_SetAtomicAllMaterialsEMUV(pAtomic, pTexture, pMatrix, bEnable); });
}
