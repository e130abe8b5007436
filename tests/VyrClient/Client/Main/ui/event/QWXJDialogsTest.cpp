// The battle dungeon's dialogs: the stage notices' movies and the failure's
// countdown, the status beside the screen with its stage, aims and time, and
// the reward choice with its member rows, buttons and final layout.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "gui/widgets/CFlash.h"
#include "VyrClient/Client/Main/ui/event/CQWXJNotifyGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJRewardGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJStatusGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/DungeonScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// The avatar's own serial in these tests: a confirmation for it is expected to move GetMyState as
// well as a row. Other party members take different serials, such as 71 and 72.
constexpr std::uint32_t kQWXJAvatar = 70;

// Base for the three dialog fixtures below. Each derived SetUp calls this one first and each
// derived TearDown calls it last, so a dialog is created after the pages and managers exist and
// destroyed while they are still there.
class QWXJDialogsTest : public dlgtest::GuiFixture
{
protected:
    // The pages are written into the working directory before a derived fixture creates its
    // dialog. A failed ASSERT here skips the test body, yet TearDown still runs, so it has to cope
    // with a half-finished set-up.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DungeonScriptWriter::WriteDungeonSet("."));
        // The expected strings in the tests come from this table, with the stage put in place of
        // %d: stage 5 must read "Piso 5". A text changed here has to be changed in the tests too.
        LoadTexts({{"DST_QWXJ_AGREE_CHALLENGE_STAGE", L"Piso %d"},
                   {"DST_QWXJ_REWARD_LEVEL", L"Piso %d superado"},
                   {"DST_QWXJ_REWARD_STATE_SELECTING", L"Eligiendo"},
                   {"DST_QWXJ_REWARD_STATE_CHALLENGE_NEXT", L"Sigue"},
                   {"DST_QWXJ_REWARD_STATE_SELECTED_REWARD", L"Premio"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CInfoWndManager::CreateInstance();
        CSideDialogManager::CreateInstance();
        world = std::make_unique<dlgtest::AvatarWorld>();
        // From here on the dialogs' requests end up in the recording sender, where Sent can find
        // them.
        global->SetGamePacketGenerator(&game);
    }
    void TearDown() override
    {
        // The generator is a member of this fixture, so the global pointer is cleared before the
        // fixture goes away. The rest is taken down in the reverse order of SetUp.
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CSideDialogManager::DestoryInstance();
        CInfoWndManager::DeleteInstance();
        CDialogManager::DestoryInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // The avatar's run reaches that stage, as the server's stage update says.
    void QWXJReachStage(std::uint8_t stage, std::uint32_t seconds = 0)
    {
        // The seconds default to 0, which stands for an update without a time: the status then
        // leaves its time row hidden.
        CQelSLEventGenerator::EventBattleDungeonStateUpdate(stage, 1, 2, seconds);
    }
    // Picks the recorded packets with that opcode, in the order they were sent. Each is copied
    // whole, so an expected value has to list the leading bytes too, as in {0xBC, 0x10, 2}.
    std::vector<std::vector<std::uint8_t>> Sent(std::uint16_t opcode) const
    {
        std::vector<std::vector<std::uint8_t>> bodies;
        for (std::size_t i = 0; i < sender.packets.size(); ++i)
            if (sender.Opcode(i) == opcode)
                bodies.push_back(sender.packets[i]);
        return bodies;
    }

    // Held by pointer because it is built in SetUp, after the managers, and released in TearDown
    // before them. A plain member would be constructed before SetUp runs.
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Declared before the generator that takes its address: members are destroyed in reverse
    // order, so the sender outlives it.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
};

// ---- the stage notices

class QWXJNotifyTest : public QWXJDialogsTest
{
protected:
    void SetUp() override
    {
        QWXJDialogsTest::SetUp();
        ASSERT_TRUE(notice.Create());
        // Open() asks the manager by this id, so the notice has to be registered under it before a
        // test raises an event.
        CDialogManager::GetInstance()->RegistDialog(CQWXJNotifyGui::kDialogId, &notice, &CQWXJNotifyGui::SwitchDialog);
    }
    void TearDown() override
    {
        // Unregistered before it is destroyed, so the manager holds no entry for a dialog that is
        // already gone.
        CDialogManager::GetInstance()->UnRegistDialog(CQWXJNotifyGui::kDialogId);
        notice.Destroy();
        QWXJDialogsTest::TearDown();
    }
    bool Open() const { return CDialogManager::GetInstance()->IsOpenDialog(CQWXJNotifyGui::kDialogId); }

    CQWXJNotifyGui notice{"CQWXJNotifyGui"};
};

TEST_F(QWXJNotifyTest, AClearedStagePlaysTheLastTheBossOrTheOrdinaryMovie)
{
    // Stage 100 has its own movie although it is a multiple of five. 5 and 150 get the boss movie,
    // but 155, also a multiple of five, gets the ordinary one, so the boss rule stops somewhere
    // from 150 on and before 155.
    const struct {
        std::uint8_t stage;
        const char* movie;
    } cases[] = {{100, "QWXJ_all_clear.swf"},
                 {150, "QWXJ_Boss_clear.swf"},
                 {5, "QWXJ_Boss_clear.swf"},
                 {7, "fs002.swf"},
                 {155, "fs002.swf"}};
    for (const auto& c : cases) {
        // The clear event carries no stage, so the notice depends on the one stored in the
        // avatar's run, which must be set first. The notice is not closed between rounds, so each
        // round also checks that a new movie replaces the one still playing.
        QWXJReachStage(c.stage);
        ASSERT_EQ(world->avatar->GetQWXJ()->GetStage(), c.stage);
        CQelSLEventGenerator::EventBattleDungeonStageClear();
        EXPECT_EQ(notice.GetFlashFile(), c.movie) << int(c.stage);
        EXPECT_TRUE(Open()) << int(c.stage);
        EXPECT_EQ(notice.GetCounter(), nullptr) << "a clear counts nothing down";
    }
}

TEST_F(QWXJNotifyTest, TheNoticeSitsCentredAFifthDownAndClosesWhenItsMovieEnds)
{
    QWXJReachStage(7);
    CQelSLEventGenerator::EventBattleDungeonStageClear();
    ASSERT_TRUE(Open());
    // The written movie is 480 x 120 on a 1024 x 768 screen.
    const CRectangle at = notice.GetNotifyMovie()->GetScreenRect();
    // (1024 - 480) / 2 = 272.
    EXPECT_EQ(at.left, (1024 - 480) / 2);
    // A fifth of the free height, not of the screen: 648 / 5 is 129.6, which integer division cuts
    // to 129.
    EXPECT_EQ(at.top, (768 - 120) / 5);
    EXPECT_EQ(at.GetWidth(), 480);
    // At most 40 steps of 0.1, about four seconds of play, so a movie that failed to end would
    // fail the test instead of hanging it.
    for (int i = 0; i < 40 && Open(); ++i)
        notice.Update(0.1f);
    EXPECT_FALSE(Open()) << "the movie's end closes it";
    EXPECT_TRUE(notice.GetFlashFile().empty()) << "and unloads it";
}

TEST_F(QWXJNotifyTest, AFailureCountsTenSecondsDownAndAClearThenReplacesOnlyTheMovie)
{
    CQelSLEventGenerator::EventBattleDungeonFail();
    EXPECT_EQ(notice.GetFlashFile(), "fs003.swf");
    EXPECT_TRUE(Open());
    CCounterGui* counter = notice.GetCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_FLOAT_EQ(counter->m_fSeconds, 10.0f);
    EXPECT_EQ(counter->GetQuadrant(), 3) << "down and right of its place";
    EXPECT_TRUE(counter->m_bClockSound);
    EXPECT_EQ(counter->GetRoot()->GetScreenRect().top, 90);
    QWXJReachStage(7);
    CQelSLEventGenerator::EventBattleDungeonStageClear();
    EXPECT_EQ(notice.GetFlashFile(), "fs002.swf");
    // Compares pointers: the clear must leave the same counter object in place, not build another
    // one with equal values.
    EXPECT_EQ(notice.GetCounter(), counter) << "the countdown keeps running";
}

TEST_F(QWXJNotifyTest, AResizeWhileAFailurePlaysRecentresTheMovieTheCounterAndTheScreen)
{
    CQelSLEventGenerator::EventBattleDungeonFail();
    ASSERT_TRUE(Open());
    ASSERT_NE(notice.GetCounter(), nullptr);
    const struct {
        int width, height;
    } sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}};
    // One open notice goes through all the sizes, growing and shrinking, so a layout that shifted
    // from its last position instead of starting afresh would drift and fail.
    for (const auto& size : sizes) {
        // The global size is updated before the message goes out, so a handler finds the same
        // numbers whether it reads the globals or the message.
        global->m_iClientWidth = size.width;
        global->m_iClientHeight = size.height;
        SQelPLEventResize resize{size.width, size.height, 0};
        RWS::CMsg msg(g_EventResize, &resize);
        RWS::_SendMsg(msg);
        // The written movie is 480 x 120; the counter is 240 wide.
        const CRectangle at = notice.GetNotifyMovie()->GetScreenRect();
        // At 1280 x 720 the movie belongs at 400, 120 and the counter at 520, 90. The counter's
        // top stays at 90 whatever the height.
        EXPECT_EQ(at.left, (size.width - 480) / 2) << size.width;
        EXPECT_EQ(at.top, (size.height - 120) / 5) << size.height;
        EXPECT_EQ(notice.GetCounter()->GetPosition().left, (size.width - 240) / 2) << size.width;
        EXPECT_EQ(notice.GetCounter()->GetPosition().top, 90);
        const CRectangle screen = notice.GetRoot()->GetPosition();
        EXPECT_EQ(screen.GetWidth(), size.width);
        EXPECT_EQ(screen.GetHeight(), size.height);
    }
}

TEST_F(QWXJNotifyTest, AMissingMovieLeavesTheNoticeClosed)
{
    // Stage 7 plays fs002.swf, so its folder is the one to remove, and it must be gone before the
    // clear event tries to load the movie.
    std::filesystem::remove_all("flash_cuadros/fs002");
    QWXJReachStage(7);
    CQelSLEventGenerator::EventBattleDungeonStageClear();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(notice.GetFlashFile().empty());
}

// ---- the status beside the screen

class QWXJStatusTest : public QWXJDialogsTest
{
protected:
    void SetUp() override
    {
        QWXJDialogsTest::SetUp();
        CQWXJStatusGui::CreateInstance();
        ASSERT_NE(CQWXJStatusGui::GetInstance(), nullptr);
    }
    void TearDown() override
    {
        // The status goes before the base TearDown removes the side dialog manager and the
        // avatar's world.
        CQWXJStatusGui::DestroyInstance();
        QWXJDialogsTest::TearDown();
    }
    static CQWXJStatusGui& Status() { return *CQWXJStatusGui::GetInstance(); }
    // The minutes and seconds as the number widgets hold them, so the tests check what is
    // displayed and not the clock behind it.
    static std::pair<long long, long long> Shown()
    {
        return {Status().GetMinutes().GetNumber(), Status().GetSeconds().GetNumber()};
    }
    // Inside the dungeon with the avatar ready, the status open.
    void Inside()
    {
        // The concept has to be there before CharReady: the same event without it leaves the
        // status closed, as the first test below shows.
        concepts.AddWorldPlayConcept(WORLD_PLAY_QWXJ);
        CQelSLEventGenerator::CharReady();
        ASSERT_TRUE(Status().IsShow());
    }
    CQelWorldConcept concepts;
};

TEST_F(QWXJStatusTest, ItOpensOnlyInsideTheDungeonWhenTheAvatarIsReady)
{
    EXPECT_FALSE(Status().IsShow());
    // Even a direct request to open is refused, with -1, while the dungeon's concept is absent.
    EXPECT_EQ(Status().SwitchDialog(true), -1) << "outside the dungeon";
    CQelSLEventGenerator::CharReady();
    EXPECT_FALSE(Status().IsShow());
    Inside();
    EXPECT_TRUE(CSideDialogManager::GetInstance()->IsOpenDialog(CQWXJStatusGui::kSideDialogId));
}

TEST_F(QWXJStatusTest, AStageUpdateShowsTheStageAndKeepsTheTimeRowUnlessItCarriesATime)
{
    QWXJReachStage(5);
    EXPECT_EQ(std::wstring(Status().GetFloor()->GetText()), L"") << "hidden, the update is lost";
    Inside();
    QWXJReachStage(5);
    EXPECT_EQ(std::wstring(Status().GetFloor()->GetText()), L"Piso 5");
    // The aim holds a single space, not an empty string.
    EXPECT_EQ(std::wstring(Status().GetAim(0)->GetText()), L" ") << "an aim without its text";
    EXPECT_FALSE(Status().GetLeftTimeLabel()->IsVisible());
    EXPECT_FALSE(Status().IsShowTime());
    // A time in a stage update makes the row visible and stores the 90 seconds, but does not start
    // the countdown. That takes the limit event of the next test.
    QWXJReachStage(6, 90);
    EXPECT_TRUE(Status().GetLeftTimeLabel()->IsVisible());
    EXPECT_TRUE(Status().IsShowTime());
    EXPECT_FALSE(Status().IsCountDown()) << "only a time limit runs the clock";
    EXPECT_FLOAT_EQ(Status().GetLeftTime(), 90.0f);
}

TEST_F(QWXJStatusTest, ATimeLimitCountsDownAsMinutesAndSecondsToZeroAndItsEndHidesIt)
{
    Inside();
    // The remaining time is cut to whole seconds: 125 - 0.02 = 124.98 shows as 124, which is 2:04.
    // Running past the limit stops at 0:00. Minutes are not split into hours, so 3700 shows as
    // 61:40.
    const struct {
        std::uint32_t limit;
        float elapsed;
        std::pair<long long, long long> shown;
    } cases[] = {{125, 0.02f, {2, 4}}, {125, 125.0f, {0, 0}}, {125, 500.0f, {0, 0}}, {3700, 0.0f, {61, 40}}};
    for (const auto& c : cases) {
        // Each limit replaces what is left of the one before. Were it added, the second case would
        // still have about 124 seconds after its 125 had passed.
        CQelSLEventGenerator::EventBattleDungeonLimitTime(c.limit, true);
        EXPECT_TRUE(Status().IsCountDown());
        Status().Update(c.elapsed);
        EXPECT_EQ(Shown(), c.shown) << c.limit << " after " << c.elapsed;
    }
    // With the flag false the limit ends: the clock stops, its row is hidden and the time left
    // returns to zero.
    CQelSLEventGenerator::EventBattleDungeonLimitTime(0, false);
    EXPECT_FALSE(Status().IsCountDown());
    EXPECT_FALSE(Status().IsShowTime());
    EXPECT_FALSE(Status().GetLeftTimeLabel()->IsVisible());
    EXPECT_FLOAT_EQ(Status().GetLeftTime(), 0.0f);
}

// ---- the reward choice

class QWXJRewardTest : public QWXJDialogsTest
{
protected:
    void SetUp() override
    {
        QWXJDialogsTest::SetUp();
        ASSERT_TRUE(reward.Create());
        // Registered under its id with its static switch function, after Create has succeeded.
        CDialogManager::GetInstance()->RegistDialog(CQWXJRewardGui::kDialogId, &reward, &CQWXJRewardGui::SwitchDialog);
    }
    void TearDown() override
    {
        CDialogManager::GetInstance()->UnRegistDialog(CQWXJRewardGui::kDialogId);
        reward.Destroy();
        QWXJDialogsTest::TearDown();
    }
    // Adds a member whose key and serial are the same number, and hands its ownership to the
    // party. Rows follow the order of these calls, and the tests make them before the selection
    // starts. Keep names under 16 characters, since wcsncpy writes no terminator for longer ones.
    void AddMember(std::uint32_t serial, const wchar_t* name)
    {
        auto member = std::make_unique<sPartyMember>();
        member->uiKey = serial;
        member->hSerial = serial;
        std::wcsncpy(member->wszMemberName, name, 16);
        world->avatar->GetParty()->AddMember(serial, std::move(member));
    }
    std::wstring StateText(int row) const { return reward.GetRow(row).pState->GetText(); }

    CQWXJRewardGui reward{"CQWXJRewardGui"};
};

TEST_F(QWXJRewardTest, OnlyTheDungeonsSelectionOpensItWithTheStageAndAPartyOfThree)
{
    // The first argument tells the selections apart: 1 leaves this dialog closed and 2 opens it.
    // The second is the seconds to choose in, and the flag marks the last stage.
    CQelSLEventGenerator::EventPartySelectStateInit(1, 30, false);
    EXPECT_FALSE(reward.IsShow()) << "another feature's selection";
    AddMember(kQWXJAvatar, L"Kael");
    AddMember(71, L"Bea");
    AddMember(72, L"Duro");
    QWXJReachStage(12);
    CQelSLEventGenerator::EventPartySelectStateInit(2, 30, false);
    ASSERT_TRUE(reward.IsShow());
    EXPECT_FALSE(reward.IsLastStage());
    EXPECT_EQ(std::wstring(reward.GetLeftTimeBox()->GetText()), L"30");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(StateText(row), L"Eligiendo") << row;
        EXPECT_EQ(reward.GetRow(row).state, CQWXJRewardGui::STATE_SELECTING);
    }
    EXPECT_EQ(std::wstring(reward.GetRow(1).pName->GetText()), L"Bea");
    // Three members fill rows 0 to 2. A row without a member is recognised by kEmptySerial.
    EXPECT_EQ(reward.GetRow(3).serial, CQWXJRewardGui::kEmptySerial);
    EXPECT_EQ(reward.GetRow(4).serial, CQWXJRewardGui::kEmptySerial);
}

TEST_F(QWXJRewardTest, AChoiceIsSentOnceAndTheServersConfirmationReleasesTheOtherButton)
{
    AddMember(kQWXJAvatar, L"Kael");
    CQelSLEventGenerator::EventPartySelectStateInit(2, 30, false);
    reward.OnClickedBtnChoiceReward(nullptr);
    // The last byte is the choice: 2 for taking the reward here, 1 for the next challenge at the
    // end of this test.
    ASSERT_EQ(Sent(UG_PARTY_SELECT_STATE_REQ), (std::vector<std::vector<std::uint8_t>>{{0xBC, 0x10, 2}}));
    // Both buttons stay pressed from the click until the server confirms, so no second choice can
    // be made in between.
    EXPECT_TRUE(reward.IsRewardPressed());
    EXPECT_TRUE(reward.IsChallengePressed());
    // The confirmation finds its row by serial, which is why the avatar was added to the party
    // first. As the serial is the avatar's own, it also sets GetMyState and frees the button that
    // was not chosen.
    CQelSLEventGenerator::EventPartySelectState(kQWXJAvatar, CQWXJRewardGui::STATE_SELECTED_REWARD);
    EXPECT_EQ(StateText(0), L"Premio");
    EXPECT_EQ(reward.GetMyState(), CQWXJRewardGui::STATE_SELECTED_REWARD);
    EXPECT_TRUE(reward.IsRewardPressed());
    EXPECT_FALSE(reward.IsChallengePressed());
    reward.OnClickedBtnChoiceReward(nullptr);
    EXPECT_EQ(Sent(UG_PARTY_SELECT_STATE_REQ).size(), 1u) << "the same choice again sends nothing";
    // The confirmation above was raised as an event, not received as a reply packet, so the
    // request's reply lock is released by hand before the next request is tried.
    Vyr_UnlockReply(GU_PARTY_SELECT_STATE_RES);
    reward.OnClickedBtnChallengeNext(nullptr);
    const auto sent = Sent(UG_PARTY_SELECT_STATE_REQ);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (std::vector<std::uint8_t>{0xBC, 0x10, 1}));
}

TEST_F(QWXJRewardTest, AConfirmationForASerialWithoutARowChangesNothing)
{
    // The avatar's party list is empty, so no row carries its serial.
    CQelSLEventGenerator::EventPartySelectStateInit(2, 30, false);
    reward.OnClickedBtnChoiceReward(nullptr);
    ASSERT_EQ(Sent(UG_PARTY_SELECT_STATE_REQ).size(), 1u);
    CQelSLEventGenerator::EventPartySelectState(kQWXJAvatar, CQWXJRewardGui::STATE_SELECTED_REWARD);
    // The click alone does not change the avatar's state. Only a confirmation that finds a row
    // does, so it stays at selecting.
    EXPECT_EQ(reward.GetMyState(), CQWXJRewardGui::STATE_SELECTING);
    EXPECT_TRUE(reward.IsRewardPressed());
    EXPECT_TRUE(reward.IsChallengePressed()) << "no row, so the other button is not released";
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(reward.GetRow(row).serial, CQWXJRewardGui::kEmptySerial) << row;
}

TEST_F(QWXJRewardTest, OnceTheThirtySecondsAreOverNoButtonSendsAnything)
{
    CQelSLEventGenerator::EventPartySelectStateInit(2, 30, false);
    // One second more than the limit, to check that the box stops at 0 and does not show a
    // negative number.
    reward.Update(31.0f);
    EXPECT_EQ(std::wstring(reward.GetLeftTimeBox()->GetText()), L"0");
    // The handlers are called directly, so they themselves must refuse once the time is over,
    // however the buttons look.
    reward.OnClickedBtnChoiceReward(nullptr);
    reward.OnClickedBtnChallengeNext(nullptr);
    EXPECT_TRUE(Sent(UG_PARTY_SELECT_STATE_REQ).empty());
}

TEST_F(QWXJRewardTest, AfterAMemberLeavesTheOthersKeepTheirChoicesAndTheLastRowEmpties)
{
    AddMember(kQWXJAvatar, L"Kael");
    AddMember(71, L"Bea");
    AddMember(72, L"Duro");
    CQelSLEventGenerator::EventPartySelectStateInit(2, 30, false);
    // Serial 72 sits in row 2 and makes its choice there. Serial 99 belongs to no member, and its
    // update must leave the rows alone.
    CQelSLEventGenerator::EventPartySelectState(72, CQWXJRewardGui::STATE_CHALLENGE_NEXT);
    CQelSLEventGenerator::EventPartySelectState(99, CQWXJRewardGui::STATE_CHALLENGE_NEXT);
    world->avatar->GetParty()->DelMember(71);
    // Rebuilds the rows from the party list. Duro moves up from row 2 to row 1 and brings his
    // choice along, so a state has to follow the serial and not the row number.
    reward.ReloadPartyMember();
    EXPECT_EQ(std::wstring(reward.GetRow(1).pName->GetText()), L"Duro");
    EXPECT_EQ(StateText(1), L"Sigue");
    EXPECT_EQ(StateText(0), L"Eligiendo");
    EXPECT_EQ(reward.GetRow(2).serial, CQWXJRewardGui::kEmptySerial);
}

TEST_F(QWXJRewardTest, TheFinalLayoutOffersOnlyTheWayOutAndTheFinishClosesIt)
{
    // The true flag selects the final layout. The party is empty here, so the layout does not
    // depend on having member rows.
    CQelSLEventGenerator::EventPartySelectStateInit(2, 30, true);
    ASSERT_TRUE(reward.IsShow());
    EXPECT_TRUE(reward.IsLastStage());
    EXPECT_FALSE(reward.GetChoiceReward()->IsVisible());
    EXPECT_FALSE(reward.GetChallengeNext()->IsVisible());
    EXPECT_TRUE(reward.GetExit()->IsVisible());
    EXPECT_EQ(reward.GetSlot().GetItemTable(), nullptr) << "without the final reward's record the slot stays empty";
    // Two clicks must give a single leave request. The dialog is closed by the finish event below.
    reward.OnClickedBtnExit(nullptr);
    reward.OnClickedBtnExit(nullptr);
    EXPECT_EQ(Sent(UG_BATTLE_DUNGEON_LEAVE_REQ).size(), 1u);
    CQelSLEventGenerator::EventBattleDungeonRewardFinish();
    EXPECT_FALSE(reward.IsShow());
}

} // namespace
