// The avatar's time-machine quest record: the server's progress kinds, the
// run's start in a time-machine world and its reset when the concept ends;
// and the community agent it is, which sorts only the list of its type.
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "shared/tables/TimeQuestTable.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TableFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qelsltmqtest {

// Gives the record a quest table with the single row 3 and drives it by handing messages straight
// to HandleEvents. The helpers differ in what they fill: Kind and the two state helpers send a
// message, while InWorld and InWorldRecord only prepare the avatar's information for the next
// start.
class TimeMachineQuestRecordTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        ASSERT_TRUE(testtables::WriteTable("CTimeQuestTable", (tmp.Path() / "table_timequest_data").string(),
                                           {{"Tblidx"}, {{"3"}}}));
        ASSERT_TRUE(testtables::LoadTables(tables, {{CTableContainer::TABLE_TIMEQUEST, "table_timequest_data"}},
                                           tmp.Path().string()));
        // The table pointer is set before Create and cleared in TearDown only after Destroy, so
        // the record never works without its table.
        g_pTableContainer = &tables;
        vur.Create();
    }
    void TearDown() override
    {
        vur.Destroy();
        g_pTableContainer = nullptr;
        SLFixture::TearDown();
    }
    // The message carries just a pointer, so the payload has to live until HandleEvents returns.
    void Send(RWS::CEventId& id, void* payload)
    {
        RWS::CMsg msg(id, payload);
        vur.HandleEvents(msg);
    }
    void Kind(std::uint32_t kind, std::uint32_t value)
    {
        SQelEventVUR e{kind, 0xFFFFFFFF, value, nullptr};
        Send(g_EventVUR, &e);
    }
    void ClientState(EWorldPlayConcept worldConcept, std::uint32_t state)
    {
        SQelEventVURServerState e{worldConcept, state};
        Send(g_EventVURCleintState, &e);
    }
    void ConceptState(EWorldPlayConcept worldConcept, std::uint32_t state)
    {
        SQelEventChangeWorldConceptState e{worldConcept, state};
        Send(g_EventChangeWorldConceptState, &e);
    }
    void InWorld(std::uint8_t rule, std::uint32_t index)
    {
        sWORLD_INFO& world = global.GetAvatarInfo()->sWorldInfo;
        world.byRuleType = rule;
        world.dwRuleIndex = index;
    }
    // The world as the world information packet leaves it: the fields read
    // out, and the record kept whole.
    void InWorldRecord(const sWORLD_RECORD& record)
    {
        InWorld(record.byRuleType, record.dwRuleIndex);
        // The difficulty, the byte before it and the countdown reach the avatar's information only
        // through these bytes, since InWorld fills in the rule type and index alone. A start that
        // is to take those values needs InWorldRecord.
        const auto bytes = Vyr_RecordBytes<VYR_WORLD_RECORD_SIZE>(record);
        std::copy(bytes.begin(), bytes.end(), global.GetAvatarInfo()->abyWorldRecord);
    }

    // The order counts at the end: members are destroyed from the last to the first, so vur goes
    // before the globals and the tables, and the folder goes last.
    TempFolder tmp{"vyr_tmq_", TempFolder::Stay};
    CTableContainer tables;
    CQelSLGlobal global;
    CQelVUR vur;
};

TEST_F(TimeMachineQuestRecordTest, TheServersKindsAreKeptOrRelayedAsNotices)
{
    sltest::Recorder notices({&g_EventVURNotify});
    std::vector<std::pair<std::uint32_t, std::uint32_t>> relayed;
    notices.onMessage = [&](RWS::CMsg& msg) {
        const auto& n = *static_cast<const SQelEventVURNotify*>(msg.pData);
        relayed.emplace_back(n.uiKind, n.uiValue);
    };
    // Kinds 0, 1, 3, 4 and 5 are passed on with their values unchanged; the other six raise no
    // notice. Kinds 6 and 7 bring milliseconds that are kept as seconds with the rest cut off:
    // 1999 becomes 1 and 60000 becomes 60.
    const struct {
        std::uint32_t kind, value;
    } kinds[] = {{0, 1}, {1, 11}, {2, 22}, {3, 33}, {4, 1250}, {5, 55}, {6, 1999}, {7, 60000}, {8, 1}, {9, 1}, {10, 7}};
    for (const auto& k : kinds)
        Kind(k.kind, k.value);
    EXPECT_EQ(relayed,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 1}, {1, 11}, {3, 33}, {4, 1250}, {5, 55}}));
    EXPECT_EQ(vur.GetCountDown(), 1u);
    EXPECT_EQ(vur.GetFirstTime(), 1) << "whole seconds";
    EXPECT_EQ(vur.GetSecondTime(), 60);
    EXPECT_EQ(vur.GetFirstReward(), 1u);
    EXPECT_EQ(vur.GetSecondReward(), 1u);
    vur.Update(5.0f);
    EXPECT_EQ(vur.GetBonusTime(), 0.0f) << "never below 0";
    EXPECT_EQ(vur.GetLimitTime(), 0.0f);
}

TEST_F(TimeMachineQuestRecordTest, ARunTakesItsWorldsQuestRecordAndTheConceptsEndClearsIt)
{
    // Rule type 6 is the one whose index leads to a quest record here, and 3 is the table's only
    // row.
    InWorld(6, 3);
    ClientState(WORLD_PLAY_TIME_MACHINE, 2);
    EXPECT_EQ(vur.GetTMQTable(), nullptr) << "state 2 starts nothing";
    ClientState(WORLD_PLAY_TIME_MACHINE, 1);
    ASSERT_NE(vur.GetTMQTable(), nullptr);
    EXPECT_EQ(vur.GetTMQTable()->tblidx, 3u);
    // Kept to compare the pointer itself later: a fresh lookup that ended elsewhere would show.
    const sTIMEQUEST_TBLDAT* record = vur.GetTMQTable();

    // The table has no row 4, so a start that followed this world would lose the record it has.
    InWorld(1, 4);
    ClientState(WORLD_PLAY_TIME_MACHINE, 0);
    EXPECT_EQ(vur.GetTMQTable(), record) << "another world rule keeps the record";
    ClientState(WORLD_PLAY_TUTORIAL, 0);
    EXPECT_EQ(vur.GetTMQTable(), record);

    // The stage, the board and the reward are filled first so that the end has something to clear.
    // The second board handle is ignored while the first is held.
    vur.SetStage(4);
    vur.SetBoardHandle(0x51);
    vur.SetBoardHandle(0x52);
    Kind(8, 1);
    // The right state with the wrong concept, then the right concept with the wrong state: the
    // reset needs both, the time machine and state 3.
    ConceptState(WORLD_PLAY_QWXJ, 3);
    EXPECT_EQ(vur.GetStage(), 4) << "another concept's end";
    ConceptState(WORLD_PLAY_TIME_MACHINE, 2);
    EXPECT_EQ(vur.GetStage(), 4);
    ConceptState(WORLD_PLAY_TIME_MACHINE, 3);
    EXPECT_EQ(vur.GetTMQTable(), nullptr);
    EXPECT_EQ(vur.GetStage(), CQelVUR::kNone);
    EXPECT_EQ(vur.GetDifficulty(), CQelVUR::kNone);
    EXPECT_EQ(vur.GetFirstReward(), 0u);
    EXPECT_EQ(vur.GetBoardHandle(), 0x51u) << "the first board keeps its NPC through the end";
    EXPECT_EQ(vur.GetAgentType(), COMMUNITY_AGENT_NONE);
}

TEST_F(TimeMachineQuestRecordTest, ARunTakesTheDifficultyTheByteBeforeItAndTheCountdownFromTheWorldRule)
{
    // The values are kept as they come, with no check of their range, even 0x51 and 0xFE. In the
    // middle rows the two bytes differ, so swapping them would show.
    const struct {
        std::uint8_t value2, difficulty, countdown;
    } rules[] = {{0, 0, 0}, {7, 2, 1}, {0x51, 1, 0}, {0xFE, 0xFE, 1}};
    // No concept ends between the rows, so each start has to overwrite what the last one left. The
    // countdown goes 0, 1, 0, 1, which shows that a start can also take it back.
    for (const auto& r : rules) {
        sWORLD_RECORD record;
        record.byRuleType = 6;
        record.dwRuleIndex = 3;
        record.byRuleValue2 = r.value2;
        record.byDifficulty = r.difficulty;
        record.bCountdown = r.countdown;
        InWorldRecord(record);
        ClientState(WORLD_PLAY_TIME_MACHINE, 1);
        EXPECT_EQ(vur.GetDifficulty(), r.difficulty) << int(r.difficulty);
        EXPECT_EQ(vur.GetSecondRuleValue(), r.value2) << int(r.value2);
        EXPECT_EQ(vur.GetCountDown(), r.countdown) << int(r.countdown);
        EXPECT_EQ(vur.GetAgentType(), COMMUNITY_AGENT_NONE);
    }
    // Its difficulty of 3 must not get through: the values expected below, 0xFE and 1, are those
    // of the last row.
    sWORLD_RECORD other;
    other.byRuleType = 1;
    other.byDifficulty = 3;
    InWorldRecord(other);
    ClientState(WORLD_PLAY_TIME_MACHINE, 0);
    EXPECT_EQ(vur.GetDifficulty(), 0xFEu) << "another rule type keeps the run's values";
    EXPECT_EQ(vur.GetCountDown(), 1u);
}

// The party as a list sorted by name: the agent sorts it only while it acts for the party.
TEST_F(TimeMachineQuestRecordTest, TheAgentSortsOnlyTheListOfItsType)
{
    CQelSLCommunityGroup party;
    // Zed is added first, so he leads until an upward sort by name really happens and brings Ana
    // to the front.
    for (auto [key, name] : {std::pair{1u, L"Zed"}, {2u, L"Ana"}}) {
        auto member = std::make_unique<sCommunityMember>();
        std::wcscpy(member->wszMemberName, name);
        ASSERT_TRUE(party.AddMember(key, std::move(member)));
    }
    const auto first = [&] { return std::wstring((*party.Begin())->wszMemberName); };
    QelSLCommunityAgent agent;
    EXPECT_EQ(agent.GetAgentType(), COMMUNITY_AGENT_NONE);
    // The party is the first of the four groups and the other three are null, so a sort for one of
    // those types has to cope with having no list.
    agent.Create(COMMUNITY_AGENT_NONE, {&party, nullptr, nullptr, nullptr});
    agent.Sort(0, 1);
    EXPECT_EQ(first(), L"Zed") << "no type sorts nothing";
    agent.SetAgentType(static_cast<eCommunityAgentType>(4));
    agent.Sort(0, 1);
    EXPECT_EQ(first(), L"Zed");
    agent.SetAgentType(COMMUNITY_AGENT_PARTY);
    agent.Sort(0, 1);
    EXPECT_EQ(first(), L"Ana");
    agent.SetAgentType(COMMUNITY_AGENT_GUILD);
    EXPECT_EQ(agent.GetAgentType(), COMMUNITY_AGENT_GUILD) << "a type already set is replaced, with a line";
    // A downward sort that reached the party would bring Zed back to the front, so Ana still
    // leading shows that the party's list was left alone.
    agent.Sort(0, 0);
    EXPECT_EQ(first(), L"Ana") << "no guild group is handed over";
}

} // namespace qelsltmqtest
