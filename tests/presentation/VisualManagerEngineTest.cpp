// The visual manager against a started engine: the sound listener placed by
// its entity or by the camera's frame, and the indoor world's PVS pass.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpPVS.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneLinks.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/world/environment/QelOccluderManager.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelWorldFieldManager4RWWorld.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/world/QelWorldSector.h"
#include "tests/engine/SceneModelFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace visual_manager_engine_test {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamExtensions;
using vyr::tools::StreamWorld;
using vyr::tools::StreamWorldNode;
using vyr::tools::StreamWorldSector;

// Drives CQelPLVisualManager with a started engine and a camera, and checks where the sound
// listener is put and which world sectors the indoor pass draws. The sound services are replaced
// by captureless lambdas that write to g_calls and g_listener; these are globals because such
// function pointers cannot hold state, and SetUp clears them. The indoor tests build a two-sector
// world, place or turn the camera in it, and read the result from CQelPLGlobal, the field manager
// and the sorter.
std::vector<std::string> g_calls;
std::vector<float> g_listener;

// A bare sound entity at the fixed place (3, 4, 5). The loaded field answers
// IsSchedulingLoadingComplete, so a test decides when the entity counts as ready; it starts at 0,
// still loading. Destroy does nothing because the entity owns no resources.
class CCarrier : public CQelPLEntity
{
public:
    CCarrier()
    {
        m_uiClassType = PLENTITY_SOUND;
        m_uiLayer = 8;
        m_uiFlags = QEL_PLEFLAG_NOT_PROPERTY;
        m_matrix.pos = RwV3d{3, 4, 5};
    }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    RwMatrix& GetMatrix() override { return m_matrix; }
    int IsSchedulingLoadingComplete() override { return loaded; }
    RwMatrix m_matrix{};
    int loaded = 0;
};

// An occluder that hides nothing and keeps the spheres it was asked about.
class CSphereWitness : public CQelPLOccluder_Quad
{
public:
    // Returns 0, not hidden, so the pass goes on as if no occluder stood there; asked is mutable
    // because this query is const.
    int OccluderTestSphere(const RwSphere* pSphere) const override
    {
        asked.push_back(*pSphere);
        return 0;
    }
    // Makes itself runnable and adds itself to the manager's visible occluders by hand. The test
    // repeats this after each occluders->Update and before the pass, which then asks it about the
    // leaves.
    void Announce(CQelOccluderManager* pManager)
    {
        m_bRunable = 1;
        pManager->AddOccluderVisiblity(this);
    }
    mutable std::vector<RwSphere> asked;
};

class VisualManagerEngineTest : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        // Attached before the engine opens, so that worlds read later have room for the PVS data
        // in their streams.
        ASSERT_TRUE(RpPVSPluginAttach());
    }
    void SetUp() override
    {
        SceneEngine::SetUp();
        if (IsSkipped())
            return;
        g_calls.clear();
        g_listener.clear();
        SQelPLSceneLinks links;
        links.pfnSetListenerPosition = [](float x, float y, float z) {
            g_calls.push_back("listener at");
            g_listener = {x, y, z};
        };
        links.pfnSetListenerFrame = [](float px, float py, float pz, float ax, float ay, float az, float ux, float uy,
                                       float uz) {
            g_calls.push_back("listener frame");
            g_listener = {px, py, pz, ax, ay, az, ux, uy, uz};
        };
        links.pfnSoundUpdate = [](float) { g_calls.push_back("sound update"); };
        LinkSceneManagerServices(links);
        frame = RwFrameCreate();
        camera = RwCameraCreate();
        RwCameraSetFrame(camera, frame);
        CQelPLGlobal::SetActiveCamera(camera);
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            // The manager goes first, while the services it may call are still linked. The global
            // pointers are cleared before the camera and frame are freed.
            manager.Destroy();
            UnLinkSceneManagerServices();
            CQelPLGlobal::SetActiveCamera(nullptr);
            CQelPLGlobal::SetActiveWorld(nullptr);
            CQelPLGlobal::m_RpWorldSector = nullptr;
            RwCameraSetFrame(camera, nullptr);
            RwCameraDestroy(camera);
            RwFrameDestroy(frame);
        }
        SceneEngine::TearDown();
    }
    // CombineReplace overwrites the whole matrix, so an earlier rotation is dropped along with the
    // old position.
    void placeCamera(const RwV3d& vPos) { RwFrameTranslate(frame, &vPos, CombineReplace); }
    // Two one-triangle sectors split at x = 1, each with its visible set.
    static StreamWorld pvsPairStream()
    {
        auto triangle = [](float x0) {
            StreamWorldSector s;
            s.positions = {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0, 1, 0}};
            s.triangles = {{0, 1, 2, 0}};
            return s;
        };
        StreamWorld w;
        w.sup = {2, 1, 1};
        w.materialEntries = {-1};
        w.materials.resize(1);
        StreamWorldSector left = triangle(0), right = triangle(1);
        left.extensions = {StreamExtensions::SectorPVS(0, {0x01, 0x00})};
        right.extensions = {StreamExtensions::SectorPVS(9, {0xFF})};
        w.root = StreamWorldNode::Plane(0, 1, StreamWorldNode::Leaf(left), StreamWorldNode::Leaf(right));
        w.extensions = {StreamExtensions::WorldPVS(1)};
        return w;
    }
    static RpWorld* pvsPair() { return readWorld(EngineStreamWriter().World(pvsPairStream())); }
    // Valid only for the pair above: its root is a plane sector with a leaf on each side, so both
    // casts hold. The left subtree is the half below x = 1.
    static RpWorldSector* sectorAt(RpWorld* world, bool right)
    {
        auto* plane = reinterpret_cast<RpPlaneSector*>(world->rootSector);
        return reinterpret_cast<RpWorldSector*>(right ? plane->rightSubTree : plane->leftSubTree);
    }
    CQelPLVisualManager manager;
    RwFrame* frame = nullptr;
    RwCamera* camera = nullptr;
};

TEST_F(VisualManagerEngineTest, TheListenerFollowsItsEntityOnceLoadedElseTheCamera)
{
    if (IsSkipped())
        return;
    placeCamera(RwV3d{7, 8, 9});
    auto* carrier = new CCarrier;
    manager.AddPLEntity(carrier);
    manager.SetSoundListener(carrier);
    manager.UpdateSound(0.1f);
    ASSERT_EQ(g_listener.size(), 9u) << "an entity still loading leaves the listener to the camera";
    const RwMatrix* pCamera = RwFrameGetMatrix(frame);
    EXPECT_EQ(g_listener, (std::vector<float>{7, 8, 9, pCamera->at.x, pCamera->at.y, pCamera->at.z, pCamera->up.x,
                                              pCamera->up.y, pCamera->up.z}));
    carrier->loaded = 1;
    manager.UpdateSound(0.1f);
    EXPECT_EQ(g_listener, (std::vector<float>{3, 4, 5}));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"listener frame", "sound update", "listener at", "sound update"}));

    // The manager must forget its listener along with the entity; a kept pointer would be used by
    // the next UpdateSound.
    manager.DeleteEntity(carrier);
    g_calls.clear();
    manager.UpdateSound(0.1f);
    EXPECT_EQ(g_calls.front(), "listener frame") << "a deleted listener entity gives the listener back";
}

TEST_F(VisualManagerEngineTest, TheIndoorPassFollowsTheCameraThroughThePVSAndRestoresTheCallback)
{
    if (IsSkipped())
        return;
    RpWorld* world = pvsPair();
    ASSERT_NE(world, nullptr);
    CQelPLGlobal::SetActiveWorld(world);
    // The pass may put its own sector callback on the world while it draws; this is the value it
    // has to leave behind.
    const RpWorldSectorCallBackRender pfnBefore = RpWorldGetSectorRenderCallBack(world);

    // x = 0.5 lies below the split at 1, so the left sector becomes the current one.
    placeCamera(RwV3d{0.5f, 0.5f, 0.5f});
    EXPECT_EQ(manager.Render4RWWorld(), 1);
    EXPECT_EQ(CQelPLGlobal::m_RpWorldSector, sectorAt(world, false));
    EXPECT_EQ(RpWorldGetSectorRenderCallBack(world), pfnBefore);

    // With the view fixed the camera moves but the PVS view stays.
    CQelWorldObjVisionAnalyzer* analyser = CQelWorldObjVisionAnalyzer::GetInstance();
    analyser->SetCheck(eQEL_WORLD_OBJ_VISION_INDOOR_PVS_FIXED, true);
    placeCamera(RwV3d{1.5f, 0.5f, 0.5f});
    manager.Render4RWWorld();
    EXPECT_EQ(CQelPLGlobal::m_RpWorldSector, sectorAt(world, false));
    analyser->SetCheck(eQEL_WORLD_OBJ_VISION_INDOOR_PVS_FIXED, false);
    // The camera has not moved since; with the check off the pass looks up x = 1.5 afresh and
    // finds the right sector.
    manager.Render4RWWorld();
    EXPECT_EQ(CQelPLGlobal::m_RpWorldSector, sectorAt(world, true));

    CQelPLGlobal::SetActiveWorld(nullptr);
    RpWorldDestroy(world);
}

// The indoor world entity loads the same pair from its BSP file; the leaves the pass draws reach
// its field manager, which then sends the water of their grid sectors to the sorter. Each leaf
// is asked of the occluders by the sphere about its tight box.
TEST_F(VisualManagerEngineTest, TheIndoorPassHandsTheLeavesItDrawsToTheFieldManagerForTheirWater)
{
    if (IsSkipped())
        return;
    TempFolder tmp{"vyr_indoor_pass_"};
    g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Indoor(10, 640, "pair", 16, 4);
    // The entity finds its BSP through this global header: the folder here and the name pair. The
    // header is reset at the end of the test.
    std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", tmp.Path().string().c_str());
    StreamWorld pair = pvsPairStream();
    // The left box is narrower than its triangle, 0.25 to 0.75 instead of 0 to 1 in x. Both share
    // the centre 0.5, but the radius tells them apart: about 0.559 for the box, 0.707 for the
    // triangle's bounds.
    pair.root.children[0].sector.tightInf = {0.25f, 0, 0};
    pair.root.children[0].sector.tightSup = {0.75f, 1, 0};
    pair.root.children[1].sector.tightInf = {1, 0, 0};
    pair.root.children[1].sector.tightSup = {2, 1, 0};
    const vyr::tools::Bytes bsp = EngineStreamWriter().World(pair);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // CreateWorld reads it.
    std::ofstream(tmp.Path() / "pair.bsp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bsp.data()), static_cast<std::streamsize>(bsp.size()));
    CQelPLAtomicSorterContainter sorter;
    ASSERT_EQ(sorter.Crete(), 1);
    CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
    CQelPLWorldEntity entity;
    manager.AddPLEntity(&entity);
    ASSERT_TRUE(entity.CreateWorld(RwV3d{1, 0, 0}));
    auto* fields = dynamic_cast<CQelWorldFieldManager4RWWorld*>(entity.GetFieldManager());
    ASSERT_NE(fields, nullptr);
    RpWorld* world = fields->GetWorld();
    ASSERT_NE(world, nullptr);

    // Both leaves lie in one grid sector; it is given a water surface.
    CQelWorldSector* grid = fields->GetSector(fields->GetSectorIdx(RwV3d{1, 0, 0}));
    ASSERT_NE(grid, nullptr);
    RpAtomic* surface = RpAtomicCreate();
    RpGeometry* geometry = RpGeometryCreate(3, 1, 0);
    geometry->morphTarget[0].boundingSphere = RwSphere{{1, 0, 0}, 1.0f};
    RpAtomicSetGeometry(surface, geometry, 0);
    RpGeometryDestroy(geometry);
    RwFrame* surfaceFrame = RwFrameCreate();
    RpAtomicSetFrame(surface, surfaceFrame);
    grid->m_pWater = std::make_unique<sSECTOR_WATER_ATTR>();
    grid->m_pWater->pAtomic = surface;

    struct Case {
        const char* name;
        RwV3d eye;
        bool turnedAway;
        std::size_t sectors;
        unsigned int waters;
    };
    CQelOccluderManager::CreateInstance();
    CQelOccluderManager* occluders = CQelOccluderManager::GetInstance();
    occluders->Create();
    CSphereWitness witness;
    occluders->RegisterOccluder(&witness);
    // The pass runs inside the camera's update, as each frame's does.
    RwRaster* screen = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    camera->frameBuffer = screen;
    RpWorldAddCamera(world, camera);
    // The last case repeats the first to show that sectors and water come back after a pass that
    // drew none.
    for (const Case& c : {Case{"looking at the pair", {0.5f, 0.5f, 0.02f}, false, 1, 1},
                          Case{"looking away", {0.5f, 0.5f, 0.02f}, true, 0, 0},
                          Case{"looking at it again", {0.5f, 0.5f, 0.02f}, false, 1, 1}}) {
        SCOPED_TRACE(c.name);
        RwFrameSetIdentity(frame);
        if (c.turnedAway) {
            const RwV3d yAxis{0, 1, 0};
            RwFrameRotate(frame, &yAxis, 180.0f, CombineReplace);
        }
        // Post-concatenation moves the already turned frame, so the eye stays at (0.5, 0.5, 0.02).
        // Applied before the half turn about y, the same offset would end at (-0.5, 0.5, -0.02).
        RwFrameTranslate(frame, &c.eye, CombinePostConcat);
        _rwFrameSyncDirty();
        // Without the reset, water queued for the first case could still be counted in the second,
        // which expects 0.
        sorter.Reset();
        occluders->Update(0.1f);
        witness.Announce(occluders);
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        EXPECT_EQ(manager.Render4RWWorld(), 1);
        RwCameraEndUpdate(camera);
        EXPECT_EQ(fields->GetRenderSectors().size(), c.sectors);
        EXPECT_EQ(sorter.GetWater()->uiCount, c.waters);
    }
    RpWorldRemoveCamera(world, camera);
    camera->frameBuffer = nullptr;
    RwRasterDestroy(screen);
    EXPECT_FALSE(witness.asked.empty());
    // An empty list is only an EXPECT failure, so the clean-up below still runs; the fallback
    // avoids calling front on an empty vector.
    const RwSphere left = witness.asked.empty() ? RwSphere{} : witness.asked.front();
    EXPECT_FLOAT_EQ(left.center.x, 0.5f);
    EXPECT_FLOAT_EQ(left.center.y, 0.5f);
    EXPECT_FLOAT_EQ(left.center.z, 0.0f);
    EXPECT_NEAR(left.radius, std::sqrt(0.25f * 0.25f + 0.5f * 0.5f), 1e-5f);
    occluders->UnRegisterOccluder(&witness);
    occluders->Destroy();
    CQelOccluderManager::DestroyInstance();

    // The record goes before the atomic it points to.
    grid->m_pWater.reset();
    RpAtomicSetFrame(surface, nullptr);
    RpAtomicDestroy(surface);
    RwFrameDestroy(surfaceFrame);
    // The entity is a local: it has to leave the manager before its scope ends, because the
    // manager lives on until TearDown.
    manager.RemovePLEntity(&entity);
    entity.Destroy();
    sorter.Destroy();
    g_sQelWorldParam = sQelWorldParam{};
}

} // namespace visual_manager_engine_test
