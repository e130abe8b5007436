// The deliberation rank panel: in play shown for three seconds once an hour
// with one alarm, ten pixels left of the minimap; outside play shown from the
// login's fifth message on, at the screen's right edge.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/ui/event/CDeliberationRankGui.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"

#include <filesystem>
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/DungeonScriptWriter.h"

namespace {

// The stage link takes a function, not a string, so each stage the tests need has its own small
// function returning the name.
const char* DeliberationGameStage()
{
    return "Game";
}

const char* DeliberationLoginStage()
{
    return "Login";
}

// Runs the container against a plain dialog standing in for the minimap, with time passed in by
// hand through Update. The linked stage name decides which of two behaviours Create() sets up: in
// play an hourly timer that makes and drops the panel, elsewhere a hidden panel that waits for a
// login event. Alarms are counted from the notice events they raise.
class DeliberationRankTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::DungeonScriptWriter::WriteDeliberationRank("."));
        const CDisplayParser parser = LoadTexts({{"DST_DELIBERATION_RANK_MESSAGE", L"Nueva clasificaci\u00F3n"}});
        // Told as a notice line.
        ASSERT_TRUE(LoadAlarms(parser, {{"DST_DELIBERATION_RANK_MESSAGE", 0x10}}));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        minimap.Create();
        // The panel places itself from the minimap's left edge, so this x of 800 is the base of
        // the position expected in play.
        minimap.GetRoot()->SetPosition(800, 0);
        // The container reaches the minimap through the dialog manager under id 6, so it has to be
        // registered before a panel is made.
        CDialogManager::GetInstance()->RegistDialog(6, &minimap, &dlgtest::PlainDialog::SwitchDialog);
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventNotify});
        said->onMessage = [this](RWS::CMsg& msg) {
            notices.emplace_back(static_cast<const SVyrEventNotify*>(msg.pData)->pwcText);
        };
    }
    void TearDown() override
    {
        // The container goes while the minimap and the dialog manager still exist, since its panel
        // is placed beside the one through the other.
        container.Destroy();
        said.reset();
        CDialogManager::GetInstance()->UnRegistDialog(6);
        minimap.Destroy();
        CDialogManager::DestoryInstance();
        // Unlinks the stage so that the name doesn't carry over into the next test.
        Vyr_LinkActiveStageName(nullptr);
        dlgtest::GuiFixture::TearDown();
    }
    // Compares the whole text, so other notices are not counted.
    int Alarms() const
    {
        return static_cast<int>(std::count(notices.begin(), notices.end(), L"Nueva clasificaci\u00F3n"));
    }

    dlgtest::PlainDialog minimap{"Minimap"};
    CDeliberationRankContainer container;
    std::unique_ptr<sltest::Recorder> said;
    std::vector<std::wstring> notices;
};

TEST_F(DeliberationRankTest, InPlayItShowsForThreeSecondsEachHourBesideTheMinimapWithOneAlarm)
{
    // The stage has to be linked before Create(), which makes the panel at once outside play but
    // not in play.
    Vyr_LinkActiveStageName(&DeliberationGameStage);
    ASSERT_TRUE(container.Create());
    EXPECT_TRUE(container.IsGameStage());
    EXPECT_EQ(container.GetPanel(), nullptr) << "nothing for the first hour";
    container.Update(3599.0f);
    EXPECT_EQ(container.GetPanel(), nullptr);
    // The total is now 3600.5, past the hour. The whole 1.5 of this tick also counts towards the
    // three seconds, so the next two ticks bring it to 2.5 and then 3.5.
    container.Update(1.5f);
    ASSERT_NE(container.GetPanel(), nullptr);
    EXPECT_TRUE(container.GetPanel()->IsShow());
    // The minimap's left edge at 800, less the panel's width of 120 and the gap of 10, gives 670.
    const CRectangle at = container.GetPanel()->GetRoot()->GetScreenRect();
    EXPECT_EQ(at.left, 800 - 120 - 10);
    EXPECT_EQ(at.top, 7);
    EXPECT_EQ(Alarms(), 1);
    container.Update(1.0f);
    EXPECT_NE(container.GetPanel(), nullptr) << "still within its three seconds";
    EXPECT_EQ(Alarms(), 1) << "one alarm a showing";
    container.Update(1.0f);
    EXPECT_EQ(container.GetPanel(), nullptr) << "gone after three seconds";
    // The wait restarts at its full length; the half second past the limit is not carried over.
    EXPECT_FLOAT_EQ(container.GetWaitTime(), CDeliberationRankContainer::kWaitSeconds);
}

TEST_F(DeliberationRankTest, AStallPastBothLimitsShowsAndHidesItInOneTick)
{
    Vyr_LinkActiveStageName(&DeliberationGameStage);
    ASSERT_TRUE(container.Create());
    // One tick of 4000 exceeds both the hour and the three seconds, so the panel is made and
    // dropped within it, yet the alarm is still raised once.
    container.Update(4000.0f);
    EXPECT_EQ(container.GetPanel(), nullptr);
    EXPECT_EQ(Alarms(), 1);
    container.Update(1.0f);
    EXPECT_EQ(container.GetPanel(), nullptr) << "a new hour starts";
}

// A panel whose page cannot be read is tried again, with its alarm, on every
// tick of its three seconds; the hour after starts as usual.
TEST_F(DeliberationRankTest, APanelThatCannotBeMadeIsTriedWithItsAlarmEveryTick)
{
    Vyr_LinkActiveStageName(&DeliberationGameStage);
    ASSERT_TRUE(container.Create());
    // Removing the page after Create() works because in play it is first read when the panel is
    // due.
    ASSERT_TRUE(std::filesystem::remove("gui/DeliberationRank.frm"));
    container.Update(3599.5f);
    EXPECT_EQ(Alarms(), 0);
    // The first tick reaches exactly 3600, which is enough to start the showing. The five ticks
    // bring it to 2.5 seconds, still inside the three, each with its own alarm. The tick of 1.0
    // that follows makes 3.5 and ends it, after one more try.
    for (int tick = 0; tick < 5; ++tick)
        container.Update(0.5f);
    EXPECT_EQ(container.GetPanel(), nullptr) << "no page, no panel";
    EXPECT_EQ(Alarms(), 5) << "an alarm with each try";
    container.Update(1.0f);
    EXPECT_EQ(Alarms(), 6);
    EXPECT_FLOAT_EQ(container.GetWaitTime(), CDeliberationRankContainer::kWaitSeconds) << "the next hour starts";
    container.Update(3599.5f);
    EXPECT_EQ(Alarms(), 6);
    container.Update(0.5f);
    EXPECT_EQ(Alarms(), 7) << "the next showing tries again";
}

TEST_F(DeliberationRankTest, OutsidePlayOnlyTheLoginsFifthMessageShowsItAtTheRightEdge)
{
    Vyr_LinkActiveStageName(&DeliberationLoginStage);
    ASSERT_TRUE(container.Create());
    ASSERT_NE(container.GetPanel(), nullptr);
    EXPECT_FALSE(container.GetPanel()->IsShow());
    CVyrEventGenerator::LoginEvent(4, 0.0f, 0);
    EXPECT_FALSE(container.GetPanel()->IsShow()) << "another login message";
    CVyrEventGenerator::LoginEvent(5, 0.0f, 0);
    EXPECT_TRUE(container.GetPanel()->IsShow());
    // Here the minimap plays no part: the screen's width of 1024, less the panel's 120 and a
    // margin of 8, gives 896.
    EXPECT_EQ(container.GetPanel()->GetRoot()->GetScreenRect().left, 1024 - 120 - 8);
    SQelPLEventResize resize{800, 600, 0};
    // The resize is sent as a message, as the container would receive it in the client. At a width
    // of 800 the left edge moves to 672.
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(container.GetPanel()->GetRoot()->GetScreenRect().left, 800 - 120 - 8) << "it follows a resize";
    // In play, a tick this long would run through the hour and the showing and leave no panel.
    container.Update(5000.0f);
    EXPECT_TRUE(container.GetPanel()->IsShow()) << "no timer outside play";
}

} // namespace
