// The sector table: sectors under positions at the world's edges, the eight
// neighbours in their fixed order, the sector-change step, PVS records that
// show and hide a sector's entities, and sectors prepared and emptied.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/effects/instances/QelInstanceEffect.h"
#include "port/device/BgfxD3D9Device.h"
#include "presentation/world/terrain/gbDxGenLODIdx.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorManager.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

// Placed objects and effects from the ordinary heap, so the scene manager can delete them.
class SectorTestObject : public CQelPLObject
{
public:
    // Replaced as a pair. Deleting through a base pointer with a virtual destructor uses the
    // operator delete of the object's real class, so memory from the global new here goes back to
    // the global delete. Instances declared as locals use neither operator.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

class SectorTestEffect : public CQelInstanceEffect
{
public:
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own sector table
// and no current sector. The world header is a global, however, and is shared with whatever runs
// next.
class SectorManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 16 x 16 sectors of 256 units: the world spans -2048 to 2048.
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(8, 16, 16);
        manager.Init();
    }
    void TearDown() override
    {
        manager.Free();
        // Clears the global header so that no later test inherits this world's size or a value a
        // test has changed in it.
        g_sQelWorldParam = sQelWorldParam{};
    }
    CQelWorldSectorManager manager;
};

TEST_F(SectorManagerTest, PositionsFindTheirSectors)
{
    // 16 sectors of 256 units make 4096 units a side, half of it on each side of the origin. The
    // indices below depend on this.
    ASSERT_EQ(g_sQelWorldParam.WorldSizeHalf, 2048);
    struct Case {
        RwV3d pos;
        int index;
    };
    // The index is row times 16 plus column, with rows along z and columns along x. For x -0.5 and
    // z 10, the column is 2047.5 / 256 = 7 and the row 2058 / 256 = 8, so 8 * 16 + 7 = 135. The
    // lower edge -2048 belongs to the world and the upper edge 2048 does not. Height plays no
    // part, as y 5000 shows.
    for (const Case c : {Case{{-0.5f, 0, 10}, 135}, Case{{-2048, 0, -2048}, 0}, Case{{2048, 0, 0}, -1},
                         Case{{0, 0, 2048}, -1}, Case{{2047.9f, 5000, 2047.9f}, 255}, Case{{-2048.5f, 0, 0}, -1}})
        EXPECT_EQ(manager.GetSectorIdx(c.pos), c.index) << c.pos.x << " " << c.pos.z;
    for (int i = 0; i < 256; ++i)
        EXPECT_FALSE(manager.IsSectorLoaded(i));
    // Valid indices run from 0 to 255, so 256 is the first one past the end. Indices out of range
    // get a plain false or null, and callers may pass on the -1 that GetSectorIdx returns.
    EXPECT_FALSE(manager.IsSectorValid(256));
    EXPECT_FALSE(manager.IsSectorLoaded(-1));
    EXPECT_EQ(manager.GetSector(-1), nullptr);
}

TEST_F(SectorManagerTest, NeighboursComeInTheirFixedOrder)
{
    // The centre of sector 0, half a sector in from the world's lowest corner. It is set by hand
    // because this test does not call SetGridDatumPoints.
    manager.m_pSectors[0].m_DatumPoint = {-2048 + 128, 0, -2048 + 128};
    std::vector<int> around;
    ASSERT_EQ(manager.GetNeighborSectors(0, around), 1);
    // Each of the eight places is kept even without a neighbour, with -1 standing for a side
    // outside the world. In this corner only three exist: 16 one row up in z, 17 diagonal to it,
    // and 1 next in x.
    EXPECT_EQ(around, (std::vector<int>{-1, -1, 16, 17, 1, -1, -1, -1}));
    // The results are appended and the vector is not cleared, so a second call makes 16 entries. A
    // caller reusing a vector must clear it first. An invalid sector returns 0 and leaves the
    // vector as it was.
    ASSERT_EQ(manager.GetNeighborSectors(0, around), 1);
    EXPECT_EQ(around.size(), 16u);
    EXPECT_EQ(manager.GetNeighborSectors(256, around), 0);
    EXPECT_EQ(around.size(), 16u);
}

TEST_F(SectorManagerTest, SectorsPickTheirLODBuffersByTheirNeighbours)
{
    ASSERT_NE(g_pLODIdx, nullptr);
    CQelWorldSector& sector = manager.m_pSectors[40];
    sector.m_LODLevel = 4;
    sector.m_NeighborLODLevelPosZ = sector.m_NeighborLODLevelPosX = 4;
    sector.m_NeighborLODLevelNegX = 4;
    // The only side whose neighbour differs in level. This side gets a separate link strip, while
    // the three equal sides are closed by the body itself.
    sector.m_NeighborLODLevelNegZ = 2;
    // The three sides with an equal neighbour add 30 triangles each to the body's 392, 482 in all.
    // The side towards negative z adds none here; its link strip has 18 of its own, checked below.
    EXPECT_EQ(sector.GetBodyPrimitiveNum(g_pLODIdx), 392 + 3 * 30);
    EXPECT_EQ(sector.GetLinkIndexBuff(g_pLODIdx, CHUNK_DIR_POS_Z), nullptr) << "a neighbour as fine";
    EXPECT_EQ(sector.GetLinkPrimitiveNum(g_pLODIdx, CHUNK_DIR_POS_Z), 0) << "a neighbour as fine";
    EXPECT_EQ(sector.GetBodyIndexBuff(g_pLODIdx), nullptr) << "no device: no buffer to draw";
    EXPECT_EQ(sector.GetLinkIndexBuff(g_pLODIdx, CHUNK_DIR_NEG_Z), nullptr) << "no device: no buffer to draw";
    // The count comes from the levels alone, so it is known even while the buffer is null for want
    // of a device.
    EXPECT_EQ(sector.GetLinkPrimitiveNum(g_pLODIdx, CHUNK_DIR_NEG_Z), 18);
    // A direction that is not one of the sides gives a count of 0 or a null buffer.
    EXPECT_EQ(sector.GetLinkPrimitiveNum(g_pLODIdx, 7), 0);
    EXPECT_EQ(sector.GetLinkIndexBuff(g_pLODIdx, -1), nullptr);
}

// The LOD index set made at world creation keeps the device that is current then.
TEST_F(SectorManagerTest, TheLODSetKeepsTheCurrentDevice)
{
    ASSERT_EQ(RwD3D9GetCurrentD3DDevice(), nullptr) << "the tests run without an open device";
    for (const bool open : {true, false}) {
        // The switch comes before Free and Init because the set takes its device when it is made.
        // A set made earlier would still hold the previous device.
        _rwBgfxD3D9DeviceVivo(open ? 1 : 0);
        manager.Free();
        manager.Init();
        ASSERT_NE(g_pLODIdx, nullptr);
        void* const pExpected = open ? static_cast<void*>(RwD3D9GetCurrentD3DDevice()) : nullptr;
        EXPECT_EQ(static_cast<void*>(g_pLODIdx->m_pDevice), pExpected) << (open ? "open" : "closed");
    }
    // Leaves the device closed, as the assertion at the top and the null buffers expected in the
    // LOD test require.
    _rwBgfxD3D9DeviceVivo(0);
}

TEST_F(SectorManagerTest, TheSectorMapFollowsThePlayerInsideTheWorld)
{
    EXPECT_EQ(manager.GetCurSectorIdx(), -1);
    EXPECT_EQ(manager.UpdateSectorMap({-0.5f, 0, 10}), 1);
    EXPECT_EQ(manager.GetCurSectorIdx(), 135);
    // A position outside the world returns 0 and keeps the last valid sector, so the current index
    // does not fall back to -1.
    EXPECT_EQ(manager.UpdateSectorMap({5000, 0, 0}), 0);
    EXPECT_EQ(manager.GetCurSectorIdx(), 135);
}

TEST_F(SectorManagerTest, ABrokenHeaderMakesNoTable)
{
    manager.Free();
    // The table from SetUp is freed first, so Init meets the header with no sectors and no older
    // table. Lookups then fail quietly with -1 and 0, and TearDown still calls Free on this
    // manager.
    g_sQelWorldParam.WorldSectorNum = 0;
    manager.Init();
    EXPECT_EQ(manager.GetSectorIdx({0, 0, 0}), -1);
    EXPECT_EQ(manager.UpdateSectorMap({0, 0, 0}), 0);
}

TEST_F(SectorManagerTest, APVSRecordShowsAndHidesItsSectorsEntities)
{
    CQelWorldSectorPVS& pvs = *manager.m_pSectors[135].m_pQelWorldSectorPVS;
    EXPECT_EQ(pvs.GetVisibility(), 1);
    EXPECT_FALSE(pvs.HasVisibilityNeighbor());
    std::vector<unsigned char> bytes(CQelWorldSectorPVS::kBytes, 0);
    bytes[CQelWorldSectorPVS::kSelf] = 1;
    // The record is addressed as first index plus 169 times second index. The pair (168, 5) is
    // therefore byte 168 + 845 = 1013, and kSelf is reached below as (84, 0). The first index runs
    // from 0 to 168, so 169 is refused with 0.
    bytes[168 + 169 * 5] = 7;
    pvs.SetVisibilityNeighbor(bytes.data());
    EXPECT_EQ(pvs.GetVisibilityNeighbor(84, 0), 1);
    EXPECT_EQ(pvs.GetVisibilityNeighbor(168, 5), 7);
    EXPECT_EQ(pvs.GetVisibilityNeighbor(169, 0), 0);

    pvs.SetVisibility(135, 0);
    EXPECT_EQ(pvs.GetVisibility(), 0);
    pvs.SetVisibility(135, 1);
    pvs.SetVisibility(-1, 0);
    EXPECT_EQ(pvs.GetVisibility(), 1) << "no sector, nothing changes";
}

// The camera's sector set hides and shows the entities of the scene's world,
// found through the scene, even when another sector table has been made since
// (the next world's, built while this one is still shown).
TEST_F(SectorManagerTest, TheCameraSectorsSetHidesTheEntitiesOfTheScenesWorld)
{
    // Declared before the scene and the world, so the folder is destroyed after both of them.
    TempFolder tmp{"vyr_sector_scene_"};
    std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", tmp.Path().string().c_str());
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelPLWorldEntity world;
    ASSERT_TRUE(world.CreateWorld(RwV3d{-0.5f, 0, 10}));
    scene.AddPLEntity(&world);
    ASSERT_EQ(scene.GetWorld(), &world);
    CQelWorldFieldManager& fields = *world.GetFieldManager();
    fields.SetGridDatumPoints();
    // Remaking the fixture's table after the world's makes it the newest one. Its sector 136 has
    // empty lists, so a lookup that went to the newest table would leave the cull flags checked
    // below untouched.
    manager.Free();
    manager.Init();

    // From sector 135 only itself is seen; sector 136 lies right of it.
    std::vector<unsigned char> bytes(CQelWorldSectorPVS::kBytes, 0);
    // All other bytes stay 0, so sector 136 counts as unseen from 135.
    bytes[CQelWorldSectorPVS::kSelf] = 1;
    fields.m_pSectors[135].m_pQelWorldSectorPVS->SetVisibilityNeighbor(bytes.data());
    CQelPLObjectProperty culled;
    culled.m_bApplyPVS = 1;
    CQelPLObjectProperty kept;
    kept.m_bApplyPVS = 0;
    // These are locals lent to the sector by pointer. The sector must not still list them when the
    // world is destroyed.
    SectorTestObject pvsObject, plainObject;
    pvsObject.SetProperty(&culled);
    plainObject.SetProperty(&kept);
    SectorTestEffect effect;
    CQelWorldSector& hidden = fields.m_pSectors[136];
    hidden.m_vecQelPLEntityOrnament = {&pvsObject, &plainObject};
    hidden.m_vecQelPLEntityEffect = {&effect};

    const int usedMode = CQelPLGlobal::m_UseTerrainPVSMode;
    CQelPLGlobal::m_UseTerrainPVSMode = 1;
    // The camera stands at the datum point of sector 135, which SetGridDatumPoints filled in
    // above. The effect was given no property and is hidden all the same, while an object is
    // hidden only if its property applies PVS.
    fields.UpdateSectorsPVS(fields.m_pSectors[135].m_DatumPoint);
    EXPECT_EQ(hidden.m_pQelWorldSectorPVS->GetVisibility(), 0);
    EXPECT_EQ(pvsObject.GetCullFlags() & QEL_CULL_PVS, static_cast<unsigned int>(QEL_CULL_PVS));
    EXPECT_EQ(plainObject.GetCullFlags() & QEL_CULL_PVS, 0u) << "its property does not ask for PVS";
    EXPECT_EQ(effect.GetCullFlags() & QEL_CULL_PVS, static_cast<unsigned int>(QEL_CULL_PVS));
    // Into a sector without a set: the old neighbourhood is shown again.
    fields.UpdateSectorsPVS(fields.m_pSectors[0].m_DatumPoint);
    EXPECT_EQ(hidden.m_pQelWorldSectorPVS->GetVisibility(), 1);
    EXPECT_EQ(pvsObject.GetCullFlags() & QEL_CULL_PVS, 0u);
    EXPECT_EQ(effect.GetCullFlags() & QEL_CULL_PVS, 0u);
    // The mode is a static that outlives the test, so the earlier value is put back.
    CQelPLGlobal::m_UseTerrainPVSMode = usedMode;

    // Takes the borrowed locals out of the lists before the world is torn down. The world is a
    // local too, so it leaves the scene before it is destroyed.
    hidden.m_vecQelPLEntityOrnament.clear();
    hidden.m_vecQelPLEntityEffect.clear();
    scene.RemovePLEntity(&world);
    world.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
}

TEST_F(SectorManagerTest, APreparedSectorIsEmptiedThroughTheSceneManager)
{
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelWorldSector& sector = manager.m_pSectors[3];
    sector.MaterialContructor();
    EXPECT_NE(sector.m_pQelWorldShadow, nullptr);
    // The texture matrices start as a pure scale of 4 on the diagonal.
    EXPECT_EQ(sector.m_TextureMatBase[0][0][0], 4.0f);
    EXPECT_EQ(sector.m_TextureMatBase[1][1][1], 4.0f);
    EXPECT_EQ(sector.m_TextureMatBase[1][2][0], 0.0f) << "no rotation: no offset";
    EXPECT_EQ(sector.m_TextureRepeatLayer[4], 4);
    EXPECT_EQ(sector.m_TextureMatLayer[2][1][3][3], 1.0f);

    // Heap objects, since emptying the sector deletes them through the scene manager. The test
    // must not touch either pointer after MaterialDestructor.
    auto* object = new SectorTestObject;
    auto* effect = new SectorTestEffect;
    scene.AddPLEntity(object);
    scene.AddPLEntity(effect);
    sector.m_vecQelPLEntityOrnament.push_back(object);
    sector.m_vecQelPLEntityEffect.push_back(effect);
    // Set by hand, as no sector data is loaded here; it lets the check below show that emptying
    // clears the flag.
    sector.m_bLoaded = 1;
    sector.MaterialDestructor(1);
    EXPECT_TRUE(sector.m_vecQelPLEntityOrnament.empty());
    EXPECT_EQ(scene.FindInstanceGroup(PLENTITY_OBJECT)->GetEntities().size(), 0u);
    EXPECT_EQ(sector.m_pQelWorldShadow, nullptr);
    EXPECT_EQ(sector.m_bLoaded, 0);

    // The same sector can be prepared again after being emptied, and the shadow is released with
    // the argument 0 as well as 1.
    sector.MaterialContructor();
    sector.MaterialDestructor(0);
    EXPECT_EQ(sector.m_pQelWorldShadow, nullptr);
    scene.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
}

// What an unload tells the trigger listeners: only the objects carrying the trigger bit, in list order.
class TriggerObjectListener : public RWS::CEventHandler
{
public:
    void Start() { LinkMsg(g_EventTriDoodads, nullptr, 0x9000); }
    void Stop() { UnLinkMsg(g_EventTriDoodads); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // The payload belongs to the sender, so what the test needs is copied out during the call.
        // The copied pointers name objects about to be deleted and serve only for comparing
        // addresses. Capacity is read from the sender's vector because a copied vector need not
        // keep it.
        const auto* record = static_cast<const sQEL_EVENT_TRI_DOODADS*>(msg.pData);
        ++events;
        type = record->uiEventType;
        objects = record->vecDoodads;
        capacity = record->vecDoodads.capacity();
    }
    int events = 0;
    std::uint32_t type = 0;
    std::vector<CQelPLObject*> objects;
    std::size_t capacity = 0;
};

TEST_F(SectorManagerTest, AnUnloadNamesItsTriggerObjectsBeforeDeletingThem)
{
    struct Case {
        const char* name;
        std::vector<unsigned int> flags; // one placed object each
        std::vector<int> named;          // which of them the event carries
    };
    // The trigger bit is 0x800. Its neighbours 0x400 and 0x1000 must not match, and 0x801 must, so
    // the bit is tested on its own and not the whole value. Indices 0, 2 and 3 are expected from
    // the last case, and without a match no event is sent at all.
    for (const Case& c : {Case{"no placed objects", {}, {}}, Case{"no trigger bit", {0, 0x400, 0x1000}, {}},
                          Case{"trigger objects among others", {0x800, 0x10, 0x801, 0x800}, {0, 2, 3}}}) {
        // The message system opens before the event handler is created and closes after it is
        // destroyed. The listener links itself only in between, and unlinks before either goes.
        RWS::CEventHandler::Open(0, 0);
        CQelPLEventHandler events;
        ASSERT_EQ(events.Create(), 1);
        CQelPLVisualManager scene;
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        CQelWorldSector& sector = manager.m_pSectors[5];
        sector.MaterialContructor();
        std::vector<CQelPLObject*> placed;
        for (unsigned int flags : c.flags) {
            auto* object = new SectorTestObject;
            object->SetFlags(flags);
            scene.AddPLEntity(object);
            sector.m_vecQelPLEntityOrnament.push_back(object);
            placed.push_back(object);
        }
        // Built before the unload, while the placed objects still exist.
        std::vector<CQelPLObject*> expected;
        for (int i : c.named)
            expected.push_back(placed[static_cast<std::size_t>(i)]);
        TriggerObjectListener listener;
        listener.Start();
        sector.MaterialDestructor(0);
        listener.Stop();
        EXPECT_EQ(listener.events, expected.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(listener.objects, expected) << c.name;
        if (!expected.empty()) {
            EXPECT_EQ(listener.type, static_cast<std::uint32_t>(TRI_DOODADS_DELETE)) << c.name;
            // Three names alone would not need room for ten, so this shows that the space is
            // reserved up front.
            EXPECT_GE(listener.capacity, 10u) << c.name << ": the list starts with room for ten";
        }
        EXPECT_TRUE(sector.m_vecQelPLEntityOrnament.empty()) << c.name;
        scene.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        events.Destroy();
        RWS::CEventHandler::Close();
    }
}

// A table freed with sectors still loaded reports each member that still holds something.
TEST_F(SectorManagerTest, FreeingLoadedSectorsReportsEachMemberThatLeaks)
{
    // Shared by all the cases and never deleted, because Free reports a filled list without
    // deleting what it points to.
    SectorTestObject object;
    SectorTestEffect effect;
    struct Case {
        const char* name;
        bool prepared;
        bool objects;
        bool effects;
        bool water;
        int reports;
    };
    // A prepared sector always holds its shadow, which accounts for one report. Each filled list
    // and the water add one more: shadow, objects and effects make 3, and so do shadow, objects
    // and water.
    for (const Case c : {Case{"never prepared", false, false, false, false, 0},
                         Case{"prepared, never filled", true, false, false, false, 1},
                         Case{"objects and effects", true, true, true, false, 3},
                         Case{"water and objects", true, true, false, true, 3}}) {
        manager.Free();
        manager.Init();
        CQelWorldSector& sector = manager.m_pSectors[7];
        if (c.prepared)
            sector.MaterialContructor();
        if (c.objects)
            sector.m_vecQelPLEntityOrnament.push_back(&object);
        if (c.effects)
            sector.m_vecQelPLEntityEffect.push_back(&effect);
        if (c.water)
            sector.m_pWater = std::make_unique<sSECTOR_WATER_ATTR>();
        // Capturing starts just before Free, so the text holds only what this Free reports.
        rwstest::ReportCapture reports;
        manager.Free();
        const std::string text = reports.Text();
        int count = 0;
        for (std::size_t at = text.find("[ASSERT] Sector Memory Leak."); at != std::string::npos;
             at = text.find("[ASSERT] Sector Memory Leak.", at + 1))
            ++count;
        EXPECT_EQ(count, c.reports) << c.name;
        // Leaves a fresh table behind for the Free that follows, in the next case or in TearDown.
        manager.Init();
    }
}

} // namespace
