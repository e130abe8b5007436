// World membership: atomics and local lights tied to the sectors their
// bounds reach, re-tied when frames move, the sectors a camera sees in
// drawing order, clumps entering, leaving, cloned into and destroyed in a
// world, and a sector walk whose callback destroys the atomic it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/RpClump.h"
#include "engine/RpLight.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwResources.h"
#include "engine/types/RwMatrixRules.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamWorld;
using vyr::tools::StreamWorldNode;

// Builds small worlds from stream bytes and fills them with clumps and lights whose spheres are
// known, so the sectors they reach can be worked out by hand. Adding an object sets its world at
// once, but its ties to sectors are made by _rwFrameSyncDirty, which handles the frames marked
// since the last sync. Tests therefore add or move, sync, and then look at the ties from the
// object's side, the sector's side or both.
class WorldMembership : public SceneEngine
{
protected:
    // Takes the bytes by value, so the buffer the stream points into lives until the stream is
    // closed. Returns null when no world chunk is found; callers assert on that before using the
    // world.
    static RpWorld* readWorld(vyr::tools::Bytes bytes)
    {
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpWorld* world = nullptr;
        if (RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr))
            world = RpWorldStreamRead(stream);
        RwStreamClose(stream, &memory);
        return world;
    }
    // Two empty sectors of the box (-10, -10, -10)-(10, 10, 10) split at x = 0;
    // with overlap the left half reaches to 0.5 and the right from -0.5.
    static RpWorld* halves(bool overlap)
    {
        StreamWorld w;
        w.sup = {10, 10, 10};
        w.inf = {-10, -10, -10};
        w.flags = overlap ? int(WorldSectorsOverlap) : 0;
        // The first argument selects the axis, 0 for x here and 8 for z further down; the second
        // is where the plane lies.
        w.root = StreamWorldNode::Plane(0, 0, StreamWorldNode::Leaf(), StreamWorldNode::Leaf());
        // Written in both cases. Without the overlap flag the sectors still meet at x = 0, as the
        // case of x = 0.4 tied to one sector shows.
        w.root.leftValue = 0.5f;
        w.root.rightValue = -0.5f;
        return readWorld(EngineStreamWriter().World(w));
    }
    // Indexes the sectors in the order the world walk visits them, left before right: in halves()
    // 0 is x < 0 and 1 is x > 0. An index out of range throws from at().
    static RpWorldSector* sectorAt(RpWorld* world, int32_t index)
    {
        std::vector<RpWorldSector*> all;
        RpWorldForAllWorldSectors(
            world,
            [](RpWorldSector* s, void* data) {
                static_cast<std::vector<RpWorldSector*>*>(data)->push_back(s);
                // A non-null result keeps the walk going, here and in the walks below.
                return s;
            },
            &all);
        return all.at(static_cast<size_t>(index));
    }
    // Lists the ties as the last sync left them; a frame moved since then does not show yet.
    static std::vector<RpWorldSector*> sectorsOfAtomic(RpAtomic* atomic)
    {
        std::vector<RpWorldSector*> out;
        RpAtomicForAllWorldSectors(
            atomic,
            [](RpWorldSector* s, void* data) {
                static_cast<std::vector<RpWorldSector*>*>(data)->push_back(s);
                return s;
            },
            &out);
        return out;
    }
    // Counts the same ties from the sector's end, so a tie dropped on one side only would be
    // noticed.
    static int32_t atomicsIn(RpWorldSector* sector)
    {
        int32_t count = 0;
        RpWorldSectorForAllAtomics(
            sector,
            [](RpAtomic* a, void* data) {
                ++*static_cast<int32_t*>(data);
                return a;
            },
            &count);
        return count;
    }
    // A clump of one atomic of radius 0.2 at x.
    RpClump* ball(float x)
    {
        RpClump* clump = RpClumpCreate();
        RwFrame* frame = RwFrameCreate();
        RpClumpSetFrame(clump, frame);
        RpAtomic* atomic = RpAtomicCreate();
        RpGeometry* geometry = RpGeometryCreate(1, 0, GeometryPositions);
        // Set by hand, as the single vertex is never given a position. This sphere, moved by the
        // frame, decides which sectors the atomic reaches.
        geometry->morphTarget[0].boundingSphere = RwSphere{{0, 0, 0}, 0.2f};
        RpAtomicSetGeometry(atomic, geometry, 0);
        // The atomic holds its own reference by now, so this gives up the creator's and the
        // geometry lives on with the atomic.
        RpGeometryDestroy(geometry);
        // Clump and atomic share one frame, so moving the clump's frame moves the atomic's sphere
        // too.
        RpAtomicSetFrame(atomic, frame);
        RpClumpAddAtomic(clump, atomic);
        moveTo(frame, x);
        return clump;
    }
    // Sets the position rather than adding to it, so x is absolute however often a test moves the
    // frame. Ties follow at the next sync.
    static void moveTo(RwFrame* frame, float x)
    {
        const RwV3d at{x, 0, 0};
        RwFrameTranslate(frame, &at, CombineReplace);
    }
    // Returns null for a clump without atomics, as found is then never written.
    static RpAtomic* firstAtomic(RpClump* clump)
    {
        RpAtomic* found = nullptr;
        RpClumpForAllAtomics(
            clump,
            [](RpAtomic* a, void* data) {
                *static_cast<RpAtomic**>(data) = a;
                // Null ends the walk after the first atomic.
                return static_cast<RpAtomic*>(nullptr);
            },
            &found);
        return found;
    }
};

TEST_F(WorldMembership, AtomicsAreTiedToEverySectorTheirSphereReaches)
{
    struct Case {
        bool overlap;
        float x;
        size_t sectors;
    };
    // The sphere has radius 0.2. At 0.4 it spans 0.2 to 0.6: that touches a left half reaching to
    // 0.5, but not one ending at 0. At 0.1 it spans -0.1 to 0.3 and crosses the plane even without
    // overlap. At -3 and 3 it is clear of both the plane and the overlap.
    const Case cases[] = {{true, 0.4f, 2}, {false, 0.4f, 1}, {true, -3, 1}, {true, 3, 1}, {false, 0.1f, 2}};
    for (const Case& c : cases) {
        RpWorld* world = halves(c.overlap);
        ASSERT_NE(world, nullptr);
        RpClump* clump = ball(c.x);
        RpWorldAddClump(world, clump);
        // Needed before the check: entering the world does not itself tie the atomic.
        _rwFrameSyncDirty();
        EXPECT_EQ(sectorsOfAtomic(firstAtomic(clump)).size(), c.sectors) << c.overlap << " " << c.x;
        RpWorldRemoveClump(world, clump);
        // Leaving needs no sync; the ties are gone as soon as the clump is out.
        EXPECT_TRUE(sectorsOfAtomic(firstAtomic(clump)).empty());
        RpClumpDestroy(clump);
        RpWorldDestroy(world);
    }
}

TEST_F(WorldMembership, MovingAFrameReplacesTheTies)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RpClump* clump = ball(-3);
    // Moves just like the first clump but is never added, to show that a sync ties nothing that is
    // outside a world.
    RpClump* outside = ball(-3);
    RpWorldAddClump(world, clump);
    _rwFrameSyncDirty();
    RpAtomic* atomic = firstAtomic(clump);
    EXPECT_EQ(sectorsOfAtomic(atomic), std::vector<RpWorldSector*>{sectorAt(world, 0)});
    moveTo(RpClumpGetFrame(clump), 3);
    moveTo(RpClumpGetFrame(outside), 3);
    // One sync serves both moved frames.
    _rwFrameSyncDirty();
    EXPECT_EQ(sectorsOfAtomic(atomic), std::vector<RpWorldSector*>{sectorAt(world, 1)});
    // The old tie has to go as well as the new one appear; otherwise the left sector would still
    // list the atomic.
    EXPECT_EQ(atomicsIn(sectorAt(world, 0)), 0);
    EXPECT_EQ(atomicsIn(sectorAt(world, 1)), 1);
    EXPECT_TRUE(sectorsOfAtomic(firstAtomic(outside)).empty());
    EXPECT_EQ(RpAtomicGetWorld(firstAtomic(outside)), nullptr);
    RpWorldRemoveClump(world, clump);
    RpClumpDestroy(clump);
    RpClumpDestroy(outside);
    RpWorldDestroy(world);
}

// A geometry set on, or an atomic destroyed off, a frame in a world marks the
// frame, so the next sync ties the frame's atomics again; out of a world
// nothing is marked.
TEST_F(WorldMembership, ANewGeometryOrADestroyedAtomicMarksItsFrame)
{
    struct Case {
        const char* name;
        bool inWorld;
        bool destroy; // else a geometry of radius 4 is set
    };
    const Case cases[] = {
        {"geometry, in a world", true, false},
        {"geometry, no world", false, false},
        {"destroyed, in a world", true, true},
        {"destroyed, no world", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RpWorld* world = halves(false);
        ASSERT_NE(world, nullptr);
        RpClump* clump = ball(3);
        RpAtomic* atomic = firstAtomic(clump);
        RwFrame* frame = RpAtomicGetFrame(atomic);
        // The second atomic shares the frame, so destroying it leaves one behind that the next
        // sync can tie again. The clone is given its frame and clump explicitly.
        RpAtomic* second = RpAtomicClone(atomic);
        RpAtomicSetFrame(second, frame);
        RpClumpAddAtomic(clump, second);
        if (c.inWorld)
            RpWorldAddClump(world, clump);
        _rwFrameSyncDirty();
        // The frame has to be unmarked here, or the dirty checks below would pass without the
        // change having marked anything.
        ASSERT_EQ(RwFrameDirty(frame), 0);
        if (c.destroy) {
            RpClumpRemoveAtomic(clump, second);
            RpAtomicDestroy(second);
            EXPECT_EQ(RwFrameDirty(frame) != 0, c.inWorld);
        } else {
            RpGeometry* wide = RpGeometryCreate(1, 0, GeometryPositions);
            // Centred at x = 3, a radius of 4 reaches past the split at x = 0, so the sync below
            // ties the atomic to both halves.
            wide->morphTarget[0].boundingSphere = RwSphere{{0, 0, 0}, 4.0f};
            RpAtomicSetGeometry(atomic, wide, 0);
            RpGeometryDestroy(wide);
            EXPECT_EQ(RwFrameDirty(frame) != 0, c.inWorld);
            _rwFrameSyncDirty();
            EXPECT_EQ(sectorsOfAtomic(atomic).size(), c.inWorld ? 2u : 0u) << "from 1 to 7 in x";
        }
        if (c.inWorld)
            RpWorldRemoveClump(world, clump);
        RpClumpDestroy(clump);
        RpWorldDestroy(world);
    }
}

// A point light has a radius and so a sphere to tie; a directional one has no place in space and
// belongs to the world alone.
TEST_F(WorldMembership, LocalLightsAreTiedAndGlobalOnesAreNot)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RpLight* point = RpLightCreate(LightPoint);
    RpLight* directional = RpLightCreate(LightDirectional);
    RwFrame* pointFrame = RwFrameCreate();
    RwFrame* directionalFrame = RwFrameCreate();
    RpLightSetFrame(point, pointFrame);
    RpLightSetFrame(directional, directionalFrame);
    RpLightSetRadius(point, 1);
    // With radius 1 the light spans -0.5 to 1.5 in x and crosses the plane at 0.
    moveTo(pointFrame, 0.5f);
    RpWorldAddLight(world, point);
    RpWorldAddLight(world, directional);
    _rwFrameSyncDirty();
    EXPECT_EQ(RpLightGetWorld(point), world);
    EXPECT_EQ(rwLinkListEmpty(&point->WorldSectorsInLight), false);
    EXPECT_TRUE(rwLinkListEmpty(&directional->WorldSectorsInLight));
    int32_t lit = 0;
    for (int32_t s = 0; s < 2; ++s)
        RpWorldSectorForAllLights(
            sectorAt(world, s),
            [](RpLight* l, void* data) {
                ++*static_cast<int32_t*>(data);
                return l;
            },
            &lit);
    // The one point light is counted once in each half; the directional light adds nothing.
    EXPECT_EQ(lit, 2);
    // Destroyed while in the world: it leaves the world's list and the sectors.
    RpLightDestroy(point);
    // Empty although the directional light is still in the world, so that one is not kept in this
    // list.
    EXPECT_TRUE(rwLinkListEmpty(&world->lightList));
    EXPECT_TRUE(rwLinkListEmpty(&sectorAt(world, 0)->lightsInWorldSector));
    RpWorldRemoveLight(world, directional);
    RpLightDestroy(directional);
    // The frames were created by the test and are destroyed by it, after the lights that were
    // attached to them.
    RwFrameDestroy(pointFrame);
    RwFrameDestroy(directionalFrame);
    RpWorldDestroy(world);
}

TEST_F(WorldMembership, ASectorWalkSurvivesItsCallbackDestroyingTheAtomic)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RpClump* clump = ball(-3);
    // Makes three atomics on one frame, all tied to the left sector.
    for (int32_t i = 0; i < 2; ++i) {
        RpAtomic* more = RpAtomicClone(firstAtomic(clump));
        RpAtomicSetFrame(more, RpClumpGetFrame(clump));
        RpClumpAddAtomic(clump, more);
    }
    RpWorldAddClump(world, clump);
    _rwFrameSyncDirty();
    RpWorldSector* sector = sectorAt(world, 0);
    ASSERT_EQ(atomicsIn(sector), 3);
    int32_t visited = 0;
    // The walk must have fetched its next link before it calls back, since the atomic and its tie
    // are gone when the callback returns. A walk that read them afterwards would use freed memory
    // or stop short of 3.
    RpWorldSectorForAllAtomics(
        sector,
        [](RpAtomic* a, void* data) {
            ++*static_cast<int32_t*>(data);
            // Still in its clump: destroying it takes it out first.
            RpAtomicDestroy(a);
            // Any non-null result goes on; the atomic itself is gone.
            return reinterpret_cast<RpAtomic*>(data);
        },
        &visited);
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(atomicsIn(sector), 0);
    // The clump is now empty but still in the world, and has to leave it as usual.
    EXPECT_EQ(RpClumpGetNumAtomics(clump), 0);
    RpWorldRemoveClump(world, clump);
    RpClumpDestroy(clump);
    RpWorldDestroy(world);
}

TEST_F(WorldMembership, ClumpsEnterLeaveCloneIntoAndDieInTheirWorld)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RpClump* clump = ball(-3);
    // The clump was never added, so removing it fails with null and raises an engine error.
    EXPECT_EQ(RpWorldRemoveClump(world, clump), nullptr);
    EXPECT_EQ(takeEngineError(), 4);
    RpWorldAddClump(world, clump);
    // No sync is needed for this: the world pointers of the clump and its atomics are set on
    // entry, unlike the sector ties.
    EXPECT_EQ(RpClumpGetWorld(clump), world);
    EXPECT_EQ(RpAtomicGetWorld(firstAtomic(clump)), world);
    // A clone joins the world of its source without being added, which brings the count to 2.
    RpClump* clone = RpClumpClone(clump);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(RpClumpGetWorld(clone), world);
    EXPECT_EQ(world->numClumpsInWorld, 2);
    // Leaving returns the atomic's GPU data to the arena.
    RpAtomic* atomic = firstAtomic(clump);
    // Gives the atomic an entry to lose. The entry is allocated with the address of repEntry,
    // through which freeing it can reset the pointer to null.
    ASSERT_NE(RwResourcesAllocateResEntry(atomic, &atomic->repEntry, 64, nullptr), nullptr);
    RpWorldRemoveClump(world, clump);
    EXPECT_EQ(atomic->repEntry, nullptr);
    EXPECT_EQ(RpAtomicGetWorld(atomic), nullptr);
    EXPECT_EQ(world->numClumpsInWorld, 1);
    // A clump destroyed in its world leaves it first.
    RpClumpDestroy(clone);
    // From 1 to 0: the original has already left, so the clone was the last one.
    EXPECT_EQ(world->numClumpsInWorld, 0);
    EXPECT_TRUE(rwLinkListEmpty(&world->clumpList));
    RpClumpDestroy(clump);
    RpWorldDestroy(world);
}

// Here the world goes first, with clump and light still inside. Their pointers to it must be
// cleared, because destroying them afterwards would otherwise reach into a freed world.
TEST_F(WorldMembership, ADestroyedWorldLetsGoOfItsClumpsAndLights)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RpClump* clump = ball(-3);
    // Has no frame, so for the light it is the world pointer that is tested, not sector ties.
    RpLight* light = RpLightCreate(LightPoint);
    RpWorldAddClump(world, clump);
    RpWorldAddLight(world, light);
    // Ties the atomic, so that there are ties for the world's destruction to undo.
    _rwFrameSyncDirty();
    RpWorldDestroy(world);
    EXPECT_EQ(RpClumpGetWorld(clump), nullptr);
    EXPECT_EQ(RpAtomicGetWorld(firstAtomic(clump)), nullptr);
    EXPECT_TRUE(rwLinkListEmpty(&firstAtomic(clump)->llWorldSectorsInAtomic));
    EXPECT_EQ(RpLightGetWorld(light), nullptr);
    RpClumpDestroy(clump);
    RpLightDestroy(light);
}

// Adds a camera to the small worlds. The list of sectors it sees is made when its frame is synced,
// not when the list is walked, so a test has to mark the frame and sync before it reads a changed
// view.
class CameraSectors : public WorldMembership
{
protected:
    // A camera at `eye` looking along +z with a 90-degree view.
    RwCamera* camera(const RwV3d& eye)
    {
        RwCamera* c = RwCameraCreate();
        RwFrame* frame = RwFrameCreate();
        RwCameraSetFrame(c, frame);
        // A half-size of 1 at distance 1 opens 45 degrees to each side, so for a camera at the
        // origin the side planes are x = z and x = -z.
        const RwV2d window{1, 1};
        RwCameraSetViewWindow(c, &window);
        RwCameraSetNearClipPlane(c, 0.1f);
        RwCameraSetFarClipPlane(c, 10);
        RwFrameTranslate(frame, &eye, CombineReplace);
        return c;
    }
    // Keeps the order in which the walk visits the sectors, which the render order test compares.
    static std::vector<RpWorldSector*> visible(RwCamera* c)
    {
        std::vector<RpWorldSector*> out;
        RwCameraForAllSectorsInFrustum(
            c,
            [](RpWorldSector* s, void* data) {
                static_cast<std::vector<RpWorldSector*>*>(data)->push_back(s);
                return s;
            },
            &out);
        return out;
    }
    // Fetches the frame before detaching it, as the camera no longer leads to it afterwards. The
    // camera must already be out of its world.
    static void release(RwCamera* c)
    {
        RwFrame* frame = RwCameraGetFrame(c);
        RwCameraSetFrame(c, nullptr);
        RwCameraDestroy(c);
        RwFrameDestroy(frame);
    }
};

TEST_F(CameraSectors, TheRenderOrderDecidesWhichSideComesFirst)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RpWorldSector* left = sectorAt(world, 0);
    RpWorldSector* right = sectorAt(world, 1);
    // The eye is in the right half, at x = 2, and sees both. Right is therefore the near side and
    // left the far one.
    RwCamera* c = camera(RwV3d{2, 0, -5});
    RpWorldAddCamera(world, c);
    _rwFrameSyncDirty();
    // Far side first: the order the world starts with is back to front.
    EXPECT_EQ(visible(c), (std::vector<RpWorldSector*>{left, right}));
    world->renderOrder = WorldRenderFrontToBack;
    // Changing the order does not touch the list already made. Marking the frame makes the next
    // sync build it again.
    RwFrameUpdateObjects(RwCameraGetFrame(c));
    _rwFrameSyncDirty();
    EXPECT_EQ(visible(c), (std::vector<RpWorldSector*>{right, left}));
    EXPECT_EQ(RpWorldRemoveCamera(world, c), world);
    // Removal empties the list at once, without a sync.
    EXPECT_TRUE(visible(c).empty());
    // The camera is no longer in the world, so a second removal returns null.
    EXPECT_EQ(RpWorldRemoveCamera(world, c), nullptr);
    release(c);
    RpWorldDestroy(world);
}

TEST_F(CameraSectors, ASectorBehindOneFrustumPlaneIsLeftOut)
{
    // x = 5 splits off a right part, which z = 2 splits again: the frustum's
    // box reaches the near-right corner but its side plane does not.
    StreamWorld w;
    w.sup = {10, 10, 10};
    w.inf = {-10, -10, -10};
    // In walk order 0 is x < 5, 1 is x > 5 with z < 2, and 2 is x > 5 with z > 2.
    w.root = StreamWorldNode::Plane(0, 5, StreamWorldNode::Leaf(),
                                    StreamWorldNode::Plane(8, 2, StreamWorldNode::Leaf(), StreamWorldNode::Leaf()));
    RpWorld* world = readWorld(EngineStreamWriter().World(w));
    ASSERT_NE(world, nullptr);
    RwCamera* c = camera(RwV3d{0, 0, 0});
    RpWorldAddCamera(world, c);
    _rwFrameSyncDirty();
    // Guards the test itself: if the box ended before x = 5, it alone would reject sector 1 and
    // the plane test would go unproved.
    ASSERT_GE(c->frustumBox.sup.x, 5);
    const std::vector<RpWorldSector*> seen = visible(c);
    // In this sector x is at least 5 and z at most 2, so x - z is at least 3 and all of it lies
    // outside the side plane x = z.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), sectorAt(world, 1)), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), sectorAt(world, 0)), 1);
    // Also right of x = 5, but a point such as (6, 0, 8) is inside the view.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), sectorAt(world, 2)), 1);
    release(c);
    RpWorldDestroy(world);
}

TEST_F(CameraSectors, AnUpdateBracketsTheCurrentWorld)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RwCamera* c = camera(RwV3d{0, 0, 0});
    RpWorldAddCamera(world, c);
    // Entering the world hooks the camera's begin callback, which is how beginning an update makes
    // the world current.
    EXPECT_EQ(c->beginUpdate, &WorldCameraBeginUpdate);
    const uint16_t frame = RwEngineInstance->renderFrameCount;
    // Without a frame buffer the device refuses the update: the world must
    // not stay current, as no end of update follows.
    const bool begun = RwCameraBeginUpdate(c) != nullptr;
    // The counter goes up even when the device refuses. The cast lets 65535 + 1 wrap to 0 as the
    // 16-bit counter does; otherwise the sum would be the int 65536.
    EXPECT_EQ(RwEngineInstance->renderFrameCount, static_cast<uint16_t>(frame + 1));
    EXPECT_EQ(RwEngineInstance->currentWorld, begun ? world : nullptr);
    // An end may only follow a begin that succeeded; either way no world is current afterwards.
    if (begun)
        RwCameraEndUpdate(c);
    EXPECT_EQ(RwEngineInstance->currentWorld, nullptr);
    release(c);
    RpWorldDestroy(world);
}

TEST_F(CameraSectors, ACameraForgetsADestroyedWorld)
{
    RpWorld* world = halves(false);
    ASSERT_NE(world, nullptr);
    RwCamera* c = camera(RwV3d{0, 0, -5});
    RpWorldAddCamera(world, c);
    _rwFrameSyncDirty();
    // Shows that the camera had sectors, so that the empty list at the end means something.
    EXPECT_FALSE(visible(c).empty());
    RpWorldDestroy(world);
    // Rebuilds the list with the world gone. A world pointer left in the camera would be followed
    // into freed memory here.
    RwFrameUpdateObjects(RwCameraGetFrame(c));
    _rwFrameSyncDirty();
    EXPECT_EQ(RwCameraGetWorld(c), nullptr);
    EXPECT_TRUE(visible(c).empty());
    release(c);
}

} // namespace
