// The full-screen fade: plain fades out and in, the closing bars, a resize, and
// a fade of no length.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLSceneChangerGui.h"
#include "presentation/core/QelPLEvent.h"

namespace {

class SceneChangerTest : public dlgtest::GuiFixture
{
protected:
    // Type 0 is the plain fade and type 1 the closing bars. The alpha is the value the fade ends
    // on, so the tests send 255 to fade out and 0 to fade in.
    static void SceneChangerSend(RWS::CEventId& id, std::uint8_t type, float seconds, std::uint8_t alpha)
    {
        SQelPLEventCinematicFade fade{type, seconds, 0, 0, 0, alpha};
        RWS::CMsg msg(id, &fade);
        RWS::_SendMsg(msg);
    }
};

TEST_F(SceneChangerTest, PlainFadeOutThenInTruncatesAndEndsIdle)
{
    CQelPLSceneChangerGui changer("SceneChange");
    ASSERT_EQ(changer.Create(), 1);
    EXPECT_FALSE(changer.IsShow());
    EXPECT_EQ(changer.GetEffect(), CQelPLSceneChangerGui::EFFECT_NONE);
    SceneChangerSend(g_EventCinematicFadeOut, 0, 2.0f, 255);
    EXPECT_TRUE(changer.IsShow());
    changer.Update(0.5f);
    // A quarter of 2 seconds gives 255 * 0.25 = 63.75, and the fraction is dropped.
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 63);
    changer.Update(1.5f);
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 255);
    changer.Update(3.0f);
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 255) << "an ended fade-out holds its colour";
    EXPECT_TRUE(changer.IsShow());

    SceneChangerSend(g_EventCinematicFadeIn, 0, 1.0f, 0);
    changer.Update(0.5f);
    // Halfway down from 255 the change is -127.5. It is cut to -127 before it is added, which
    // gives 128 and not 127.
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 128);
    changer.Update(0.5f);
    // Unlike a fade-out, which stays up to keep the screen covered, a finished fade-in hides the
    // window and resets its state.
    EXPECT_FALSE(changer.IsShow());
    EXPECT_EQ(changer.GetState(), CQelPLSceneChangerGui::STATE_IDLE);
    EXPECT_EQ(changer.GetEffect(), CQelPLSceneChangerGui::EFFECT_NONE);
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 0);
    changer.Destroy();
}

TEST_F(SceneChangerTest, ClosingBarsMeetInTheMiddleAndFollowAResize)
{
    CQelPLSceneChangerGui changer("SceneChange");
    ASSERT_EQ(changer.Create(), 1);
    CQelPLGuiManager::GetInstance()->GetGuiManager()->SetSize(1280, 720);
    SceneChangerSend(g_EventCinematicFadeOut, 1, 2.0f, 255);
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 0) << "the colour changes with the first update";
    changer.Update(1.0f);
    // A full bar is half the height plus one, 720 / 2 + 1 = 361, so the two overlap in the middle.
    // Half of that is 180.5, cut to 180.
    EXPECT_EQ(changer.ShutDownBarHeight(), 180);
    changer.Update(1.0f);
    EXPECT_EQ(changer.ShutDownBarHeight(), 361);
    CQelPLGuiManager::GetInstance()->GetGuiManager()->SetSize(1024, 768);
    // The new size is set on the GUI manager before the event goes out, so both agree when the
    // bars are measured again: 768 / 2 + 1 = 385.
    SQelPLEventResize resize{1024, 768, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(changer.ShutDownBarHeight(), 385);
    SceneChangerSend(g_EventCinematicFadeIn, 1, 2.0f, 0);
    changer.Update(0.5f);
    // A quarter of the way back leaves 385 * 0.75 = 288.75, cut to 288.
    EXPECT_EQ(changer.ShutDownBarHeight(), 288);
    changer.Destroy();
}

// A duration of 0 reaches the end colour at once; the fade-in of no length ends at its first update.
TEST_F(SceneChangerTest, AFadeOfNoLengthLandsAtItsEnd)
{
    CQelPLSceneChangerGui changer("SceneChange");
    ASSERT_EQ(changer.Create(), 1);
    SceneChangerSend(g_EventCinematicFadeOut, 0, 0.0f, 255);
    // Elapsed time and duration are both 0 here, so progress cannot be taken as their plain
    // quotient, which would not be a number.
    changer.Update(0.0f);
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 255);
    SceneChangerSend(g_EventCinematicFadeIn, 0, 0.0f, 0);
    changer.Update(0.016f);
    EXPECT_FALSE(changer.IsShow());
    EXPECT_EQ(changer.GetDrawPlane().uAlpha, 0);
    changer.Destroy();
}

} // namespace

namespace {

// The bridge's presentation group registers the fade and the profiler while it
// exists; ending it, or ending none, leaves neither.
TEST_F(SceneChangerTest, ThePresentationGroupRegistersTheFadeAndTheProfiler)
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    // Clears any group already present, so that the group created next is known to be the one
    // under test.
    bridge->DestroyPLGuiGroup();
    EXPECT_EQ(bridge->GetPLGuiGroup(), nullptr);
    ASSERT_EQ(bridge->CreatePLGuiGroup(), 1);
    // The cast gives null both for a missing entry and for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<CQelPLSceneChangerGui*>(bridge->FindPLGui("SceneChange")), nullptr);
    EXPECT_NE(bridge->FindPLGui("ProfilerGui"), nullptr);
    EXPECT_FALSE(bridge->FindPLGui("ProfilerGui")->IsShow()) << "the profiler opens on its message only";
    SceneChangerSend(g_EventCinematicFadeOut, 0, 1.0f, 255);
    EXPECT_TRUE(bridge->FindPLGui("SceneChange")->IsShow()) << "the registered fade hears the direction";
    bridge->DestroyPLGuiGroup();
    EXPECT_EQ(bridge->GetPLGuiGroup(), nullptr);
    EXPECT_EQ(bridge->FindPLGui("SceneChange"), nullptr);
    EXPECT_EQ(bridge->FindPLGui("ProfilerGui"), nullptr);
}

} // namespace
