// The day/night level blended from its timed nodes, the field colour's and
// the fog's three-second fades to a new area's values, the fog's night
// darkening and the range it gives the engine for the camera's clips.
#include <tuple>

#include <gtest/gtest.h>

#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/world/environment/QelFieldColorManager.h"
#include "presentation/world/environment/QelPLFog.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"

namespace {

// Timed fades are advanced in fixed steps and compared at points where the value can be worked out
// by hand. The day/night controller is one shared instance whose level also darkens the fog, so
// both fixtures put that level back to 0 after a test. Area changes reach the field colour and the
// fog through a message built on the spot and passed to their handler. The field colour counts the
// time given to its update, while the fog goes by the global frame clock.
class DayNightTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // This drops the nodes but leaves the level as it was, as the blending test shows when it
        // still reads 175 afterwards. The level and the change flag are therefore reset
        // separately.
        CQelDNController::DeleteInstance();
        dn.m_byLevel = 0;
        dn.m_bChanged = 0;
    }
    // Runs in quarter-second frames, which add up exactly.
    void Run(float seconds)
    {
        // Adding a half rounds to the nearest whole frame, so 0.75 seconds gives 3 frames.
        for (int i = 0; i < static_cast<int>(seconds * 4.0f + 0.5f); ++i)
            dn.Update(0.25f);
    }
    CQelDNController& dn = *CQelDNController::GetInstance();
};

TEST_F(DayNightTest, ANodeFadesTheLevelOverItsTimeAndTheLevelOutlivesIt)
{
    dn.AddDNNode(0.0f, 4.0f, 0, 255, 1.0f);
    Run(1.0f);
    // A quarter of 255 is 63.75, and the fraction is cut off; half way, 127.5 likewise gives 127.
    EXPECT_EQ(dn.GetLevel(), 63);
    Run(1.0f);
    EXPECT_EQ(dn.GetLevel(), 127);
    Run(2.0f);
    EXPECT_EQ(dn.GetLevel(), 255);
    EXPECT_EQ(dn.GetNodes().size(), 1u) << "at exactly its end it is still there";
    dn.Update(0.1f);
    EXPECT_TRUE(dn.GetNodes().empty());
    EXPECT_EQ(dn.GetLevel(), 255);
    dn.Update(0.1f);
    EXPECT_EQ(dn.IsChanged(), 1) << "a dark world keeps telling its entities";
}

TEST_F(DayNightTest, NodesBlendByWeightAndAZeroFadeEndsAtOnce)
{
    dn.AddDNNode(0.0f, 10.0f, 100, 100, 1.0f);
    dn.AddDNNode(0.0f, 10.0f, 200, 200, 3.0f);
    dn.Update(0.1f);
    // The weighted mean: (100 * 1 + 200 * 3) / 4 = 175.
    EXPECT_EQ(dn.GetLevel(), 175);
    CQelDNController::DeleteInstance();

    dn.AddDNNode(0.5f, 0.0f, 0, 90, 1.0f);
    dn.Update(0.4f);
    EXPECT_EQ(dn.GetLevel(), 175) << "waiting for its delay";
    dn.Update(0.2f);
    EXPECT_EQ(dn.GetLevel(), 90);
    EXPECT_TRUE(dn.GetNodes().empty()) << "a fade of no time goes in the update that plays it";

    dn.AddDNNode(0.0f, 1.0f, 10, 10, 0.0f);
    dn.Update(0.1f);
    EXPECT_EQ(dn.GetLevel(), 90) << "weights summing to nothing leave the level";
}

TEST_F(DayNightTest, ATakeCurrentNodeStartsFromTheLevelWhenItsDelayEnds)
{
    dn.AddDNNode(0.0f, 0.0f, 0, 180, 1.0f);
    Run(0.25f);
    // This node has no start value of its own. It takes the level found when its one-second delay
    // is over, and the node added next moves that level from 180 to 200 in the meantime.
    dn.AddDNNodeCurrentStart(1.0f, 2.0f, 0, 1.0f);
    dn.AddDNNode(0.0f, 0.0f, 200, 200, 1.0f);
    Run(0.25f);
    ASSERT_EQ(dn.GetLevel(), 200) << "the level moved during the delay";
    Run(0.75f);
    EXPECT_EQ(dn.GetLevel(), 200) << "the way back starts from 200, not from 180";
    Run(1.0f);
    // One second into the two-second fade from 200 to 0.
    EXPECT_EQ(dn.GetLevel(), 100);
    // The fade needs one more second; the extra quarter is the update that removes the finished
    // node.
    Run(1.25f);
    EXPECT_EQ(dn.GetLevel(), 0);
    EXPECT_TRUE(dn.GetNodes().empty());
    Run(0.25f);
    EXPECT_EQ(dn.IsChanged(), 0) << "an empty list at level 0 rests";
}

// The area-change message with a record, as the field manager sends it.
class FieldFadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(events.Create(), 1);
    }
    void TearDown() override
    {
        events.Destroy();
        RWS::CEventHandler::Close();
        // The clock is global, so the second per frame set by the fog test must not reach other
        // tests.
        g_SetElapsedTime(0.0f);
        CQelDNController::GetInstance()->m_byLevel = 0;
    }
    static void Enter(RWS::CEventHandler& to, sQEL_FIELD_PROP& prop)
    {
        RWS::CMsg msg(NPEI_IS_ANOTHER_FIELD_CHANGED);
        msg.pData = &prop;
        // The handler is called directly, with no message loop between, so the change has been
        // handled when Enter returns.
        to.HandleEvents(msg);
    }
    CQelPLEventHandler events;
};

TEST_F(FieldFadeTest, TheFieldColourLandsInThreeSecondsAndAnAlphaAloneChangesNothing)
{
    CQelFieldColorManager colour;
    ASSERT_EQ(colour.Create(), 1);
    sQEL_FIELD_PROP prop;
    // The colour is still white and just the alpha differs, which must not start a fade.
    prop.m_FieldColor = {255, 255, 255, 90};
    Enter(colour, prop);
    EXPECT_FALSE(colour.IsFading());
    prop.m_FieldColor = {0, 255, 51, 255};
    Enter(colour, prop);
    ASSERT_TRUE(colour.IsFading());
    colour.Update(1.5f);
    EXPECT_FLOAT_EQ(colour.GetFieldColorf().red, 0.5f);
    colour.Update(1.5f);
    EXPECT_FLOAT_EQ(colour.GetFieldColorf().red, 0.0f);
    // 51 / 255 = 0.2, the blue of the new area.
    EXPECT_FLOAT_EQ(colour.GetFieldColorf().blue, 0.2f);
    colour.Update(0.1f);
    EXPECT_FALSE(colour.IsFading());
    EXPECT_FLOAT_EQ(colour.GetFieldColorf().alpha, 1.0f) << "the tint's alpha is never changed";
}

TEST_F(FieldFadeTest, TheFogFadesToTheNewAreaByTheFrameClockAndNightDarkensIt)
{
    CQelPLFog fog;
    ASSERT_EQ(fog.Create(nullptr), 1);
    sQEL_FIELD_PROP prop;
    prop.m_fFogNear = 10.7f;
    Enter(fog, prop);
    // Each fog update from here on counts as one second, although the argument passed is 0.
    g_SetElapsedTime(1.0f);
    fog.Update(0.0f);
    EXPECT_FLOAT_EQ(fog.GetFogNear(), 10.0f) << "a fraction alone starts no fade";

    prop.m_FogColor = {105, 255, 55, 255};
    prop.m_fFogNear = 40.0f;
    prop.m_fFogFar = 156.0f;
    Enter(fog, prop);
    fog.Update(0.0f);
    // After one of three seconds red has gone from 255 to 255 - 150 / 3 = 205; the near distance
    // has moved from 10 to 20 and the far one from 456 to 356.
    EXPECT_EQ(fog.GetFogColor().red, 205) << "a third of the way, by the frame's own time";
    EXPECT_FLOAT_EQ(fog.GetFogNear(), 20.0f);
    EXPECT_FLOAT_EQ(fog.GetFogFar(), 356.0f);
    fog.Update(0.0f);
    fog.Update(0.0f);
    fog.Update(0.0f);
    EXPECT_EQ(fog.GetFogColor().red, 105);
    EXPECT_FLOAT_EQ(fog.GetFogFar(), 156.0f);

    CQelDNController::GetInstance()->m_byLevel = 100;
    fog.Update(0.0f);
    // The night level is taken off each channel and stops at 0: 105 - 100 = 5, 255 - 100 = 155,
    // and 55 gives 0.
    EXPECT_EQ(fog.GetDisplayColor().red, 5);
    EXPECT_EQ(fog.GetDisplayColor().green, 155);
    EXPECT_EQ(fog.GetDisplayColor().blue, 0);
    CQelDNController::GetInstance()->m_byLevel = 255;
    fog.Update(0.0f);
    EXPECT_EQ(fog.GetDisplayColor().red + fog.GetDisplayColor().green + fog.GetDisplayColor().blue, 0)
        << "black at full night";
}

TEST(FogRangeTest, TheRangeKeepsOutOfTheCamerasNearFiftyAndItsFar)
{
    // near, far, camera near, camera far -> start, end
    const std::tuple<float, float, float, float, float, float> cases[] = {
        {10, 456, 1, 512, 50, 456}, {600, 900, 1, 1000, 600, 900}, {10, 456, 0.5f, 50, 50, 50}};
    // The start is raised to 50 and the end is cut to the camera's far clip. In the last case both
    // come to 50, so the start does not pass the end; a camera near of 0.5 does not scale the 50
    // down.
    for (const auto& [n, f, cn, cf, start, end] : cases) {
        float s = 0, e = 0;
        CQelPLFog::FogRange(n, f, cn, cf, s, e);
        EXPECT_FLOAT_EQ(s, start) << n << "-" << f << " in " << cn << "-" << cf;
        EXPECT_FLOAT_EQ(e, end) << n << "-" << f << " in " << cn << "-" << cf;
    }
}

} // namespace
