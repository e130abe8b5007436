// Exception timers and exception groups of a trigger controller, on a
// trigger parsed from a script of the catalogue's containers and timer actions.
#include <gtest/gtest.h>

#include <cstring>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerS.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"
#include "tests/VyrShared/VyrTrigger/VyrTSTestSupport.h"
#include "tools/trigger/TSScriptWriter.h"

using vyr_trigger::CTSScriptWriter;
using vyrts_test::CClockCtrl;
using vyrts_test::CCountingRecv;
using vyrts_test::CTestMain;

namespace {

// Group 0 holds the timers (1: repeating every 1000 ms into group 21;
// 2: a 5000 ms limit into group 22; 3: a plain action). Group 21 runs an
// action container, then ends; group 22 goes to its end on yes, nowhere on no.
std::string TimerScript()
{
    // Close ends the innermost open object, so the count of Close calls decides the nesting: the
    // pair after action 3 ends the start container and group 0 but leaves the trigger open for
    // groups 21 and 22.
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", 9);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1);
    w.Open("CVyrTSActETimerS").Prop("taid", 1).Prop("sort", 1).Prop("time", 1000).Prop("tgid", 21).Close();
    w.Open("CVyrTSActETimerS").Prop("taid", 2).Prop("sort", 0).Prop("time", 5000).Prop("tgid", 22).Close();
    w.Open("CQelTSAction").Prop("taid", 3).Close();
    w.Close().Close();
    w.Open("CQelTSGroup").Prop("gid", 21);
    w.Open("CVyrTSContGAct").Prop("cid", 0).Prop("nextlnk", 1).Open("CQelTSAction").Prop("taid", 1).Close().Close();
    w.Open("CVyrTSContEnd").Prop("cid", 1).Close();
    w.Close();
    w.Open("CQelTSGroup").Prop("gid", 22);
    // The no link names container 9, which group 22 does not have, so a refusal has nowhere to
    // lead.
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 9);
    w.Open("CQelTSAction").Prop("taid", 1).Close().Close();
    w.Open("CVyrTSContEnd").Prop("cid", 1).Close();
    w.Close();
    w.Close();
    return w.Text();
}

// Replaces the controller's hooks with recorders, so a test can read which groups ended by
// themselves and which containers had an action begun. Time comes from the `now` member, which
// moves when a test moves it.
class CExceptionCtrl : public CClockCtrl<CVyrTSQCtrl>
{
public:
    bool IfInterestingDoExceptionGroup(std::uint8_t groupId) const override { return interesting; }
    void AutoDetachedUpdateExceptionGroup(CQelTSGroup* group) override { detached.push_back(group->GetID()); }
    // Records the container id of the key, not the action id: {0} means an action of container 0
    // was begun.
    void BeginExceptionAction(const sTS_KEY& key) override { begun.push_back(key.tcID); }
    bool interesting = true;
    std::vector<int> detached;
    std::vector<int> begun;
};

class TSExceptionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.Create());
        const std::string text = TimerScript();
        // The script is parsed from memory. The map key comes from the script's tid of 9, not from
        // the name "9.t".
        ASSERT_TRUE(main.LoadTriggerObject("", "9.t", text.data(), static_cast<int>(text.size()), triggers));
        ASSERT_EQ(triggers.count(9), 1u);
        agency.SetParent(&main);
        agency.SetRecv(&recv);
        ctrl.SetTrigger(triggers[9]);
        ctrl.SetParent(&agency);
    }
    // Runs even when an assertion in SetUp failed. The triggers go first, while the main that
    // loaded them is still up.
    void TearDown() override
    {
        main.DeleteTriggers(triggers);
        main.Delete();
    }
    // Moves the clock before the update, so the update sees the whole step. Frame(0) updates
    // without any time passing.
    void Frame(std::uint32_t ms)
    {
        ctrl.now += ms;
        ctrl.UpdateExceptionTimer();
    }
    // The timer map is keyed by 256 times the action id for timers of container 0: action 1 is at
    // 256, action 2 at 512. For a timer that is not attached, at() throws and the test fails.
    std::uint32_t Remaining(std::uint8_t taid) const { return ctrl.GetExceptionTimers().at(256u * taid).uiRemainTime; }

    // Members are destroyed in reverse order, so the controller goes before the agency, receiver
    // and main it is linked to.
    CTestMain main;
    CVyrTSMain::TRIGGER_MAP triggers;
    CCountingRecv recv;
    CVyrTSTAgency agency;
    CExceptionCtrl ctrl;
};

} // namespace

TEST_F(TSExceptionTest, RepeatingTimerFiresOncePerUpdateAndRestartsFull)
{
    ctrl.AttachExceptionTimer(0, 1, ctrl.now, 1000);
    Frame(2500);
    // 2500 ms would cover the period twice, yet the timer fires once and restarts at the full
    // 1000; the 1500 ms of overrun are dropped, not carried over.
    EXPECT_EQ(Remaining(1), 1000u);
    ASSERT_EQ(ctrl.GetExceptionGroups().size(), 1u);
    EXPECT_EQ(ctrl.GetExceptionGroups().begin()->first, 21);
    EXPECT_EQ(recv.runs, 1); // the group's first container ran in the same update
    Frame(400);
    EXPECT_EQ(Remaining(1), 600u);
}

TEST_F(TSExceptionTest, OneShotTimerIsTheTimeLimitAndFiresOnce)
{
    ctrl.AttachExceptionTimer(0, 1, ctrl.now, 1000);
    ctrl.AttachExceptionTimer(0, 2, ctrl.now, 5000);
    ASSERT_NE(ctrl.GetTimeLimitInfo(), nullptr);
    // Of the two attached timers, the one with sort 0 is reported as the limit; the repeating one
    // is not.
    EXPECT_EQ(ctrl.GetTimeLimitInfo()->taId, 2);
    Frame(5000);
    // All bits set marks a timer that has run out. It is not a time to count down from, so the
    // next 5000 ms leave it as it is.
    EXPECT_EQ(Remaining(2), 0xFFFFFFFFu);
    Frame(5000);
    EXPECT_EQ(Remaining(2), 0xFFFFFFFFu);
    // Running out does not detach the timer, so the limit can still be asked for until
    // DetachExceptionTimer removes it.
    EXPECT_EQ(ctrl.GetTimeLimitInfo()->taId, 2);
    ctrl.DetachExceptionTimer(0, 2);
    // Detaching a timer that was not attached has no effect.
    ctrl.DetachExceptionTimer(7, 7);
    EXPECT_EQ(ctrl.GetTimeLimitInfo(), nullptr);
}

TEST_F(TSExceptionTest, GroupsRunOneContainerPerUpdateAndLeaveAfterTheirEnd)
{
    // The 10 ms are just the first wait; after firing, the timer takes the 1000 ms of the script,
    // which is why the next step of 1000 fires it again.
    ctrl.AttachExceptionTimer(0, 1, ctrl.now, 10);
    Frame(10); // fires: group 21 runs its action container
    EXPECT_EQ(ctrl.begun, std::vector<int>{0});
    // A fire while the group runs does not start it again.
    Frame(1000);
    EXPECT_EQ(ctrl.GetExceptionGroups().size(), 1u);
    EXPECT_EQ(ctrl.GetExceptionGroups().at(21).pCurCont, nullptr); // the end container ran
    EXPECT_TRUE(ctrl.detached.empty());
    // A group whose end has run stays in the map for one more update, which removes it and reports
    // it. That update also leaves the timer at 999, so the last step of 1000 fires it.
    Frame(1);
    EXPECT_EQ(ctrl.detached, std::vector<int>{21});
    EXPECT_TRUE(ctrl.GetExceptionGroups().empty());
    // A later timer may start it again.
    Frame(1000);
    EXPECT_EQ(ctrl.GetExceptionGroups().size(), 1u);
}

TEST_F(TSExceptionTest, PendingClientActionsHoldTheGroup)
{
    ctrl.AttachUpdateExceptionGroup(21);
    // One outstanding action is enough to keep the group from running its first container. Group
    // 99 is not attached, and counting an action for it must not disturb group 21.
    ctrl.AddUpdateExceptionGroupActRef(21);
    ctrl.AddUpdateExceptionGroupActRef(99);
    ctrl.UpdateExceptionGroup();
    EXPECT_EQ(recv.runs, 0);
    ctrl.ReleaseUpdateExceptionGroupActRef(21);
    ctrl.UpdateExceptionGroup();
    EXPECT_EQ(recv.runs, 1);
    EXPECT_EQ(ctrl.GetExceptionGroups().at(21).pCurCont->GetID(), 1);

    // A refused start container follows its no link; one the group lacks ends it.
    recv.answer = 0x4;
    // Group 21 is still attached, so the next update moves both groups.
    ctrl.AttachUpdateExceptionGroup(22);
    ctrl.UpdateExceptionGroup();
    EXPECT_EQ(ctrl.GetExceptionGroups().at(22).pCurCont, nullptr);
}

TEST_F(TSExceptionTest, UninterestingGroupsAndErrorsStartNothing)
{
    ctrl.interesting = false;
    ctrl.AttachExceptionTimer(0, 1, ctrl.now, 10);
    Frame(20);
    // The timer fires and restarts although its group is refused: 10 ms were left and 20 passed.
    EXPECT_EQ(Remaining(1), 1000u);
    EXPECT_TRUE(ctrl.GetExceptionGroups().empty());

    // A failed or erroneous controller counts nothing down, and the first
    // update after counts the whole pause.
    ctrl.SetCurState(eTS_PROG_STATE_FAILED);
    Frame(700);
    EXPECT_EQ(Remaining(1), 1000u);
    ctrl.SetCurState(0);
    Frame(0);
    // The skipped update did not move the timer's last update time, so the 700 ms come off now:
    // 1000 - 700 = 300.
    EXPECT_EQ(Remaining(1), 300u);

    ctrl.AttachUpdateExceptionGroup(50);
    EXPECT_EQ(ctrl.GetCurState(), eTS_PROG_STATE_ERROR);
    EXPECT_TRUE(main.Log().Has("Can not find TG id. Info[9, 50], ["));
    // An error from the receiver leaves the group where it is.
    ctrl.SetCurState(0);
    recv.answer = 0x10000000;
    // `interesting` is still false, yet the group attaches: that question is asked when a timer
    // fires, not on a direct attach.
    ctrl.AttachUpdateExceptionGroup(21);
    ctrl.UpdateExceptionGroup();
    EXPECT_EQ(ctrl.GetExceptionGroups().at(21).pCurCont->GetID(), 0);
    EXPECT_TRUE(main.Log().Has("TS exception progress is failed. Info[9,21,0]."));
}

TEST_F(TSExceptionTest, OnlyTimerStartActionsAttach)
{
    // Three ways to miss: action 3 is no timer, container 0 has no action 8, and group 0 has no
    // container 4.
    ctrl.AttachExceptionTimer(0, 3, ctrl.now, 10);
    ctrl.AttachExceptionTimer(0, 8, ctrl.now, 10);
    ctrl.AttachExceptionTimer(4, 1, ctrl.now, 10);
    EXPECT_TRUE(ctrl.GetExceptionTimers().empty());
    EXPECT_TRUE(main.Log().Has("Attach delete only the exception timer. Info[9, 0, 3, CQelTSAction]."));
    EXPECT_TRUE(main.Log().Has("Can not attach the exception timer. Info[9, 0, 8]."));
    EXPECT_TRUE(main.Log().Has("Can not attach the exception timer. Info[9, 4, 1]."));
    // A refused timer is logged but leaves the state alone, unlike an unknown group, which sets
    // the error state.
    EXPECT_EQ(ctrl.GetCurState(), 0u);
}

TEST_F(TSExceptionTest, QuestRestoreAttachesTheStoredTimers)
{
    sPROGRESS_QUEST_INFO info;
    // Fills every slot with ids of 255, the mark of an empty slot. The state has to be cleared
    // afterwards, since the fill set its bits too.
    std::memset(&info, 0xFF, sizeof(info));
    info.tId = 9;
    info.uData.sQInfoV0.wQState = 0;
    auto& slots = info.uData.sQInfoV0.sETSlot;
    slots[0].tcId = 0;
    slots[0].taId = 2;
    slots[0].uiRemainTime = 1234;
    // Slots 1 and 2 each have one id of 255 and one valid id; either one is enough for the slot to
    // be skipped.
    slots[1].tcId = 255;
    slots[1].taId = 1;
    slots[2].tcId = 0;
    slots[2].taId = 255;
    ctrl.LoadQuestProgressInfo_V0(info.uData);
    ASSERT_EQ(ctrl.GetExceptionTimers().size(), 1u);
    EXPECT_EQ(Remaining(2), 1234u);
    // The stored remainder counts from the moment of loading, so time spent before the load is not
    // taken off.
    EXPECT_EQ(ctrl.GetExceptionTimers().begin()->second.uiLastUpdateTime, ctrl.now);
}
