// The scene manager's world queries on a one-field world written by the
// terrain writers and loaded by the world entity's field manager: heights
// and slopes from the terrain mesh, tiles marked 0x4000 passed through,
// mini-indoor floors, screen picks that choose between a placed object and
// the terrain, and the mini-indoor object under the avatar.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RwsDebugStream.h"
#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpCollision.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RpWorldSector.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "presentation/world/QelCollisionQuery.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/QelWorldSectorRender.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelPLWorldState.h"
#include "presentation/world/QelPicking.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "tests/presentation/TerrainEngineFixture.h"
#include "presentation/QelPLApi.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "port/gpu/RwGpuStates.h"
#include "presentation/effects/instances/QelInstanceDecalSystem.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/entities/QelPLDecalVolume.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/effects/records/QelResourceDecalSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "engine/RpQelAtomic.h"
#include "tests/support/TempFolder.h"
#if VYR_ENGINE_TEST_DEVICE
#include "tests/support/VyrTestPaths.h"
#include "port/device/BgfxD3D9States.h"
#include "engine/RtPortImage.h"
#include "tests/engine/RasterCamera.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#endif
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// The trace lines written while a test looks.
std::string& sceneTraces()
{
    static std::string text;
    static const bool added = [] {
        RWS::trace_dbg().GetBuffer().AddOutputCallback([](const char* line) { sceneTraces() += line; });
        return true;
    }();
    (void)added;
    return text;
}

using namespace vyr::tools;

// A slope in x and z that no axis-aligned split can fake.
float scenePlane(float x, float z)
{
    return -x / 8.0f + z / 16.0f + 3.0f;
}

const RwV3d kPlaneNormal = [] {
    const float len = std::sqrt(1.0f / 64.0f + 1.0f + 1.0f / 256.0f);
    return RwV3d{1.0f / 8.0f / len, 1.0f / len, -1.0f / 16.0f / len};
}();

constexpr unsigned int kTileNoHeight = 0x4000;
constexpr unsigned int kTileMiniIndoor = 0x2000;
// Tile (column 10, row 10) of the field: x and z in [8, 12).
const RwV3d kIgnoredTile{10.0f, 0.0f, 10.0f};
// Tile (5, 5): x and z in [-12, -8).
const RwV3d kMiniIndoorTile{-10.0f, 0.0f, -10.0f};

void expectNear(const RwV3d& a, const RwV3d& b, float eps, const char* what)
{
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

class SceneWorldQueryTest : public TerrainEngine
{
protected:
    void attachPlugins() override
    {
        TerrainEngine::attachPlugins();
        ASSERT_TRUE(RpCollisionPluginAttach());
    }
    void SetUp() override
    {
        TerrainEngine::SetUp();
        if (IsSkipped())
            return;
        CQelPLGlobal::Init();
        CQelPLResourceManager::GetInstance()->Create();
        writeWorld();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(manager.Create(), 1);
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
        ASSERT_TRUE(world.CreateWorld(kStart));
        fields = world.GetFieldManager();
        ASSERT_NE(fields, nullptr);
        engineWorld = fields->GetWorld();
        ASSERT_NE(engineWorld, nullptr);
        ASSERT_EQ(CQelPLGlobal::m_pRpWorld, engineWorld);
        manager.AddPLEntity(&world);
        // The whole world lies within the edge margin the entity keeps, so the manager is driven directly.
        fields->Update(kStart, 0.1f);
        ASSERT_TRUE(world.GetWorldReady());
        makeCamera();
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            CQelPLWorldState::InitSpace();
            for (RpClump* c : clumps) {
                RpWorldRemoveClump(engineWorld, c);
                RpClumpDestroy(c);
            }
            manager.RemovePLEntity(&world);
            world.Destroy();
            manager.Destroy();
            CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
            destroyCamera();
            CQelPLResourceManager::GetInstance()->Destroy();
            g_sQelWorldParam = sQelWorldParam{};
        }
        TerrainEngine::TearDown();
    }

    // The header through its writer and reader, then field 0: four sector records on the plane and its tiles.
    void writeWorld()
    {
        const sQelWorldParam written = WorldHeaderWriter::Outdoor(1, 8, 4);
        const std::filesystem::path header = tmp.Path() / "world.gwp";
        ASSERT_TRUE(WorldHeaderWriter::Write(header, written));
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(header.string().c_str(), "rb"), std::fclose);
        ASSERT_TRUE(file);
        ASSERT_TRUE(LoadFileWorldState(&g_sQelWorldParam, file.get()));
        std::snprintf(g_sQelWorldParam.CurWorkingFolderName, 512, "%s", tmp.Path().string().c_str());
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s\\world", tmp.Path().string().c_str());

        const int sectorSize = g_sQelWorldParam.WorldSectorSize;
        const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
        std::vector<std::uint8_t> bytes;
        // Field order: rows along +z, x fastest; each mesh starts at its sector's +x, -z corner.
        for (float z = -half; z < half; z += static_cast<float>(sectorSize))
            for (float x = -half; x < half; x += static_cast<float>(sectorSize)) {
                const std::vector<std::uint8_t> record = planeRecord(x + static_cast<float>(sectorSize), z);
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
        const std::filesystem::path folder = tmp.Path() / "world" / "fields" / "wfif0";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "wfif0", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        const int side = 2 * g_sQelWorldParam.WorldSectorTileNum;
        sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(side * side, true);
        std::strcpy(prop.m_acName, "4010");
        prop.m_pBitProp[tileOf(kIgnoredTile)] = kTileNoHeight;
        prop.m_pBitProp[tileOf(kMiniIndoorTile)] = kTileMiniIndoor;
        ASSERT_TRUE(
            FieldPropertyWriter::Write(FieldPropertyWriter::PathOf(tmp.Path() / "world", 0), prop, side * side));
    }
    static int tileOf(const RwV3d& p)
    {
        const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
        const int tile = g_sQelWorldParam.WorldSectorTileSize;
        const int column = static_cast<int>(std::fabs(p.x + half)) / tile,
                  row = static_cast<int>(std::fabs(p.z + half)) / tile;
        return column + 2 * g_sQelWorldParam.WorldSectorTileNum * row;
    }
    std::vector<std::uint8_t> planeRecord(float x0, float z0)
    {
        SectorRecordWriter writer(g_sQelWorldParam.WorldSectorTileNum);
        std::vector<std::uint8_t> bytes = writer.Bytes(SectorRecord{});
        const std::size_t at = writer.Offsets().at("heights") + 12;
        const int verts = g_sQelWorldParam.WorldSectorVertNum;
        const float tile = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
        // The mesh's first vertex: x, y and z before the heights.
        const float origin[3] = {x0, scenePlane(x0, z0), z0};
        std::memcpy(&bytes[at - 12], origin, sizeof origin);
        for (int i = 0; i < verts * verts; ++i) {
            const float x = x0 - tile * static_cast<float>(i % verts), z = z0 + tile * static_cast<float>(i / verts);
            const float y = scenePlane(x, z);
            std::memcpy(&bytes[at + 4 * static_cast<std::size_t>(i)], &y, 4);
        }
        return bytes;
    }

    void makeCamera()
    {
        camera = RwCameraCreate();
        RwCameraSetFrame(camera, RwFrameCreate());
        camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        RwCameraSetFarClipPlane(camera, 300.0f);
        CQelPLGlobal::SetActiveCamera(camera);
    }
    void destroyCamera()
    {
        CQelPLGlobal::SetActiveCamera(nullptr);
        if (camera == nullptr)
            return;
        RwRasterDestroy(camera->frameBuffer);
        camera->frameBuffer = nullptr;
        RwFrame* frame = RwCameraGetFrame(camera);
        RwCameraSetFrame(camera, nullptr);
        RwFrameDestroy(frame);
        RwCameraDestroy(camera);
    }
    // The camera at `at`, looking straight down.
    void lookDownFrom(const RwV3d& at)
    {
        const RwV3d xAxis{1, 0, 0};
        RwFrame* frame = RwCameraGetFrame(camera);
        RwFrameRotate(frame, &xAxis, 90, CombineReplace);
        RwFrameTranslate(frame, &at, CombinePostConcat);
        _rwFrameSyncDirty();
    }

    // A horizontal collision panel of half-size h centred on c.
    CQelPLObject& floorPanel(const RwV3d& c, float h, unsigned int uiObjectType = QEL_OBJECT_TYPE_NONE,
                             bool facingDown = false)
    {
        CQelPLObject& object = objects.emplace_back();
        object.SetFlags(object.GetFlags() | QEL_PLEFLAG_COLLISION);
        object.SetObjectType(uiObjectType);
        RpClump* clump = RpClumpCreate();
        RwFrame* frame = RwFrameCreate();
        RpClumpSetFrame(clump, frame);
        RpAtomic* atomic = RpAtomicCreate();
        RpGeometry* g = RpGeometryCreate(4, 2, GeometryPositions);
        RwV3d* p = g->morphTarget[0].verts;
        p[0] = {c.x - h, c.y, c.z - h};
        p[1] = {c.x + h, c.y, c.z - h};
        p[2] = {c.x - h, c.y, c.z + h};
        p[3] = {c.x + h, c.y, c.z + h};
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, facingDown ? 1 : 2, facingDown ? 2 : 1);
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[1], 1, facingDown ? 3 : 2, facingDown ? 2 : 3);
        g->morphTarget[0].boundingSphere = RwSphere{c, h * 1.4143f};
        RpAtomicSetGeometry(atomic, g, 0);
        RpGeometryDestroy(g);
        atomic->object.object.objectFlags |= AtomicCollisionTest;
        RpAtomicSetFrame(atomic, frame);
        RpClumpAddAtomic(clump, atomic);
        RpQelAtomicSetData(atomic, &object);
        RpQelAtomicSetFlag(atomic, 0x1000);
        RpWorldAddClump(engineWorld, clump);
        clumps.push_back(clump);
        atomics.push_back(atomic);
        _rwFrameSyncDirty();
        return object;
    }

    static constexpr RwV3d kStart{0.0f, 0.0f, 0.0f};
    TempFolder tmp{"vyr_scene_world_query_"};
    CQelPLVisualManager manager;
    CQelPLWorldEntity world;
    CQelWorldFieldManager* fields = nullptr;
    RpWorld* engineWorld = nullptr;
    RwCamera* camera = nullptr;
    std::vector<RpClump*> clumps;
    std::vector<RpAtomic*> atomics;
    // Pool-less storage: the entities' own operator new takes from pools this test does not open.
    std::deque<CQelPLObject> objects;
};

TEST_F(SceneWorldQueryTest, HeightsAndSlopesComeFromTheLoadedTerrainExceptOnIgnoredTiles)
{
    if (IsSkipped())
        return;
    ASSERT_TRUE(manager.IsWorldReady());
    EXPECT_EQ(manager.GetWorldAttribute(kIgnoredTile), kTileNoHeight);
    struct Case {
        float x, z;
    };
    for (Case c : {Case{-20.5f, 5.25f}, Case{3.0f, -30.0f}, Case{25.0f, 25.0f}, Case{-1.0f, 1.0f}}) {
        const RwV3d p{c.x, 40.0f, c.z};
        const float expected = scenePlane(c.x, c.z);
        RwLine line{RwV3d{c.x, 40.0f, c.z}, RwV3d{c.x, -40.0f, c.z}};
        _SWorldIntersect data{};
        ASSERT_EQ(Collision_HeightFieldIntersectionLineTopDown(line, data), 1) << c.x << "," << c.z;
        EXPECT_EQ(data.pAtomic, world.GetAtomic(p));
        EXPECT_NEAR(data.vCollPos.y, expected, 1e-3f);
        EXPECT_NEAR(std::fabs(data.vNormal.x * kPlaneNormal.x + data.vNormal.y * kPlaneNormal.y +
                              data.vNormal.z * kPlaneNormal.z),
                    1.0f, 1e-4f);

        float height = 0.0f;
        RwV3d normal{};
        ASSERT_EQ(manager.GetWorldHeight(&p, height, &normal, 100.0f), 1);
        EXPECT_NEAR(height, expected, 1e-3f);
        EXPECT_EQ(CQelPLGlobal::m_pWHEntity, nullptr);

        RwMatrix rotation{};
        RwV3d at = p;
        ASSERT_EQ(manager.GetWorldTerrainRotate(&rotation, &at, 1, 100.0f), 1);
        EXPECT_NEAR(at.y, expected, 1e-3f);
        // The rotation turns the Y axis onto the slope's normal.
        EXPECT_NEAR(
            std::fabs(rotation.up.x * kPlaneNormal.x + rotation.up.y * kPlaneNormal.y + rotation.up.z * kPlaneNormal.z),
            1.0f, 1e-4f);
    }

    // A line that starts under the ground misses it; the height query tries again from higher up.
    const RwV3d under{-20.0f, scenePlane(-20.0f, 5.0f) - 10.0f, 5.0f};
    RwLine below{RwV3d{under.x, under.y + 2.0f, under.z}, RwV3d{under.x, under.y - 30.0f, under.z}};
    _SWorldIntersect data{};
    EXPECT_EQ(Collision_HeightFieldIntersectionLineTopDown(below, data), 0);
    float height = 0.0f;
    ASSERT_EQ(manager.GetWorldHeight(&under, height, nullptr, 30.0f), 1);
    EXPECT_NEAR(height, scenePlane(-20.0f, 5.0f), 1e-3f);

    // A tile marked 0x4000 gives no terrain hit; the height falls back to the sector's mesh height, with
    // the Y axis as normal, and the slope query keeps the position's own height.
    RwLine line{RwV3d{kIgnoredTile.x, 40.0f, kIgnoredTile.z}, RwV3d{kIgnoredTile.x, -40.0f, kIgnoredTile.z}};
    EXPECT_EQ(Collision_HeightFieldIntersectionLineTopDown(line, data), 0);
    const RwV3d onIgnored{kIgnoredTile.x, 40.0f, kIgnoredTile.z};
    RwV3d normal{};
    ASSERT_EQ(manager.GetWorldHeight(&onIgnored, height, &normal, 100.0f), 1);
    EXPECT_NEAR(height, scenePlane(kIgnoredTile.x, kIgnoredTile.z), 1e-3f);
    expectNear(normal, RwV3d{0, 1, 0}, 1e-6f, "the Y axis");
    RwMatrix rotation{};
    RwV3d at = onIgnored;
    EXPECT_EQ(manager.GetWorldTerrainRotate(&rotation, &at, 1, 100.0f), 0);
    EXPECT_EQ(at.y, 40.0f);
    expectNear(rotation.up, RwV3d{0, 1, 0}, 1e-5f, "no rotation");

    // Outside the world nothing is under the point, and the height-field query's trace line says so.
    const RwV3d outside{100.0f, 40.0f, 0.0f};
    sceneTraces().clear();
    ASSERT_EQ(manager.GetWorldHeight(&outside, height, &normal, 100.0f), 1);
    EXPECT_EQ(height, -999.0f);
    EXPECT_NE(sceneTraces().find("GetHeightFieldWorldHeight ("), std::string::npos) << sceneTraces();
    EXPECT_NE(sceneTraces().find("GetWorldHeight : Failed : IN(100,40,0), OUT_HEIGHT(-999)"), std::string::npos)
        << sceneTraces();
}

// A vertical line tests only the tiles under it; a line leaning by the least step of a float walks every
// triangle of the sector. Both meet the ground at the same place, on tile corners, edges and sector seams too.
TEST_F(SceneWorldQueryTest, AVerticalLineMeetsTheGroundWhereAWalkOfEveryTriangleDoes)
{
    if (IsSkipped())
        return;
    const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
    const float step = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize) / 2.0f;
    int met = 0;
    for (float z = -half; z <= half; z += step)
        for (float x = -half; x <= half; x += step) {
            RwLine vertical{RwV3d{x, 40.0f, z}, RwV3d{x, -40.0f, z}};
            RwLine leaning{RwV3d{x, 40.0f, z}, RwV3d{std::nextafter(x, 1e9f), -40.0f, z}};
            _SWorldIntersect fast{}, walked{};
            const int hit = Collision_HeightFieldIntersectionLineTopDown(vertical, fast);
            ASSERT_EQ(hit, Collision_HeightFieldIntersectionLineTopDown(leaning, walked)) << x << "," << z;
            if (hit == 0)
                continue;
            ++met;
            EXPECT_EQ(fast.pAtomic, walked.pAtomic) << x << "," << z;
            expectNear(fast.vCollPos, walked.vCollPos, 1e-3f, "where it meets the ground");
            expectNear(fast.vNormal, walked.vNormal, 1e-4f, "the ground's normal");
        }
    // The ignored tile and the world's far edges aside, the ground is met.
    EXPECT_GT(met, 200);
}

TEST_F(SceneWorldQueryTest, PlacedFloorsAndMiniIndoorBuildingsGiveTheHeight)
{
    if (IsSkipped())
        return;
    // A plain floor above the terrain is higher, so it wins and names its object.
    const float groundA = scenePlane(20.0f, -20.0f);
    CQelPLObject& deck = floorPanel(RwV3d{20.0f, groundA + 1.5f, -20.0f}, 3.0f);
    float height = 0.0f;
    RwV3d normal{};
    const RwV3d onDeck{20.0f, groundA + 4.0f, -20.0f};
    ASSERT_EQ(manager.GetWorldHeight(&onDeck, height, &normal, 100.0f), 1);
    EXPECT_NEAR(height, groundA + 1.5f, 1e-3f);
    EXPECT_EQ(CQelPLGlobal::m_pWHEntity, &deck);

    // A building floor under the terrain, on a tile marked 0x2000: the building's floor, without comparing,
    // but only for the mini-indoor kinds.
    const float groundB = scenePlane(kMiniIndoorTile.x, kMiniIndoorTile.z);
    CQelPLObject& house = floorPanel(RwV3d{kMiniIndoorTile.x, groundB - 3.0f, kMiniIndoorTile.z}, 4.0f);
    const RwV3d inHouse{kMiniIndoorTile.x, groundB + 1.0f, kMiniIndoorTile.z};
    ASSERT_EQ(manager.GetWorldHeight(&inHouse, height, &normal, 100.0f), 1);
    EXPECT_NEAR(height, groundB, 1e-3f) << "a plain object under the ground loses";
    EXPECT_EQ(CQelPLGlobal::m_pWHEntity, nullptr);
    for (unsigned int type : {QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE, QEL_OBJECT_TYPE_MINI_INDOOR_OPEN}) {
        house.SetObjectType(type);
        ASSERT_EQ(manager.GetWorldHeight(&inHouse, height, &normal, 100.0f), 1);
        EXPECT_NEAR(height, groundB - 3.0f, 1e-3f) << type;
        EXPECT_EQ(CQelPLGlobal::m_pWHEntity, &house);
        expectNear(normal, RwV3d{0, std::fabs(normal.y), 0}, 1e-5f, "the floor's normal");
    }
}

TEST_F(SceneWorldQueryTest, ScreenPicksHitTheEntityOrTheTerrain)
{
    if (IsSkipped())
        return;
    const RwV3d below{-12.0f, 0.0f, 14.0f};
    const float ground = scenePlane(below.x, below.z);
    lookDownFrom(RwV3d{below.x, 60.0f, below.z});
    ASSERT_NE(manager.GetPickingObject(), nullptr);

    // Nothing but the terrain under the centre pixel.
    _SWorldPickInfo info;
    ASSERT_EQ(manager.PickWorld(32, 32, info, 500.0f, 500.0f), 1);
    EXPECT_EQ(info.pPLEntity, &world);
    EXPECT_NEAR(info.vPickPos.x, below.x, 0.5f);
    EXPECT_NEAR(info.vPickPos.z, below.z, 0.5f);
    EXPECT_NEAR(info.vPickPos.y, scenePlane(info.vPickPos.x, info.vPickPos.z), 1e-3f);
    _SWorldPickInfo near;
    EXPECT_EQ(manager.PickWorld(32, 32, near, 20.0f, 500.0f), 0) << "terrain beyond its range";

    // An object above the ground is nearer than the terrain.
    CQelPLObject& roof = floorPanel(RwV3d{below.x, ground + 10.0f, below.z}, 3.0f);
    info = _SWorldPickInfo{};
    ASSERT_EQ(manager.PickWorld(32, 32, info, 500.0f, 500.0f), 1);
    EXPECT_EQ(info.pPLEntity, &roof);
    EXPECT_NEAR(info.vPickPos.y, ground + 10.0f, 1e-3f);
    info = _SWorldPickInfo{};
    ASSERT_EQ(manager.PickWorld(32, 32, info, 1.0f, 500.0f), 1) << "the terrain range limits the terrain only";
    EXPECT_EQ(info.pPLEntity, &roof);

    // An object under the ground: the terrain is strictly nearer and wins, unless it is excluded.
    for (RpClump* c : clumps) {
        RpWorldRemoveClump(engineWorld, c);
        RpClumpDestroy(c);
    }
    clumps.clear();
    atomics.clear();
    objects.clear();
    CQelPLObject& cellar = floorPanel(RwV3d{below.x, ground - 5.0f, below.z}, 3.0f);
    info = _SWorldPickInfo{};
    ASSERT_EQ(manager.PickWorld(32, 32, info, 500.0f, 500.0f), 1);
    EXPECT_EQ(info.pPLEntity, &world);
    EXPECT_NEAR(info.vPickPos.y, ground, 0.05f);
    info = _SWorldPickInfo{};
    info.bTerrainExclusion = 1;
    ASSERT_EQ(manager.PickWorld(32, 32, info, 500.0f, 500.0f), 1);
    EXPECT_EQ(info.pPLEntity, &cellar);
    EXPECT_NEAR(info.vPickPos.y, ground - 5.0f, 1e-3f);

    // Segment picks name the world entity.
    RwV3d from{5.0f, 50.0f, -5.0f}, to{5.0f, -50.0f, -5.0f};
    info = _SWorldPickInfo{};
    ASSERT_EQ(manager.PickTerrian(from, to, info), 1);
    EXPECT_EQ(info.pPLEntity, &world);
    EXPECT_NEAR(info.vPickPos.y, scenePlane(5.0f, -5.0f), 1e-3f);
    info = _SWorldPickInfo{};
    ASSERT_EQ(manager.PickTerrianAndWater(from, to, info), 1);
    EXPECT_EQ(info.pPLEntity, &world);
    RwV3d away{100.0f, 50.0f, 0.0f}, awayEnd{100.0f, -50.0f, 0.0f};
    info = _SWorldPickInfo{};
    EXPECT_EQ(manager.PickTerrian(away, awayEnd, info), 0);
    EXPECT_EQ(info.pPLEntity, nullptr);
}

TEST_F(SceneWorldQueryTest, WithTheCollisionSwitchMiniIndoorShellsCountAsGround)
{
    if (IsSkipped())
        return;
    // Over a tile marked 0x4000 the terrain pick passes through; a mini-indoor shell counts only while
    // the collision switch is on.
    const float ground = scenePlane(kIgnoredTile.x, kIgnoredTile.z);
    floorPanel(RwV3d{kIgnoredTile.x, ground + 2.0f, kIgnoredTile.z}, 1.5f, QEL_OBJECT_TYPE_MINI_INDOOR_OPEN);
    const RwV3d from{kIgnoredTile.x, 50.0f, kIgnoredTile.z}, to{kIgnoredTile.x, -50.0f, kIgnoredTile.z};
    RwV3d hit{};
    EXPECT_FALSE(fields->PickTerrain(from, to, hit));
    g_bCollsionInfoUpdate = 1;
    const bool bHit = fields->PickTerrain(from, to, hit);
    g_bCollsionInfoUpdate = 0;
    ASSERT_TRUE(bHit);
    EXPECT_NEAR(hit.y, ground + 2.0f, 1e-3f);
}

TEST_F(SceneWorldQueryTest, TheAvatarStandsInTheMiniIndoorObjectUnderIt)
{
    if (IsSkipped())
        return;
    // The presentation event handler registers the message ids.
    RWS::CEventHandler::Open(0, 0);
    CQelPLEventHandler events;
    ASSERT_EQ(events.Create(), 1);
    RWS::CMsg field(NPEI_IS_ANOTHER_FIELD_CHANGED), object(NPEI_IS_ANOTHER_OBJECT_CHANGED);
    RWS::CMsg fieldNow(NPEI_IS_ANOTHER_FIELD_CHANGED_WITHOUT_DELAY),
        other(NPEI_IS_ANOTHER_SECTOR_CHANGED_WITHOUT_DELAY);
    EXPECT_TRUE(CheckEventsWorldEffectChanged(field));
    EXPECT_FALSE(CheckEventsWorldEffectChanged(object));
    EXPECT_FALSE(CheckEventsWorldEffectChanged(other));

    const RwV3d p{20.0f, 0.0f, 20.0f};
    const float ground = scenePlane(p.x, p.z);
    CQelPLObject& hut = floorPanel(RwV3d{p.x, ground + 1.0f, p.z}, 4.0f, QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE);
    const RwV3d standing{p.x, ground + 2.0f, p.z};
    CQelPLEntity* found = nullptr;
    float dist = -1.0f;
    ASSERT_TRUE(GetQelWorldSpace(&standing, &found, &dist));
    EXPECT_EQ(found, &hut);
    EXPECT_NEAR(dist, 1.1f / 514.1f, 1e-4f);

    // Occluders of the sector and of its neighbours learn the name of the object entered.
    hut.SetName("hut");
    CQelPLOccluder_Quad here, beside, elsewhere;
    here.SetTriggerName("hut");
    beside.SetTriggerName("hut");
    elsewhere.SetTriggerName("cave");
    CQelWorldSector* pHere = fields->GetSector(fields->GetSectorIdx(standing));
    CQelWorldSector* pBeside = fields->GetSector(fields->GetSectorIdx(RwV3d{-p.x, 0.0f, p.z}));
    ASSERT_NE(pHere, nullptr);
    ASSERT_NE(pBeside, nullptr);
    pHere->m_vecQelPLEntityOccluder.push_back(&here);
    pBeside->m_vecQelPLEntityOccluder.push_back(&beside);
    pBeside->m_vecQelPLEntityOccluder.push_back(&elsewhere);

    fields->m_fAnotherFieldTime = -999.0f;
    CQelPLWorldState::Update(standing);
    EXPECT_EQ(CQelPLWorldState::GetActiveMiniIndoor(), &hut);
    EXPECT_EQ(here.IsTriggerRunable(), 1);
    EXPECT_EQ(beside.IsTriggerRunable(), 1);
    EXPECT_EQ(elsewhere.IsTriggerRunable(), 0) << "another object's occluder";
    EXPECT_EQ(fields->m_fAnotherFieldTime, -999.0f) << "entering arms nothing";
    EXPECT_FALSE(CheckEventsWorldEffectChanged(field));
    EXPECT_TRUE(CheckEventsWorldEffectChanged(object));
    EXPECT_FALSE(CheckEventsWorldEffectChangedWithOutDelay(fieldNow));

    // Terrain between the floor and the avatar: outside.
    hut.SetObjectType(QEL_OBJECT_TYPE_NONE);
    CQelPLObject& cave =
        floorPanel(RwV3d{-20.0f, scenePlane(-20.0f, 20.0f) - 3.0f, 20.0f}, 4.0f, QEL_OBJECT_TYPE_MINI_INDOOR_OPEN);
    const RwV3d aboveCave{-20.0f, scenePlane(-20.0f, 20.0f) + 1.0f, 20.0f};
    EXPECT_FALSE(GetQelWorldSpace(&aboveCave, nullptr, nullptr));
    const RwV3d inCave{-20.0f, scenePlane(-20.0f, 20.0f) - 2.0f, 20.0f};
    ASSERT_TRUE(GetQelWorldSpace(&inCave, &found, nullptr));
    EXPECT_EQ(found, &cave);

    // Leaving re-arms the field's message.
    CQelPLWorldState::Update(aboveCave);
    EXPECT_EQ(CQelPLWorldState::GetActiveMiniIndoor(), nullptr);
    EXPECT_EQ(here.IsTriggerRunable(), 0) << "left: no object names the occluders";
    EXPECT_EQ(beside.IsTriggerRunable(), 0);
    std::erase(pHere->m_vecQelPLEntityOccluder, &here);
    std::erase(pBeside->m_vecQelPLEntityOccluder, &beside);
    std::erase(pBeside->m_vecQelPLEntityOccluder, &elsewhere);
    EXPECT_NE(fields->m_fAnotherFieldTime, -999.0f);
    EXPECT_TRUE(CheckEventsWorldEffectChanged(field));
    events.Destroy();
    RWS::CEventHandler::Close();
}

TEST_F(SceneWorldQueryTest, WithoutAWorldEveryQueryIsNeutral)
{
    if (IsSkipped())
        return;
    CQelPLVisualManager empty;
    _SWorldPickInfo info;
    RwV3d a{0, 10, 0}, b{0, -10, 0};
    float height = 5.0f;
    RwMatrix rotation{};
    RwV3d at{0, 7, 0};
    EXPECT_EQ(empty.PickWorld(32, 32, info, 500.0f, 500.0f), 0);
    EXPECT_EQ(empty.PickTerrian(a, b, info), 0);
    EXPECT_EQ(empty.PickTerrianAndWater(a, b, info), 0);
    EXPECT_EQ(empty.GetWorldHeight(&a, height, nullptr, 10.0f), 0);
    EXPECT_EQ(height, 5.0f);
    EXPECT_EQ(empty.GetWorldTerrainRotate(&rotation, &at, 1, 10.0f), 0);
    EXPECT_EQ(at.y, 7.0f);
    expectNear(rotation.up, RwV3d{0, 1, 0}, 1e-5f, "no rotation");
}

TEST_F(SceneWorldQueryTest, TheSectorPassShowsInsideOrOutsideByTheAvatarsMiniIndoorShell)
{
    if (IsSkipped())
        return;
    const RwV3d c{-16.0f, 0.0f, -16.0f};
    floorPanel(RwV3d{c.x - 4.0f, 20.0f, c.z}, 1.0f, QEL_OBJECT_TYPE_NONE);
    CQelPLObject& closed = floorPanel(RwV3d{c.x, 20.0f, c.z}, 1.0f, QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE);
    CQelPLObject& open = floorPanel(RwV3d{c.x + 4.0f, 20.0f, c.z}, 1.0f, QEL_OBJECT_TYPE_MINI_INDOOR_OPEN);
    RpWorldSector* sector = fields->GetSector(fields->GetSectorIdx(c))->m_pWorldSector;
    ASSERT_NE(sector, nullptr);
    // Which of plain, closed and open were drawn (stamped with the frame) in one sector pass.
    auto drawn = [&] {
        const std::uint16_t frame = RwEngineInstance->renderFrameCount;
        for (RpAtomic* a : atomics)
            a->renderFrame = static_cast<std::uint16_t>(frame - 1);
        QelWorldSectorAtomicCallback(sector, nullptr);
        std::vector<bool> out;
        for (RpAtomic* a : atomics)
            out.push_back(a->renderFrame == frame);
        return out;
    };
    EXPECT_EQ(drawn(), (std::vector<bool>{true, false, true})) << "outside: closed shells hidden";
    CQelPLWorldState::pActiveMiniIndoor = &closed;
    EXPECT_EQ(drawn(), (std::vector<bool>{false, true, true})) << "inside a closed shell: plain objects hidden";
    CQelPLWorldState::pActiveMiniIndoor = &open;
    EXPECT_EQ(drawn(), (std::vector<bool>{true, true, true})) << "inside an open shell: everything";
    CQelPLWorldState::InitSpace();
}

// Decals on the loaded terrain and on placed panels, reaching the world through the hooks the layer's start sets.
class DecalOnTheWorld : public SceneWorldQueryTest
{
protected:
    void SetUp() override
    {
        SceneWorldQueryTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(API_PLEffectCreate(), 1);
        ASSERT_TRUE(CQelPLEntityFreeList::AllocFreeList());
        // Far enough from the world's edge for the terrain gathering.
        g_sQelWorldParam.WorldValueMin = -2048;
        g_sQelWorldParam.WorldValueMax = 2048;
        lookDownFrom(RwV3d{0.0f, 60.0f, 0.0f});
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            decals.clear();
            CQelPLEntityFreeList::DeAllocFreeList();
            CQelEffectSystemFreeList::Destroy();
        }
        SceneWorldQueryTest::TearDown();
    }
    CQelPLWorldDecal& Decal(const RwV3d& at, float side, unsigned int flags, float visible = 1.0e6f,
                            const char* texture = "")
    {
        SPLDecalParam param;
        param.strTexture = texture;
        param.strTexturePath = ".\\texture\\verav\\decal\\";
        param.pPos = &at;
        param.vSize = RwV3d{side, 0.0f, side};
        param.fVisibleDistance = visible;
        param.fYOffset = 0.01f;
        param.uiDecalFlags = flags;
        CQelPLWorldDecal& decal = decals.emplace_back();
        decal.Create(&param);
        return decal;
    }
    static float DistanceSquared(const RwV3d& a, const RwV3d& b)
    {
        const RwV3d d{a.x - b.x, a.y - b.y, a.z - b.z};
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
    RwV3d Eye() const { return RwFrameGetLTM(RwCameraGetFrame(camera))->pos; }

    std::deque<CQelPLWorldDecal> decals;
};

TEST_F(DecalOnTheWorld, ItLiesOnTheTerrainUnderItsFootprintWithItsTextureSeenFromAbove)
{
    if (IsSkipped())
        return;
    const RwV3d at{3.0f, 0.0f, -5.0f};
    CQelPLWorldDecal& decal = Decal(at, 6.0f, CQelPLDecal::kOnTerrain);
    EXPECT_EQ(decal.GetVertexCount(), 0) << "gathered at the first update";
    decal.Update(0.016f);
    const int count = decal.GetVertexCount();
    ASSERT_GT(count, 0);
    EXPECT_EQ(count % 3, 0);
    bool centreCovered = false;
    for (int i = 0; i < count; ++i) {
        const RwIm3DVertex& v = decal.GetVertices()[i];
        ASSERT_NEAR(v.objVertex.y, scenePlane(v.objVertex.x, v.objVertex.z) + 0.01f, 1e-3f) << i;
        ASSERT_NEAR(v.u, 0.5f - (v.objVertex.x - at.x) / 6.0f, 1e-5f) << "the footprint spans the texture once";
        ASSERT_NEAR(v.v, 0.5f - (v.objVertex.z - at.z) / 6.0f, 1e-5f);
        centreCovered =
            centreCovered || (std::fabs(v.objVertex.x - at.x) <= 4.0f && std::fabs(v.objVertex.z - at.z) <= 4.0f);
    }
    EXPECT_TRUE(centreCovered);
    EXPECT_EQ(decal.Render(), 1) << "drawn without a texture";

    // A quarter turn: along x the texture now runs in v.
    decal.SetRotate(90.0f);
    decal.Update(0.016f);
    const RwIm3DVertex& v = decal.GetVertices()[0];
    EXPECT_NEAR(v.u, 0.5f + (v.objVertex.z - at.z) / 6.0f, 1e-4f);
    EXPECT_NEAR(v.v, 0.5f - (v.objVertex.x - at.x) / 6.0f, 1e-4f);

    decal.SetScaleSize(2.0f);
    decal.SetScaleSize(2.0f);
    EXPECT_FLOAT_EQ(decal.GetSize().x, 12.0f) << "twice as wide as set, however often";

    CQelPLWorldDecal& water = Decal(at, 6.0f, CQelPLDecal::kOnWater | CQelPLDecal::kOnTerrain);
    water.Update(0.016f);
    EXPECT_EQ(water.GetVertexCount(), 0) << "no water here, and the water bit keeps it off the terrain";
}

TEST_F(DecalOnTheWorld, ObjectTrianglesFollowTheTerrainsAndOnlyMarkedUpwardFacesCount)
{
    if (IsSkipped())
        return;
    // Standing on the panel: the decal's point touches it.
    const RwV3d at{10.0f, 8.0f, 10.0f};
    floorPanel(RwV3d{at.x, 8.0f, at.z}, 1.0f);
    RpQelAtomicSetFlag(atomics.back(), 0x4000);
    floorPanel(RwV3d{at.x + 0.5f, 9.0f, at.z}, 1.0f);
    RpQelAtomicSetFlag(atomics.back(), 0x4000 | 0x2000); // collision only
    floorPanel(RwV3d{at.x - 0.5f, 7.0f, at.z}, 1.0f);    // not a decal target
    _rwFrameSyncDirty();
    CQelPLWorldDecal& terrain = Decal(at, 2.0f, CQelPLDecal::kOnTerrain);
    CQelPLWorldDecal& both = Decal(at, 2.0f, CQelPLDecal::kOnTerrain | CQelPLDecal::kOnObjects);
    terrain.Update(0.016f);
    both.Update(0.016f);
    const int first = terrain.GetVertexCount();
    ASSERT_GT(first, 0);
    ASSERT_EQ(both.GetVertexCount(), first + 6) << "the marked panel's two faces, after the terrain";
    for (int i = 0; i < first; ++i)
        EXPECT_FLOAT_EQ(both.GetVertices()[i].objVertex.y, terrain.GetVertices()[i].objVertex.y);
    for (int i = first; i < first + 6; ++i)
        EXPECT_NEAR(both.GetVertices()[i].objVertex.y, 8.01f, 1e-4f) << "on the panel, lifted by the offset";
}

TEST_F(DecalOnTheWorld, ItFadesOutPastItsDistanceAndAtItsDistanceStaysShown)
{
    if (IsSkipped())
        return;
    const RwV3d at{0.0f, 0.0f, 0.0f};
    const float d2 = DistanceSquared(at, Eye());
    CQelPLWorldDecal& edge = Decal(at, 4.0f, CQelPLDecal::kOnTerrain, d2);
    CQelPLWorldDecal& far = Decal(at, 4.0f, CQelPLDecal::kOnTerrain, d2 - 1.0f);
    edge.Update(0.05f);
    far.Update(0.05f);
    EXPECT_EQ(edge.GetFadeState(), CQelPLDecal::FADE_SHOWN) << "exactly at its distance is in range";
    EXPECT_EQ(far.GetFadeState(), CQelPLDecal::FADE_OUT);
    const unsigned int alphaBefore = far.GetVertices()[0].color >> 24;
    far.Update(0.1f);
    EXPECT_LT(far.GetVertices()[0].color >> 24, alphaBefore) << "fading";
    far.Update(0.1f);
    far.Update(0.1f);
    EXPECT_EQ(far.GetFadeState(), CQelPLDecal::FADE_HIDDEN) << "out within 0.2 s";
    EXPECT_EQ(far.Render(), 0);
    EXPECT_EQ(edge.Render(), 1);

    // A faint decal fades out in its 0.2 s too, though a frame's step is less than one unit of alpha.
    CQelPLWorldDecal& faint = Decal(at, 4.0f, CQelPLDecal::kOnTerrain, d2 - 1.0f);
    faint.SetAlpha(11);
    for (int i = 0; i < 15; ++i)
        faint.Update(1.0f / 60.0f);
    EXPECT_EQ(faint.GetFadeState(), CQelPLDecal::FADE_HIDDEN);
}

// A sector's decal is made before it is placed, so its first fade state is the one the origin gives.
TEST_F(DecalOnTheWorld, ASectorDecalTakesItsFirstFadeStateBeforeItIsPlaced)
{
    if (IsSkipped())
        return;
    struct Case {
        float eyeX;
        float decalX;
        CQelPLDecal::EFadeState state;
    };
    for (const Case& c : {Case{0.0f, 250.0f, CQelPLDecal::FADE_SHOWN}, Case{250.0f, 250.0f, CQelPLDecal::FADE_HIDDEN}}) {
        lookDownFrom(RwV3d{c.eyeX, 60.0f, 0.0f});
        std::vector<std::uint8_t> bytes;
        auto put = [&](const void* p, std::size_t n) {
            bytes.insert(bytes.end(), static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n);
        };
        const std::string name = "c_ring";
        const std::uint32_t n = static_cast<std::uint32_t>(name.size());
        put(&n, 4);
        put(name.data(), n);
        const float values[7] = {0.0f, 1.0f, 4.0f, 4.0f, 1.0e6f, -999.0f, -999.0f};
        put(values, sizeof values);
        const std::int32_t ints[3] = {-999, 0, 0};
        put(ints, sizeof ints);
        const std::uint8_t colour[4] = {255, 255, 255, 255};
        put(colour, 4);
        const float pos[3] = {c.decalX, 0.0f, 0.0f};
        put(pos, sizeof pos);
        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
        CQelWorldSectorInfo info;
        CQelPLWorldDecal* decal = info.DecalLoadFromFile(file);
        std::fclose(file);
        ASSERT_NE(decal, nullptr);
        EXPECT_FLOAT_EQ(decal->GetPosition().x, c.decalX);
        EXPECT_EQ(decal->GetFadeState(), c.state) << "eye over x = " << c.eyeX;
        manager.DeleteEntity(decal);
    }
}

TEST_F(DecalOnTheWorld, ItsActionsScrollTurnAndPulseByTheirTimes)
{
    if (IsSkipped())
        return;
    const RwV3d at{0.0f, 0.0f, 0.0f};
    CQelPLWorldDecal& decal = Decal(at, 4.0f, CQelPLDecal::kOnTerrain);
    decal.Set2DRoateAction(30.0f, 0.0f);
    decal.SetSizeAction(1.0f, 2.0f, 0.0f);
    decal.SetColorAction(RwRGBA{255, 0, 0, 255}, RwRGBA{0, 0, 255, 255}, 0.0f);
    EXPECT_EQ(decal.GetDecalFlags(), CQelPLDecal::kOnTerrain) << "an action of no time is none";

    // A scroll without a bound runs on; with one it goes back and forth.
    auto uShift = [&](CQelPLWorldDecal& d) {
        const RwIm3DVertex& v = d.GetVertices()[0];
        return v.u - (0.5f - (v.objVertex.x - at.x) / 4.0f);
    };
    CQelPLWorldDecal& endless = Decal(at, 4.0f, CQelPLDecal::kOnTerrain);
    CQelPLWorldDecal& bounded = Decal(at, 4.0f, CQelPLDecal::kOnTerrain);
    SQelPrtStdEmitterPrtUVAnim scroll;
    scroll.vDir = RwV3d{2.0f, 5.0f, 0.0f}; // the plane's x and z: along u
    scroll.fSpeed = 0.5f;
    endless.SetUVAnimAction(scroll);
    scroll.fMaxOffset = 0.4f;
    bounded.SetUVAnimAction(scroll);
    for (int i = 0; i < 4; ++i) {
        endless.Update(0.25f);
        bounded.Update(0.25f);
    }
    EXPECT_NEAR(uShift(endless), 0.5f, 1e-4f) << "0.5 a second for a second";
    EXPECT_NEAR(uShift(bounded), 0.3f, 1e-4f) << "to 0.4 in 0.8 s, then back 0.1";

    // The size pulse: from 1 to 3 over 2 s and back.
    CQelPLWorldDecal& pulse = Decal(at, 2.0f, CQelPLDecal::kOnTerrain);
    pulse.SetSizeAction(1.0f, 3.0f, 2.0f);
    pulse.Update(1.0f);
    EXPECT_FLOAT_EQ(pulse.GetScale(), 2.0f);
    pulse.Update(2.0f);
    EXPECT_FLOAT_EQ(pulse.GetScale(), 2.0f) << "3 s: half way back";
    pulse.Update(0.5f);
    EXPECT_FLOAT_EQ(pulse.GetScale(), 1.5f);
}

TEST_F(DecalOnTheWorld, AFootprintTooLargeForTheSmallBufferMovesOnceToTheLargeOne)
{
    if (IsSkipped())
        return;
    const float side = 14.0f * static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    CQelPLWorldDecal& decal = Decal(RwV3d{0.0f, 0.0f, 0.0f}, side, CQelPLDecal::kOnTerrain);
    EXPECT_EQ(decal.GetVertexCapacity(), CQelPLDecal::kSmallBuffer);
    decal.Update(0.016f);
    EXPECT_EQ(decal.GetVertexCapacity(), CQelPLDecal::kBigBuffer);
    EXPECT_GT(decal.GetVertexCount(), CQelPLDecal::kSmallBuffer) << "gathered again in the large buffer";
    EXPECT_EQ(decal.GetMemoryUseSize(), 600 + 5120 * 36);
}

TEST_F(DecalOnTheWorld, ADayNightDecalDarkensWithTheNightKeepsItThroughARebuildAndClearsAtDawn)
{
    if (IsSkipped())
        return;
    static bool changing = false;
    const auto saved = CQelPLDecal::m_World.pfnIsDNChanging;
    CQelPLDecal::m_World.pfnIsDNChanging = [] { return changing; };
    CQelPLWorldDecal& decal =
        Decal(RwV3d{0.0f, 0.0f, 0.0f}, 6.0f, CQelPLDecal::kOnTerrain | CQelPLDecal::kDayNightColor);
    decal.SetColor(200, 150, 100);
    auto colours = [&decal] {
        std::set<RwUInt32> words;
        for (int i = 0; i < decal.GetVertexCount(); ++i)
            words.insert(decal.GetVertices()[i].color);
        return words;
    };
    decal.Update(0.016f);
    ASSERT_GT(decal.GetVertexCount(), 0);
    EXPECT_EQ(colours(), (std::set<RwUInt32>{0xFFC89664u}));
    changing = true;
    g_sQelWorldParam.WorldDNEffect = 80 * 0x010101u;
    for (int frame = 0; frame < 3; ++frame) {
        decal.Update(0.016f);
        EXPECT_EQ(colours(), (std::set<RwUInt32>{0xFF784614u})) << "frame " << frame << " of the night";
    }
    decal.SetRebuild();
    decal.Update(0.016f);
    EXPECT_EQ(colours(), (std::set<RwUInt32>{0xFF784614u})) << "gathered again at night";
    g_sQelWorldParam.WorldDNEffect = 0;
    decal.Update(0.016f);
    EXPECT_EQ(colours(), (std::set<RwUInt32>{0xFFC89664u})) << "dawn";
    changing = false;
    CQelPLDecal::m_World.pfnIsDNChanging = saved;
}

TEST_F(DecalOnTheWorld, AWorldDecalWritesBackTheRecordItWasMadeFrom)
{
    if (IsSkipped())
        return;
    const RwV3d at{4.0f, 2.0f, -6.0f};
    CQelPLWorldDecal& decal = Decal(at, 3.0f, CQelPLDecal::kOnTerrain | CQelPLDecal::kOnObjects);
    decal.SetName("w_circle");
    decal.SetNameLen(9);
    decal.SetRotate(15.0f);
    decal.Set2DRoateAction(90.0f, 4.0f);
    decal.SetColor(10, 20, 30);
    decal.SetAlpha(40);
    const std::string path = (tmp.Path() / "decal.rec").string();
    {
        std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
        ASSERT_EQ(decal.SaveIntoFile(out.get()), 1);
    }
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
    sDECAL_PROP_PARAM prop;
    ASSERT_EQ(CQelPLWorldDecal::Load(prop, in.get()), 1);
    EXPECT_EQ(prop.strTexture, "w_circle");
    EXPECT_EQ(prop.nNameLen, 9);
    EXPECT_FLOAT_EQ(prop.fRotate, 15.0f);
    EXPECT_FLOAT_EQ(prop.fSizeX, 3.0f);
    EXPECT_EQ(prop.uiAnimKind, 2u) << "a turn";
    EXPECT_FLOAT_EQ(prop.fAnimSpeed, 4.0f);
    EXPECT_FLOAT_EQ(prop.fAnimValue, 90.0f);
    EXPECT_EQ(prop.bAnimSwitch, 1u);
    EXPECT_EQ(prop.uiPlacement, 2u) << "terrain and objects";
    EXPECT_EQ(prop.byColor[2], 30);
    EXPECT_EQ(prop.byColor[3], 40);
    EXPECT_FLOAT_EQ(prop.vPos.z, -6.0f);

    // A scroll bounded by exactly 0.01 is stored as no scroll: the turn stands.
    SQelPrtStdEmitterPrtUVAnim scroll;
    scroll.fSpeed = 1.0f;
    scroll.fMaxOffset = 0.01f;
    decal.SetUVAnimAction(scroll);
    sDECAL_PROP_PARAM again;
    decal.GetProp(again);
    EXPECT_EQ(again.uiAnimKind, 2u);
    CQelPLWorldDecal& plain = Decal(at, 3.0f, CQelPLDecal::kOnWater);
    plain.GetProp(again);
    EXPECT_EQ(again.bAnimSwitch, 0u);
    EXPECT_FLOAT_EQ(again.fAnimValue, -999.0f);
    EXPECT_EQ(again.uiPlacement, 999u) << "water alone is no kind";
}

TEST_F(DecalOnTheWorld, ADecalPartOfAnEffectLiesWhereTheEffectIsAndScalesWithIt)
{
    if (IsSkipped())
        return;
    CQelResourceEffect definition("circle");
    auto part = std::make_unique<CQelResourceDecalSystem>("circle");
    part->m_bEternity = 1;
    part->m_fStartTime = 0.5f;
    part->m_EmitterStandard.vSize = RwV3d{2.0f, 1.0f, 2.0f};
    definition.AddResourceSystem(std::move(part));
    CQelInstanceEffect effect;
    effect.SetProperty(&definition);
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* system = dynamic_cast<CQelInstanceDecalSystem*>(effect.GetSystems()[0]);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->GetDecal(), nullptr);
    const RwV3d where{-8.0f, 0.0f, 6.0f};
    effect.SetPosition(&where);
    effect.Update(0.25f);
    EXPECT_EQ(system->GetDecal()->GetVertexCount(), 0) << "nothing before its start";
    effect.Update(0.3f);
    const int count = system->GetDecal()->GetVertexCount();
    ASSERT_GT(count, 0);
    const RwIm3DVertex& v = system->GetDecal()->GetVertices()[0];
    EXPECT_LE(std::fabs(v.objVertex.x - where.x), 6.0f) << "under the effect";
    EXPECT_NEAR(v.objVertex.y, scenePlane(v.objVertex.x, v.objVertex.z) + 0.02f, 1e-3f);
    effect.SetScale(2.0f);
    effect.SetScale(2.0f);
    EXPECT_FLOAT_EQ(system->GetDecal()->GetSize().x, 4.0f) << "the record's footprint times the scale, once";
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(effect.Update(1.0f), 1) << "eternal";
}

// An effect placed before its parts are made, and not moved after, has its decal under it.
TEST_F(DecalOnTheWorld, ADecalPartLiesWhereItsEffectWasWhenItWasMade)
{
    if (IsSkipped())
        return;
    CQelResourceEffect definition("ring");
    auto part = std::make_unique<CQelResourceDecalSystem>("ring");
    part->m_bEternity = 1;
    definition.AddResourceSystem(std::move(part));
    CQelInstanceEffect effect;
    const RwV3d where{-8.0f, 0.0f, 6.0f};
    effect.SetPosition(&where);
    effect.SetProperty(&definition);
    ASSERT_EQ(effect.GetSystems().size(), 1u);
    auto* system = dynamic_cast<CQelInstanceDecalSystem*>(effect.GetSystems()[0]);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->GetDecal(), nullptr);
    EXPECT_FLOAT_EQ(system->GetDecal()->GetPosition().x, where.x);
    EXPECT_FLOAT_EQ(system->GetDecal()->GetPosition().z, where.z);
}

// A placed object's faces are lifted in the object's own space and carried out by its matrix, so an object
// scaled to twice its size takes twice the lift; its up is the volume's up brought into the object's space.
TEST_F(DecalOnTheWorld, AVolumeLiftsAnObjectsFacesInTheObjectsOwnSpace)
{
    if (IsSkipped())
        return;
    struct Case {
        float scale;
        float turn; // the volume's turn about x
        std::uint32_t faces;
        float lift; // in the volume's space, whose y is one unit
    };
    for (const Case& c : {Case{1.0f, 0.0f, 6u, 0.05f}, Case{2.0f, 0.0f, 6u, 0.1f}, Case{2.0f, 180.0f, 0u, 0.0f}}) {
        // The panel is built about (5, 4, 5) and its frame scaled, which puts it about (5, 4, 5) times the scale.
        floorPanel(RwV3d{5.0f, 4.0f, 5.0f}, 1.0f);
        const RwV3d grow{c.scale, c.scale, c.scale};
        RwFrameScale(RpAtomicGetFrame(atomics.back()), &grow, CombineReplace);
        RpQelAtomicSetFlag(atomics.back(), 0x4000);
        _rwFrameSyncDirty();
        const RwV3d at{5.0f * c.scale, 4.0f * c.scale, 5.0f * c.scale};
        SPLDecalVolumeParam param;
        param.pPos = &at;
        param.vScale = RwV3d{2.0f * c.scale, 1.0f, 2.0f * c.scale};
        param.vRotate = RwV3d{c.turn, 0.0f, 0.0f};
        param.fAppendOffset = 0.05f;
        param.fVisibleDistance = 100.0f;
        param.uiDecalVolumeFlags = CQelPLDecalVolume::kPaintObjects;
        CQelPLDecalVolume painted;
        painted.Create(&param);
        ASSERT_EQ(painted.GetVertexCount(), c.faces) << "scale " << c.scale << " turn " << c.turn;
        for (std::uint32_t i = 0; i < c.faces; ++i)
            EXPECT_NEAR(painted.GetVertices()[i].objVertex.y, c.lift, 1e-4f) << "scale " << c.scale << " vertex " << i;
        RpQelAtomicSetFlag(atomics.back(), 0x2000); // out of the next case's way
    }
}

TEST_F(DecalOnTheWorld, AVolumePaintsTheMarkedFacesInItsMiddleSlabAlongItsOwnUpAndFadesIn)
{
    if (IsSkipped())
        return;
    const RwV3d at{10.0f, 8.0f, 10.0f};
    floorPanel(at, 1.0f);
    RpQelAtomicSetFlag(atomics.back(), 0x4000);
    _rwFrameSyncDirty();
    auto volume = [&](RwV3d pos, RwV3d scale, RwV3d rotate, std::uint32_t flags) {
        SPLDecalVolumeParam param;
        param.pPos = &pos;
        param.vScale = scale;
        param.vRotate = rotate;
        param.fAppendOffset = 0.05f;
        param.fVisibleDistance = 100.0f;
        param.uiDecalVolumeFlags = flags;
        auto made = std::make_unique<CQelPLDecalVolume>();
        made->Create(&param);
        return made;
    };
    const RwV3d flat{2.0f, 1.0f, 2.0f}, none{0.0f, 0.0f, 0.0f};
    auto painted = volume(at, flat, none, CQelPLDecalVolume::kPaintObjects);
    ASSERT_EQ(painted->GetVertexCount(), 6u) << "the panel's two faces";
    for (std::uint32_t i = 0; i < 6; ++i) {
        const RwIm3DVertex& v = painted->GetVertices()[i];
        EXPECT_NEAR(v.objVertex.y, 0.05f, 1e-4f) << "lifted along the face's normal, in the volume's space";
        EXPECT_NEAR(std::fabs(v.objVertex.x), 0.5f, 1e-4f) << "the panel spans the box";
        EXPECT_NEAR(v.u, 0.5f - v.objVertex.x, 1e-6f);
    }
    EXPECT_EQ(volume(at, flat, none, 0)->GetVertexCount(), 0u) << "no surfaces asked for";
    EXPECT_EQ(volume(at, flat, RwV3d{180.0f, 0.0f, 0.0f}, CQelPLDecalVolume::kPaintObjects)->GetVertexCount(), 0u)
        << "turned upside down it paints only downward faces";

    EXPECT_EQ(painted->GetVolumeFade(), CQelPLDecalVolume::VOLUME_FADE_OUT);
    painted->Update(0.25f);
    EXPECT_EQ(painted->GetVolumeFade(), CQelPLDecalVolume::VOLUME_FADE_IN) << "54 units away, seen within 100";
    EXPECT_EQ(painted->GetVertices()[0].color >> 24, 127u) << "half way into its half second";
    painted->Update(0.3f);
    EXPECT_EQ(painted->GetVertices()[0].color >> 24, 255u);
    painted->SetVisibleDist(50.0f);
    painted->Update(0.5f);
    EXPECT_EQ(painted->GetVolumeFade(), CQelPLDecalVolume::VOLUME_FADE_OUT);
    EXPECT_EQ(painted->GetVertices()[0].color >> 24, 127u) << "half way out of its second";
}

#if VYR_ENGINE_TEST_DEVICE
// Decals drawn on OpenGL without a display over a black background, read back and written as PNGs.
class DecalScreen : public DecalOnTheWorld
{
protected:
    static constexpr int kSide = 128;
    bool installDevice() override
    {
        RwBgfxSetBackend(RWGPU_BACKEND_GL);
        return true;
    }
    void* window() const override { return screen.window; }
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        DecalOnTheWorld::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        destroyCamera();
        camera = createRasterCamera(kSide, kSide, 300.0f);
        CQelPLGlobal::SetActiveCamera(camera);
        // White with a clear border, which the clamped addressing carries past the footprint.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        constexpr int kTexels = 16;
        std::vector<std::uint8_t> rgba(kTexels * kTexels * 4, 255);
        for (int y = 0; y < kTexels; ++y)
            for (int x = 0; x < kTexels; ++x)
                if (x == 0 || y == 0 || x == kTexels - 1 || y == kTexels - 1)
                    rgba[(y * kTexels + x) * 4 + 3] = 0;
        const std::filesystem::path folder = tmp.Path() / "texture" / "verav" / "decal";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(
            stbi_write_png((folder / "square.png").string().c_str(), kTexels, kTexels, 4, rgba.data(), kTexels * 4));
    }
    void TearDown() override
    {
        if (camera != nullptr) {
            CQelPLGlobal::SetActiveCamera(nullptr);
            destroyRasterCamera(camera);
            camera = nullptr;
        }
        DecalOnTheWorld::TearDown();
    }
    // The camera at `at`, looking straight up.
    void lookUpFrom(const RwV3d& at)
    {
        const RwV3d xAxis{1, 0, 0};
        RwFrame* frame = RwCameraGetFrame(camera);
        RwFrameRotate(frame, &xAxis, -90, CombineReplace);
        RwFrameTranslate(frame, &at, CombinePostConcat);
        _rwFrameSyncDirty();
    }
    void draw(const char* png, CQelPLEntity& entity)
    {
        const RwRGBA black{0, 0, 0, 255};
        RwCameraClear(camera, const_cast<RwRGBA*>(&black), rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        BgfxSetRenderState(20, reinterpret_cast<void*>(std::uintptr_t(1))); // no culling
        EXPECT_EQ(entity.Render(), 1);
        square_screen::ReadBack(camera, kSide, pixels, VYR_BUILD_DIR + "/tests/presentation/" + png);
    }
    // The painted pixels' count and bounding box (x0, y0, x1, y1).
    struct Painted {
        int count = 0;
        int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1;
    };
    Painted painted() const
    {
        Painted p;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const std::uint8_t* c = &pixels[(std::size_t(y) * kSide + std::size_t(x)) * 4];
                if (c[0] + c[1] + c[2] < 60)
                    continue;
                ++p.count;
                p.x0 = std::min(p.x0, x);
                p.y0 = std::min(p.y0, y);
                p.x1 = std::max(p.x1, x);
                p.y1 = std::max(p.y1, y);
            }
        return p;
    }
    // The pixels across that a length at a distance spans.
    float across(float length, float distance) const
    {
        return length / (2.0f * distance * camera->viewWindow.x) * kSide;
    }

    OffscreenGlWindow screen{kSide, "decals"};
    std::vector<std::uint8_t> pixels;
};

TEST_F(DecalScreen, AShadowThatOutgrowsTheSmallBufferIsDrawnWholeFromTheLargeOne)
{
    if (IsSkipped())
        return;
    lookDownFrom(RwV3d{0.0f, 60.0f, 0.0f});
    const float tile = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    CQelPLWorldDecal& shadow = Decal(RwV3d{0.0f, 0.0f, 0.0f}, 4.0f * tile, CQelPLDecal::kOnTerrain, 1.0e6f, "square");
    ASSERT_NE(shadow.GetCurrentTexture(), nullptr);
    shadow.SetAlphaBlend(1, QEL_BLEND_SRCALPHA, QEL_BLEND_INVSRCALPHA);
    shadow.Update(0.016f);
    ASSERT_EQ(shadow.GetVertexCapacity(), CQelPLDecal::kSmallBuffer);
    draw("decal_small.png", shadow);
    const Painted small = painted();
    // 57 units down at the centre, where the plane lies at 3.
    EXPECT_NEAR(small.x1 - small.x0 + 1, across(4.0f * tile, 57.0f), 3.0f);
    EXPECT_NEAR((small.x0 + small.x1) / 2.0f, kSide / 2.0f, 2.0f) << "under the camera";

    shadow.SetScale(3.0f);
    shadow.Update(0.016f);
    EXPECT_EQ(shadow.GetVertexCapacity(), CQelPLDecal::kBigBuffer) << "switched once";
    ASSERT_GT(shadow.GetVertexCount(), CQelPLDecal::kSmallBuffer);
    draw("decal_large.png", shadow);
    const Painted large = painted();
    EXPECT_NEAR(large.x1 - large.x0 + 1, across(12.0f * tile, 57.0f), 6.0f) << "every triangle drawn";
    EXPECT_GT(large.count, 8 * small.count) << "nine times the area, with the slope's stretch";
    shadow.Update(0.016f);
    EXPECT_EQ(shadow.GetVertexCapacity(), CQelPLDecal::kBigBuffer) << "and stays in it";
}

// A decal drawn whole, as it was before its draw was cut to its footprint: every gathered triangle shaded.
void DrawDecalWhole(const CQelPLDecal& decal)
{
    std::vector<RwIm3DVertex> vertices(decal.GetVertices(), decal.GetVertices() + decal.GetVertexCount());
    BeginEffectDecalSystemState(decal.IsAlphaBlend(), rwBLENDSRCALPHA, rwBLENDINVSRCALPHA);
    RwTexture* texture = decal.GetCurrentTexture();
    RwTextureSetAddressing(texture, 3);
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, texture->raster);
    RwRenderStateSet(rwRENDERSTATETEXTUREADDRESS, reinterpret_cast<void*>(std::uintptr_t{rwTEXTUREADDRESSCLAMP}));
    ASSERT_NE(RwIm3DTransform(vertices.data(), static_cast<uint32_t>(vertices.size()), nullptr,
                              rwIM3D_VERTEXUV | rwIM3D_VERTEXXYZ | rwIM3D_VERTEXRGBA),
              nullptr);
    RwIm3DRenderPrimitive(rwPRIMTYPETRILIST);
    RwIm3DEnd();
    RwRenderStateSet(rwRENDERSTATETEXTUREADDRESS, reinterpret_cast<void*>(std::uintptr_t{rwTEXTUREADDRESSWRAP}));
    EndEffectDecalSystemState(decal.IsAlphaBlend());
}

TEST_F(DecalScreen, AClearEdgedDecalShadesOnlyItsFootprintAndPaintsWhatItPaintedWhole)
{
    if (IsSkipped())
        return;
    {
        // The same square with an opaque edge, which the clamp carries over the whole gathered patch.
        std::vector<std::uint8_t> rgba(8 * 8 * 4, 255);
        const std::filesystem::path folder = tmp.Path() / "texture" / "verav" / "decal";
        ASSERT_TRUE(stbi_write_png((folder / "solid.png").string().c_str(), 8, 8, 4, rgba.data(), 8 * 4));
    }
    // A footprint of two fifths of a tile in the middle of one: the gathered tile reaches far past it.
    const float tile = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    const RwV3d at{0.5f * tile, 0.0f, 0.5f * tile};
    const float kFootprint = 0.4f * tile;
    const float distance = 12.0f - scenePlane(at.x, at.z);
    lookDownFrom(RwV3d{at.x, 12.0f, at.z});
    struct Case {
        const char* name;
        const char* texture;
        float turn;
        std::uint32_t alphaFunc; // 5 greater, 8 always (no test)
        bool cut;
    };
    const Case cases[] = {
        {"decal_cut_plain", "square", 0.0f, 5, true},
        {"decal_cut_turned", "square", 30.0f, 5, true},
        {"decal_whole_untested", "square", 0.0f, 8, false},
        {"decal_whole_opaque_edge", "solid", 0.0f, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPLWorldDecal& decal = Decal(at, kFootprint, CQelPLDecal::kOnTerrain, 1.0e6f, c.texture);
        ASSERT_NE(decal.GetCurrentTexture(), nullptr);
        decal.SetAlphaBlend(1, QEL_BLEND_SRCALPHA, QEL_BLEND_INVSRCALPHA);
        decal.SetRotate(c.turn);
        decal.Update(0.016f);
        ASSERT_GT(decal.GetVertexCount(), 0);
        const RwGpuScissor whole{0, 0, kSide, kSide};
        auto drawWith = [&](const std::string& png, bool byDecal) {
            const RwRGBA black{0, 0, 0, 255};
            RwCameraClear(camera, const_cast<RwRGBA*>(&black), rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
            ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
            BgfxSetRenderState(20, reinterpret_cast<void*>(std::uintptr_t(1))); // no culling
            BgfxSetRenderState(30, reinterpret_cast<void*>(std::uintptr_t(0)));
            BgfxSetRenderState(29, reinterpret_cast<void*>(std::uintptr_t(c.alphaFunc)));
            rwgpuSetScissor(&whole);
            if (byDecal) {
                EXPECT_EQ(decal.Render(), 1);
            } else {
                DrawDecalWhole(decal);
            }
            BgfxSetRenderState(29, reinterpret_cast<void*>(std::uintptr_t(8)));
            square_screen::ReadBack(camera, kSide, pixels, VYR_BUILD_DIR + "/tests/presentation/" + png);
        };
        drawWith(std::string(c.name) + ".png", true);
        const RwGpuShadow* shadow = rwgpuGetShadow();
        EXPECT_EQ(shadow->render[RWGPU_RS_SCISSORTESTENABLE], 0u) << "the cut ends with the draw";
        const RwGpuScissor rect = shadow->scissor;
        const std::vector<std::uint8_t> drawn = pixels;
        const Painted p = painted();
        drawWith(std::string(c.name) + "_whole.png", false);
        int differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            differing += drawn[i] != pixels[i];
        EXPECT_EQ(differing, 0) << "the same pixels as the whole draw";
        ASSERT_GT(p.count, 0);
        if (c.cut) {
            // A turned square reaches |cos| + |sin| of its side across.
            const float reach = kFootprint * (std::fabs(std::cos(c.turn * 3.14159265f / 180.0f)) +
                                              std::fabs(std::sin(c.turn * 3.14159265f / 180.0f)));
            EXPECT_LE(rect.right - rect.left, across(reach, distance) + 5.0f) << "cut to the footprint";
            EXPECT_LE(rect.bottom - rect.top, across(reach, distance) + 5.0f);
            EXPECT_TRUE(rect.left <= p.x0 && rect.top <= p.y0 && rect.right > p.x1 && rect.bottom > p.y1)
                << rect.left << "," << rect.top << ".." << rect.right << "," << rect.bottom << " around " << p.x0 << ","
                << p.y0 << ".." << p.x1 << "," << p.y1;
        } else {
            EXPECT_EQ(std::memcmp(&rect, &whole, sizeof rect), 0) << "drawn whole, uncut";
        }
        if (std::string(c.texture) == "solid") {
            EXPECT_GT(p.x1 - p.x0 + 1, 2.0f * across(kFootprint, distance))
                << "an opaque edge paints past the footprint, so a cut would change the picture";
        }
    }
}

TEST_F(DecalScreen, AVolumeTurnedUpsideDownPaintsTheFacesThatLookDown)
{
    if (IsSkipped())
        return;
    // Two panels side by side at one height, the left one facing up, the right one down.
    const float height = 8.0f;
    floorPanel(RwV3d{-5.0f, height, 0.0f}, 1.0f);
    RpQelAtomicSetFlag(atomics.back(), 0x4000);
    floorPanel(RwV3d{5.0f, height, 0.0f}, 1.0f, QEL_OBJECT_TYPE_NONE, true);
    RpQelAtomicSetFlag(atomics.back(), 0x4000);
    _rwFrameSyncDirty();
    lookUpFrom(RwV3d{0.0f, height - 12.0f, 0.0f});
    auto volume = [&](float turn) {
        const RwV3d at{0.0f, height, 0.0f};
        SPLDecalVolumeParam param;
        param.pPos = &at;
        param.strTexture = "square";
        param.vScale = RwV3d{14.0f, 1.0f, 2.0f};
        param.vRotate = RwV3d{turn, 0.0f, 0.0f};
        param.fAppendOffset = 0.05f;
        param.fVisibleDistance = 100.0f;
        param.uiDecalVolumeFlags = CQelPLDecalVolume::kPaintObjects;
        auto made = std::make_unique<CQelPLDecalVolume>();
        made->Create(&param);
        made->Update(1.0f); // faded in
        return made;
    };
    const auto upright = volume(0.0f);
    ASSERT_EQ(upright->GetVertexCount(), 6u) << "the upward panel's two faces";
    draw("decal_volume_upright.png", *upright);
    const Painted up = painted();
    const auto turned = volume(180.0f);
    ASSERT_EQ(turned->GetVertexCount(), 6u) << "the downward panel's two faces";
    draw("decal_volume_turned.png", *turned);
    const Painted down = painted();
    // Each paints one panel two units wide, 12 units away, and the two lie either side of the middle.
    for (const Painted* p : {&up, &down}) {
        EXPECT_NEAR(p->x1 - p->x0 + 1, across(2.0f, 12.0f), 2.0f);
        EXPECT_NEAR(p->y1 - p->y0 + 1, across(2.0f, 12.0f), 2.0f);
    }
    EXPECT_TRUE((up.x1 < kSide / 2 && down.x0 > kSide / 2) || (down.x1 < kSide / 2 && up.x0 > kSide / 2))
        << up.x0 << ".." << up.x1 << " against " << down.x0 << ".." << down.x1;
}
#endif

} // namespace
