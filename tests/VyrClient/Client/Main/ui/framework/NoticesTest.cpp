// The public and territory notices: where they sit, their one-four-one second
// fade, what restarts them and what they ignore; the result panel's message.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSQuestProgressRecord.h"
#include "VyrClient/Client/Main/ui/framework/notify/CPublicNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTerritoryNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "gui/CTextLayout.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CMDStaticBox_Item.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tests/support/WrittenOnce.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// Gives the notices a user interface configuration with known height rates on a 1024 by 768
// screen, and map names for the test that asks for them. The globals point at members of the
// fixture and own nothing.
class NoticesTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteResultNarration("."));
        // The rates are fractions of the screen's height: 0.2 of 768 is 153.6, cut to 153, and
        // 0.25 is exactly 192. They are set before a notice is created, because its place is
        // computed from them.
        config.GetNotify()->fPublicNotify_YPosRate = 0.2f;
        config.GetNotify()->fTerritoryNotify_YPosRate = 0.25f;
        global->SetUIConfig(&config);
    }
    void TearDown() override
    {
        // Both global pointers are cleared before what they point at goes: the tables in the next
        // line, the configuration with the fixture.
        global->SetUIConfig(nullptr);
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    void LoadMapNames()
    {
        vyr_tables::TextData texts;
        // A map name holds the zone and the sector, each closed by a semicolon: 1001 is zone Valle
        // with sector Norte. 1003 has a zone alone.
        texts.categories[10] = {{1001, "Valle;Norte;"}, {1002, "Valle;Sur;"}, {1003, "Bosque;"}};
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile("table_text_all_data.rdf",
                                                        vyr_tables::CTableWriter::TextToBinary(texts)));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"}}));
        // The container stays in the fixture because the notice looks names up at every map
        // change, long after this helper has returned.
        g_pTableContainer = tables.get();
    }
    // Plays the time in steps of 0.1 s, as frames would. The small margin keeps the rounding of
    // the sum from adding a step: 5.9 s give 59 updates, not 60.
    static void Run(CQelPLGui& dialog, float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            dialog.Update(0.1f);
    }
    CVYRUIConfig config;
    std::unique_ptr<CTableContainer> tables;
};

TEST_F(NoticesTest, APublicNoticeSitsByItsRateFadesAndRestartsOnTheNextOne)
{
    CPublicNotifyGui notice("PublicNotifyGui");
    ASSERT_EQ(notice.Create(), 1);
    EXPECT_EQ(notice.GetPosition().left, 212);
    EXPECT_EQ(notice.GetPosition().top, 153) << "0.2 of 768, truncated";
    EXPECT_FALSE(notice.GetText()->IsVisible());

    CVyrEventGenerator::NotifyMessage(0, L"ignorado");
    EXPECT_EQ(notice.GetState(), NOTICE_STATE_NONE) << "only type 1 is a public notice";
    CVyrEventGenerator::NotifyMessage(1, L"Primero");
    EXPECT_TRUE(notice.GetText()->IsVisible());
    // Halfway through the fade-in of one second: half of 255 is 127.5, cut to 127.
    notice.Update(0.5f);
    EXPECT_EQ(notice.GetText()->GetAlpha(), 127);
    // The first second is full. The notice now stands at full alpha for four seconds before it
    // fades out for one.
    notice.Update(0.5f);
    EXPECT_EQ(notice.GetState(), NOTICE_STATE_SHOW);
    EXPECT_EQ(notice.GetText()->GetAlpha(), 255);
    notice.Update(1.0f);
    // The second notice comes while the first stands. It does not wait for its turn: text, alpha
    // and time all start again from the beginning.
    CVyrEventGenerator::NotifyMessage(1, L"Segundo");
    EXPECT_EQ(notice.GetState(), NOTICE_STATE_FADE_IN);
    EXPECT_EQ(notice.GetText()->GetAlpha(), 0);
    EXPECT_EQ(notice.GetText()->GetText(), L"Segundo");
    // 5.9 of the 6 seconds (1 + 4 + 1) since the second notice, so the fade-out is still running.
    // The 0.2 s after that pass the end.
    Run(notice, 5.9f);
    EXPECT_EQ(notice.GetState(), NOTICE_STATE_FADE_OUT);
    EXPECT_TRUE(notice.GetText()->IsVisible());
    Run(notice, 0.2f);
    EXPECT_EQ(notice.GetState(), NOTICE_STATE_NONE) << "six seconds after the second";
    EXPECT_FALSE(notice.GetText()->IsVisible());
    notice.Destroy();
}

TEST_F(NoticesTest, TheTerritoryNoticeShowsZoneAndSectorOnlyWhenTheyChange)
{
    // Its text box lays out only with real fonts.
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    vyr_guiscript::GuiFontTableWriter fonts;
    gui_test::AddGameFonts(fonts);
    gui_test::LayOutGameFonts(fonts);
    // The text box needs real glyph sizes, so the fonts are loaded again from the table just
    // written.
    gui::g_FontMgr.Terminate();
    ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    LoadMapNames();
    CTerritoryNotifyGui notice("TerritoryNotifyGui");
    ASSERT_EQ(notice.Create(), 1);
    EXPECT_FALSE(notice.IsShow());
    int area = 1001;
    CQelPLEventGenerator::OnMapNameChange(&area);
    ASSERT_TRUE(notice.IsShow());
    ASSERT_NE(notice.GetText()->FindItem("ZoneName"), nullptr);
    EXPECT_EQ(notice.GetText()->FindItem("ZoneName")->strText, L"Valle");
    ASSERT_NE(notice.GetText()->FindItem("SectorName"), nullptr);
    EXPECT_EQ(notice.GetText()->FindItem("SectorName")->strText, L"Norte");
    EXPECT_EQ(notice.GetPosition().top, 192) << "0.25 of 768";
    // The width follows from the text, so the notice is centred again for what it shows.
    EXPECT_EQ(notice.GetPosition().left, (1024 - notice.GetWidth()) / 2);
    // The same six seconds as the public notice: still there at 5.8, hidden at 6.3.
    Run(notice, 5.8f);
    EXPECT_TRUE(notice.IsShow());
    Run(notice, 0.5f);
    EXPECT_FALSE(notice.IsShow()) << "hidden at the end of its fade-out";

    CQelPLEventGenerator::OnMapNameChange(&area);
    EXPECT_FALSE(notice.IsShow()) << "the same zone and sector show nothing";
    // The zone is the same and the sector is new, which is enough to show the notice again.
    area = 1002;
    CQelPLEventGenerator::OnMapNameChange(&area);
    EXPECT_TRUE(notice.IsShow());
    EXPECT_EQ(notice.GetText()->FindItem("SectorName")->strText, L"Sur");
    // Comes while the notice for 1002 still shows. The new name takes over at once and the old
    // sector item has to go, or Bosque would stand above Sur.
    area = 1003;
    CQelPLEventGenerator::OnMapNameChange(&area);
    EXPECT_EQ(notice.GetText()->FindItem("ZoneName")->strText, L"Bosque");
    EXPECT_EQ(notice.GetText()->FindItem("SectorName"), nullptr) << "a zone without a sector: one line";
    area = 4444;
    CQelPLEventGenerator::OnMapNameChange(&area);
    EXPECT_EQ(notice.GetText()->FindItem("ZoneName")->strText, L" ") << "an unknown id reads as a space";
    // The notice goes before the fonts, since its items were laid out with them.
    notice.Destroy();
    gui::g_FontMgr.Terminate();
}

TEST_F(NoticesTest, TheResultPanelSitsAtTheBottomAndItsMovieRevealsTheMessage)
{
    CResultNarrationGui panel("ResultNarration");
    ASSERT_EQ(panel.Create(), 1);
    EXPECT_FALSE(panel.IsShow());
    // The message is set now but stays hidden until the movie calls back. The movie's name also
    // decides where the message stands: 170 from the left for this one, 141 for RB_Win.swf.
    panel.SetData("QVT_MatchFinish_npc.swf", L"<font>Ganaste</font>");
    EXPECT_TRUE(panel.IsShow());
    EXPECT_EQ(panel.GetPosition().left, (1024 - 800) / 2);
    EXPECT_EQ(panel.GetPosition().top, 768 - 188);
    EXPECT_EQ(panel.GetMessage()->GetPosition().left, 170);
    EXPECT_FALSE(panel.GetMessage()->IsVisible());
    // The movie may send other calls as well. Only the one that says its text animation has ended
    // may reveal the message.
    panel.OnFSCallBack("Other", "");
    EXPECT_FALSE(panel.GetMessage()->IsVisible());
    panel.OnFSCallBack("TextEnd1", "");
    EXPECT_TRUE(panel.GetMessage()->IsVisible());
    // A null text is allowed; the layout still follows the new movie.
    panel.SetData("RB_Win.swf", nullptr);
    EXPECT_EQ(panel.GetMessage()->GetPosition().left, 141);
    panel.Show(false);
    EXPECT_FALSE(panel.IsShow());
    panel.Destroy();
}

} // namespace

namespace {

// Adds the countdown, created and registered with a dialog manager, so that the game's events can
// open and close it. Tests either start it directly or send the events that should do so.
class TimeNoticeTest : public NoticesTest
{
protected:
    void SetUp() override
    {
        NoticesTest::SetUp();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The set's shared pages hold the digits.
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\CommonNumber.srf");
        ASSERT_EQ(countdown.Create(), 1);
        // The manager keeps a plain pointer to the countdown and opens or closes it through the
        // given function.
        CDialogManager::GetInstance()->RegistDialog(CTimeNotifyGui::kDialogId, &countdown,
                                                    &CTimeNotifyGui::SwitchDialog);
    }
    void TearDown() override
    {
        // The manager goes first, because it still holds the pointer to the countdown.
        CDialogManager::DestoryInstance();
        countdown.Destroy();
        NoticesTest::TearDown();
    }
    CTimeNotifyGui countdown{"TimeNotifyGui"};
};

TEST_F(TimeNoticeTest, TheCountdownShowsMinutesAndSecondsAndWarnsInTheLastMinute)
{
    EXPECT_FALSE(countdown.IsShow());
    struct Case {
        float remain;
        bool warning;
        int minutes, seconds;
    };
    // Fractions are cut, not rounded: 125.4 s show as 02:05 and 59.9 s as 00:59. The second lies
    // below a minute and so brings the warning.
    for (const Case& c : {Case{125.4f, false, 2, 5}, Case{59.9f, true, 0, 59}}) {
        SCOPED_TRACE(c.remain);
        countdown.StartCountdown(CTimeNotifyGui::TIME_RANK_BATTLE, c.remain);
        EXPECT_TRUE(countdown.IsShow());
        // An update of no time refreshes the digits without taking anything off the countdown.
        countdown.Update(0.0f);
        // The digits exist twice, the normal ones as set 0 and the warning ones as set 1. The
        // places have to be the same for both.
        const int set = c.warning ? 1 : 0;
        EXPECT_EQ(countdown.IsWarning(), c.warning);
        // Two digits each, 24 pixels wide and overlapping by 5.
        EXPECT_EQ(countdown.GetMinute(set).GetWidth(), 43);
        EXPECT_EQ(countdown.GetSecond(set).GetWidth(), 43);
        // The colon is 20 wide and covers 502 to 522. With two pixels left free on each side the
        // minutes end at 500 and the seconds begin at 524.
        EXPECT_EQ(countdown.GetColon(set).GetRect().left, (1024 - 20) / 2);
        EXPECT_EQ(countdown.GetColon(set).GetRect().top, 126);
        EXPECT_EQ(countdown.GetMinute(set).GetScreenRect().right, 500) << "minutes end two pixels left of the colon";
        EXPECT_EQ(countdown.GetSecond(set).GetScreenRect().left, 524) << "seconds from two pixels right of it";
    }
    // A ranked-battle stage of 90 s counts down and closes on the frame that reaches 0.
    countdown.StartCountdown(CTimeNotifyGui::TIME_RANK_BATTLE, 90.0f);
    // Thirty steps of one second leave 60 s. A full minute is not yet the last one, so no warning.
    for (int i = 0; i < 30; ++i)
        countdown.Update(1.0f);
    EXPECT_FALSE(countdown.IsWarning()) << "01:00";
    countdown.Update(0.5f);
    EXPECT_TRUE(countdown.IsWarning()) << "00:59";
    // 59.5 less 59 leaves 0.5 s: the digits read 00:00, but the countdown still shows. The next
    // update passes 0, closes it and sets its type back to none.
    countdown.Update(59.0f);
    EXPECT_TRUE(countdown.IsShow());
    countdown.Update(1.0f);
    EXPECT_FALSE(countdown.IsShow());
    EXPECT_EQ(countdown.GetType(), CTimeNotifyGui::TIME_NONE);
}

TEST_F(TimeNoticeTest, TheActivitysEndClosesOnlyItsOwnKindOfCountdown)
{
    // A match's countdown, to show that the ranked battle's end looks at the type before it closes
    // anything.
    countdown.StartCountdown(CTimeNotifyGui::TIME_MATCH, 60.99f);
    RWS::CMsg finish(g_EventRBBattleStageFinish, nullptr);
    SQelEventRBBattleStageFinish stage{};
    finish.pData = &stage;
    RWS::_SendMsg(finish);
    EXPECT_TRUE(countdown.IsShow()) << "a ranked-battle end leaves a match's countdown";
    countdown.StartCountdown(CTimeNotifyGui::TIME_RANK_BATTLE, 30.0f);
    // The same message as before; just the type of the countdown differs, and now it closes.
    RWS::_SendMsg(finish);
    EXPECT_FALSE(countdown.IsShow());
    // Giving up, unregistering or the server's removal of another quest leaves
    // the timed quest's countdown; its own ends it.
    countdown.StartCountdown(CTimeNotifyGui::TIME_QUEST, 30.0f, 12);
    sTS_KEY other;
    other.tID = 13;
    CQelSLEventGenerator::GiveUpQuest(other);
    CQelSLEventGenerator::UnregQuest_Nfy(other);
    CQelSLEventGenerator::RemovingVURQuest_Nfy(13);
    EXPECT_TRUE(countdown.IsShow());
    sTS_KEY own;
    own.tID = 12;
    // Three ways a quest can end, each tried on a countdown started anew, because the one before
    // has closed it.
    for (int end = 0; end < 3; ++end) {
        countdown.StartCountdown(CTimeNotifyGui::TIME_QUEST, 30.0f, 12);
        if (end == 0)
            CQelSLEventGenerator::GiveUpQuest(own);
        else if (end == 1)
            CQelSLEventGenerator::UnregQuest_Nfy(own);
        else
            CQelSLEventGenerator::RemovingVURQuest_Nfy(12);
        EXPECT_FALSE(countdown.IsShow()) << end;
    }
    countdown.StartCountdown(CTimeNotifyGui::TIME_QUEST, 30.0f, 12);
    // State 3 is the end of the concept. This one carries no quest id, so the time-machine
    // concept's end closes the quest's countdown whatever its id.
    SQelEventChangeWorldConceptState conceptState{static_cast<EWorldPlayConcept>(0x10002), 3};
    RWS::CMsg ended(g_EventChangeWorldConceptState, &conceptState);
    RWS::_SendMsg(ended);
    EXPECT_FALSE(countdown.IsShow()) << "the time-machine quest ended";
}

// A ranked-battle stage counts its arena's run time from the state that lets
// the fighters attack (5), not from the one that refuses attacks (4); with no
// arena joined, or no run time in its record, nothing counts.
TEST_F(TimeNoticeTest, ARankedBattleStageCountsItsArenasRunTimeFromTheFightingState)
{
    ASSERT_TRUE(dlgtest::WriteTable("CRankBattleTable", "table_rankbattle_data",
                                    {{"Tblidx", "Rule_Type", "Battle_Mode", "Name", "StageRunTime"},
                                     {{"80", "0", "0", "Valle", "90"}, {"81", "0", "0", "Risco", "4294967295"}}}));
    // This local container hides the fixture's member of the same name and dies with the test. The
    // global pointer to it is therefore cleared at the end.
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_RANKBATTLE, "table_rankbattle_data"}}));
    g_pTableContainer = &tables;
    API_LinkSLAvatarParts();
    dlgtest::AvatarWorld world;
    ASSERT_NE(world.avatar->GetRankBattle(), nullptr);
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
    // The right state, but the countdown takes its length from the joined arena's record, so
    // without an arena there is nothing to count.
    CQelSLEventGenerator::RBBattleStateUpdate(5, 0);
    EXPECT_FALSE(countdown.IsShow()) << "no arena joined";
    struct Case {
        std::uint32_t arena;
        std::uint8_t state;
        bool counts;
    };
    // The same arena in states 4 and 5 shows that the state matters. Arena 81 in state 5 shows
    // that a run time of 4294967295, the largest 32-bit value, counts as none.
    for (const Case& c : {Case{80, 4, false}, Case{80, 5, true}, Case{81, 5, false}}) {
        SCOPED_TRACE(c.arena * 10 + c.state);
        // Each case starts with a closed countdown, so one that shows afterwards was opened by
        // this case.
        countdown.SwitchDialog(false);
        // Joining comes before the state, since the state's handler looks the run time up through
        // the arena.
        CQelSLEventGenerator::RBJoin(false, 0xFFFFFFFF, c.arena, 0, 0, nullptr);
        CQelSLEventGenerator::RBBattleStateUpdate(c.state, 0);
        EXPECT_EQ(countdown.IsShow(), c.counts);
        if (c.counts) {
            EXPECT_EQ(countdown.GetType(), CTimeNotifyGui::TIME_RANK_BATTLE);
            EXPECT_FLOAT_EQ(countdown.GetRemainTime(), 90.0f);
            CQelSLEventGenerator::RBBattleStageFinish(1, nullptr);
            EXPECT_FALSE(countdown.IsShow()) << "the stage's end closes it";
        }
    }
    g_pTableContainer = nullptr;
}

// A time-machine quest counts from its time limit when it is registered, and
// from its progress notice while the time-machine quest concept runs.
TEST_F(TimeNoticeTest, ATimeMachineQuestCountsFromItsRegistrationOrItsProgress)
{
    using vyr_demo::kQuestTimed;
    ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
    API_LinkSLAvatarParts();
    CVyrTSCMain triggers;
    ASSERT_TRUE(triggers.Create());
    // The avatar logs in with the quest already running: its record is copied as bytes into the
    // first progress slot and the count is set to 1. The quest is restored from there.
    dlgtest::AvatarWorld world([](_SAvatarInfo& info) {
        const sPROGRESS_QUEST_INFO record = vyr_demo::LogQuestTimed(125400);
        info.byQuestProgressCount = 1;
        const auto bytes = VyrTS_QuestProgressBytes(record);
        std::copy(bytes.begin(), bytes.end(), info.abyQuestProgress[0]);
    });
    ASSERT_NE(API_GetQuestAgency(), nullptr);
    ASSERT_TRUE(countdown.IsShow()) << "restored at login with its limit";
    EXPECT_EQ(countdown.GetType(), CTimeNotifyGui::TIME_QUEST);
    // The limit comes in milliseconds and is cut to whole seconds: 125400 becomes 125.
    EXPECT_FLOAT_EQ(countdown.GetRemainTime(), 125.0f);

    countdown.SwitchDialog(false);
    // The key of the quest that runs. What follows changes one condition at a time, the sort of
    // quest first, then the quest itself, before the registration that counts.
    const sTS_KEY key{0, kQuestTimed, 0, 1, 1};
    CQelSLEventGenerator::RegQuest_Nfy(key, true, false, 0, 0, 0, 0, eQUEST_SORT_TYPE_SCENARIO);
    EXPECT_FALSE(countdown.IsShow()) << "only a time-machine quest";
    const sTS_KEY stranger{0, 77, 0, 1, 1};
    CQelSLEventGenerator::RegQuest_Nfy(stranger, true, false, 0, 0, 0, 0, eQUEST_SORT_TYPE_TIMEMACHINE);
    EXPECT_FALSE(countdown.IsShow()) << "a quest that does not run starts nothing";
    // Sort and quest both fit now. The time is taken from the running quest's limit, as the
    // registration carries none.
    CQelSLEventGenerator::RegQuest_Nfy(key, true, false, 0, 0, 0, 0, eQUEST_SORT_TYPE_TIMEMACHINE);
    EXPECT_FLOAT_EQ(countdown.GetRemainTime(), 125.0f);

    countdown.SwitchDialog(false);
    uSTOC_EVT_DATA data{};
    // The same notice starts the countdown further down. Here it is ignored because the world is
    // not in the time-machine concept yet.
    CQelSLEventGenerator::UpdateQuestProgressInfo_Nfy(key, eSTOC_EVT_DATA_TYPE_INVALID, data, 90500);
    EXPECT_FALSE(countdown.IsShow()) << "progress counts only inside the time-machine quest";
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    // The concept runs now, but a rest of 0xFFFFFFFF means no limit. Read as milliseconds it would
    // open a countdown of weeks.
    CQelSLEventGenerator::UpdateQuestProgressInfo_Nfy(key, eSTOC_EVT_DATA_TYPE_INVALID, data, 0xFFFFFFFF);
    EXPECT_FALSE(countdown.IsShow()) << "a quest without a limit";
    // 90500 ms become 90 whole seconds.
    CQelSLEventGenerator::UpdateQuestProgressInfo_Nfy(key, eSTOC_EVT_DATA_TYPE_INVALID, data, 90500);
    ASSERT_TRUE(countdown.IsShow());
    EXPECT_FLOAT_EQ(countdown.GetRemainTime(), 90.0f);
    CQelSLEventGenerator::UnregQuest_Nfy(key);
    EXPECT_FALSE(countdown.IsShow());
}

// Inside the time-machine quest the running quest tells its time left once a
// second, each notice setting the countdown again, the last one with no whole
// second left: frame by frame, the countdown still ends with the limit and
// stays closed once it ran out.
TEST_F(TimeNoticeTest, ATimeMachineQuestsCountdownEndsWithItsLimitWhileItsNoticesRestartIt)
{
    ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
    // The quest's limit runs on the avatar's game clock, made here as the game makes it.
    CQelClock gameClock;
    gameClock.Update(CQelClock::Tick());
    // Puts the former clock back however the test ends, also when an ASSERT returns early. It is
    // declared after the clock and before the avatar's world, so the world is destroyed while the
    // clock is still in place, and the pointer is restored before the clock itself goes.
    struct ClockInUse {
        CQelClock* before = g_pGameClock;
        ~ClockInUse() { g_pGameClock = before; }
    } inUse;
    g_pGameClock = &gameClock;
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    API_LinkSLAvatarParts();
    CVyrTSCMain triggers;
    ASSERT_TRUE(triggers.Create());
    dlgtest::AvatarWorld world([](_SAvatarInfo& info) {
        // A limit of 4000 ms, short enough to be played to its end frame by frame.
        const sPROGRESS_QUEST_INFO record = vyr_demo::LogQuestTimed(4000);
        info.byQuestProgressCount = 1;
        const auto bytes = VyrTS_QuestProgressBytes(record);
        std::copy(bytes.begin(), bytes.end(), info.abyQuestProgress[0]);
    });
    CVyrTSCQAgency* agency = API_GetQuestAgency();
    ASSERT_NE(agency, nullptr);
    ASSERT_TRUE(countdown.IsShow());
    // closedAt keeps the first frame on which the countdown closed, and reopened counts how often
    // it came back after being closed.
    int closedAt = -1, reopened = 0;
    bool shown = true;
    // 400 frames of 16 ms are 6.4 s, well past the limit of 4 s, so that a countdown that comes
    // back late would be seen.
    for (int frame = 1; frame <= 400; ++frame) {
        // Clock and countdown advance by the same 16 ms. The quest is updated between them, so a
        // notice it sends sets the countdown first and this frame is then taken off it.
        gameClock.Update(gameClock.GetAvatarTime() + 16);
        agency->Update();
        countdown.Update(0.016f);
        // After the first frame 3984 ms are left, told as 3 whole seconds. Less this frame's 0.016
        // that is 2.984, where without a notice it would still be close to 4.
        if (frame == 1) {
            EXPECT_LT(countdown.GetRemainTime(), 3.0f) << "the quest's notice of its 3 whole seconds left";
        }
        if (shown && !countdown.IsShow() && closedAt < 0)
            closedAt = frame;
        // Counts the change from closed to open, so a countdown that stays open for several frames
        // counts once.
        if (!shown && countdown.IsShow())
            ++reopened;
        shown = countdown.IsShow();
    }
    EXPECT_FALSE(countdown.IsShow()) << "still shown with " << countdown.GetRemainTime() << " s";
    EXPECT_EQ(countdown.GetType(), CTimeNotifyGui::TIME_NONE);
    // Each notice tells whole seconds, so the countdown may end up to a second early, never late.
    EXPECT_GE(closedAt, 180) << "not before the quest's 3 s are told and counted";
    EXPECT_LE(closedAt, 252) << "within the quest's 4 s of 16 ms frames";
    EXPECT_LE(reopened, 1) << "at most the last notice's no second left, closed at once";
}

// A tournament match counts from the state that runs it, with its first
// 0.99 s showing the whole minute; its stage's end closes the countdown unless
// the end's flag says the match goes on.
TEST_F(TimeNoticeTest, ATournamentMatchCountsFromItsRunningStateUntilItsStageEnds)
{
    CQelSLEventGenerator::MinorMatchStateUpdate(6, 0, 60, 1);
    EXPECT_FALSE(countdown.IsShow()) << "no tournament here";
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
    // Three near misses: the running state without the flag that says it was just entered, a minor
    // match in state 5, and a major match in state 6. Minor matches run in state 6, major and
    // final ones in 5.
    CQelSLEventGenerator::MinorMatchStateUpdate(6, 0, 60, 0);
    CQelSLEventGenerator::MinorMatchStateUpdate(5, 0, 60, 1);
    CQelSLEventGenerator::MajorMatchStateUpdate(6, 0, 60, 1);
    EXPECT_FALSE(countdown.IsShow()) << "only the running state, as it is entered";

    CQelSLEventGenerator::MinorMatchStateUpdate(6, 2, 60, 1);
    ASSERT_TRUE(countdown.IsShow());
    EXPECT_EQ(countdown.GetType(), CTimeNotifyGui::TIME_MATCH);
    // The added 0.99 s let the first value stand for nearly a second. With exactly 60 the first
    // frame would already show 00:59 and the warning.
    EXPECT_FLOAT_EQ(countdown.GetRemainTime(), 60.99f);
    // 60.01 s are left, cut to 60. The next 0.02 s bring it to 59.99, cut to 59.
    countdown.Update(0.98f);
    EXPECT_FALSE(countdown.IsWarning()) << "01:00 for the first 0.99 s";
    countdown.Update(0.02f);
    EXPECT_TRUE(countdown.IsWarning()) << "then 00:59";

    const sMATCH_SCORE score{};
    CQelSLEventGenerator::MajorMatchStageFinish(&score, 1, 0, true);
    EXPECT_TRUE(countdown.IsShow()) << "the flag keeps it";
    CQelSLEventGenerator::MajorMatchStageFinish(&score, 1, 0, false);
    EXPECT_FALSE(countdown.IsShow());

    CQelSLEventGenerator::FinalMatchStateUpdate(5, 1, 90, 1);
    EXPECT_FLOAT_EQ(countdown.GetRemainTime(), 90.99f);
    // A countdown of another kind replaces the one running, and from then on the type decides
    // which ends close it.
    countdown.StartCountdown(CTimeNotifyGui::TIME_RANK_BATTLE, 30.0f);
    CQelSLEventGenerator::MinorMatchStageFinish(0, 1);
    EXPECT_TRUE(countdown.IsShow()) << "a match's end leaves a ranked battle's countdown";
    CQelSLEventGenerator::MajorMatchStateUpdate(5, 1, 45, 1);
    // A minor match's end closes a countdown that a major match started: all three sorts of match
    // share the type TIME_MATCH.
    CQelSLEventGenerator::MinorMatchStageFinish(0, 1);
    EXPECT_FALSE(countdown.IsShow());
}

// The nearest clear place for a text that gives way: its own where that is clear, else the least
// move past what it meets (along the height only for a centred notice), inside the screen; none
// where nothing is clear.
TEST(ScreenRoom, ATextTakesTheNearestClearPlaceOnTheScreenOrNone)
{
    const CRectangle screen(0, 0, 1280, 720);
    // 110 wide and 32 high, in the middle of a screen 1280 wide.
    const CRectangle digits(585, 126, 695, 158);
    struct Case {
        const char* what;
        std::vector<CRectangle> taken;
        // For a centred notice, which may move along the height but must keep its middle.
        bool upDownOnly;
        bool found;
        CPos shift;
    };
    // A moved text keeps 2 pixels from what it passes. Over a line that starts at 150 the foot
    // goes from 158 to 148, a shift of -10; under one that ends at 136 the head goes from 126 to
    // 138, a shift of 12. In the fourth case the way up would meet the panel, so the longer way
    // down, 46, is taken. The last case moves 107 to the right, since the left side would take
    // 177.
    const Case cases[] = {
        {"clear where it stands", {{0, 0, 300, 104}, {585, 160, 695, 180}}, true, true, {0, 0}},
        {"a line across its foot: up over it", {{500, 150, 800, 170}}, true, true, {0, 150 - 2 - 158}},
        {"a line across its head: down under it", {{500, 112, 800, 136}}, true, true, {0, 136 + 2 - 126}},
        {"a line at its foot under a panel: down under both",
         {{500, 150, 800, 170}, {500, 0, 800, 120}},
         true,
         true,
         {0, 170 + 2 - 126}},
        {"a column over the middle: no height is clear", {{368, 12, 1268, 708}}, true, false, {0, 0}},
        {"a column the screen's height: free to move, it steps aside",
         {{520, 0, 690, 720}},
         false,
         true,
         {690 + 2 - 585, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no case expects, so a shift that was not written shows up, also where
        // the answer is no shift at all.
        CPos shift(99, 99);
        EXPECT_EQ(CScreenRoom::Clear(digits, c.taken, screen, c.upDownOnly, shift), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(shift.x, c.shift.x);
        EXPECT_EQ(shift.y, c.shift.y);
        const CRectangle at(digits.left + shift.x, digits.top + shift.y, digits.right + shift.x,
                            digits.bottom + shift.y);
        // Checks the place itself as well as the numbers: the moved text may meet none of the
        // rectangles, including those it was not pushed away from.
        for (const CRectangle& t : c.taken)
            EXPECT_FALSE(CScreenRoom::Meet(at, t));
    }
}

// A window whose text lies where the countdown stands moves the digits down the screen's middle clear
// of it; one that fills the middle hides them under it; closed, they are back at their own place.
TEST_F(TimeNoticeTest, TheCountdownMovesClearOfAnOpenWindowsTextAndHidesUnderOneWithNoRoom)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    vyr_guiscript::GuiFontTableWriter fonts;
    gui_test::AddGameFonts(fonts);
    gui_test::LayOutGameFonts(fonts);
    gui::g_FontMgr.Terminate();
    ASSERT_TRUE(gui::g_FontMgr.Initialize("gui/Font/GuiFont.def"));
    countdown.StartCountdown(CTimeNotifyGui::TIME_RANK_BATTLE, 90.0f);
    countdown.Update(0.0f);
    const CRectangle own = countdown.GetShownRect();
    EXPECT_EQ(own.top, 126);

    // At 362, 100 the line below covers 362 to 662 across, with its middle at 512, the screen's
    // own. It starts at 120, so the text falls on the digits at 126.
    dlgtest::PlainDialog* window = MakeDialog("Ventana");
    window->SetPosition(362, 100);
    auto* line = new gui::CStaticBox(CRectangle(0, 20, 300, 44), window->GetRoot(), nullptr,
                                     gui::CStaticBox::TEXT_STYLE_CENTER | gui::CStaticBox::TEXT_STYLE_UP, 0);
    line->SetText("Una linea de la ventana abierta");
    CRectangle text;
    // Asks for the place where the text is really laid out. That is narrower than its box, and it
    // is what the countdown has to avoid.
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Collect(*CQelPLGuiManager::GetInstance()->GetGuiManager()))
        if (l.text == "Una linea de la ventana abierta")
            text = l.rect;
    // Also fails when the text was not found at all, since the rectangle then stays empty.
    ASSERT_GT(text.GetWidth(), 0);
    EXPECT_TRUE(CScreenRoom::Meet(own, text)) << "the line lies where the digits stand";
    // The place is chosen in the update, so the window that has just opened takes effect with this
    // call.
    countdown.Update(0.0f);
    const CRectangle moved = countdown.GetShownRect();
    EXPECT_TRUE(countdown.HasRoom());
    EXPECT_EQ(moved.left, own.left) << "still centred";
    EXPECT_EQ(moved.top, text.bottom + CScreenRoom::kGap) << "just under the line";

    // A window that paints an opaque back takes up its whole area, not just its lines of text.
    // This one has no text and still leaves no room.
    struct Opaque : dlgtest::PlainDialog {
        using PlainDialog::PlainDialog;
        bool PaintsOpaqueBack() const override { return true; }
    };
    dlgtest::WriteDialogPage("gui/Full.frm", 1024, 768);
    auto* full = new Opaque("Mapa", "gui\\Full.frm");
    ASSERT_EQ(full->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(full);
    countdown.Update(0.0f);
    EXPECT_FALSE(countdown.HasRoom());
    // With no clear place the digits are not drawn and their rectangle is empty, but the countdown
    // itself goes on.
    EXPECT_EQ(countdown.GetShownRect().GetWidth(), 0) << "under the map";

    full->Show(false);
    window->Show(false);
    // Both windows are hidden, so the digits return to 126. The place is worked out from their own
    // position each time, not from where they last stood.
    countdown.Update(0.0f);
    EXPECT_TRUE(countdown.HasRoom());
    EXPECT_EQ(countdown.GetShownRect().top, 126);
}

// Between a frame's start and end the texts that ask share one reading of the plain windows: a window's
// line moved after the first ask is read where it was until the frame ends, one opened in it at once;
// a ranked text is read where it stands at every ask.
TEST_F(NoticesTest, TheTextsThatAskInOneFrameShareOneReadingOfTheWindows)
{
    VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                              "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
    ASSERT_TRUE(gui_test::LoadGameFonts());
    const auto lineIn = [](dlgtest::PlainDialog* window, const char* text) {
        auto* line = new gui::CStaticBox(CRectangle(0, 20, 300, 44), window->GetRoot(), nullptr,
                                         gui::CStaticBox::TEXT_STYLE_LEFT | gui::CStaticBox::TEXT_STYLE_UP, 0);
        line->SetText(text);
    };
    // Reduces the rectangles to their different upper edges. The set is sorted, so its first entry
    // is the plain window's line and its last the ranked one's.
    const auto tops = [](const std::vector<CRectangle>& rects) {
        std::set<int> at;
        for (const CRectangle& r : rects)
            at.insert(r.top);
        return at;
    };
    dlgtest::PlainDialog* plain = MakeDialog("Ventana");
    plain->SetPosition(100, 100);
    lineIn(plain, "Una linea de la ventana");
    dlgtest::PlainDialog* ranked = MakeDialog("Aviso");
    ranked->SetPosition(100, 300);
    lineIn(ranked, "Un aviso");
    // Registering gives the window's root a rank, which takes it out of the shared reading: it is
    // read anew at every ask.
    CScreenRoom::Register(ranked->GetRoot(), CScreenRoom::RANK_CAUTION);
    const std::set<int> before = tops(CScreenRoom::Taken(nullptr, CScreenRoom::RANK_NAME, false));
    // One upper edge for each window. The checks below take the first and the last of them, so a
    // third would mix them up.
    ASSERT_EQ(before.size(), 2u);

    CScreenRoom::BeginFrame();
    // The first ask of the frame makes the reading that the later ones share, so it has to come
    // before the windows move.
    EXPECT_EQ(tops(CScreenRoom::Taken(nullptr, CScreenRoom::RANK_NAME, false)), before);
    plain->SetPosition(100, 150);
    ranked->SetPosition(100, 350);
    const std::set<int> shared = tops(CScreenRoom::Taken(nullptr, CScreenRoom::RANK_NAME, false));
    EXPECT_EQ(shared.count(*before.begin()), 1u) << "the plain window as the frame first read it";
    EXPECT_EQ(shared.count(*before.rbegin() + 50), 1u) << "the ranked text where it stands now";
    // Opening a window makes the shared reading out of date. The next ask reads all windows again,
    // so the plain one now turns up at its place 50 lower too.
    dlgtest::PlainDialog* opened = MakeDialog("Otra");
    opened->SetPosition(100, 500);
    lineIn(opened, "Una ventana nueva");
    const std::set<int> withNew = tops(CScreenRoom::Taken(nullptr, CScreenRoom::RANK_NAME, false));
    EXPECT_EQ(withNew.size(), 3u) << "a window opened in the frame is read at once, the others again";
    EXPECT_EQ(withNew.count(*before.begin() + 50), 1u);
    // Another 50 down with no window opened: the asks keep getting the second reading until the
    // frame ends.
    plain->SetPosition(100, 200);
    EXPECT_EQ(tops(CScreenRoom::Taken(nullptr, CScreenRoom::RANK_NAME, false)), withNew);
    CScreenRoom::EndFrame();

    const std::set<int> after = tops(CScreenRoom::Taken(nullptr, CScreenRoom::RANK_NAME, false));
    // The window went from 100 to 200 in all, and out of the frame the full 100 is seen.
    EXPECT_EQ(after.count(*before.begin() + 100), 1u) << "out of the frame every ask reads every window";
    // The registration holds the root of a window that goes with the test, so it is taken back
    // before that.
    CScreenRoom::Unregister(ranked->GetRoot());
}

} // namespace
