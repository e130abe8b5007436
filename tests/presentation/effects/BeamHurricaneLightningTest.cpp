// The three parts that build their own camera-facing geometry, played by an
// effect seen by a camera ten units off along x: the beam's twelve vertices
// about its two ends, the hurricane's ribbon pairs on their helix and its
// finish fade, and the lightning's bolt lying between its ends inside the
// bounds its amplitude allows; each drawn as one primitive of its vertices.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "port/bgfx/NoopLog.h"
#include "port/gpu/rwgpu.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/QelEffectVector.h"
#include "presentation/effects/instances/QelInstanceBeamSystem.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceHurricaneSystem.h"
#include "presentation/effects/instances/QelInstanceLightningSystem.h"
#include "presentation/effects/records/QelResourceBeamSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceHurricaneSystem.h"
#include "presentation/effects/records/QelResourceLightningSystem.h"
#include "tests/presentation/FigureWorld.h"

namespace {

class ImVertexParts : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
        camera = RwCameraCreate();
        frame = RwFrameCreate();
        ASSERT_TRUE(camera && frame);
        RwCameraSetFrame(camera, frame);
        camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        RwCameraSetFarClipPlane(camera, 100.0f);
        // At (10, 0, 5), looking down -x.
        RwMatrix view;
        rwMatrixSetIdentity(&view);
        view.right = RwV3d{0.0f, 0.0f, 1.0f};
        view.up = RwV3d{0.0f, 1.0f, 0.0f};
        view.at = RwV3d{-1.0f, 0.0f, 0.0f};
        view.pos = RwV3d{10.0f, 0.0f, 5.0f};
        RwFrameTransform(frame, &view, CombineReplace);
        CQelPLGlobal::m_RwCamera = camera;
    }
    void TearDown() override
    {
        if (!world.Started())
            return;
        effect.reset();
        definition.reset();
        CQelPLGlobal::m_RwCamera = nullptr;
        if (camera) {
            RwRasterDestroy(camera->frameBuffer);
            camera->frameBuffer = nullptr;
            RwCameraSetFrame(camera, nullptr);
            RwCameraDestroy(camera);
        }
        if (frame)
            RwFrameDestroy(frame);
        CQelEffectSystemFreeList::Destroy();
        FigureWorldTest::TearDown();
    }
    template <typename Instance>
    Instance* Play(std::unique_ptr<CQelResourceComponentSystem> part)
    {
        effect.reset();
        definition = std::make_unique<CQelResourceEffect>("part");
        definition->AddResourceSystem(std::move(part));
        effect = std::make_unique<CQelInstanceEffect>();
        effect->SetProperty(definition.get());
        return effect->GetSystems().size() == 1 ? dynamic_cast<Instance*>(effect->GetSystems()[0]) : nullptr;
    }
    // The vertex and index counts of what one render of the effect submitted.
    std::vector<bgfx::NoopLoggedSubmit> Draw()
    {
        EXPECT_NE(RwCameraBeginUpdate(camera), nullptr);
        bgfx::noopLogClear();
        effect->Render();
        RwCameraEndUpdate(camera);
        rwgpuPresent();
        return bgfx::noopLog().submits;
    }

    RwCamera* camera = nullptr;
    RwFrame* frame = nullptr;
    std::unique_ptr<CQelResourceEffect> definition;
    std::unique_ptr<CQelInstanceEffect> effect;
};

void ExpectNear(const RwV3d& got, const RwV3d& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// Seen from (10, 0, 5) along -x the beam's normal is -y: its caps open along
// y (C) and z (B), its body along y. With speed 4, a quarter second after its
// start the end stands at z = 1. With speed 0 the end is the start: no
// normal, so caps and body fold onto the start.
TEST_F(ImVertexParts, ABeamsTwelveVerticesLieAboutItsTwoEnds)
{
    struct Case {
        const char* name;
        float speed;
        float endZ;
    };
    const Case cases[] = {{"speed 4", 4.0f, 1.0f}, {"speed 0: all at the start", 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto part = std::make_unique<CQelResourceBeamSystem>("beam");
        part->m_bEternity = 1;
        part->m_BeamSystem.fSpeed = c.speed;
        part->m_BeamSystem.vSize = RwV3d{0.3f, 0.1f, 0.6f};
        part->m_BeamSystem.color = RwRGBA{90, 200, 255, 255};
        auto* beam = Play<CQelInstanceBeamSystem>(std::move(part));
        ASSERT_NE(beam, nullptr);
        const std::vector<RwIm3DVertex>& v = beam->GetVertices();
        ASSERT_EQ(v.size(), 12u);
        effect->Update(0.1f);
        effect->Update(0.15f);
        ExpectNear(beam->GetStartPoint(), RwV3d{0, 0, 0}, "start");
        ExpectNear(beam->GetEndPoint(), RwV3d{0, 0, c.endZ}, "end");
        const float e = c.endZ;
        const RwV3d spread[12] = {
            {0, 0.3f, -0.3f},    {0, 0.3f, 0.3f},    {0, -0.3f, 0.3f},    {0, -0.3f, -0.3f},   // start cap
            {0, 0.1f, 0},        {0, 0.1f, e},       {0, -0.1f, e},       {0, -0.1f, 0},       // body
            {0, 0.6f, e - 0.6f}, {0, 0.6f, e + 0.6f}, {0, -0.6f, e + 0.6f}, {0, -0.6f, e - 0.6f}, // end cap
        };
        const float uv[12][2] = {{0, 0.5f}, {0, 0},    {0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}, {0.5f, 0},
                                 {1, 0},    {1, 1},    {0, 1},    {0, 0.5f},    {0.5f, 0.5f}, {0.5f, 1}};
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            ExpectNear(v[i].objVertex, c.speed > 0.0f ? spread[i] : RwV3d{0, 0, 0}, "vertex");
            EXPECT_EQ(v[i].u, uv[i][0]);
            EXPECT_EQ(v[i].v, uv[i][1]);
            EXPECT_EQ(v[i].color, QelImVertexColor(RwRGBA{90, 200, 255, 255}));
        }
        const auto submits = Draw();
        ASSERT_EQ(submits.size(), 1u);
        EXPECT_EQ(submits[0].numVertices, 12u);
        EXPECT_EQ(submits[0].numIndices, 18u) << "two triangles for each cap and for the body";
    }
}

// Radius 1, one turn a second, rising 2 a second: the first point is made a
// quarter second in, a quarter turn round at height 0.5, the second half a
// second in, half a turn round at height 1. The first pair straddles the
// first point, 0.2 either side across the segment and the helix's up vector.
TEST_F(ImVertexParts, AHurricanesPairsStraddleTheHelixUpToHalfItsVertices)
{
    auto part = std::make_unique<CQelResourceHurricaneSystem>("funnel");
    part->m_bEternity = 1;
    SQelHurricaneSystem& block = part->m_HurricaneSystem;
    block.fSpeed = 2.0f;
    block.vSize = RwV3d{0.4f, 0.0f, 0.0f};
    block.color = RwRGBA{200, 220, 255, 180};
    block.nMaxVertex = 12;
    block.bNoFade = 1;
    block.fRadius = 1.0f;
    block.nRotateCount = 1;
    auto* funnel = Play<CQelInstanceHurricaneSystem>(std::move(part));
    ASSERT_NE(funnel, nullptr);
    const std::vector<RwIm3DVertex>& v = funnel->GetVertices();
    ASSERT_EQ(v.size(), 12u) << "the block's maximum vertices";
    effect->Update(0.25f);
    EXPECT_EQ(funnel->GetPairCount(), 0) << "one point makes no pair";
    effect->Update(0.25f);
    ASSERT_EQ(funnel->GetPairCount(), 1);
    // Segment (0, 1, 0.5) to (-1, 0, 1); the helix's up at half a turn is (0, -1, 0).
    const RwV3d side = QelEffectUnit(RwV3d{0.5f, 0.0f, 1.0f});
    ExpectNear(v[0].objVertex, rwV3dAdd(RwV3d{0, 1, 0.5f}, rwV3dScale(side, 0.2f)), "pair 0, first");
    ExpectNear(v[1].objVertex, rwV3dSub(RwV3d{0, 1, 0.5f}, rwV3dScale(side, 0.2f)), "pair 0, second");
    EXPECT_FLOAT_EQ(v[0].u, 0.5f) << "seconds of its life";
    EXPECT_EQ(v[0].v, 0.0f);
    EXPECT_EQ(v[1].v, 1.0f);
    EXPECT_EQ(v[0].color, QelImVertexColor(RwRGBA{200, 220, 255, 180}));
    for (int i = 0; i < 10; ++i)
        effect->Update(0.25f);
    EXPECT_EQ(funnel->GetPairCount(), 6) << "one pair an update, no more than half its vertices";
    EXPECT_EQ(funnel->GetFirstPair(), 0) << "no fading";
    for (int pair = 0; pair < 6; ++pair) {
        const RwV3d mid = rwV3dScale(rwV3dAdd(v[2 * pair].objVertex, v[2 * pair + 1].objVertex), 0.5f);
        EXPECT_NEAR(std::hypot(mid.x, mid.y), 1.0f, 1e-4f) << pair << ": on the radius";
        EXPECT_NEAR(mid.z, 0.5f * static_cast<float>(pair + 1), 1e-4f) << pair << ": risen at its speed";
    }
    const auto submits = Draw();
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0].numVertices, 12u) << "one strip of every visible pair";
    EXPECT_EQ(submits[0].numIndices, 3u * 10u) << "the strip's ten triangles";
}

// A hurricane whose finish fades it takes its ribbon from the block colour's
// alpha down to nothing over the finish time.
TEST_F(ImVertexParts, AHurricanesFinishFadesItsRibbonOut)
{
    auto part = std::make_unique<CQelResourceHurricaneSystem>("funnel");
    part->m_bEternity = 0;
    part->m_fLifeTime = 1.0f;
    SQelHurricaneSystem& block = part->m_HurricaneSystem;
    block.fSpeed = 1.0f;
    block.vSize = RwV3d{0.4f, 0.0f, 0.0f};
    block.color = RwRGBA{255, 255, 255, 200};
    block.nMaxVertex = 20;
    block.bNoFade = 1;
    block.fRadius = 1.0f;
    block.nRotateCount = 1;
    part->m_uiDataFlags = kQelEffectFlagFinish;
    part->m_EmitterPrtFinish = SQelFinishBlock{1, 0.5f};
    auto* funnel = Play<CQelInstanceHurricaneSystem>(std::move(part));
    ASSERT_NE(funnel, nullptr);
    int updates = 0;
    while (funnel->GetPairCount() < 4 && updates++ < 10)
        effect->Update(0.1f);
    ASSERT_GE(funnel->GetPairCount(), 4);
    funnel->Stop();
    unsigned int previous = funnel->GetVertices()[0].color >> 24;
    EXPECT_EQ(previous, 200u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(funnel->Update(0.1f), 1) << i;
        const unsigned int alpha = funnel->GetVertices()[0].color >> 24;
        EXPECT_NEAR(static_cast<int>(alpha), 200 - 40 * (i + 1), 1) << "a fifth of 200 each tenth of a second";
        EXPECT_LT(alpha, previous);
        previous = alpha;
    }
    EXPECT_EQ(funnel->Update(0.1f), 0) << "over after its finish time";
    EXPECT_LE(funnel->GetVertices()[0].color >> 24, 1u);
}

// From (0, 1, 0) to (0, 1, 10), amplitude 2 and roughness 1 (each level half
// the last): every shape starts at the start, steps along the axis by a tenth
// of its length give or take a fortieth, swings less than 1 + 1/2 + 1/4 + 1/8
// off the axis, and lies in the plane that faces the camera; its vertices
// straddle each point by the taper of its size.
TEST_F(ImVertexParts, ALightningBoltStaysInsideItsBoundsBetweenItsEnds)
{
    std::srand(7);
    auto part = std::make_unique<CQelResourceLightningSystem>("zap");
    part->m_bEternity = 1;
    part->m_vPosition = RwV3d{0.0f, 1.0f, 0.0f};
    part->m_vRotate = RwV3d{0.0f, 1.0f, 10.0f};
    part->m_EmitterStandard.color = RwRGBA{120, 160, 255, 255};
    part->m_EmitterStandard.vSize = RwV3d{0.2f, 0.6f, 0.5f};
    part->m_EmitterStandard.fAmplitude = 2.0f;
    part->m_EmitterStandard.fRough = 1.0f;
    part->m_EmitterStandard.fUpdateTime = 0.0f; // a new shape every update
    auto* bolt = Play<CQelInstanceLightningSystem>(std::move(part));
    ASSERT_NE(bolt, nullptr);
    ASSERT_EQ(bolt->GetVertices().size(), 22u);
    const RwV3d start{0, 1, 0};
    const RwV3d at{0, 0, 1};
    // The camera at (10, 0, 5): right = unit((10, -1, 5) x at), the face normal right x at.
    const RwV3d right = QelEffectUnit(rwV3dCross(RwV3d{10.0f, -1.0f, 5.0f}, at));
    const RwV3d normal = rwV3dCross(right, at);
    const float swingBound = 1.0f + 0.5f + 0.25f + 0.125f;
    float widest = 0.0f;
    for (int shape = 0; shape < 40; ++shape) {
        SCOPED_TRACE(shape);
        if (shape > 0)
            effect->Update(0.05f);
        const RwV3d* p = bolt->GetPoints();
        ExpectNear(p[0], start, "the first point is the start");
        for (int i = 0; i < 11; ++i) {
            const RwV3d off = rwV3dSub(p[i], start);
            const float along = rwV3dDot(off, at);
            const float across = rwV3dDot(off, right);
            EXPECT_NEAR(along, static_cast<float>(i), 10.0f / 40.0f + 1e-4f) << i;
            EXPECT_LE(std::fabs(across), swingBound) << i;
            EXPECT_NEAR(rwV3dDot(off, normal), 0.0f, 1e-4f) << i << ": in the face the camera sees";
            widest = std::max(widest, std::fabs(across));
            // Its two vertices: the point plus and minus right times the taper.
            const float d = static_cast<float>(i) / 11.0f;
            const float e = d < 0.5f ? 0.2f : 0.6f;
            const float g = d < 0.5f ? d : 1.0f - d;
            const float w = 0.5f * (e + (1.0f - e) * g);
            const RwIm3DVertex& a = bolt->GetVertices()[2 * i];
            const RwIm3DVertex& b = bolt->GetVertices()[2 * i + 1];
            ExpectNear(a.objVertex, rwV3dAdd(p[i], rwV3dScale(right, w)), "left vertex");
            ExpectNear(b.objVertex, rwV3dSub(p[i], rwV3dScale(right, w)), "right vertex");
            EXPECT_EQ(a.u, 0.0f);
            EXPECT_EQ(b.u, 1.0f);
            EXPECT_NEAR(a.v, 3.0f * 10.0f * d, 1e-4f);
        }
    }
    EXPECT_GT(widest, 0.1f) << "the bolt is jagged, not straight";
    const auto submits = Draw();
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0].numVertices, 22u) << "one strip of its eleven pairs";
    EXPECT_EQ(submits[0].numIndices, 3u * 20u) << "the strip's twenty triangles";
}

} // namespace
