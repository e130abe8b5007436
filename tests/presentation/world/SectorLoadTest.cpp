// Sector records read into a sector and written back: the loaders end where
// the skippers do, the terrain mesh follows the heights, and a loaded record
// is written back byte for byte.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/entities/QelPLDecalVolume.h"
#include "presentation/world/object/QelPLDojo.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGameProperty.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/environment/QelPLShoreLine.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/world/environment/QelPLSoundBGM.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/environment/QelPLWater.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/world/environment/QelPLWorldLight_Box.h"
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/engine/SceneModelFixture.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using namespace vyr::tools;

// The trace lines written while a test looks.
std::string& sectorLoadTraces()
{
    // The buffer outlives each test and keeps growing, so a test that counts lines has to clear it
    // before the load it looks at.
    static std::string text;
    // A static initialiser runs once, so the callback is registered on the first call only.
    // Registering it on each call would append every trace line several times and spoil the
    // counts.
    static const bool added = [] {
        RWS::trace_dbg().GetBuffer().AddOutputCallback([](const char* line) { sectorLoadTraces() += line; });
        return true;
    }();
    (void)added;
    return text;
}

// Counts occurrences of the text rather than line breaks, so a line that holds it twice counts
// twice.
std::size_t sectorLoadCount(const std::string& text, const std::string& what)
{
    std::size_t lines = 0;
    // The search resumes one character after each hit, not after the whole match, so overlapping
    // hits count too: "aa" is found twice in "aaa".
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; ++at)
        ++lines;
    return lines;
}

// Closes the stream when its owner goes out of scope, which also removes a file made by tmpfile.
// unique_ptr does not call the deleter for a null pointer.
struct SectorLoadFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using SectorLoadFile = std::unique_ptr<FILE, SectorLoadFileCloser>;

// Puts the bytes into a temporary file and returns it positioned at 0, so a later ftell is
// directly an offset into the given bytes.
SectorLoadFile sectorLoadFileOf(const std::vector<std::uint8_t>& bytes)
{
    SectorLoadFile file(std::tmpfile());
    // The data pointer of an empty vector may be null, so nothing is written for it. The
    // cut-record test depends on this with a record of 0 bytes.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    // Besides going back to the start, the rewind is what C requires between writing and reading
    // on the same stream.
    std::rewind(file.get());
    return file;
}

// Reads the whole file whatever its current position and leaves the position at the end. A caller
// that wants to read the file again must rewind it first.
std::vector<std::uint8_t> sectorLoadBytesOf(FILE* pFile)
{
    std::vector<std::uint8_t> bytes;
    std::rewind(pFile);
    // The character is kept as an int so that a data byte of 0xFF stays distinct from EOF. In a
    // char the two could compare equal and cut the result short.
    for (int c; (c = std::fgetc(pFile)) != EOF;)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

// Builds a record with something in every block, using values that differ from one another so that
// a swapped or shifted field shows. Several tests check these exact numbers and names, so a change
// here must be followed there.
SectorRecord sectorLoadRich(bool indoor)
{
    SectorRecord r;
    r.indoor = indoor;
    // Layers 0 and 3 cover both settings of the flag: the first loads with an alpha texture, the
    // second with its name but no alpha texture. Layers 1 and 2 stay at their defaults.
    r.layers[0] = SectorLayer{"grass.dds", true};
    r.layers[3] = SectorLayer{"rock.dds", false};
    SectorObject tree;
    tree.property = "tree_01";
    tree.type = 1;
    // A serial id of 0 would take the world's next one when written.
    tree.values[1] = 7;
    tree.shadows = {SectorShadowEntry{"tree_shadow", 4}};
    tree.lights = {SectorLightAttach{"lamp"}};
    tree.hasLightmap = true;
    tree.lightmapAtomics = {SectorLightmapAtomic{true, "trunk", "lm_0", {{0, 0}, {1, 1}}}};
    r.objects = {tree};
    r.water = SectorWater{12.0f, 8, true, SectorWaterLook{0xA0336699u, 5, 6, 0.5f, 2.0f, 1}};
    r.shadow = SectorProjectedShadow{8};
    r.effects = {{"fire", {1, 2, 3}}};
    r.sounds = {{"bird.wav", {3, 0, 4}, 0.5f, 6.0f, 30.0f}};
    r.bgmSounds = {{"night.ogg", {0, 0, 0}}};
    r.cull = 1;
    r.tileTransparency = 7;
    r.shoreLine = SectorShoreLine{"shore_a", 6};
    r.decals = {{"w_flower", {5, 0, 5}}};
    // The first set has three plants, the second none, so the count of 0 inside a set is read as
    // well. Both sets are expected in the sector after loading.
    r.plants = {SectorPlantSet{3, {0, 5, 17}}, SectorPlantSet{9, {}}};
    r.lightSpheres = 2;
    r.lightBoxes = 1;
    // The flags a loaded occluder keeps: every kind of asker.
    r.occluders = {SectorOccluder{0xE, "door"}};
    r.heatHazes = 1;
    r.lightObjects = 2;
    r.decalVolumes = {"blood"};
    r.gameProperties = 2;
    SectorDojo dojo;
    // Each name carries its own index, so an accessor reveals which slot it reads.
    // GetResEffectNameDown(7), for example, is later expected to give "level23", which is slot 16
    // + 7.
    for (std::size_t i = 0; i < dojo.names.size(); ++i)
        dojo.names[i] = "level" + std::to_string(i);
    r.dojos = {dojo};
    return r;
}

// Sets up the global state the sector loaders work with: the world parameters, the resource
// manager, the entity free list and an active scene. The sector is a member that a test may load
// several times, provided it calls MaterialDestructor(0) after each load.
class SectorLoadTest : public SceneEngine
{
protected:
    void SetUp() override
    {
        SceneEngine::SetUp();
        // The world parameters are a global that the tests read and change, so they are set afresh
        // for each test and cleared again in TearDown.
        g_sQelWorldParam = WorldHeaderWriter::Outdoor(2, 8);
        std::snprintf(g_sQelWorldParam.WorldSaveVer, sizeof g_sQelWorldParam.WorldSaveVer, "1.4");
        CQelPLResourceManager::GetInstance()->Create();
        CQelPLEntityFreeList::AllocFreeList();
        // Entities are created through the active scene manager. Without one a record still loads
        // to its end, but its objects, decals, dojos and shore line do not appear in the sector.
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        // Placed objects and effects are made only from a known property.
        for (const char* name : {"tree_01", "oak"}) {
            auto* pObject = new CQelPLObjectProperty;
            pObject->SetName(name);
            properties.AddProp(PLENTITY_OBJECT, pObject);
        }
        // Only "fire" is registered, so an effect record with another name, such as "smoke",
        // yields no entity.
        properties.AddProp(PLENTITY_EFFECT, new CQelResourceEffect("fire"));
    }
    void TearDown() override
    {
        // The scene goes first, while the properties, free list and resource manager that were set
        // up for its entities still exist. The rest follows in roughly the reverse order of SetUp,
        // with the engine last.
        scene.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        properties.Destroy();
        CQelPLEntityFreeList::DeAllocFreeList();
        CQelPLResourceManager::GetInstance()->Destroy();
        g_sQelWorldParam = sQelWorldParam{};
        SceneEngine::TearDown();
    }
    // Loads the record and returns the file position the loader ended at (or -1 on failure).
    long load(const std::vector<std::uint8_t>& bytes, bool indoor, SectorLoadFile& file)
    {
        // The file is handed back through the parameter, so it stays open after the call and is
        // closed when the caller's variable ends or is assigned again.
        file = sectorLoadFileOf(bytes);
        // This runs before every load, including one that fails later, so the test owes a matching
        // MaterialDestructor(0) in either case.
        sector.MaterialContructor();
        // The two kinds of record have separate loaders, and only the outdoor one takes the field
        // texture info. The flag must match the kind the bytes were written as.
        const int ok = indoor ? info->IndoorSectorLoadFromFile(file.get(), &sector)
                              : info->OutdoorSectorLoadFromFile(file.get(), &sector, &texInfo);
        return ok ? std::ftell(file.get()) : -1;
    }
    CQelPLPropertyContainer properties;
    CQelPLVisualManager scene;
    CQelWorldSectorInfo* info = CQelWorldSectorInfo::CreateInstance();
    SectorRecordWriter writer{8};
    CQelWorldSector sector;
    sCUR_FIELD_TEX_INFO texInfo{};
};

// Runs four round trips: a full and a bare record, each outdoors and indoors. Each is loaded,
// saved from the sector, and compared with what the record writer produces for the same content.
TEST_F(SectorLoadTest, ALoadedRecordIsWrittenBackByteForByte)
{
    if (IsSkipped())
        return;
    for (bool indoor : {false, true}) {
        SCOPED_TRACE(indoor ? "indoor" : "outdoor");
        for (const SectorRecord& record : {sectorLoadRich(indoor), SectorRecord{indoor}}) {
            std::vector<std::uint8_t> bytes = writer.Bytes(record);
            const std::size_t end = bytes.size();
            // A second, bare record follows the first in the file. A loader that reads too far
            // then finds real bytes instead of the end of the file, and the mistake shows as a
            // position beyond the end of the first record.
            const std::vector<std::uint8_t> next = writer.Bytes(SectorRecord{indoor});
            bytes.insert(bytes.end(), next.begin(), next.end());
            SectorLoadFile file;
            ASSERT_EQ(load(bytes, indoor, file), static_cast<long>(end));
            SectorLoadFile out(std::tmpfile());
            ASSERT_EQ(indoor ? info->IndoorSectorSaveIntoFile(out.get(), &sector)
                             : info->OutdoorSectorSaveIntoFile(out.get(), &sector),
                      1);
            // The tree has no model: its light finds no bone and it has no atomics to carry lightmaps,
            // so it is written without them.
            SectorRecord written = record;
            // The expected record is adjusted, not the saved bytes, so everything else about the
            // object is still compared. A bare record has no objects and passes through unchanged.
            for (SectorObject& object : written.objects) {
                object.lights.clear();
                object.lightmapAtomics.clear();
                object.atomicLightmapFlags = object.materialLightmapFlags = 0;
            }
            EXPECT_EQ(sectorLoadBytesOf(out.get()), writer.Bytes(written));
            // The same sector is used for the next record, so it is emptied here. Otherwise
            // entities of this pass would still be in it when the next one is saved.
            sector.MaterialDestructor(0);
        }
    }
}

// Calls the block loaders one by one in file order, each starting where the previous one stopped,
// and compares the position after each with the offset the writer noted for the following block.
TEST_F(SectorLoadTest, BlockLoadersEndWhereTheSkippersDo)
{
    if (IsSkipped())
        return;
    const std::vector<std::uint8_t> bytes = writer.Bytes(sectorLoadRich(false));
    // The offsets are looked up after Bytes has run, since they belong to the record just written.
    // They are keyed by block name, and "end" marks the end of the record.
    const auto& at = writer.Offsets();
    SectorLoadFile file = sectorLoadFileOf(bytes);
    sector.MaterialContructor();
    // Pairs a loader with the block that comes after the one it reads: the water loader, for
    // instance, is listed with "shadow" because it must stop there.
    struct Step {
        const char* next;
        int (CQelWorldSectorInfo::*pfnLoad)(FILE*, CQelWorldSector*);
    };
    // The mesh and object loaders are called outside the table. The object loader takes a third
    // argument, so it does not fit the table's function pointer type.
    ASSERT_EQ(info->SectorMeshLoadFromFile(file.get(), &sector), 1);
    EXPECT_EQ(std::ftell(file.get()), static_cast<long>(at.at("objects")));
    ASSERT_EQ(info->SectorObjectLoadFromFile(file.get(), &sector, 0), 1);
    EXPECT_EQ(std::ftell(file.get()), static_cast<long>(at.at("water")));
    // The order is that of the blocks in an outdoor record and cannot be changed, because no step
    // seeks to its block. The indoor-only decal volumes and game properties have no entry.
    const Step steps[] = {
        {"shadow", &CQelWorldSectorInfo::SectorWaterLoadFromFile},
        {"effects", &CQelWorldSectorInfo::SectorShadowLoadFromFile},
        {"sounds", &CQelWorldSectorInfo::SectorEffectLoadFromFile},
        {"cull", &CQelWorldSectorInfo::SectorSoundEffectLoadFromFile},
        {"tile", &CQelWorldSectorInfo::SectorCullLoadFromFile},
        {"shore", &CQelWorldSectorInfo::SectorTileTransparencyLoadFromFile},
        {"decals", &CQelWorldSectorInfo::SectorShoreLineLoadFromFile},
        {"plants", &CQelWorldSectorInfo::SectorDecalLoadFromFile},
        {"lights", &CQelWorldSectorInfo::SectorPlantLoadFromFile},
        {"occluders", &CQelWorldSectorInfo::SectorWorldLightLoadFromFile},
        {"heathaze", &CQelWorldSectorInfo::SectorOccluderLoadFromFile},
        {"lightobjects", &CQelWorldSectorInfo::SectorHeatHazeObjectLoadFromFile},
        {"dojos", &CQelWorldSectorInfo::SectorLightObjectLoadFromFile},
        {"end", &CQelWorldSectorInfo::SectorDojoLoadFromFile},
    };
    CQelWorldSectorInfo* reader = CQelWorldSectorInfo::GetInstance();
    // The checks do not stop the loop, and one loader that ends at the wrong place makes the later
    // ones start wrong too. When several blocks are reported, the first one named is the place to
    // look.
    for (const Step& s : steps) {
        EXPECT_EQ((reader->*s.pfnLoad)(file.get(), &sector), 1) << s.next;
        EXPECT_EQ(std::ftell(file.get()), static_cast<long>(at.at(s.next))) << s.next;
    }
    ASSERT_NE(sector.m_pWater, nullptr);
    EXPECT_FLOAT_EQ(sector.m_pWater->fHeight, 12.0f);
    EXPECT_EQ(sector.m_pWater->uiColor, 0xA0336699u);
    EXPECT_EQ(sector.m_pWater->iSrcBlend, 5);
    EXPECT_EQ(sector.m_pWater->iDestBlend, 6);
    EXPECT_FLOAT_EQ(sector.m_pWater->fRotate, 0.5f);
    EXPECT_FLOAT_EQ(sector.m_pWater->fScale, 2.0f);
    EXPECT_EQ(sector.m_pWater->iWaterType, 1);
    ASSERT_NE(sector.m_pWater->pDepthMap, nullptr);
    EXPECT_STREQ(RwTextureGetName(sector.m_pWater->pDepthMap), "DepthMap");
    ASSERT_NE(sector.m_pQelWorldShadow->m_pTexture, nullptr);
    // The raster is 8 wide because the record was given SectorProjectedShadow{8}.
    EXPECT_EQ(RwTextureGetRaster(sector.m_pQelWorldShadow->m_pTexture)->width, 8);
    EXPECT_EQ(sector.m_bCull, 1);
    EXPECT_EQ(sector.m_bTileTransparency, 7);
    ASSERT_EQ(sector.m_vecPlantSet.size(), 2u);
    EXPECT_EQ(sector.m_vecPlantSet[0]->iPlantSetIdx, 3);
    ASSERT_EQ(sector.m_vecPlantSet[0]->vecPlantObj.size(), 3u);
    EXPECT_EQ(sector.m_vecPlantSet[0]->vecPlantObj[2]->iTileIdx, 17);
    ASSERT_NE(sector.m_pTextureAlpha[0], nullptr);
    EXPECT_STREQ(RwTextureGetName(sector.m_pTextureAlpha[0]), "QEL");
    EXPECT_EQ(sector.m_pTextureAlpha[3], nullptr);
    EXPECT_EQ(sector.m_strTextureSplat[3], "rock.dds");
    sector.MaterialDestructor(0);
}

// Checks the layout of the generated mesh: vertices are stored row by row, a column step goes one
// tile toward minus x, and a row step goes one tile toward plus z.
TEST_F(SectorLoadTest, TheTerrainMeshRunsTowardMinusXAndPlusZ)
{
    if (IsSkipped())
        return;
    SectorRecord record;
    // With seed 0 the height of a vertex equals its row number, which is what the check on p.y
    // below relies on.
    record.heightSeed = 0;
    SectorLoadFile file;
    ASSERT_GT(load(writer.Bytes(record), false, file), 0);
    ASSERT_NE(sector.m_pAtomic, nullptr);
    RpGeometry* g = RpAtomicGetGeometry(sector.m_pAtomic);
    const int verts = g_sQelWorldParam.WorldSectorVertNum;
    const float tile = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    ASSERT_EQ(g->numVertices, verts * verts);
    ASSERT_EQ(g->numTriangles, g_sQelWorldParam.WorldSectorPolyNum);
    const RwV3d* v = RpGeometryGetMorphTarget(g, 0)->verts;
    struct Case {
        int row, column;
    };
    // Three corners test the extent of the grid. The inner point (3, 5) has a different row and
    // column, so exchanged axes would show: it must lie at x = -5 tiles, z = 3 tiles and height 3.
    for (Case c : {Case{0, 0}, Case{0, verts - 1}, Case{verts - 1, 0}, Case{3, 5}}) {
        const RwV3d& p = v[c.row * verts + c.column];
        EXPECT_FLOAT_EQ(p.x, -c.column * tile);
        EXPECT_FLOAT_EQ(p.z, c.row * tile);
        EXPECT_FLOAT_EQ(p.y, static_cast<float>(c.row));
        const RwTexCoords& uv = g->texCoords[0][c.row * verts + c.column];
        // In the last column the subtracted part is zero, so u is 1 there and falls toward column
        // 0. In the same way v is 1 in row 0 and falls as the row grows.
        EXPECT_FLOAT_EQ(uv.u, 1.0f - (verts - 1 - c.column) * tile / g_sQelWorldParam.WorldSectorSize);
        EXPECT_FLOAT_EQ(uv.v, 1.0f - c.row * tile / g_sQelWorldParam.WorldSectorSize);
    }
    EXPECT_EQ(g->preLitLum[5].red, 5);
    // The first tile's two triangles: (a, b + 1, b) and (b + 1, a, a + 1).
    const std::uint16_t b = static_cast<std::uint16_t>(verts);
    EXPECT_EQ(g->triangles[0].vertIndex[0], 0);
    EXPECT_EQ(g->triangles[0].vertIndex[1], b + 1);
    EXPECT_EQ(g->triangles[0].vertIndex[2], b);
    EXPECT_EQ(g->triangles[1].vertIndex[0], b + 1);
    EXPECT_EQ(g->triangles[1].vertIndex[2], 1);
    sector.MaterialDestructor(0);
}

// A record that ends too early must make the load report failure wherever the cut falls, and the
// sector must still be releasable and usable for the next attempt.
TEST_F(SectorLoadTest, ACutRecordFailsAndLeavesNothingBehind)
{
    if (IsSkipped())
        return;
    const std::vector<std::uint8_t> whole = writer.Bytes(sectorLoadRich(false));
    // The cuts leave an empty file, a few leading bytes, part of the heights, part of the record
    // from the water block on, and a record lacking only its last 3 bytes. The last one shows that
    // a short read in the final block is noticed too.
    for (std::size_t keep : {std::size_t{0}, std::size_t{10}, writer.Offsets().at("heights") + 8,
                             writer.Offsets().at("water") + 30, whole.size() - 3}) {
        SCOPED_TRACE(keep);
        SectorLoadFile file;
        EXPECT_EQ(load(std::vector<std::uint8_t>(whole.begin(), whole.begin() + keep), false, file), -1);
        // The sector may be only partly filled at this point. It is still released, because the
        // next pass prepares the same object again.
        sector.MaterialDestructor(0);
    }
}

} // namespace

namespace {

// Loads the full record in both kinds and checks that each block ends up in its own list of the
// sector, with the values that sectorLoadRich gave it.
TEST_F(SectorLoadTest, EveryPlacedThingBecomesAnEntityWithItsRecordValues)
{
    if (IsSkipped())
        return;
    for (bool indoor : {false, true}) {
        SCOPED_TRACE(indoor ? "indoor" : "outdoor");
        SectorLoadFile file;
        ASSERT_GT(load(writer.Bytes(sectorLoadRich(indoor)), indoor, file), 0);
        ASSERT_EQ(sector.m_vecQelPLEntityOrnament.size(), 1u);
        CQelPLObject* pTree = sector.m_vecQelPLEntityOrnament[0];
        EXPECT_STREQ(pTree->GetName(), "tree_01");
        EXPECT_EQ(pTree->GetObjectTypeID(), 1u);
        ASSERT_EQ(sector.m_vecQelPLEntityEffect.size(), 1u);
        EXPECT_STREQ(sector.m_vecQelPLEntityEffect[0]->GetName(), "fire");
        EXPECT_FLOAT_EQ(sector.m_vecQelPLEntityEffect[0]->GetPosition().z, 3.0f);
        EXPECT_FLOAT_EQ(sector.m_vecQelPLEntityEffect[0]->GetVisibleCullingDistance(), 300.0f);
        ASSERT_EQ(sector.m_vecQelPLEntitySound.size(), 1u);
        EXPECT_EQ(sector.m_vecQelPLEntitySound[0]->GetName(), std::string("bird.wav"));
        EXPECT_FLOAT_EQ(sector.m_vecQelPLEntitySound[0]->GetVolume(), 0.5f);
        // The radii are indexed the other way round from the record: the record lists 6 and then
        // 30, and these come back as index 1 and index 0.
        EXPECT_FLOAT_EQ(sector.m_vecQelPLEntitySound[0]->GetRadius(1), 6.0f);
        EXPECT_FLOAT_EQ(sector.m_vecQelPLEntitySound[0]->GetRadius(0), 30.0f);
        ASSERT_EQ(sector.m_vecQelPLEntitySoundBGM.size(), 1u);
        EXPECT_EQ(sector.m_vecQelPLEntitySoundBGM[0]->GetName(), std::string("night.ogg"));
        ASSERT_NE(sector.m_pQelPLEntityShoreLine, nullptr);
        EXPECT_EQ(sector.m_pQelPLEntityShoreLine->GetVertices().size(), 6u);
        EXPECT_EQ(sector.m_pQelPLEntityShoreLine->GetContainerName(), "shore_a");
        ASSERT_EQ(sector.m_vecQelPLEntityDecal.size(), 1u);
        EXPECT_EQ(sector.m_vecQelPLEntityDecal[0]->GetTextureName(), "w_flower");
        EXPECT_FLOAT_EQ(sector.m_vecQelPLEntityDecal[0]->GetPosition().x, 5.0f);
        EXPECT_EQ(sector.m_vecQelPLEntityWorldLight_Sphere.size(), 2u);
        EXPECT_EQ(sector.m_vecQelPLEntityWorldLight_Box.size(), 1u);
        ASSERT_EQ(sector.m_vecQelPLEntityOccluder.size(), 1u);
        EXPECT_EQ(sector.m_vecQelPLEntityOccluder[0]->GetTriggerName(), "door");
        EXPECT_EQ(sector.m_vecQelPLEntityHeatHaze.size(), 1u);
        EXPECT_EQ(sector.m_vecQelPLEntityLightObject.size(), 2u);
        ASSERT_EQ(sector.m_vecQelPLEntityDojo.size(), 1u);
        EXPECT_STREQ(sector.m_vecQelPLEntityDojo[0]->GetResObjectName(0), "level0");
        EXPECT_STREQ(sector.m_vecQelPLEntityDojo[0]->GetResEffectNameDown(7), "level23");
        // Decal volumes and game properties are loaded for indoor sectors only. The outdoor pass
        // starts from the same record contents and must leave both lists empty.
        EXPECT_EQ(sector.m_vecQelPLEntityDecalVolume.size(), indoor ? 1u : 0u);
        EXPECT_EQ(sector.m_vecQelPLEntityGameProperty.size(), indoor ? 2u : 0u);
        if (indoor) {
            EXPECT_EQ(sector.m_vecQelPLEntityDecalVolume[0]->GetTextureName(), "blood");
        }
        sector.MaterialDestructor(0);
    }
}

// Records whose entity cannot be made (an effect without its property, no scene manager)
// are passed over by their skip rules, and the rest of the record still loads.
TEST_F(SectorLoadTest, RecordsWithoutAnEntityArePassedOver)
{
    if (IsSkipped())
        return;
    SectorRecord record = sectorLoadRich(false);
    // The tree is doubled and the first copy is then renamed, so an object with an unknown
    // property stands before one with a known property.
    record.objects.push_back(record.objects[0]);
    record.objects[0].property = "unknown";
    // The effect that cannot be made is put in front of "fire". "fire" can only be read correctly
    // if the skipped record was passed over by its exact length.
    record.effects.insert(record.effects.begin(), SectorNamedPosition{"smoke", {0, 0, 0}});
    std::vector<std::uint8_t> bytes = writer.Bytes(record);
    SectorLoadFile file;
    ASSERT_EQ(load(bytes, false, file), static_cast<long>(bytes.size()));
    // An object lives on without its property.
    EXPECT_EQ(sector.m_vecQelPLEntityOrnament.size(), 2u);
    ASSERT_EQ(sector.m_vecQelPLEntityEffect.size(), 1u);
    EXPECT_STREQ(sector.m_vecQelPLEntityEffect[0]->GetName(), "fire");
    EXPECT_NE(sector.m_pWater, nullptr);
    EXPECT_EQ(sector.m_vecQelPLEntityDojo.size(), 1u);
    sector.MaterialDestructor(0);

    // The second load runs the same bytes with no scene manager at all, so the entity blocks have
    // to be passed over while the position must still reach the end.
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    rwstest::ReportCapture reports;
    ASSERT_EQ(load(bytes, false, file), static_cast<long>(bytes.size()));
    // The decal loader reports its own failed creation.
    EXPECT_NE(reports.Text().find("DecalLoadFromFile ("), std::string::npos) << reports.Text();
    EXPECT_TRUE(sector.m_vecQelPLEntityDecal.empty());
    EXPECT_TRUE(sector.m_vecQelPLEntityOrnament.empty());
    EXPECT_TRUE(sector.m_vecQelPLEntityDojo.empty());
    EXPECT_EQ(sector.m_pQelPLEntityShoreLine, nullptr);
    // Plant sets are present even now, so unlike the lists above they do not depend on an active
    // scene manager.
    EXPECT_EQ(sector.m_vecPlantSet.size(), 2u);
    sector.MaterialDestructor(0);
    // Puts the fixture's scene back, so that the test ends in the state SetUp established.
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
}

TEST_F(SectorLoadTest, DecalTexturePrefixesChooseTheKindAndOccludersMarkedOffAreSkipped)
{
    if (IsSkipped())
        return;
    SectorRecord record;
    // Only "w_" wraps and "c_" clamps; any other name is reported and clamps.
    struct Case {
        const char* name;
        int mode;
        bool reported;
    };
    // The last four names are near misses: an underscore without a letter, no prefix, a "w"
    // without its underscore, and "cw_x", which contains "w_" but does not start with it. Modes 1
    // and 3 are RenderWare's wrap and clamp addressing.
    const Case cases[] = {{"c_mud", 3, false}, {"w_leaf", 1, false}, {"_spot", 3, true},
                          {"rock", 3, true},   {"wet", 3, true},     {"cw_x", 3, true}};
    for (const Case& c : cases)
        record.decals.push_back({c.name, {}});
    // The first occluder has the lowest flag bit set and is not created; the second has it clear
    // and is. The check on the load position shows that the unused one is still read past
    // completely.
    record.occluders = {SectorOccluder{1, "hidden"}, SectorOccluder{2, "shown"}};
    const std::vector<std::uint8_t> bytes = writer.Bytes(record);
    SectorLoadFile file;
    rwstest::ReportCapture reports;
    // This call has two effects that must come before the load: it registers the trace callback if
    // no earlier test did, and it drops lines left by earlier tests.
    sectorLoadTraces().clear();
    ASSERT_EQ(load(bytes, false, file), static_cast<long>(bytes.size()));
    ASSERT_EQ(sector.m_vecQelPLEntityDecal.size(), std::size(cases));
    std::size_t reported = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(sector.m_vecQelPLEntityDecal[i]->GetAddressMode(), cases[i].mode) << cases[i].name;
        reported += cases[i].reported ? 1 : 0;
    }
    // The prefix is a trace line of the decal loader, not a debug report.
    const std::string prefix = "Decal textures should've got prefix; w_, c_";
    // Four of the six names lack a proper prefix, so each message must appear exactly four times:
    // once for each such decal and never for "c_mud" or "w_leaf".
    EXPECT_EQ(sectorLoadCount(sectorLoadTraces(), prefix), reported);
    EXPECT_EQ(sectorLoadCount(sectorLoadTraces(), "DecalLoadFromFile ("), reported);
    EXPECT_EQ(sectorLoadCount(reports.Text(), prefix), 0u);
    ASSERT_EQ(sector.m_vecQelPLEntityOccluder.size(), 1u);
    EXPECT_EQ(sector.m_vecQelPLEntityOccluder[0]->GetTriggerName(), "shown");
    // The record said 2, yet the entity reports 0xE, so the flag is not kept as read. This is why
    // the full record uses 0xE: another value would not survive the round trip.
    EXPECT_EQ(sector.m_vecQelPLEntityOccluder[0]->GetOccluderFuncFlag(), 0xEu) << "a loaded occluder hides every kind";
    sector.MaterialDestructor(0);
}

// A plant entity that records the sectors it is asked to grow plants in.
class SectorLoadPlant : public CQelPLPlant
{
public:
    // Only notes the sector and grows nothing. Repeated requests would appear as repeated entries,
    // so the test can tell one call from several.
    void OnLoad(CQelWorldSector* pSector) override { loaded.push_back(pSector); }
    std::vector<CQelWorldSector*> loaded;
};

// After its blocks the sector asks for its plants and for an occluder slot; a decal's animation
// switch gives it the action its kind names; objects that do not animate keep the start of theirs.
TEST_F(SectorLoadTest, PlantsOccluderSlotsAndDecalAnimationsFollowTheBlocks)
{
    if (IsSkipped())
        return;
    // The plant lives on the stack while the scene holds a pointer to it. It has to be removed
    // from the scene before the test returns, because TearDown destroys the scene afterwards.
    SectorLoadPlant plant;
    scene.AddPLEntity(&plant);
    ASSERT_EQ(scene.GetPlant(), &plant);
    SectorRecord record = sectorLoadRich(false);
    // All five names are three characters long, and the offset calculation below counts on that. A
    // longer name here would shift the patched bytes.
    record.decals = {{"w_a", {}}, {"w_b", {}}, {"w_c", {}}, {"w_d", {}}, {"w_e", {}}};
    std::vector<std::uint8_t> bytes = writer.Bytes(record);
    // Per decal: speed, value, kind and switch of its animation.
    const struct {
        // Kinds 0 and 1 scroll the texture, 2 rotates and 3 changes the size. The fifth entry
        // repeats the rotation with its switch off and must end up with no action.
        float speed, value;
        std::uint32_t kind, on;
    } anims[] = {{2.0f, 0.5f, 0, 1}, {2.0f, 0.5f, 1, 1}, {4.0f, 90.0f, 2, 1}, {3.0f, 2.5f, 3, 1}, {4.0f, 90.0f, 2, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        // Skips the 4 bytes of the name's length and its 3 characters, giving the first byte after
        // the name. The patches below are relative to that point.
        const std::size_t at = writer.Offsets().at("decals[" + std::to_string(i) + "].name") + 4 + 3;
        const float scale = 1.5f;
        // The values are copied bytewise because the name's length of 3 can leave these fields
        // unaligned. Overwriting in place keeps the record's size, so the load must still end at
        // bytes.size().
        std::memcpy(&bytes[at + 4], &scale, 4);
        std::memcpy(&bytes[at + 20], &anims[i].speed, 4);
        std::memcpy(&bytes[at + 24], &anims[i].value, 4);
        std::memcpy(&bytes[at + 28], &anims[i].kind, 4);
        std::memcpy(&bytes[at + 32], &anims[i].on, 4);
    }
    SectorLoadFile file;
    ASSERT_EQ(load(bytes, false, file), static_cast<long>(bytes.size()));
    EXPECT_EQ(plant.loaded, std::vector<CQelWorldSector*>{&sector});
    EXPECT_EQ(sector.m_uiSlotNum, 1u);
    EXPECT_FLOAT_EQ(sector.m_fInterval, 1.0f);
    ASSERT_EQ(sector.m_vecQelPLEntityOrnament.size(), 1u);
    EXPECT_FALSE(sector.m_vecQelPLEntityOrnament[0]->IsAnimated());
    EXPECT_FALSE(sector.m_vecQelPLEntityOrnament[0]->IsAnimating());

    ASSERT_EQ(sector.m_vecQelPLEntityDecal.size(), 5u);
    const auto& decals = sector.m_vecQelPLEntityDecal;
    // Only the animation bits are compared, so other flags a decal may carry do not affect the
    // result.
    constexpr unsigned int kActions =
        CQelPLDecal::kUVAnimAction | CQelPLDecal::kRotateAction | CQelPLDecal::kSizeAction;
    const unsigned int expected[] = {CQelPLDecal::kUVAnimAction, CQelPLDecal::kUVAnimAction, CQelPLDecal::kRotateAction,
                                     CQelPLDecal::kSizeAction, 0};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(decals[i]->GetDecalFlags() & kActions, expected[i]) << i;
    for (std::size_t i = 0; i < 2; ++i) {
        const SQelPrtStdEmitterPrtUVAnim& scroll = decals[i]->GetUVChunk();
        EXPECT_FLOAT_EQ(scroll.vDir.x, 0.0f);
        EXPECT_FLOAT_EQ(scroll.vDir.y, 1.0f) << "along z, in the texture's plane";
        EXPECT_FLOAT_EQ(scroll.fSpeed, 2.0f);
        // Both decals were given the value 0.5, but only kind 1 uses it as a limit for the offset.
        // Kind 0 ignores it and keeps 0.
        EXPECT_FLOAT_EQ(scroll.fMaxOffset, i == 0 ? 0.0f : 0.5f);
    }
    float angle = 0, time = 0, start = 0, end = 0;
    decals[2]->GetRotateActionValue(angle, time);
    EXPECT_FLOAT_EQ(angle, 90.0f);
    EXPECT_FLOAT_EQ(time, 4.0f);
    // For a rotation the value is the angle and the speed field is the time, so the rate is 90 / 4
    // = 22.5.
    EXPECT_FLOAT_EQ(decals[2]->GetRotateSpeed(), 22.5f);
    decals[3]->GetScaleActionValue(start, end, time);
    // The size animation starts from the decal's own scale, patched to 1.5, and runs to the value
    // 2.5 in the time of 3.
    EXPECT_FLOAT_EQ(start, 1.5f);
    EXPECT_FLOAT_EQ(end, 2.5f);
    EXPECT_FLOAT_EQ(time, 3.0f);
    sector.MaterialDestructor(0);
    // The occluder slot taken during the load is given back when the sector is released.
    EXPECT_EQ(sector.m_uiSlotNum, 0u);
    scene.RemovePLEntity(&plant);
}

TEST_F(SectorLoadTest, LightColoursAreWrittenAsRoundedBytesAndEmptyShoreLinesAsAbsent)
{
    if (IsSkipped())
        return;
    const RwV3d pos{0, 0, 0};
    // The parameter block holds a pointer to the position, so pos must stay alive until
    // CreateEntity has returned.
    SPLLightObjectCreateParam param;
    param.pPos = &pos;
    param.sColor = RwRGBAReal{1.0f, 0.5f, 0.0f, 1.0f};
    auto* pLight = static_cast<CQelPLLightObject*>(scene.CreateEntity(PLENTITY_LIGHT_OBJECT, "NULL", &param));
    ASSERT_NE(pLight, nullptr);
    SectorLoadFile out(std::tmpfile());
    ASSERT_EQ(info->LightObjectSaveIntoFile(out.get(), pLight), 1);
    const std::vector<std::uint8_t> bytes = sectorLoadBytesOf(out.get());
    ASSERT_EQ(bytes.size(), 52u);
    // The colour takes bytes 32 to 35 of the 52. Its green of 0.5 gives 127.5, which is rounded to
    // 128; cutting off the fraction would give 127.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 32, bytes.begin() + 36),
              (std::vector<std::uint8_t>{255, 128, 0, 255}));
    scene.DeleteEntity(pLight);

    SectorRecord record;
    // A shore line with a name but no vertices still becomes an entity when loaded, though not a
    // valid one. Saving then treats it as missing, so the output equals that of a record without a
    // shore line.
    record.shoreLine = SectorShoreLine{"bare", 0};
    const std::vector<std::uint8_t> whole = writer.Bytes(record);
    SectorLoadFile file;
    ASSERT_EQ(load(whole, false, file), static_cast<long>(whole.size()));
    ASSERT_NE(sector.m_pQelPLEntityShoreLine, nullptr);
    EXPECT_FALSE(sector.m_pQelPLEntityShoreLine->IsValidShoreline());
    SectorLoadFile saved(std::tmpfile());
    ASSERT_EQ(info->OutdoorSectorSaveIntoFile(saved.get(), &sector), 1);
    EXPECT_EQ(sectorLoadBytesOf(saved.get()), writer.Bytes(SectorRecord{}));
    sector.MaterialDestructor(0);
}

// A terrain sector saved in either version is skipped, mesh and whole record, to where its loaders stop.
TEST_F(SectorLoadTest, SavedSectorsOfBothVersionsSkipToWhereTheirLoadersStop)
{
    if (IsSkipped())
        return;
    const long verts = static_cast<long>(g_sQelWorldParam.WorldSectorVertNum) * g_sQelWorldParam.WorldSectorVertNum;
    // The fixed part in front of the mesh data in version 1.4: 4 + 8 + 133 + 20 = 165 bytes.
    // Version 1.1 has no such part in its mesh size.
    const long material = 4 + 8 + 133 + 5 * 4;
    struct Case {
        const char* version;
        long mesh;
    };
    // The mesh takes 8 bytes a vertex after the fixed part in 1.4, and 16 in 1.1. With 9 vertices
    // a side, for example, that would be 165 + 12 + 648 = 825 bytes against 1296.
    for (const Case c : {Case{"1.4", material + 12 + verts * 4 * 2}, Case{"1.1", verts * 12 + verts * 4}}) {
        SCOPED_TRACE(c.version);
        // The source record is read as 1.4 in both passes; only the version it is saved in
        // changes.
        std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
        const std::vector<std::uint8_t> bytes = writer.Bytes(SectorRecord{});
        SectorLoadFile file;
        ASSERT_EQ(load(bytes, false, file), static_cast<long>(bytes.size()));
        std::snprintf(g_sQelWorldParam.WorldSaveVer, sizeof g_sQelWorldParam.WorldSaveVer, "%s", c.version);
        SectorLoadFile saved(std::tmpfile());
        ASSERT_EQ(info->OutdoorSectorSaveIntoFile(saved.get(), &sector), 1);
        sector.MaterialDestructor(0);
        const long size = static_cast<long>(sectorLoadBytesOf(saved.get()).size());

        // From here on the file just saved is read, so the load version has to follow the save
        // version. The skippers and loaders choose their layout by it.
        std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "%s", c.version);
        std::rewind(saved.get());
        // The skipper starts at 0 and returns where it stops, so its result can be compared
        // directly with the mesh size and with the loader's ftell below.
        EXPECT_EQ(info->SectorMeshSkipToFile(saved.get()), c.mesh);
        std::rewind(saved.get());
        EXPECT_EQ(info->OutdoorSectorSkipToFile(saved.get()), size);
        std::rewind(saved.get());
        sector.MaterialContructor();
        EXPECT_EQ(info->SectorMeshLoadFromFile(saved.get(), &sector), 1);
        EXPECT_EQ(std::ftell(saved.get()), c.mesh);
        sector.MaterialDestructor(0);
    }
}

// A light object block written in either version is skipped to where its loader stops.
TEST_F(SectorLoadTest, LightObjectBlocksOfBothVersionsSkipToWhereTheirLoaderStops)
{
    if (IsSkipped())
        return;
    const RwV3d pos{0, 0, 0};
    SPLLightObjectCreateParam param;
    param.pPos = &pos;
    auto* pLight = static_cast<CQelPLLightObject*>(scene.CreateEntity(PLENTITY_LIGHT_OBJECT, "NULL", &param));
    ASSERT_NE(pLight, nullptr);
    struct Case {
        const char* version;
        long record;
    };
    // One light object takes 52 bytes in 1.4 and 64 in 1.1. With the count in front, the
    // two-object block is 4 + 104 = 108 or 4 + 128 = 132 bytes.
    for (const Case c : {Case{"1.4", 52}, Case{"1.1", 64}}) {
        SCOPED_TRACE(c.version);
        // Save and load version are changed together, because the block is written and read back
        // within the same pass.
        std::snprintf(g_sQelWorldParam.WorldSaveVer, sizeof g_sQelWorldParam.WorldSaveVer, "%s", c.version);
        std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "%s", c.version);
        SectorLoadFile out(std::tmpfile());
        // LightObjectSaveIntoFile writes a single record without a count, so the count that starts
        // the block is written by hand and must match the loop below.
        CQelRecordWriter(out.get()).U32(2);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(info->LightObjectSaveIntoFile(out.get(), pLight), 1);
        // Gives the file 4 more bytes after the block, so a reader that goes too far succeeds in
        // reading them and is caught by its position.
        CQelRecordWriter(out.get()).U32(0); // the dojos that follow
        std::rewind(out.get());
        EXPECT_EQ(info->SectorLightObjectSkipToFile(out.get()), 4 + 2 * c.record);
        std::rewind(out.get());
        sector.MaterialContructor();
        EXPECT_EQ(info->SectorLightObjectLoadFromFile(out.get(), &sector), 1);
        // The loader creates two lights of its own in the sector. They are separate from pLight,
        // which only served as the source of the records and is deleted through the scene at the
        // end.
        EXPECT_EQ(sector.m_vecQelPLEntityLightObject.size(), 2u);
        EXPECT_EQ(std::ftell(out.get()), 4 + 2 * c.record);
        sector.MaterialDestructor(0);
    }
    scene.DeleteEntity(pLight);
}

} // namespace
