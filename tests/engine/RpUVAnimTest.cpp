// UV animation: dictionaries written by the stream writer, materials naming
// their animations (found, shared or standing in), the channel matrices, the
// parameter scheme's angle wrap and the material's UV chunk.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpUVAnim.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::StreamUVAnimation;

// Tests drive the engine from bytes: the helpers describe animations or materials, let
// EngineStreamWriter turn them into chunks and read those back through the engine's own stream
// readers. Names in materials are resolved while the geometry is read, so a test that wants them
// found must first make its dictionary current. The tests then look at reference counts, slots and
// matrices through the material extension.
class UVAnimation : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        RtAnimInitialize();
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpUVAnimPluginAttach());
    }
    // Builds two key frames, at times 0 and 1, that hold an identity 2x2 part and slide u from 0
    // to 0.5. The last number of each is the index of the key frame before it, -1 for none.
    static StreamUVAnimation scroll(const std::string& name, uint32_t channel)
    {
        StreamUVAnimation a;
        a.name = name;
        a.channels[0] = channel;
        a.keyFrames = {{0, {1, 0, 0, 1, 0, 0}, -1}, {1, {1, 0, 0, 1, 0.5f, 0}, 0}};
        return a;
    }
    // Returns null when the chunk is not found. The caller destroys the dictionary.
    RtDict* readDictionary(const std::vector<StreamUVAnimation>& animations)
    {
        vyr::tools::EngineStreamWriter writer;
        vyr::tools::Bytes bytes = writer.UVAnimDictionary(animations);
        // The stream is given a pointer into bytes, so bytes has to outlive it until the close
        // below.
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RtDict* dict = nullptr;
        if (RwStreamFindChunk(stream, 0x2B, nullptr, nullptr))
            dict = RtDictSchemaStreamReadDict(&_rpUVAnimDictSchema, stream);
        RwStreamClose(stream, &memory);
        return dict;
    }
    // A quad geometry with two materials, each naming the given slots.
    RpGeometry* materials(const std::array<std::string, 8>& first, const std::array<std::string, 8>& second)
    {
        vyr::tools::StreamGeometry g = quad(0x02);
        g.materialEntries = {-1, -1};
        g.materials.resize(2);
        g.materials[0].extensions = {vyr::tools::StreamExtensions::UVAnim(first)};
        g.materials[1].extensions = {vyr::tools::StreamExtensions::UVAnim(second)};
        vyr::tools::EngineStreamWriter writer;
        vyr::tools::Bytes bytes = writer.Geometry(g);
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpGeometry* geometry = nullptr;
        if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
            geometry = RpGeometryStreamRead(stream);
        RwStreamClose(stream, &memory);
        return geometry;
    }
};

TEST_F(UVAnimation, MaterialsShareDictionaryAnimationsAndMissingOnesStandIn)
{
    RtDict* dict = readDictionary({scroll("water", 0), scroll("glow", 1)});
    ASSERT_NE(dict, nullptr);
    // Must come before the geometry is read, or "water" would not resolve to this dictionary's
    // animation.
    RtDictSchemaSetCurrentDict(&_rpUVAnimDictSchema, dict);
    auto* water = static_cast<RtAnimAnimation*>(RtDictFindNamedEntry(dict, "water"));
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(RpUVAnimGetCustomData(water)->refCount, 1);

    RpGeometry* geometry = materials({"water", "", "lava"}, {"", "water"});
    ASSERT_NE(geometry, nullptr);
    // One reference from the dictionary, one from slot 0 of the first material and one from slot 1
    // of the second: 3.
    EXPECT_EQ(RpUVAnimGetCustomData(water)->refCount, 3);
    RpMaterial* first = RpGeometryGetMaterial(geometry, 0);
    RpUVAnimMaterialExtension* ext = _rpUVAnimMaterialExtension(first);
    EXPECT_TRUE(RpMaterialUVAnimExists(first));
    // "lava" is not in the dictionary, yet its slot is filled: the animation standing in carries
    // the missing name.
    ASSERT_NE(ext->interp[2], nullptr);
    EXPECT_STREQ(RpUVAnimGetCustomData(ext->interp[2]->pCurrentAnim)->name, "lava");
    EXPECT_NE(ext->uv[0], nullptr);
    // "glow" drives channel 1 but this material does not name it, so that matrix stays absent.
    EXPECT_EQ(ext->uv[1], nullptr);

    // Halfway between the key frames at 0 and 1, u has moved by half of 0.5, which is 0.25.
    RpMaterialUVAnimSetCurrentTime(first, 0.5f);
    RpMaterialUVAnimApplyUpdate(first);
    EXPECT_NEAR(ext->uv[0]->pos.x, 0.25f, 1e-6);

    // Cleared first, so that the schema does not keep pointing at a destroyed dictionary.
    RtDictSchemaSetCurrentDict(&_rpUVAnimDictSchema, nullptr);
    EXPECT_EQ(RtDictDestroy(dict), 1);
    EXPECT_EQ(RpUVAnimGetCustomData(water)->refCount, 2); // the materials keep theirs
    RpGeometryDestroy(geometry);
}

TEST_F(UVAnimation, OnlyChannelOneAnimationsLeaveMatrixZeroAbsent)
{
    RtDict* dict = readDictionary({scroll("glow", 1)});
    ASSERT_NE(dict, nullptr);
    RtDictSchemaSetCurrentDict(&_rpUVAnimDictSchema, dict);
    // The animation's channel picks the matrix, not the slot: "glow" sits in slot 0 but fills
    // uv[1].
    RpGeometry* geometry = materials({"glow"}, {});
    ASSERT_NE(geometry, nullptr);
    RpUVAnimMaterialExtension* ext = _rpUVAnimMaterialExtension(RpGeometryGetMaterial(geometry, 0));
    EXPECT_EQ(ext->uv[0], nullptr);
    EXPECT_NE(ext->uv[1], nullptr);
    EXPECT_FALSE(RpMaterialUVAnimExists(RpGeometryGetMaterial(geometry, 1)));
    RpGeometryDestroy(geometry);
    RtDictSchemaSetCurrentDict(&_rpUVAnimDictSchema, nullptr);
    RtDictDestroy(dict);
}

TEST_F(UVAnimation, SlotMaskFillsTheNamedSlots)
{
    // No dictionary is read here, so the slots are filled by animations standing in for "a" and
    // "b".
    RpGeometry* geometry = materials({"a", "", "", "b"}, {});
    ASSERT_NE(geometry, nullptr);
    RpMaterial* first = RpGeometryGetMaterial(geometry, 0);
    RpMaterial* second = RpGeometryGetMaterial(geometry, 1);
    uint32_t mask = 0;
    for (int i = 0; i < rpUVANIMMAXSLOT; ++i)
        if (_rpUVAnimMaterialExtension(first)->interp[i])
            mask |= 1u << i;
    // Slots 0 and 3 give 1 + 8 = 9.
    EXPECT_EQ(mask, 0x9u);
    EXPECT_FALSE(RpMaterialUVAnimExists(second));
    RpGeometryDestroy(geometry);
}

TEST_F(UVAnimation, ParameterAngleInterpolatesThroughPi)
{
    RpUVAnimKeyFrame a{nullptr, 0, {3.0f, 1, 1, 0, 0, 0}};
    RpUVAnimKeyFrame b{&a, 1, {-3.0f, 1, 1, 0, 0, 0}};
    RpUVAnimInterpFrame out{};
    // From 3 to -3 the short way crosses pi and is about 0.283 long, so its middle is 3 + 0.1416.
    // The result may come out as pi or -pi, hence the fabs.
    RpUVAnimParamKeyFrameInterpolate(&out, &a, &b, 0.5f, nullptr);
    EXPECT_NEAR(std::fabs(out.uv[0]), 3.1415927f, 1e-3);
    // The linear scheme averages the same numbers with no wrap: (3 - 3) / 2 = 0.
    RpUVAnimLinearKeyFrameInterpolate(&out, &a, &b, 0.5f, nullptr);
    EXPECT_NEAR(out.uv[0], 0.0f, 1e-6);

    // A quarter turn about the pivot maps texture corner (1, 0) to (1, 1).
    RpUVAnimInterpFrame quarter{{}, {3.1415927f / 2, 1, 1, 0, 0, 0}};
    RwMatrix m;
    // The pivot is (0.5, 0.5): the corner's offset (0.5, -0.5) turns into (0.5, 0.5), which lands
    // on (1, 1).
    RpUVAnimParamKeyFrameApply(&m, &quarter);
    const float u = 1 * m.right.x + 0 * m.up.x + m.pos.x, v = 1 * m.right.y + 0 * m.up.y + m.pos.y;
    EXPECT_NEAR(u, 1, 1e-5);
    EXPECT_NEAR(v, 1, 1e-5);
}

} // namespace
