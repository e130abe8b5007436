// The animation layer on a real hierarchy with animations read through the
// resource manager: events by the clock (a loop's wrap included), the end of
// a non-looping animation once, cross-fades by weight, and the instance
// table loading each file once.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/QelCallback.h"
#include "presentation/core/QelAnimLayer.h"
#include "presentation/core/QelInstanceAnimTable.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelTypeAnimTable.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

// One node moving along x from `from` to `to` over a second.
vyr::tools::StreamAnimation slide(float from, float to)
{
    vyr::tools::StreamAnimation a;
    a.duration = 1.0f;
    // The rotation is the same at both keys and x moves evenly, so x gives the time away: slide(0,
    // 1) is at 0.5 after half a second, slide(10, 11) at 10.5.
    a.keyFrames = {{0.0f, {0, 0, 0, 1}, {from, 0, 0}, -1}, {1.0f, {0, 0, 0, 1}, {to, 0, 0}, 0}};
    return a;
}

// Copies the id and time of each event during the callback and keeps no pointer to it. The key is
// read only from an end event, since the other kinds are not SEventAnimEnd.
struct Recorder {
    std::vector<std::pair<unsigned int, float>> fired;
    unsigned int endKey = 0;
    int OnEvent(void* p)
    {
        const auto* e = static_cast<const SEventAnim*>(p);
        fired.emplace_back(e->eEventID, e->fTime);
        if (e->eEventID == EVENT_ANIM_END)
            endKey = static_cast<const SEventAnimEnd*>(e)->uiAnimKey;
        return 1;
    }
};

// Sets the time alone; the other fields keep what the event's constructor gave them.
template <class T>
T* event(float time)
{
    auto* e = new T;
    e->fTime = time;
    return e;
}

// Type data 1 and 2 name files in the pack, and 3 names one that is not there. The instance table
// loads from the type table, and the layer plays the loaded data on a one-node hierarchy whose x
// position the tests read.
class AnimLayerTest : public ResourceManagerFixture
{
protected:
    void addToPack(vyr_pack::CPackWriter& pack) override
    {
        vyr::tools::EngineStreamWriter writer;
        // The entry names match the path and file name joined in SetUp. The two x ranges lie far
        // apart, so a position also tells which animation is showing.
        pack.Add(".\\object\\anim\\a.anm", writer.Animation(slide(0.0f, 1.0f)));
        pack.Add(".\\object\\anim\\b.anm", writer.Animation(slide(10.0f, 11.0f)));
    }
    void SetUp() override
    {
        ResourceManagerFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so it has to be
        // checked here before the resource manager is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        types.SetAnimPath("object\\anim\\");
        auto* a = new STypeAnimData;
        a->strAnimName = "a.anm";
        a->vecAnimEvent = {event<SEventFootStep>(0.0f), event<SEventTrigger>(0.1f), event<SEventAnimHit>(0.5f),
                           event<SEventVisualEffect>(0.9f), event<SEventSound>(0.95f)};
        types.Add(1, a);
        auto* b = new STypeAnimData;
        b->strAnimName = "b.anm";
        types.Add(2, b);
        auto* missing = new STypeAnimData;
        missing->strAnimName = "missing.anm";
        types.Add(3, missing);
        instances.Create(&types);
        const std::int32_t flags = 0, id = 0;
        // The tests read the interpolated frame directly, so the hierarchy is made without
        // matrices.
        base = RpHAnimHierarchyCreate(1, &flags, &id, rpHANIMHIERARCHYNOMATRICES, 36);
        ASSERT_NE(base, nullptr);
    }
    void TearDown() override
    {
        // The layer goes before the hierarchy it was created on, and the instances go last because
        // the hierarchy's current animation points into their data. base is still null when SetUp
        // returned early.
        layer.Destroy();
        if (base != nullptr)
            RpHAnimHierarchyDestroy(base);
        instances.Destroy();
        ResourceManagerFixture::TearDown();
    }
    // The base set on the first animation, the layer on it with a recorder.
    void start(unsigned int key, float startTime, int loop)
    {
        SInstanceAnimData* data = instances.Get(key);
        ASSERT_NE(data, nullptr);
        // The hierarchy needs a current animation before Create, which refuses a base without one.
        RtAnimInterpolatorSetCurrentAnim(base->currentAnim, static_cast<RtAnimAnimation*>(data->pResource->GetData()));
        ASSERT_EQ(layer.Create(base), 1);
        layer.SetCallBack(new CQelCallbackVPWidget1<Recorder>(&recorder, &Recorder::OnEvent));
        ASSERT_EQ(layer.SetAllAnimation(data, startTime, loop), 1);
    }
    float baseX() const { return static_cast<RpHAnimInterpFrame*>(rtANIMGETINTERPFRAME(base->currentAnim, 0))->t.x; }
    std::vector<unsigned int> firedIds() const
    {
        std::vector<unsigned int> ids;
        for (const auto& f : recorder.fired)
            ids.push_back(f.first);
        return ids;
    }

    CQelTypeAnimTable types;
    CQelInstanceAnimTable instances;
    RpHAnimHierarchy* base = nullptr;
    CQelAnimLayer layer;
    Recorder recorder;
};

} // namespace

TEST_F(AnimLayerTest, TheInstanceTableLoadsAFileOnceAndRetriesOneThatFailed)
{
    SInstanceAnimData* first = instances.Get(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pTypeAnimData, types.Get(1));
    EXPECT_EQ(types.Get(1)->bLoaded, 1);
    EXPECT_EQ(manager->CountOf(27, false), 1u);
    EXPECT_EQ(instances.Get(1), first);
    // The second Get returned the same instance and took no further reference on the resource.
    EXPECT_EQ(first->pResource->GetRefCount(), 1u);
    EXPECT_EQ(instances.Get(99), nullptr);
    // Type 3 exists but its file does not. Asking twice shows that the failed load leaves no
    // half-made entry for the second call to return.
    EXPECT_EQ(instances.Get(3), nullptr);
    EXPECT_EQ(instances.Get(3), nullptr);
    EXPECT_EQ(manager->CountOf(27, false), 1u);
    // TearDown calls Destroy again, so a second call on the emptied table has to be harmless.
    instances.Destroy();
    EXPECT_EQ(manager->CountOf(27, false), 0u);
}

TEST_F(AnimLayerTest, ALoopFiresItsEventsEveryPassAcrossTheWrapAndNeverEnds)
{
    start(1, 0.0f, 1);
    // The foot step at 0.0 never fires by the clock; the wrapping step fires only the end of its pass.
    const std::vector<std::vector<unsigned int>> expected = {
        {EVENT_ANIM_TRIGGER},       // (0, 0.3]
        {EVENT_ANIM_HIT},           // (0.3, 0.6]
        {EVENT_ANIM_VISUAL_EFFECT}, // (0.6, 0.9]
        {EVENT_ANIM_VISUAL_SOUND},  // (0.9, 1.2]: the trigger at 0.1 of the next pass is skipped
        {EVENT_ANIM_HIT},           // (0.2, 0.5]
    };
    // The fourth step runs from 0.9 to 1.2, which wraps to 0.2; the fifth goes on from there to
    // 0.5, the position checked below.
    for (std::size_t step = 0; step < expected.size(); ++step) {
        recorder.fired.clear();
        layer.Update(0.3f);
        EXPECT_EQ(firedIds(), expected[step]) << step;
    }
    EXPECT_NEAR(baseX(), 0.5f, 1e-4f);
    EXPECT_EQ(layer.GetCurrentAnimEnd(), 0);
}

TEST_F(AnimLayerTest, ANonLoopingAnimationEndsOnceAndHoldsItsLastPose)
{
    start(1, 0.0f, 0);
    // The steps reach 0.6 and then 1.2, which is held at 1.0 and fires the end. The third step
    // adds nothing to the list.
    layer.Update(0.6f);
    layer.Update(0.6f);
    layer.Update(0.6f);
    EXPECT_EQ(firedIds(), (std::vector<unsigned int>{EVENT_ANIM_TRIGGER, EVENT_ANIM_HIT, EVENT_ANIM_VISUAL_EFFECT,
                                                     EVENT_ANIM_VISUAL_SOUND, EVENT_ANIM_END}));
    EXPECT_EQ(recorder.endKey, 1u);
    EXPECT_EQ(layer.GetCurrentAnimEnd(), 1);
    EXPECT_FLOAT_EQ(layer.GetCurrentAnimTime(), 1.0f);
    EXPECT_NEAR(baseX(), 1.0f, 1e-4f);
}

TEST_F(AnimLayerTest, ACrossFadeMovesItsWeightThenShowsTheNextAnimationAlone)
{
    start(1, 0.5f, 1);
    layer.SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
    ASSERT_EQ(layer.SetAnimation(instances.Get(2), 0.0f, 1, 1), 1);
    recorder.fired.clear();
    // The fade lasts 0.1 s. The first update shows weight 0, the second 0.04 / 0.1 = 0.4, so 0.3 +
    // 4.0 = 4.3, and the third passes 0.1 and leaves the next animation alone. Both animations
    // stand still meanwhile, at 0.5 and 10.
    const float expected[] = {0.5f, 0.5f * 0.6f + 10.0f * 0.4f, 10.0f};
    for (float x : expected) {
        layer.Update(0.04f);
        EXPECT_NEAR(baseX(), x, 1e-3f);
    }
    EXPECT_EQ(layer.IsBlending(), 0);
    EXPECT_TRUE(recorder.fired.empty()); // no events while blending
    // The new animation's clock starts from 0 once the fade is over, so half a second gives 10.5.
    layer.Update(0.5f);
    EXPECT_NEAR(baseX(), 10.5f, 1e-3f);
}

TEST_F(AnimLayerTest, WithoutABlendTimeAChangeIsAtOnce)
{
    start(1, 0.0f, 1);
    layer.SetBlend(BLEND_TWEEN, 0.0f, 0.0f);
    ASSERT_EQ(layer.SetAnimation(instances.Get(2), 0.5f, 1, 1), 1);
    EXPECT_EQ(layer.IsBlending(), 0);
    // The start time of 0.5 shows in the pose without any Update.
    EXPECT_NEAR(baseX(), 10.5f, 1e-3f);
}

TEST_F(AnimLayerTest, EventsAheadFireAtOnceButEffectsAndSounds)
{
    start(1, 0.0f, 0);
    layer.Update(0.2f);
    recorder.fired.clear();
    // The clock stands at 0.2, so the trigger at 0.1 has already fired. Of the events ahead, the
    // hit at 0.5 is delivered, and those at 0.9 and 0.95 are held back.
    layer.OnAfterAnimEventRun();
    EXPECT_EQ(firedIds(), (std::vector<unsigned int>{EVENT_ANIM_HIT}));
}

TEST_F(AnimLayerTest, AnEventAtTheVeryStartNeverFiresByTheClock)
{
    struct Case {
        float startTime;
        int loop;
        float step;
    };
    // A step covers the times after its start up to and including its end. From 0.0, a step of
    // 0.05 covers (0, 0.05] and so misses the foot step at 0.0; a step of 0 covers nothing.
    for (const Case c : {Case{0.0f, 0, 0.05f}, Case{0.0f, 1, 0.05f}, Case{0.0f, 1, 0.0f}}) {
        // start creates the layer anew for each case. In the first pass Destroy meets a layer that
        // was not created yet.
        layer.Destroy();
        recorder.fired.clear();
        start(1, c.startTime, c.loop);
        layer.Update(c.step);
        EXPECT_TRUE(recorder.fired.empty()) << c.loop << " " << c.step;
    }
}

TEST_F(AnimLayerTest, ALayerNeedsAnAnimatedBaseAndAnimationData)
{
    EXPECT_EQ(layer.Create(nullptr), 0);
    EXPECT_EQ(layer.Create(base), 0); // no current animation yet
    // Once the layer runs, null data is refused with 0 by both setters.
    start(1, 0.0f, 1);
    EXPECT_EQ(layer.SetAllAnimation(nullptr, 0.0f, 1), 0);
    EXPECT_EQ(layer.SetAnimation(nullptr, 0.0f, 1, 1), 0);
}
