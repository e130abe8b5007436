// A tile's plants baked into one model per 65,535 vertices: each plant's copy
// of the model where the plant stands, the model's materials, flags and
// render callback kept, and every copy drawn by one call per batch.
#include "presentation/world/environment/QelPLPlantBatch.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "tests/engine/EngineStartedFixture.h"

namespace plantbatchtest {

// Builds a small clump by hand, bakes copies of it through the batch and checks the baked geometry
// against numbers worked out from the plant matrices. The fixture supplies the source model and
// holds its material, At supplies a plant's matrix, and the tests read the result through
// GetAtomics. Drawing is observed through the callback that Model puts on its atomic: it adds to
// g_draws and draws nothing, so a test zeroes the counter right before Render and reads it right
// after.
int g_draws = 0;
RpAtomic* CountDraw(RpAtomic* atomic)
{
    ++g_draws;
    return atomic;
}

class PlantBatchTest : public EngineStarted
{
protected:
    void attachPlugins() override
    {
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpQelAtomicPluginAttach());
    }
    // A model of one atomic, `quads` squares of one material, its atomic 2 up from the model's origin.
    RpClump* Model(int quads)
    {
        // The fixture has room for one material pointer, so a test calls this once. Vertex indices
        // are 16-bit: the highest one is 4 * quads - 1, which is 19,999 for 5,000 squares.
        RpClump* clump = RpClumpCreate();
        RwFrame* root = RwFrameCreate();
        RpClumpSetFrame(clump, root);
        RwFrame* child = RwFrameCreate();
        const RwV3d up{0, 2, 0};
        // The offset sits in the child frame and not in the vertices, so a bake that ignored the
        // atomic's frame would come out 2 too low.
        RwFrameTranslate(child, &up, CombineReplace);
        RwFrameAddChild(root, child);
        // The prelit flag makes the geometry allocate preLitLum, which the loop below writes to.
        RpGeometry* g = RpGeometryCreate(4 * quads, 2 * quads, GeometryPositions | GeometryPrelit);
        material = RpMaterialCreate();
        for (int q = 0; q < quads; ++q) {
            RwV3d* p = &g->morphTarget[0].verts[4 * q];
            p[0] = {0, 0, 0};
            p[1] = {1, 0, 0};
            p[2] = {0, 1, 0};
            p[3] = {1, 1, 0};
            for (int i = 0; i < 4; ++i)
                g->preLitLum[4 * q + i] = RwRGBA{60, 140, 50, 255};
            const auto v = static_cast<std::uint16_t>(4 * q);
            RpGeometryTriangleSetVertexIndices(g, &g->triangles[2 * q], v, static_cast<std::uint16_t>(v + 1),
                                               static_cast<std::uint16_t>(v + 2));
            RpGeometryTriangleSetVertexIndices(g, &g->triangles[2 * q + 1], static_cast<std::uint16_t>(v + 1),
                                               static_cast<std::uint16_t>(v + 3), static_cast<std::uint16_t>(v + 2));
            RpGeometryTriangleSetMaterial(g, &g->triangles[2 * q], material);
            RpGeometryTriangleSetMaterial(g, &g->triangles[2 * q + 1], material);
        }
        RpMorphTargetCalcBoundingSphere(&g->morphTarget[0], &g->morphTarget[0].boundingSphere);
        // Unlocking ends the edit and builds the meshes from the triangles and their materials, so
        // it comes after both are set.
        RpGeometryUnlock(g);
        RpAtomic* atomic = RpAtomicCreate();
        RpAtomicSetGeometry(atomic, g, 0);
        // The atomic took its own reference to the geometry, so this gives up the creator's and
        // leaves the geometry alive with the atomic.
        RpGeometryDestroy(g);
        RpAtomicSetFrame(atomic, child);
        RpClumpAddAtomic(clump, atomic);
        atomic->renderCallBack = &CountDraw;
        RpQelAtomicSetFlag(atomic, 0x20);
        return clump;
    }
    void TearDown() override
    {
        // Gives back the reference from RpMaterialCreate while the engine is still running; a test
        // that made no model has nothing to release.
        if (material != nullptr)
            RpMaterialDestroy(material);
        EngineStarted::TearDown();
    }
    RpMaterial* material = nullptr;
};

RwMatrix At(float x, float z, float scale)
{
    RwMatrix m;
    rwMatrixSetIdentity(&m);
    const RwV3d s{1, scale, 1};
    RwMatrixScale(&m, &s, CombineReplace);
    const RwV3d p{x, 0, z};
    // The translation is applied after the scale. At(0, 5, 2) takes the point (1, 1, 0) to (1, 2,
    // 0) and then to (1, 2, 5).
    RwMatrixTranslate(&m, &p, CombinePostConcat);
    return m;
}

TEST_F(PlantBatchTest, EachPlantGetsItsCopyOfTheModelWhereItStands)
{
    RpClump* model = Model(1);
    const std::vector<RwMatrix> plants{At(10, 0, 1), At(0, 5, 2), At(-3, -3, 1)};
    CQelPLPlantBatch batch;
    ASSERT_TRUE(batch.Build(model, plants));
    ASSERT_EQ(batch.GetAtomics().size(), 1u);
    RpAtomic* baked = batch.GetAtomics()[0];
    const RpGeometry* g = RpAtomicGetGeometry(baked);
    ASSERT_EQ(g->numVertices, 12);
    ASSERT_EQ(g->numTriangles, 6);
    // The second plant: twice as tall, at (0, 5), the atomic 2 up in the model.
    const RwV3d top = g->morphTarget[0].verts[4 + 3];
    EXPECT_FLOAT_EQ(top.x, 1.0f);
    EXPECT_FLOAT_EQ(top.y, (2.0f + 1.0f) * 2.0f);
    EXPECT_FLOAT_EQ(top.z, 5.0f);
    EXPECT_FLOAT_EQ(g->morphTarget[0].verts[8].x, -3.0f);
    EXPECT_EQ(g->triangles[5].vertIndex[1], 8 + 3) << "the third plant's triangles use its own vertices";
    EXPECT_EQ(g->matList.numMaterials, 1);
    EXPECT_EQ(g->matList.materials[g->triangles[5].matIndex], material);
    EXPECT_EQ(g->preLitLum[11].green, 140);
    EXPECT_EQ(RpQelAtomicGetFlag(baked), 0x20u) << "drawn in the model's states";
#if VYR_ENGINE_TEST_DEVICE
    EXPECT_NE(g->repEntry, nullptr) << "in GPU buffers with the bake, before the frame that first draws it";
#endif
    g_draws = 0;
    batch.Render();
    EXPECT_EQ(g_draws, 1) << "three plants, one draw";
    CQelPLPlantBatch none;
    EXPECT_FALSE(none.Build(model, {})) << "no plants, no batch";
    // The batch is destroyed at the end of the scope, after the model, so its atomics have to
    // outlive the clump they were baked from.
    RpClumpDestroy(model);
}

TEST_F(PlantBatchTest, PlantsBeyondTheIndicesRangeGoToANextBatch)
{
    // 5,000 squares: 20,000 vertices a plant, three plants to a 16-bit batch.
    RpClump* model = Model(5000);
    // The matrices are all alike because this test looks at counts alone.
    const std::vector<RwMatrix> plants(4, At(0, 0, 1));
    CQelPLPlantBatch batch;
    ASSERT_TRUE(batch.Build(model, plants));
    ASSERT_EQ(batch.GetAtomics().size(), 2u);
    // A plant stays whole: the fourth would bring the first batch to 80,000 vertices, so all its
    // 20,000 go to the second instead of filling the first up to the limit.
    EXPECT_EQ(RpAtomicGetGeometry(batch.GetAtomics()[0])->numVertices, 60000);
    EXPECT_EQ(RpAtomicGetGeometry(batch.GetAtomics()[1])->numVertices, 20000);
    g_draws = 0;
    batch.Render();
    EXPECT_EQ(g_draws, 2);
    RpClumpDestroy(model);
}

} // namespace plantbatchtest
