// Collision trees on geometries, from chunks the stream writer made in both
// layouts: sizes written back, trees that reference themselves, nest too deep
// or claim more triangles than their geometry, and old-layout leaves too big.
#include <gtest/gtest.h>

#include "engine/RpCollision.h"
#include "engine/RpGeometry.h"
#include "engine/RwPlugin.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::StreamCollHalf;
using vyr::tools::StreamCollTree;
using vyr::tools::StreamCollTreeOld;

constexpr uint8_t kSplit = 0xFF;

class CollisionTrees : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpCollisionPluginAttach());
    }
    // A strip of `triangles` triangles carrying the extension.
    RpGeometry* geometry(const vyr::tools::StreamExtension& extension, uint16_t triangles = 10)
    {
        vyr::tools::StreamGeometry g = quad(0x02);
        g.numVertices = triangles + 2u;
        g.triangles.clear();
        g.morphTargets[0].positions.clear();
        for (uint16_t v = 0; v < triangles + 2; ++v)
            g.morphTargets[0].positions.push_back({float(v), float(v % 2), 0});
        for (uint16_t t = 0; t < triangles; ++t)
            g.triangles.push_back({t, uint16_t(t + 1), uint16_t(t + 2), 0});
        g.extensions = {extension};
        vyr::tools::EngineStreamWriter writer;
        vyr::tools::Bytes bytes = writer.Geometry(g);
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpGeometry* result = nullptr;
        if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
            result = RpGeometryStreamRead(stream);
        RwStreamClose(stream, &memory);
        return result;
    }
    // Root split 0 with a split child 1 on the left and split 2 on the right: four leaves.
    static StreamCollTree threeSplits()
    {
        StreamCollTree t;
        t.numTriangles = 10;
        t.splits = {{{0, kSplit, 1, 5}, {0, kSplit, 2, 4}}, {{4, 2, 0, 1}, {4, 3, 2, 0}}, {{8, 2, 5, 1}, {8, 3, 7, 0}}};
        for (uint16_t i = 0; i < 10; ++i)
            t.map.push_back(uint16_t(9 - i));
        return t;
    }
};

TEST_F(CollisionTrees, CurrentLayoutReadsAndSizesAsWritten)
{
    const vyr::tools::StreamExtension extension = vyr::tools::StreamExtensions::Collision(threeSplits());
    ASSERT_EQ(extension.payload.size(), 132u);
    RpGeometry* g = geometry(extension);
    ASSERT_NE(g, nullptr);
    RpCollTree* tree = RpCollisionGeometryGetTree(g);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->numSplits, 3);
    EXPECT_EQ(tree->map[0], 9);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(tree->splits) % 16, 0u);
    EXPECT_FLOAT_EQ(tree->box.sup.x, 1);
    EXPECT_EQ(_rpCollTreeStreamGetSize(tree) + 16, 132);
    EXPECT_EQ(_rwPluginRegistryGetSize(&geometryTKList, g) >= 132 + 12, true);
    RpGeometryDestroy(g);

    StreamCollTree leaf; // no splits: one leaf, the header alone
    leaf.flags = 0;
    leaf.numTriangles = 10;
    RpGeometry* single = geometry(vyr::tools::StreamExtensions::Collision(leaf));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(RpCollisionGeometryGetTree(single)->splits, nullptr);
    EXPECT_EQ(RpCollisionGeometryGetTree(single)->map, nullptr);
    RpGeometryDestroy(single);
}

TEST_F(CollisionTrees, UnsoundTreesAreRejected)
{
    StreamCollTree selfReference = threeSplits();
    selfReference.splits[1].first = {4, kSplit, 1, 0};
    StreamCollTree tooDeep;
    tooDeep.numTriangles = 10;
    for (uint16_t i = 0; i < 40; ++i)
        tooDeep.splits.push_back({{0, kSplit, uint16_t(i + 1), 0}, {0, 1, 0, 0}});
    tooDeep.splits.back().first = {0, 1, 1, 0};
    tooDeep.map.assign(10, 0);
    StreamCollTree leafPastTheEnd = threeSplits();
    leafPastTheEnd.splits[2].second = {8, 4, 7, 0};
    StreamCollTree badMap = threeSplits();
    badMap.map[3] = 10;
    StreamCollTree missingSplit = threeSplits();
    missingSplit.splits[0].second.index = 3;
    struct Case {
        const char* what;
        StreamCollTree tree;
        uint16_t geometryTriangles;
    } cases[] = {
        {"refers to itself", selfReference, 10},           {"nested deeper than 32", tooDeep, 10},
        {"leaf past the triangles", leafPastTheEnd, 10},   {"map entry past the triangles", badMap, 10},
        {"split index past the splits", missingSplit, 10}, {"more triangles than the geometry", threeSplits(), 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(geometry(vyr::tools::StreamExtensions::Collision(c.tree), c.geometryTriangles), nullptr) << c.what;
        clearEngineError();
    }
}

TEST_F(CollisionTrees, OldLayoutConvertsAndDropsOversizedLeaves)
{
    StreamCollTreeOld old;
    old.numTriangles = 10;
    // One split on y: left leaf 4 triangles from 0, right leaf 6 from 4.
    old.splits = {{4u << 16, 0, 0x40000000u, 0x3F800000u}};
    old.leaves = {(4u << 16) | 0, (6u << 16) | 4};
    for (uint32_t i = 0; i < 10; ++i)
        old.map.push_back(i);
    RpGeometry* g = geometry(vyr::tools::StreamExtensions::CollisionOld(old));
    ASSERT_NE(g, nullptr);
    RpCollTree* tree = RpCollisionGeometryGetTree(g);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->flags, 1u);
    EXPECT_EQ(tree->splits[0].leftNode.type, 5);
    EXPECT_EQ(tree->splits[0].rightNode.type, 4);
    EXPECT_EQ(tree->splits[0].rightNode.child, 6);
    EXPECT_EQ(tree->splits[0].rightNode.index, 4);
    EXPECT_FLOAT_EQ(tree->splits[0].leftNode.value, 2.0f);
    EXPECT_LT(tree->box.inf.x, tree->box.sup.x); // from the bounding sphere
    RpGeometryDestroy(g);

    // A leaf of 240 triangles or more drops the tree where it stands: what the
    // tree's bytes hold after it is never read, so it cannot fail the geometry.
    StreamCollTreeOld big = old;
    big.leaves[1] = (240u << 16) | 4;
    StreamCollTreeOld truncated = big;
    truncated.map.resize(3);
    StreamCollTreeOld bigFirst = old;
    bigFirst.leaves = {(240u << 16) | 0}; // the right leaf and the map are missing
    bigFirst.map.clear();
    StreamCollTreeOld bigBeforeABadChild = old;
    bigBeforeABadChild.splits[0][0] |= 2u; // the right child a split...
    bigBeforeABadChild.splits[0][1] = 7u;  // ...that does not exist
    bigBeforeABadChild.leaves = {(255u << 16) | 0};
    const struct {
        const char* what;
        StreamCollTreeOld tree;
    } dropped[] = {{"last leaf too big", big},
                   {"map cut after a leaf too big", truncated},
                   {"first leaf too big, nothing after it", bigFirst},
                   {"leaf too big before a child that does not exist", bigBeforeABadChild}};
    for (const auto& c : dropped) {
        RpGeometry* without = geometry(vyr::tools::StreamExtensions::CollisionOld(c.tree));
        ASSERT_NE(without, nullptr) << c.what << ": the geometry reads on without its tree";
        EXPECT_EQ(RpCollisionGeometryGetTree(without), nullptr) << c.what;
        EXPECT_EQ(without->numTriangles, 10) << c.what;
        RpGeometryDestroy(without);
        RwError error{};
        RwErrorGet(&error);
        EXPECT_EQ(error.pluginId, int32_t(rwID_COLLISIONPLUGIN)) << c.what;
        EXPECT_EQ(error.errorCode, 1) << c.what;
    }

    StreamCollTreeOld badChild = old;
    badChild.splits[0][0] |= 2u << 8; // left child a split...
    badChild.splits[0][1] = 7u << 16; // ...that does not exist
    EXPECT_EQ(geometry(vyr::tools::StreamExtensions::CollisionOld(badChild)), nullptr);
    clearEngineError();
}

} // namespace
