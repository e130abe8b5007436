// World collision queries on a world of three sectors along x, each holding a
// wall that faces the origin, made by the stream writer with collision trees:
// sectors and triangles in segment order, back faces never hit, points that
// find sectors but no triangles, spheres reporting whole leaves, atomics met
// once per query, and queries in an atomic's own space.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/RpCollision.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/types/RwMatrixRules.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamWorld;
using vyr::tools::StreamWorldNode;
using vyr::tools::StreamWorldSector;

// One collector serves every callback here. A triangle query fills sectors, triangles and
// distances in step, so entry k of each belongs to the same hit. A sector query fills only
// sectors, and an atomic query fills atomics and distances in step.
struct WorldHits {
    std::vector<RpWorldSector*> sectors;
    std::vector<int32_t> triangles;
    std::vector<float> distances;
    std::vector<RpAtomic*> atomics;
    // Zero means no limit; otherwise the triangle callback returns null once this many triangles
    // are stored.
    size_t stopAfter = 0;
};

RpWorldSector* worldQuerySector(RpIntersection*, RpWorldSector* sector, void* data)
{
    static_cast<WorldHits*>(data)->sectors.push_back(sector);
    return sector;
}
// The hit is stored before the limit is tested, so the hit that ends the query is recorded too:
// with stopAfter at 1, the first call leaves one entry and returns null.
RpCollisionTriangle* worldQueryTriangle(RpIntersection*, RpWorldSector* sector, RpCollisionTriangle* triangle,
                                        float distance, void* data)
{
    auto* hits = static_cast<WorldHits*>(data);
    hits->sectors.push_back(sector);
    hits->triangles.push_back(triangle->index);
    hits->distances.push_back(distance);
    return hits->stopAfter != 0 && hits->triangles.size() >= hits->stopAfter ? nullptr : triangle;
}
// No duplicates are filtered out here, so an atomic reported once for each sector it lies in would
// show up as repeated entries.
RpAtomic* worldQueryAtomic(RpIntersection*, RpWorldSector*, RpAtomic* atomic, float distance, void* data)
{
    static_cast<WorldHits*>(data)->atomics.push_back(atomic);
    static_cast<WorldHits*>(data)->distances.push_back(distance);
    return atomic;
}
RpCollisionTriangle* atomicQueryTriangle(RpIntersection*, RpCollisionTriangle* triangle, float distance, void* data)
{
    static_cast<WorldHits*>(data)->triangles.push_back(triangle->index);
    static_cast<WorldHits*>(data)->distances.push_back(distance);
    return triangle;
}
// Every atomic stands in the query as a speck at its centre.
RwSphere* worldQueryShrunk(RpAtomic* atomic, void* data)
{
    // The caller owns this sphere and every call overwrites it, so the returned pointer describes
    // an atomic only until the next call.
    auto* speck = static_cast<RwSphere*>(data);
    *speck = RwSphere{RpAtomicGetWorldBoundingSphere(atomic)->center, 0.01f};
    return speck;
}

// Each test gets a freshly read world of three sectors, with pointers to them in order of rising
// x. Clumps that a test adds are its own to destroy before TearDown destroys the world.
class WorldQueries : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpCollisionPluginAttach());
    }
    void SetUp() override
    {
        SceneEngine::SetUp();
        // The early return leaves world null, which TearDown allows for.
        if (!started)
            return;
        world = readWorld(EngineStreamWriter().World(walls()));
        ASSERT_NE(world, nullptr);
        // The casts carry no type check and rely on the tree that walls() builds: a plane whose
        // left child is a sector and whose right child is a second plane over two sectors. A
        // change to that tree has to be followed here.
        auto* root = reinterpret_cast<RpPlaneSector*>(world->rootSector);
        auto* right = reinterpret_cast<RpPlaneSector*>(root->rightSubTree);
        sectors = {reinterpret_cast<RpWorldSector*>(root->leftSubTree),
                   reinterpret_cast<RpWorldSector*>(right->leftSubTree),
                   reinterpret_cast<RpWorldSector*>(right->rightSubTree)};
    }
    // The world goes first, while the engine that the base class shuts down is still running.
    void TearDown() override
    {
        if (world)
            RpWorldDestroy(world);
        SceneEngine::TearDown();
    }
    // The bytes are taken by value because the memory block needs a writable pointer. The local
    // copy outlives the stream, which is closed before the function returns. The result is null
    // when no world chunk is found or when the reader refuses it, and the stream is closed in both
    // cases.
    static RpWorld* readWorld(vyr::tools::Bytes bytes)
    {
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpWorld* read = nullptr;
        if (RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr))
            read = RpWorldStreamRead(stream);
        RwStreamClose(stream, &memory);
        return read;
    }
    // A wall of two triangles across the box at x, wound to face -x.
    static StreamWorldSector wall(float x)
    {
        // Corners 0, 2, 1 give edges along +z and then +y, whose cross product is -x. Corners 1,
        // 2, 3 turn the same way, so both triangles face the origin side. They meet along the
        // diagonal y + z = 1, which matters to a probe that should hit just one of them.
        StreamWorldSector s;
        s.positions = {{x, 0, 0}, {x, 1, 0}, {x, 0, 1}, {x, 1, 1}};
        s.triangles = {{0, 2, 1, 0}, {1, 2, 3, 0}};
        // The tight box has no thickness in x, as the wall is flat.
        s.tightInf = {x, 0, 0};
        s.tightSup = {x, 1, 1};
        s.extensions = {
            vyr::tools::StreamExtensions::Collision(vyr::tools::BuildCollisionTree(s.positions, s.triangles, 1))};
        return s;
    }
    // The box runs from 0 to 3 in x and is cut at x = 1 and x = 2. Each sector is one unit wide,
    // with its wall halfway across at 0.5, 1.5 or 2.5. The expected distances in the tests follow
    // from these positions.
    static StreamWorld walls()
    {
        StreamWorld w;
        w.sup = {3, 1, 1};
        w.inf = {0, 0, 0};
        w.materialEntries = {-1};
        w.materials.resize(1);
        w.root = StreamWorldNode::Plane(
            0, 1, StreamWorldNode::Leaf(wall(0.5f)),
            StreamWorldNode::Plane(0, 2, StreamWorldNode::Leaf(wall(1.5f)), StreamWorldNode::Leaf(wall(2.5f))));
        return w;
    }
    static RpIntersection line(RwV3d start, RwV3d end)
    {
        RpIntersection i{};
        i.type = rpINTERSECTLINE;
        i.t.line = RwLine{start, end};
        return i;
    }
    // A clump of one collidable atomic: a sphere of `radius` at x.
    RpClump* ball(float x, float radius)
    {
        // The geometry has one vertex and no triangles, because atomic queries go by the bounding
        // sphere alone. The clump and the atomic share one frame, so moving it moves the sphere.
        // The move still has to be brought up to date with _rwFrameSyncDirty, which is left to the
        // caller along with destroying the clump.
        RpClump* clump = RpClumpCreate();
        RwFrame* frame = RwFrameCreate();
        RpClumpSetFrame(clump, frame);
        RpAtomic* atomic = RpAtomicCreate();
        RpGeometry* geometry = RpGeometryCreate(1, 0, GeometryPositions);
        geometry->morphTarget[0].boundingSphere = RwSphere{{0, 0, 0}, radius};
        RpAtomicSetGeometry(atomic, geometry, 0);
        // This gives up the creator's reference; the atomic holds its own, so the geometry lives
        // as long as the atomic does.
        RpGeometryDestroy(geometry);
        atomic->object.object.objectFlags |= AtomicCollisionTest;
        RpAtomicSetFrame(atomic, frame);
        RpClumpAddAtomic(clump, atomic);
        const RwV3d at{x, 0.5f, 0.5f};
        RwFrameTranslate(frame, &at, CombineReplace);
        return clump;
    }
    // Returning null from the callback ends the walk after the first atomic. A clump with no
    // atomics gives null.
    static RpAtomic* firstAtomic(RpClump* clump)
    {
        RpAtomic* found = nullptr;
        RpClumpForAllAtomics(
            clump,
            [](RpAtomic* a, void* data) {
                *static_cast<RpAtomic**>(data) = a;
                return static_cast<RpAtomic*>(nullptr);
            },
            &found);
        return found;
    }
    RpWorld* world = nullptr;
    std::vector<RpWorldSector*> sectors;
};

TEST_F(WorldQueries, LinesMeetSectorsInSegmentOrder)
{
    struct Case {
        RwV3d start, end;
        std::vector<int> order;
    };
    // The numbers in order index the sectors member. The third segment ends at x = 1.2, short of
    // the plane at x = 2, so the last sector is not reported.
    const Case cases[] = {
        {{-1, 0.3f, 0.3f}, {4, 0.3f, 0.3f}, {0, 1, 2}},
        {{4, 0.3f, 0.3f}, {-1, 0.3f, 0.3f}, {2, 1, 0}},
        {{0.2f, 0.3f, 0.3f}, {1.2f, 0.3f, 0.3f}, {0, 1}},
        // Along the plane x = 1: both sides through the tolerance, the right one
        // first as for any segment not running towards +x.
        {{1, 0.2f, 0.2f}, {1, 0.8f, 0.8f}, {1, 0}},
    };
    for (const Case& c : cases) {
        RpIntersection i = line(c.start, c.end);
        WorldHits hits;
        RpWorldForAllWorldSectorIntersections(world, &i, worldQuerySector, &hits);
        // Comparing whole vectors checks the order and also that no sector is reported twice or in
        // excess.
        std::vector<RpWorldSector*> expected;
        for (int k : c.order)
            expected.push_back(sectors[static_cast<size_t>(k)]);
        EXPECT_EQ(hits.sectors, expected) << c.start.x << " to " << c.end.x;
    }
}

TEST_F(WorldQueries, LinesHitFrontFacesInOrderAndNeverBackFaces)
{
    // The segment is 5 long and starts at x = -1, so the wall at 0.5 lies at (0.5 + 1) / 5 = 0.3,
    // and the next two at 0.5 and 0.7. With y + z = 0.7 it passes below the diagonal and meets one
    // triangle per wall.
    RpIntersection forward = line({-1, 0.3f, 0.4f}, {4, 0.3f, 0.4f});
    WorldHits hits;
    RpCollisionWorldForAllIntersections(world, &forward, worldQueryTriangle, &hits);
    // Three equal sectors also prove that three distances exist before they are indexed.
    ASSERT_EQ(hits.sectors, sectors);
    EXPECT_NEAR(hits.distances[0], 0.3f, 1e-5f);
    EXPECT_NEAR(hits.distances[1], 0.5f, 1e-5f);
    EXPECT_NEAR(hits.distances[2], 0.7f, 1e-5f);

    // The same line run towards -x travels along the walls' normals and so meets only their backs.
    RpIntersection backward = line({4, 0.3f, 0.4f}, {-1, 0.3f, 0.4f});
    WorldHits none;
    RpCollisionWorldForAllIntersections(world, &backward, worldQueryTriangle, &none);
    EXPECT_TRUE(none.triangles.empty());

    // A callback returning null stops the query at the first hit.
    WorldHits first;
    first.stopAfter = 1;
    RpCollisionWorldForAllIntersections(world, &forward, worldQueryTriangle, &first);
    // The single entry shows that the null return ends the walk over the later sectors as well,
    // not just over the triangles of the first.
    EXPECT_EQ(first.sectors, std::vector<RpWorldSector*>{sectors[0]});
}

TEST_F(WorldQueries, PointsFindSectorsButNoTriangles)
{
    RpIntersection point{};
    point.type = rpINTERSECTPOINT;
    // The point lies exactly on the middle wall, so the empty triangle result below comes from the
    // kind of query and not from the point being clear of the geometry.
    point.t.point = RwV3d{1.5f, 0.5f, 0.5f};
    WorldHits hits;
    RpWorldForAllWorldSectorIntersections(world, &point, worldQuerySector, &hits);
    EXPECT_EQ(hits.sectors, std::vector<RpWorldSector*>{sectors[1]});
    WorldHits triangles;
    RpCollisionWorldForAllIntersections(world, &point, worldQueryTriangle, &triangles);
    EXPECT_TRUE(triangles.triangles.empty());
    // A type that matches no known shape reports nothing, not even sectors. The collector can be
    // reused because the point query left it empty.
    RpIntersection unknown{};
    unknown.type = 9;
    RpWorldForAllWorldSectorIntersections(world, &unknown, worldQuerySector, &triangles);
    EXPECT_TRUE(triangles.sectors.empty());
}

TEST_F(WorldQueries, SpheresAndBoxesFindTheTrianglesTheyTouch)
{
    RpIntersection small{};
    small.type = rpINTERSECTSPHERE;
    // The sphere spans x from 1.4 to 1.8, inside the middle sector. Its centre is 0.1 from the
    // wall at 1.5, which over the radius of 0.2 gives 0.5. The sign is left out of the check.
    small.t.sphere = RwSphere{{1.6f, 0.5f, 0.5f}, 0.2f};
    WorldHits near;
    RpCollisionWorldForAllIntersections(world, &small, worldQueryTriangle, &near);
    // Without this the loop below would pass on an empty result.
    ASSERT_FALSE(near.triangles.empty());
    for (size_t k = 0; k < near.sectors.size(); ++k) {
        EXPECT_EQ(near.sectors[k], sectors[1]);
        EXPECT_NEAR(std::fabs(near.distances[k]), 0.5f, 1e-4f);
    }
    // The inner box of a large sphere holds whole leaves: every wall is
    // reported with its signed plane distance over the radius.
    RpIntersection large = small;
    // The walls lie 1, 0 and 1 from the centre, so over the radius of 10 the sizes are 0.1, 0 and
    // 0.1. Each wall contributes two triangles, which makes entry 2 the first one of the middle
    // wall.
    large.t.sphere = RwSphere{{1.5f, 0.5f, 0.5f}, 10};
    WorldHits all;
    RpCollisionWorldForAllIntersections(world, &large, worldQueryTriangle, &all);
    ASSERT_EQ(all.triangles.size(), 6u);
    EXPECT_NEAR(std::fabs(all.distances[0]), 0.1f, 1e-5f);
    EXPECT_NEAR(all.distances[2], 0.0f, 1e-5f);

    RpIntersection box{};
    box.type = rpINTERSECTBOX;
    // The upper corner comes first in the box. From 2.4 to 2.6 it encloses only the last wall, and
    // both its triangles are reported with a distance of exactly zero.
    box.t.box = RwBBox{{2.6f, 1, 1}, {2.4f, 0, 0}};
    WorldHits boxed;
    RpCollisionWorldForAllIntersections(world, &box, worldQueryTriangle, &boxed);
    EXPECT_EQ(boxed.triangles.size(), 2u);
    for (float d : boxed.distances)
        EXPECT_EQ(d, 0.0f);
}

TEST_F(WorldQueries, AnAtomicInThreeSectorsIsMetOncePerQuery)
{
    // The first ball spans x from 0.3 to 2.7 and so reaches into all three sectors, while the
    // second, from 2.7 to 2.9, stays in the last.
    RpClump* clump = ball(1.5f, 1.2f);
    RpClump* other = ball(2.8f, 0.1f);
    RpWorldAddClump(world, clump);
    RpWorldAddClump(world, other);
    // The frames were moved, so they are synchronised before the sector ties are counted and
    // queried.
    _rwFrameSyncDirty();
    RpAtomic* atomic = firstAtomic(clump);
    int32_t tied = 0;
    RpAtomicForAllWorldSectors(
        atomic,
        [](RpWorldSector* s, void* data) {
            ++*static_cast<int32_t*>(data);
            return s;
        },
        &tied);
    ASSERT_EQ(tied, 3);
    RpIntersection everything{};
    everything.type = rpINTERSECTBOX;
    everything.t.box = RwBBox{{3, 1, 1}, {0, 0, 0}};
    // The second pass shows that whatever marks an atomic as already met does not carry over and
    // hide it from the next query.
    for (int query = 0; query < 2; ++query) {
        WorldHits hits;
        RpWorldForAllAtomicIntersections(world, &everything, worldQueryAtomic, &hits);
        EXPECT_EQ(std::count(hits.atomics.begin(), hits.atomics.end(), atomic), 1) << query;
        EXPECT_EQ(hits.atomics.size(), 2u);
    }
    // A line reports the parameter of its point nearest each centre.
    RpIntersection across = line({0, 0.5f, 0.5f}, {3, 0.5f, 0.5f});
    // The ball at 1.5 on a segment from 0 to 3 gives 1.5 / 3 = 0.5. It comes first because it is
    // also tied to the first sector.
    WorldHits onLine;
    RpWorldForAllAtomicIntersections(world, &across, worldQueryAtomic, &onLine);
    ASSERT_EQ(onLine.atomics.size(), 2u);
    EXPECT_NEAR(onLine.distances[0], 0.5f, 1e-5f);
    // An atomic query never reports its own atomic; with specks for spheres nothing meets.
    RpIntersection byAtomic{};
    // The two spheres only just touch: their centres are 2.8 - 1.5 = 1.3 apart and their radii add
    // up to 1.2 + 0.1 = 1.3. Moving or shrinking either ball would change the result.
    byAtomic.type = rpINTERSECTATOMIC;
    byAtomic.t.object = firstAtomic(other);
    WorldHits fromOther;
    RpWorldForAllAtomicIntersections(world, &byAtomic, worldQueryAtomic, &fromOther);
    EXPECT_EQ(fromOther.atomics, std::vector<RpAtomic*>{atomic});
    // Two specks of radius 0.01 reach 0.02 together, far less than the 1.3 between the centres.
    RwSphere speck{};
    WorldHits shrunk;
    QelWorldForAllAtomicIntersections_CustomBBox(world, &byAtomic, worldQueryShrunk, &speck, worldQueryAtomic, &shrunk);
    EXPECT_TRUE(shrunk.atomics.empty());
    // Atomics that do not take part in collisions are passed over.
    atomic->object.object.objectFlags &= static_cast<uint8_t>(~AtomicCollisionTest);
    WorldHits without;
    RpWorldForAllAtomicIntersections(world, &everything, worldQueryAtomic, &without);
    EXPECT_EQ(without.atomics, std::vector<RpAtomic*>{firstAtomic(other)});
    RpClumpDestroy(clump);
    RpClumpDestroy(other);
}

TEST_F(WorldQueries, AtomicQueriesRunInTheAtomicsOwnSpace)
{
    RpClump* clump = RpClumpCreate();
    RwFrame* frame = RwFrameCreate();
    RpClumpSetFrame(clump, frame);
    RpAtomic* atomic = RpAtomicCreate();
    // The triangle lies in the plane x = 0 of its own space and is wound to face -x, while the
    // frame puts it at x = 10 in the world.
    RpGeometry* geometry = RpGeometryCreate(3, 1, GeometryPositions);
    geometry->morphTarget[0].verts[0] = {0, 0, 0};
    geometry->morphTarget[0].verts[1] = {0, 0, 1};
    geometry->morphTarget[0].verts[2] = {0, 1, 0};
    RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[0], 0, 1, 2);
    geometry->morphTarget[0].boundingSphere = RwSphere{{0, 0.5f, 0.5f}, 1};
    RpAtomicSetGeometry(atomic, geometry, 0);
    RpGeometryDestroy(geometry);
    RpAtomicSetFrame(atomic, frame);
    RpClumpAddAtomic(clump, atomic);
    const RwV3d at{10, 0, 0};
    RwFrameTranslate(frame, &at, CombineReplace);
    _rwFrameSyncDirty();
    // In world space the segment crosses the moved triangle halfway, at x = 10.
    RpIntersection hit = line({9, 0.25f, 0.25f}, {11, 0.25f, 0.25f});
    WorldHits hits;
    RpAtomicForAllIntersections(atomic, &hit, atomicQueryTriangle, &hits);
    ASSERT_EQ(hits.triangles, std::vector<int32_t>{0});
    EXPECT_NEAR(hits.distances[0], 0.5f, 1e-5f);
    // This segment would hit if the query compared world coordinates with the untransformed
    // vertices.
    RpIntersection miss = line({-1, 0.25f, 0.25f}, {1, 0.25f, 0.25f});
    WorldHits none;
    RpAtomicForAllIntersections(atomic, &miss, atomicQueryTriangle, &none);
    EXPECT_TRUE(none.triangles.empty());
    RpIntersection sphere{};
    // The centre is 0.1 from the triangle's plane and the radius is 0.2. The collector is still
    // empty from the check above, so a count of 1 belongs to this query.
    sphere.type = rpINTERSECTSPHERE;
    sphere.t.sphere = RwSphere{{10.1f, 0.25f, 0.25f}, 0.2f};
    RpAtomicForAllIntersections(atomic, &sphere, atomicQueryTriangle, &none);
    EXPECT_EQ(none.triangles.size(), 1u);
    RpClumpDestroy(clump);
}

TEST_F(WorldQueries, SectorTreesAreReadAndMustFitTheirSector)
{
    for (RpWorldSector* s : sectors) {
        const RpCollTree* tree = RpCollisionWorldSectorGetTree(s);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->numTriangles, 2);
    }
    StreamWorld w = walls();
    // A tree over more triangles than its sector holds is refused with the world.
    StreamWorldSector& first = w.root.children[0].sector;
    // Repeating an existing triangle keeps every vertex index valid. The tree then covers three
    // triangles while the sector still holds two, so the count is the only thing wrong.
    std::vector<vyr::tools::StreamTriangle> more = first.triangles;
    more.push_back(more[0]);
    first.extensions = {
        vyr::tools::StreamExtensions::Collision(vyr::tools::BuildCollisionTree(first.positions, more, 1))};
    // The error is cleared first so that what is read afterwards comes from this read.
    clearEngineError();
    EXPECT_EQ(readWorld(EngineStreamWriter().World(w)), nullptr);
    RwError e{};
    RwErrorGet(&e);
    EXPECT_EQ(e.pluginId, static_cast<int32_t>(rwID_COLLISIONPLUGIN));
    EXPECT_EQ(e.errorCode, 1);
}

} // namespace
