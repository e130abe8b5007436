// Geometry collision queries over a row of facing quads, with and without a
// collision tree built by the tools: the same triangles are hit, in the order
// the segment meets them, never from behind, and a callback can stop the query.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/RpCollision.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpGeometry.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

class CollisionQueries : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpCollisionPluginAttach());
    }
    // Walls facing -x at x = 0, 1, ..., n - 1: two triangles each, spanning y, z in [0, size].
    RpGeometry* walls(int n, bool withTree, float size = 1)
    {
        vyr::tools::StreamGeometry g = quad(0x02);
        g.numVertices = uint32_t(4 * n);
        g.triangles.clear();
        g.morphTargets[0].positions.clear();
        for (int w = 0; w < n; ++w) {
            const float x = float(w);
            const uint16_t b = uint16_t(4 * w);
            g.morphTargets[0].positions.insert(g.morphTargets[0].positions.end(),
                                               {{x, 0, 0}, {x, size, 0}, {x, 0, size}, {x, size, size}});
            g.triangles.push_back({b, uint16_t(b + 2), uint16_t(b + 1), 0});
            g.triangles.push_back({uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3), 0});
        }
        g.morphTargets[0].sphere = {float(n) / 2, 0.5f, 0.5f, float(n)};
        if (withTree)
            g.extensions = {vyr::tools::StreamExtensions::Collision(
                vyr::tools::BuildCollisionTree(g.morphTargets[0].positions, g.triangles, 2))};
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
    struct Hit {
        int32_t index;
        float distance;
    };
    static RpCollisionTriangle* collect(RpIntersection*, RpCollisionTriangle* t, float distance, void* data)
    {
        static_cast<std::vector<Hit>*>(data)->push_back({t->index, distance});
        return t;
    }
    static std::vector<Hit> line(RpGeometry* g, RwV3d start, RwV3d end)
    {
        RpIntersection i{};
        i.type = rpINTERSECTLINE;
        i.t.line = {start, end};
        std::vector<Hit> hits;
        RpCollisionGeometryForAllIntersections(g, &i, collect, &hits);
        return hits;
    }
};

TEST_F(CollisionQueries, LineHitsComeInSegmentOrderAndNeverFromBehind)
{
    for (bool withTree : {false, true}) {
        RpGeometry* g = walls(16, withTree);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(RpCollisionGeometryGetTree(g) != nullptr, withTree);
        const std::vector<Hit> forward = line(g, {-0.5f, 0.3f, 0.2f}, {15.5f, 0.3f, 0.2f});
        ASSERT_EQ(forward.size(), 16u) << withTree;
        for (size_t k = 1; k < forward.size(); ++k)
            EXPECT_LT(forward[k - 1].distance, forward[k].distance) << withTree;
        EXPECT_NEAR(forward[0].distance, 0.5f / 16, 1e-5);
        EXPECT_TRUE(line(g, {15.5f, 0.3f, 0.2f}, {-0.5f, 0.3f, 0.2f}).empty()) << "back faces";
        EXPECT_EQ(line(g, {2.5f, 0.3f, 0.2f}, {5.5f, 0.3f, 0.2f}).size(), 3u);
        EXPECT_TRUE(line(g, {-0.5f, 3, 0.2f}, {15.5f, 3, 0.2f}).empty());
        RpGeometryDestroy(g);
    }
}

TEST_F(CollisionQueries, CallbackStopsTheQueryAndOtherShapesTestEveryTriangle)
{
    RpGeometry* g = walls(8, true);
    ASSERT_NE(g, nullptr);
    RpIntersection i{};
    i.type = rpINTERSECTLINE;
    i.t.line = {{-0.5f, 0.3f, 0.2f}, {7.5f, 0.3f, 0.2f}};
    int calls = 0;
    RpCollisionGeometryForAllIntersections(
        g, &i,
        [](RpIntersection*, RpCollisionTriangle*, float, void* d) -> RpCollisionTriangle* {
            ++*static_cast<int*>(d);
            return nullptr;
        },
        &calls);
    EXPECT_EQ(calls, 1);

    std::vector<Hit> hits;
    i.type = rpINTERSECTSPHERE;
    i.t.sphere = {{3.2f, 0.5f, 0.5f}, 0.5f};
    RpCollisionGeometryForAllIntersections(g, &i, collect, &hits);
    EXPECT_EQ(hits.size(), 2u);                 // both triangles of the wall at x = 3
    EXPECT_NEAR(hits[0].distance, -0.4f, 1e-5); // in radii, the wall's normal facing -x
    hits.clear();
    i.type = rpINTERSECTBOX;
    i.t.box = {{4.5f, 1, 1}, {2.5f, 0, 0}};
    RpCollisionGeometryForAllIntersections(g, &i, collect, &hits);
    EXPECT_EQ(hits.size(), 4u);
    hits.clear();
    i.type = 9;
    RpCollisionGeometryForAllIntersections(g, &i, collect, &hits);
    EXPECT_TRUE(hits.empty());
    RpGeometryDestroy(g);
}

// A geometry without a tree skips the triangles whose box misses the probe's: a segment that ends on a
// wall, runs along an edge or starts on a wall, and a sphere that just touches one, still meet it.
TEST_F(CollisionQueries, TrianglesAtTheEdgeOfTheProbeAreStillMet)
{
    RpGeometry* g = walls(8, false);
    ASSERT_NE(g, nullptr);
    const struct {
        RwV3d start, end;
        size_t hits;
    } lines[] = {
        {{-0.5f, 0.5f, 0.3f}, {3.0f, 0.5f, 0.3f}, 4}, // ends on the wall at x = 3
        {{-0.5f, 0.0f, 0.3f}, {2.5f, 0.0f, 0.3f}, 3}, // along the walls' lower edges
        {{4.0f, 0.7f, 0.2f}, {6.5f, 0.7f, 0.2f}, 3},  // starts on the wall at x = 4
        {{2.5f, 0.5f, 0.5f}, {2.9f, 0.5f, 0.5f}, 0},  // between two walls
    };
    for (const auto& l : lines) {
        const std::vector<Hit> hits = line(g, l.start, l.end);
        std::set<int32_t> walls;
        for (const Hit& h : hits)
            walls.insert(h.index / 2);
        EXPECT_EQ(walls.size(), l.hits) << l.start.x << " " << l.start.y << " -> " << l.end.x;
    }
    std::vector<Hit> hits;
    RpIntersection i{};
    i.type = rpINTERSECTSPHERE;
    i.t.sphere = {{3.5f, 0.5f, 0.5f}, 0.5f}; // touches the walls at x = 3 and x = 4
    RpCollisionGeometryForAllIntersections(g, &i, collect, &hits);
    EXPECT_EQ(hits.size(), 4u);
    RpGeometryDestroy(g);

    // A segment passing a large wall within the tests' tolerance of its edge (a
    // 1e-5 share of it) meets it, though the segment's box misses the wall's.
    g = walls(1, false, 1000);
    ASSERT_NE(g, nullptr);
    const std::vector<Hit> grazing = line(g, {-0.5f, -0.005f, 500}, {0.5f, -0.005f, 500});
    ASSERT_EQ(grazing.size(), 1u);
    EXPECT_NEAR(grazing[0].distance, 0.5f, 1e-5);
    EXPECT_TRUE(line(g, {-0.5f, -0.5f, 500}, {0.5f, -0.5f, 500}).empty()) << "beyond the tolerance";
    RpGeometryDestroy(g);
}

} // namespace
