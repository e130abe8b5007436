// The time-machine quest's status side dialog: made and taken by the quest's
// world concept, opened only within the quest, the points as a percentage and
// gauge, the coupons, the news pulses, and the pull back from the right edge.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQStatusGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "VyrClient/Client/Main/base/events/VyrQuestEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TableFiles.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Feeds the status dialog the quest's notices through SLTMQNotify, whose first number selects what
// is meant: 2 for news, 3 for coupons, 4 for points. The results are read from the widgets of the
// CTMQStatusGui singleton. An AvatarWorld supplies the avatar whose world info and quest state the
// news texts depend on, and the side dialog manager tracks whether the dialog is open. SetUp makes
// the managers, then the world, then the dialog, and TearDown goes back in the opposite order.
class TMQStatusTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQStatus("."));
        LoadTexts({{"DST_VUR_STATUS_TITLE", L"Máquina del tiempo"}});
        CInfoWndManager::CreateInstance();
        CSideDialogManager::CreateInstance();
        world = std::make_unique<dlgtest::AvatarWorld>();
        CTMQStatusGui::CreateInstance();
        ASSERT_NE(CTMQStatusGui::GetInstance(), nullptr);
    }
    void TearDown() override
    {
        // The dialog goes first, while the world and the managers it was made with are still
        // there.
        CTMQStatusGui::DestroyInstance();
        world.reset();
        CSideDialogManager::DestoryInstance();
        CInfoWndManager::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    static CTMQStatusGui& Status() { return *CTMQStatusGui::GetInstance(); }
    static std::wstring Percent() { return Status().GetCurPoint()->GetText(); }

    // Held by pointer so that TearDown can end it at a fixed point, before the managers, instead
    // of with the fixture.
    std::unique_ptr<dlgtest::AvatarWorld> world;
};

TEST_F(TMQStatusTest, ItOpensOnlyWithinTheQuestUpToItsSeventhStateAndWhenTheAvatarIsReady)
{
    EXPECT_FALSE(Status().IsShow()) << "made hidden";
    // SwitchDialog answers -1 when it refuses and 1 when it has done what was asked.
    EXPECT_EQ(Status().SwitchDialog(true), -1) << "outside the quest";
    // Outside the quest the same event that opens the dialog further down has to leave it closed.
    CQelSLEventGenerator::CharReady();
    EXPECT_FALSE(Status().IsShow());

    CQelWorldConcept concepts;
    // Adding the concept is enough to count as being inside the quest, and it also provides the
    // controller whose state is changed below.
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    CQelSLEventGenerator::CharReady();
    EXPECT_TRUE(Status().IsShow()) << "the avatar ready inside the quest";
    EXPECT_TRUE(CSideDialogManager::GetInstance()->IsOpenDialog(CTMQStatusGui::kSideDialogId));
    // Closed here so that the last request, in state 8, is a real attempt to open.
    EXPECT_EQ(Status().SwitchDialog(false), 1);
    EXPECT_FALSE(Status().IsShow());
    // The concept is still present, so the refusal that follows comes from the state alone.
    concepts.GetWorldConceptController(WORLD_PLAY_TIME_MACHINE)->ChangeState(8);
    EXPECT_EQ(Status().SwitchDialog(true), -1) << "past the seventh state";
}

TEST_F(TMQStatusTest, ThePointsShowAsAPercentageOfAThousandAndTheCouponsAsACount)
{
    // The gauge takes the points modulo 1000, and the percentage is that remainder divided by ten
    // and cut, not rounded: 1455 leaves 455, shown as 45%, and 999 stays at 99%. A full thousand
    // starts again at nothing.
    const struct {
        std::uint32_t points;
        const wchar_t* percent;
        int gauge;
    } cases[] = {{0, L"0%", 0}, {455, L"45%", 455}, {999, L"99%", 999}, {1000, L"0%", 0}, {1455, L"45%", 455}};
    for (const auto& c : cases) {
        CQelSLEventGenerator::SLTMQNotify(4, c.points);
        EXPECT_EQ(Percent(), c.percent) << c.points;
        EXPECT_EQ(Status().GetGauge()->GetPos(), c.gauge) << c.points;
    }
    CQelSLEventGenerator::SLTMQNotify(3, 5);
    EXPECT_EQ(Status().GetCouponSlot().GetCount(), 5u);
    // A count of zero has to be taken over like any other and must not leave the five standing.
    CQelSLEventGenerator::SLTMQNotify(3, 0);
    EXPECT_EQ(Status().GetCouponSlot().GetCount(), 0u);
    CQelSLEventGenerator::SLTMQNotify(9, 123);
    // Still the text of the last case, 1455 points.
    EXPECT_EQ(Percent(), L"45%") << "another kind changes nothing";
}

// Without the quest's record no text is shown, but the pulse of the news still starts and
// repeats; news of the other kind pulses the other button.
TEST_F(TMQStatusTest, NewsPulsesItsButtonEvenWithoutTheQuestsRecord)
{
    EXPECT_FALSE(Status().GetSenarioPulse().m_nRunning);
    // For news the second number picks the button: 0 is the scenario, 1 the stage.
    CQelSLEventGenerator::SLTMQNotify(2, 0);
    EXPECT_TRUE(Status().GetSenarioPulse().m_nRunning) << "the scenario's news";
    EXPECT_FALSE(Status().GetStageInfoPulse().m_nRunning);
    CQelSLEventGenerator::SLTMQNotify(2, 1);
    EXPECT_TRUE(Status().GetStageInfoPulse().m_nRunning) << "the stage's news";
    Status().Show(true);
    // Ten seconds in one step stand for a long wait, after which the pulse still has to be
    // running.
    Status().Update(10.0f);
    EXPECT_TRUE(Status().GetSenarioPulse().m_nRunning) << "it repeats";
}

// With the quest's record the news shows its text in the quest message dialog at once: the
// stage's news the current stage's, the scenario's stage 0; a click shows it again and ends the pulse.
TEST_F(TMQStatusTest, TheButtonsAskTheQuestMessageDialogForTheStageOrTheScenarioAndEndTheirPulse)
{
    // One record with the index 3, which the avatar's world refers to through dwRuleIndex below.
    ASSERT_TRUE(testtables::WriteTable("CTimeQuestTable", "table_timequest_data", {{"Tblidx"}, {{"3"}}}));
    CTableContainer tables;
    ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_TIMEQUEST, "table_timequest_data"}}));
    // Declared after `tables`, so it ends first and the container is no longer in use when it is
    // destroyed.
    const sltest::TablesInUse inUse(tables);
    // A reference into the avatar's own info, so the assignments take effect there. They have to
    // come before the start event, during which the quest's record is looked up.
    sWORLD_INFO& where = CQelSLGlobal::GetInstance()->GetAvatarInfo()->sWorldInfo;
    where.byRuleType = 6;
    where.dwRuleIndex = 3;
    SQelEventVURServerState start{WORLD_PLAY_TIME_MACHINE, 1};
    RWS::CMsg started(g_EventVURCleintState, &start);
    // Handed straight to the avatar's quest state instead of being sent round as an event.
    world->avatar->GetVUR()->HandleEvents(started);
    ASSERT_NE(world->avatar->GetVUR()->GetTMQTable(), nullptr);
    // Any stage but 0 will do, since 0 is what the scenario asks for and the two must be told
    // apart.
    world->avatar->GetVUR()->SetStage(2);
    std::vector<SVyrEventQuestMessage> asked;
    sltest::Recorder messages({&g_EventQuestMessage});
    // The message is copied, because what pData points to need not outlive the call. `asked` is
    // declared before the recorder and so outlives the handler that refers to it.
    messages.onMessage = [&](RWS::CMsg& msg) {
        asked.push_back(*static_cast<const SVyrEventQuestMessage*>(msg.pData));
    };

    CQelSLEventGenerator::SLTMQNotify(2, 1);
    EXPECT_TRUE(Status().GetStageInfoPulse().m_nRunning);
    CQelSLEventGenerator::SLTMQNotify(2, 0);
    EXPECT_TRUE(Status().GetSenarioPulse().m_nRunning);
    // Each button ends its own pulse only, so the scenario's is still running until its own click.
    Status().OnClicked_InfoButton(nullptr);
    EXPECT_FALSE(Status().GetStageInfoPulse().m_nRunning);
    EXPECT_TRUE(Status().GetSenarioPulse().m_nRunning);
    Status().OnClicked_SenarioButton(nullptr);
    EXPECT_FALSE(Status().GetSenarioPulse().m_nRunning);
    // Each pair is the record's index and the stage. The first two come from the news itself, the
    // last two from the clicks, both times the stage's before the scenario's.
    EXPECT_EQ(asked, (std::vector<SVyrEventQuestMessage>{{3, 2}, {3, 0}, {3, 2}, {3, 0}}));
}

TEST_F(TMQStatusTest, AMoveThatWouldPutTheScaledWindowPastTheRightEdgeEndsItAtTheEdge)
{
    gui::CComponent* root = Status().GetRoot();
    ASSERT_NE(root, nullptr);
    // The component reports its unscaled width, so the scale has to be applied by hand to find
    // where the drawn window ends.
    const int width = root->GetScreenRect().GetWidth();
    root->SetPosition(1000, 50);
    // The furthest left position at which the scaled window still fits. With a width of 200 and a
    // scale of 1.4 it would be 1024 - 280 = 744.
    const int edge = 1024 - static_cast<int>(CTMQStatusGui::kWindowScale * static_cast<float>(width));
    EXPECT_EQ(root->GetScreenRect().left, edge);
    // Only the horizontal position is corrected; the height asked for is kept.
    EXPECT_EQ(root->GetScreenRect().top, 50);
    root->SetPosition(100, 60);
    EXPECT_EQ(root->GetScreenRect().left, 100) << "within the screen it stays";
}

} // namespace
