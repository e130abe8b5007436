// The world import builder: grids of empty sectors from the caller's
// partition and termination callbacks, the chunk it writes, its flags, and
// the inputs it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/RpWorld.h"
#include "engine/RtWorldImport.h"
#include "engine/RwStream.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

// Drives the world builder through small callbacks that choose where a box is cut and when cutting
// stops, then checks the sector tree or the chunk that results. The callback pair is shared by the
// whole process, so each test installs its own before building and the fixture clears it
// afterwards. The fixture also supplies the box parameters and the two tree walks that collect
// sectors and count planes.
int32_t importCalls = 0;

int32_t importAlwaysSmall(RtWorldImportBuildSector*, RtWorldImportBuildStatus*, void*)
{
    ++importCalls;
    return 1;
}
// Ends the cutting at a width of 1 or less, measured along x only. With importHalveX a box 4 wide
// is cut at 2, then its halves at 1 and 3, and the four unit boxes stop.
int32_t importUnitWide(RtWorldImportBuildSector* sector, RtWorldImportBuildStatus*, void*)
{
    ++importCalls;
    return sector->boundingBox.sup.x - sector->boundingBox.inf.x <= 1;
}
float importHalveX(RtWorldImportBuildSector* sector, RtWorldImportBuildStatus*, RtWorldImportPartition* partition,
                   void*)
{
    ++importCalls;
    partition->type = 0;
    partition->value = (sector->boundingBox.sup.x + sector->boundingBox.inf.x) / 2;
    return 0;
}
float importAcrossAxis12(RtWorldImportBuildSector*, RtWorldImportBuildStatus*, RtWorldImportPartition* partition, void*)
{
    partition->type = 12;
    return 0;
}

int32_t importStopDepth = 0;
int32_t importStopAtDepth(RtWorldImportBuildSector*, RtWorldImportBuildStatus* status, void*)
{
    return status->depth >= importStopDepth;
}
// Cuts only the box that touches x = 0: from width 1 the cuts fall at 0.5, 0.25, 0.125 and so on.
// The right half starts above 0, gets type 12 and stays whole, so each level adds one plane.
float importHalveLeftEdge(RtWorldImportBuildSector* sector, RtWorldImportBuildStatus*,
                          RtWorldImportPartition* partition, void*)
{
    partition->type = sector->boundingBox.inf.x == 0 ? 0 : 12;
    partition->value = sector->boundingBox.sup.x / 2;
    return 0;
}

class WorldImport : public SceneEngine
{
protected:
    void TearDown() override
    {
        RtWorldImportSetBuildCallBacks(nullptr, nullptr);
        SceneEngine::TearDown();
    }
    // The box lists its upper corner first: width 4 gives sup (4, 1, 1) and inf (0, 0, 0).
    // userSpecifiedBBox must be set for these imports without polygons, or world creation returns
    // null.
    RtWorldImportParameters parameters(float width, uint32_t flags = 0x30)
    {
        RtWorldImportParameters p;
        RtWorldImportParametersInit(&p);
        p.userSpecifiedBBox = 1;
        p.userBBox = RwBBox{{width, 1, 1}, {0, 0, 0}};
        p.flags = flags;
        return p;
    }
    static std::vector<RpWorldSector*> sectorsOf(RpWorld* world)
    {
        std::vector<RpWorldSector*> out;
        // A lambda without captures converts to a plain function pointer, so the vector has to
        // travel through data. Returning the sector lets the walk go on to the next one.
        RpWorldForAllWorldSectors(
            world,
            [](RpWorldSector* s, void* data) {
                static_cast<std::vector<RpWorldSector*>*>(data)->push_back(s);
                return s;
            },
            &out);
        return out;
    }
    // Counts the inner nodes of the tree: a sector gives 0, a plane 1 plus both subtrees. The cast
    // holds only once the atomic test has ruled out a leaf.
    static int32_t planesOf(const RpSector* sector)
    {
        if (rpSectorIsAtomic(sector))
            return 0;
        const auto* plane = reinterpret_cast<const RpPlaneSector*>(sector);
        return 1 + planesOf(plane->leftSubTree) + planesOf(plane->rightSubTree);
    }
};

TEST_F(WorldImport, OneSectorWorldIsOneChunkOf196Bytes)
{
    RtWorldImportSetBuildCallBacks(importHalveX, importAlwaysSmall);
    RtWorldImportParameters p = parameters(4);
    RwMemory chunk{};
    ASSERT_EQ(_rtWorldImportWriteChunk(&p, &chunk), 1);
    uint32_t header[2];
    // The chunk header takes 12 bytes and its size field leaves them out, so 196 bytes of content
    // make a length of 208.
    std::memcpy(header, chunk.start, 8);
    EXPECT_EQ(header[0], static_cast<uint32_t>(rwID_WORLD));
    EXPECT_EQ(header[1], 196u);
    EXPECT_EQ(chunk.length, 196u + 12);
    RwFree(chunk.start);

    RtWorldImport* import = RtWorldImportCreate();
    RpWorld* world = RtWorldImportCreateWorld(import, &p);
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(rpSectorIsAtomic(world->rootSector));
    auto* sector = reinterpret_cast<RpWorldSector*>(world->rootSector);
    EXPECT_FLOAT_EQ(sector->boundingBox.sup.x, 4);
    EXPECT_FLOAT_EQ(sector->tightBoundingBox.sup.x, 4);
    EXPECT_FLOAT_EQ(sector->tightBoundingBox.inf.y, 0);
    EXPECT_EQ(sector->numTriangles, 0);
    RpWorldDestroy(world);
    RtWorldImportDestroy(import);
}

TEST_F(WorldImport, HalvingFourUnitsGivesThreePlanesAndFourSectorsLeftToRight)
{
    RtWorldImportSetBuildCallBacks(importHalveX, importUnitWide);
    RtWorldImportParameters p = parameters(4);
    RtWorldImport* import = RtWorldImportCreate();
    RpWorld* world = RtWorldImportCreateWorld(import, &p);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(planesOf(world->rootSector), 3);
    const std::vector<RpWorldSector*> sectors = sectorsOf(world);
    ASSERT_EQ(sectors.size(), 4u);
    for (size_t i = 0; i < sectors.size(); ++i) {
        EXPECT_FLOAT_EQ(sectors[i]->boundingBox.inf.x, static_cast<float>(i));
        EXPECT_FLOAT_EQ(sectors[i]->tightBoundingBox.sup.x, static_cast<float>(i + 1));
    }
    RpWorldDestroy(world);
    RtWorldImportDestroy(import);
}

TEST_F(WorldImport, FlagsLoseNativeAndTextureBits)
{
    struct Case {
        uint32_t given, kept;
    };
    // 0x01000034 loses 0x01000000 and 0x04, 0xB0 loses 0x80, and 0x31 passes unchanged.
    for (const Case c : {Case{0x31, 0x31}, Case{0x01000034, 0x30}, Case{0xB0, 0x30}}) {
        RtWorldImportSetBuildCallBacks(importAcrossAxis12, nullptr);
        RtWorldImportParameters p = parameters(2, c.given);
        RtWorldImport* import = RtWorldImportCreate();
        RpWorld* world = RtWorldImportCreateWorld(import, &p);
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->flags, c.kept) << std::hex << c.given;
        // A split across axis 12 is no split.
        EXPECT_TRUE(rpSectorIsAtomic(world->rootSector));
        RpWorldDestroy(world);
        RtWorldImportDestroy(import);
    }
}

TEST_F(WorldImport, RefusedInputsCallNoCallback)
{
    RtWorldImportSetBuildCallBacks(importHalveX, importAlwaysSmall);
    RtWorldImport* import = RtWorldImportCreate();
    RtWorldImportParameters p = parameters(4);
    importCalls = 0;
    p.userSpecifiedBBox = 0;
    EXPECT_EQ(RtWorldImportCreateWorld(import, &p), nullptr);
    p.userSpecifiedBBox = 1;
    EXPECT_EQ(RtWorldImportCreateWorld(nullptr, &p), nullptr);
    EXPECT_EQ(RtWorldImportCreateWorld(import, nullptr), nullptr);
    import->numPolygons = 1;
    EXPECT_EQ(RtWorldImportCreateWorld(import, &p), nullptr);
    EXPECT_EQ(importCalls, 0);
    import->numPolygons = 0;
    RtWorldImportDestroy(import);
}

TEST_F(WorldImport, SplittingPastTheReadersDepthFails)
{
    // Only the box at the left edge is halved, so the planes form one chain.
    for (int32_t stopAt : {62, 63, 64}) {
        // The root has depth 0, so stopping at 62 leaves planes at depths 0 to 61, which is 62 of
        // them. One level more is already refused.
        importStopDepth = stopAt;
        RtWorldImportSetBuildCallBacks(importHalveLeftEdge, importStopAtDepth);
        RtWorldImportParameters p = parameters(1);
        RtWorldImport* import = RtWorldImportCreate();
        RpWorld* world = RtWorldImportCreateWorld(import, &p);
        EXPECT_EQ(world != nullptr, stopAt == 62) << stopAt;
        if (world != nullptr) {
            EXPECT_EQ(planesOf(world->rootSector), 62);
            RpWorldDestroy(world);
        }
        RtWorldImportDestroy(import);
    }
    clearEngineError();
}

} // namespace
