// The visual manager against a started engine: the sound listener placed by
// its entity or by the camera's frame, and the indoor world's PVS pass.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpPVS.h"
#include "engine/RpWorld.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneLinks.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "tests/engine/SceneModelFixture.h"

namespace visual_manager_engine_test {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamExtensions;
using vyr::tools::StreamWorld;
using vyr::tools::StreamWorldNode;
using vyr::tools::StreamWorldSector;

std::vector<std::string> g_calls;
std::vector<float> g_listener;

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

class VisualManagerEngineTest : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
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
    void placeCamera(const RwV3d& vPos) { RwFrameTranslate(frame, &vPos, CombineReplace); }
    // Two one-triangle sectors split at x = 1, each with its visible set.
    static RpWorld* pvsPair()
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
        return readWorld(EngineStreamWriter().World(w));
    }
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
    const RpWorldSectorCallBackRender pfnBefore = RpWorldGetSectorRenderCallBack(world);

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
    manager.Render4RWWorld();
    EXPECT_EQ(CQelPLGlobal::m_RpWorldSector, sectorAt(world, true));

    CQelPLGlobal::SetActiveWorld(nullptr);
    RpWorldDestroy(world);
}

} // namespace visual_manager_engine_test
