// A player trigger's life on the client: started by a game event, walked one
// server-confirmed step at a time, its client actions and dialogs raised, and
// ended by its end container, an error or the server's state. Real trigger
// system, avatar, tables and archives; the region and collision bookkeeping
// on their own.
#include <gtest/gtest.h>

#include "core/QelTimer.h"

#include <cstring>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"
#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCColTrigObjGuard.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCRegionTrack.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRecv.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckLvl.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCDelivery.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "tests/VyrClient/Lib/QelSimulation/triggers/TriggerWorld.h"
#include "tools/trigger/TSScriptWriter.h"

namespace triggerstep_test {

using vyr_trigger::CTSScriptWriter;

constexpr std::uint16_t kTalk = 60, kWaiting = 61, kItemTrigger = 62, kDelivery = 63, kCrowdFirst = 100;
constexpr std::uint32_t kItem = 300;
constexpr std::uint32_t kTalkEvent = 77, kCrowdEvent = 78, kWaitEvent = 79, kDeliveryEvent = 80, kTitle = 7060,
                        kPcText = 500;

// On the server's event: a PC line and a hint, then a narration whose OK
// ends it and whose cancel ends it elsewhere.
std::string TalkTrigger()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kTalk).Prop("title", kTitle);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Prop("stdiag", 600);
    w.Open("CVyrTSRcvSvrEvt").Prop("id", kTalkEvent).Close();
    w.Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2).Prop("elnk", 3);
    w.Open("CVyrTSActPCConv").Prop("taid", 1).Prop("tblidx", kPcText).Close();
    w.Open("CVyrTSActHint").Prop("taid", 2).Prop("type", 1).Prop("idx", 44).Close();
    w.Close();
    w.Open("CVyrTSContNarration").Prop("cid", 2).Prop("dg", 9000).Prop("oklnk", 254).Prop("cancellnk", 3).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 3).Prop("type", 0).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// Starts on its own event and ends.
std::string CrowdTrigger(int tid)
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254);
    w.Open("CVyrTSRcvSvrEvt").Prop("id", kCrowdEvent).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// Waits two seconds in an action container, then a level condition with no
// "no" link holds it until the avatar is of level 50.
std::string WaitingTrigger()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kWaiting);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254);
    w.Open("CVyrTSRcvSvrEvt").Prop("id", kWaitEvent).Close();
    w.Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2);
    w.Open("CVyrTSActTWaitTS").Prop("taid", 1).Prop("time", 2000).Close();
    w.Close();
    w.Open("CVyrTSContGCond").Prop("cid", 2).Prop("yeslnk", 254);
    w.Open("CVyrTSCheckLvl").Prop("minlvl", 50).Prop("maxlvl", 99).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// Starts when the avatar uses item 300 on anything.
std::string ItemTrigger()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kItemTrigger);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254);
    w.Open("CVyrTSItemUse").Prop("idx", kItem).Prop("ttype", 3).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// A quest's delivery check in a player trigger, with a "no" link.
std::string DeliveryTrigger()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kDelivery);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254);
    w.Open("CVyrTSRcvSvrEvt").Prop("id", kDeliveryEvent).Close();
    w.Close();
    w.Open("CVyrTSContGCond").Prop("cid", 1).Prop("yeslnk", 254).Prop("nolnk", 2);
    w.Open("CVyrTSCheckSToCDelivery").Prop("iidx0", kItem).Prop("icnt0", 1).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 2).Prop("type", 0).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

std::string Plain(int tid)
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// What the trigger tells the dialogs and the player.
struct Seen : RWS::CEventHandler {
    Seen()
    {
        for (RWS::CEventId* id : ids)
            LinkMsg(*id, nullptr, 0x8000);
    }
    ~Seen() override
    {
        for (RWS::CEventId* id : ids)
            UnLinkMsg(*id);
    }
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventTSFinished) {
            const auto* p = static_cast<SQelEventTSFinished*>(msg.pData);
            finished.push_back(p->byTSType * 100000 + p->tID);
        } else if (msg.Id == g_EventTSPCDialog_Nfy) {
            pcLines.push_back(static_cast<SQelEventTSPCDialog_Nfy*>(msg.pData)->uiTextTblIdx);
        } else if (msg.Id == g_EventRegSideHintIcon) {
            hints.push_back(static_cast<SQelEventRegSideHintIcon*>(msg.pData)->uiHintIndex);
        } else if (msg.Id == g_EventQuestNarrationDialog_Req) {
            narrations.push_back(*static_cast<SQelEventQuestNarrationDialog_Req*>(msg.pData));
        } else if (msg.Id == g_EventSysMsg) {
            messages.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg);
        }
    }
    std::vector<RWS::CEventId*> ids{&g_EventTSFinished, &g_EventTSPCDialog_Nfy, &g_EventRegSideHintIcon,
                                    &g_EventQuestNarrationDialog_Req, &g_EventSysMsg};
    std::vector<int> finished;
    std::vector<std::uint32_t> pcLines, hints;
    std::vector<SQelEventQuestNarrationDialog_Req> narrations;
    std::vector<std::string> messages;
};

class TriggerStepping : public sltest::TriggerWorld
{
protected:
    ENTRIES Quests() override { return {{"1.t", Plain(1)}}; }
    ENTRIES PlayerTriggers() override
    {
        ENTRIES triggers{{"60.t", TalkTrigger()}, {"61.t", WaitingTrigger()}, {"62.t", ItemTrigger()},
                            {"63.t", DeliveryTrigger()}};
        for (int tid = kCrowdFirst; tid < kCrowdFirst + 21; ++tid)
            triggers.emplace_back(std::to_string(tid) + ".t", CrowdTrigger(tid));
        return triggers;
    }
    ENTRIES ObjectTriggers() override { return {{"90.t", Plain(90)}}; }
    void BeforeAvatar() override { seen = std::make_unique<Seen>(); }
    void SetUp() override
    {
        TriggerWorld::SetUp();
        agency = API_GetTriggerAgency();
        ASSERT_NE(agency, nullptr);
        ASSERT_EQ(agency, avatar->GetTriggerAgency());
    }
    void TearDown() override
    {
        seen.reset();
        TriggerWorld::TearDown();
    }
    void Confirm(std::uint16_t trigger, std::uint8_t from, std::uint8_t to, std::uint16_t result = 0)
    {
        agency->GU_Avatar_TS_Confirm_Step(result, trigger, from, to);
    }
    // The last confirm-step request: trigger system, trigger, from and to.
    void ExpectStep(std::uint16_t trigger, std::uint8_t from, std::uint8_t to, const char* why)
    {
        ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089}) << why;
        EXPECT_EQ(last[0][2], 1) << "a player trigger's step";
        EXPECT_EQ(last[0][3] | last[0][4] << 8, trigger);
        EXPECT_EQ(last[0][5], from) << why;
        EXPECT_EQ(last[0][6], to) << why;
    }

    std::unique_ptr<Seen> seen;
    CVyrTSCTAgency* agency = nullptr;
};

// The server's event offers the trigger and starts it; each step is asked of
// the server and taken when it answers, the action container's client
// actions run then, the narration waits for the player, and the end
// container finishes it.
TEST_F(TriggerStepping, AServerEventStartsATriggerThatWalksItsConfirmedStepsToItsEnd)
{
    const sQUEST_INFO_LIST& offer = agency->GetQuestInfoList(eEVENT_GEN_TYPE_RCV_SVR_EVT, kTalkEvent, nullptr);
    ASSERT_EQ(offer.vecQuestInfo.size(), 1u);
    const sQUEST_INFO& entry = offer.vecQuestInfo[0];
    EXPECT_EQ(entry.sKey.byKind, 1);
    EXPECT_EQ(entry.sKey.tID, kTalk);
    EXPECT_EQ(entry.sKey.tcID, 0xFF);
    EXPECT_EQ(entry.eProgType, 0) << "a trigger to start";
    EXPECT_EQ(entry.uiTitle, kTitle);
    EXPECT_EQ(entry.iStartDialog, 600);
    EXPECT_TRUE(agency->GetProgressMap().empty()) << "listing starts nothing";
    EXPECT_TRUE(agency->GetQuestInfoList(eEVENT_GEN_TYPE_RCV_SVR_EVT, 5, nullptr).vecQuestInfo.empty());
    EXPECT_TRUE(Sent().empty());

    agency->GU_TS_Update_Event_Nfy(kTalkEvent);
    CVyrTSCTCtrl* trigger = agency->FindTrigger(kTalk);
    ASSERT_NE(trigger, nullptr);
    ExpectStep(kTalk, 0, 1, "from the start to its yes link");
    EXPECT_EQ(last[0][23], 7) << "the server event travels with the step";
    EXPECT_EQ(Word(0, 24), kTalkEvent);

    agency->GU_TS_Update_Event_Nfy(kTalkEvent);
    agency->Update();
    EXPECT_TRUE(Sent().empty()) << "nothing more while the server has not answered, and no second start";
    const sQUEST_INFO_LIST& running = agency->GetQuestInfoList(eEVENT_GEN_TYPE_RCV_SVR_EVT, kTalkEvent, nullptr);
    EXPECT_TRUE(running.vecQuestInfo.empty()) << "a waiting trigger neither advances nor starts again";

    Confirm(kTalk, 0, 1);
    EXPECT_EQ(trigger->GetCurCont()->GetID(), 1);
    EXPECT_TRUE(seen->pcLines.empty()) << "the action container's actions wait for their own step";
    agency->Update();
    ExpectStep(kTalk, 1, 2, "the action container asks to move on");
    Confirm(kTalk, 1, 2);
    EXPECT_EQ(seen->pcLines, std::vector<std::uint32_t>{kPcText});
    EXPECT_EQ(seen->hints, std::vector<std::uint32_t>{44});
    EXPECT_TRUE(trigger->IsContSyncQueueEmpty()) << "the hint is acknowledged at once";
    EXPECT_EQ(trigger->GetCurCont()->GetID(), 2);

    agency->Update();
    agency->Update();
    ASSERT_EQ(seen->narrations.size(), 1u) << "one dialog while it waits for the player";
    const sTS_KEY key = seen->narrations[0].sTSKey;
    EXPECT_EQ(key.byKind, 1);
    EXPECT_EQ(key.tID, kTalk);
    EXPECT_EQ(key.tcID, 2);
    EXPECT_TRUE(Sent().empty());
    sTS_KEY questKey = key;
    questKey.byKind = 0;
    CQelSLEventGenerator::QuestNarrationDialog_Res(true, questKey);
    EXPECT_TRUE(Sent().empty()) << "a quest's answer is not this trigger's";
    CQelSLEventGenerator::QuestNarrationDialog_Res(true, key);
    ExpectStep(kTalk, 2, 254, "OK takes the OK link");
    Confirm(kTalk, 2, 254);

    agency->Update();
    ExpectStep(kTalk, 254, 0xFF, "the end lets the server close");
    EXPECT_TRUE(seen->finished.empty());
    Confirm(kTalk, 254, 0xFF);
    EXPECT_EQ(seen->finished, std::vector<int>{100000 + kTalk}) << "finished as a player trigger";
    agency->Update();
    EXPECT_EQ(agency->FindTrigger(kTalk), nullptr) << "the next update deletes it";
    EXPECT_TRUE(Sent().empty());
}

// The server's trigger errors and unknown codes end the trigger with the
// error state, reported once; a warning on an action container takes its
// error link; the server's own error state ends it without a report.
TEST_F(TriggerStepping, ErrorsEndTheTriggerOnceAndWarningsTakeTheErrorLink)
{
    struct Case {
        std::uint16_t result;
        const char* why;
    };
    for (const Case c : {Case{970, "a trigger error"}, Case{1000, "an unknown result"}}) {
        agency->GU_TS_Update_Event_Nfy(kTalkEvent);
        ExpectStep(kTalk, 0, 1, c.why);
        seen->finished.clear();
        seen->messages.clear();
        Confirm(kTalk, 0, 1, c.result);
        EXPECT_EQ(seen->messages.size(), 1u) << c.why << ": the player is told";
        ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4091}) << c.why << ": the error state goes to the server";
        EXPECT_EQ(last[0][2], 1);
        EXPECT_EQ(last[0][5], 0) << "set";
        EXPECT_EQ(last[0][6], 1) << "the error bit";
        EXPECT_EQ(seen->finished, std::vector<int>{100000 + kTalk}) << c.why;
        agency->Update();
        EXPECT_EQ(agency->FindTrigger(kTalk), nullptr) << c.why;
    }

    // A warning on the action container: its error link, as a new step.
    agency->GU_TS_Update_Event_Nfy(kTalkEvent);
    ExpectStep(kTalk, 0, 1, "started again");
    Confirm(kTalk, 0, 1);
    agency->Update();
    ExpectStep(kTalk, 1, 2, "the action container");
    Confirm(kTalk, 1, 2, 930);
    ExpectStep(kTalk, 1, 3, "the warning's error link");
    Confirm(kTalk, 1, 3);
    EXPECT_TRUE(seen->pcLines.empty()) << "taking the error link runs no action";
    EXPECT_EQ(agency->FindTrigger(kTalk)->GetCurCont()->GetID(), 3);

    seen->finished.clear();
    agency->GU_TS_Update_State(kTalk, 0, 0x1, 0xFFFFFFFF);
    agency->GU_TS_Update_State(kTalk, 0, 0x1, 0xFFFFFFFF);
    EXPECT_EQ(seen->finished, std::vector<int>{100000 + kTalk}) << "the server's error ends it once";
    EXPECT_TRUE(Sent().empty()) << "the server's own state is not reported back";
    agency->Update();
    EXPECT_EQ(agency->FindTrigger(kTalk), nullptr);
}

// Twenty player triggers run at most; the event that could start a
// twenty-first starts only twenty.
TEST_F(TriggerStepping, TwentyTriggersRunAtMost)
{
    agency->GU_TS_Update_Event_Nfy(kCrowdEvent);
    EXPECT_EQ(agency->GetProgressMap().size(), CVyrTSCTAgency::kMaxRunning);
    EXPECT_EQ(Sent().size(), CVyrTSCTAgency::kMaxRunning);
    EXPECT_NE(agency->FindTrigger(kCrowdFirst + 19), nullptr);
    EXPECT_EQ(agency->FindTrigger(kCrowdFirst + 20), nullptr) << "the twenty-first";
}

// A time wait holds the step but not the events; a condition without a "no"
// link is tried again every frame without a request.
TEST_F(TriggerStepping, AWaitHoldsTheStepAndAFailingConditionWaitsInPlace)
{
    agency->GU_TS_Update_Event_Nfy(kWaitEvent);
    ExpectStep(kWaiting, 0, 1, "the start");
    Confirm(kWaiting, 0, 1);
    agency->Update();
    ExpectStep(kWaiting, 1, 2, "the action container");
    Confirm(kWaiting, 1, 2);
    CVyrTSCTCtrl* trigger = agency->FindTrigger(kWaiting);
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTimeWait()) << "the wait action ran on the confirmation";
    EXPECT_EQ(trigger->GetWaitDuration(), 2000u);
    trigger->UT_ClickNPC(1);
    EXPECT_TRUE(Sent().empty()) << "the level condition still fails, waiting or not";
    agency->Update();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(trigger->GetCurCont()->GetID(), 2);
    EXPECT_EQ(trigger->GetCurState() & CVyrTSCTCtrl::kBlockEvents, 0u) << "not an error";
}

// The avatar's item-action reply starts the item's trigger; only the
// results that came whole are read, whatever count the reply claims.
TEST_F(TriggerStepping, AnItemUseStartsItsTriggerReadingOnlyTheResultsThatCame)
{
    std::vector<std::uint8_t> reply(17 + 90, 0);
    const std::uint32_t user = 10;
    std::memcpy(reply.data() + 2, &user, 4);
    std::memcpy(reply.data() + 12, &kItem, 4);
    reply[16] = 5; // more than the one result it carries
    CQelSLEventGenerator::TSItemUse(reply.data(), 1);
    ASSERT_NE(agency->FindTrigger(kItemTrigger), nullptr);
    ExpectStep(kItemTrigger, 0, 254, "the item's trigger starts");
    EXPECT_EQ(last[0][23], 3) << "an item use travels with the step";
    EXPECT_EQ(Word(0, 24), kItem);
}

// The region bookkeeping: no event standing still, a move of 0.0002 on x, a
// world left with its last place twice, then the new world entered.
TEST(TriggerRegionTrack, MovesWorldsLeftAndEnteredAreRegionEvents)
{
    CVyrTSCRegionTrack track;
    sCOL_RGN_DATA region;
    EXPECT_FALSE(track.Report(0xFFFFFFFF, 1, 1, region)) << "no world";
    ASSERT_TRUE(track.Report(1, 2, 3, region));
    EXPECT_EQ(region.eColCheckType, 0u) << "appeared";
    EXPECT_EQ(region.worldIdx, 1u);
    EXPECT_EQ(region.fBeginX, 2.0f);
    EXPECT_EQ(region.fEndZ, 3.0f);
    EXPECT_FALSE(track.Report(1, 2, 3, region)) << "standing still";
    EXPECT_FALSE(track.Report(1, 2.00005f, 3, region)) << "within a ten-thousandth";
    ASSERT_TRUE(track.Report(1, 2.0002f, 3, region));
    EXPECT_EQ(region.eColCheckType, 2u) << "moved";
    EXPECT_EQ(region.fBeginX, 2.0f);
    EXPECT_EQ(region.fEndX, 2.0002f);
    ASSERT_TRUE(track.Report(7, 50, 60, region));
    EXPECT_EQ(region.eColCheckType, 1u) << "left";
    EXPECT_EQ(region.worldIdx, 1u);
    EXPECT_EQ(region.fBeginX, 2.0002f);
    EXPECT_EQ(region.fEndX, 2.0002f) << "its last place twice";
    EXPECT_EQ(track.GetAvatarWorld(), 7u) << "the avatar's place is the new one";
    ASSERT_TRUE(track.Report(7, 50, 60, region));
    EXPECT_EQ(region.eColCheckType, 0u) << "entered on the next report";
    EXPECT_EQ(region.worldIdx, 7u);
    EXPECT_EQ(region.fBeginX, 50.0f);
}

// A trigger object touched on three frames counts once; after more than
// half a second it counts again.
TEST(TriggerColTrigObjGuard, ATouchCountsOncePerHalfSecond)
{
    CVyrTSCColTrigObjGuard guard;
    EXPECT_FALSE(guard.IsGuarded(5));
    guard.Attach(5, 1000);
    guard.Attach(5, 1016);
    guard.Expire(1033);
    EXPECT_TRUE(guard.IsGuarded(5));
    guard.Expire(1500);
    EXPECT_TRUE(guard.IsGuarded(5)) << "held for 500 ms from the first touch";
    guard.Expire(1501);
    EXPECT_FALSE(guard.IsGuarded(5));
}

// Both agencies age their touched trigger objects by the platform's
// millisecond tick, here driven frame by frame; the game clock, which pauses
// and may be absent, has no say.
TEST(TriggerColTrigObjGuard, BothAgenciesAgeTheirTouchesByThePlatformTick)
{
    struct FrameClock {
        FrameClock()
        {
            vyr_time_detail::num = 1;
            vyr_time_detail::den = 1000;
            vyr_time_detail::frames = 1000;
        }
        ~FrameClock()
        {
            vyr_time_detail::num = 0;
            vyr_time_detail::den = 1;
            vyr_time_detail::frames = 0;
        }
    } clock;
    CVyrTSCQAgency quests;
    CVyrTSCTAgency triggers;
    quests.AttachColTrigObj(5);
    triggers.AttachColTrigObj(5);
    for (const std::uint64_t ms : {1200u, 1500u}) {
        vyr_time_detail::frames = ms;
        quests.Update();
        triggers.Update();
        EXPECT_TRUE(quests.IsColTrigObjGuarded(5)) << ms;
        EXPECT_TRUE(triggers.IsColTrigObjGuarded(5)) << ms;
    }
    vyr_time_detail::frames = 1501;
    quests.Update();
    triggers.Update();
    EXPECT_FALSE(quests.IsColTrigObjGuarded(5));
    EXPECT_FALSE(triggers.IsColTrigObjGuarded(5));
}

// The player triggers' receiver refuses the quests' server-event condition
// and lets the conditions the client knows decide as for quests.
TEST_F(TriggerStepping, TheReceiverRefusesQuestOnlyConditions)
{
    CVyrTSCTRecv recv;
    CVyrTSCTCtrl ctrl;
    ctrl.SetParent(agency);
    sTRUN_PARAM param(&ctrl, agency);
    struct ServerEvent : CQelTSCond {
        unsigned int GetEntityType() const override { return 0x10000006; }
    } serverEvent;
    EXPECT_EQ(recv.Run(&serverEvent, &param), 2u);
    CVyrTSCheckSToCDelivery delivery;
    EXPECT_EQ(recv.Run(&delivery, &param), 2u) << "a quest's delivery check";
    CVyrTSCheckLvl level;
    level.minlvl = 10;
    level.maxlvl = 20;
    EXPECT_EQ(recv.Run(&level, &param), 1u) << "below the minimum";
    level.minlvl = 0;
    EXPECT_EQ(recv.Run(&level, &param), 0u);
}

// A quest's delivery check is not one a player trigger can make: the
// receiver says so in the trigger log each time and refuses it, so the
// trigger takes the container's "no" link.
TEST_F(TriggerStepping, ADeliveryConditionInAPlayerTriggerIsLoggedAsNotSupported)
{
    struct Lines : CQelTSLog {
        CQelTSLog* previous = CQelTSLog::GetRegistered();
        std::vector<std::string> lines;
        Lines() { CQelTSLog::Register(this); }
        ~Lines() override { CQelTSLog::Register(previous); }
        void OnLogEvent(const char* line) override { lines.emplace_back(line ? line : ""); }
    } log;
    agency->GU_TS_Update_Event_Nfy(kDeliveryEvent);
    ExpectStep(kDelivery, 0, 1, "the start");
    Confirm(kDelivery, 0, 1);
    agency->Update();
    ExpectStep(kDelivery, 1, 2, "the refused condition's no link");
    int told = 0;
    for (const std::string& line : log.lines)
        told += line.find("Not supported condition. Info[63,0,1].") != std::string::npos;
    EXPECT_EQ(told, 1) << "one line for the one evaluation";
}

// A dialog answer of another kind than the waiting container's ends the
// trigger, and its log line names this controller's source, for each kind.
TEST_F(TriggerStepping, AWrongDialogAnswerIsLoggedUnderTheTriggerControllersSource)
{
    struct Lines : CQelTSLog {
        CQelTSLog* previous = CQelTSLog::GetRegistered();
        std::vector<std::string> lines;
        Lines() { CQelTSLog::Register(this); }
        ~Lines() override { CQelTSLog::Register(previous); }
        void OnLogEvent(const char* line) override { lines.emplace_back(line ? line : ""); }
    };
    struct Case {
        const char* answer;
        void (*send)(const sTS_KEY& key);
    };
    const Case cases[] = {
        {"user selection", [](const sTS_KEY& key) { CQelSLEventGenerator::QuestUserSelectDialog_Res(true, key, 3); }},
        {"proposal", [](const sTS_KEY& key) { CQelSLEventGenerator::QuestProposalDialog_Res(true, key); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        agency->GU_TS_Update_Event_Nfy(kTalkEvent);
        ExpectStep(kTalk, 0, 1, "the start");
        Confirm(kTalk, 0, 1);
        agency->Update();
        ExpectStep(kTalk, 1, 2, "the action container");
        Confirm(kTalk, 1, 2);
        agency->Update();
        ASSERT_FALSE(seen->narrations.empty());
        const sTS_KEY key = seen->narrations.back().sTSKey;
        Sent();
        Lines log;
        c.send(key);
        int told = 0;
        for (const std::string& line : log.lines)
            told += line.find("Wrong container. Info[CVyrTSContNarration].") != std::string::npos &&
                    line.find("VyrTSCTCtrl") != std::string::npos;
        EXPECT_EQ(told, 1) << "one line, under the trigger controller's source";
        agency->Update();
        EXPECT_EQ(agency->FindTrigger(kTalk), nullptr) << "the error ends the trigger";
        Sent();
    }
}

} // namespace triggerstep_test
