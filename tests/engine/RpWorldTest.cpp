// Worlds read from world chunks made by the stream writer: the partition,
// the sectors' arrays and meshes, the boxes derived from the planes, the
// older triangle order, and the malformed chunks that must be refused;
// empty worlds, the world of a sector and the iterators.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/RpLight.h"
#include "engine/RpMesh.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwPlugin.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamWorld;
using vyr::tools::StreamWorldNode;
using vyr::tools::StreamWorldSector;

// Builds world descriptions, has them written as chunks and reads them back through the engine.
// twoSectors and chainOfPlanes supply the descriptions, readWorld gives the loaded world or null,
// and sectorsOf lists its atomic sectors, left before right. The fixture keeps no record of the
// worlds, so a test that gets one destroys it before the engine goes down.
class WorldStream : public SceneEngine
{
protected:
    // The bytes come by value, so the stream reads a copy that dies when this returns, and the
    // loaded world must not point into it. Null means either that no world chunk was found or that
    // the reader refused it.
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
    // A triangle sector with its tight box, in the given window.
    static StreamWorldSector triangleSector(float x0, int32_t windowBase)
    {
        StreamWorldSector s;
        // Triangle materials count from this base: material 0 in a window based at 1 is the
        // world's material 1.
        s.windowBase = windowBase;
        s.positions = {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0, 1, 0}};
        s.tightInf = {x0, 0, 0};
        s.tightSup = {x0 + 1, 1, 0};
        // Three vertex indices, then the material within the window.
        s.triangles = {{0, 1, 2, 0}};
        return s;
    }
    // Two sectors split at x = 1 inside the box (0, 0, 0)-(2, 1, 1), one material each.
    static StreamWorld twoSectors()
    {
        StreamWorld w;
        w.sup = {2, 1, 1};
        w.inf = {0, 0, 0};
        // The loaded world holds this negated, so the y of 2 is expected back as -2.
        w.origin = {1, 2, 3};
        w.materialEntries = {-1, -1};
        w.materials = {vyr::tools::StreamMaterial{}, vyr::tools::StreamMaterial{}};
        w.materials[1].colour = {10, 20, 30, 255};
        // Axis 0 is x and 1 is the cut, so the left triangle spans x 0 to 1 and the right one 1 to
        // 2, the right one with its material window based at 1.
        w.root = StreamWorldNode::Plane(0, 1, StreamWorldNode::Leaf(triangleSector(0, 0)),
                                        StreamWorldNode::Leaf(triangleSector(1, 1)));
        return w;
    }
    static std::vector<RpWorldSector*> sectorsOf(RpWorld* world)
    {
        std::vector<RpWorldSector*> out;
        // The lambda captures nothing, so that it converts to the plain function pointer the
        // iterator takes; the vector travels through the data pointer instead. Returning the
        // sector keeps the iteration going.
        RpWorldForAllWorldSectors(
            world,
            [](RpWorldSector* s, void* data) {
                static_cast<std::vector<RpWorldSector*>*>(data)->push_back(s);
                return s;
            },
            &out);
        return out;
    }
    // A chain of `depth` + 1 planes along x, each with an empty sector on its right.
    static StreamWorld chainOfPlanes(int32_t depth)
    {
        StreamWorld w;
        w.sup = {1, 1, 1};
        StreamWorldNode node = StreamWorldNode::Leaf();
        // Each pass makes the tree so far the left child of a new plane, so the last plane built
        // is the root. With depth 61 the loop makes 62 planes, 61 of them below the root, and 63
        // sectors: one on the right of each plane and the first leaf.
        for (int32_t i = 0; i <= depth; ++i)
            node = StreamWorldNode::Plane(0, 0.5f, std::move(node), StreamWorldNode::Leaf());
        w.root = std::move(node);
        return w;
    }
};

TEST_F(WorldStream, TwoSectorsReadWithTheirArraysMeshesAndBoxes)
{
    RpWorld* world = readWorld(EngineStreamWriter().World(twoSectors()));
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->object.type, rpWORLD);
    EXPECT_TRUE(world->object.syncFlags & WorldSingleBlock);
    EXPECT_EQ(world->renderOrder, WorldRenderBackToFront);
    EXPECT_EQ(RpWorldGetNumMaterials(world), 2);
    EXPECT_FLOAT_EQ(world->worldOrigin.y, -2);
    ASSERT_FALSE(rpSectorIsAtomic(world->rootSector));
    const std::vector<RpWorldSector*> sectors = sectorsOf(world);
    // Fatal on a mismatch, because the two lines below index the vector.
    ASSERT_EQ(sectors.size(), 2u);
    RpWorldSector* left = sectors[0];
    RpWorldSector* right = sectors[1];
    EXPECT_FLOAT_EQ(left->vertices[1].x, 1);
    EXPECT_FLOAT_EQ(right->vertices[1].x, 2);
    EXPECT_EQ(right->matListWindowBase, 1);
    // These boxes are not in the stream: the world's x range of 0 to 2 is cut at the plane, which
    // gives 0 to 1 on the left and 1 to 2 on the right. The tight box below is the sector's own.
    EXPECT_FLOAT_EQ(left->boundingBox.sup.x, 1);
    EXPECT_FLOAT_EQ(left->boundingBox.inf.x, 0);
    EXPECT_FLOAT_EQ(right->boundingBox.inf.x, 1);
    EXPECT_FLOAT_EQ(right->boundingBox.sup.x, 2);
    EXPECT_FLOAT_EQ(right->tightBoundingBox.inf.x, 1);
    for (RpWorldSector* s : sectors) {
        ASSERT_NE(s->mesh, nullptr);
        EXPECT_EQ(s->mesh->numMeshes, 1);
        EXPECT_EQ(RpWorldSectorGetWorld(s), world);
    }
    // The mesh names the world's material, not the window's.
    EXPECT_EQ(rpMeshHeaderGetMeshes(right->mesh)[0].material, world->matList.materials[1]);
    EXPECT_EQ(RpWorldDestroy(world), 1);
}

TEST_F(WorldStream, OlderSectorsStoreTheMaterialFirst)
{
    for (uint32_t version : {0x36001u, 0x37002u}) {
        StreamWorld w;
        w.materialEntries = {-1, -1, -1};
        w.materials.resize(3);
        StreamWorldSector s;
        s.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        // Vertices 0, 1 and 3 with material 2. The four values differ, so a field read from the
        // wrong place shows up in one of the checks below. They also need the four positions and
        // three materials set up above.
        s.triangles = {{0, 1, 3, 2}};
        // Only the sector's struct gets the older version, and that is what selects the order of
        // the triangle's fields.
        s.structVersion = version;
        w.root = StreamWorldNode::Leaf(s);
        RpWorld* world = readWorld(EngineStreamWriter().World(w));
        ASSERT_NE(world, nullptr) << std::hex << version;
        // The root is a leaf here, so it can be cast straight to a world sector.
        const RpTriangle& t = reinterpret_cast<RpWorldSector*>(world->rootSector)->triangles[0];
        EXPECT_EQ(t.vertIndex[0], 0);
        EXPECT_EQ(t.vertIndex[1], 1);
        EXPECT_EQ(t.vertIndex[2], 3);
        EXPECT_EQ(t.matIndex, 2);
        RpWorldDestroy(world);
    }
}

TEST_F(WorldStream, PlaneValuesComeFromTheStreamOnlyWhenSectorsOverlap)
{
    for (bool overlap : {false, true}) {
        StreamWorld w = twoSectors();
        w.flags = overlap ? int(WorldSectorsOverlap) : 0;
        // The left side reaches past the cut at 1 and the right side starts before it, so the two
        // share x from 0.75 to 1.25. Without the overlap flag both values are ignored and the
        // plane's own 1 is used.
        w.root.leftValue = 1.25f;
        w.root.rightValue = 0.75f;
        RpWorld* world = readWorld(EngineStreamWriter().World(w));
        ASSERT_NE(world, nullptr);
        auto* plane = reinterpret_cast<RpPlaneSector*>(world->rootSector);
        EXPECT_FLOAT_EQ(plane->leftValue, overlap ? 1.25f : 1);
        EXPECT_FLOAT_EQ(plane->rightValue, overlap ? 0.75f : 1);
        // The boxes follow the plane's values: leftValue ends the left box and rightValue starts
        // the right one.
        EXPECT_FLOAT_EQ(sectorsOf(world)[0]->boundingBox.sup.x, overlap ? 1.25f : 1);
        EXPECT_FLOAT_EQ(sectorsOf(world)[1]->boundingBox.inf.x, overlap ? 0.75f : 1);
        RpWorldDestroy(world);
    }
}

TEST_F(WorldStream, PlanesNestAtMostSixtyOneBelowTheRoot)
{
    RpWorld* deepest = readWorld(EngineStreamWriter().World(chainOfPlanes(61)));
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(sectorsOf(deepest).size(), 63u);
    RpWorldDestroy(deepest);
    EXPECT_EQ(readWorld(EngineStreamWriter().World(chainOfPlanes(62))), nullptr);
    // Nesting too deep is reported by the null result alone, with no error code.
    EXPECT_EQ(takeEngineError(), rwERRCODENOERROR);
}

// Each case spoils one thing of a valid two-sector world.
struct WorldDefect {
    const char* name;
    // Runs before writing, so the writer lays out the whole chunk around the changed description.
    // It may be empty, as may patch.
    std::function<void(StreamWorld&)> edit;
    // Runs on the finished bytes, with the offsets of the named fields, and changes one field
    // while the lengths and counts around it stay as written.
    std::function<void(vyr::tools::Bytes&, const std::map<std::string, size_t>&)> patch;
    // The code expected after the refusal; for rwERRCODENOERROR the null world is the only sign of
    // failure.
    int32_t error;
};

// Overwrites four bytes in the host's byte order. memcpy is used because the offset need not be
// aligned for a uint32_t; at + 4 must not pass the end of the bytes.
void worldPut(vyr::tools::Bytes& bytes, size_t at, uint32_t value)
{
    std::memcpy(&bytes[at], &value, 4);
}

TEST_F(WorldStream, MalformedWorldsAreRefusedWholeWithTheirErrors)
{
    // The limits follow from twoSectors. Each sector has vertices 0 to 2, so index 3 is one too
    // far; window base 1 plus material 1 names material 2, where the world has only 0 and 1; and a
    // total of 4 vertices is too small for the 3 + 3 in the sectors.
    const WorldDefect cases[] = {
        {"no atomic sectors", nullptr, [](auto& b, const auto& f) { worldPut(b, f.at("world.numWorldSectors"), 0); },
         rwERRCODENOERROR},
        {"negative plane count", nullptr,
         [](auto& b, const auto& f) { worldPut(b, f.at("world.numPlaneSectors"), 0xFFFFFFFF); }, rwERRCODENOERROR},
        {"more than a gigabyte", nullptr,
         [](auto& b, const auto& f) { worldPut(b, f.at("world.numVertices"), 0x01000000); }, rwERRCODENOERROR},
        {"nine texture sets", [](StreamWorld& w) { w.flags = 0x00090000; }, nullptr, rwERRCODENOERROR},
        {"legacy size", [](StreamWorld& w) { w.legacySize = 4; }, nullptr, E_RW_BADVERSION},
        {"struct past 64 bytes", nullptr, [](auto& b, const auto& f) { worldPut(b, f.at("world.struct.length"), 68); },
         rwERRCODENOERROR},
        {"plane across axis 12", [](StreamWorld& w) { w.root.type = 12; }, nullptr, rwERRCODENOERROR},
        {"vertex past the sector's", [](StreamWorld& w) { w.root.children[1].sector.triangles[0].v2 = 3; }, nullptr,
         rwERRCODENOERROR},
        {"material past the world's", [](StreamWorld& w) { w.root.children[1].sector.triangles[0].material = 1; },
         nullptr, rwERRCODENOERROR},
        {"window past the world's", [](StreamWorld& w) { w.root.children[1].sector.windowBase = 3; }, nullptr,
         rwERRCODENOERROR},
        {"triangles without meshes", [](StreamWorld& w) { w.root.children[1].sector.writeMeshes = false; }, nullptr,
         rwERRCODENOERROR},
        {"sector of an unknown version", nullptr,
         [](auto& b, const auto& f) {
             // Only the right sector's version changes, so the world around it and the left sector
             // still carry a version the reader knows.
             worldPut(b, f.at("world.root.right.version"), EngineStreamWriter::Stamp(0x38000, 1));
         },
         E_RW_BADVERSION},
        {"more vertices than the block holds", nullptr,
         [](auto& b, const auto& f) { worldPut(b, f.at("world.numVertices"), 4); }, E_RW_NOMEM},
    };
    for (const WorldDefect& c : cases) {
        // A new description for each case keeps one defect from carrying over into the next.
        StreamWorld w = twoSectors();
        if (c.edit)
            c.edit(w);
        // The writer is kept in a variable because Fields gives offsets into the chunk that this
        // same writer has made.
        EngineStreamWriter writer;
        vyr::tools::Bytes bytes = writer.World(w);
        if (c.patch)
            c.patch(bytes, writer.Fields());
        // Clears what an earlier case left, so the code taken below belongs to this read.
        clearEngineError();
        EXPECT_EQ(readWorld(bytes), nullptr) << c.name;
        EXPECT_EQ(takeEngineError(), c.error) << c.name;
    }
    // Every cut short of the whole chunk is refused.
    const vyr::tools::Bytes whole = EngineStreamWriter().World(twoSectors());
    // The first cut leaves just the 12-byte chunk header. The step of 7 shares no factor with 4,
    // so the cuts 12, 19, 26, 33 and so on fall at every position within a 32-bit field.
    for (size_t cut = 12; cut < whole.size(); cut += 7) {
        vyr::tools::Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(readWorld(part), nullptr) << cut;
    }
    // The cuts may leave error codes, which are not checked here and must not reach a later test.
    clearEngineError();
}

TEST_F(WorldStream, AnEmptyWorldIsOneSectorOfTheGivenBox)
{
    // RwBBox puts sup before inf, so the upper corner comes first.
    const RwBBox box{{10, 10, 10}, {-10, -10, -10}};
    RpWorld* world = RpWorldCreate(&box);
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(rpSectorIsAtomic(world->rootSector));
    auto* sector = reinterpret_cast<RpWorldSector*>(world->rootSector);
    for (const RwBBox& b : {sector->boundingBox, sector->tightBoundingBox}) {
        EXPECT_FLOAT_EQ(b.sup.x, 10);
        EXPECT_FLOAT_EQ(b.inf.z, -10);
    }
    // Even a sector without triangles has a mesh header, with a count of zero, so that code
    // reading numMeshes finds one.
    ASSERT_NE(sector->mesh, nullptr);
    EXPECT_EQ(sector->mesh->numMeshes, 0);
    EXPECT_EQ(RpWorldSectorGetWorld(sector), world);
    EXPECT_EQ(RpWorldGetSectorRenderCallBack(world), &_rpSectorDefaultRenderCallBack);
    EXPECT_EQ(_rpSectorDefaultRenderCallBack(sector), sector);
    RpWorldDestroy(world);
}

TEST_F(WorldStream, DirectionalLightsComeBeforeLocalOnes)
{
    const RwBBox box{{1, 1, 1}, {0, 0, 0}};
    RpWorld* world = RpWorldCreate(&box);
    ASSERT_NE(world, nullptr);
    RpLight* point = RpLightCreate(LightPoint);
    RpLight* directional = RpLightCreate(LightDirectional);
    RpWorldAddLight(world, point);
    RpWorldAddLight(world, directional);
    std::vector<RpLight*> seen;
    RpWorldForAllLights(
        world,
        [](RpLight* l, void* data) {
            static_cast<std::vector<RpLight*>*>(data)->push_back(l);
            return l;
        },
        &seen);
    // The point light was added first but is expected last, so the order depends on the kind of
    // light and not on the order of adding.
    EXPECT_EQ(seen, (std::vector<RpLight*>{directional, point}));
    // The lights leave the world before they are destroyed, so that its lists never hold a freed
    // light.
    RpWorldRemoveLight(world, point);
    RpWorldRemoveLight(world, directional);
    RpLightDestroy(point);
    RpLightDestroy(directional);
    RpWorldDestroy(world);
}

// Attaching the world where a registry has room for the world's own extension
// but not for the clump's: the attachment fails for cameras and lights alike.
class WorldAttach : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(installEngineDevice(), "the engine's device driver is not built");
    }
    void TearDown() override
    {
        // The registries are globals that outlive the test, and a limit left on them would also
        // hold for later attachments in this process.
        cameraTKList.maxSize = 0;
        lightTKList.maxSize = 0;
        _rwDeviceSetEntry(nullptr);
    }
};

TEST_F(WorldAttach, AClumpExtensionWithoutRoomFailsTheAttachment)
{
    // The world's extension takes 48 bytes of a camera and 16 of a light, the
    // clump's 24 of either, and the device's world support 16 more of a light.
    struct Case {
        const char* what;
        RwPluginRegistry* registry;
        // Bytes allowed for extensions beyond the size the object has once the engine is
        // initialised.
        int32_t room;
        int32_t attached;
    } cases[] = {
        {"camera without room for its clump extension", &cameraTKList, 48, 0},
        {"light with room for the world and the device but not the clump", &lightTKList, 16 + 16, 0},
        {"light with room for all three", &lightTKList, 16 + 24 + 16, 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0) << c.what;
        // With room 48 a camera takes the world's 48 bytes, but the clump's 24 would need 72. A
        // light needs 16 + 24 + 16 = 56 in all, so 32 fails and 56 just fits.
        c.registry->maxSize = c.registry->sizeOfObject + c.room;
        EXPECT_EQ(RpWorldPluginAttach(), c.attached) << c.what;
        // Lifted before the next case, whose engine would otherwise attach its extensions under
        // this limit.
        c.registry->maxSize = 0;
        // The engine must still shut down normally after an attachment that failed half-way.
        EXPECT_EQ(RwEngineTerm(), 1) << c.what;
        clearEngineError();
    }
}

} // namespace
