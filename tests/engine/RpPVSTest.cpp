// Potentially visible sets read with worlds made by the stream writer: the
// view sector, a sector's bit in its set, the hooked render callback and
// its counts, and sector chunks whose length disagrees with their set.
#include <gtest/gtest.h>

#include "engine/RpPVS.h"
#include "engine/RpWorld.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamExtensions;
using vyr::tools::StreamWorld;
using vyr::tools::StreamWorldNode;
using vyr::tools::StreamWorldSector;

// A global, since the render callback is a plain function pointer with no place for state. The
// test sets it to 0 just before it draws.
int32_t pvsDrawn = 0;
RpWorldSector* pvsCountingRender(RpWorldSector* sector)
{
    ++pvsDrawn;
    return sector;
}

// Fixture whose worlds hold two one-triangle sectors on either side of x = 1. Tests vary the
// visibility set of the left sector, place the view in it and ask about the right one. The right
// sector is numbered 9 on purpose, so that its bit lies in the second byte of a set.
class PVSWorld : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpPVSPluginAttach());
    }
    static StreamWorldSector oneTriangle(float x0)
    {
        StreamWorldSector s;
        s.positions = {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0, 1, 0}};
        s.triangles = {{0, 1, 2, 0}};
        return s;
    }
    // Sector 0 (x below 1) sees through `bitset`; sector 9 lies right of it.
    static StreamWorld pair(const vyr::tools::Bytes& bitset, bool hasPVS = true)
    {
        StreamWorld w;
        w.sup = {2, 1, 1};
        w.materialEntries = {-1};
        w.materials.resize(1);
        StreamWorldSector left = oneTriangle(0), right = oneTriangle(1);
        left.extensions = {StreamExtensions::SectorPVS(0, bitset)};
        // The right sector's own set matters only when the view is inside it, and no test puts it
        // there.
        right.extensions = {StreamExtensions::SectorPVS(9, {0xFF})};
        w.root = StreamWorldNode::Plane(0, 1, StreamWorldNode::Leaf(left), StreamWorldNode::Leaf(right));
        // Without this chunk the world has no visibility data of its own, even though its sectors
        // still carry their sets. The hooking test uses that case.
        if (hasPVS)
            w.extensions = {StreamExtensions::WorldPVS(1)};
        return w;
    }
    // The casts are valid for worlds from pair(), whose root is a plane with two leaves.
    static RpWorldSector* sectorAt(RpWorld* world, bool right)
    {
        auto* plane = reinterpret_cast<RpPlaneSector*>(world->rootSector);
        return reinterpret_cast<RpWorldSector*>(right ? plane->rightSubTree : plane->leftSubTree);
    }
};

// Sector 9 is found at byte 9 / 8 = 1, bit 9 % 8 = 1, which is mask 0x02. {0x00, 0x02} has it set,
// and {0xFF, 0xFD} has every bit but that one. A one-byte set covers sectors 0 to 7 and an empty
// one covers none, so 9 lies beyond both and counts as visible.
TEST_F(PVSWorld, ASectorIsVisibleWhereItsBitIsSetOrBeyondTheSet)
{
    struct Case {
        vyr::tools::Bytes bitset;
        int32_t visible;
    };
    const Case cases[] = {{{0x00, 0x02}, 1}, {{0xFF, 0xFD}, 0}, {{0x00}, 1}, {{}, 1}};
    for (const Case& c : cases) {
        RpWorld* world = readWorld(EngineStreamWriter().World(pair(c.bitset)));
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(RpPVSQuery(world), 1u);
        // This counts the sectors in the world, not the highest number: it is 2 although one
        // sector is numbered 9.
        EXPECT_EQ(_rpPVSWorldData(world)->numSectors, 2u);
        const RwV3d inside{0.5f, 0.5f, 0.5f};
        EXPECT_EQ(RpPVSSetViewPosition(world, &inside), sectorAt(world, false));
        EXPECT_EQ(RpPVSWorldSectorVisible(sectorAt(world, true)), c.visible) << c.bitset.size();
        RpWorldDestroy(world);
    }
}

// All bits of the set are 0, so anything reported visible at the end is visible because there is
// no view sector, not because of a bit.
TEST_F(PVSWorld, AViewOutsideEverySectorSeesEverything)
{
    RpWorld* world = readWorld(EngineStreamWriter().World(pair({0, 0})));
    ASSERT_NE(world, nullptr);
    // Cells are closed: the plane itself belongs to the first sector holding it.
    const RwV3d onPlane{1, 0, 0};
    EXPECT_EQ(RpPVSSetViewPosition(world, &onPlane), sectorAt(world, false));
    const RwV3d outside{5, 0, 0};
    // x = 5 lies past the world's upper bound of 2. The null result also replaces the view sector
    // found just before, and from then on both sectors count as visible.
    EXPECT_EQ(RpPVSSetViewPosition(world, &outside), nullptr);
    EXPECT_EQ(RpPVSWorldSectorVisible(sectorAt(world, true)), 1);
    EXPECT_EQ(RpPVSWorldSectorVisible(sectorAt(world, false)), 1);
    RpWorldDestroy(world);
}

// Hooking wraps the world's sector render callback: hidden sectors are skipped, the others go to
// the callback that was there before, and triangles are counted either way. Unhooking puts the
// earlier callback back.
TEST_F(PVSWorld, HookingSkipsHiddenSectorsAndCountsTheirTriangles)
{
    RpWorld* without = readWorld(EngineStreamWriter().World(pair({0, 0}, false)));
    ASSERT_NE(without, nullptr);
    // A world without visibility data is left alone, so the default callback stays in place.
    RpPVSHook(without);
    EXPECT_EQ(_rpPVSWorldData(without)->hooked, 0u);
    EXPECT_EQ(RpWorldGetSectorRenderCallBack(without), &_rpSectorDefaultRenderCallBack);
    RpWorldDestroy(without);

    // The view sector sees itself (bit 0) but not sector 9.
    RpWorld* world = readWorld(EngineStreamWriter().World(pair({0x01, 0x00})));
    ASSERT_NE(world, nullptr);
    // Set before hooking, because the hook saves whichever callback is current and calls that for
    // visible sectors.
    RpWorldSetSectorRenderCallBack(world, pvsCountingRender);
    RpPVSHook(world);
    // The second hook must change nothing. If it saved the current callback again, that would be
    // the hook itself, and drawing a visible sector would call itself without end.
    RpPVSHook(world);
    RpPVSCache* cache = _rpPVSWorldData(world);
    EXPECT_EQ(cache->renderCallBack, &pvsCountingRender);
    const RwV3d inside{0.5f, 0.5f, 0.5f};
    RpPVSSetViewPosition(world, &inside);
    pvsDrawn = 0;
    RpWorldSectorCallBackRender render = RpWorldGetSectorRenderCallBack(world);
    // A skipped sector is still returned as if it had been drawn; only the counter shows that the
    // saved callback was not called.
    EXPECT_EQ(render(sectorAt(world, true)), sectorAt(world, true));
    EXPECT_EQ(pvsDrawn, 0);
    // ptotal counts the triangles of sectors offered for drawing and paccept those let through.
    // Each sector has one triangle, so the hidden sector gives 1 and 0, and the visible one brings
    // them to 2 and 1.
    EXPECT_EQ(cache->ptotal, 1u);
    EXPECT_EQ(cache->paccept, 0u);
    render(sectorAt(world, false));
    EXPECT_EQ(pvsDrawn, 1);
    EXPECT_EQ(cache->ptotal, 2u);
    EXPECT_EQ(cache->paccept, 1u);
    RpPVSUnhook(world);
    EXPECT_EQ(RpWorldGetSectorRenderCallBack(world), &pvsCountingRender);
    EXPECT_EQ(cache->hooked, 0u);
    RpPVSHook(world);
    // Destroying a hooked world unhooks it and forgets the view.
    RpWorldDestroy(world);
}

// The chunk has a head of three words, the second being the length of the set, and the total must
// be 12 plus that length. 20 bytes announcing 10 would need 22, 0xFFFFFFFF is -1 as a signed
// length, and two words are only 8 bytes. Each one makes the read of the whole world fail.
TEST_F(PVSWorld, SectorChunksMustHoldExactlyTheirSet)
{
    struct Case {
        const char* name;
        vyr::tools::Bytes payload;
    };
    // Writes words in little-endian order, so 10 becomes 0A 00 00 00, and then adds `extra` zero
    // bytes as the body of the set.
    auto words = [](std::initializer_list<uint32_t> ws, size_t extra) {
        vyr::tools::Bytes out;
        for (uint32_t w : ws)
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<uint8_t>(w >> (8 * i)));
        out.resize(out.size() + extra);
        return out;
    };
    const Case cases[] = {
        {"20 bytes announcing 10", words({0, 10, 0}, 8)},
        {"negative length", words({0, 0xFFFFFFFF, 0}, 0)},
        {"shorter than its head", words({0, 0}, 0)},
    };
    for (const Case& c : cases) {
        StreamWorld w = pair({0, 0});
        // Replaces the left sector's good chunk with a raw one, because the payload must disagree
        // with itself; the rest of the world stays valid.
        w.root.children[0].sector.extensions = {vyr::tools::StreamExtension{0x12A, c.payload}};
        EXPECT_EQ(readWorld(EngineStreamWriter().World(w)), nullptr) << c.name;
    }
    clearEngineError();
}

} // namespace
