// The balloons over points of the world: their movie and text field, the fades
// on a fixed frame step, the drawing order and the 30-balloon bound, and the
// presentation group that owns their manager.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CSpectatorBalloonGui.h"
#include "engine/RwCamera.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "gui/core/CFontManager.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Raises balloon events as messages, steps the balloon manager by hand and reads back the state,
// alpha and draw list it leaves. Show sends one balloon, Last takes the newest entry of the
// manager's list, and Run advances time in frames of 0.1 s, so the timings are counted in whole
// frames. The manager and the active camera are global state: SetUp puts them in place on top of
// the GUI fixture's engine and messages, and TearDown takes them away before that engine stops.
class BalloonTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it starts the engine the camera is created in and the
        // message framework that Show sends through.
        GuiFixture::SetUp();
        // Texts are measured with the game's fonts where this machine has them.
        fonts = gui_test::LoadGameFonts();
        // A failed assert here ends the set-up and gtest skips the test body, so no test runs
        // without the balloon script.
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBalloon("."));
        ASSERT_EQ(CQelPLBalloonManager::CreateInstance(), 1);
        manager = CQelPLBalloonManager::GetInstance();
        // A camera at the origin looking down +z: points ahead are on the screen.
        camera = RwCameraCreate();
        camera->viewMatrix = RwMatrix{{1, 0, 0}, 0x20003, {0, 1, 0}, 0, {0, 0, 1}, 0, {0, 0, 0}, 0};
        // The plane's normal points along -z. For (0, 0, 5) the dot product is -5, the inner side;
        // for (0, 0, -5) it is +5, outside, which is how a test puts a balloon out of view.
        camera->frustumPlanes[0].plane = RwPlane{{0, 0, -1}, 0}; // the near side: nothing behind

        CQelPLGlobal::SetActiveCamera(camera);
    }
    void TearDown() override
    {
        // The manager goes while the camera, the fonts and the engine still exist, and the camera
        // stops being the active one before it is destroyed, so the global never points at a dead
        // camera.
        CQelPLBalloonManager::DeleteInstance();
        CQelPLGlobal::SetActiveCamera(nullptr);
        RwCameraDestroy(camera);
        gui::g_FontMgr.Terminate();
        GuiFixture::TearDown();
    }
    // The event lives on this stack frame and the tests read Last() straight after, so the balloon
    // has to be made during the send, not in a later frame.
    static void Show(RwV3d at, const wchar_t* text, float show = 3.0f, float fade = 1.0f, std::uint8_t style = 0)
    {
        SQelEventShowSpectatorBalloon balloon{at, text, show, fade, style};
        RWS::CMsg msg(g_EventShowSpectatorBalloon, &balloon);
        RWS::_SendMsg(msg);
    }
    // Needs at least one balloon in the list, since back() of an empty list is undefined. The cast
    // is unchecked.
    CSpectatorBalloonGui* Last() const { return static_cast<CSpectatorBalloonGui*>(manager->GetBalloons().back()); }
    // Frames of 0.1 s, as many as fit in the seconds.
    void Run(float seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down: 0.4 s
        // gives 4.5, so 4 frames, and 3 s gives 30.5, so 30.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            manager->Update(0.1f);
    }

    CQelPLBalloonManager* manager = nullptr;
    RwCamera* camera = nullptr;
    bool fonts = false;
};

TEST_F(BalloonTest, TheTextPicksTheMovieAndTheFieldForItsLines)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    struct Case {
        const wchar_t* text;
        std::uint8_t style;
        const char* movie;
        const char* field;
    };
    // A line break is written as a backslash and an n, two characters. The styles 0, 1 and 2 pick
    // movies 01, 02 and 03, a short single line or an empty text picks the _s movie, and the
    // field's number follows the lines: 0 for the empty text, 3 for three lines.
    const Case cases[] = {
        {L"hi", 1, "textBalloon_02_R_s.swf", "Text_Box01.text"},
        {L"", 0, "textBalloon_01_R_s.swf", "Text_Box00.text"},
        {L"one\\ntwo\\nthree", 0, "textBalloon_01_R.swf", "Text_Box03.text"},
        {L"a line of some width\\nb", 2, "textBalloon_03_R.swf", "Text_Box02.text"},
    };
    for (const Case& c : cases) {
        Show({0, 0, 5}, c.text, 3.0f, 1.0f, c.style);
        EXPECT_EQ(Last()->GetMovieFile(), c.movie) << static_cast<const void*>(c.text);
        EXPECT_EQ(Last()->GetTextField(), c.field);
    }
    EXPECT_EQ(Last()->GetMovieText(), L"a line of some width\nb") << "the movie gets real line feeds";
}

TEST_F(BalloonTest, ItFadesInStaysItsTimeAndFadesOutInHalfASecond)
{
    Show({0, 0, 5}, L"hello", 3.0f, 1.0f);
    CSpectatorBalloonGui* b = Last();
    Run(0.5f);
    EXPECT_EQ(b->GetState(), CSpectatorBalloonGui::STATE_FADE_IN);
    // Half of the 1 s fade gives 255 * 0.5 = 127.5; the tolerance of 1 takes up the rounding.
    EXPECT_NEAR(b->GetFlash()->GetAlpha(), 127, 1);
    Run(0.5f);
    EXPECT_EQ(b->GetState(), CSpectatorBalloonGui::STATE_SHOW);
    EXPECT_EQ(b->GetFlash()->GetAlpha(), 255);
    Run(3.0f);
    EXPECT_EQ(b->GetState(), CSpectatorBalloonGui::STATE_SHOW) << "fully shown from 1 s to 4 s";
    // The 3 s of showing count from the end of the 1 s fade-in, so frame 40 still shows the
    // balloon and frame 41 tips it into the fade-out.
    Run(0.1f);
    EXPECT_EQ(b->GetState(), CSpectatorBalloonGui::STATE_FADE_OUT);
    EXPECT_EQ(manager->GetDrawCount(), 1);
    Run(0.4f);
    EXPECT_EQ(manager->GetBalloons().size(), 1u);
    Run(0.1f);
    EXPECT_TRUE(manager->GetBalloons().empty()) << "gone half a second after its time";
    EXPECT_EQ(manager->GetDrawCount(), 0);
}

TEST_F(BalloonTest, HidingAllFadesOutAtOnceAndAPointOutOfViewKeepsItsTime)
{
    Show({0, 0, 5}, L"in view", 3.0f, 1.0f);
    CSpectatorBalloonGui* seen = Last();
    // Fade and show time add up to 0.3 s, so this balloon is still alive when the hide message
    // comes.
    Show({0, 0, -5}, L"behind", 0.2f, 0.1f);
    Run(0.2f);
    EXPECT_EQ(manager->GetDrawCount(), 1) << "the point behind the camera is not drawn";
    RWS::CMsg hide(g_EventHideAllSpectatorBalloon, nullptr);
    RWS::_SendMsg(hide);
    EXPECT_EQ(seen->GetState(), CSpectatorBalloonGui::STATE_FADE_OUT);
    // The fade-out starts from full alpha although the fade-in had only run 0.2 s of its 1 s: one
    // frame later it is 255 - 255 * 0.1, about 230.
    Run(0.1f);
    EXPECT_NEAR(seen->GetFlash()->GetAlpha(), 255 - 25, 1) << "the ramp runs on the fade-in's time";
    Run(0.5f);
    EXPECT_TRUE(manager->GetBalloons().empty()) << "both ended, the hidden one without being drawn";
}

TEST_F(BalloonTest, TheFarthestIsDrawnFirstAndNoMoreThanThirtyAFrame)
{
    Show({0, 0, 10}, L"near");
    CQelPLBalloonGui* near = manager->GetBalloons().back();
    Show({0, 0, 20}, L"far");
    CQelPLBalloonGui* far = manager->GetBalloons().back();
    manager->Update(0.1f);
    ASSERT_EQ(manager->GetDrawCount(), 2);
    EXPECT_EQ(manager->GetDrawn(0), far);
    EXPECT_EQ(manager->GetDrawn(1), near);

    // With the two above this makes 31 balloons, one over the bound. Their fade of 0.05 s is
    // shorter than a frame, so one update moves a balloon to STATE_SHOW, and one still fading in
    // was skipped.
    for (int i = 0; i < 29; ++i)
        Show({0, 0, 30.0f + float(i)}, L"crowd", 3.0f, 0.05f);
    CSpectatorBalloonGui* extra = Last();
    // Two steps back from the end is the 30th of the 31, the last one inside the bound.
    CQelPLBalloonGui* thirtieth = *std::prev(manager->GetBalloons().end(), 2);
    manager->Update(0.1f);
    EXPECT_EQ(manager->GetDrawCount(), 30);
    EXPECT_EQ(manager->GetDrawn(0), near) << "a full list is left in list order";
    EXPECT_EQ(manager->GetDrawn(29), thirtieth);
    EXPECT_EQ(static_cast<CSpectatorBalloonGui*>(thirtieth)->GetState(), CSpectatorBalloonGui::STATE_SHOW);
    EXPECT_EQ(extra->GetState(), CSpectatorBalloonGui::STATE_FADE_IN) << "the 31st was not updated";
}

TEST_F(BalloonTest, ThePresentationGroupMakesTheManagerFirstAndEndsItLast)
{
    // The set-up's manager has to go first, so that the one found below can only have been made by
    // the group.
    CQelPLBalloonManager::DeleteInstance();
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    ASSERT_EQ(bridge->CreatePLGuiGroup(), 1);
    CQelPLBalloonManager* made = CQelPLBalloonManager::GetInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(bridge->FindPLGui("PLBalloonManager"), made);
    EXPECT_EQ(made->GetRoot()->GetPriority(), 200);
    EXPECT_FALSE(made->GetRoot()->IsEnabled()) << "it never takes input";
    EXPECT_EQ(bridge->GetUpdateCount(made), 1);
    bridge->DestroyPLGuiGroup();
    EXPECT_EQ(CQelPLBalloonManager::GetInstance(), nullptr);
    EXPECT_EQ(bridge->FindPLGui("PLBalloonManager"), nullptr);
    EXPECT_EQ(CQelPLBalloonManager::m_pTestText, nullptr);
}

} // namespace
