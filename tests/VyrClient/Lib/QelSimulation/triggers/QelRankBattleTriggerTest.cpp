// What the player triggers hear of a rank battle: its start, solo or by
// party, and the avatar's side winning, from whichever team the avatar
// stands on; a lost or drawn match says nothing. Real trigger system, demo
// arena table and avatar.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "tests/VyrClient/Lib/QelSimulation/triggers/TriggerWorld.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/trigger/TSScriptWriter.h"

namespace rankbattletrigger_test {

using vyr_trigger::CTSScriptWriter;

// The demo's arenas: one for single fighters, one for parties.
constexpr std::uint32_t kSoloRoom = 80, kPartyRoom = 82, kNoRoom = 0xFFFFFFFF;
constexpr std::uint32_t kMe = 10, kRival = 20;
constexpr std::uint16_t kPartyWinTrigger = 73;

// Starts when a rank battle in that room raises one of the condition bits.
std::string BattleTrigger(int tid, std::uint32_t room, std::uint32_t cond)
{
    CTSScriptWriter w;
    w.Open("CQelTSTrigger").Prop("tid", tid);
    w.Open("CQelTSGroup").Prop("gid", 0);
    w.Open("CVyrTSContStart").Prop("cid", 0).Prop("yeslnk", 254).Prop("nolnk", 254);
    w.Open("CVyrTSRB").Prop("idx", room).Prop("cond", cond).Close();
    w.Close();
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

class RankBattleTriggers : public sltest::TriggerWorld
{
protected:
    ENTRIES Quests() override { return {{"1.t", Plain(1)}}; }
    ENTRIES PlayerTriggers() override { return {{"73.t", BattleTrigger(kPartyWinTrigger, kPartyRoom, 8)}}; }
    ENTRIES ObjectTriggers() override { return {{"90.t", Plain(90)}}; }
    void SetUp() override
    {
        TriggerWorld::SetUp();
        rb = avatar->GetRankBattle();
        ASSERT_NE(rb, nullptr);
        CQelWorldConcept::GetInstance()->AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
        heard = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventTSRankBattle});
        heard->onMessage = [this](RWS::CMsg& msg) {
            const auto& p = *static_cast<const SQelEventTSRankBattle*>(msg.pData);
            got.push_back({p.uiRoomTblidx, p.uiCondFlags});
        };
    }
    void TearDown() override
    {
        heard.reset();
        if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
            concepts->RemoveWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
        TriggerWorld::TearDown();
    }
    static void Join(std::uint32_t room)
    {
        SQelEventRBBoardJoin join{};
        join.uiKind = 0;
        join.uiArena = room;
        RWS::CMsg msg(g_EventRBJoin, &join);
        RWS::_SendMsg(msg);
    }
    // The avatar on its team, the rival on the other.
    static void Teams(std::uint8_t myTeam)
    {
        std::uint8_t entries[12] = {};
        std::memcpy(entries, &kMe, 4);
        entries[4] = myTeam;
        entries[5] = 2;
        std::memcpy(entries + 6, &kRival, 4);
        entries[10] = myTeam == 1 ? 2 : 1;
        entries[11] = 2;
        SQelEventRBBattleTeamInfo info{0, 0, 2, entries, {}, {}};
        RWS::CMsg msg(g_EventRBBattleTeamInfo, &info);
        RWS::_SendMsg(msg);
    }
    static void BattleState(std::uint8_t state)
    {
        std::uint8_t payload[2] = {state, 0};
        RWS::CMsg msg(g_EventRBBattleStateUpdate, payload);
        RWS::_SendMsg(msg);
    }
    static void Finish(std::uint8_t outcome)
    {
        const std::uint8_t result[1] = {outcome};
        SQelEventRBBattleMatchFinish finish{result};
        RWS::CMsg msg(g_EventRBBattleMatchFinish, &finish);
        RWS::_SendMsg(msg);
    }

    struct Heard {
        std::uint32_t room, flags;
        bool operator==(const Heard&) const = default;
    };
    CQelRankBattle* rb = nullptr;
    std::unique_ptr<sltest::Recorder> heard;
    std::vector<Heard> got;
};

TEST_F(RankBattleTriggers, TheStartAndTheAvatarsWinAreHeardWithTheRoomAndItsKind)
{
    struct Case {
        const char* what;
        std::uint32_t room;
        std::uint8_t myTeam, outcome;
        std::uint32_t result;
        std::vector<Heard> heard;
    };
    const Case cases[] = {
        {"a solo win on team 1", kSoloRoom, 1, 1, CQelRankBattle::MATCH_RESULT_WIN, {{kSoloRoom, 1}, {kSoloRoom, 4}}},
        {"a solo win on team 2", kSoloRoom, 2, 2, CQelRankBattle::MATCH_RESULT_WIN, {{kSoloRoom, 1}, {kSoloRoom, 4}}},
        {"a party win on team 2",
         kPartyRoom,
         2,
         2,
         CQelRankBattle::MATCH_RESULT_WIN,
         {{kPartyRoom, 2}, {kPartyRoom, 8}}},
        {"a party loss on team 2", kPartyRoom, 2, 1, CQelRankBattle::MATCH_RESULT_LOSE, {{kPartyRoom, 2}}},
        {"a solo draw", kSoloRoom, 1, 3, CQelRankBattle::MATCH_RESULT_DRAW, {{kSoloRoom, 1}}},
        {"a party draw", kPartyRoom, 2, 3, CQelRankBattle::MATCH_RESULT_DRAW, {{kPartyRoom, 2}}},
        {"no room: a solo battle", kNoRoom, 1, 1, CQelRankBattle::MATCH_RESULT_WIN, {{kNoRoom, 1}, {kNoRoom, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        got.clear();
        Join(c.room);
        Teams(c.myTeam);
        EXPECT_EQ(rb->IsPartyBattle(), c.room == kPartyRoom);
        BattleState(1);
        EXPECT_TRUE(got.empty()) << "waiting is no start";
        BattleState(2);
        Finish(c.outcome);
        EXPECT_EQ(rb->GetMatchResult(), c.result);
        EXPECT_EQ(got, c.heard);
    }
}

// A solo battle's start names the teams after their fighters: the avatar's own, and the first enemy's as its
// object says; an enemy whose object is not in the world is reported and leaves the name as it was.
TEST_F(RankBattleTriggers, ASoloStartNamesTheTeamsAndReportsAnEnemyNotInTheWorld)
{
    Join(kSoloRoom);
    Teams(1);
    rwstest::ReportCapture reports;
    BattleState(2);
    const wchar_t* own = Logic_GetName(avatar);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(rb->GetMyTeamName(), std::wstring(own));
    EXPECT_NE(reports.Text().find("TeamInfo Handle is Null"), std::string::npos) << reports.Text();
    EXPECT_NE(reports.Text().find("CQelRankBattle::HandleEvents : EnemyTeam FirstMember is Null"), std::string::npos)
        << reports.Text();
    EXPECT_TRUE(rb->GetEnemyTeamName().empty());
}

// A party's win in its room starts the trigger waiting for it, and the
// trigger's first step tells the server it came from a rank battle.
TEST_F(RankBattleTriggers, APartyWinStartsTheTriggerThatWaitsForIt)
{
    Join(kPartyRoom);
    Teams(2);
    BattleState(2);
    Sent();
    CVyrTSCTAgency* agency = API_GetTriggerAgency();
    ASSERT_NE(agency, nullptr);
    EXPECT_EQ(agency->FindTrigger(kPartyWinTrigger), nullptr) << "a start is not a win";
    Finish(2);
    ASSERT_NE(agency->FindTrigger(kPartyWinTrigger), nullptr);
    ASSERT_EQ(Sent(), std::vector<std::uint16_t>{4089});
    EXPECT_EQ(last[0][3] | last[0][4] << 8, kPartyWinTrigger);
    EXPECT_EQ(last[0][23], 10) << "the rank battle's event kind";
}

} // namespace rankbattletrigger_test
