// The flash notice: the server's numbered notices and their follow-ups, the
// end told once a notice ends by itself, stops that tell nothing, the rank
// battle's rounds, level ups only for the avatar, and the movie centred.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <algorithm>
#include <cctype>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/notify/CFlashNotifyGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/widgets/CFlash.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Tests drive the notice through the client's own events, with the dialog registered under id 31
// so that those events can open it. Each finish event is copied into ends, so a test can check
// that an end was told and also that none was.
class FlashNoticeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // The layout and the movies are on disk before notice.Create() runs. ASSERT_TRUE in
        // SetUp() also keeps the test body from running when a step here fails.
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("flash notify",
                                                       &vyr_dialogs_tools::HudScriptWriter::WriteFlashNotify, "."));
        // Only movies that should play are written. Nada.swf and the quest reward's movie are
        // absent, and the missing-movie test relies on that.
        for (const char* name : {"fn005012", "fs007", "rankbattle_round_1", "rankbattle_round_4", "rankbattle_round_5",
                                 "level_up", "quest_fail"})
            WriteMovie(name);
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_TRUE(notice.Create());
        Manager()->RegistDialog(31, &notice, &CFlashNotifyGui::SwitchDialog);
        finished = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventFlashFinishNotify});
        // The payload is copied by value, so ends does not depend on the sender's struct outliving
        // the handler.
        finished->onMessage = [this](RWS::CMsg& msg) {
            ends.push_back(*static_cast<const SVyrEventFlashFinishNotify*>(msg.pData));
        };
    }
    void TearDown() override
    {
        // Undoes SetUp() backwards: the recorder goes first, so its callback hears nothing of the
        // teardown, and the dialog is unregistered while the manager still exists.
        finished.reset();
        Manager()->UnRegistDialog(31);
        notice.Destroy();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static CDialogManager* Manager() { return CDialogManager::GetInstance(); }
    // Two frames of 200 x 100 at 10 a second; the second says the movie has ended.
    static void WriteMovie(const char* name)
    {
        // At 10 frames a second one Update(0.1f) is one frame, so a movie started at its first
        // frame reaches its end action after a single update.
        vyr_guiscript::FlashMovieWriter movie(200, 100, 10.0f);
        movie.AddImage(200, 100, 50);
        // Action() counts frames from 0, so 1 is the second frame. The assertion returns from
        // WriteMovie() only; SetUp() goes on with the next name, but gtest then skips the test
        // body.
        ASSERT_TRUE(movie.Map({0, 0}).Action(1, "fscommand MovieEnd").Write(std::string("flash_cuadros/") + name));
    }
    // Frames until the dialog closes (a guard of 20, not a measure).
    void PlayOut()
    {
        // IsShow() is asked before each step, so the notice gets no update once it has closed.
        for (int i = 0; i < 20 && notice.IsShow(); ++i)
            notice.Update(0.1f);
    }
    // The playing movie's name, as its frames were written.
    std::string Playing() const
    {
        std::string name = notice.GetFlash();
        // Lower case makes the searches independent of how the name's letters are stored. The
        // lambda takes unsigned char because std::tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name;
    }

    CFlashNotifyGui notice{"FlashNotifyGui"};
    std::unique_ptr<sltest::Recorder> finished;
    std::vector<SVyrEventFlashFinishNotify> ends;
};

TEST_F(FlashNoticeTest, ANumberedNoticePlaysItsMovieAndItsFollowUpThenTellsItsEnd)
{
    // The first two numbers make the movie's name, three digits each: 5 and 12 give fn005012. A
    // third number of 255 means no follow-up.
    CVyrEventGenerator::FlashNotify(5, 12, 255);
    ASSERT_TRUE(notice.IsShow());
    EXPECT_NE(Playing().find("fn005012"), std::string::npos) << Playing();
    PlayOut();
    EXPECT_FALSE(notice.IsShow());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].byProgressType, 5);
    EXPECT_EQ(ends[0].byMessageValue, 12);
    EXPECT_EQ(ends[0].byMessageType, 255);

    // The third number names the follow-up in the same way, 7 giving fs007, which waits in
    // GetSecondFlash() until the first movie ends.
    CVyrEventGenerator::FlashNotify(5, 12, 7);
    EXPECT_EQ(notice.GetSecondFlash(), "fs007.swf");
    notice.Update(0.1f); // the first movie's last frame: its end
    ASSERT_TRUE(notice.IsShow()) << "the follow-up plays";
    EXPECT_EQ(notice.GetSecondFlash(), "");
    EXPECT_TRUE(ends.size() == 1u) << "no end told between the two";
    EXPECT_NE(Playing().find("fs007"), std::string::npos) << Playing();
    PlayOut();
    ASSERT_EQ(ends.size(), 2u);
    // The one end told for the pair carries the numbers of the original call, so the follow-up's 7
    // is still there after its movie has played.
    EXPECT_EQ(ends[1].byMessageType, 7);
}

TEST_F(FlashNoticeTest, AStopOrAMissingMovieEndsTheNoticeWithoutTellingIt)
{
    CVyrEventGenerator::FlashNotify(5, 12, 7);
    // Three times 255 is the stop: it drops the waiting fs007 as well as the movie that was
    // playing.
    CVyrEventGenerator::FlashNotify(255, 255, 255);
    EXPECT_TRUE(notice.IsShow()) << "the dialog stays open";
    EXPECT_EQ(notice.GetSecondFlash(), "");
    // Five frames are more than the two-frame movie needs, so an end still on its way would have
    // been told by now.
    for (int i = 0; i < 5; ++i)
        notice.Update(0.1f);
    EXPECT_TRUE(ends.empty());
    // Closed by hand, so that the closed state checked below comes from the missing movie and not
    // from the stop.
    Manager()->CloseDialog(31, 1);
    testing::internal::CaptureStdout();
    CVyrEventGenerator::FlashNotifyString("Nada.swf", nullptr, 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CFlashNotifyGui::LoadFlash, Not eixst file : Nada.swf. You can continue the game."),
              std::string::npos)
        << out;
    EXPECT_FALSE(notice.IsShow()) << "a missing movie closes the dialog again";
    CQelSLEventGenerator::QuestAcceptReward_Nfy(sTS_KEY{0, 7, 0, 3, 255}, 1, 1);
    EXPECT_FALSE(notice.IsShow()) << "nor opens it when the movie is loaded before the opening";
    EXPECT_TRUE(ends.empty());
}

TEST_F(FlashNoticeTest, RankBattleRoundsLevelUpsOfTheAvatarAndAFailedQuest)
{
    // The value counts rounds from 0, so 3 plays round 4. Values past 4 stay at round 5, as 9
    // shows, but 255 is a case of its own and plays round 1.
    const struct {
        std::uint8_t value;
        const char* movie;
    } rounds[] = {{0, "rankbattle_round_1"},
                  {3, "rankbattle_round_4"},
                  {4, "rankbattle_round_5"},
                  {9, "rankbattle_round_5"},
                  {255, "rankbattle_round_1"}};
    // The dialog is not closed between rows, so each message has to replace the movie already
    // playing; the last row goes from round 5 back to round 1.
    for (const auto& r : rounds) {
        SQelEventRBBattleStateUpdate state{4, r.value};
        RWS::CMsg msg(g_EventRBBattleStateUpdate, &state);
        RWS::_SendMsg(msg);
        EXPECT_NE(Playing().find(r.movie), std::string::npos) << int(r.value) << " " << Playing();
    }
    Manager()->CloseDialog(31, 1);
    const std::uint32_t avatar = Logic_GetAvatarHandle();
    // These updates carry the avatar's own handle, so only their kind can keep the notice closed;
    // kind 3 below opens it.
    for (std::uint32_t kind : {1u, 2u, 4u}) {
        SQelEventSobInfoUpdate info{avatar, kind, 0};
        RWS::CMsg msg(g_EventSobInfoUpdate, &info);
        RWS::_SendMsg(msg);
        EXPECT_FALSE(notice.IsShow()) << "update kind " << kind;
    }
    SQelEventSobInfoUpdate level{avatar, 3, 0};
    RWS::CMsg levelMsg(g_EventSobInfoUpdate, &level);
    RWS::_SendMsg(levelMsg);
    ASSERT_TRUE(notice.IsShow());
    EXPECT_NE(Playing().find("level_up"), std::string::npos) << Playing();
    Manager()->CloseDialog(31, 1);
    SQelEventUpdateQuestState_Nfy quest{};
    quest.bOutStateMsg = 1;
    // A failure needs the same bit in both fields: 0x1 & 0x2 is 0 and shows nothing, while 0x1 &
    // 0x1 below plays the movie.
    quest.uiUpdatedQuestFlag = 0x1;
    quest.uiQuestState = 0x2;
    RWS::CMsg questMsg(g_EventUpdateQuestState_Nfy, &quest);
    RWS::_SendMsg(questMsg);
    EXPECT_FALSE(notice.IsShow()) << "the changed and the whole bits share no failure bit";
    // questMsg holds a pointer to quest, so sending it again carries the changed field.
    quest.uiQuestState = 0x1;
    RWS::_SendMsg(questMsg);
    ASSERT_TRUE(notice.IsShow());
    EXPECT_NE(Playing().find("quest_fail"), std::string::npos) << Playing();
}

TEST_F(FlashNoticeTest, TheMovieStaysCentredOnTheScreen)
{
    CVyrEventGenerator::FlashNotify(5, 12, 255);
    // For the 200 x 100 movie on 1024 x 768, left is (1024 - 200) / 2 = 412 and top is (768 - 100)
    // / 2 = 334.
    EXPECT_EQ(notice.GetMovie()->GetPosition(), CRectangle(412, 334, 612, 434));
    // The global size and the event's payload are changed together, so they agree whichever of
    // them the handler reads. The new corner is (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310.
    global->m_iClientWidth = 1280;
    global->m_iClientHeight = 720;
    SQelPLEventResize resize{1280, 720, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(notice.GetMovie()->GetPosition(), CRectangle(540, 310, 740, 410));
    // Puts the usual screen size back, so that nothing running later finds 1280 x 720 in global.
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
}

} // namespace
