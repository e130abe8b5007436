// The terrain world plug-in: the outdoor world's sectors match the terrain
// grid, a sector loads through its engine sector's link and unloads once,
// the terrain height follows the mesh's plane, and the interpolations.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorld.h"
#include "engine/RwPlugin.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/bgfx/NoopLog.h"
#include "port/gpu/rwgpu.h"
#include "core/QelLog.h"
#include "tests/core/RwsTestSupport.h"
#include "engine/RpClump.h"
#include "engine/RpLight.h"
#include "engine/RpWorldObject.h"
#include "engine/RpQelAtomic.h"
#include "presentation/world/terrain/PerformanceChecker.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/QelWorldSectorRender.h"
#include "presentation/core/QelPLAtomicRenderState.h"
#include "port/bgfx/BgfxDefines.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelWSEField.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/world/environment/QelOccluderManager.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/world/environment/QelPLWorldLight_Box.h"
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"
#include "presentation/world/environment/QelTestLineSphere.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "port/device/BgfxD3D9Buffer.h"
#include "port/device/BgfxD3D9States.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "engine/RpWorldSector.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorManager.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "presentation/world/terrain/gbDxGenLODIdx.h"
#include "tests/presentation/TerrainEngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using namespace vyr::tools;

// Deleter for the temporary files of these tests. unique_ptr doesn't call it for a null pointer,
// and a file from std::tmpfile is removed once it is closed, so no test has to clean up after
// itself.
struct TerrainWorldFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// A plane in x and z that no axis-aligned split can fake.
float terrainWorldPlane(float x, float z)
{
    // Falls by 1/8 along x and rises by 1/16 along z, so swapped axes or a flipped sign give
    // another height. At (-10, 10) it is 1.25 + 0.625 + 3 = 4.875, and over the loaded sector it
    // runs from 3 at (0, 0) to 9 at (-32, 32). At the mesh vertices, 4 units apart, the values are
    // exact in a float.
    return -x / 8.0f + z / 16.0f + 3.0f;
}

// Base fixture: it owns a bare sector manager and, once placeWorld has run, an engine world linked
// to it. TerrainQueryTest builds on it but replaces both with a field manager, which is why world
// may belong to somebody else there and has to be null again before this TearDown.
class TerrainWorldTest : public TerrainEngine
{
protected:
    void SetUp() override
    {
        // A skip or a failure raised in the base SetUp leaves only that function, so the lines
        // below still run, and so does TearDown. Everything here must therefore bear being set up
        // and freed without a test body in between.
        TerrainEngine::SetUp();
        // The header is set before the manager is initialised, and planeRecord reads its vertex
        // count later. It describes the sixteen sectors of 32 by 32 units that the tests count on.
        g_sQelWorldParam = WorldHeaderWriter::Outdoor(2, 8, 4);
        CQelPLResourceManager::GetInstance()->Create();
        manager.Init();
    }
    void TearDown() override
    {
        // Undone in the reverse order of use: the manager's sectors point at engine sectors inside
        // world, so the manager goes first and the world after it.
        manager.Free();
        if (world != nullptr)
            RpWorldDestroy(world);
        CQelPLResourceManager::GetInstance()->Destroy();
        // The header is a global, so it is cleared here to keep one test's world size, save
        // version or folders from reaching the next.
        g_sQelWorldParam = sQelWorldParam{};
        TerrainEngine::TearDown();
    }
    // A record whose first vertex lies at (0, y, 0): the engine sector with x in [-32, 0], z in [0, 32].
    std::unique_ptr<FILE, TerrainWorldFileCloser> planeRecord()
    {
        // Starts from the writer's default record and overwrites only the origin's height and the
        // vertex heights. Every other block stays as the writer made it, so the record remains one
        // the loader can walk to its end.
        SectorRecordWriter writer(8);
        std::vector<std::uint8_t> bytes = writer.Bytes(SectorRecord{});
        // The block named "heights" begins with an origin of three floats, 12 bytes, and the
        // vertex heights follow. Counted back from the first height, the origin's x is at -12, its
        // y at -8 and its z at -4.
        const std::size_t at = writer.Offsets().at("heights") + 12;
        const int verts = g_sQelWorldParam.WorldSectorVertNum;
        // The origin's y is the first vertex's height, as the saver writes it.
        const float origin = terrainWorldPlane(0.0f, 0.0f);
        std::memcpy(&bytes[at - 8], &origin, 4);
        // Vertices run along -x first and then row by row along +z. With nine vertices a row, i =
        // 10 is column 1 of row 1: x = -4, z = 4 and height 0.5 + 0.25 + 3 = 3.75. memcpy is used
        // because the floats lie at arbitrary offsets in a byte buffer.
        for (int i = 0; i < verts * verts; ++i) {
            const float x = -4.0f * static_cast<float>(i % verts), z = 4.0f * static_cast<float>(i / verts);
            const float y = terrainWorldPlane(x, z);
            std::memcpy(&bytes[at + 4 * static_cast<std::size_t>(i)], &y, 4);
        }
        std::unique_ptr<FILE, TerrainWorldFileCloser> file(std::tmpfile());
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        // Writing leaves the position at the end, while the loader reads from wherever the file
        // stands, so the caller gets it back at the start of the record.
        std::rewind(file.get());
        return file;
    }
    // Creates the engine world and offers each of its sectors to the manager, returning how many
    // found a terrain sector, or 0 without a world. Call it once per test: it overwrites world,
    // and the member it counts in is not reset.
    int placeWorld()
    {
        world = RpQelWorldCreate();
        if (world == nullptr)
            return 0;
        int placed = 0;
        // The callback is a plain function pointer, so the lambda captures nothing and gets the
        // fixture through the data argument. It returns the sector each time because a null return
        // would end the walk early.
        RpWorldForAllWorldSectors(
            world,
            [](RpWorldSector* s, void* data) {
                auto* self = static_cast<TerrainWorldTest*>(data);
                // SetWorldSector answers with the index of the terrain sector it linked, or with
                // -1, so the comparison adds one for each match. Index 0 is a match too.
                self->placed += self->manager.SetWorldSector(s) >= 0;
                return s;
            },
            this);
        placed = this->placed;
        return placed;
    }
    CQelWorldSectorManager manager;
    RpWorld* world = nullptr;
    // Counter for the callback in placeWorld, which can't reach that function's local of the same
    // name.
    int placed = 0;
    // Zeroed texture information for the loads; the tests that need textures put them into the
    // sector themselves.
    sCUR_FIELD_TEX_INFO texInfo{};
};

// Checks the link both ways: every terrain sector got an engine sector of the right size, and the
// sector's own datum point leads back to its index. Sixteen matches alone would not show that the
// indices agree.
TEST_F(TerrainWorldTest, TheOutdoorWorldHasOneEngineSectorPerTerrainSector)
{
    if (IsSkipped())
        return;
    ASSERT_EQ(placeWorld(), 16);
    ASSERT_NE(RpQelWorldGetFrame(world), nullptr);
    for (int i = 0; i < 16; ++i) {
        RpWorldSector* s = manager.GetSector(i)->m_pWorldSector;
        ASSERT_NE(s, nullptr) << i;
        EXPECT_FLOAT_EQ(s->boundingBox.sup.x - s->boundingBox.inf.x, 32.0f);
        EXPECT_FLOAT_EQ(s->boundingBox.sup.z - s->boundingBox.inf.z, 32.0f);
        // Looking the datum point up again must give the same index, which fails if two sectors
        // share a point or if rows and columns are swapped.
        EXPECT_EQ(manager.GetSectorIdx(manager.GetSector(i)->m_DatumPoint), i);
    }
    EXPECT_EQ(manager.SetWorldSector(nullptr), -1);
}

// The field manager fills solid, makes its own engine world, links each leaf to its terrain sector, and
// on Free reports and takes out what callers left in the world before destroying it.
TEST_F(TerrainWorldTest, TheFieldManagerMakesItsWorldAndReportsWhatWasLeftInIt)
{
    if (IsSkipped())
        return;
    TempFolder tmp{"vyr_terrain_world_log_"};
    const std::string log = (tmp.Path() / "vyrlog.txt").string();
    // The log path is a global buffer, so its bytes are kept and put back at the end. Pointing it
    // into a temporary folder lets the test read exactly what Free reports.
    char kept[sizeof g_chLogPath];
    std::memcpy(kept, g_chLogPath, sizeof kept);
    std::snprintf(g_chLogPath, sizeof g_chLogPath, "%s", log.c_str());

    // Starts from a fill mode other than the expected one. Without this line, finding 3 (solid)
    // after Init could merely mean that nobody had changed the state.
    RwD3D9SetRenderState(8, 2); // wireframe, as a debug view may leave it
    CQelWorldFieldManager fields;
    fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
    DWORD fillMode = 0;
    RwD3D9GetRenderState(8, &fillMode);
    EXPECT_EQ(fillMode, 3u) << "the terrain is drawn solid";
    RpWorld* made = fields.GetWorld();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, made);
    for (int i = 0; i < 16; ++i) {
        CQelWorldSector* sector = fields.GetSector(i);
        ASSERT_NE(sector->m_pWorldSector, nullptr) << i;
        EXPECT_EQ(fields.GetSectorIdx(sector->m_DatumPoint), i);
    }
    // The list starts with an entry in it, so finding it empty shows that GetSectopMap clears what
    // the caller passed and doesn't just add nothing.
    std::vector<CQelWorldSector*> linked{nullptr};
    fields.GetSectopMap(fields.GetSector(5)->m_pWorldSector, linked);
    EXPECT_TRUE(linked.empty()) << "no link before the sector loads";
    // An engine sector leads to its terrain sector only through this link, which a load normally
    // makes. Making it by hand tests the lookup without a sector record.
    ASSERT_EQ(RpQelWorldSectorLinkCreate(fields.GetSector(5)), 1);
    fields.GetSectopMap(fields.GetSector(5)->m_pWorldSector, linked);
    EXPECT_EQ(linked, std::vector<CQelWorldSector*>{fields.GetSector(5)});

    // Two atomics are left behind, one without an entity and one owned by a named entity, because
    // Free words its report differently for each. The casts give both elements of the list one
    // type.
    RpClump* clump = RpClumpCreate();
    RpClumpSetFrame(clump, RwFrameCreate());
    CQelPLWorldEntity owner;
    owner.SetName("left behind");
    for (CQelPLEntity* data : {static_cast<CQelPLEntity*>(nullptr), static_cast<CQelPLEntity*>(&owner)}) {
        RpAtomic* atomic = RpAtomicCreate();
        RpAtomicSetFrame(atomic, RpClumpGetFrame(clump));
        RpQelAtomicSetData(atomic, data);
        RpClumpAddAtomic(clump, atomic);
    }
    RpWorldAddClump(made, clump);
    RpLight* light = RpLightCreate(LightAmbient);
    RpWorldAddLight(made, light);

    // Free takes the light and the clump out of the world but doesn't destroy them. They still
    // belong to the test, which can ask them for their world afterwards and destroys them below.
    fields.Free();
    EXPECT_EQ(fields.GetWorld(), nullptr);
    EXPECT_EQ(CQelPLGlobal::m_pRpWorld, nullptr);
    EXPECT_EQ(RpLightGetWorld(light), nullptr);
    EXPECT_EQ(RpClumpGetWorld(clump), nullptr);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Lights still exist in the world when world was destroyed"), std::string::npos) << text;
    EXPECT_NE(text.find("Clumps still exist in the world when world was destroyed"), std::string::npos) << text;
    EXPECT_NE(text.find("Atomics still exist : RpQelAtomicGetData(NULL)"), std::string::npos) << text;
    // The report prints the owner's address as an unsigned decimal number. The cast does the same,
    // so a 64-bit address is cut to its low 32 bits on both sides before they are compared.
    EXPECT_NE(text.find("Atomics still exist : PTR(" +
                        std::to_string(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&owner))) + ") TYPE(" +
                        std::to_string(PLENTITY_WORLD) + ") NAME(left behind)"),
              std::string::npos)
        << text;
    RpClumpDestroy(clump);
    RpLightDestroy(light);
    std::memcpy(g_chLogPath, kept, sizeof kept);
}

// One sector goes through its whole life: loaded from the plane record, asked for heights, offered
// a second load and unloaded twice. The answer -999 stands for no height here, well below the
// mesh's range of 3 to 9.
TEST_F(TerrainWorldTest, HeightsFollowThePlaneOfTheMesh)
{
    if (IsSkipped())
        return;
    ASSERT_EQ(placeWorld(), 16);
    // The middle of the sector that planeRecord describes. Its index comes from a lookup, so the
    // test doesn't depend on how sectors are numbered.
    const int idx = manager.GetSectorIdx(RwV3d{-16.0f, 0.0f, 16.0f});
    ASSERT_GE(idx, 0);
    auto file = planeRecord();
    manager.CreateFromFile(texInfo, idx, file.get());
    ASSERT_TRUE(manager.IsSectorLoaded(idx));
    RpWorldSector* s = manager.GetSector(idx)->m_pWorldSector;
    ASSERT_NE(RpQelWorldSectorGetLocals(s), nullptr);
    // Two opposite corners of the sector, a vertex, the middle of the first tile, one point on
    // each side of that tile's diagonal x = -z, and points away from the grid. At (-17.3, 9.1) the
    // plane gives 2.1625 + 0.56875 + 3 = 5.73125, which a height taken from the nearest vertex
    // would miss.
    const RwV3d points[] = {{0, 0, 0},  {-4, 0, 4},         {-2, 0, 2},        {-1, 0, 3},
                            {-3, 0, 1}, {-31.5f, 0, 31.5f}, {-17.3f, 0, 9.1f}, {-32, 0, 32}};
    for (RwV3d p : points)
        EXPECT_NEAR(RpQelWorldSectorGetHeight(s, &p), terrainWorldPlane(p.x, p.z), 1e-4f) << p.x << "," << p.z;
    RwV3d outside{5, 0, 5};
    EXPECT_FLOAT_EQ(RpQelWorldSectorGetHeight(s, &outside), -999.0f);
    RwV3d any{-16, 0, 16};
    // The neighbouring index has an engine sector but no loaded terrain, and must answer -999
    // instead of reading locals it doesn't have. The modulo keeps the index within the sixteen
    // sectors.
    EXPECT_FLOAT_EQ(RpQelWorldSectorGetHeight(manager.GetSector((idx + 1) % 16)->m_pWorldSector, &any), -999.0f);

    // A second load of a linked sector is refused; the unload frees the link once.
    auto again = planeRecord();
    manager.CreateFromFile(texInfo, idx, again.get());
    // The position is still 0, so the load was refused before it read a single byte. A load that
    // read first and refused later would leave a shared sector file at the wrong place for its
    // next reader.
    EXPECT_EQ(std::ftell(again.get()), 0L);
    manager.DeleteInMemory(idx, 0);
    EXPECT_FALSE(manager.IsSectorLoaded(idx));
    EXPECT_EQ(RpQelWorldSectorGetLocals(s), nullptr);
    EXPECT_FLOAT_EQ(RpQelWorldSectorGetHeight(s, &any), -999.0f);
    // Unloading a sector that is no longer loaded has to do nothing, whichever second argument is
    // given.
    manager.DeleteInMemory(idx, 1);
}

TEST_F(TerrainWorldTest, ASectorIsSavedBackIntoItsRecord)
{
    if (IsSkipped())
        return;
    ASSERT_EQ(placeWorld(), 16);
    // Set before the load, so that reading and writing run under the same save version; otherwise
    // the two byte counts could not be compared.
    std::snprintf(g_sQelWorldParam.WorldSaveVer, sizeof g_sQelWorldParam.WorldSaveVer, "1.4");
    const int idx = manager.GetSectorIdx(RwV3d{-16.0f, 0.0f, 16.0f});
    auto file = planeRecord();
    manager.CreateFromFile(texInfo, idx, file.get());
    // The position after the load is the number of bytes the loader consumed. The saver must write
    // exactly as many, and the comparison below covers that range.
    const long size = std::ftell(file.get());
    std::unique_ptr<FILE, TerrainWorldFileCloser> out(std::tmpfile());
    manager.DeleteIntoFile(idx, out.get());
    EXPECT_EQ(std::ftell(out.get()), size);
    std::vector<char> a(static_cast<std::size_t>(size)), b(static_cast<std::size_t>(size));
    std::rewind(file.get());
    std::rewind(out.get());
    ASSERT_EQ(std::fread(a.data(), 1, a.size(), file.get()), a.size());
    ASSERT_EQ(std::fread(b.data(), 1, b.size(), out.get()), b.size());
    EXPECT_EQ(a, b);
    // In spite of its name DeleteIntoFile leaves the sector in memory. Unloading is a separate
    // call, made on the next line.
    EXPECT_TRUE(manager.IsSectorLoaded(idx));
    manager.DeleteInMemory(idx, 1);
}

// With the device open every LOD buffer also lives on it, holding exactly its indices.
TEST_F(TerrainWorldTest, LODIndexBuffersAreMadeOnTheDevice)
{
    if (IsSkipped())
        return;
    // The counter of refused buffer calls is global and may not be zero when the test starts, so
    // only its change is judged.
    const DWORD refusals = _rwBgfxD3D9BufErrores();
    {
        // The block around this object matters: its buffers are released when it ends, so the
        // comparison after the block also covers the releases.
        const gbDxGenLODIdx lod(nullptr, 4, 16, true);
        ASSERT_GT(lod.GetLevelCount(), 1);
        int made = 0;
        // A combination that has no buffer is skipped, and the others are counted in made. An
        // ASSERT inside a lambda leaves only the lambda, so the loops go on to the next buffer
        // after a failure.
        auto check = [&](const sLODIdxBuffer* pBuffer) {
            if (pBuffer == nullptr)
                return;
            ASSERT_NE(pBuffer->pIB, nullptr);
            EXPECT_EQ(pBuffer->pLocked, nullptr);
            // Indices are 16 bits wide, hence two bytes for each: a capacity of 100 needs a device
            // buffer of 200 bytes. The contents are compared only over the indices in pIdx, which
            // may be fewer than the capacity.
            ASSERT_EQ(_rwBgfxBufferSize(pBuffer->pIB), 2u * static_cast<std::uint32_t>(pBuffer->iIdxCapacity));
            EXPECT_EQ(std::memcmp(_rwBgfxBufferCpu(pBuffer->pIB), pBuffer->pIdx.data(), 2 * pBuffer->pIdx.size()), 0);
            ++made;
        };
        for (int level = 0; level < lod.GetLevelCount(); ++level) {
            // The low four bits of b are the four flags of GetBody, so the loop covers all sixteen
            // combinations. For b = 5 the first and third flags are set.
            for (int b = 0; b < 16; ++b)
                check(lod.GetBody(level, b & 1, b & 2, b & 4, b & 8));
            // Links are asked for from a level to each level of lower number. With three levels
            // these are the pairs (1, 0), (2, 0) and (2, 1), each in four directions.
            for (int coarser = 0; coarser < level; ++coarser)
                for (int d = 0; d < 4; ++d)
                    check(lod.GetLink(level, coarser, static_cast<CHUNK_DIRECTION>(d)));
        }
        // One level has at most sixteen bodies, so a larger count proves that a further level or a
        // link was really checked. It also fails if every lookup came back null.
        EXPECT_GT(made, 16);
    }
    EXPECT_EQ(_rwBgfxD3D9BufErrores(), refusals) << "every buffer locked, filled and released once";
}

// A field manager over the plane world, with the sector at x in [-32, 0], z in [0, 32] loaded.
class TerrainQueryTest : public TerrainWorldTest
{
protected:
    // Runs the base SetUp, then swaps the bare manager for the field manager, which makes its own
    // world. It ends with one sector's terrain and its field's properties in memory, the state
    // most tests below start from.
    void SetUp() override
    {
        TerrainWorldTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        manager.Free();
        fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
        // Borrowed, not owned: the field manager destroys this world in Free. TearDown sets the
        // pointer back to null so that the base class doesn't destroy it a second time.
        world = fields.GetWorld();
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(CQelPLGlobal::m_pRpWorld, world);
        idx = fields.GetSectorIdx(RwV3d{-16.0f, 0.0f, 16.0f});
        // The file is closed when SetUp ends, so the load has to take everything it needs from the
        // record during the call.
        auto file = planeRecord();
        fields.CreateFromFile(texInfo, idx, file.get());
        ASSERT_TRUE(fields.IsSectorLoaded(idx));
        // Tile attributes come from the field's properties: unloaded, every bit is set.
        fieldIdx = fields.GetFieldIdx(RwV3d{-16.0f, 0.0f, 16.0f});
        ASSERT_EQ(fields.GetField(fieldIdx)->CreateFieldInMemory(fieldIdx), 1);
    }
    void TearDown() override
    {
        // A test that has unloaded the sector itself sets idx to -1 to have this step left out.
        if (idx >= 0) {
            CQelWorldSector* s = fields.GetSector(idx);
            // The water atomic was made by addWater. It is destroyed and its pointer cleared
            // before the sector is unloaded, so the unload finds no water atomic to deal with.
            if (s != nullptr && s->m_pWater != nullptr && s->m_pWater->pAtomic != nullptr) {
                RpAtomicDestroy(s->m_pWater->pAtomic);
                s->m_pWater->pAtomic = nullptr;
            }
            fields.DeleteInMemory(idx, 0);
        }
        if (CQelWorldField* f = fields.GetField(fieldIdx))
            f->DeleteFieldInMemory(fieldIdx);
        // The field manager goes before the base TearDown, which then frees the plain manager
        // again although SetUp has already done so. Both managers must therefore bear a Free with
        // nothing left to release.
        fields.Free();
        EXPECT_EQ(CQelPLGlobal::m_pRpWorld, nullptr);
        world = nullptr;
        TerrainWorldTest::TearDown();
    }
    // A flat water quad over the whole sector at `height`.
    void addWater(float height)
    {
        // Builds the water by hand, without a sector record: an attribute holding the height and
        // an atomic of two triangles. The atomic has no frame, so its vertices are given directly
        // in world coordinates.
        CQelWorldSector* s = fields.GetSector(idx);
        s->m_pWater = std::make_unique<sSECTOR_WATER_ATTR>();
        s->m_pWater->fHeight = height;
        RpGeometry* g = RpGeometryCreate(4, 2, GeometryPositions);
        RpMaterial* m = RpMaterialCreate();
        RwV3d* v = RpGeometryGetMorphTarget(g, 0)->verts;
        v[0] = {-32, height, 0};
        v[1] = {0, height, 0};
        v[2] = {-32, height, 32};
        v[3] = {0, height, 32};
        // Both triangles are wound so that their normals point up. For 0, 2, 1 the edges are (0,
        // 0, 32) and (32, 0, 0), whose cross product is (0, 1024, 0). The second triangle has to
        // keep the same sense if the order is ever changed.
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, 2, 1);
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[1], 1, 2, 3);
        RpGeometryTriangleSetMaterial(g, &g->triangles[0], m);
        RpGeometryTriangleSetMaterial(g, &g->triangles[1], m);
        // The sphere is not derived from the vertices by itself. For the flat quad it is centred
        // at (-16, height, 16) with a radius of about 22.6, and culling or picking by bounds
        // depends on it.
        RpMorphTargetCalcBoundingSphere(RpGeometryGetMorphTarget(g, 0),
                                        &RpGeometryGetMorphTarget(g, 0)->boundingSphere);
        RpGeometryUnlock(g);
        // Gives up the creator's reference only. The triangles keep the material alive through the
        // geometry, as the atomic keeps the geometry after the RpGeometryDestroy below.
        RpMaterialDestroy(m);
        s->m_pWater->pAtomic = RpAtomicCreate();
        RpAtomicSetGeometry(s->m_pWater->pAtomic, g, 0);
        RpGeometryDestroy(g);
    }
    // The field's four plane records in field order (rows along +z, x fastest), in its sector file.
    // The field's sector file in a world folder under `tmp`: one record a sector, from `record` (the plane
    // record when none is given), in file order.
    void writeFieldFile(const TempFolder& tmp, std::vector<int>& order, std::vector<char>& bytes,
                        const std::function<std::vector<char>()>& record = {})
    {
        // Points the world's folders at the temporary folder and fixes the save version before
        // anything is written. The paths of the sector and property files follow from these
        // globals, so tests call this before loading a field by its index.
        std::snprintf(g_sQelWorldParam.CurWorkingFolderName, 512, "%s", tmp.Path().string().c_str());
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s\\world", tmp.Path().string().c_str());
        std::snprintf(g_sQelWorldParam.WorldSaveVer, sizeof g_sQelWorldParam.WorldSaveVer, "1.4");
        CQelWorldField* field = fields.GetField(fieldIdx);
        // Walks the field's two by two sectors from its origin in steps of 32. For an origin of
        // (-64, 0) the order is (-64, 0), (-32, 0), (-64, 32), (-32, 32). The caller gets the
        // sector indices because a record's place in the file is not its sector's index.
        for (float z = field->GetOrigin().z; z < field->GetOrigin().z + 64; z += 32)
            for (float x = field->GetOrigin().x; x < field->GetOrigin().x + 64; x += 32)
                order.push_back(fields.GetSectorIdx(RwV3d{x, 0, z}));
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Each sector gets the same heights, since a record holds heights by vertex number and
            // not by position. Only the sector at x in [-32, 0] and z in [0, 32] therefore lies on
            // the test plane, and height checks after a field load must stay inside it.
            const std::vector<char> one = record ? record() : planeRecordBytes();
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        const std::string name = "wfif" + std::to_string(fieldIdx);
        const std::filesystem::path folder = tmp.Path() / "world" / "fields" / name;
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before a loader opens it.
        std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<char> planeRecordBytes()
    {
        auto file = planeRecord();
        std::fseek(file.get(), 0, SEEK_END);
        std::vector<char> bytes(static_cast<std::size_t>(std::ftell(file.get())));
        std::rewind(file.get());
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
        return bytes;
    }
    // A 64 x 64 camera at the origin looking along +z, made the active one.
    RwCamera* makeCamera()
    {
        // The camera gets its own frame and a raster of 64 by 64, which makes (32, 32) the centre
        // for a screen pick. The far plane at 300 reaches the ground from the heights of about 100
        // used by the tests.
        RwCamera* camera = RwCameraCreate();
        RwCameraSetFrame(camera, RwFrameCreate());
        camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        RwCameraSetFarClipPlane(camera, 300.0f);
        CQelPLGlobal::SetActiveCamera(camera);
        return camera;
    }
    void destroyCamera(RwCamera* camera)
    {
        // The global reference to the camera is dropped first. The frame is fetched before the
        // camera goes, because raster and frame are separate objects that the test must destroy
        // itself.
        CQelPLGlobal::SetActiveCamera(nullptr);
        RwFrame* frame = RwCameraGetFrame(camera);
        RwRasterDestroy(camera->frameBuffer);
        RwCameraSetFrame(camera, nullptr);
        RwCameraDestroy(camera);
        RwFrameDestroy(frame);
    }
    // What the first window build leaves: the world is ready for picks.
    void makeReady() { fields.m_DatumDir = 8; }
    CQelWorldFieldManager fields;
    // An index of -1 means there is nothing for TearDown to unload, both before SetUp has found
    // the sector and after a test has cleaned up itself.
    int idx = -1;
    int fieldIdx = -1;
};

// Until the first window build has made the world ready, picks find nothing and leave the caller's record alone.
TEST_F(TerrainQueryTest, PicksWaitForTheWorldToBeReady)
{
    if (IsSkipped())
        return;
    addWater(20.0f);
    // A negative direction is the state before the first window build. The ray would hit both
    // water and ground, so only this state can be what makes the picks fail.
    fields.m_DatumDir = -1;
    // Recognisable values in the result and in the record, so that any write by a refused pick
    // shows up below.
    RwV3d hit{1, 2, 3};
    sQelWorldCollisionInfo info{};
    info.bHit = 5;
    info.fHitDist = 7.0f;
    info.uiUserData = 77;
    EXPECT_FALSE(fields.PickTerrain(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit));
    EXPECT_EQ(fields.Pick(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit, &info), 0u);
    EXPECT_EQ(info.bHit, 5) << "not touched";
    EXPECT_FLOAT_EQ(info.fHitDist, 7.0f);
    EXPECT_FLOAT_EQ(hit.y, 2.0f);

    makeReady();
    // The same ray now succeeds twice with different results: PickTerrain looks at the ground
    // alone, while Pick also considers the water and reports its height of 20.
    EXPECT_TRUE(fields.PickTerrain(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit));
    EXPECT_EQ(fields.Pick(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit, &info), 1u);
    EXPECT_EQ(info.bHit, 1);
    EXPECT_NEAR(hit.y, 20.0f, 1e-3f);
}

TEST_F(TerrainQueryTest, RaysDownHitThePlaneUnlessTooFarOrOnIgnoredTiles)
{
    if (IsSkipped())
        return;
    makeReady();
    struct Case {
        float x, z;
    };
    // Three points off the mesh vertices. Their plane heights are 4.875, about 5.094 and about
    // 6.641, so a pick that returned a vertex or the height of a flat tile would fail.
    for (Case c : {Case{-10, 10}, Case{-1.5f, 30.5f}, Case{-27.25f, 3.75f}}) {
        RwV3d hit{};
        ASSERT_TRUE(fields.PickTerrain(RwV3d{c.x, 100, c.z}, RwV3d{c.x, -100, c.z}, hit)) << c.x << "," << c.z;
        EXPECT_NEAR(hit.y, terrainWorldPlane(c.x, c.z), 1e-3f);
        EXPECT_NEAR(fields.GetWorldSectorHeight(RwV3d{c.x, 0, c.z}), terrainWorldPlane(c.x, c.z), 1e-4f);
    }
    RwV3d hit{};
    // The ray is 200 units long and the ground is only about 95 below its start, yet a far plane
    // of 100 refuses it. The limit is therefore not a plain comparison with the distance to the
    // hit.
    g_sQelWorldParam.WorldFarPlane = 100.0f;
    EXPECT_FALSE(fields.PickTerrain(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit));
    // Raised before the next pick, so that the miss at x = 20 can only come from there being no
    // terrain, not from the distance.
    g_sQelWorldParam.WorldFarPlane = 512.0f;
    EXPECT_FALSE(fields.PickTerrain(RwV3d{20, 100, 10}, RwV3d{20, -100, 10}, hit)) << "no terrain loaded there";

    // Tiles whose attribute bits hold 0x4000 are passed through.
    CQelWorldField* field = fields.GetField(fields.GetFieldIdx(RwV3d{-10, 0, 10}));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(fields.GetMapTileProp(RwV3d{-10, 0, 10}), 0u);
    // Marks every tile of the field, so the result doesn't depend on which tile the ray meets.
    std::fill(field->GetProp()->m_pBitProp.begin(), field->GetProp()->m_pBitProp.end(), 0x4000u);
    EXPECT_EQ(fields.GetMapTileProp(RwV3d{-10, 0, 10}), 0x4000u);
    EXPECT_FALSE(fields.PickTerrain(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit));
    // Without its properties a field answers with all bits set. That includes 0x4000, so rays pass
    // through although the sector's mesh is still loaded. TearDown unloads the properties once
    // more, which must be harmless.
    field->DeleteFieldInMemory(fieldIdx);
    EXPECT_EQ(fields.GetMapTileProp(RwV3d{-10, 0, 10}), 0xFFFFFFFFu);
    EXPECT_FALSE(fields.PickTerrain(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit)) << "field not loaded";
    // Outside the world the two queries differ: the tile attributes come back with all bits set,
    // the material attributes as 0.
    EXPECT_EQ(fields.GetMapTileProp(RwV3d{-9000, 0, 10}), 0xFFFFFFFFu);
    EXPECT_EQ(fields.GetMaterialTileProp(RwV3d{-9000, 0, 10}), 0u);
}

TEST_F(TerrainQueryTest, WaterNearerThanTheBottomIsWhatAPickFinds)
{
    if (IsSkipped())
        return;
    makeReady();
    // Without water the height is -9999, a different value from the -999 that the terrain height
    // uses for no answer.
    EXPECT_FLOAT_EQ(fields.GetWaterHeight(RwV3d{-10, 0, 10}), -9999.0f);
    addWater(20.0f);
    EXPECT_FLOAT_EQ(fields.GetWaterHeight(RwV3d{-10, 0, 10}), 20.0f);
    RwV3d hit{};
    sQelWorldCollisionInfo info{};
    // The user data belongs to the caller: a successful pick fills in the hit flag and the
    // distance but must leave this value as it was.
    info.uiUserData = 77;
    EXPECT_EQ(fields.Pick(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit, &info), 1u);
    EXPECT_NEAR(hit.y, 20.0f, 1e-3f);
    EXPECT_EQ(info.uiUserData, 77u);
    EXPECT_EQ(info.bHit, 1);
    // The ray starts at 100 and the water lies at 20, so the distance is 80, measured along the
    // ray in world units.
    EXPECT_NEAR(info.fHitDist, 80.0f, 1e-3f);
    // From below the water the lake bottom is nearer.
    EXPECT_EQ(fields.Pick(RwV3d{-10, 10, 10}, RwV3d{-10, -100, 10}, hit, &info), 1u);
    EXPECT_NEAR(hit.y, terrainWorldPlane(-10, 10), 1e-3f);
    // Asked from above the water again, the terrain pick ignores the surface and returns the
    // ground at 4.875.
    EXPECT_TRUE(fields.PickTerrain(RwV3d{-10, 100, 10}, RwV3d{-10, -100, 10}, hit));
    EXPECT_NEAR(hit.y, terrainWorldPlane(-10, 10), 1e-3f);
}

TEST_F(TerrainQueryTest, AScreenPickThroughTheCameraHitsTheGroundBelowIt)
{
    if (IsSkipped())
        return;
    makeReady();
    RwCamera* camera = makeCamera();
    RwFrame* frame = RwCameraGetFrame(camera);
    const RwV3d xAxis{1, 0, 0}, at{-12, 60, 14};
    // A turn of 90 degrees about x takes the camera's view from +z to straight down. The rotation
    // replaces the frame's matrix and the translation is applied after it, so the position is used
    // as given and isn't turned as well.
    RwFrameRotate(frame, &xAxis, 90, CombineReplace);
    RwFrameTranslate(frame, &at, CombinePostConcat);
    RwV3d hit{};
    // The centre of the 64 by 64 raster is a ray straight down, so the hit lies below the camera
    // near (-12, 14), where the plane has a height of 5.375. The tolerance of 0.5 leaves room for
    // the pixel's offset from the exact centre.
    ASSERT_TRUE(fields.PickTerrain(32, 32, hit));
    EXPECT_NEAR(hit.x, -12.0f, 0.5f);
    EXPECT_NEAR(hit.z, 14.0f, 0.5f);
    EXPECT_NEAR(hit.y, terrainWorldPlane(hit.x, hit.z), 1e-3f);
    EXPECT_EQ(fields.Pick(32, 32, hit, nullptr), 1u);
    destroyCamera(camera);
}

// Through the active camera: a quad in view, beyond the near plane and seen from its front announces
// itself and hides what lies behind it; one named for a trigger only once that trigger runs.
TEST_F(TerrainQueryTest, AQuadInViewAnnouncesItselfAndHidesWhatLiesBehindIt)
{
    if (IsSkipped())
        return;
    RwCamera* camera = makeCamera();
    // The occluder manager is a singleton. The test destroys it at the end only if there was none
    // before, so an instance made elsewhere survives.
    const bool bOwnManager = CQelOccluderManager::GetInstance() == nullptr;
    CQelOccluderManager::CreateInstance();
    CQelOccluderManager* manager = CQelOccluderManager::GetInstance();
    CQelPLOccluder_Quad quad;
    const RwV3d corners[4] = {{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
    for (int i = 0; i < 4; ++i)
        quad.SetVertexOriginal(i, corners[i]);
    const struct {
        const char* name;
        RwV3d quadAt;
        int announced;
    } cases[] = {
        {"in view", {0, 0, 10}, 1},
        {"behind the camera", {0, 0, -10}, 0},
        {"out of view", {200, 0, 10}, 0},
    };
    // Spheres on both sides of the quad at z = 10, both on the camera's axis. Only the one at z =
    // 30 can be hidden by it.
    const RwSphere behind{{0, 0, 30}, 1}, before{{0, 0, 5}, 1};
    // One frame as the quad sees it: the empty update refreshes the camera's view, then the
    // manager and the quad are updated in that order. The list of visible occluders is renewed
    // each time, since it falls back to empty when the quad leaves the view.
    const auto frame = [&] {
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        RwCameraEndUpdate(camera);
        manager->Update(0.016f);
        quad.Update(0.016f);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quad.SetPosition(&c.quadAt);
        frame();
        EXPECT_EQ(quad.IsRunable(), c.announced);
        EXPECT_EQ(manager->GetVisibleOccluders().size(), static_cast<std::size_t>(c.announced));
    }
    quad.SetPosition(&cases[0].quadAt);
    frame();
    EXPECT_EQ(quad.OccluderTestSphere(&behind), 1);
    EXPECT_EQ(quad.OccluderTestSphere(&before), 0);
    // Naming a trigger is enough to silence a quad that is still in view. It stays silent until
    // RunableTrigger is called with the same name, and the change shows in the next frame.
    quad.SetTriggerName("hut");
    frame();
    EXPECT_EQ(quad.IsRunable(), 0) << "waits for its trigger";
    quad.RunableTrigger("hut");
    frame();
    EXPECT_EQ(quad.IsRunable(), 1);
    quad.SetOccluderFuncFlag(CQelPLOccluder_Base::kFuncNotCreated, 1);
    frame();
    EXPECT_EQ(quad.IsRunable(), 0) << "switched off";
    EXPECT_TRUE(manager->GetVisibleOccluders().empty());
    if (bOwnManager)
        CQelOccluderManager::DestroyInstance();
    destroyCamera(camera);
}

TEST_F(TerrainQueryTest, DecalGridsFollowTheTerrainAndStopAtTheirBudget)
{
    if (IsSkipped())
        return;
    // A world large enough that the decal keeps 512 units from its edge.
    g_sQelWorldParam.WorldValueMin = -2048;
    // With the edge at 2048 and a margin of 512, decals are accepted up to 1536. The centre at x =
    // 1537 used below is one unit too far.
    g_sQelWorldParam.WorldValueMax = 2048;
    RwIm3DVertex verts[64];
    int count = 0;
    float radius = 0;
    // Two tiles in x (and one in z) need more than six vertices.
    EXPECT_FALSE(fields.GetWorldDecal(RwV3d{-10, 0, 10}, RwV3d{8, 0, 4}, 6, count, radius, verts, 0.1f));
    // The grid needs nine vertices and the budget is six, so the call fails but still reports the
    // number it needs. A caller can tell this from the refusal at the world's edge, which leaves
    // the count at 0.
    EXPECT_EQ(count, 9);
    // The radius is half the diagonal of the requested size of 8 by 4: half the root of 64 + 16,
    // about 4.47. It is set even though the vertices didn't fit.
    EXPECT_NEAR(radius, 0.5f * std::sqrt(80.0f), 1e-5f);
    count = 0;
    EXPECT_FALSE(fields.GetWorldDecal(RwV3d{1537, 0, 0}, RwV3d{4, 0, 4}, 64, count, radius, verts, 0.0f));
    EXPECT_EQ(count, 0);
    g_sQelWorldParam = WorldHeaderWriter::Outdoor(2, 8, 4);
}

TEST_F(TerrainQueryTest, AFieldLoadsItsFourSectorsFromItsSectorFileAndSavesThemBack)
{
    if (IsSkipped())
        return;
    // The sector loaded by SetUp is removed first, since a loaded sector refuses a second load and
    // would not take its record from the field's file.
    fields.DeleteInMemory(idx, 0);
    TempFolder tmp{"vyr_terrain_field_"};
    std::vector<int> order;
    std::vector<char> bytes;
    writeFieldFile(tmp, order, bytes);
    const std::string name = "wfif" + std::to_string(fieldIdx);
    CQelWorldField* field = fields.GetField(fieldIdx);

    field->DeleteFieldInMemory(fieldIdx);
    ASSERT_TRUE(fields.CreateFieldFromFile(fieldIdx));
    for (int s : order)
        EXPECT_TRUE(fields.IsSectorLoaded(s)) << s;
    // Inside the one sector whose records match the plane; the expected height is 0.625 + 0.4375 +
    // 3 = 4.0625.
    EXPECT_NEAR(fields.GetWorldSectorHeight(RwV3d{-5, 0, 7}), terrainWorldPlane(-5, 7), 1e-4f);

    const std::filesystem::path before = std::filesystem::current_path();
    // The field is saved under its bare name in the working directory, not in the world's folder.
    // The directory is changed for this one call and restored at once, because it is shared by the
    // whole process.
    std::filesystem::current_path(tmp.Path());
    EXPECT_TRUE(fields.DeleteFieldIntoFile(fieldIdx));
    std::filesystem::current_path(before);
    std::ifstream saved(tmp.Path() / name, std::ios::binary);
    const std::vector<char> back((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // Loading and saving four sectors must give back the same bytes in the same order, including
    // the blocks that the test never looks at.
    EXPECT_EQ(back, bytes);

    EXPECT_TRUE(fields.DeleteFieldInMemory(fieldIdx, 0));
    for (int s : order)
        EXPECT_FALSE(fields.IsSectorLoaded(s)) << s;
    EXPECT_EQ(RpQelWorldSectorGetLocals(fields.GetSector(idx)->m_pWorldSector), nullptr);
    // Everything is unloaded already, so TearDown is told to leave the sector and the field alone.
    idx = -1;
    fieldIdx = -1;
}

// A field is loaded when its sectors are: without its sector file it still has its properties, but
// the sector at its origin stays unloaded and so does the field.
TEST_F(TerrainQueryTest, AFieldIsLoadedOnceTheSectorAtItsOriginIs)
{
    if (IsSkipped())
        return;
    fields.DeleteInMemory(idx, 0);
    TempFolder tmp{"vyr_terrain_loaded_"};
    std::snprintf(g_sQelWorldParam.CurWorkingFolderName, 512, "%s", tmp.Path().string().c_str());
    std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s\\world", tmp.Path().string().c_str());
    CQelWorldField* field = fields.GetField(fieldIdx);
    field->DeleteFieldInMemory(fieldIdx);
    EXPECT_FALSE(fields.IsFieldLoaded(fieldIdx));

    {
        rwstest::ReportCapture reports;
        // A missing sector file is reported but is no failure: the call returns true and the
        // properties exist. The caller has to ask IsFieldLoaded to learn whether there is terrain.
        ASSERT_TRUE(fields.CreateFieldFromFile(fieldIdx)) << "no sector file: properties only";
        EXPECT_NE(reports.Text().find("file open failed."), std::string::npos);
    }
    EXPECT_NE(field->GetProp(), nullptr);
    EXPECT_FALSE(fields.IsFieldLoaded(fieldIdx));
    // The properties are removed again so that the second attempt, with the file in place, starts
    // from an empty field.
    EXPECT_TRUE(fields.DeleteFieldInMemory(fieldIdx, 0));

    std::vector<int> order;
    std::vector<char> bytes;
    writeFieldFile(tmp, order, bytes);
    ASSERT_TRUE(fields.CreateFieldFromFile(fieldIdx));
    EXPECT_TRUE(fields.IsFieldLoaded(fieldIdx));
    EXPECT_FALSE(fields.IsFieldLoaded(-1));
    EXPECT_TRUE(fields.DeleteFieldInMemory(fieldIdx, 0));
    EXPECT_FALSE(fields.IsFieldLoaded(fieldIdx));
    idx = -1;
    fieldIdx = -1;
}

// An edit of one property group: a field in memory takes it there, a field on disk has exactly that group
// rewritten in its property file.
TEST_F(TerrainQueryTest, EditingAFieldPropertyGroupChangesThatGroupOnly)
{
    if (IsSkipped())
        return;
    TempFolder tmp{"vyr_terrain_prop_"};
    std::vector<int> order;
    std::vector<char> bytes;
    writeFieldFile(tmp, order, bytes);
    CQelWorldField* field = fields.GetField(fieldIdx);
    const RwV3d at{-10, 0, 10};
    // The edit changes three groups at once, but each call names only one. What the other groups
    // hold in the argument must not reach the field.
    sQEL_FIELD_PROP edit = *field->GetProp();
    std::fill(edit.m_pBitProp.begin(), edit.m_pBitProp.end(), 0x4000u);
    std::snprintf(edit.m_acName, sizeof edit.m_acName, "123");
    edit.m_AmbientColor = RwRGBAReal{0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_TRUE(fields.SetAFieldProp(at, edit, eFIELD_PROP_BITPROP));
    EXPECT_EQ(fields.GetMapTileProp(at), 0x4000u);
    sQEL_FIELD_PROP now;
    ASSERT_TRUE(fields.GetAFieldProp(at, now));
    EXPECT_STREQ(now.m_acName, "null") << "one group at a time";
    ASSERT_TRUE(fields.SetAFieldProp(at, edit, eFIELD_PROP_NAME));
    ASSERT_TRUE(fields.GetAFieldProp(at, now));
    EXPECT_STREQ(now.m_acName, "123");

    // The properties are written out and then dropped from memory. From here on the same
    // SetAFieldProp call has to work on the file, which is the second half of the test.
    ASSERT_EQ(field->DeleteFieldIntoFile(fieldIdx), 1);
    field->DeleteFieldInMemory(fieldIdx);
    const std::string name = std::to_string(fieldIdx);
    const std::filesystem::path file = tmp.Path() / "world" / "fields" / ("wfif" + name) / ("wfpf" + name);
    auto read = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::vector<char> before = read();
    // The tile attributes take four bytes a tile and push back whatever follows them. With 256
    // tiles T is 1024, and the bytes allowed to change below are 1162 to 1261, a window of 100.
    const std::size_t T = 4 * static_cast<std::size_t>(CQelWorldField::GetFieldTileNum());
    ASSERT_EQ(before.size(), static_cast<std::size_t>(CQelWorldField::GetPropFileSize(CQelWorldField::GetFieldTileNum())));
    ASSERT_TRUE(fields.SetAFieldProp(at, edit, eFIELD_PROP_REALLIGHT));
    const std::vector<char> after = read();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        ++changed;
        EXPECT_TRUE(i >= 138 + T && i < 238 + T) << "byte " << i;
    }
    // Guards against an edit that wrote nothing, which would pass the loop above without a single
    // check.
    EXPECT_GT(changed, 0);
    ASSERT_TRUE(fields.GetAFieldProp(at, now));
    EXPECT_FLOAT_EQ(now.m_AmbientColor.green, 0.5f);
    // The attribute bits come from the earlier edit in memory and went to disk with the save, so
    // rewriting the light group has kept them.
    EXPECT_EQ(now.m_pBitProp.front(), 0x4000u);

    // A field that is neither in memory nor on disk has nothing to edit, and the call must say so
    // rather than create a file.
    std::filesystem::remove(file);
    EXPECT_FALSE(fields.SetAFieldProp(at, edit, eFIELD_PROP_REALLIGHT)) << "no file to edit";
    EXPECT_FALSE(fields.SetAFieldProp(RwV3d{-9000, 0, 10}, edit, eFIELD_PROP_NAME)) << "outside the world";
}

// The scheduled creation: one sub-element per block and sector, the meshes first, then the
// field's properties, then each kind for all four sectors; the result is the synchronous one.
TEST_F(TerrainQueryTest, AScheduledFieldLoadsBlockByBlockInKindOrder)
{
    if (IsSkipped())
        return;
    fields.DeleteInMemory(idx, 0);
    fields.GetField(fieldIdx)->DeleteFieldInMemory(fieldIdx);
    TempFolder tmp{"vyr_terrain_scheduled_"};
    std::vector<int> order;
    std::vector<char> bytes;
    writeFieldFile(tmp, order, bytes);

    CQelWSEFieldCreate create(&fields, fieldIdx);
    ASSERT_EQ(create.Begin(), 1);
    ASSERT_NE(create.GetFile(), nullptr);
    // Sixteen kinds for four sectors make 64 steps, and the field's properties add one.
    ASSERT_EQ(create.GetSubScheduleCount(), 65u);
    create.SetScheduleStep(SCHEDULE_STEP_SCHEDULING);
    std::vector<int> keys;
    float cost = 0.0f;
    const int timed = performaceChecker.GetCount();
    // The limit of 100 passes only keeps a queue that never empties from hanging the test; the run
    // needs 66. Cost and key are read before Scheduling because that call takes the first step off
    // the queue.
    for (int guard = 0; guard < 100; ++guard) {
        cost += create.GetUsedTime();
        if (CScheduleElement* pStep = create.GetFirstSubSchedule())
            keys.push_back(pStep->GetPrimaryKey());
        if (create.Scheduling() == 0)
            break;
    }
    // Sixty-six passes, the last one finding the queue empty, and sixty-five steps: 131 timings.
    EXPECT_EQ(performaceChecker.GetCount() - timed, 2 * 65 + 1) << "every pass and every step is timed";
    EXPECT_NEAR(cost, 1.0f + 0.01f + 4 * 1.84f, 1e-3f);
    EXPECT_EQ(create.GetSubScheduleCount(), 0u);
    EXPECT_FLOAT_EQ(create.GetUsedTime(), 0.0f) << "an empty sub-queue costs nothing";
    // Key 1 stands for the meshes and 99 for the property step; after them each key from 2 to 16
    // comes four times, once for each sector. The list has 4 + 1 + 60 = 65 entries, matching the
    // count above.
    std::vector<int> expected{1, 1, 1, 1, 99};
    for (int kind = 2; kind <= 16; ++kind)
        expected.insert(expected.end(), 4, kind);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(create.End(), 1);
    EXPECT_EQ(create.GetFile(), nullptr);
    for (int s : order)
        EXPECT_TRUE(fields.IsSectorLoaded(s)) << s;
    EXPECT_TRUE(fields.IsFieldLoaded(fieldIdx));
    EXPECT_NEAR(fields.GetWorldSectorHeight(RwV3d{-5, 0, 7}), terrainWorldPlane(-5, 7), 1e-4f);
    CQelWSEFieldCreate again(&fields, fieldIdx);
    EXPECT_EQ(again.Begin(), 0) << "a loaded field is not loaded twice";
    EXPECT_TRUE(fields.DeleteFieldInMemory(fieldIdx, 0));

    // Cancelled half-way: the file and the steps not run go with the element.
    {
        auto pCreate = std::make_unique<CQelWSEFieldCreate>(&fields, fieldIdx);
        ASSERT_EQ(pCreate->Begin(), 1);
        pCreate->SetScheduleStep(SCHEDULE_STEP_SCHEDULING);
        // Six passes run the four meshes, the properties and one step of the next kind, which
        // leaves 59. The element is then destroyed without End, and the field must still be
        // removable by the ordinary call.
        for (int i = 0; i < 6; ++i)
            pCreate->Scheduling();
        EXPECT_EQ(pCreate->GetSubScheduleCount(), 59u);
    }
    EXPECT_TRUE(fields.DeleteFieldInMemory(fieldIdx, 0));
    for (int s : order)
        EXPECT_FALSE(fields.IsSectorLoaded(s)) << s;

    // A sector file cut short in its second sector: the walk stops there and says so, naming the file.
    {
        std::string path = CQelWorldField::GetSectorFilePath(fieldIdx);
        // The stored path uses backslashes. They are turned round so that the filesystem library
        // finds the file on every platform, while the message below is compared with the path as
        // the field gives it.
        std::replace(path.begin(), path.end(), '\\', '/');
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // The four records are equally long, so 3/8 of the file is one and a half records and the
        // cut falls in the middle of the second.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) * 3 / 8);
        rwstest::ReportCapture reports;
        CQelWSEFieldCreate cut(&fields, fieldIdx);
        ASSERT_EQ(cut.Begin(), 1);
        EXPECT_LT(cut.GetSubScheduleCount(), 65u);
        const std::string said = reports.Text();
        EXPECT_NE(said.find("sector file " + CQelWorldField::GetSectorFilePath(fieldIdx) + ": sector "),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("is damaged or cut short"), std::string::npos) << said;
    }
    idx = -1;
    fieldIdx = -1;
}

// The indoor layout: no mesh and no property step; each of the eighteen kinds for all four sectors
// before the next, the preparation and the objects reading from the record's start.
TEST_F(TerrainQueryTest, AScheduledIndoorFieldLoadsEveryKindForAllSectorsInTurn)
{
    if (IsSkipped())
        return;
    fields.DeleteInMemory(idx, 0);
    fields.GetField(fieldIdx)->DeleteFieldInMemory(fieldIdx);
    TempFolder tmp{"vyr_terrain_indoor_"};
    SectorRecordWriter writer(8);
    SectorRecord record;
    record.indoor = true;
    // Two values unlike those expected of an untouched sector, read back after the load. They show
    // that the blocks were read at the right offsets, not just that the steps ran.
    record.cull = 1;
    record.tileTransparency = 7;
    std::vector<int> order;
    std::vector<char> bytes;
    writeFieldFile(tmp, order, bytes, [&] {
        const std::vector<std::uint8_t> one = writer.Bytes(record);
        return std::vector<char>(one.begin(), one.end());
    });

    CQelWSEFieldCreateIndoor create(&fields, fieldIdx);
    ASSERT_EQ(create.Begin(), 1);
    // Eighteen kinds for four sectors, with no extra step for the field's properties.
    ASSERT_EQ(create.GetSubScheduleCount(), 72u);
    create.SetScheduleStep(SCHEDULE_STEP_SCHEDULING);
    std::vector<int> keys;
    float cost = 0.0f;
    for (int guard = 0; guard < 100; ++guard) {
        cost += create.GetUsedTime();
        if (CScheduleElement* pStep = create.GetFirstSubSchedule())
            keys.push_back(pStep->GetPrimaryKey());
        if (create.Scheduling() == 0)
            break;
    }
    std::vector<int> expected;
    for (int kind = 1; kind <= 18; ++kind)
        expected.insert(expected.end(), 4, kind);
    EXPECT_EQ(keys, expected);
    EXPECT_NEAR(cost, 4 * 2.05f, 1e-3f);
    EXPECT_EQ(create.End(), 1);
    for (int s : order) {
        EXPECT_TRUE(fields.IsSectorLoaded(s)) << s;
        EXPECT_EQ(fields.GetSector(s)->m_bCull, 1) << "each block read where Begin found it";
        EXPECT_EQ(fields.GetSector(s)->m_bTileTransparency, 7);
    }
    EXPECT_EQ(fields.GetField(fieldIdx)->GetProp(), nullptr) << "indoor properties come from the blocks";
    // The sectors are unloaded one by one, as this load left no properties on the field.
    for (int s : order)
        fields.DeleteInMemory(s, 0);
    idx = -1;
    fieldIdx = -1;
}

// A terrain sector's atomic has no frame: unloading a sector destroys its
// atomic's frame, which must never be the world's. Drawn and culled in world
// space, its world sphere is its own.
TEST_F(TerrainQueryTest, ASectorsAtomicHasNoFrameToDestroyWithIt)
{
    if (IsSkipped())
        return;
    RpAtomic* atomic = fields.GetSector(idx)->m_pAtomic;
    ASSERT_NE(atomic, nullptr);
    ASSERT_NE(CQelPLGlobal::m_pRpWorld, nullptr);
    // Remembered before the unload, so that the comparison after it can tell whether the world
    // still has the very same frame.
    RwFrame* worldFrame = RpQelWorldGetFrame(CQelPLGlobal::m_pRpWorld);
    ASSERT_NE(worldFrame, nullptr);
    EXPECT_EQ(RpAtomicGetFrame(atomic), nullptr);
    const RwSphere* sphere = RpAtomicGetWorldBoundingSphere(atomic);
    ASSERT_NE(sphere, nullptr);
    // With no frame there is no transformation, so the world sphere equals the one stored in the
    // atomic. Its vertices are already in world coordinates.
    EXPECT_FLOAT_EQ(sphere->center.x, atomic->boundingSphere.center.x);
    EXPECT_FLOAT_EQ(sphere->center.z, atomic->boundingSphere.center.z);
    EXPECT_FLOAT_EQ(sphere->radius, atomic->boundingSphere.radius);
    fields.DeleteInMemory(idx, 0);
    EXPECT_EQ(RpQelWorldGetFrame(CQelPLGlobal::m_pRpWorld), worldFrame) << "the world keeps its frame";
    idx = -1;
}

TEST_F(TerrainQueryTest, TerrainMaterialsNameTheirSectorAndOthersNone)
{
    if (IsSkipped())
        return;
    CQelWorldSector* sector = fields.GetSector(idx);
    RpMaterial* terrain = RpGeometryGetMaterial(RpAtomicGetGeometry(sector->m_pAtomic), 0);
    ASSERT_NE(RpQelWorldGetSectorSplat(terrain), nullptr);
    EXPECT_EQ(*RpQelWorldGetSectorSplat(terrain), sector);
    RpMaterial* plain = RpMaterialCreate();
    // The function returns the address of the material's slot, which exists for a plain material
    // too. What is null here is the sector stored in it, so callers have to look at both levels.
    EXPECT_EQ(*RpQelWorldGetSectorSplat(plain), nullptr);
    EXPECT_FALSE(RpQelWorldSetSectorSplat(plain, nullptr));
    EXPECT_EQ(*RpQelWorldGetSectorSplat(plain), nullptr);

    // A copy between two terrain materials hands the source's layers to the destination's sector.
    CQelWorldSector other;
    // Constructor and destructor of the material layers are called by hand, because this sector
    // stands alone and is never loaded. Each call needs its partner before the object goes out of
    // scope.
    other.MaterialContructor();
    sRpQelWorldSectorSplat splat{&other};
    ASSERT_TRUE(RpQelWorldSetSectorSplat(plain, &splat));
    // One element with a value of its own, to be found at the same place in the other sector after
    // the copy.
    sector->m_TextureMatLayer[2][1][3][0] = 7.0f;
    // The destination comes first. Its slot still names the other sector at this point, which is
    // how the layers find their way there; afterwards the slot names the source's sector.
    CQelWorldSector::MaterialCopier(plain, terrain);
    EXPECT_EQ(*RpQelWorldGetSectorSplat(plain), sector);
    EXPECT_FLOAT_EQ(other.m_TextureMatLayer[2][1][3][0], 7.0f);
    other.MaterialDestructor(0);
    RpMaterialDestroy(plain);
}

TEST_F(TerrainQueryTest, TheMaterialPluginsCopyHandsTheLayersToTheDestinationsSector)
{
    if (IsSkipped())
        return;
    CQelWorldSector* sector = fields.GetSector(idx);
    RpMaterial* terrain = RpGeometryGetMaterial(RpAtomicGetGeometry(sector->m_pAtomic), 0);
    RpMaterial* plain = RpMaterialCreate();
    CQelWorldSector other;
    other.MaterialContructor();
    sRpQelWorldSectorSplat splat{&other};
    ASSERT_TRUE(RpQelWorldSetSectorSplat(plain, &splat));
    // Another element and value than in the direct copy, checking that the registered copy
    // function does the same work when the engine runs all plug-in copies.
    sector->m_TextureMatLayer[4][0][1][2] = 5.0f;
    // As the engine copies a material: every plug-in's copy, the terrain slot's among them.
    ASSERT_NE(_rwPluginRegistryCopyObject(&materialTKList, plain, terrain), nullptr);
    EXPECT_EQ(*RpQelWorldGetSectorSplat(plain), sector);
    EXPECT_FLOAT_EQ(other.m_TextureMatLayer[4][0][1][2], 5.0f);
    other.MaterialDestructor(0);
    RpMaterialDestroy(plain);
}

// A 32-bit texture of one colour.
RwTexture* terrainWorldTexture(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a)
{
    RwRaster* raster = RwRasterCreate(4, 4, 32, rwRASTERTYPETEXTURE | 0x500);
    std::uint8_t* p = RwRasterLock(raster, 0, rwRASTERLOCKWRITE);
    // Sixteen texels of four bytes in the order blue, green, red, alpha. They are written as one
    // run, which holds as long as a row of the 4 by 4 raster takes exactly 16 bytes.
    for (int i = 0; i < 16; ++i) {
        p[i * 4] = b;
        p[i * 4 + 1] = g;
        p[i * 4 + 2] = r;
        p[i * 4 + 3] = a;
    }
    RwRasterUnlock(raster);
    return RwTextureCreate(raster);
}

TEST_F(TerrainQueryTest, ASectorIsDrawnOncePerFrameBaseAndLayersInOnePassUnlessCulled)
{
    if (IsSkipped())
        return;
    ASSERT_NE(RpQelWorldGetTerrainPipeline(), nullptr);
    CQelWorldSector* sector = fields.GetSector(idx);
    ASSERT_EQ(sector->m_pAtomic->pipeline, RpQelWorldGetTerrainPipeline());
    // The base and layer 1 are complete, while layer 3 has no alpha map and must be left out. A
    // layer counts only when both of its textures are present.
    sector->m_pTextureBase = terrainWorldTexture(0, 0, 255, 255);
    sector->m_pTextureSplat[1] = terrainWorldTexture(0, 255, 0, 255);
    sector->m_pTextureAlpha[1] = terrainWorldTexture(255, 255, 255, 128);
    sector->m_pTextureSplat[3] = terrainWorldTexture(255, 0, 0, 255); // no alpha map: not drawn

    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    RwCameraSetFarClipPlane(camera, 300.0f);
    const RwV3d xAxis{1, 0, 0}, at{-16, 100, 16};
    RwFrameRotate(frame, &xAxis, 90, CombineReplace);
    RwFrameTranslate(frame, &at, CombinePostConcat);
    ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
    bgfx::noopLogClear();
    // Rendered twice in the same frame on purpose. The frame counter doesn't move between the
    // calls, so the second must add nothing to the log.
    RpQelWorldSectorRender(sector->m_pWorldSector);
    RpQelWorldSectorRender(sector->m_pWorldSector);
    RwCameraEndUpdate(camera);
    rwgpuPresent();
    const auto& submits = bgfx::noopLog().submits;
    ASSERT_EQ(submits.size(), 1u) << "the base and the one layer with both textures in one pass, once per frame";
    EXPECT_EQ(submits[0].numIndices, static_cast<std::uint32_t>(g_sQelWorldParam.WorldSectorPolyNum) * 3);
    EXPECT_EQ(sector->m_bCulled, 0);

    struct Case {
        const char* what;
        int cull;
        float angle;
    };
    // One case for each reason to cull. The second switches the sector's own flag off again, so
    // only the view direction can be what hides it.
    for (Case c : {Case{"its cull switch", 1, 90}, Case{"a camera looking up", 0, -90}}) {
        sector->m_bCull = c.cull;
        RwFrameRotate(frame, &xAxis, c.angle, CombineReplace);
        RwFrameTranslate(frame, &at, CombinePostConcat);
        // A new frame number is needed for each case. Otherwise the empty log could simply mean
        // that the sector had already been drawn in this frame.
        ++RwEngineInstance->renderFrameCount;
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        bgfx::noopLogClear();
        RpQelWorldSectorRender(sector->m_pWorldSector);
        RwCameraEndUpdate(camera);
        rwgpuPresent();
        EXPECT_TRUE(bgfx::noopLog().submits.empty()) << c.what;
        EXPECT_EQ(sector->m_bCulled, 1) << c.what;
    }
    sector->m_bCull = 0;
    RwRasterDestroy(camera->frameBuffer);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
}

// On a device of eight texture stages the first pass draws the base and up to two layers, each
// further layer a pass of its own, every pass blended by its alpha; but the first pass of an opaque
// tile whose base and first two layers have full alpha in every texel draws unblended, as blending
// it would change nothing.
TEST_F(TerrainQueryTest, OnEightStagesAPassDrawsTheBaseAndTwoLayersThenOneLayerEach)
{
    if (IsSkipped())
        return;
    CQelWorldSector* sector = fields.GetSector(idx);
    RwTexture* opaqueBase = terrainWorldTexture(0, 0, 255, 255);
    // Alpha 254 is one step short of full, the smallest difference that still has to turn blending
    // on.
    RwTexture* translucentBase = terrainWorldTexture(0, 0, 255, 254);
    RwTexture* translucentSplat = terrainWorldTexture(0, 255, 0, 200);
    for (int layer = 0; layer < 5; ++layer) {
        sector->m_pTextureSplat[layer] = terrainWorldTexture(0, 255, 0, 255);
        sector->m_pTextureAlpha[layer] = terrainWorldTexture(255, 255, 255, 128);
    }
    // The cases empty slots of the sector, so these arrays keep the original pointers to refill
    // them from. They must be as long as the sector's own arrays, which are copied whole.
    RwTexture* splats[5];
    RwTexture* alphas[5];
    std::copy(std::begin(sector->m_pTextureSplat), std::end(sector->m_pTextureSplat), splats);
    std::copy(std::begin(sector->m_pTextureAlpha), std::end(sector->m_pTextureAlpha), alphas);
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    RwCameraSetFarClipPlane(camera, 300.0f);
    const RwV3d xAxis{1, 0, 0}, at{-16, 100, 16};
    RwFrameRotate(frame, &xAxis, 90, CombineReplace);
    RwFrameTranslate(frame, &at, CombinePostConcat);
    struct Case {
        const char* what;
        int layers;
        int translucentLayer; // -1 none
        bool translucentBase;
        bool transparentTile;
        // One pass for the base and up to two layers, then one for each further layer: three
        // layers take 2 passes and five take 4.
        std::size_t passes;
        bool firstBlended;
    };
    const Case cases[] = {
        {"no layer", 0, -1, false, false, 1, false},
        {"one layer", 1, -1, false, false, 1, false},
        {"two layers", 2, -1, false, false, 1, false},
        {"three layers", 3, -1, false, false, 2, false},
        {"five layers", 5, -1, false, false, 4, false},
        {"a base short of full alpha", 2, -1, true, false, 1, true},
        {"a translucent layer in the first pass", 2, 1, false, false, 1, true},
        {"a translucent layer in a later pass", 3, 2, false, false, 2, false},
        {"a transparent tile", 3, -1, false, true, 2, true},
    };
    for (const Case& c : cases) {
        sector->m_pTextureBase = c.translucentBase ? translucentBase : opaqueBase;
        sector->m_bTileTransparency = c.transparentTile ? 1 : 0;
        for (int layer = 0; layer < 5; ++layer) {
            // Layers beyond the case's count lose their splat texture but keep the alpha map,
            // which is enough to leave them out. The named layer gets the translucent texture
            // instead of its own.
            sector->m_pTextureSplat[layer] =
                layer >= c.layers ? nullptr : layer == c.translucentLayer ? translucentSplat : splats[layer];
            sector->m_pTextureAlpha[layer] = alphas[layer];
        }
        ++RwEngineInstance->renderFrameCount;
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        bgfx::noopLogClear();
        RpQelWorldSectorRender(sector->m_pWorldSector);
        RwCameraEndUpdate(camera);
        rwgpuPresent();
        const auto& submits = bgfx::noopLog().submits;
        ASSERT_EQ(submits.size(), c.passes) << c.what;
        // Passes after the first are always blended, because each is laid over what is already
        // drawn. Only the first depends on the case.
        for (std::size_t pass = 0; pass < submits.size(); ++pass)
            EXPECT_EQ((submits[pass].state & BGFX_STATE_BLEND_MASK) != 0, pass > 0 || c.firstBlended)
                << c.what << ", pass " << pass;
    }
    // The sector lets go of the two translucent textures before they are destroyed, and gets its
    // full set of layers back.
    sector->m_pTextureBase = opaqueBase;
    sector->m_bTileTransparency = 0;
    RwTextureDestroy(translucentBase);
    RwTextureDestroy(translucentSplat);
    std::copy(std::begin(splats), std::end(splats), sector->m_pTextureSplat);
    RwRasterDestroy(camera->frameBuffer);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
}

// The render callback receives nothing but the atomic, so the count has to be kept outside it. The
// test sets it to zero before use.
int g_terrainWorldDraws = 0;
RpAtomic* terrainWorldCountDraw(RpAtomic* atomic)
{
    ++g_terrainWorldDraws;
    return atomic;
}

TEST_F(TerrainQueryTest, AnAtomicInSeveralSectorsIsDrawnOnceAndTranslucentOnesAreSorted)
{
    if (IsSkipped())
        return;
    // A quad from x = -48 to -8 at z = 8 to 24: in two sectors of the row.
    RpGeometry* g = RpGeometryCreate(4, 2, GeometryPositions);
    RpMaterial* m = RpMaterialCreate();
    RwV3d* v = RpGeometryGetMorphTarget(g, 0)->verts;
    v[0] = {-48, 5, 8};
    v[1] = {-8, 5, 8};
    v[2] = {-48, 5, 24};
    v[3] = {-8, 5, 24};
    RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, 2, 1);
    RpGeometryTriangleSetVertexIndices(g, &g->triangles[1], 1, 2, 3);
    RpGeometryTriangleSetMaterial(g, &g->triangles[0], m);
    RpGeometryTriangleSetMaterial(g, &g->triangles[1], m);
    RpMorphTargetCalcBoundingSphere(RpGeometryGetMorphTarget(g, 0), &RpGeometryGetMorphTarget(g, 0)->boundingSphere);
    RpGeometryUnlock(g);
    RpMaterialDestroy(m);
    RpClump* clump = RpClumpCreate();
    RwFrame* frame = RwFrameCreate();
    RpClumpSetFrame(clump, frame);
    RpAtomic* atomic = RpAtomicCreate();
    RpAtomicSetGeometry(atomic, g, 0);
    RpGeometryDestroy(g);
    RpAtomicSetFrame(atomic, frame);
    RpClumpAddAtomic(clump, atomic);
    RpWorldAddClump(world, clump);
    // Frame changes are only collected until they are synchronised. Without this call the atomic
    // would not yet be tied to the two sectors it crosses, and the walks below would not find it.
    _rwFrameSyncDirty();
    atomic->renderCallBack = terrainWorldCountDraw;

    std::vector<RpWorldSector*> crossed;
    // One point on each side of x = -32, the border that the quad crosses, gives the two sectors.
    for (float x : {-40.0f, -16.0f})
        crossed.push_back(fields.GetSector(fields.GetSectorIdx(RwV3d{x, 0, 16}))->m_pWorldSector);
    g_terrainWorldDraws = 0;
    ++RwEngineInstance->renderFrameCount;
    for (RpWorldSector* s : crossed)
        QelWorldSectorAtomicCallback(s, nullptr);
    EXPECT_EQ(g_terrainWorldDraws, 1) << "drawn from the first sector, stamped for the second";

    CQelPLAtomicSorterContainter sorter;
    sorter.Crete();
    sorter.Reset();
    // This flag marks the atomic as translucent, which sends it to the sorter instead of drawing
    // it at once.
    RpQelAtomicSetFlag(atomic, 0x10000);
    ++RwEngineInstance->renderFrameCount;
    for (RpWorldSector* s : crossed)
        QelWorldSectorAtomicCallback(s, nullptr);
    EXPECT_EQ(g_terrainWorldDraws, 1) << "a translucent atomic waits for the sorted pass";
    // The two lists are added because it doesn't matter here which side of the water the atomic
    // falls on. One entry in total shows that the second sector didn't queue it again.
    EXPECT_EQ(sorter.GetUnderWater()->uiCount + sorter.GetOverWater()->uiCount, 1u);
    sorter.Destroy();

    RpWorldRemoveClump(world, clump);
    RpClumpDestroy(clump);
}

TEST(TerrainWorldLerpTest, EnvironmentValuesMoveTowardTheirTarget)
{
    // The third argument is the time left and the fourth the whole duration: with all of it left
    // the result is the start value, with none left the target. Half way from 250 to 10 gives 130,
    // so a falling byte must not wrap round.
    EXPECT_EQ(RpQelWorldUInt8PropLerp(10, 250, 3.0f, 3.0f), 10);
    EXPECT_EQ(RpQelWorldUInt8PropLerp(10, 250, 0.0f, 3.0f), 250);
    EXPECT_EQ(RpQelWorldUInt8PropLerp(250, 10, 1.5f, 3.0f), 130);
    // When the two values differ in sign the result doesn't lie on the straight line between them.
    // Half way from -1 to 5 would be 2 and from 1 to -5 it would be -2, yet both give 0. With
    // equal signs, 1 to 5 gives the ordinary 3.
    EXPECT_FLOAT_EQ(RpQelWorldRealPropLerp(-1.0f, 5.0f, 1.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(RpQelWorldRealPropLerp(1.0f, -5.0f, 1.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(RpQelWorldRealPropLerp(1.0f, 5.0f, 1.0f, 2.0f), 3.0f);
    // A zero duration is already over, not a division by zero.
    EXPECT_FLOAT_EQ(RpQelWorldRealPropLerp(1.0f, 5.0f, 0.0f, 0.0f), 5.0f);
}

TEST_F(TerrainQueryTest, AFullyFoggedSectorDrawsOnlyItsUntexturedBase)
{
    if (IsSkipped())
        return;
    CQelWorldSector* sector = fields.GetSector(idx);
    sector->m_pTextureBase = terrainWorldTexture(0, 0, 255, 255);
    sector->m_pTextureSplat[1] = terrainWorldTexture(0, 255, 0, 255);
    sector->m_pTextureAlpha[1] = terrainWorldTexture(255, 255, 255, 128);
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    RwCameraSetFarClipPlane(camera, 300.0f);
    const RwV3d xAxis{1, 0, 0}, at{-16, 100, 16};
    RwFrameRotate(frame, &xAxis, 90, CombineReplace);
    RwFrameTranslate(frame, &at, CombinePostConcat);
    struct Case {
        // The sector counts as fully fogged when even its nearest point lies beyond the fog's end.
        // With a distance of about 100 and a radius of about 23 that point is some 77 away: past
        // 50, but well short of 200.
        float fogEnd;
        int fogged;
        std::size_t draws;
    };
    // The sector lies about 100 below the camera; its sphere's radius is about 23.
    for (Case c : {Case{50.0f, 1, 1u}, Case{200.0f, 0, 1u}}) {
        ++RwEngineInstance->renderFrameCount;
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        DWORD bits = 0;
        // Render states are 32-bit integers, so the float's bits are copied over. A conversion by
        // value would pass the number 50 in place of the bits of 50.0f.
        std::memcpy(&bits, &c.fogEnd, sizeof bits);
        RwD3D9SetRenderState(37, bits);
        bgfx::noopLogClear();
        RpQelWorldSectorRender(sector->m_pWorldSector);
        RwCameraEndUpdate(camera);
        rwgpuPresent();
        EXPECT_EQ(sector->m_bFullFogged, c.fogged) << c.fogEnd;
        EXPECT_EQ(bgfx::noopLog().submits.size(), c.draws) << c.fogEnd;
    }
    // Drawn after what left vertex alpha on (the sky's cloud layers), a fogged opaque tile's base is opaque:
    // the renderer may then leave out what it covers. A tile with transparency blends by its vertices.
    for (int transparency : {0, 1}) {
        sector->m_bTileTransparency = transparency;
        ++RwEngineInstance->renderFrameCount;
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        const float fogEnd = 50.0f;
        DWORD bits = 0;
        std::memcpy(&bits, &fogEnd, sizeof bits);
        RwD3D9SetRenderState(37, bits);
        // Leaves alpha on before the draw, as another renderer might, and is taken back afterwards
        // so that the next case starts from the same state.
        UpdateAlphaState(1);
        bgfx::noopLogClear();
        RpQelWorldSectorRender(sector->m_pWorldSector);
        UpdateAlphaState(0);
        RwCameraEndUpdate(camera);
        rwgpuPresent();
        ASSERT_FALSE(bgfx::noopLog().submits.empty()) << transparency;
        EXPECT_EQ((bgfx::noopLog().submits[0].state & BGFX_STATE_BLEND_MASK) != 0, transparency != 0);
    }
    sector->m_bTileTransparency = 0;
    RwRasterDestroy(camera->frameBuffer);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
}

TEST_F(TerrainQueryTest, TheCamerasFrustumListsTheLoadedSectorsInView)
{
    if (IsSkipped())
        return;
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    RwCameraSetFarClipPlane(camera, 300.0f);
    // The camera must belong to the world, as its list of sectors in view is gathered for the
    // world it is in. It is taken out again before it is destroyed.
    RpWorldAddCamera(world, camera);
    const RwV3d xAxis{1, 0, 0};
    CQelPLGlobal::SetActiveCamera(camera);
    struct Case {
        const char* what;
        RwV3d at;
        bool listed;
    };
    for (const Case& c :
         {Case{"above the sector", {-16, 100, 16}, true}, Case{"above a far corner", {400, 100, -400}, false}}) {
        RwFrameRotate(frame, &xAxis, 90.0f, CombineReplace);
        RwFrameTranslate(frame, &c.at, CombinePostConcat);
        // The camera's sectors in view are collected as its frame is synchronised for drawing.
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        RwCameraEndUpdate(camera);
        fields.UpdateVisibleSectors();
        const bool listed =
            std::find(g_vecVisibleSectors.begin(), g_vecVisibleSectors.end(), idx) != g_vecVisibleSectors.end();
        EXPECT_EQ(listed, c.listed) << c.what;
        for (int s : g_vecVisibleSectors)
            EXPECT_TRUE(fields.IsSectorLoaded(s)) << "only sectors with a terrain record: " << s;
    }
    CQelPLGlobal::SetActiveCamera(nullptr);
    // The list is global and would otherwise carry this test's sector indices over into the next
    // one.
    g_vecVisibleSectors.clear();
    RpWorldRemoveCamera(world, camera);
    RwRasterDestroy(camera->frameBuffer);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
}

// A loaded sector is readied for drawing before any frame draws it, a few a
// frame while walking, and the next draw instances nothing more.
TEST_F(TerrainQueryTest, ALoadedSectorIsReadiedBeforeItsFirstDraw)
{
    if (IsSkipped())
        return;
    RpGeometry* geometry = RpAtomicGetGeometry(fields.GetSector(idx)->m_pAtomic);
    ASSERT_NE(geometry, nullptr);
    // An empty entry means the geometry has not been instanced. This has to hold first, or finding
    // an entry afterwards would prove nothing about the readying.
    ASSERT_EQ(geometry->repEntry, nullptr) << "never drawn";
    fields.PrepareSectorsAhead();
    ASSERT_NE(geometry->repEntry, nullptr);
    RwResEntry* readied = geometry->repEntry;
    // The second request finds the work done and returns false, so a caller can use the answer to
    // count what it really readied in a frame.
    EXPECT_FALSE(RpQelWorldSectorPrepare(fields.GetSector(idx)->m_pWorldSector)) << "once is enough";
    RwCamera* camera = makeCamera();
    RpWorldAddCamera(world, camera);
    ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
    RpQelWorldSectorRender(fields.GetSector(idx)->m_pWorldSector);
    RwCameraEndUpdate(camera);
    EXPECT_EQ(geometry->repEntry, readied) << "the draw used what was readied";
    RpWorldRemoveCamera(world, camera);
    destroyCamera(camera);
}

// The readying looks only at sectors loaded since the last frame: once all
// are readied a frame looks at none, and a sector loaded again is readied
// again.
TEST_F(TerrainQueryTest, OnlySectorsLoadedSinceAreLookedAtForReadying)
{
    if (IsSkipped())
        return;
    ASSERT_EQ(fields.m_vecSectorsToPrepare, std::vector<int>{idx}) << "the load queued its sector";
    fields.PrepareSectorsAhead();
    EXPECT_TRUE(fields.m_vecSectorsToPrepare.empty());
    fields.PrepareSectorsAhead();
    EXPECT_TRUE(fields.m_vecSectorsToPrepare.empty()) << "nothing new, nothing looked at";

    // Unloading and loading again makes a new atomic and a new geometry, so the earlier readying
    // doesn't carry over and the sector has to be queued once more.
    fields.DeleteInMemory(idx, 0);
    auto file = planeRecord();
    fields.CreateFromFile(texInfo, idx, file.get());
    ASSERT_TRUE(fields.IsSectorLoaded(idx));
    RpGeometry* geometry = RpAtomicGetGeometry(fields.GetSector(idx)->m_pAtomic);
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->repEntry, nullptr) << "a new load";
    fields.PrepareSectorsAhead();
    EXPECT_NE(geometry->repEntry, nullptr) << "the sector loaded again is readied again";
    EXPECT_TRUE(fields.m_vecSectorsToPrepare.empty());
}

// The heat haze's look through the frustum: an area of the sector under the
// camera is found, unless its visible distance stops short of it or the
// camera looks elsewhere.
TEST_F(TerrainQueryTest, TheFirstHeatHazeAreaInViewGivesItsSettings)
{
    if (IsSkipped())
        return;
    RwCamera* camera = makeCamera();
    RwFrame* frame = RwCameraGetFrame(camera);
    RpWorldAddCamera(world, camera);
    CQelPLHeatHazeObject area;
    // The area lies flat around (-16, 16), straight below the camera of the first two cases. At a
    // height of 100 it is inside a visible distance of 300 and outside one of 50.
    const RwV3d corners[4] = {{-20, 0, 12}, {-12, 0, 12}, {-12, 0, 20}, {-20, 0, 20}};
    sQEL_HEATHAZE settings;
    settings.m_fExtent = 0.75f;
    settings.m_bEnable = 1;
    std::vector<CQelPLHeatHazeObject*>& areas = fields.GetSector(idx)->m_vecQelPLEntityHeatHaze;
    // The sector keeps a bare pointer to an object on this test's stack, so the list is emptied
    // below, before the area goes out of scope and the sector is unloaded.
    areas.push_back(&area);
    const RwV3d xAxis{1, 0, 0};
    struct Case {
        const char* what;
        RwV3d at;
        float visible;
        bool found;
    };
    for (const Case& c : {Case{"above it", {-16, 100, 16}, 300.0f, true},
                          Case{"above it, seen only within 50", {-16, 100, 16}, 50.0f, false},
                          Case{"above a far corner", {400, 100, -400}, 300.0f, false}}) {
        SCOPED_TRACE(c.what);
        area.SetArea(corners, c.visible, settings);
        RwFrameRotate(frame, &xAxis, 90.0f, CombineReplace);
        RwFrameTranslate(frame, &c.at, CombinePostConcat);
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        RwCameraEndUpdate(camera);
        // A fresh walk for every case, starting with nothing found, so a hit can't be carried over
        // from the case before.
        SHeatHazeWalk walk{AW_HEIGHTFIELD, &fields, nullptr};
        RwCameraForAllSectorsInFrustum(camera, &GetFirstHeatHazeObject, &walk);
        ASSERT_EQ(walk.pFound != nullptr, c.found);
        if (c.found) {
            EXPECT_FLOAT_EQ(walk.pFound->m_fExtent, 0.75f);
        }
    }
    areas.clear();
    RpWorldRemoveCamera(world, camera);
    destroyCamera(camera);
}

TEST_F(TerrainQueryTest, WorldLightsColourAPointBoxFirstThenSpheresOverTheFieldColour)
{
    if (IsSkipped())
        return;
    CQelWorldSector* sector = fields.GetSector(idx);
    // Five units from the sphere's centre and half its radius of 10, so the sphere has a weight of
    // one half here. Red over white then gives 255 and twice 127.5, rounded to 128.
    const RwV3d p{-16.0f, 0.0f, 16.0f};
    RwRGBA out{};
    ASSERT_TRUE(fields.GetWorldLightColor(p, &out, 0));
    EXPECT_EQ((std::array<int, 4>{out.red, out.green, out.blue, out.alpha}), (std::array<int, 4>{255, 255, 255, 255}))
        << "no light: the neutral field colour";
    EXPECT_FALSE(fields.GetWorldLightColor(RwV3d{5000.0f, 0.0f, 0.0f}, &out, 0));

    // Made as the sector loader makes them: from their creation parameters.
    RwV3d spherePos{-16.0f, 0.0f, 21.0f};
    SPLWorldLightCreateParam sphereParam;
    sphereParam.pPos = &spherePos;
    sphereParam.sColor = RwRGBA{255, 0, 0, 255};
    sphereParam.fRadius = 10.0f;
    CQelPLWorldLight_Sphere sphere;
    sphere.Create(&sphereParam);
    sector->m_vecQelPLEntityWorldLight_Sphere.push_back(&sphere);
    RwV3d lampPos{-16.0f, 0.0f, 16.0f};
    SPLLightObjectCreateParam lampParam;
    lampParam.pPos = &lampPos;
    lampParam.sColor = RwRGBAReal{0.0f, 0.0f, 0.0f, 1.0f};
    lampParam.fRadius = 4.0f;
    lampParam.iLightType = LightPoint;
    lampParam.bRealLight = 1;
    lampParam.bWorldLight = 1;
    CQelPLLightObject lamp;
    lamp.Create(&lampParam);
    // Only a light in the engine world tints what stands in it.
    ASSERT_NE(lamp.GetLight(), nullptr);
    RwRGBA unlit{};
    // The lamp is listed in the sector but not yet in the engine world, and the result is still
    // the sphere's alone. Once it is added below, the black lamp takes over at its centre.
    sector->m_vecQelPLEntityLightObject.push_back(&lamp);
    ASSERT_TRUE(fields.GetWorldLightColor(p, &unlit, 0));
    EXPECT_EQ((std::array<int, 3>{unlit.red, unlit.green, unlit.blue}), (std::array<int, 3>{255, 128, 128}));
    RpWorldAddLight(fields.GetWorld(), lamp.GetLight());
    RwV3d boxPos{-16.0f, 0.0f, 16.0f};
    SPLWorldLightCreateParam boxParam;
    boxParam.pPos = &boxPos;
    boxParam.sColor = RwRGBA{0, 0, 255, 255};
    // Turned by 45 degrees, the box reaches about 1.41 along the axes instead of 1, but no longer
    // covers its old corners. The point 1.3 along z is inside only because of the turn, and the
    // one at (0.9, 0.9) is outside only because of it.
    boxParam.vRotate = RwV3d{0.0f, 45.0f, 0.0f};
    boxParam.vScale = RwV3d{2.0f, 2.0f, 2.0f};
    CQelPLWorldLight_Box box;
    box.Create(&boxParam);
    struct Case {
        const char* what;
        RwV3d pos;
        bool withLamp, withBox;
        std::array<int, 3> rgb;
    };
    // In the last case the point is about 4.2 from the sphere's centre. White keeps a share of
    // about 0.42, and 255 times that is 107. The box case has the lamp switched on as well,
    // showing that a box decides before the other lights.
    const Case cases[] = {
        {"half way to the sphere's rim: half its red over white", p, false, false, {255, 128, 128}},
        {"the light object at its centre blends over the sphere's result", p, true, false, {0, 0, 0}},
        {"inside the turned box: its own colour", RwV3d{-16.0f, 0.0f, 17.3f}, true, true, {0, 0, 255}},
        {"outside the turned box's corner: the sphere alone", RwV3d{-15.1f, 0.0f, 16.9f}, false, true, {255, 107, 107}},
    };
    for (const Case& c : cases) {
        sector->m_vecQelPLEntityLightObject.clear();
        sector->m_vecQelPLEntityWorldLight_Box.clear();
        if (c.withLamp)
            sector->m_vecQelPLEntityLightObject.push_back(&lamp);
        if (c.withBox)
            sector->m_vecQelPLEntityWorldLight_Box.push_back(&box);
        ASSERT_TRUE(fields.GetWorldLightColor(c.pos, &out, 0)) << c.what;
        EXPECT_EQ((std::array<int, 3>{out.red, out.green, out.blue}), c.rgb) << c.what;
    }

    // The light leaves the world while the lamp that owns it still exists. The lists are emptied
    // as well, since they point at objects on this test's stack.
    RpWorldRemoveLight(fields.GetWorld(), lamp.GetLight());
    // A grey shadow of level 180 scales by its own components.
    sector->m_vecQelPLEntityLightObject.clear();
    sector->m_vecQelPLEntityWorldLight_Box.clear();
    sector->m_vecQelPLEntityWorldLight_Sphere.clear();
    // The last argument of GetWorldLightColor, 0 until now, brings the shadow in when it is 1.
    // Each component is 0xB4, or 180, and scales the neutral 255 to 180.
    sector->m_pQelWorldShadow->m_Color = 0xFFB4B4B4u;
    ASSERT_TRUE(fields.GetWorldLightColor(p, &out, 1));
    EXPECT_EQ((std::array<int, 3>{out.red, out.green, out.blue}), (std::array<int, 3>{180, 180, 180}));
}

TEST_F(TerrainQueryTest, TheShadowsTextureMatrixFollowsTheCamera)
{
    if (IsSkipped())
        return;
    CQelWorldShadow shadow;
    shadow.m_fExtent = 8.0f;
    // An identity light matrix leaves world coordinates unchanged, so the expected texture
    // coordinates depend only on the camera and the extent.
    for (int i = 0; i < 4; ++i)
        shadow.m_matLight[i][i] = 1.0f;
    // A mark that no update would leave by chance. It shows that Update returns without writing as
    // long as the shadow has no texture.
    shadow.m_matTex[0][0] = 42.0f;
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    const RwV3d eye{3, 0, 0};
    RwFrameTranslate(frame, &eye, CombineReplace);
    CQelPLGlobal::SetActiveCamera(camera);
    shadow.Update();
    EXPECT_EQ(shadow.m_matTex[0][0], 42.0f) << "no texture: untouched";
    // Update reads no texel: any texture pointer marks a shadow that has one.
    int stand = 0;
    shadow.m_pTexture = reinterpret_cast<RwTexture*>(&stand);
    shadow.Update();
    // The false pointer is taken out straight after the update, before the shadow's destruction
    // could try to release it as a texture.
    shadow.m_pTexture = nullptr;
    // Camera-space (cx, cy, cz) is world (3 - cx, cy, cz); a projector point (x, y) lands on (0.5 - x/16, 0.5 - y/16).
    auto uv = [&](float cx, float cy, float cz) {
        const auto& m = shadow.m_matTex;
        return std::array<float, 2>{cx * m[0][0] + cy * m[1][0] + cz * m[2][0] + m[3][0],
                                    cx * m[0][1] + cy * m[1][1] + cz * m[2][1] + m[3][1]};
    };
    // Camera x = 3 is world x = 0, the projector's axis, hence the texture's middle. The factor of
    // 1/16 is one over twice the extent of 8, so the texture spans -8 to 8.
    EXPECT_NEAR(uv(3, 0, 0)[0], 0.5f, 1e-5f) << "the projector's centre";
    EXPECT_NEAR(uv(3, 0, 0)[1], 0.5f, 1e-5f);
    EXPECT_NEAR(uv(-5, 0, 0)[0], 0.0f, 1e-5f) << "world x = 8, the texture's edge";
    EXPECT_NEAR(uv(3, -8, 0)[1], 1.0f, 1e-5f) << "world y = -8";
    // The last column stays (0, 0, 0, 1) in the places checked, so no perspective division creeps
    // into the coordinates.
    EXPECT_EQ(shadow.m_matTex[3][3], 1.0f);
    EXPECT_EQ(shadow.m_matTex[0][3], 0.0f);
    CQelPLGlobal::SetActiveCamera(nullptr);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
}

TEST(QelTestLineSphereTest, SegmentsMeetOrMissTheSphere)
{
    const RwSphere sphere{{0, 0, 0}, 1};
    struct Case {
        RwV3d a, b;
        bool meets;
    };
    // Touching counts as a hit, and a segment of no length is treated as a point. The segment from
    // 2 to 5 tells a test of the segment from one of the infinite line, which would pass through
    // the sphere.
    const Case cases[] = {
        {{-5, 0, 0}, {5, 0, 0}, true},                                       // through the centre
        {{-5, 1, 0}, {5, 1, 0}, true},                                       // touching
        {{-5, 1.1f, 0}, {5, 1.1f, 0}, false}, {{2, 0, 0}, {5, 0, 0}, false}, // the line would, the segment stops short
        {{0.5f, 0, 0}, {0.5f, 0, 0}, true},                                  // a point inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(QelTestLineSphere(&c.a, &c.b, &sphere), c.meets) << c.a.x << "," << c.a.y;
}

} // namespace
