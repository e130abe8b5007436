// CQelPLWater: the water record and surface quad of a terrain sector.
#include "presentation/QelPLWater.h"

#include <memory>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "presentation/QelWorldParam.h"
#include "presentation/QelWorldSector.h"
#include "presentation/RpQelWorld.h"
#include "presentation/RpQelWorldMaterial.h"

namespace {

// Four corners around the datum point at the water height, two triangles.
RpAtomic* waterQuad(CQelWorldSector* pSector, float fHeight, unsigned int uiColor)
{
    // The cast comes before the division, so an odd size keeps its half: 25 gives 12.5, not 12.
    const float half = static_cast<float>(g_sQelWorldParam.WorldSectorSize) / 2.0f;
    RpGeometry* pGeometry = RpGeometryCreate(4, 2, GeometryPositions | GeometryTextured | GeometryPrelit);
    RpMaterial* pMaterial = pGeometry != nullptr ? RpMaterialCreate() : nullptr;
    if (pMaterial == nullptr) {
        if (pGeometry != nullptr)
            RpGeometryDestroy(pGeometry);
        return nullptr;
    }
    // The water pipeline finds the sector through its material.
    sRpQelWorldSectorSplat splat{pSector};
    RpQelWorldSetSectorSplat(pMaterial, &splat);
    const RwV3d& c = pSector->m_DatumPoint;
    const RwV3d corners[4] = {{c.x - half, fHeight, c.z - half},
                              {c.x + half, fHeight, c.z - half},
                              {c.x - half, fHeight, c.z + half},
                              {c.x + half, fHeight, c.z + half}};
    const RwTexCoords uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    RpMorphTarget* pTarget = RpGeometryGetMorphTarget(pGeometry, 0);
    for (int i = 0; i < 4; ++i) {
        pTarget->verts[i] = corners[i];
        pGeometry->texCoords[0][i] = uvs[i];
        // The colour is packed as 0xAARRGGBB, while RwRGBA takes red first and alpha last:
        // 0x80204060 becomes red 0x20, green 0x40, blue 0x60, alpha 0x80.
        pGeometry->preLitLum[i] = RwRGBA{static_cast<RwUInt8>(uiColor >> 16), static_cast<RwUInt8>(uiColor >> 8),
                                         static_cast<RwUInt8>(uiColor), static_cast<RwUInt8>(uiColor >> 24)};
    }
    // The order 0, 2, 1 and then 1, 2, 3 turns both triangles towards +y; swapping two indices
    // would make that half face down.
    RpGeometryTriangleSetVertexIndices(pGeometry, &pGeometry->triangles[0], 0, 2, 1);
    RpGeometryTriangleSetMaterial(pGeometry, &pGeometry->triangles[0], pMaterial);
    RpGeometryTriangleSetVertexIndices(pGeometry, &pGeometry->triangles[1], 1, 2, 3);
    RpGeometryTriangleSetMaterial(pGeometry, &pGeometry->triangles[1], pMaterial);
    // Drops the creating reference; the triangles' geometry holds its own, so the material lives
    // as long as the geometry.
    RpMaterialDestroy(pMaterial);
    RpMorphTargetCalcBoundingSphere(pTarget, &pTarget->boundingSphere);
    // A new geometry starts locked, and unlocking builds its meshes from the triangles and their
    // materials, so both must be set before this.
    RpGeometryUnlock(pGeometry);
    RpAtomic* pAtomic = RpAtomicCreate();
    if (pAtomic != nullptr) {
        RpAtomicSetGeometry(pAtomic, pGeometry, 0);
        if (RxPipeline* pPipeline = RpQelWorldGetWaterPipeline())
            pAtomic->pipeline = pPipeline;
    }
    // The atomic keeps its own reference. If RpAtomicCreate failed, this releases the last one and
    // the caller gets null.
    RpGeometryDestroy(pGeometry);
    return pAtomic;
}

} // namespace

int CQelPLWater::OnCreate(CQelWorldSector* pSector, sSECTOR_WATER_ATTR& sAttr)
{
    if (pSector == nullptr)
        return 0;
    auto pWater = std::make_unique<sSECTOR_WATER_ATTR>(sAttr);
    // The copy now owns the depth map, so the caller's pointer is cleared to leave one owner. With
    // a null sector the function returns earlier and the caller keeps its map.
    sAttr.pDepthMap = nullptr;
    sAttr.pAtomic = nullptr;
    // A null quad is stored as it is and the call still returns 1, so readers of the record must
    // test pAtomic.
    pWater->pAtomic = waterQuad(pSector, pWater->fHeight, pWater->uiColor);
    if (pSector->m_pWater) {
        // The record replaced keeps nothing alive.
        CQelWorldSector::DestroyWater(*pSector->m_pWater);
    }
    pSector->m_pWater = std::move(pWater);
    return 1;
}
