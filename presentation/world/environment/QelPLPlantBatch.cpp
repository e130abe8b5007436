// The baked models keep the source's materials, pipeline, render callback and
// atomic flags, so they draw exactly as the moved model did.
#include "presentation/world/environment/QelPLPlantBatch.h"

#include <algorithm>
#include <cstring>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "port/device/BgfxAtomicAllInOne.h"

namespace plant_batch_detail {
// With at most 65535 vertices in a baked geometry the highest index is 65534, so each index fits
// the 16-bit triangle fields.
constexpr int kMaxVertices = 65535;
// Only these source flags pass into the baked format. The number of texture coordinate sets is
// added on its own, in the bits from 16 up.
constexpr std::uint32_t kKeptFlags =
    GeometryPositions | GeometryPrelit | GeometryNormals | GeometryLight | GeometryModulateMaterialColour;
} // namespace plant_batch_detail

namespace pbd = plant_batch_detail;

CQelPLPlantBatch::~CQelPLPlantBatch()
{
    Clear();
}

// Each atomic leaves the shared frame before it is destroyed, and the frame goes last, so no
// atomic is left pointing at a freed frame. Both members end empty, so a second call does nothing.
void CQelPLPlantBatch::Clear()
{
    for (RpAtomic* pAtomic : m_vecAtomic) {
        RpAtomicSetFrame(pAtomic, nullptr);
        RpAtomicDestroy(pAtomic);
    }
    m_vecAtomic.clear();
    if (m_pFrame != nullptr)
        RwFrameDestroy(m_pFrame);
    m_pFrame = nullptr;
}

// Bakes all or nothing: the old batch goes first, and a failure part way clears what was built, so
// Render never draws half a model. The model's root frame is set to identity and not put back, so
// code that draws the model itself afterwards must place it again.
bool CQelPLPlantBatch::Build(RpClump* pModel, const std::vector<RwMatrix>& plants)
{
    Clear();
    RwFrame* pRoot = pModel != nullptr ? RpClumpGetFrame(pModel) : nullptr;
    if (pRoot == nullptr || plants.empty())
        return false;
    m_pFrame = RwFrameCreate();
    // Each atomic's place in the model, with the model at the origin.
    RwMatrix identity;
    rwMatrixSetIdentity(&identity);
    RwFrameTransform(pRoot, &identity, CombineReplace);
    // The atomics are gathered first and baked after the walk; the callback returns its atomic
    // because a null would end the walk early.
    std::vector<RpAtomic*> sources;
    RpClumpForAllAtomics(
        pModel,
        [](RpAtomic* pAtomic, void* pData) {
            static_cast<std::vector<RpAtomic*>*>(pData)->push_back(pAtomic);
            return pAtomic;
        },
        &sources);
    for (RpAtomic* pSource : sources) {
        // Atomics switched off for rendering are left out. If that leaves none, the build fails
        // below and the batch stays empty.
        if (!(pSource->object.object.objectFlags & AtomicRender))
            continue;
        RwFrame* pFrame = RpAtomicGetFrame(pSource);
        // Read after the root was reset, so this matrix holds only the atomic's offset inside the
        // model, not the place where the model was last drawn.
        const RwMatrix relative = pFrame != nullptr ? *RwFrameGetLTM(pFrame) : identity;
        if (!BakeAtomic(pSource, relative, plants)) {
            Clear();
            return false;
        }
    }
    if (m_vecAtomic.empty()) {
        Clear();
        return false;
    }
    return true;
}

bool CQelPLPlantBatch::BakeAtomic(RpAtomic* pSource, const RwMatrix& relative, const std::vector<RwMatrix>& plants)
{
    const RpGeometry* g = RpAtomicGetGeometry(pSource);
    // Success with nothing added: one empty atomic must not make Build throw away the others.
    if (g == nullptr || g->numVertices < 1 || g->numTriangles < 1 || g->morphTarget == nullptr)
        return true; // nothing of this atomic is drawn
    const int v = g->numVertices, t = g->numTriangles;
    // One copy is the smallest unit a batch can hold, so an atomic too big for the index range
    // cannot be split and fails the whole build.
    if (v > pbd::kMaxVertices)
        return false;
    const RpMorphTarget& from = g->morphTarget[0];
    const std::uint32_t format = (g->flags & pbd::kKeptFlags) | static_cast<std::uint32_t>(g->numTexCoordSets) << 16;
    // Whole copies per geometry, rounded down. With 100 vertices it is 655, so 1000 plants give
    // two atomics, of 655 and 345 copies. The check above keeps it at 1 or more, without which the
    // loop would not advance.
    const std::size_t perBatch = static_cast<std::size_t>(pbd::kMaxVertices / v);
    for (std::size_t first = 0; first < plants.size(); first += perBatch) {
        const int n = static_cast<int>(std::min(perBatch, plants.size() - first));
        RpGeometry* baked = RpGeometryCreate(v * n, t * n, format);
        if (baked == nullptr)
            return false;
        RpMorphTarget& to = baked->morphTarget[0];
        for (int k = 0; k < n; ++k) {
            RwMatrix m;
            // The order matters: a vertex goes through the atomic's place in the model first, then
            // through the plant's matrix.
            RwMatrixMultiply(&m, &relative, &plants[first + static_cast<std::size_t>(k)]);
            const std::size_t at = static_cast<std::size_t>(k) * static_cast<std::size_t>(v);
            RwV3dTransformPoints(&to.verts[at], from.verts, v, &m);
            if (from.normals != nullptr && to.normals != nullptr) {
                RwV3dTransformVectors(&to.normals[at], from.normals, v, &m);
                // Plant matrices may scale, which would change the length of the normals and so
                // the lighting; each is brought back to unit length.
                for (int i = 0; i < v; ++i)
                    RwV3dNormalize(&to.normals[at + static_cast<std::size_t>(i)],
                                   &to.normals[at + static_cast<std::size_t>(i)]);
            }
            if (g->preLitLum != nullptr && baked->preLitLum != nullptr)
                std::memcpy(&baked->preLitLum[at], g->preLitLum, sizeof(RwRGBA) * static_cast<std::size_t>(v));
            for (int s = 0; s < g->numTexCoordSets; ++s)
                if (g->texCoords[s] != nullptr && baked->texCoords[s] != nullptr)
                    std::memcpy(&baked->texCoords[s][at], g->texCoords[s],
                                sizeof(RwTexCoords) * static_cast<std::size_t>(v));
            for (int i = 0; i < t; ++i) {
                const RpTriangle& tri = g->triangles[i];
                RpTriangle& out = baked->triangles[static_cast<std::size_t>(k) * static_cast<std::size_t>(t) +
                                                   static_cast<std::size_t>(i)];
                // Copy k starts at vertex k * v: with 100 vertices, index 7 of copy 3 becomes 307.
                // The limit on copies keeps the sum within 16 bits.
                const auto offset = static_cast<std::uint16_t>(at);
                RpGeometryTriangleSetVertexIndices(baked, &out, static_cast<std::uint16_t>(tri.vertIndex[0] + offset),
                                                   static_cast<std::uint16_t>(tri.vertIndex[1] + offset),
                                                   static_cast<std::uint16_t>(tri.vertIndex[2] + offset));
                RpMaterial* material =
                    tri.matIndex < g->matList.numMaterials ? g->matList.materials[tri.matIndex] : nullptr;
                RpGeometryTriangleSetMaterial(baked, &out, material);
            }
        }
        // The sphere has to enclose all the copies; the source's own covers a single plant.
        RpMorphTargetCalcBoundingSphere(&to, &to.boundingSphere);
        // Unlocking builds the meshes from the triangles and their materials, so it comes after
        // both are filled in.
        RpGeometryUnlock(baked);
        RpAtomic* pAtomic = RpAtomicCreate();
        if (pAtomic == nullptr) {
            RpGeometryDestroy(baked);
            return false;
        }
        RpAtomicSetGeometry(pAtomic, baked, 0);
        // Drops only the reference from RpGeometryCreate, so destroying the atomic in Clear also
        // frees the geometry.
        RpGeometryDestroy(baked); // the atomic holds it
        // The frame stays where it was created, since the plants' places are already in the
        // vertices.
        RpAtomicSetFrame(pAtomic, m_pFrame);
        pAtomic->renderCallBack = pSource->renderCallBack;
        pAtomic->pipeline = pSource->pipeline;
        RpQelAtomicSetFlag(pAtomic, RpQelAtomicGetFlag(pSource));
        RpQelAtomicSetData(pAtomic, RpQelAtomicGetData(pSource));
        // Into GPU buffers with the bake, not in the frame that first shows the tile; a pipeline of another kind
        // instances it at that draw.
        BgfxInstanceAtomic(pAtomic);
        m_vecAtomic.push_back(pAtomic);
    }
    return true;
}

void CQelPLPlantBatch::Render() const
{
    // Called for its effect, not its result: it brings the frame's world matrix up to date before
    // the callbacks use it.
    if (m_pFrame != nullptr)
        RwFrameGetLTM(m_pFrame);
    for (RpAtomic* pAtomic : m_vecAtomic)
        if (pAtomic->renderCallBack != nullptr)
            pAtomic->renderCallBack(pAtomic);
}
