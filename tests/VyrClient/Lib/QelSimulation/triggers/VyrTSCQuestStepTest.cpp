// A quest's life on the client: listed at its NPC, started by an event,
// walked container by container only as the server confirms each step,
// with its dialogs, its goal, its end; and the faults, limits and region
// crossings around it. Real trigger system, avatar, tables and archives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSEntityFastFinder.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/triggers/TriggerWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSScriptWriter.h"

namespace queststep_test {

using vyr_trigger::CTSArchiveWriter;
using vyr_trigger::CTSScriptWriter;

constexpr const char* kKey = "qwertyuiopasdfghjklzxcv";
// Each number is both the script's tid and the name of its entry in Quests(), so 1300 is stored as
// "1300.t". The two case tables below go on with 1311 to 1316 and 1320 to 1323, and the plain
// quests take 100 to 120 and 12000. A new quest needs a number outside all of these.
constexpr std::uint16_t kNpcQuest = 1300, kRegionQuest = 1301, kBrokenQuest = 1302, kLinkQuest = 1303,
                        kMarkedQuest = 1304, kNarratedQuest = 1305, kLoopQuest = 1306, kItemUseQuest = 1307,
                        kScoutQuest = 1308, kRankBattleQuest = 1309, kTutorialQuest = 1310;
// The two item numbers must differ: the power-reading case first raises its event with kUsedItem
// and expects that no quest starts.
constexpr std::uint32_t kUsedItem = 500, kReadingDevice = 501, kRoom = 7;
constexpr std::uint32_t kNpc = 1, kTitle = 71300;

// Start at the NPC, register, come back to it, take the reward, end.
std::string NpcQuest()
{
    // The links name containers by their cid, and the path through this script is 0, 1, 2, 3, 254.
    // The first test asks for and confirms exactly these steps, so a changed cid or link has to be
    // changed there too.
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kNpcQuest).Prop("title", kTitle).Prop("rq", 0);
    w.Open("CQelTSGroup").Prop("gid", 0);
    // The stdiag value comes back as iStartDialog in the NPC's offer, where the test compares it
    // with 555. The no link goes straight to the end, so a failed condition here is not a script
    // fault as it is in BrokenQuest.
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Prop("stdiag", 555);
    w.Open("CVyrTSClickNPC").Prop("npcidx", kNpc).Close();
    w.Open("CVyrTSCheckLvl").Prop("minlvl", 0).Prop("maxlvl", 99).Close();
    w.Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2);
    w.Open("CVyrTSActRegQInfo").Prop("taid", 1).Prop("title", kTitle).Prop("goal", 81300).Close();
    w.Close();
    // The same NPC click that starts the quest is the condition here. Until it comes, updates ask
    // the server for nothing, and the quest is listed at the NPC as running with its goal reached.
    w.Open("CVyrTSContGCond").Prop("cid", 2).Prop("yeslnk", 3).Prop("rm", 1);
    w.Open("CVyrTSClickNPC").Prop("npcidx", kNpc).Close();
    w.Close();
    w.Open("CVyrTSContReward").Prop("cid", 3).Prop("nextlnk", 254).Prop("desc", 91300).Close();
    // This is the one end in these scripts written with type 1, and its test expects the quest to
    // be recorded as cleared and no longer offered afterwards.
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 1).Close();
    w.Close().Close();
    return w.Text();
}

// Starts when the avatar enters the world inside a circle around (0, 0).
std::string RegionQuest()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kRegionQuest).Prop("title", 71301);
    w.Open("CQelTSGroup").Prop("gid", 0);
    // Both links lead to the end, so the step asked of the server is 0 to 254 however the start is
    // judged. What the test looks at is whether the quest starts at all.
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254);
    // World 1, centre (0, 0), radius 10. The test's point (3, 2) lies about 3.6 from the centre
    // and is inside, while (50, 50) lies about 71 away and is outside.
    w.Open("CVyrTSColRgn")
        .Prop("widx", 1)
        .Prop("cct", 1)
        .Prop("crt", 0)
        .Prop("x", 0)
        .Prop("z", 0)
        .Prop("r", 10)
        .Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// A start whose level condition fails and that has nowhere to go then.
std::string BrokenQuest()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kBrokenQuest).Prop("title", 71302);
    w.Open("CQelTSGroup").Prop("gid", 0);
    // No nolnk is written here, and that is the point of the script: the level check below asks
    // for 90 to 99, which the test's avatar does not meet, so the start has no link to follow and
    // the quest goes into error.
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1);
    w.Open("CVyrTSCheckLvl").Prop("minlvl", 90).Prop("maxlvl", 99).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 1).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// An action container with an error link, for the server's warnings.
std::string LinkQuest()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kLinkQuest).Prop("title", 71303);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    // The normal link and the error link lead to different ends, 254 and 2. The test can therefore
    // tell from the target byte of the next step request which of the two was followed.
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 254).Prop("elnk", 2).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 2).Prop("type", 0).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// Registers two places to go and three client timings, then waits at the NPC.
std::string MarkedQuest()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kMarkedQuest).Prop("title", 71304);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 2);
    // The prefixes m0 and m1 number the places. Their ttip values, 900 and 901, are what the
    // listener records for each mark, so they show both that a place was marked and in which
    // order.
    w.Open("CVyrTSActRegQInfo")
        .Prop("taid", 1)
        .Prop("title", 71304)
        .Prop("m0widx", 1)
        .Prop("m0fx", 5)
        .Prop("m0fy", 0)
        .Prop("m0fz", 6)
        .Prop("m0ttip", 900)
        .Prop("m1widx", 1)
        .Prop("m1fx", -3)
        .Prop("m1fy", 0)
        .Prop("m1fz", 2)
        .Prop("m1ttip", 901)
        .Close();
    // The flags hold bits 1, 3 and 8, which is 2 + 8 + 256 = 266. A timing's own data carries its
    // bit number as prefix: 1_nidx is the NPC of bit 1, and the 3_ values are the world and
    // rectangle of bit 3. Bit 8 has no data. The test finds exactly these as the NPC click, region
    // and pre-reward timings.
    w.Open("CVyrTSActRegCTiming")
        .Prop("taid", 2)
        .Prop("rtype", 1)
        .Prop("flags", (1 << 1) | (1 << 3) | (1 << 8))
        .Prop("1_nidx", kNpc)
        .Prop("3_widx", 1)
        .Prop("3_minx", 0)
        .Prop("3_minz", 0)
        .Prop("3_maxx", 10)
        .Prop("3_maxz", 10)
        .Prop("etype", 0)
        .Prop("ntidx", 4242)
        .Close();
    w.Close();
    w.Open("CVyrTSContGCond").Prop("cid", 2).Prop("yeslnk", 3);
    w.Open("CVyrTSClickNPC").Prop("npcidx", kNpc).Close();
    w.Close();
    w.Open("CVyrTSContReward").Prop("cid", 3).Prop("nextlnk", 254).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// A unified narration whose record the tables do not hold.
std::string NarratedQuest()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kNarratedQuest);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    // The ok link and the cancel link lead to different containers, 254 and 2, so the next step
    // request shows which answer the quest took for the narration it could not find.
    w.Open("CVyrTSContUnifiedNarration")
        .Prop("cid", 1)
        .Prop("idx", 999)
        .Prop("oklnk", 254)
        .Prop("cancellnk", 2)
        .Close();
    w.Open("CVyrTSContEnd").Prop("cid", 2).Prop("type", 0).Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// An action container that links to itself.
std::string LoopQuest()
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", kLoopQuest);
    w.Open("CQelTSGroup").Prop("gid", 0);
    // Both links of the start lead into the loop, and there is no end container. This quest can
    // never finish by itself, so it stays with the agency for the rest of the test that starts it.
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 1).Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 1).Close();
    w.Close().Close();
    return w.Text();
}

// A quest whose start waits for one event of the given entity.
std::string StartedBy(int tid, const char* entity, std::initializer_list<std::pair<const char*, int>> props)
{
    CTSScriptWriter w;
    // The title follows from the number, so quest 1307 gets 71307, in line with the titles written
    // out by hand in the scripts above.
    w.Open("CQelTSTrigger").Prop("tid", tid).Prop("title", 70000 + tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254);
    // The entity is opened inside the start container and gets its properties in the order given.
    // The first Close below ends the entity and the second ends the container, so the end
    // container becomes a sibling of the start and not its child.
    w.Open(entity);
    for (const auto& [name, value] : props)
        w.Prop(name, value);
    w.Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// The smallest quest that can run: a start without conditions and an end. It registers no quest
// information, so an error finishes it at the next update, and it sits in its start container
// until the server confirms a step. The band limit, the tutorial order and the wrong dialog
// answers rely on this.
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

// A server-to-client event's update and what it names, against the event the quest holds.
struct SToCUpdateCase {
    // Used only as the trace text, so that a failure inside the loop names its row.
    const char* what;
    std::uint16_t quest;
    // Written into the script as eitype, and compared with the data type the quest reports once
    // the event has started.
    std::uint32_t kind;
    // What the update claims to be for. The event itself is always started for container 1, action
    // 1, so a row goes wrong by differing from that, from its own kind, or from the slots that
    // kind has.
    std::uint8_t container, action, type, slot;
    bool error;
};
// Kind 0 is scripted with three slots, 0 to 2, so slot 1 counts and slot 3 is an error. Kind 4 has
// only slot 0, so slot 1 is already an error there. The last two rows use a slot that exists but
// name the wrong type (1 against kind 0) or the wrong container (2 against 1). Each row has its
// own quest, because an error would otherwise carry over into the next row.
constexpr SToCUpdateCase kSToCUpdates[] = {
    {"a kill count's slot 1", 1311, 0, 1, 1, 0, 1, false},  {"a kill count's slot 3", 1312, 0, 1, 1, 0, 3, true},
    {"a public item's slot 0", 1313, 4, 1, 1, 4, 0, false}, {"a public item's slot 1", 1314, 4, 1, 1, 4, 1, true},
    {"another event type", 1315, 0, 1, 1, 1, 0, true},      {"another container", 1316, 0, 2, 1, 0, 0, true},
};

// Its general-action container holds the server-to-client event.
std::string SToCQuest(int tid, std::uint32_t kind)
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid).Prop("title", 70000 + tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 254);
    w.Open("CVyrTSActSToCEvt").Prop("taid", 1).Prop("eitype", static_cast<int>(kind));
    // The same properties are written for both kinds, all with the value 9. The update later sends
    // a count of 7, so reading back 7 cannot be mistaken for a number from the script.
    for (const char* name : {"idx0", "idx1", "idx2", "cnt0", "cnt1", "cnt2", "nidx0", "rate0"})
        w.Prop(name, 9);
    w.Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// A state action's type and state bits, and what goes to the server when its container is confirmed.
struct TSStateCase {
    const char* what;
    std::uint16_t quest;
    int type, state;
    // Whether a state packet is expected at all. When this is false, setOrClear below is not
    // looked at.
    bool told;
    // The expected byte 5 of the state packet: 0 when the state is set, 1 when it is cleared.
    std::uint8_t setOrClear;
};
// The failed bit is 0x2. Type 1 with that bit is told to the server as a clear even though the
// quest had not failed before. The last two rows each break one half of the rule: type 0 with only
// 0x1, and type 2 with the right bit.
constexpr TSStateCase kTSStates[] = {
    {"type 0 with the failed bit sets it", 1320, 0, 0x2, true, 0},
    {"type 1 with the failed bit clears it", 1321, 1, 0x2, true, 1},
    {"type 0 without the failed bit", 1322, 0, 0x1, false, 0},
    {"another type", 1323, 2, 0x2, false, 0},
};

// Its general-action container holds one state action.
std::string TSStateQuest(int tid, int type, int state)
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid).Prop("title", 70000 + tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 1).Prop("nolnk", 254).Close();
    w.Open("CVyrTSContGAct").Prop("cid", 1).Prop("nextlnk", 254);
    w.Open("CVyrTSActTSState").Prop("taid", 1).Prop("type", type).Prop("state", state).Close();
    w.Close();
    w.Open("CVyrTSContEnd").Prop("cid", 254).Prop("type", 0).Close();
    w.Close().Close();
    return w.Text();
}

// What the quest tells the dialogs and the player.
struct Seen : RWS::CEventHandler {
    // The ids list is a member with its own initializer, so it is already filled when this body
    // runs. Constructor and destructor walk the same list, so an event added there is linked and
    // unlinked without further change, but it is recorded only once HandleEvents has a branch for
    // it.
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
    // Every cast relies on the id tested just before it, since pData carries no type of its own.
    // The branches store values or whole copies and never the pointer, so the tests can read them
    // after the event has been handled.
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventRegQuest_Nfy)
            registered.push_back(static_cast<SQelEventRegQuest_Nfy*>(msg.pData)->sTSKey.tID);
        else if (msg.Id == g_EventQuestRewardDialog_Req)
            rewardDialogs.push_back(*static_cast<SQelEventQuestRewardDialog_Req*>(msg.pData));
        else if (msg.Id == g_EventQuestAcceptReward_Nfy)
            ++acceptedRewards;
        else if (msg.Id == g_EventTSFinished)
            finished.push_back(static_cast<SQelEventTSFinished*>(msg.pData)->tID);
        else if (msg.Id == g_EventSysMsg)
            messages.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg);
        else if (msg.Id == g_EventRegisterQuestPosMark)
            marks.push_back(static_cast<SQelEventRegisterQuestPosMark*>(msg.pData)->uiTooltipTblIdx);
        else if (msg.Id == g_EventUnregisterQuestPosMark)
            ++unmarked;
    }
    std::vector<RWS::CEventId*> ids{
        &g_EventRegQuest_Nfy, &g_EventQuestRewardDialog_Req, &g_EventQuestAcceptReward_Nfy, &g_EventTSFinished,
        &g_EventSysMsg,       &g_EventRegisterQuestPosMark,  &g_EventUnregisterQuestPosMark};
    std::vector<std::uint32_t> marks;
    int unmarked = 0;
    std::vector<std::uint16_t> registered, finished;
    // Kept whole, because the test sends the dialog's own key back as the player's answer.
    std::vector<SQelEventQuestRewardDialog_Req> rewardDialogs;
    std::vector<std::string> messages;
    int acceptedRewards = 0;
};

// Supplies the scripts to the trigger world and listens to what the quests tell the player.
// Sent(), last and Word() come from the base: Sent() returns the opcodes of the packets since the
// previous call and empties the list, while last keeps the bytes of the packets it just returned.
// A bare Sent() therefore throws away what came before, and last must be read before the next
// call.
class QuestStepping : public sltest::TriggerWorld
{
protected:
    ENTRIES Quests() override
    {
        ENTRIES quests{{"1300.t", NpcQuest()},  {"1301.t", RegionQuest()}, {"1302.t", BrokenQuest()},
                       {"1303.t", LinkQuest()}, {"1304.t", MarkedQuest()}, {"1305.t", NarratedQuest()},
                       {"1306.t", LoopQuest()}};
        quests.emplace_back("1307.t", StartedBy(kItemUseQuest, "CVyrTSItemUse", {{"idx", kUsedItem}, {"ttype", 3}}));
        quests.emplace_back("1308.t", StartedBy(kScoutQuest, "CVyrTSScoutUse",
                                                {{"idx", kReadingDevice}, {"tt", 3}, {"tidx", -1}}));
        // The room and the condition value are the same two numbers the test later raises with
        // TSRankBattle; the near miss there changes only the room.
        quests.emplace_back("1309.t", StartedBy(kRankBattleQuest, "CVyrTSRB", {{"idx", kRoom}, {"cond", 2}}));
        quests.emplace_back("1310.t", Plain(kTutorialQuest));
        for (const SToCUpdateCase& c : kSToCUpdates)
            quests.emplace_back(std::to_string(c.quest) + ".t", SToCQuest(c.quest, c.kind));
        for (const TSStateCase& c : kTSStates)
            quests.emplace_back(std::to_string(c.quest) + ".t", TSStateQuest(c.quest, c.type, c.state));
        // Twenty-one quests, 100 to 120: twenty to fill the band and one more to be refused. The
        // wrong-answer test also uses the first four of them.
        for (int tid = 100; tid < 121; ++tid)
            quests.emplace_back(std::to_string(tid) + ".t", Plain(tid));
        quests.emplace_back("12000.t", Plain(12000));
        return quests;
    }
    ENTRIES PlayerTriggers() override { return {{"50.t", Plain(50)}}; }
    ENTRIES ObjectTriggers() override { return {{"90.t", Plain(90)}}; }

    // The listener is made in this hook and not in SetUp, because the avatar already exists when
    // TriggerWorld::SetUp() returns, and a listener made then would miss whatever was raised
    // before.
    void BeforeAvatar() override { seen = std::make_unique<Seen>(); }
    void SetUp() override
    {
        TriggerWorld::SetUp();
        // Without an avatar this gives null, and the assertion then fails the test before its body
        // runs, so the tests can use agency without checking it.
        agency = avatar ? avatar->GetQuestAgency() : nullptr;
        ASSERT_NE(agency, nullptr);
    }
    void TearDown() override
    {
        // The listener unlinks its events in its destructor, so it has to go while the base's
        // world is still up. The other order would unlink after the base had been taken down.
        seen.reset();
        TriggerWorld::TearDown();
    }
    // Plays the server's reply to a step request. The containers are given in the order they are
    // walked, the result is moved to the front for the agency, and 0 means the step succeeded. A
    // target of 0xFF closes the quest.
    void Confirm(std::uint16_t quest, std::uint8_t from, std::uint8_t to, std::uint16_t result = 0)
    {
        agency->GU_Avatar_TS_Confirm_Step(result, quest, from, to);
    }

    std::unique_ptr<Seen> seen;
    // Borrowed from the avatar and never deleted here.
    CVyrTSCQAgency* agency = nullptr;
};

// The NPC offers the quest; clicking it starts the quest, and each later
// step is only asked of the server: the quest moves when the reply comes,
// its actions run then, its goal shows at the NPC, the reward dialog
// answers with the chosen reward, and the end clears it for good.
TEST_F(QuestStepping, AnNpcsQuestRunsFromItsOfferToItsEndOneConfirmedStepAtATime)
{
    const std::vector<sQUEST_INFO>& offer = agency->GetQuestInfoList(eEVENT_GEN_TYPE_CLICK_NPC, kNpc, nullptr);
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(offer[0].sKey.tID, kNpcQuest);
    EXPECT_EQ(offer[0].eProgType, 0) << "a quest to start";
    EXPECT_EQ(offer[0].uiTitle, kTitle);
    EXPECT_EQ(offer[0].iStartDialog, 555);
    EXPECT_TRUE(agency->GetQuestInfoList(eEVENT_GEN_TYPE_CLICK_NPC, 2, nullptr).empty()) << "another NPC";
    EXPECT_TRUE(agency->GetProgressMap().empty()) << "listing starts nothing";
    // Drops whatever was sent while the world was set up, so that the first comparison below sees
    // only the step the click asks for.
    Sent();
    // The NPC's mark asks the same list.
    sNPC_BRIEF brief{};
    brief.tblidx = kNpc;
    sCHARSTATE npcState{};
    npcState.sCharStateBase.byStateID = 2;
    // The creation call returns the general object type, and the quest mark belongs to the NPC
    // class, hence the cast and the null check after it.
    auto* npc = dynamic_cast<CQelSobNpc*>(
        CQelSLEventGenerator::SobNpcCreate(3, 0x300, {0, 0, 0}, {0, 0, 1}, &brief, &npcState, 1, 0));
    ASSERT_NE(npc, nullptr);
    // The mark is worked out while the NPC updates, so each check of it in this test comes after
    // an Update of its own.
    npc->Update(1.1f);
    EXPECT_EQ(npc->GetQuestMark(), 1) << "a quest to start here";

    // A copy of the entry is passed, since offer is a reference to the agency's own list and
    // starting the quest may change that list.
    CQelSLEventGenerator::DoQuest(sQUEST_INFO(offer[0]), eEVENT_GEN_TYPE_CLICK_NPC, kNpc, 1);
    CVyrTSCQCtrl* quest = agency->FindQuest(kNpcQuest);
    ASSERT_NE(quest, nullptr);
    // 4089 is the step request. Byte 5 is the container being left, byte 6 the one asked for, the
    // four bytes from 7 depend on the container, byte 23 is the kind of event that caused the step
    // and the four bytes from 24 are its value.
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][5], 0);
    EXPECT_EQ(last[0][6], 1) << "from the start to its yes link";
    EXPECT_EQ(Word(0, 7), 0xFFFFFFFFu) << "not a shared quest";
    EXPECT_EQ(last[0][23], 0) << "the NPC click travels with the step";
    EXPECT_EQ(Word(0, 24), kNpc);
    EXPECT_TRUE(quest->IsCameraHold());

    // Both the update and the second click would ask for step 0 to 1 again. The request already
    // out has to block them, or the server would get the same step twice.
    agency->Update();
    quest->UT_ClickNPC(kNpc);
    EXPECT_TRUE(Sent().empty()) << "nothing more while the server has not answered";
    EXPECT_FALSE(quest->IsCameraHold()) << "a refused click lets the NPC go";
    EXPECT_EQ(quest->GetCurCont()->GetID(), 0);

    Confirm(kNpcQuest, 0, 1);
    EXPECT_EQ(quest->GetCurCont()->GetID(), 1);
    EXPECT_TRUE(agency->HasEventNPCInProgressQuest(kNpc));
    EXPECT_TRUE(seen->registered.empty()) << "the action container's actions wait for their own step";
    // Container 1 has no condition to wait for, so a plain update is enough to ask for step 1 to
    // 2.
    agency->Update();
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][5], 1);
    EXPECT_EQ(last[0][6], 2);
    // Confirming the step out of container 1 is what runs its actions, so the registration shows
    // up here and not when the container was entered.
    Confirm(kNpcQuest, 1, 2);
    EXPECT_EQ(seen->registered, std::vector<std::uint16_t>{kNpcQuest});
    EXPECT_TRUE(quest->IsQuestInfoRegistered());

    // Waiting at the NPC: nothing is asked until the click, but the goal shows.
    agency->Update();
    agency->Update();
    EXPECT_TRUE(Sent().empty());
    // The state is a set of bits, so single flags are tested with a mask and not by comparing the
    // whole value.
    EXPECT_TRUE(quest->GetCurState() & CVyrTSCQCtrl::kGoalReached);
    const std::vector<sQUEST_INFO>& back = agency->GetQuestInfoList(eEVENT_GEN_TYPE_CLICK_NPC, kNpc, nullptr);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].eProgType, 2) << "running, its goal reached";
    EXPECT_EQ(back[0].sKey.tcID, 2);
    npc->Update(1.1f);
    EXPECT_EQ(npc->GetQuestMark(), 3) << "a running quest's goal reached here";
    CQelSLEventGenerator::DoQuest(sQUEST_INFO(back[0]), eEVENT_GEN_TYPE_CLICK_NPC, kNpc, 1);
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][6], 3);
    Confirm(kNpcQuest, 2, 3);

    agency->Update();
    ASSERT_EQ(seen->rewardDialogs.size(), 1u);
    EXPECT_EQ(seen->rewardDialogs[0].sTSKey.tcID, 3);
    EXPECT_EQ(seen->rewardDialogs[0].uiQuestTitle, kTitle);
    agency->Update();
    EXPECT_EQ(seen->rewardDialogs.size(), 1u) << "one dialog while it waits for the player";
    // The quest now stands in container 3. A key naming container 2 plays an answer to an older
    // dialog, which must be ignored without a packet and without harm to the quest, as the valid
    // answer after it still works.
    sTS_KEY late = seen->rewardDialogs[0].sTSKey;
    late.tcID = 2;
    CQelSLEventGenerator::QuestRewardDialog_Res(true, late, 1);
    EXPECT_TRUE(Sent().empty()) << "an answer for another container came late";
    CQelSLEventGenerator::QuestRewardDialog_Res(true, seen->rewardDialogs[0].sTSKey, 2); // taken, as the dialog sends it
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][6], 254);
    // The same four bytes held 0xFFFFFFFF for the start's step. For a reward container they carry
    // the number given with the answer, here 2.
    EXPECT_EQ(Word(0, 7), 2u) << "the chosen reward";
    Confirm(kNpcQuest, 3, 254);
    EXPECT_EQ(seen->acceptedRewards, 1);

    // The end container also needs its own step: an update asks for 254 to 0xFF, and only the
    // confirmation of that finishes the quest and records it as cleared.
    agency->Update();
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][6], 0xFF) << "the end lets the server close";
    Confirm(kNpcQuest, 254, 0xFF);
    EXPECT_EQ(seen->finished, std::vector<std::uint16_t>{kNpcQuest});
    EXPECT_TRUE(agency->GetCompletedQInfo()->HasBeenClearQuest(kNpcQuest));
    agency->Update();
    EXPECT_EQ(agency->FindQuest(kNpcQuest), nullptr);
    EXPECT_TRUE(agency->GetQuestInfoList(eEVENT_GEN_TYPE_CLICK_NPC, kNpc, nullptr).empty())
        << "cleared and not repeatable";
    npc->Update(1.1f);
    EXPECT_EQ(npc->GetQuestMark(), 0);
}

// Script faults put the quest in error and tell the server; the server's
// warnings follow the action's error link; a full band starts nothing.
TEST_F(QuestStepping, FaultsWarningsAndLimits)
{
    // Starts the quest as an order from the server, with no NPC click or other event, so this
    // start depends on its level condition alone.
    agency->GU_TS_Excute_Trigger(kBrokenQuest);
    CVyrTSCQCtrl* broken = agency->FindQuest(kBrokenQuest);
    ASSERT_NE(broken, nullptr);
    agency->Update();
    EXPECT_TRUE(broken->GetCurState() & eTS_PROG_STATE_ERROR) << "a failing start must have a no link";
    // 4091 is the state packet. Byte 5 says whether a state is set (0) or cleared (1), and byte 6
    // which one: 1 for the error state here, 2 for the failed state in the state action test.
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4091});
    EXPECT_EQ(last[0][5], 0) << "set";
    EXPECT_EQ(last[0][6], 1) << "the error's state value";
    agency->Update();
    EXPECT_EQ(agency->FindQuest(kBrokenQuest), nullptr) << "without quest information it finishes";

    agency->GU_TS_Excute_Trigger(kLinkQuest);
    CVyrTSCQCtrl* linked = agency->FindQuest(kLinkQuest);
    ASSERT_NE(linked, nullptr);
    // This update asks for 0 to 1 and the one after the confirmation asks for 1 to 254. Both
    // requests are then dropped, so the next packet seen can only be the answer to the warning.
    agency->Update();
    Confirm(kLinkQuest, 0, 1);
    agency->Update();
    Sent();
    // The reply names the step that was asked, 1 to 254, but with a warning result. The quest does
    // not move; it asks for 1 to 2 along elnk and shows the player a message.
    Confirm(kLinkQuest, 1, 254, 927);
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][5], 1);
    EXPECT_EQ(last[0][6], 2) << "along the error link";
    EXPECT_NE(std::find(seen->messages.begin(), seen->messages.end(), "DST_QUEST_LINK_ACTION_ERROR"),
              seen->messages.end());
    // This replies to the request along the error link. Unlike 927, the result 969 has no second
    // link to follow and puts the quest in error.
    Confirm(kLinkQuest, 1, 2, 969);
    EXPECT_TRUE(linked->GetCurState() & eTS_PROG_STATE_ERROR) << "an error result";

    // Containers that link in a loop do not hang the facing check.
    agency->GU_TS_Excute_Trigger(kLoopQuest);
    agency->Update();
    // Entering container 1 makes the quest look ahead along its links, and here they lead back to
    // container 1. The test passes only if that search ends.
    Confirm(kLoopQuest, 0, 1);
    ASSERT_NE(agency->FindQuest(kLoopQuest), nullptr);
    EXPECT_EQ(agency->FindQuest(kLoopQuest)->GetCurCont()->GetID(), 1);

    // Twenty ordinary quests fill their band; the second band has its own.
    for (std::uint16_t tid = 100; tid < 120; ++tid)
        agency->GU_TS_Excute_Trigger(tid);
    // The link error message is still in the list, and filling the band may add more. The
    // comparison below is exact, so only what quest 120 causes may remain.
    seen->messages.clear();
    sQUEST_INFO entry;
    // Only the quest number is filled in. The 0xFF fields name no group, container or action, as
    // the quest is not running yet.
    entry.sKey = sTS_KEY{0, 120, 0xFF, 0xFF, 0xFF};
    agency->UT_EventDoQuest(entry, eEVENT_GEN_TYPE_BIND_STONE, 0, nullptr, 0);
    EXPECT_EQ(agency->FindQuest(120), nullptr);
    EXPECT_EQ(seen->messages, std::vector<std::string>{"GAME_TS_WARNING_OVERFLOW_MAX_TS_NUM"});
    entry.sKey.tID = 12000;
    agency->UT_EventDoQuest(entry, eEVENT_GEN_TYPE_BIND_STONE, 0, nullptr, 0);
    EXPECT_NE(agency->FindQuest(12000), nullptr);
}

// The avatar's first place in a world is an entry into it; a quest whose
// start region holds that place starts, and its step carries no event data.
TEST_F(QuestStepping, EnteringAWorldInsideARegionStartsItsQuest)
{
    Sent();
    // The position is given twice for each world because the first call in a new world only leaves
    // the old one and the second counts as the entry. The circle is checked at that entry, so (50,
    // 50) in world 1 starts nothing.
    agency->UT_UpdateAvatarPos(1, 50.0f, 50.0f);
    agency->UT_UpdateAvatarPos(1, 50.0f, 50.0f);
    EXPECT_EQ(agency->FindQuest(kRegionQuest), nullptr) << "entered outside the circle";
    // The point is inside the circle's coordinates, but the world is 2 and the region belongs to
    // world 1. This also makes the avatar leave world 1, so that it can enter it again below.
    agency->UT_UpdateAvatarPos(2, 3.0f, 2.0f);
    agency->UT_UpdateAvatarPos(2, 3.0f, 2.0f);
    EXPECT_EQ(agency->FindQuest(kRegionQuest), nullptr) << "left world 1, entered world 2";
    agency->UT_UpdateAvatarPos(1, 3.0f, 2.0f);
    EXPECT_EQ(agency->FindQuest(kRegionQuest), nullptr) << "the first frame in a world only leaves the old one";
    agency->UT_UpdateAvatarPos(1, 3.0f, 2.0f);
    ASSERT_NE(agency->FindQuest(kRegionQuest), nullptr);
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    // Kind 9 with the value 0xFFFFFFFF stands for no event data. The NPC click in the first test
    // sends kind 0 and the NPC's index in the same places.
    EXPECT_EQ(last[0][23], 9);
    EXPECT_EQ(Word(0, 24), 0xFFFFFFFFu);
}

// The register action's places are marked until the goal is reached; each
// client timing is used up by its own moment only.
TEST_F(QuestStepping, PlacesAreMarkedUntilTheGoalAndEachTimingIsUsedUpByItsMoment)
{
    agency->GU_TS_Excute_Trigger(kMarkedQuest);
    CVyrTSCQCtrl* quest = agency->FindQuest(kMarkedQuest);
    ASSERT_NE(quest, nullptr);
    // The quest is walked to container 2, because the timings are added by the actions of
    // container 1, and those run when step 1 to 2 is confirmed.
    agency->Update();
    Confirm(kMarkedQuest, 0, 1);
    agency->Update();
    Confirm(kMarkedQuest, 1, 2);
    EXPECT_TRUE(quest->HasClientTiming(eREG_C_TIMING_NPC_CLICK));
    EXPECT_TRUE(quest->HasClientTiming(eREG_C_TIMING_ENTER_RGN));
    EXPECT_TRUE(quest->HasClientTiming(eREG_C_TIMING_PRE_REWARD));
    EXPECT_FALSE(quest->HasClientTiming(eREG_C_TIMING_MOB_CLICK));
    agency->Update();
    EXPECT_EQ(seen->marks, (std::vector<std::uint32_t>{900, 901})) << "the two places, in order";
    EXPECT_EQ(quest->GetQuestMarks().size(), 2u) << "its NPC stands nowhere in this world: no NPC mark";
    agency->Update();
    EXPECT_EQ(seen->marks.size(), 2u) << "marked once";

    // The rectangle runs from 0 to 10 on both axes in world 1. The three calls miss by x (10.5),
    // then by world (2), and then hit the corner (10, 0), which shows that the limits themselves
    // count as inside. A miss must leave the timing in place.
    quest->MatchTimingData_EnterRgn(1, 10.5f, 5.0f);
    EXPECT_TRUE(quest->HasClientTiming(eREG_C_TIMING_ENTER_RGN)) << "outside the rectangle";
    quest->MatchTimingData_EnterRgn(2, 10.0f, 0.0f);
    EXPECT_TRUE(quest->HasClientTiming(eREG_C_TIMING_ENTER_RGN)) << "another world";
    quest->MatchTimingData_EnterRgn(1, 10.0f, 0.0f);
    EXPECT_FALSE(quest->HasClientTiming(eREG_C_TIMING_ENTER_RGN)) << "its corner is inside";

    sNPC_BRIEF brief{};
    brief.tblidx = kNpc;
    sCHARSTATE npcState{};
    npcState.sCharStateBase.byStateID = 2;
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 0x301, {0, 0, 0}, {0, 0, 1}, &brief, &npcState, 1, 0);
    ASSERT_NE(npc, nullptr);
    // The event is built here and handed straight to the agency instead of being sent out, so
    // nothing else reacts to the selection.
    SQelEventSobTargetSelect select{npc->GetSerialID(), 1, 1};
    RWS::CMsg selected(g_EventSobTargetSelect, &select);
    agency->HandleEvents(selected);
    EXPECT_FALSE(quest->HasClientTiming(eREG_C_TIMING_NPC_CLICK)) << "selecting the NPC is its moment";

    // The click asks for step 2 to 3, the confirmation enters the reward container, and the update
    // after it opens the dialog and uses up the pre-reward timing.
    quest->UT_ClickNPC(kNpc);
    Confirm(kMarkedQuest, 2, 3);
    agency->Update();
    EXPECT_FALSE(quest->HasClientTiming(eREG_C_TIMING_PRE_REWARD)) << "used as the reward dialog opens";
    EXPECT_EQ(seen->rewardDialogs.size(), 1u);
    EXPECT_EQ(seen->unmarked, 2) << "the goal reached takes the places off";
    EXPECT_TRUE(quest->GetQuestMarks().empty());

    // A failed quest's timings go at its next moment, unused.
    quest->AddClientTimingData(eREG_C_TIMING_QUEST_TITLE_CLICK, nullptr);
    // The failed bit is added to the state the quest already has, so its other flags stay. The
    // call below is not the moment of a title click; the timing goes only because the quest has
    // failed.
    quest->SetCurState(quest->GetCurState() | eTS_PROG_STATE_FAILED);
    quest->MatchTimingData_PostReward();
    EXPECT_FALSE(quest->HasClientTiming(eREG_C_TIMING_QUEST_TITLE_CLICK));
}

// A narration the tables do not hold is told as done at once: the quest goes on by its ok link.
TEST_F(QuestStepping, AUnifiedNarrationWithoutItsRecordGoesOnAtOnce)
{
    agency->GU_TS_Excute_Trigger(kNarratedQuest);
    agency->Update();
    Confirm(kNarratedQuest, 0, 1);
    // Drops the requests for 0 to 1, so that the packet checked below is the one the narration
    // container causes.
    Sent();
    agency->Update();
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][5], 1);
    EXPECT_EQ(last[0][6], 254);
    EXPECT_EQ(agency->GetUnifiedNarration(), nullptr);
}

// Built from the loaded triggers when there is no prepared archive: one
// object mapper per world with an object table, and the 24 others.
TEST_F(QuestStepping, WithoutAPreparedArchiveTheEventMappersAreBuiltFromTheTriggers)
{
    const auto& mappers = main->GetEventMappers();
    EXPECT_EQ(mappers.count("CVyrTSEMNPC"), 1u);
    EXPECT_EQ(mappers.count("CVyrTSEMObject_1"), 1u);
    // The demo world's second record (the party arena) names the same object table.
    EXPECT_EQ(mappers.count("CVyrTSEMObject_1260"), 1u);
    EXPECT_EQ(mappers.count("CVyrTSEMFLink"), 1u);
    // Two object mappers, for worlds 1 and 1260, and the 24 others make 26. Another world record
    // with an object table, or a new kind of mapper, changes this number.
    EXPECT_EQ(mappers.size(), 26u);
    // The demo world spawns no trigger NPC: it keeps no position and no grid.
    EXPECT_EQ(main->FindNPCPosition(1, kNpc), nullptr);
    ASSERT_NE(main->GetEntityFastFinder(), nullptr);
    EXPECT_EQ(main->GetEntityFastFinder()->FindWorldMng(1), nullptr);
}

// Skill and item targets are told by class and table index: NPCs and monsters only.
TEST_F(QuestStepping, OnlyNpcsAndMonstersAreQuestTargets)
{
    sNPC_BRIEF brief{};
    brief.tblidx = kNpc;
    sCHARSTATE npcState{};
    npcState.sCharStateBase.byStateID = 2;
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 0x302, {0, 0, 0}, {0, 0, 1}, &brief, &npcState, 1, 0);
    ASSERT_NE(npc, nullptr);
    SItemUseTargetInfo item;
    EXPECT_TRUE(CVyrTSCMain::ConvertItemUseTargetHandleToInfo(npc->GetSerialID(), item));
    EXPECT_EQ(item.uiClassID, 3u);
    EXPECT_EQ(item.tblIdx, kNpc);
    // Filled with 1 and 2 beforehand, so that the values read below prove that a refused target
    // overwrites both fields with 0xFFFFFFFF and does not just leave them alone.
    SSkillUseTargetInfo skill{1, 2};
    EXPECT_FALSE(CVyrTSCMain::ConvertSkillUseTargetHandleToInfo(avatar->GetSerialID(), skill)) << "the avatar";
    EXPECT_EQ(skill.uiClassID, 0xFFFFFFFFu);
    EXPECT_EQ(skill.tblIdx, 0xFFFFFFFFu);
    EXPECT_FALSE(CVyrTSCMain::ConvertSkillUseTargetHandleToInfo(0x999, skill)) << "no object";
}

// The item used, the power-reading device used, the rank battle and the
// tutorial's order each reach the agency as the client raises them and start
// the quest that waits for them; an event for another item or room starts none.
TEST_F(QuestStepping, ItemUsePowerReadingRankBattleAndTheTutorialEachStartTheirQuest)
{
    // The item-action reply as the item handler hands it on: opcode, user, item at 12.
    auto itemUse = [](std::uint32_t item) {
        // Only the user at offset 2 and the item at offset 12 are filled in; the other bytes stay
        // zero. The numbers are copied in with memcpy because the offsets are those of the packed
        // reply and need not be aligned.
        std::vector<std::uint8_t> reply(17, 0);
        const std::uint32_t user = 10;
        std::memcpy(reply.data() + 2, &user, 4);
        std::memcpy(reply.data() + 12, &item, 4);
        CQelSLEventGenerator::TSItemUse(reply.data(), 0);
    };
    // The near miss is called before the real event. In the other order the quest would already be
    // running, and the check that it was not started would fail. The tutorial's order has no near
    // miss, so its first function is empty.
    struct Case {
        const char* what;
        std::uint16_t quest;
        std::function<void()> other, raise;
    } cases[] = {
        {"an item used", kItemUseQuest, [&] { itemUse(kUsedItem + 9); }, [&] { itemUse(kUsedItem); }},
        {"the power-reading device used", kScoutQuest, [] { CQelSLEventGenerator::TSScoutUse(kUsedItem, 4, 1); },
         [] { CQelSLEventGenerator::TSScoutUse(kReadingDevice, 4, 1); }},
        {"a rank battle", kRankBattleQuest, [] { CQelSLEventGenerator::TSRankBattle(kRoom + 1, 2); },
         [] { CQelSLEventGenerator::TSRankBattle(kRoom, 2); }},
        {"the tutorial's quest order", kTutorialQuest, [] {},
         [] { CQelSLEventGenerator::TLExcuteQuest(kTutorialQuest); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.other();
        EXPECT_EQ(agency->FindQuest(c.quest), nullptr) << "another item or room starts nothing";
        c.raise();
        EXPECT_NE(agency->FindQuest(c.quest), nullptr);
    }
}

// A dialog answer for a container of another kind ends the quest, and its
// log line names the quest controller's source, for each kind of answer.
TEST_F(QuestStepping, AWrongDialogAnswerIsLoggedUnderTheQuestControllersSource)
{
    // Takes the place of the registered log while it lives. The member previous is initialized
    // before the constructor's body registers this object, so it holds the old log, which the
    // destructor puts back. Such objects therefore have to end in the reverse order of their
    // creation.
    struct Lines : CQelTSLog {
        CQelTSLog* previous = CQelTSLog::GetRegistered();
        std::vector<std::string> lines;
        Lines() { CQelTSLog::Register(this); }
        ~Lines() override { CQelTSLog::Register(previous); }
        void OnLogEvent(const char* line) override { lines.emplace_back(line ? line : ""); }
    };
    struct Case {
        const char* answer;
        std::uint16_t quest;
        std::function<void(CVyrTSCQAgency&, const sTS_KEY&)> send;
    };
    // Each kind of answer gets its own plain quest, since the error ends the quest it is sent to.
    // The first three go through the event generator and ignore the agency they are given; the
    // unified narration is told to the agency directly.
    const Case cases[] = {
        {"proposal", 100,
         [](CVyrTSCQAgency&, const sTS_KEY& key) { CQelSLEventGenerator::QuestProposalDialog_Res(true, key); }},
        {"user selection", 101,
         [](CVyrTSCQAgency&, const sTS_KEY& key) { CQelSLEventGenerator::QuestUserSelectDialog_Res(true, key, 254); }},
        {"narration", 102,
         [](CVyrTSCQAgency&, const sTS_KEY& key) { CQelSLEventGenerator::QuestNarrationDialog_Res(true, key); }},
        {"unified narration", 103,
         [](CVyrTSCQAgency& quests, const sTS_KEY& key) { quests.UT_ShowUnifiedNarrationDialog(key, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        agency->GU_TS_Excute_Trigger(c.quest);
        ASSERT_NE(agency->FindQuest(c.quest), nullptr);
        // The update asks for the step out of the start container, but no confirmation follows.
        // The quest stays in container 0, whose class name the log line must show.
        agency->Update();
        Sent();
        Lines log;
        // The key names the container the quest is really in. The answer is refused for the
        // container's kind and not for an old or unknown key, which would be a different case.
        c.send(*agency, sTS_KEY{0, c.quest, 0, 0, 0xFF});
        int told = 0;
        // Both texts must stand in the same line, and matches are counted instead of just looked
        // for, so a message logged twice also fails the test.
        for (const std::string& line : log.lines)
            told += line.find("Wrong container. Info[CVyrTSContStart].") != std::string::npos &&
                    line.find("VyrTSCQCtrl") != std::string::npos;
        EXPECT_EQ(told, 1) << "one line, under the quest controller's source";
        ASSERT_NE(agency->FindQuest(c.quest), nullptr);
        EXPECT_TRUE(agency->FindQuest(c.quest)->GetCurState() & eTS_PROG_STATE_ERROR);
        agency->Update();
        EXPECT_EQ(agency->FindQuest(c.quest), nullptr) << "without quest information the error finishes it";
        Sent();
    }
}

// An update counts only in a slot its event has, for the event and type the
// quest holds; anything else puts the quest in error and tells the server.
TEST_F(QuestStepping, AServerEventUpdateCountsOnlyInASlotOfItsOwnEvent)
{
    for (const SToCUpdateCase& c : kSToCUpdates) {
        SCOPED_TRACE(c.what);
        agency->GU_TS_Excute_Trigger(c.quest);
        CVyrTSCQCtrl* quest = agency->FindQuest(c.quest);
        ASSERT_NE(quest, nullptr);
        // The quest has not been updated or confirmed into container 1. This message alone names
        // the container and action whose event data the quest is to hold, and the update that
        // follows is checked against them.
        agency->GU_Avatar_TS_SToC_Event_Start_NFY(c.quest, 1, 1);
        ASSERT_EQ(quest->GetSToCEvtDataType(), static_cast<eSTOC_EVT_DATA_TYPE>(c.kind));
        Sent();
        uSTOC_EVT_UPDATE_DATA data{};
        data.nCurCount = 7;
        agency->GU_Avatar_TS_SToC_Event_Update_NFY(c.quest, c.container, c.action, c.type, c.slot, data);
        const std::vector<std::uint16_t> sent = Sent();
        // The packet is searched for instead of comparing the whole list, so other packets sent
        // along with it do not matter. Its position in the list is also its index in last.
        const auto told = std::find(sent.begin(), sent.end(), std::uint16_t{4091});
        if (c.error) {
            ASSERT_NE(told, sent.end()) << "the error goes to the server";
            const std::size_t at = static_cast<std::size_t>(told - sent.begin());
            EXPECT_EQ(last[at][5], 0) << "set";
            EXPECT_EQ(last[at][6], 1) << "the error's state value";
            continue;
        }
        EXPECT_EQ(told, sent.end());
        EXPECT_FALSE(quest->GetCurState() & eTS_PROG_STATE_ERROR);
        const uSTOC_EVT_DATA& block = quest->GetSToCEvtBlock().uData;
        // The count is stored according to the kind: kind 4 has a single count of its own, while
        // kind 0 keeps one for each slot, read here at the slot the update named.
        EXPECT_EQ(c.kind == 4 ? block.sPublicItem.nCurCount : block.sCountSlot[c.slot].nCurCount, 7u);
    }
}

// A confirmed state action sets or clears the failed flag only for type 0 or
// 1 with the failed bit, and each change is told to the server.
TEST_F(QuestStepping, AStateActionFailsOrClearsTheQuestOnlyWithTheFailedBit)
{
    for (const TSStateCase& c : kTSStates) {
        SCOPED_TRACE(c.what);
        agency->GU_TS_Excute_Trigger(c.quest);
        ASSERT_NE(agency->FindQuest(c.quest), nullptr);
        agency->Update();
        Confirm(c.quest, 0, 1);
        agency->Update();
        // Drops both step requests. The state action has not run yet at this point; the
        // confirmation below runs it, and a state packet found afterwards comes from that.
        Sent();
        Confirm(c.quest, 1, 254);
        const std::vector<std::uint16_t> sent = Sent();
        const auto told = std::find(sent.begin(), sent.end(), std::uint16_t{4091});
        if (!c.told) {
            EXPECT_EQ(told, sent.end());
            continue;
        }
        ASSERT_NE(told, sent.end());
        const std::size_t at = static_cast<std::size_t>(told - sent.begin());
        EXPECT_EQ(last[at][5], c.setOrClear);
        // Byte 6 is 2 for setting and for clearing alike: it names the state that changes, and
        // only byte 5 tells the direction.
        EXPECT_EQ(last[at][6], 2) << "the failed state's value";
    }
}

} // namespace queststep_test
