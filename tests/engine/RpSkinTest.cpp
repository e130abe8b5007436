// Skinning: the skin chunk in both layouts as the stream writer makes it, the
// plan's palette of used bones, weight bytes, the palette against a
// hierarchy, and a CPU-skinned vertex checked against a hand computation.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpSkin.h"
#include "engine/RwMatrixOps.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::StreamSkin;

// Follows skins from stream bytes to skinned vertices. The fixture writes a quad with a chosen
// skin into memory and reads it back; the tests then take the skin from the geometry, get the plan
// that maps bones to palette slots, fill a palette from a hierarchy and blend vertices with it.
// Bones 3 and 7 recur throughout, and their matrices carry the bone number as a translation, so a
// mixed-up bone or slot shows as a wrong coordinate.
std::array<float, 16> identity16(float x = 0, float y = 0, float z = 0)
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

// Adds the animation, hierarchy and skin plug-ins to those of the scene fixture and supplies
// geometry that has gone through the stream reader.
class Skinning : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        RtAnimInitialize();
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpHAnimPluginAttach());
        ASSERT_TRUE(RpSkinPluginAttach());
    }
    // The quad (four vertices) carrying the given skin.
    RpGeometry* skinnedQuad(const StreamSkin& skin)
    {
        vyr::tools::StreamGeometry g = quad(0x02);
        g.extensions = {vyr::tools::StreamExtensions::Skin(skin)};
        vyr::tools::EngineStreamWriter writer;
        vyr::tools::Bytes bytes = writer.Geometry(g);
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        // Stays null when the chunk is not found or the reader refuses it, which is how the tests
        // see a rejected skin.
        RpGeometry* geometry = nullptr;
        if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
            geometry = RpGeometryStreamRead(stream);
        RwStreamClose(stream, &memory);
        return geometry;
    }
    // Bones 3 and 7 of eight: vertices 0, 1 on bone 3 alone, 2, 3 shared half and half.
    static StreamSkin bones3And7(bool oldLayout)
    {
        StreamSkin s;
        s.numBones = 8;
        s.usedBones = {3, 7};
        s.maxWeights = 2;
        // Indices name bones, not palette slots. The last vertex lists bone 7 first, and slots
        // without weight point at bone 0.
        s.indices = {{{3, 0, 0, 0}}, {{3, 0, 0, 0}}, {{3, 7, 0, 0}}, {{7, 3, 0, 0}}};
        s.weights = {{{1, 0, 0, 0}}, {{1, 0, 0, 0}}, {{0.5f, 0.5f, 0, 0}}, {{0.5f, 0.5f, 0, 0}}};
        // Matrix b moves by b along x, which lets a test recognise a bone by pos.x.
        for (int b = 0; b < 8; ++b)
            s.matrices.push_back(identity16(float(b)));
        s.oldLayout = oldLayout;
        return s;
    }
};

TEST_F(Skinning, ChunkLayoutsReadTheSameSkin)
{
    for (bool oldLayout : {false, true}) {
        RpGeometry* geometry = skinnedQuad(bones3And7(oldLayout));
        ASSERT_NE(geometry, nullptr) << oldLayout;
        RpSkin* skin = RpSkinGeometryGetSkin(geometry);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(RpSkinGetNumBones(skin), 8);
        EXPECT_EQ(skin->numBoneIds, 2);
        EXPECT_EQ(skin->boneIds[0], 3);
        EXPECT_EQ(skin->boneIds[1], 7);
        EXPECT_EQ(skin->maxNumWeightsForVertex, 2);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(RpSkinGetSkinToBoneMatrices(skin)) % 16, 0u);
        EXPECT_FLOAT_EQ(RpSkinGetSkinToBoneMatrices(skin)[5].pos.x, 5);
        // Four weights per vertex: entry 9 is vertex 2, slot 1.
        EXPECT_FLOAT_EQ(RpSkinGetVertexBoneWeights(skin)[9], 0.5f);
        RpGeometryDestroy(geometry);
    }
}

TEST_F(Skinning, SplitDataIsKeptAndCorruptCountsRejected)
{
    StreamSkin s = bones3And7(false);
    s.boneLimit = 4;
    s.splitMeshes = 1;
    s.splitRuns = 1;
    // Twelve bytes of 9, so a table read from any place in the split data shows 9.
    s.splitData.assign(8 + 2 + 2, 9);
    RpGeometry* geometry = skinnedQuad(s);
    ASSERT_NE(geometry, nullptr);
    RpSkin* skin = RpSkinGeometryGetSkin(geometry);
    EXPECT_EQ(skin->boneLimit, 4);
    EXPECT_EQ(skin->meshBoneRLE[1], 9);
    RpGeometryDestroy(geometry);

    struct Case {
        const char* what;
        int32_t meshes, runs;
    } cases[] = {{"negative meshes", -1, 0}, {"negative runs", 1, -1}, {"more split data than the chunk", 1000, 1000}};
    for (const Case& c : cases) {
        StreamSkin bad = s;
        bad.splitMeshes = c.meshes;
        bad.splitRuns = c.runs;
        EXPECT_EQ(skinnedQuad(bad), nullptr) << c.what;
        clearEngineError();
    }
    StreamSkin truncated = bones3And7(false);
    // Eight bones are announced and seven matrices follow, so the chunk ends too early.
    truncated.matrices.pop_back();
    EXPECT_EQ(skinnedQuad(truncated), nullptr);
    clearEngineError();
}

TEST_F(Skinning, PlanHoldsOnlyUsedBonesAndRejectsBonesBeyondTheCount)
{
    RpGeometry* geometry = skinnedQuad(bones3And7(false));
    ASSERT_NE(geometry, nullptr);
    RpSkin* skin = RpSkinGeometryGetSkin(geometry);
    RpSkinPlan* plan = _rpSkinGetOrMakePlan(skin);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->paletteSize, 2u);
    // Slots follow the list of used bones: bone 3 takes slot 0 and bone 7 slot 1, though the skin
    // has eight bones.
    EXPECT_EQ(plan->boneSlots[3], 0);
    EXPECT_EQ(plan->boneSlots[7], 1);
    EXPECT_EQ(plan->weightsPerVertex, 2u);
    EXPECT_EQ(_rpSkinGetOrMakePlan(skin), plan); // made once

    RpSkinPlan other;
    // Changes slot 0 of vertex 0 to bone 9, where 0 to 7 are valid. A separate plan is filled
    // because the cached one was made before the change.
    reinterpret_cast<uint8_t*>(&skin->vertexBoneIndices[0])[0] = 9; // beyond eight bones
    EXPECT_FALSE(skinPlanArmar(skin, 4, &other));
    RpGeometryDestroy(geometry);
}

TEST_F(Skinning, WeightBytesSumTo255AndNeverWrap)
{
    // Slot 0 takes what the rounded others leave of 255: 0.25 gives 63.75, rounded to 64 twice,
    // which leaves 127. In the third row slot 1 takes 204, slot 2 gets the 51 still free and slot
    // 3 nothing. A first weight of 1.5 keeps the whole 255.
    struct Case {
        std::array<float, 4> weights;
        std::array<uint8_t, 4> bytes;
    } cases[] = {
        {{1, 0, 0, 0}, {255, 0, 0, 0}},
        {{0.5f, 0.25f, 0.25f, 0}, {127, 64, 64, 0}},
        {{0.2f, 0.8f, 0.8f, 0.8f}, {0, 204, 51, 0}}, // above 1 in sum: clamped in slot order
        {{1.5f, 0.5f, 0, 0}, {255, 0, 0, 0}},
        {{0.5f, -0.5f, 2.0f, 0}, {0, 0, 255, 0}},
    };
    for (const Case& c : cases) {
        uint8_t out[4];
        skinWeightsToBytes(c.weights.data(), out);
        EXPECT_EQ((std::array<uint8_t, 4>{out[0], out[1], out[2], out[3]}), c.bytes) << c.weights[1];
    }
}

TEST_F(Skinning, PaletteRefusesBonesTheHierarchyLacks)
{
    RpGeometry* geometry = skinnedQuad(bones3And7(false));
    ASSERT_NE(geometry, nullptr);
    RpSkin* skin = RpSkinGeometryGetSkin(geometry);
    RpSkinPlan* plan = _rpSkinGetOrMakePlan(skin);
    RwMatrix palette[rpSKINMAXPALETTE];
    RpHAnimHierarchy* small = RpHAnimHierarchyCreate(4, nullptr, nullptr, 0, 0);
    // The plan needs bone 7, and a hierarchy of four nodes ends at 3.
    EXPECT_FALSE(skinPaleta(skin, plan, RpHAnimHierarchyGetMatrixArray(small), small->numNodes, nullptr, palette));
    RpHAnimHierarchy* full = RpHAnimHierarchyCreate(8, nullptr, nullptr, 0, 0);
    full->pMatrixArray[7].pos = {0, 10, 0};
    ASSERT_TRUE(skinPaleta(skin, plan, RpHAnimHierarchyGetMatrixArray(full), full->numNodes, nullptr, palette));
    EXPECT_FLOAT_EQ(palette[1].pos.x, 7); // skin-to-bone of bone 7, then its node
    EXPECT_FLOAT_EQ(palette[1].pos.y, 10);
    RpHAnimHierarchyDestroy(small);
    RpHAnimHierarchyDestroy(full);
    RpGeometryDestroy(geometry);
}

TEST_F(Skinning, CpuVertexMatchesAHandComputation)
{
    RpSkinPlan plan{};
    plan.weightsPerVertex = 2;
    plan.paletteSize = 2;
    plan.boneSlots[3] = 0;
    plan.boneSlots[7] = 1;
    RwMatrix palette[2];
    rwMatrixSetIdentity(&palette[0]);
    palette[0].pos = {1, 0, 0};
    // Bone 7: 90 degrees about z, then up by 2.
    rwMatrixSetIdentity(&palette[1]);
    palette[1].right = {0, 1, 0};
    palette[1].up = {-1, 0, 0};
    palette[1].pos = {0, 2, 0};
    const float weights[4] = {0.5f, 0.5f, 0, 0};
    // Slot 0 is the low byte: bone 3 first, then bone 7.
    const uint32_t bones = 3u | (7u << 8);
    const RwV3d position{1, 0, 0}, normal{1, 0, 0};
    RwV3d outPosition, outNormal;
    skinCpuVertice(&plan, palette, bones, weights, &position, &normal, &outPosition, &outNormal);
    // Bytes (127, 128): bone 3 gives (2, 0, 0), bone 7 gives (0, 3, 0).
    const float w0 = 127.0f / 255, w1 = 128.0f / 255;
    EXPECT_FLOAT_EQ(outPosition.x, 2 * w0);
    EXPECT_FLOAT_EQ(outPosition.y, 3 * w1);
    EXPECT_FLOAT_EQ(outPosition.z, 0);
    // Normals are turned and blended without the translation and are not scaled back to length 1:
    // about (0.498, 0.502, 0).
    EXPECT_FLOAT_EQ(outNormal.x, w0);
    EXPECT_FLOAT_EQ(outNormal.y, w1);

    plan.weightsPerVertex = 1; // one matrix: bone of slot 0 alone
    // The weights still say 0.5 but do not count with one matrix: bone 7 alone gives the full (0,
    // 3, 0). Null normals are accepted.
    skinCpuVertice(&plan, palette, 7u, weights, &position, nullptr, &outPosition, nullptr);
    EXPECT_FLOAT_EQ(outPosition.x, 0);
    EXPECT_FLOAT_EQ(outPosition.y, 3);
}

TEST_F(Skinning, AtomicKeepsHierarchyAndType)
{
    RpAtomic* atomic = RpAtomicCreate();
    ASSERT_NE(atomic, nullptr);
    EXPECT_EQ(RpSkinAtomicGetType(atomic), 0);
    RpHAnimHierarchy* h = RpHAnimHierarchyCreate(2, nullptr, nullptr, 0, 0);
    EXPECT_EQ(RpSkinAtomicSetHAnimHierarchy(atomic, h), atomic);
    EXPECT_EQ(RpSkinAtomicSetType(atomic, 3), atomic);
    RpAtomic* clone = RpAtomicClone(atomic);
    // The clone points at the same hierarchy. The atomics do not own it, so it is destroyed once,
    // after both.
    EXPECT_EQ(RpSkinAtomicGetHAnimHierarchy(clone), h);
    EXPECT_EQ(RpSkinAtomicGetType(clone), 3);
    EXPECT_EQ(RpSkinAtomicSetHAnimHierarchy(nullptr, h), nullptr);
    RpAtomicDestroy(clone);
    RpAtomicDestroy(atomic);
    RpHAnimHierarchyDestroy(h);
}

} // namespace
