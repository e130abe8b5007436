// The render-state pairs: the calls each issues, in order, as the state
// tables give them; the layer dispatch; the single lighting slot; the sky's
// far clip handed back to the options' terrain distance.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

std::vector<std::string> g_renderStateTrace;
std::map<std::uint32_t, std::uint32_t> g_renderStateD3D;
std::map<std::int32_t, std::uintptr_t> g_renderStateEngine;

int32_t renderStateEngineSet(int32_t state, void* value)
{
    g_renderStateEngine[state] = reinterpret_cast<std::uintptr_t>(value);
    g_renderStateTrace.push_back("E" + std::to_string(state) + "=" +
                                 std::to_string(reinterpret_cast<std::uintptr_t>(value)));
    return 1;
}
int32_t renderStateEngineGet(int32_t state, void* out)
{
    *static_cast<std::uintptr_t*>(out) = g_renderStateEngine[state];
    return 1;
}
void renderStateD3DSet(std::uint32_t state, std::uint32_t value)
{
    g_renderStateD3D[state] = value;
    g_renderStateTrace.push_back("D" + std::to_string(state) + "=" + std::to_string(value));
}
void renderStateD3DGet(std::uint32_t state, void* out)
{
    *static_cast<std::uint32_t*>(out) = g_renderStateD3D[state];
}
void renderStateStage(std::uint32_t stage, std::uint32_t state, std::uint32_t value)
{
    g_renderStateTrace.push_back("s" + std::to_string(stage) + " " + std::to_string(state) + "=" +
                                 std::to_string(value));
}
int renderStateTexture(void* texture, std::uint32_t stage)
{
    g_renderStateTrace.push_back("tex" + std::to_string(stage) + (texture ? " set" : " none"));
    return 1;
}
int renderStateTransform(std::uint32_t state, const float* m)
{
    const bool identity = m[0] == 1 && m[5] == 1 && m[10] == 1 && m[15] == 1 && m[1] == 0 && m[12] == 0;
    g_renderStateTrace.push_back("T" + std::to_string(state - 16) + (identity ? "=I" : "=?"));
    return 1;
}

class RenderStateTest : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        savedSet = RwEngineInstance->device.renderStateSet;
        savedGet = RwEngineInstance->device.renderStateGet;
        RwEngineInstance->device.renderStateSet = renderStateEngineSet;
        RwEngineInstance->device.renderStateGet = renderStateEngineGet;
        const sQelD3D9StateCalls calls{renderStateD3DSet, renderStateD3DGet, renderStateStage, renderStateTexture,
                                       renderStateTransform};
        QelRenderStateSetD3D9Calls(&calls);
        g_renderStateTrace.clear();
        g_renderStateD3D.clear();
        g_renderStateEngine.clear();
    }
    void TearDown() override
    {
        if (started) {
            RwEngineInstance->device.renderStateSet = savedSet;
            RwEngineInstance->device.renderStateGet = savedGet;
        }
        QelRenderStateSetD3D9Calls(nullptr);
        EngineStarted::TearDown();
    }
    static std::vector<std::string> traceOf(void (*run)())
    {
        g_renderStateTrace.clear();
        run();
        return g_renderStateTrace;
    }
    RwRenderStateSetFunction savedSet = nullptr;
    RwRenderStateGetFunction savedGet = nullptr;
};

using Trace = std::vector<std::string>;
// Stage states by number: 1 COLOROP, 2 COLORARG1, 3 COLORARG2, 4 ALPHAOP, 5 ALPHAARG1, 6 ALPHAARG2,
// 11 TEXCOORDINDEX, 24 TEXTURETRANSFORMFLAGS.
const Trace kDefaultS0{"s0 1=4", "s0 2=2", "s0 3=1", "s0 4=2", "s0 5=2", "s0 6=1"};
const Trace kDefaultS1{"s1 1=1", "s1 2=2", "s1 3=1", "s1 4=1", "s1 5=2", "s1 6=1"};

Trace renderStateJoin(std::initializer_list<Trace> parts)
{
    Trace out;
    for (const Trace& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(RenderStateTest, EachPairIssuesItsStatesInTableOrder)
{
    if (IsSkipped())
        return;
    g_sQelWorldParam.WorldDNEffect = 0x00404040;
    struct Case {
        const char* name;
        void (*run)();
        Trace expected;
    };
    const Case cases[] = {
        {"character decal", BeginCharacterDecalState, {"E6=1", "E8=0", "E12=1", "E10=5", "E11=6"}},
        {"character decal end", EndCharacterDecalState, {"tex0 none", "E8=1", "E12=0", "E10=5", "E11=6", "E1=0"}},
        {"gui end", EndGuiRenderState,
         renderStateJoin(
             {{"tex0 none", "tex1 none"}, kDefaultS0, {"E7=2", "E6=1", "E8=1", "E1=0", "E12=0", "E10=5", "E11=6"}})},
        {"terrain common",
         BegTerrainLayerCommonState,
         {"D137=0", "D60=4210752", "s0 11=0", "s1 11=0", "s0 24=2", "s1 24=2"}},
        {"terrain common end",
         EndTerrainLayerCommonState,
         {"D137=0", "D60=4294967295", "tex0 none", "tex1 none", "T0=I", "T1=I", "s0 11=0", "s1 11=1", "s0 24=0",
          "s1 24=0"}},
        {"terrain base, blended",
         [] { BegTerrainBaseLayerState(1); },
         {"E12=1", "s0 2=0", "s0 3=3", "s0 1=10", "s0 5=0", "s0 4=2", "s1 2=2", "s1 3=1", "s1 1=4", "s1 5=1",
          "s1 4=2"}},
        {"terrain base, opaque",
         [] { BegTerrainBaseLayerState(0); },
         {"s0 2=0", "s0 3=3", "s0 1=10", "s0 4=1", "s1 2=2", "s1 3=1", "s1 1=4", "s1 4=1"}},
        {"terrain base end", [] { EndTerrainBaseLayerState(1); }, renderStateJoin({{"E12=0"}, kDefaultS0, kDefaultS1})},
        {"detail with alpha",
         [] { BegTerrainDetailLayerState(1); },
         {"E12=1", "E10=5", "E11=6", "s0 2=0", "s0 3=3", "s0 1=10", "s0 5=2", "s0 4=2", "s1 2=2", "s1 3=1", "s1 1=4",
          "s1 5=1", "s1 6=0", "s1 4=4"}},
        {"shadow",
         BeginTerrrainShadowState,
         {"s2 2=2", "s2 3=1", "s2 1=4", "s2 6=1", "s2 4=3", "s2 11=131072", "s2 24=2"}},
        {"linear fog",
         [] { BegLinearFogRenderState(0xFF102030u, 1.0f, 2.0f); },
         {"E14=1", "E15=4279246896", "D36=1065353216", "D37=1073741824"}},
        {"effect mesh, blended",
         [] { BeginEffectMeshSystemState(1, rwBLENDSRCALPHA, rwBLENDONE, 0); },
         {"E20=1", "E8=0", "E12=1", "E10=5", "E11=2"}},
        {"effect trace end", [] { EndEffectTraceSystem(1); }, {"E20=2", "E8=1", "E12=0", "E10=5", "E11=6", "E21=0"}},
        {"decal effect", [] { BeginEffectDecalSystemState(0, rwBLENDSRCALPHA, rwBLENDONE); }, {"E20=2"}},
        {"alpha test", BeginQelAotmicAlphaTestState, {"E30=208", "E29=7"}},
        {"alpha test shadow", BeginQelAotmicAlphaTestStateShadow, {"E30=112", "E29=7"}},
        {"alpha test end", EndQelAtomicAlphaTestState, {"E30=0", "E29=5"}},
        {"lens flare end leaves vertex alpha on",
         EndLensFlareState,
         {"D137=0", "E8=1", "E20=2", "E12=1", "E10=5", "E11=6", "s0 2=2", "s0 3=1", "s0 1=4", "s0 5=0", "s0 4=2"}},
        {"blur end leaves blending as it was",
         EndBlurEffect,
         {"E20=2", "s0 1=4", "s0 2=2", "s0 3=1", "s0 4=2", "s0 5=0"}},
        {"weather", [] { BeginWeatherPTankRenderState(0, 1, 1); }, {"E14=1", "D137=1", "E6=0", "E8=0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(traceOf(c.run), c.expected) << c.name;

    const Trace water = traceOf([] { SetWaterRenderStateBegin(0x11223344u); });
    ASSERT_EQ(water.size(), 2u + 8 + 8 + 8 + 5);
    EXPECT_EQ(water[1], "D60=287454020");
    EXPECT_EQ(water[2], "s0 11=131072");
    EXPECT_EQ(water[10], "s1 11=0");
    EXPECT_EQ(water.back(), "s3 3=3");
    g_sQelWorldParam = sQelWorldParam{};
}

TEST_F(RenderStateTest, OnlyTheDecalNameAndDamageNumberLayersSetStates)
{
    if (IsSkipped())
        return;
    // The world (4) is drawn by its sectors, the sky (3) and effects (9) by their own states.
    for (unsigned int layer : {0u, 3u, 4u, 9u, 16u, 17u}) {
        g_renderStateTrace.clear();
        BeginRenderGroupLayer(layer);
        EndRenderGroupLayer(layer);
        EXPECT_TRUE(g_renderStateTrace.empty()) << layer;
    }
    const Trace name = traceOf([] { BeginRenderGroupLayer(6); });
    EXPECT_EQ(name, (Trace{"tex0 none", "E12=1", "E10=5", "E11=6"}));
    EXPECT_EQ(traceOf([] { BeginRenderGroupLayer(7); }), name) << "damage numbers blend as names do";
    EXPECT_EQ(traceOf([] { EndRenderGroupLayer(7); }), (Trace{"tex0 none", "E12=0", "E10=5", "E11=6"}));
    EXPECT_EQ(traceOf([] { BeginRenderGroupLayer(5); }), traceOf(BeginCharacterDecalState)) << "decals";
}

TEST_F(RenderStateTest, TheLightingSlotIsSingleSoInnerPairsDecideWhatComesBack)
{
    if (IsSkipped())
        return;
    g_renderStateD3D[137] = 0;
    BeginLightState(1);
    BegTerrainLayerCommonState();
    EndTerrainLayerCommonState();
    EndLightState();
    EXPECT_EQ(g_renderStateD3D[137], 1u);

    g_renderStateEngine[14] = 1;
    BeginFogState(0);
    EndFogState();
    EXPECT_EQ(g_renderStateEngine[14], 1u);
}

TEST_F(RenderStateTest, TheSkyHandsTheFarClipBackToTheTerrainDistance)
{
    if (IsSkipped())
        return;
    CQelPLOptionManager::CreateInstance();
    CQelPLOptionManager::g_pOptionManager->SetTerrainFar(900.0f);
    RwCamera* camera = RwCameraCreate();
    ASSERT_NE(camera, nullptr);
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    RwRaster* raster = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    ASSERT_NE(raster, nullptr);
    camera->frameBuffer = raster;
    RwCameraSetFarClipPlane(camera, 3000.0f);
    CQelPLGlobal::SetActiveCamera(camera);

    // Outside a camera's update there is no camera being rendered into.
    EXPECT_EQ(RpQelActiveCameraSetFarDistance(100.0f), nullptr);
    EXPECT_FLOAT_EQ(camera->farPlane, 3000.0f);

    // Inside it the update begins again with the new far plane; the fog range
    // the device had stays as it was.
    ASSERT_EQ(RwCameraBeginUpdate(camera), camera);
    g_renderStateD3D[36] = 0x42C80000u; // 100.0f
    g_renderStateD3D[37] = 0x44960000u; // 1200.0f
    BegBaseSkyRenderState();
    EXPECT_FLOAT_EQ(camera->farPlane, 512.0f);
    EXPECT_EQ(RwEngineInstance->currentCamera, camera);
    EXPECT_EQ(g_renderStateD3D[36], 0x42C80000u);
    EXPECT_EQ(g_renderStateD3D[37], 0x44960000u);
    EXPECT_NE(std::find(g_renderStateTrace.begin(), g_renderStateTrace.end(), "D36=" + std::to_string(0x42C80000u)),
              g_renderStateTrace.end())
        << "the fog start is written back after the update begins again";
    RwCameraSetFarClipPlane(camera, 100.0f);
    EndBaseSkyRenderState();
    EXPECT_FLOAT_EQ(camera->farPlane, CQelPLOptionManager::g_pOptionManager->GetTerrainFar());
    EXPECT_NE(camera->farPlane, 512.0f);
    BegDummySkyRenderState();
    EXPECT_FLOAT_EQ(camera->farPlane, 512.0f);
    EXPECT_EQ(RwEngineInstance->currentCamera, camera);
    RwCameraEndUpdate(camera);

    CQelPLGlobal::SetActiveCamera(nullptr);
    camera->frameBuffer = nullptr;
    RwRasterDestroy(raster);
    RwCameraSetFrame(camera, nullptr);
    RwFrameDestroy(frame);
    RwCameraDestroy(camera);
    CQelPLOptionManager::DestroyInstance();
}

// An entity of the name layer that notes when it is drawn.
class RenderStateNameEntity : public CQelPLEntity
{
public:
    RenderStateNameEntity() { m_uiLayer = 6; }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Update(float) override { return 1; }
    int Render() override
    {
        g_renderStateTrace.push_back("entity");
        return 1;
    }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    RwV3d GetPosition() override { return RwV3d{0, 5, 0}; }
};

TEST_F(RenderStateTest, TheSorterSetsTheWaterStatesEveryFrameAndEachEntityItsLayers)
{
    if (IsSkipped())
        return;
    CQelPLAtomicSorterContainter sorter;
    sorter.Crete();
    sorter.Reset();
    g_renderStateTrace.clear();
    sorter.Render();
    const Trace empty = g_renderStateTrace;
    ASSERT_GE(empty.size(), 8u);
    EXPECT_EQ(empty[0], "D137=0") << "the water states come first";
    const auto on = std::find(empty.begin(), empty.end(), "E12=1");
    ASSERT_NE(on, empty.end());
    EXPECT_EQ(*(on + 1), "E12=0");
    EXPECT_EQ(*(on + 2), "E10=5");
    EXPECT_EQ(*(on + 3), "E11=6");
    EXPECT_EQ(empty.back(), "s3 6=1") << "and are restored last";

    RenderStateNameEntity entity;
    const RwV3d camera{0, 0, 0};
    sorter.Reset();
    sorter.Push(PLSORT_ENTITY, &entity, &camera);
    g_renderStateTrace.clear();
    sorter.Render();
    const Trace withEntity = g_renderStateTrace;
    const Trace expectedStart{"tex0 none", "E12=1", "E10=5", "E11=6", "entity", "tex0 none", "E12=0", "E10=5", "E11=6"};
    const bool underWaterFirst = std::equal(expectedStart.begin(), expectedStart.end(), withEntity.begin());
    const bool overWaterLast = std::equal(expectedStart.rbegin(), expectedStart.rend(), withEntity.rbegin());
    EXPECT_TRUE(underWaterFirst || overWaterLast);
    EXPECT_EQ(withEntity.size(), empty.size() + expectedStart.size());
    sorter.Destroy();
}

} // namespace
