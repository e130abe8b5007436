// The weapon trace on a moving pair of bones: when it samples, when the
// spline's points appear and where, how they age, fade and are trimmed, and
// when it ends; and the playing effect that carries systems: its clock, its
// hidden time, its speed and its end.
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/instances/QelInstanceComponentSystem.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceImVertexSystem.h"
#include "presentation/effects/instances/QelInstanceTraceSystem.h"
#include "presentation/effects/instances/QelInstanceTrailSystem.h"
#include "tests/presentation/FigureWorld.h"

namespace {

// A character whose two bones the test moves.
class Bones : public CQelPLAttach
{
public:
    Bones() { m_uiClassType = PLENTITY_CHARACTER; }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    // An unknown name gives null. Map entries do not move when others are added, so a matrix
    // pointer handed out here stays valid for the life of this object.
    RwMatrix* GetBoneMatrix(const char* pBoneName) override
    {
        auto found = bones.find(pBoneName);
        return found == bones.end() ? nullptr : &found->second;
    }
    void Place(const char* name, RwV3d at)
    {
        // The first use of a name creates its matrix; later calls rewrite the same one in place.
        RwMatrix& m = bones[name];
        rwMatrixSetIdentity(&m);
        m.pos = at;
    }
    std::map<std::string, RwMatrix> bones;
};

// With the default gap of 0 each update takes a sample, and a length of 1000 is far beyond what
// these short swings reach, so neither spacing nor trimming interferes unless a test sets it. The
// other fields keep the record's own defaults.
SEventTrace Record(float gap = 0.0f, int spline = 10, int edges = 500)
{
    SEventTrace trace;
    std::strcpy(trace.strStartBoneName, "hilt");
    std::strcpy(trace.strEndBoneName, "tip");
    trace.fEdgeGap = gap;
    trace.nSplinePointCount = spline;
    trace.nMaxEdgeCount = edges;
    trace.fMaxLength = 1000.0f;
    return trace;
}

class TraceTrail : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
        // Both bones have a place before any trace is created on this owner.
        Swing(0);
    }
    void TearDown() override
    {
        if (!world.Started())
            return;
        // The trace goes back before its pool is destroyed. Deleting null does nothing, so tests
        // that never made a trace are fine.
        delete trace;
        CQelEffectSystemFreeList::Destroy();
        FigureWorldTest::TearDown();
    }
    // The blade at step k: the hilt at x = k, the tip one unit above it.
    void Swing(int k)
    {
        // One step moves the blade by one unit, so the ribbon's length can be read straight from
        // the step numbers.
        owner.Place("hilt", RwV3d{static_cast<float>(k), 0.0f, 0.0f});
        owner.Place("tip", RwV3d{static_cast<float>(k), 1.0f, 0.0f});
    }
    // Keeps the new trace in the fixture without deleting an earlier one, so a test that calls
    // this twice must delete the first itself. The trace is given the address of owner, which
    // outlives it.
    CQelInstanceTraceSystem* Make(const SEventTrace& record)
    {
        trace = new CQelInstanceTraceSystem();
        EXPECT_NE(trace, nullptr) << "the trace pool gives an entry";
        if (trace != nullptr) {
            EXPECT_EQ(trace->Create(&record, &owner), 1);
        }
        return trace;
    }
    // Moves the blade one step and updates.
    int Step(float dt, int k)
    {
        // The blade moves before the update, so a sample taken in step k lies at x = k. The result
        // is the trace's own, 0 once it has ended.
        Swing(k);
        return trace->Update(dt);
    }

    Bones owner;
    CQelInstanceTraceSystem* trace = nullptr;
};

TEST_F(TraceTrail, ItSamplesAtOnceAndDrawsTheSplineBetweenTheMiddleEdgesFromTheFourthOn)
{
    ASSERT_NE(Make(Record()), nullptr);
    for (int k = 1; k <= 3; ++k) {
        Step(0.01f, k);
        EXPECT_EQ(trace->GetControlEdgeCount(), k);
        EXPECT_EQ(trace->GetDrawnPointCount(), 0) << "no spline before the fourth edge";
    }
    // Four edges are the least that give a middle pair with a neighbour on each side. The ten
    // points include both ends of the segment, x = 2 and x = 3.
    Step(0.01f, 4);
    ASSERT_EQ(trace->GetDrawnPointCount(), 10);
    // Edges were sampled at x = 1, 2, 3, 4: the segment runs from the second to the third.
    const SQelTracePoint& first = trace->GetDrawnPoint(0);
    const SQelTracePoint& last = trace->GetDrawnPoint(9);
    EXPECT_NEAR(first.vVertices[0].objVertex.x, 2.0f, 1e-5f);
    EXPECT_NEAR(first.vVertices[1].objVertex.y, 1.0f, 1e-5f);
    EXPECT_NEAR(last.vVertices[0].objVertex.x, 3.0f, 1e-5f);
    EXPECT_NEAR(trace->GetDrawnPoint(0).vVertices[0].u, 0.0f, 1e-6f);
    // Point 5 of ten has u = 5 / 10, not 5 / 9, so the coordinate is divided by the number of
    // points and not by the gaps between them.
    EXPECT_NEAR(trace->GetDrawnPoint(5).vVertices[0].u, 0.5f, 1e-6f);
    EXPECT_EQ(trace->GetDrawnPoint(5).vVertices[1].v, 1.0f);
    Step(0.01f, 5);
    EXPECT_EQ(trace->GetDrawnPointCount(), 20) << "each further edge adds a segment";
    // 10 points per segment times 500 edges gives 5000 vertices, and five steps of drawing have
    // not changed that.
    EXPECT_EQ(trace->GetVertices().size(), 5000u) << "storage is sized once from the record";
}

TEST_F(TraceTrail, TheGapSpacesTheSamplesAndTheCallersRecordIsCopied)
{
    SEventTrace record = Record(0.03f);
    ASSERT_NE(Make(record), nullptr);
    // Changing the caller's record after Create must not matter. A trace still reading it would
    // ask for a bone this owner does not have.
    std::strcpy(record.strStartBoneName, "elsewhere");
    // 0.05 s steps: the timer reaches the gap every second step after the first sample.
    const int expected[] = {1, 1, 2, 2, 3, 3, 4};
    // The counts fit a timer that is compared with the gap before the step's time is added: step 0
    // samples and restarts it, step 1 finds 0, step 2 finds 0.05, which is past 0.03, and samples
    // again.
    for (int k = 0; k < 7; ++k) {
        Step(0.05f, k + 1);
        EXPECT_EQ(trace->GetControlEdgeCount(), expected[k]) << "step " << k;
    }
    EXPECT_STREQ(trace->GetEventTrace()->strStartBoneName, "hilt");
    // The seventh step brings the fourth edge, hence exactly one segment of ten points.
    EXPECT_EQ(trace->GetDrawnPointCount(), 10);
}

TEST_F(TraceTrail, RecordsThatCanNeverDrawDrawNothing)
{
    struct Case {
        const char* what;
        int spline;
        int edges;
    };
    for (const Case& c : {Case{"one point per segment", 1, 500}, Case{"no points per segment", 0, 500},
                          Case{"fewer than four edges kept", 10, 3}, Case{"a negative ring", 10, -5}}) {
        // Make overwrites the pointer, so the trace of the last round is deleted first; on the
        // first round it is null. The final one is left to TearDown.
        delete trace;
        ASSERT_NE(Make(Record(0.0f, c.spline, c.edges)), nullptr) << c.what;
        // Twelve samples are far more than the four a normal record needs, so an empty result
        // comes from the record and not from too few steps.
        for (int k = 1; k <= 12; ++k)
            Step(0.01f, k);
        EXPECT_EQ(trace->GetDrawnPointCount(), 0) << c.what;
    }
}

TEST_F(TraceTrail, ARingTooLargeForTheVertexPoolIsCutToFitIt)
{
    // 65536 x 65536 is 2 to the power 32, more than a 32-bit int can hold, so this also covers a
    // size whose plain product would overflow.
    ASSERT_NE(Make(Record(0.0f, 1 << 16, 1 << 16)), nullptr);
    EXPECT_EQ(trace->GetVertices().size(), 5120u);
    for (int k = 1; k <= 4; ++k)
        Step(0.01f, k);
    EXPECT_EQ(trace->GetDrawnPointCount(), trace->GetEventTrace()->nMaxEdgeCount) << "the ring is full at once";
    // Each point takes two vertices, so the ring may hold at most half of the 5120.
    EXPECT_LE(2 * trace->GetDrawnPointCount(), 5120);
}

TEST_F(TraceTrail, PointsFadeByAgeAndTheTraceEndsWhenTheLastHasAgedOut)
{
    SEventTrace record = Record();
    record.fLifeTime = 0.25f;
    record.fEdgeLifeTime = 0.125f;
    record.colStartColor = RwRGBA{200, 100, 0, 255};
    record.colEndColor = RwRGBA{0, 100, 200, 0};
    ASSERT_NE(Make(record), nullptr);
    // 1/32 is exact in binary, so ages add up without rounding: an edge life of 0.125 is exactly
    // four steps, and the trace's life of 0.25 exactly eight.
    const float dt = 0.03125f;
    int k = 0;
    while (trace->GetDrawnPointCount() == 0)
        ASSERT_EQ(Step(dt, ++k), 1);
    // The oldest points had lived one step, a quarter of their life, when coloured: a quarter of the way to the end
    // colour, on both vertices.
    Step(dt, ++k);
    const SQelTracePoint& aged = trace->GetDrawnPoint(0);
    EXPECT_EQ(aged.vVertices[0].color, aged.vVertices[1].color);
    // A quarter of the way: red 200 - 50 = 150, green stays 100, blue 0 + 50 = 50, and alpha 255 -
    // 63.75 = 191.25, cut to 191.
    EXPECT_EQ(aged.vVertices[0].color, QelImVertexColor(RwRGBA{150, 100, 50, 191}));
    int edgesAtStop = -1;
    int updates = 0;
    // The trace stops sampling before it ends: IsPlaying turns false while Update still returns 1
    // for the points that are left. The edge count is taken at the first such update, with -1
    // meaning not seen yet.
    while (Step(dt, ++k) != 0) {
        // The bound turns a trace that never ends into a failure instead of an endless loop.
        ASSERT_LT(++updates, 50) << "the trace ends";
        if (!trace->IsPlaying() && edgesAtStop < 0)
            edgesAtStop = trace->GetControlEdgeCount();
    }
    EXPECT_GE(edgesAtStop, 4);
    EXPECT_EQ(trace->GetControlEdgeCount(), edgesAtStop) << "a stopped trace samples no more";
    EXPECT_EQ(trace->GetDrawnPointCount(), 0) << "it ends only once every point has aged out";
}

TEST_F(TraceTrail, EveryPointAgesEachStepWhileTheOldestLeave)
{
    SEventTrace record = Record();
    // The life lies midway between three and four steps of 0.01, so small rounding in the added
    // ages cannot change the step at which a point leaves.
    record.fEdgeLifeTime = 0.035f;
    ASSERT_NE(Make(record), nullptr);
    // Each step adds ten points that age 0.01 at once and leave at their fourth step: three steps' worth live.
    for (int k = 1; k <= 12; ++k)
        Step(0.01f, k);
    EXPECT_EQ(trace->GetDrawnPointCount(), 30);
    for (int k = 0; k < trace->GetDrawnPointCount(); ++k)
        EXPECT_LT(trace->GetDrawnPoint(k).fLifeTime, 0.035f) << "point " << k;
    EXPECT_NEAR(trace->GetDrawnPoint(0).fLifeTime, 0.03f, 1e-5f) << "the oldest has lived three steps";
}

TEST_F(TraceTrail, TheRibbonLosesItsOldestPointOncePerEdgeBeyondItsLength)
{
    SEventTrace record = Record();
    record.fMaxLength = 1.5f;
    // A life this long keeps ageing out of the test, so a missing point can only come from the
    // length limit.
    record.fEdgeLifeTime = 100.0f;
    ASSERT_NE(Make(record), nullptr);
    for (int k = 1; k <= 4; ++k)
        Step(0.01f, k);
    ASSERT_EQ(trace->GetDrawnPointCount(), 10); // one unit long
    Step(0.01f, 5);
    EXPECT_EQ(trace->GetDrawnPointCount(), 20) << "still within the length when the edge came";
    Step(0.01f, 6);
    // The length is checked before the new edge's points are added. At step 5 the ribbon was 1
    // unit long, within 1.5, and nothing went; at step 6 it is 2 units long, so one point goes: 20
    // - 1 + 10 = 29.
    EXPECT_EQ(trace->GetDrawnPointCount(), 29) << "one point dropped, ten added";
}

// A part that only moves where it is put: what a trail follows.
class MovingPart : public CQelInstanceComponentSystem
{
public:
    void Reset() override {}
    int Render() override { return 1; }
    void MoveTo(RwV3d at)
    {
        RwMatrix m;
        rwMatrixSetIdentity(&m);
        m.pos = at;
        SetWorldMatrix(m);
    }
};

TEST_F(TraceTrail, AParticlesTrailSpreadsItsWidthAcrossItsMotionAndKeepsItsPairWhenItStops)
{
    // The trail is given this part's address, so the part has to outlive it; the trail is deleted
    // at the end of the test body, before the part leaves scope.
    MovingPart part;
    part.MoveTo(RwV3d{0.0f, 0.0f, 5.0f});
    SQelPrtStdEmitterTrail block;
    block.fEdgeLifeTime = 1.0f;
    block.fMaxLength = 100.0f;
    block.fWidth = 0.4f;
    block.nSplinePointCount = 4;
    block.nMaxEdgeCount = 50;
    block.colStartColor = block.colEndColor = RwRGBA{255, 255, 255, 255};
    auto* trail = new CQelInstanceTrailSystem();
    ASSERT_NE(trail, nullptr);
    // Without a part to follow, Create refuses and returns 0, and the same object can still be
    // created properly afterwards.
    EXPECT_EQ(trail->Create(nullptr, &block), 0);
    ASSERT_EQ(trail->Create(&part, &block), 1);
    // 2 x 4 points x 50 edges = 400.
    EXPECT_EQ(trail->GetVertices().size(), 400u) << "twice a trace's vertices";
    for (int k = 1; k <= 4; ++k) {
        part.MoveTo(RwV3d{static_cast<float>(k), 0.0f, 5.0f});
        EXPECT_EQ(trail->Update(0.01f), 1);
    }
    EXPECT_EQ(trail->GetDrawnPointCount(), 4);
    // Moving along x before a camera at the origin: the sides lie along y, half the width each way.
    const RwV3d* points = trail->GetCurrentPoints();
    // The two points stand 0.2 either side of the part, 0.4 in all. The absolute value is taken
    // because the test does not fix which of them is the upper one.
    EXPECT_NEAR(std::fabs(points[0].y - points[1].y), 0.4f, 1e-5f);
    EXPECT_NEAR(points[0].x, 4.0f, 1e-5f);
    // Copied by value, because the next update may write to the storage that points refers to.
    const RwV3d kept[2] = {points[0], points[1]};
    // The part has not moved since the last update, so there is no direction to lay the width
    // across and the former pair has to stand.
    trail->Update(0.01f);
    EXPECT_FLOAT_EQ(trail->GetCurrentPoints()[0].y, kept[0].y) << "no motion, no new side";
    EXPECT_TRUE(trail->IsPlaying()) << "a trail lasts as long as its owner";
    delete trail;
}

// A system that counts its steps and ends when told.
class CountingSystem : public CQelInstanceComponentSystem
{
public:
    void Reset() override {}
    int Update(float dt) override
    {
        ++updates;
        clock += dt;
        // Reports the end, 0, either when a test clears alive or once the base class has been told
        // to finish.
        return alive && !m_bFinishing;
    }
    int Render() override
    {
        ++renders;
        return 1;
    }
    int updates = 0;
    int renders = 0;
    float clock = 0.0f;
    bool alive = true;
};

TEST(InstanceEffect, AHiddenEffectStepsItsSystemsOnlyEveryHalfSecondAtItsPlaySpeed)
{
    CQelInstanceEffect effect;
    // The test never deletes the system and reads it only while the effect is in scope.
    auto* system = new CountingSystem;
    effect.AddComponentSystem(system);
    // A negative speed is refused, while 0 is accepted further down and means a standstill.
    EXPECT_EQ(effect.SetPlayAnimSpeed(-1.0f), 0);
    EXPECT_EQ(effect.SetPlayAnimSpeed(2.0f), 1);
    EXPECT_EQ(effect.Update(0.1f), 1);
    EXPECT_FLOAT_EQ(system->clock, 0.2f);
    effect.SetVisible(0);
    EXPECT_EQ(effect.Update(0.3f), 1);
    EXPECT_EQ(system->updates, 1) << "0.3 s hidden: no step";
    // 0.3 + 0.3 = 0.6 s passes the half second, so the gathered time goes out as one step: 0.6 x 2
    // = 1.2 on top of the earlier 0.2 gives 1.4.
    EXPECT_EQ(effect.Update(0.3f), 1);
    EXPECT_EQ(system->updates, 2);
    EXPECT_FLOAT_EQ(system->clock, 0.2f + 2.0f * 0.6f) << "one step of the gathered time";
    effect.SetVisible(1);
    EXPECT_EQ(effect.SetPlayAnimSpeed(0.0f), 1);
    effect.Update(0.5f);
    EXPECT_FLOAT_EQ(system->clock, 1.4f) << "speed 0 freezes the systems";
    // The effect's own time ignores speed and visibility: 0.1 + 0.3 + 0.3 + 0.5 = 1.2.
    EXPECT_FLOAT_EQ(effect.GetTotalTime(), 1.2f) << "while the effect's own time runs";
}

TEST(InstanceEffect, ItEndsWhenAllItsSystemsHaveAndFinishReachesEach)
{
    CQelInstanceEffect effect;
    auto* first = new CountingSystem;
    auto* second = new CountingSystem;
    effect.AddComponentSystem(first);
    // A null system is passed over and not stored, which is why the count below is 2.
    effect.AddComponentSystem(nullptr);
    effect.AddComponentSystem(second);
    EXPECT_EQ(effect.GetSystems().size(), 2u);
    EXPECT_EQ(effect.IsAutoDelete(), 1) << "an effect built by hand ends by itself";
    first->alive = false;
    EXPECT_EQ(effect.Update(0.1f), 1) << "one system still plays";
    // Finish makes the second system's next update return 0. The first had already ended, so now
    // the effect ends as well.
    effect.Finish();
    EXPECT_TRUE(second->IsFinishing());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(effect.Update(0.1f), 0);
    CQelInstanceEffect empty;
    EXPECT_EQ(empty.Update(0.1f), 0) << "an effect with nothing to play ends at once";
}

TEST(InstanceEffect, ItsMatrixPlacesItsSystemsWithTheirOwnScaleKeptOut)
{
    CQelInstanceEffect effect;
    auto* system = new CountingSystem;
    effect.AddComponentSystem(system);
    effect.SetScale(2.0f);
    EXPECT_FLOAT_EQ(system->GetScale(), 2.0f);
    RwMatrix placed;
    rwMatrixSetIdentity(&placed);
    placed.pos = RwV3d{1.0f, 2.0f, 3.0f};
    effect.SetMatrix(placed);
    EXPECT_FLOAT_EQ(system->GetRenderMatrix().pos.z, 3.0f);
    EXPECT_FLOAT_EQ(effect.GetPosition().y, 2.0f);
    effect.SetApplyScale(0);
    effect.SetMatrix(placed);
    // The placed matrix has a right.x of 1; with the scale of 2 taken out it is 1 / 2 = 0.5.
    EXPECT_NEAR(system->GetRenderMatrix().right.x, 0.5f, 1e-6f) << "the effect's scale is taken out";
    const RwV3d moved{4.0f, 0.0f, 0.0f};
    effect.SetPosition(&moved);
    // SetPosition alone reaches the systems too, without another SetMatrix.
    EXPECT_FLOAT_EQ(system->GetRenderMatrix().pos.x, 4.0f);
    EXPECT_EQ(effect.GetBoundingSphere(), nullptr) << "no sphere until a radius is known";
}

using InstanceEffectDraw = FigureWorldTest;

// An effect is drawn within its view distance, or within 512 while the world's effect vision check is off.
TEST_F(InstanceEffectDraw, ItIsDrawnWithinItsViewDistanceOr512WithTheEffectCheckOff)
{
    RwCamera* pCamera = RwCameraCreate();
    ASSERT_NE(pCamera, nullptr);
    RwFrame* pFrame = RwFrameCreate();
    RwCameraSetFrame(pCamera, pFrame);
    // The far plane lies well beyond every distance tried, so clipping cannot be what hides an
    // effect here.
    RwCameraSetFarClipPlane(pCamera, 2000.0f);
    // The current camera, the active scene and the vision flag are shared beyond this test, so the
    // camera and flag are saved and put back, and the scene pointer is cleared before the local
    // scene goes out of scope.
    void* pBefore = RwEngineInstance->currentCamera;
    RwEngineInstance->currentCamera = pCamera;
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelWorldObjVisionAnalyzer* pVision = CQelWorldObjVisionAnalyzer::GetInstance();
    const bool bCheck = pVision->GetCheck(eQEL_WORLD_OBJ_VISION_EFFECT);
    struct Case {
        bool check;
        float distance;
        bool drawn;
    };
    // Each limit is tried from both sides: 495 and 505 around the effect's own 500, then 505 and
    // 515 around 512. At 505 the flag alone decides the result.
    for (const Case& c : {Case{true, 495.0f, true}, Case{true, 505.0f, false}, Case{false, 505.0f, true},
                          Case{false, 515.0f, false}}) {
        SCOPED_TRACE(std::string(c.check ? "check on, " : "check off, ") + std::to_string(c.distance));
        pVision->SetCheck(eQEL_WORLD_OBJ_VISION_EFFECT, c.check);
        // A new effect and system each round start the render count at 0.
        CQelInstanceEffect effect;
        auto* system = new CountingSystem;
        effect.AddComponentSystem(system);
        effect.SetVisibleCullingDistance(500.0f);
        const RwV3d at{0.0f, 0.0f, c.distance};
        effect.SetPosition(&at);
        effect.Render();
        EXPECT_EQ(system->renders, c.drawn ? 1 : 0);
    }
    pVision->SetCheck(eQEL_WORLD_OBJ_VISION_EFFECT, bCheck);
    scene.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    RwEngineInstance->currentCamera = pBefore;
    // The frame is taken off the camera before either is destroyed, so the camera never holds a
    // dead frame.
    RwCameraSetFrame(pCamera, nullptr);
    RwFrameDestroy(pFrame);
    RwCameraDestroy(pCamera);
}

} // namespace
