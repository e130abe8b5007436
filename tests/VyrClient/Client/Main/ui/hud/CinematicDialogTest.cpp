// The cinematic dialog and its driver: the letterbox's layout on two screens
// and its slides, the balloon, the choices, the name-bar skins, and the
// clips' phases, echoes and ends, also when an echo or an end changes the
// clip list under the walk; the game's driver: its skip notice, its list of
// who cancelled, and the balloon's speaker and quest text.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <functional>

#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/CCinematicGui.h"
#include "gui/core/CKey.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "shared/tables/TableContainer.h"
#include "shared/rules/VyrCharState.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"

namespace {

// Records the serial of a cancel so that a test can see it reach the driver.
struct TestCinematicGui : CQelPLCinematicGui {
    void SkipCinematics(unsigned int hSerial) override { skipped = hSerial; }
    unsigned int skipped = 0;
};

// Counts echoes and clip ends, and may act on them while the clips are walked.
class CinematicListener : public RWS::CEventHandler
{
public:
    CinematicListener()
    {
        LinkMsg(g_EventCinematicEcho, nullptr, 0x8000);
        LinkMsg(g_EventCinematicFlash, nullptr, 0x8000);
    }
    // Unlinking here lets a test make a new listener for each turn of a loop, with the counters
    // back at 0.
    ~CinematicListener() override
    {
        UnLinkMsg(g_EventCinematicEcho);
        UnLinkMsg(g_EventCinematicFlash);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventCinematicEcho) {
            ++echoes;
            // The echo is copied, since the message's data is only lent for the call. The hook
            // runs last, so it sees the counters already updated.
            lastEcho = static_cast<const SQelEventCinematicEcho*>(msg.pData)->sEcho;
            if (onEcho)
                onEcho();
        } else if (msg.Id == g_EventCinematicFlash && !static_cast<const SQelEventCinematicFlash*>(msg.pData)->bShow) {
            // Flash messages are sent for starts as well; only those with bShow off count as a
            // clip's end.
            ++hides;
        }
    }
    int echoes = 0;
    int hides = 0;
    SQelCinematicEcho lastEcho;
    std::function<void()> onEcho;
};

// The object holds the controls and clips, and the driver holds the view's and balloon's states.
// The object is created first and deleted last because the driver works on it.
class CinematicDialogTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCinematic("."));
        ASSERT_EQ(CQelPLCinematicObject::CreateInstance(), 1);
        object = CQelPLCinematicObject::GetInstance();
        ASSERT_EQ(driver.Create(), 1);
    }
    void TearDown() override
    {
        driver.Destroy();
        CQelPLCinematicObject::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Frames of the object's update, as the GUI manager runs them.
    void Run(float seconds, float frame = 0.05f)
    {
        // The small slack keeps rounding in the summed time from adding a frame: Run(0.5f) makes
        // 10 frames of 0.05.
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame)
            object->Update(frame);
    }
    static void Flash(int useLifeTime, float life, float fadeIn, float fadeOut, unsigned int flags)
    {
        // Every clip carries the same echo, whose second value, 7, is checked as uiNode when it
        // arrives.
        CQelPLEventGenerator::CinematicFlashShow("scene.swf", useLifeTime, life, SQelCinematicEcho{3, 7}, fadeIn,
                                                 fadeOut, flags);
    }
    CQelPLCinematicObject* object = nullptr;
    TestCinematicGui driver;
};

TEST_F(CinematicDialogTest, TheLetterboxFitsEachScreenAndSlidesByTheFadeClock)
{
    struct Screen {
        int w, h, bar;
        int imageX, imageY;
    };
    // Each bar is a sixth of the height: 768 / 6 = 128 and 720 / 6 = 120. On the wide screen the
    // 1024-wide picture is centred, (1560 - 1024) / 2 = 268, and begins above the screen's top.
    for (const Screen& s : {Screen{1024, 768, 128, 0, 0}, Screen{1560, 720, 120, 268, -48}}) {
        SCOPED_TRACE(s.w);
        object->FitSizeToScreen(s.w, s.h);
        // A second argument of 1 puts the bars at their end place whatever the fade clock says.
        object->CinematicFadeIn(1, 1);
        EXPECT_EQ(object->m_pUpper->GetPosition().top, 0);
        EXPECT_EQ(object->m_pUpper->GetPosition().bottom, s.bar);
        EXPECT_EQ(object->m_pLower->GetPosition().top, s.h - s.bar);
        EXPECT_EQ(object->m_pLower->GetPosition().bottom, s.h);
        EXPECT_EQ(object->m_pImageFrame->GetPosition().left, s.imageX);
        EXPECT_EQ(object->m_pImageFrame->GetPosition().top, s.imageY);
        EXPECT_EQ(object->m_pPCDialog->GetPosition().left, s.imageX);
        EXPECT_EQ(object->m_pPCDialog->GetPosition().top, s.h - s.bar);
        EXPECT_EQ(object->m_pPCDialog->GetPosition().bottom, s.h);
        EXPECT_EQ(object->m_pSkipExplain->GetPosition().top, 50);
        EXPECT_EQ(object->m_pCancelLog->GetPosition().left, 30);
        EXPECT_EQ(object->m_pCancelLog->GetPosition().top, s.h - 150);
        EXPECT_EQ(object->GetRoot()->GetWidth(), s.w);
    }
    object->FitSizeToScreen(1024, 768);
    // With 0 the clock decides. Half way, the lower bar is at 768 - 64 = 704, the upper at -128 +
    // 64 = -64, and the alpha is 255 / 2, cut to 127.
    object->m_fFadeClock = 0.5f;
    object->CinematicFadeIn(1, 0);
    EXPECT_EQ(object->m_pLower->GetPosition().top, 704);
    EXPECT_EQ(object->m_pUpper->GetPosition().top, -64);
    EXPECT_EQ(object->m_pLower->GetAlpha(), 127);
    // At the end of the fade out both bars lie just outside the screen.
    object->CinematicFadeOut(1, 1);
    EXPECT_EQ(object->m_pLower->GetPosition().top, 768);
    EXPECT_EQ(object->m_pUpper->GetPosition().top, -128);
    // The backdrop's alpha is 100 times the fraction: 0.25 gives 25, and anything over 1 is held
    // at 100.
    object->CinematicBackFadeIn(0, 0.25f);
    EXPECT_EQ(object->m_pBack->GetAlpha(), 25);
    object->CinematicBackFadeIn(0, 2.0f);
    EXPECT_EQ(object->m_pBack->GetAlpha(), 100) << "the backdrop never goes opaque";
}

TEST_F(CinematicDialogTest, TheBalloonChoicesAndNameBarsKeepTheirPlaces)
{
    // The balloon is laid out around the text's size, so that is set first. A text of 200 by 40
    // gives a balloon of 277 by 123 whose foot is at 384, half the screen's height.
    object->m_pStaticText->SetSize(200, 40);
    object->SetStaticText(L"Hola");
    const CRectangle balloon = object->m_pBalloon->GetPosition();
    EXPECT_EQ(balloon.left, 310);
    EXPECT_EQ(balloon.top, 261);
    EXPECT_EQ(balloon.right, 587);
    EXPECT_EQ(balloon.bottom, 384);

    struct Layout {
        unsigned char count;
        int firstTop;
        int shown;
    };
    // Two choices stand at 21 and 71; a single one stands at 46, half way between them, so the
    // group keeps its middle. The -1 marks a layout without a first choice to check.
    for (const Layout& l : {Layout{2, 21, 2}, Layout{1, 46, 1}, Layout{0, -1, 0}}) {
        SCOPED_TRACE(int(l.count));
        object->SetPCSelectRegion(l.count, 101, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(object->GetPCSelect(static_cast<unsigned char>(i))->IsVisible(), i < l.shown) << i;
        if (l.firstTop >= 0) {
            const CRectangle first = object->GetPCSelect(0)->GetPosition();
            EXPECT_EQ(first.left, 60);
            EXPECT_EQ(first.top, l.firstTop);
            EXPECT_EQ(first.right, 731);
            EXPECT_EQ(first.bottom, l.firstTop + 25);
        }
    }
    // The loop ended with no choices, so two are laid out again for the marker.
    object->SetPCSelectRegion(2, 101, 1);
    EXPECT_EQ(object->GetPCSelect(1)->GetPosition().top, 71);
    object->SetPCSelectValue(1);
    // The 16-wide marker stands 5 to the left of the choice, at 39, and is centred on its height
    // of 25: 71 + 9 / 2 = 75, with the half pixel dropped.
    EXPECT_EQ(object->m_pPCSelectFocus->GetPosition().left, 60 - 16 - 5);
    EXPECT_EQ(object->m_pPCSelectFocus->GetPosition().top, 71 + (25 - 16) / 2);
    EXPECT_EQ(object->GetPCSelect(4), nullptr) << "only four choices";

    // The skins swap, each bar keeping the alpha it had.
    object->SetFocusOnNPCBar(0);
    // Set while the other skin is on; the swap replaces the bar's surfaces, and the alpha has to
    // be carried over or a fading bar would jump.
    object->m_pNameBar->SetAlpha(40, 1);
    object->SetFocusOnNPCBar(1);
    const std::list<gui::CSurface>& npc = *object->m_pNameBar->GetSurface();
    ASSERT_EQ(npc.size(), 2u);
    EXPECT_EQ(npc.front().m_DrawShot.uAlpha, 40);
    EXPECT_EQ(npc.front().m_DrawShot.uBlue, 220) << "the speaker's bar wears the focus skin";
    EXPECT_EQ(object->m_pPCNameBar->GetSurface()->front().m_DrawShot.uBlue, 90);

    // A picture that cannot be loaded gives 0 and leaves the pointer null, so there is no stale
    // texture to draw.
    EXPECT_EQ(object->SetImageTexture("3511101", 1), 0) << "no such picture";
    EXPECT_EQ(object->m_pImageTexture, nullptr) << "and nothing to draw";
}

TEST_F(CinematicDialogTest, TheViewOpensAndClosesTheLetterboxOverOneSecondEach)
{
    CQelPLEventGenerator::CinematicViewShow(0);
    EXPECT_EQ(driver.GetCinematicState(), CQelPLCinematicGui::CINEMATIC_NONE) << "closing a closed view does nothing";
    EXPECT_FALSE(object->IsShow());
    CQelPLEventGenerator::CinematicViewShow(1);
    EXPECT_TRUE(object->IsShow());
    EXPECT_EQ(driver.GetCinematicState(), CQelPLCinematicGui::CINEMATIC_OPENING);
    EXPECT_EQ(object->m_pLower->GetPosition().top, 768) << "the bars start out of sight";
    // Half of the slide: 768 - 128 * 0.5 = 704. One frame moves the bar 6.4 pixels.
    Run(0.5f);
    EXPECT_NEAR(object->m_pLower->GetPosition().top, 704, 4);
    // The extra 0.05 s takes the slide past its full second, and the state changes to open.
    Run(0.55f);
    EXPECT_EQ(driver.GetCinematicState(), CQelPLCinematicGui::CINEMATIC_OPEN);
    EXPECT_EQ(object->m_pLower->GetPosition().top, 640);
    CQelPLEventGenerator::CinematicViewShow(0);
    EXPECT_EQ(driver.GetCinematicState(), CQelPLCinematicGui::CINEMATIC_CLOSING);
    // The same second is needed to close; only then is the dialog hidden and the object's callback
    // removed, so the driver gets no more frames.
    Run(1.05f);
    EXPECT_EQ(driver.GetCinematicState(), CQelPLCinematicGui::CINEMATIC_NONE);
    EXPECT_FALSE(object->IsShow()) << "the last of them at rest closes the dialog";
    EXPECT_EQ(object->m_pUpdateCallback, nullptr);
}

TEST_F(CinematicDialogTest, ABalloonAppearsFadesItsTextAndATapCompletesIt)
{
    // With no view open, the balloon alone brings up the dialog.
    CQelPLEventGenerator::CinematicBalloonShow(1, 2, 0, 0, 0);
    EXPECT_EQ(driver.GetBalloonState(), CQelPLCinematicGui::BALLOON_APPEARING);
    EXPECT_TRUE(object->IsShow());
    // The balloon itself takes one second to appear; its text starts to fade in only after that.
    Run(1.05f);
    EXPECT_EQ(driver.GetBalloonState(), CQelPLCinematicGui::BALLOON_TEXT_APPEARING);
    EXPECT_EQ(object->m_pBack->GetAlpha(), 100);
    object->Update(0.1f);
    // Only about 0.1 s of the text's fade has passed, so the full alpha below comes from the tap,
    // read after one more short frame.
    driver.OnMouseDown(CKey());
    object->Update(0.01f);
    EXPECT_EQ(driver.GetBalloonState(), CQelPLCinematicGui::BALLOON_SHOWN);
    EXPECT_EQ(object->m_pHtmlText->GetAlpha(), 255);
    CQelPLEventGenerator::CinematicBalloonHide();
    EXPECT_EQ(driver.GetBalloonState(), CQelPLCinematicGui::BALLOON_DISAPPEARING);
    Run(1.05f);
    EXPECT_EQ(driver.GetBalloonState(), CQelPLCinematicGui::BALLOON_NONE);
    EXPECT_FALSE(object->IsShow());
}

TEST_F(CinematicDialogTest, AClipFadesShowsEchoesAndEndsOnItsFlags)
{
    struct Clip {
        unsigned int flags;
        float echoAt, endAt;
    };
    // Life 5 s, fades of 1 s: flags 5 count the fades into the life, flags 0 do not.
    for (const Clip& c : {Clip{5, 4.0f, 5.0f}, Clip{0, 6.0f, 7.0f}}) {
        SCOPED_TRACE(c.flags);
        CinematicListener listener;
        Flash(1, 5.0f, 1.0f, 1.0f, c.flags);
        ASSERT_TRUE(object->IsFlashObjectUpdated());
        EXPECT_TRUE(object->IsShow());
        EXPECT_FALSE(object->m_pImageFrame->IsVisible()) << "no balloon: the clip is not drawn";
        float t = 0.0f, echoAt = -1.0f, endAt = -1.0f;
        // The limit of 9 s ends the loop for a clip that would not end; the -1 left in endAt then
        // fails the check.
        while (t < 9.0f && endAt < 0.0f) {
            object->Update(0.05f);
            t += 0.05f;
            if (echoAt < 0.0f && listener.echoes == 1)
                echoAt = t;
            if (!object->IsFlashObjectUpdated())
                endAt = t;
        }
        // Each phase change starts its clock afresh on the next frame.
        EXPECT_NEAR(echoAt, c.echoAt, 0.16f);
        EXPECT_NEAR(endAt, c.endAt, 0.21f);
        EXPECT_EQ(listener.lastEcho.uiNode, 7u);
        EXPECT_EQ(listener.echoes, 1);
        EXPECT_EQ(listener.hides, 1);
        EXPECT_FALSE(object->IsShow()) << "nothing left: the dialog closes";
    }
}

TEST_F(CinematicDialogTest, ABreakOrAnEchoThatClosesTheSceneEndsTheWalkFirst)
{
    CinematicListener listener;
    CQelPLEventGenerator::CinematicViewShow(1);
    Flash(1, 0.2f, 0.0f, 0.0f, 0);
    Flash(1, 3.0f, 0.0f, 0.0f, 0);
    // Shorter than both lives, so the break meets two clips that are still running.
    object->Update(0.1f);
    CQelPLEventGenerator::CinematicBreak();
    EXPECT_FALSE(object->IsFlashObjectUpdated());
    EXPECT_EQ(listener.hides, 0) << "a break removes clips without a hide";
    EXPECT_EQ(driver.GetCinematicState(), CQelPLCinematicGui::CINEMATIC_NONE);
    EXPECT_FALSE(object->IsShow());

    // The first clip's echo closes everything and starts a new clip while the clips are walked.
    Flash(1, 0.2f, 0.0f, 0.0f, 0);
    Flash(1, 3.0f, 0.0f, 0.0f, 0);
    // The hook removes itself first, so an echo of the new clip would not start the scene over
    // again.
    listener.onEcho = [&] {
        listener.onEcho = nullptr;
        CQelPLEventGenerator::ResetCinematic(2);
        Flash(1, 1.0f, 0.0f, 0.0f, 0);
    };
    Run(0.5f);
    EXPECT_EQ(listener.echoes, 1);
    // The reset took both old clips, including the one of 3 s that the walk had not finished. The
    // new clip of 1 s was not lost with them and is still running after 0.5 s.
    ASSERT_EQ(object->m_vecFlash.size(), 1u) << "the clip started in the echo, after the walk";
    EXPECT_TRUE(object->IsShow());
    CQelPLEventGenerator::ResetCinematic(0);
    EXPECT_TRUE(object->IsFlashObjectUpdated()) << "a reset of 0 is ignored";
    // A cancel is passed on to the driver's SkipCinematics with its serial unchanged.
    CQelPLEventGenerator::EventDirectPlayCancel(42);
    EXPECT_EQ(driver.skipped, 42u);
}

// The game's driver puts the other dialogs away while a view or a balloon is
// up and brings them back when the last of the two has gone.
TEST_F(CinematicDialogTest, TheGamesDriverHoldsNarrationUntilViewAndBalloonAreGone)
{
    // The fixture's driver is taken off so that only the game's answers the events. It is created
    // again at the end, because TearDown destroys it.
    driver.Destroy();
    // Has to exist before the view opens, since the game's driver switches this manager's mode.
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    CCinematicGui game;
    ASSERT_EQ(game.Create(), 1);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLEventGenerator::CinematicViewShow(1);
    EXPECT_TRUE(dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION));
    EXPECT_FALSE(object->m_pSkipExplain->IsVisible()) << "no scene allows a skip";
    // 0xFFFFFFFF for both the speaker and the text: the balloon comes up without either.
    CQelPLEventGenerator::CinematicBalloonShow(0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0);
    Run(1.1f);
    // The view closes first, on purpose: its end alone must not bring the other dialogs back.
    CQelPLEventGenerator::CinematicViewShow(0);
    Run(1.1f);
    EXPECT_EQ(game.GetCinematicState(), CQelPLCinematicGui::CINEMATIC_NONE);
    EXPECT_TRUE(dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION)) << "the balloon is still up";
    CQelPLEventGenerator::CinematicBalloonHide();
    Run(1.1f);
    EXPECT_FALSE(dialogs->IsMode(CDialogManager::DIALOGMODE_NARRATION));
    EXPECT_FALSE(object->IsShow());
    // The game's driver goes before the dialog manager whose mode it sets.
    game.Destroy();
    CDialogManager::DestoryInstance();
    driver.Create();
}

// A skippable scene shows the skip notice and an empty cancel list; a cancel
// adds the canceller's name; the scene's end hides both again.
TEST_F(CinematicDialogTest, ASkippableSceneShowsTheSkipNoticeAndListsWhoCancelled)
{
    driver.Destroy();
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    LoadTexts({{"DST_CINEMATIC_EXPLAIN_ESCKEY", L"ESC para saltar"}, {"DST_CINEMATIC_USER_CANCLE", L"%s cancela"}});
    // The avatar's serial is 70, and a cancel by that serial is listed under the name set below.
    dlgtest::AvatarWorld world;
    static_cast<CQelSobLifeAttr*>(world.avatar->GetSobAttr())->m_wstrName = L"Aru";
    CQelDTCinematicManager scenes;
    // Set before the view opens, because that is when the skip notice and the cancel list are
    // shown or left hidden.
    scenes.SetSkippable(1);
    CCinematicGui game;
    ASSERT_EQ(game.Create(), 1);
    CQelPLEventGenerator::CinematicViewShow(1);
    ASSERT_TRUE(object->m_pSkipExplain->IsVisible());
    EXPECT_EQ(std::wstring(object->m_pSkipExplain->GetText()), L"ESC para saltar");
    EXPECT_TRUE(object->m_pCancelLog->IsVisible());
    Run(1.1f);
    EXPECT_EQ(object->m_pCancelLog->GetTextCount(), 0);
    // The serial is looked up among the world's objects to get the name for the line; 0x999
    // belongs to nobody, so the count stays at 1.
    CQelPLEventGenerator::EventDirectPlayCancel(70);
    EXPECT_EQ(object->m_pCancelLog->GetTextCount(), 1);
    CQelPLEventGenerator::EventDirectPlayCancel(0x999);
    EXPECT_EQ(object->m_pCancelLog->GetTextCount(), 1) << "an unknown canceller adds no line";
    CQelPLEventGenerator::CinematicViewShow(0);
    // Both are checked after the closing slide has run its full second.
    Run(1.1f);
    EXPECT_FALSE(object->m_pSkipExplain->IsVisible());
    EXPECT_FALSE(object->m_pCancelLog->IsVisible());
    game.Destroy();
    CDialogManager::DestoryInstance();
    driver.Create();
}

// The balloon names its speaker from the NPC's record and shows the quest
// text; a missing text and the index 0xFFFFFFFF leave the text as it was.
TEST_F(CinematicDialogTest, TheBalloonNamesItsNpcSpeakerAndShowsItsQuestText)
{
    driver.Destroy();
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // The NPC's Name column holds a text index, not a name: NPC 7 points to text 7 of category 6,
    // which is "Bo".
    ASSERT_TRUE(dlgtest::WriteTable("CNPCTable", "table_npc_data",
                                    {{"Tblidx", "Validity_Able", "Name", "ILLust"}, {{"7", "1", "7", "bo"}}}));
    vyr_tables::TextData texts;
    texts.categories[6] = {{7, "Bo"}};
    ASSERT_TRUE(
        vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf", vyr_tables::CTableWriter::TextToBinary(texts)));
    ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_quest_text_data.rdf",
                                                    vyr_tables::CTableWriter::QuestTextToBinary({{900, "Hola"}})));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_NPC, "table_npc_data"},
                                             {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                             {CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
    // The global points at a local container. The inner block destroys the world and the driver
    // while it is still set, and it is cleared before the container goes.
    g_pTableContainer = &tables;
    {
        dlgtest::AvatarWorld world;
        sNPC_BRIEF brief{};
        // Ties the NPC with serial 0x301 to row 7 of the table, from which the balloon gets the
        // speaker's name.
        brief.tblidx = 7;
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        ASSERT_NE(CQelSLEventGenerator::SobNpcCreate(3, 0x301, {2, 0, 2}, {0, 0, 1}, &brief, &state, 1, 0), nullptr);
        CCinematicGui game;
        ASSERT_EQ(game.Create(), 1);
        // The first argument is the speaker's serial and the second the quest text's index, 900
        // for "Hola".
        CQelPLEventGenerator::CinematicBalloonShow(0x301, 900, 0, 1, 0);
        EXPECT_EQ(std::wstring(object->m_pName->GetText()), L"Bo");
        EXPECT_EQ(object->GetHtmlText(), L"Hola");
        EXPECT_EQ(game.GetBalloonState(), CQelPLCinematicGui::BALLOON_APPEARING);
        // Gets past the second in which the balloon appears, so the next call finds it already up.
        Run(1.1f);
        // No text has the index 901. The balloon keeps the old text and does not go back to its
        // appearing state.
        CQelPLEventGenerator::CinematicBalloonShow(0x301, 901, 0, 1, 0);
        EXPECT_EQ(object->GetHtmlText(), L"Hola") << "a missing text";
        EXPECT_EQ(game.GetBalloonState(), CQelPLCinematicGui::BALLOON_TEXT_APPEARING) << "already up: the text only";
        CQelPLEventGenerator::CinematicBalloonShow(0x301, 0xFFFFFFFF, 0, 1, 0);
        EXPECT_EQ(object->GetHtmlText(), L"Hola") << "no text";
        CQelPLEventGenerator::CinematicBalloonHide();
        // Lets the balloon finish going away before the driver is destroyed.
        Run(1.1f);
        game.Destroy();
    }
    g_pTableContainer = nullptr;
    CDialogManager::DestoryInstance();
    driver.Create();
}

} // namespace
