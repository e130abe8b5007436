// The indoor field manager over a BSP world written by the stream writer:
// the map from BSP leaves to grid sectors, heights, picks and decals on the
// world's triangles, block bits with game-property areas, the sectors
// collected while drawing, and worlds whose files are missing or whose
// paths do not fit.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpCollision.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorldObject.h"
#include "engine/RwFrame.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldSector.h"
#include "presentation/core/QelPLGameProperty.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/environment/QelPLWater.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/weather/QelPLWeatherController.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/terrain/QelWorldBlockMananger.h"
#include "presentation/world/QelWorldFieldManager4RWWorld.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "tests/engine/SceneModelFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/BlockPropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using namespace vyr::tools;

// Three upward floor triangles near (-50, y, -50), two at height 2 and one at 3.
StreamWorldSector indoorFloor()
{
    StreamWorldSector s;
    s.positions = {{-60, 2, -60}, {-60, 2, -40}, {-40, 2, -60}, {-40, 2, -40},
                   {-55, 3, -55}, {-55, 3, -45}, {-45, 3, -55}};
    // The first two triangles share the edge between vertices 1 and 2 and form the square from -60
    // to -40. The order of the vertices makes them face up: for the first, (0, 0, 20) x (20, 0, 0)
    // = (0, 400, 0).
    s.triangles = {{0, 1, 2, 0}, {3, 2, 1, 0}, {4, 5, 6, 0}};
    // The box has to enclose every vertex, the raised triangle at y = 3 included; the leaf's
    // sphere and its grid sectors are checked against it and the leaf's extent later.
    s.tightInf = {-60, 2, -60};
    s.tightSup = {-40, 3, -40};
    // The tree is built from the positions and triangles, so it must come after both are filled
    // in.
    s.extensions = {StreamExtensions::Collision(BuildCollisionTree(s.positions, s.triangles))};
    return s;
}

// A world of 1280 x 1280 split at x = 0 and, on the left, at z = 0.
StreamWorld indoorWorld()
{
    StreamWorld w;
    w.sup = {640, 10, 640};
    w.inf = {-640, -10, -640};
    w.materialEntries = {-1};
    w.materials = {StreamMaterial{}};
    // The first argument is the split axis as a byte offset into RwV3d, 0 for x and 8 for z. The
    // tests count on the resulting leaf order: the floor at negative x and z, then negative x with
    // positive z, then the whole half at positive x.
    w.root = StreamWorldNode::Plane(
        0, 0, StreamWorldNode::Plane(8, 0, StreamWorldNode::Leaf(indoorFloor()), StreamWorldNode::Leaf()),
        StreamWorldNode::Leaf());
    return w;
}

// SetUp only writes the world and block files and fills g_sQelWorldParam; each test calls Init
// itself, which finds the files through those parameters. A test can therefore change the
// parameters first, or leave the shared manager unused and run its own.
class IndoorWorldTest : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        // RenderWare plugins extend the objects they are attached to, so they must be registered
        // before any such object is created.
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpCollisionPluginAttach());
        ASSERT_TRUE(RpQelAtomicPluginAttach());
    }
    // 10 x 10 fields of 2 x 2 sectors of 64: sectors 0 to 399, blocks of 640 (2 x 2).
    void SetUp() override
    {
        SceneEngine::SetUp();
        // The name "dungeon" must match the stem of the .bsp file written below, because Init
        // looks the world up by it.
        g_sQelWorldParam = WorldHeaderWriter::Indoor(10, 640, "dungeon", 16, 4);
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s\\world", tmp.Path().string().c_str());
        std::filesystem::create_directories(tmp.Path() / "world");
        EngineStreamWriter writer;
        const Bytes bsp = writer.World(indoorWorld());
        std::ofstream(tmp.Path() / "world" / "dungeon.bsp", std::ios::binary)
            .write(reinterpret_cast<const char*>(bsp.data()), static_cast<std::streamsize>(bsp.size()));
        // One record for each of the 2 x 2 blocks. Only the first, which covers x and z from -640
        // to 0, gets an attribute, so 0x100 in a result tells that block from the others.
        std::vector<BlockRecord> blocks(4);
        blocks[0].tileAttr = 0x100;
        ASSERT_TRUE(BlockPropertyWriter::Write(BlockPropertyWriter::PathOf(tmp.Path() / "world"), blocks));
    }
    void TearDown() override
    {
        // Frees the world while the engine is still running; the manager's own destructor runs
        // only after TearDown, when the engine is gone.
        fields.Free();
        g_sQelWorldParam = sQelWorldParam{};
        SceneEngine::TearDown();
    }
    std::vector<RpWorldSector*> Leaves() const
    {
        std::vector<RpWorldSector*> out;
        RpWorldForAllWorldSectors(
            fields.GetWorld(),
            [](RpWorldSector* s, void* data) {
                // The callback is a plain function pointer and cannot capture, so the vector
                // travels through the data pointer.
                static_cast<std::vector<RpWorldSector*>*>(data)->push_back(s);
                // Returning the sector keeps the walk going; a null would end it early.
                return s;
            },
            &out);
        return out;
    }
    // Ten fields of two sectors make 20 columns a row, so Sector(0, 1) is 20 and Sector(10, 10) is
    // 210.
    static int Sector(int column, int row) { return column + 20 * row; }

    TempFolder tmp;
    CQelWorldFieldManager4RWWorld fields;
};

TEST_F(IndoorWorldTest, EveryLeafMapsToTheGridSectorsUnderItsBox)
{
    fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
    ASSERT_NE(fields.GetWorld(), nullptr);
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, fields.GetWorld());
    const std::vector<RpWorldSector*> leaves = Leaves();
    ASSERT_EQ(leaves.size(), 3u);
    EXPECT_EQ(fields.m_mapSectorMap.size(), 3u);
    std::vector<CQelWorldSector*> under;
    fields.GetSectopMap(leaves[0], under);
    // x and z from -640 to 0 in steps of 64, both ends included: z outer, x inner.
    ASSERT_EQ(under.size(), 121u);
    EXPECT_EQ(under[0], fields.GetSector(Sector(0, 0)));
    EXPECT_EQ(under[1], fields.GetSector(Sector(1, 0)));
    EXPECT_EQ(under[11], fields.GetSector(Sector(0, 1)));
    EXPECT_EQ(under.back(), fields.GetSector(Sector(10, 10)));
    // The sphere encloses the leaf's tight box: its centre is the middle of the box, and the
    // radius is half the diagonal, from half sizes 10, 0.5 and 10, about 14.15.
    const sIndoorSectorMap& record = *fields.m_mapSectorMap.at(leaves[0]);
    EXPECT_FLOAT_EQ(record.Sphere.center.x, -50.0f);
    EXPECT_FLOAT_EQ(record.Sphere.center.y, 2.5f);
    EXPECT_NEAR(record.Sphere.radius, std::sqrt(100.0f + 0.25f + 100.0f), 1e-4f);
    // The datum point is the middle of the sector: -640 + 32 = -608 for column 0.
    EXPECT_FLOAT_EQ(fields.GetSector(Sector(0, 0))->m_DatumPoint.x, -608.0f);
    EXPECT_FLOAT_EQ(fields.GetSector(Sector(19, 3))->m_DatumPoint.z, -640.0f + 3 * 64 + 32);

    RpWorldSector unknown{};
    // The vector still holds the 121 sectors of the first leaf, so finding it empty shows that the
    // call clears old results even for an unknown leaf.
    fields.GetSectopMap(&unknown, under);
    EXPECT_TRUE(under.empty());
    EXPECT_TRUE(fields.RpSectorOccluderQuery(&unknown)) << "a leaf the map never saw is not drawn";
    EXPECT_FALSE(fields.RpSectorOccluderQuery(leaves[0]));

    fields.BeginRenderSector();
    fields.AddRenderSector(leaves[0]);
    // Adding a leaf twice must not add its sectors twice, and a leaf without a map entry adds
    // none, so the count stays at 121.
    fields.AddRenderSector(leaves[0]);
    fields.AddRenderSector(&unknown);
    EXPECT_EQ(fields.GetRenderSectors().size(), 121u);
    fields.AddRenderSector(leaves[1]);
    // The second leaf covers 11 columns and rows 10 to 19, as row 20 lies outside the grid. Of
    // those 110 sectors, the 11 in row 10 are already collected, which gives 220.
    EXPECT_EQ(fields.GetRenderSectors().size(), 121u + 11u * 10u - 11u) << "the row at z = 0 is shared";
    fields.EndRenderSector();
    fields.BeginRenderSector();
    EXPECT_TRUE(fields.GetRenderSectors().empty());
}

TEST_F(IndoorWorldTest, HeightsPicksAndDecalsComeFromTheWorldsTriangles)
{
    fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
    ASSERT_NE(fields.GetWorld(), nullptr);
    EXPECT_FLOAT_EQ(fields.GetWorldSectorHeight(RwV3d{-58, 0, -58}), 2.0f);
    EXPECT_FLOAT_EQ(fields.GetWorldSectorHeight(RwV3d{-50, 0, -50}), 3.0f) << "the highest floor";
    EXPECT_FLOAT_EQ(fields.GetWorldSectorHeight(RwV3d{30, 0, 30}), -10.0f) << "no floor: the world's bottom";

    RwV3d hit{};
    sQelWorldCollisionInfo info{};
    // Set beforehand to show that Pick fills in the hit but leaves the caller's value alone.
    info.uiUserData = 77;
    ASSERT_EQ(fields.Pick(RwV3d{-58, 50, -58}, RwV3d{-58, -50, -58}, hit, &info), 1u);
    EXPECT_FLOAT_EQ(hit.y, 2.0f);
    EXPECT_FLOAT_EQ(info.fHitDist, 48.0f);
    EXPECT_EQ(info.uiUserData, 77u);
    EXPECT_FALSE(fields.PickTerrain(RwV3d{-58, 50, -58}, RwV3d{-58, -50, -58}, hit)) << "no window yet";
    // Set by hand in place of a first update: PickTerrain refuses while no window is built,
    // whereas Pick does not ask for one.
    fields.m_DatumDir = 8;
    EXPECT_TRUE(fields.PickTerrain(RwV3d{-50, 50, -50}, RwV3d{-50, -50, -50}, hit));
    EXPECT_FLOAT_EQ(hit.y, 3.0f);
    // The reach becomes 0.9 * 50 = 45, short of the floor 48 below the start, so the ray that hit
    // above now misses.
    g_sQelWorldParam.WorldFarPlane = 50.0f;
    EXPECT_EQ(fields.Pick(RwV3d{-58, 50, -58}, RwV3d{-58, -50, -58}, hit, nullptr), 0u) << "beyond 0.9 x far";

    RwIm3DVertex verts[12];
    int count = 0;
    float radius = 0.0f;
    // Three triangles need nine vertices, and the limit is six. The call fails but still reports
    // 9, so count can exceed the limit passed in. The radius is half the diagonal of the 40 x 40
    // area, about 28.28, and the last argument lifts the vertices from 2 to 2.5.
    EXPECT_FALSE(fields.GetWorldDecal(RwV3d{-50, 2, -50}, RwV3d{40, 0, 40}, 6, count, radius, verts, 0.5f));
    EXPECT_EQ(count, 9);
    EXPECT_NEAR(radius, std::sqrt(3200.0f) * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(verts[0].objVertex.y, 2.5f);
    count = 0;
    EXPECT_TRUE(fields.GetWorldDecal(RwV3d{-50, 2, -50}, RwV3d{40, 0, 40}, 12, count, radius, verts, 0.0f));
    EXPECT_EQ(count, 9);
    count = 0;
    // This point is 340 from the edge at x = -640 and is refused; the earlier one at x = -50 is
    // 590 away and passes.
    EXPECT_FALSE(fields.GetWorldDecal(RwV3d{-300, 2, -50}, RwV3d{40, 0, 40}, 12, count, radius, verts, 0.0f))
        << "within 512 of the world's edge";
}

TEST_F(IndoorWorldTest, WithTheCollisionSwitchAMiniIndoorShellIsHitBeforeTheFloor)
{
    fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
    ASSERT_NE(fields.GetWorld(), nullptr);
    // A one-triangle roof at y = 10 over (-58, -58), owned by a mini-indoor object.
    CQelPLObject shell;
    shell.SetObjectType(QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE);
    RpAtomic* roof = RpAtomicCreate();
    RpGeometry* g = RpGeometryCreate(3, 1, GeometryPositions);
    RwV3d* v = g->morphTarget[0].verts;
    v[0] = {-62, 10, -62};
    v[1] = {-50, 10, -62};
    v[2] = {-62, 10, -50};
    // The order 0, 2, 1 turns the roof upwards, towards the ray that comes from above.
    RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, 2, 1);
    // Set by hand and must enclose the triangle: the farthest corners lie sqrt(64 + 16), about
    // 8.94, from the centre, just inside 9.
    g->morphTarget[0].boundingSphere = RwSphere{{-58, 10, -58}, 9.0f};
    RpAtomicSetGeometry(roof, g, 0);
    // The atomic holds its own reference to the geometry, so this gives up only the creator's.
    RpGeometryDestroy(g);
    roof->object.object.objectFlags |= AtomicCollisionTest;
    RpClump* clump = RpClumpCreate();
    RwFrame* frame = RwFrameCreate();
    RpClumpSetFrame(clump, frame);
    RpAtomicSetFrame(roof, frame);
    RpClumpAddAtomic(clump, roof);
    // Links the atomic to its owner, through which its object type can be found. The shell is a
    // local, so the clump has to be destroyed before the test ends.
    RpQelAtomicSetData(roof, &shell);
    RpWorldAddClump(fields.GetWorld(), clump);
    // Brings the changed frames up to date before the atomic is picked.
    _rwFrameSyncDirty();
    RwV3d hit{};
    ASSERT_EQ(fields.Pick(RwV3d{-58, 50, -58}, RwV3d{-58, -50, -58}, hit, nullptr), 1u);
    EXPECT_FLOAT_EQ(hit.y, 2.0f) << "the switch is off";
    g_bCollsionInfoUpdate = 1;
    const unsigned int picked = fields.Pick(RwV3d{-58, 50, -58}, RwV3d{-58, -50, -58}, hit, nullptr);
    // The switch is global, so it goes off before the result is asserted; a failing assert would
    // leave the test with it still on.
    g_bCollsionInfoUpdate = 0;
    ASSERT_EQ(picked, 1u);
    EXPECT_NEAR(hit.y, 10.0f, 1e-4f);
    // The clump leaves the world before it is destroyed, so the world keeps no link to it;
    // destroying it takes the atomic along.
    RpWorldRemoveClump(fields.GetWorld(), clump);
    RpClumpDestroy(clump);
}

TEST_F(IndoorWorldTest, TileBitsAreTheBlocksWithTheGamePropertyAreasAtThePoint)
{
    fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
    const RwV3d centre{-50, 0, -50};
    CQelWorldSector* pSector = fields.GetSector(fields.GetSectorIdx(centre));
    ASSERT_NE(pSector, nullptr);
    CQelPLGameProperty circle, box;
    circle.SetShapeType(1);
    circle.SetPosition(&centre);
    // The two shapes read their size differently. The circle's 4 is a diameter: 1.5 from the
    // centre is inside, 2.1 is not. The box's 3 and 1 are half sizes: 2.1 along x is inside, while
    // exactly 3 along x or 1 along z is already outside.
    const RwV3d four{4, 0, 0}, boxSize{3, 0, 1};
    circle.SetSize(&four);
    circle.SetGameProperty(0x1);
    box.SetShapeType(2);
    box.SetPosition(&centre);
    box.SetSize(&boxSize);
    box.SetGameProperty(0x2);
    pSector->m_vecQelPLEntityGameProperty = {&circle, &box};
    struct Case {
        RwV3d pos;
        unsigned int bits;
    };
    // The expected bits are 0x100 from the block, 0x1 from the circle and 0x2 from the box, joined
    // together. The points near the centre all lie in the one sector that holds both shapes; the
    // last lies in a block without attributes.
    for (const Case& c : {Case{{-50, 0, -50}, 0x103}, Case{{-48.5f, 0, -50}, 0x103}, Case{{-47.9f, 0, -50}, 0x102},
                          Case{{-47.0f, 0, -50}, 0x100}, Case{{-50, 0, -49}, 0x101}, Case{{100, 0, 100}, 0x0}}) {
        EXPECT_EQ(fields.GetMapTileProp(c.pos), c.bits) << c.pos.x << "," << c.pos.z;
    }
    // The sector holds plain pointers to two locals, so they must be gone before the test returns
    // and TearDown frees the manager.
    pSector->m_vecQelPLEntityGameProperty.clear();
    EXPECT_EQ(fields.GetMapTileProp(RwV3d{0, 0, 700}), 0u) << "outside the blocks";
    EXPECT_EQ(fields.GetMaterialTileProp(centre), 0u);
    fields.SetAnotherField(1);
    EXPECT_FLOAT_EQ(fields.GetBlockManager()->GetAnotherBlockTime(), 0.001f);
    fields.SetAnotherField(0);
    EXPECT_FLOAT_EQ(fields.GetBlockManager()->GetAnotherBlockTime(), 5.0f);
}

TEST_F(IndoorWorldTest, WorldsWithoutTheirFileOrWithPathsTooLongRunEmpty)
{
    struct Case {
        const char* name;
        std::string folder;
        std::string bsp;
    };
    const std::string world = std::string(tmp.Path().string()) + "\\world";
    // The second case uses the block property file from SetUp, copied under a .bsp name: it opens
    // but holds no world. In the third, the added folder and file name alone pass 260, however
    // short the temp path is, yet both still fit the 512 and 64 byte fields.
    for (const Case& c : {Case{"missing file", world, "cellar"}, Case{"not a world", world, "wfp"},
                          Case{"path past 260 bytes", world + "\\" + std::string(200, 'a'), std::string(60, 'b')}}) {
        SCOPED_TRACE(c.name);
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", c.folder.c_str());
        std::snprintf(g_sQelWorldParam.WorldBSP, 64, "%s", c.bsp.c_str());
        if (std::string(c.name) == "not a world")
            std::filesystem::copy_file(tmp.Path() / "world" / "wfp", tmp.Path() / "world" / "wfp.bsp",
                                       std::filesystem::copy_options::overwrite_existing);
        CQelWorldFieldManager4RWWorld empty;
        empty.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
        EXPECT_EQ(empty.GetWorld(), nullptr);
        EXPECT_TRUE(empty.m_mapSectorMap.empty());
        // Without a world the height is -999, unlike the world's bottom of -10 that a loaded world
        // gives where it has no floor.
        EXPECT_FLOAT_EQ(empty.GetWorldSectorHeight(RwV3d{0, 0, 0}), -999.0f);
        RwV3d hit{};
        EXPECT_EQ(empty.Pick(RwV3d{0, 50, 0}, RwV3d{0, -50, 0}, hit, nullptr), 0u);
        empty.Free();
    }
}

// Rain in an indoor world meets the water the grid sectors under the engine's leaves keep, nearer than the
// floor below it; with only the floor asked for, it goes on to the floor.
TEST_F(IndoorWorldTest, RainStopsOnTheWaterOfTheSectorsUnderTheLeaves)
{
    CQelPLGlobal::Init();
    CQelPLResourceManager::GetInstance()->Create();
    CQelPLVisualManager manager;
    ASSERT_EQ(manager.Create(), 1);
    CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
    CQelPLWorldEntity world;
    // The entity creates its own field manager from the same parameters and files, so the
    // fixture's manager stays unused in this test.
    ASSERT_TRUE(world.CreateWorld(RwV3d{0.0f, 0.0f, 0.0f}));
    manager.AddPLEntity(&world);
    auto* indoor = static_cast<CQelWorldFieldManager4RWWorld*>(world.GetFieldManager());
    ASSERT_NE(indoor->GetWorld(), nullptr);
    // Points the global at this world; it is set back to null at the end, once the world is
    // destroyed.
    CQelPLGlobal::m_pRpWorld = indoor->GetWorld();
    ASSERT_EQ(manager.GetActiveWorldType(), 1);
    CQelWorldSector* pSector = indoor->GetSector(indoor->GetSectorIdx(RwV3d{-50.0f, 0.0f, -50.0f}));
    ASSERT_NE(pSector, nullptr);
    CQelPLWater water;
    sSECTOR_WATER_ATTR attr;
    // Above both floor heights, 2 and 3, so a falling drop meets the water first.
    attr.fHeight = 6.0f;
    ASSERT_EQ(water.OnCreate(pSector, attr), 1);
    _rwFrameSyncDirty();

    // The free list has to exist before a controller creates particles and must outlast it.
    ASSERT_TRUE(CQelPLWeatherParticleFreeList::Create());
    struct Case {
        std::uint32_t collisions;
        std::uint32_t hit;
        float height;
    };
    for (const Case& c : {Case{SPLWeatherEmitter::COLLISION_WATER | SPLWeatherEmitter::COLLISION_TERRAIN,
                               SPLWeatherParticle::HIT_WATER, 6.0f},
                          Case{SPLWeatherEmitter::COLLISION_TERRAIN, SPLWeatherParticle::HIT_TERRAIN, 3.0f}}) {
        SCOPED_TRACE(c.collisions);
        // One drop falling from 20 above (-50, -50) for 3 s at 10 a second: its flight ends at -10.
        CQelPLWeatherProperty property;
        SPLWeatherEmitter emitter;
        emitter.vOffset = RwV3d{-50.0f, 20.0f, -50.0f};
        emitter.vDirection = RwV3d{0.0f, -1.0f, 0.0f};
        emitter.fVelocity = 10.0f;
        emitter.eMotionType = 2;
        emitter.fLifeTime = 3.0f;
        emitter.fLineScale = 1.0f;
        emitter.fCreateTime = 100.0f;
        emitter.iCreateNum = 1;
        emitter.iMaxParticle = 10;
        emitter.fRenderLengthSq = 100000.0f;
        emitter.fUpdateFast = 5.0f;
        emitter.uiCollisionFlags = c.collisions;
        CQelPLWeatherController rain;
        ASSERT_EQ(rain.Create(&property, &emitter), 1);
        // A single short step is enough: the drop has hardly moved, yet its hit is already worked
        // out for the whole flight.
        rain.Update(0.01f, 1.0f);
        ASSERT_EQ(rain.GetCountParticle(), 1);
        const SPLWeatherParticle* drop = rain.GetParticles().front();
        EXPECT_EQ(drop->uiHitFlags & (SPLWeatherParticle::HIT_WATER | SPLWeatherParticle::HIT_TERRAIN), c.hit);
        // The flight is 30 long, from 20 down to -10. Water at 6 is met after 14 and the floor at
        // 3 after 17, so both hits come before its end.
        EXPECT_LT(drop->fHitRatio, 1.0f);
        EXPECT_NEAR(drop->vHitPos.y, c.height, 1e-3f);
        rain.Destroy();
    }
    CQelPLWeatherParticleFreeList::Destroy();
    // The sector's water is destroyed first and its pointer cleared, while the world and the
    // managers still exist.
    CQelWorldSector::DestroyWater(*pSector->m_pWater);
    pSector->m_pWater.reset();
    // The entity and the manager are locals: the manager lets go of the entity before it is
    // destroyed, and the factory and the global world pointer are cleared so that nothing points
    // at them afterwards.
    manager.RemovePLEntity(&world);
    world.Destroy();
    manager.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    CQelPLGlobal::m_pRpWorld = nullptr;
    CQelPLResourceManager::GetInstance()->Destroy();
}

} // namespace
