// The tournament match concept driven by the match events the avatar's
// tournament state passes on: the update step of each match state, the
// music of the states, the teams built from the team information, and who
// may be attacked, targeted with skills and act.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "shared/maths/QelMath.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
// The avatar's serial. TwoTeams puts it on the blue team, and a team information that leaves it
// out makes the avatar a spectator.
constexpr std::uint32_t kMe = 10;

// A team-information payload: the match index fields, the team count, the
// team array's offset and the variable-data block with arrays and names,
// which the payload borrows from this object.
class TeamInfo
{
public:
    // The defaults describe a fighter in the fight without a guild, so {20} is a complete member.
    // State 2 is knocked out and 3 is out of the ring.
    struct Member {
        std::uint32_t serial;
        std::uint8_t state = 1;
        std::u16string name = u"fighter";
        std::u16string guild; // empty: no guild
    };
    struct Team {
        std::uint16_t index;
        std::u16string name;
        std::vector<Member> members;
    };

    // Appends the bytes behind their length and returns where the entry starts, which is what
    // other entries store to refer to it. The offset is 16 bits wide, and two length bytes reach
    // up to 32767.
    std::uint16_t Entry(const Bytes& bytes)
    {
        const auto at = static_cast<std::uint16_t>(m_data.size());
        if (bytes.size() < 128) {
            m_data.push_back(static_cast<std::uint8_t>(bytes.size()));
        } else {
            // The high bit announces a second length byte. 200 becomes 0xC8 and 1: the low seven
            // bits are 72, or 0x48, and 200 >> 7 is 1.
            m_data.push_back(static_cast<std::uint8_t>(0x80 | (bytes.size() & 0x7F)));
            m_data.push_back(static_cast<std::uint8_t>(bytes.size() >> 7));
        }
        m_data.insert(m_data.end(), bytes.begin(), bytes.end());
        return at;
    }
    // The text goes in as UTF-16 units, two bytes each, without a terminator: the entry's length
    // alone says where it ends.
    std::uint16_t Text(const std::u16string& text)
    {
        Bytes bytes(text.size() * 2);
        std::memcpy(bytes.data(), text.data(), bytes.size());
        return Entry(bytes);
    }
    // Low byte first, the order in which the payload's 16-bit fields are read.
    static void Put16(Bytes& b, std::uint16_t v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }

    // Builds from the inside out, because an entry can be referred to only once its offset is
    // known: names first, then the member list, then the team list. The returned bytes hold a
    // pointer into m_block, so this object must stay alive until the message has been handled. A
    // negative claimedTeams means the true count.
    Bytes Payload(Bytes head, const std::vector<Team>& teams, int claimedTeams = -1)
    {
        Bytes array;
        for (const Team& team : teams) {
            Bytes members;
            for (const Member& m : team.members) {
                // 0xFFFF in place of an offset says that there is no guild entry. An empty string
                // would otherwise be stored as an entry of length 0.
                const std::uint16_t guild = m.guild.empty() ? 0xFFFF : Text(m.guild);
                const std::uint16_t name = Text(m.name);
                const std::uint8_t serial[4] = {std::uint8_t(m.serial), std::uint8_t(m.serial >> 8),
                                                std::uint8_t(m.serial >> 16), std::uint8_t(m.serial >> 24)};
                members.insert(members.end(), serial, serial + 4);
                // After the state come the level, 30, and the class, 4, which the test of the
                // teams reads back.
                members.insert(members.end(), {m.state, 30, 4});
                Put16(members, guild);
                Put16(members, 7); // first record count
                // The third count travels ahead of the second. With 7, 9 and 8 in this order the
                // member must end up with 7, 8, 9, so a reader that took them as they come would
                // be noticed.
                Put16(members, 9); // third
                Put16(members, 8); // second
                Put16(members, name);
            }
            const std::uint16_t at = Entry(members);
            const std::uint16_t name = Text(team.name);
            // A team takes eight bytes: index, name offset, a zero, the member count and the
            // offset of the member list.
            Put16(array, team.index);
            Put16(array, name);
            array.insert(array.end(), {0, static_cast<std::uint8_t>(team.members.size())});
            Put16(array, at);
        }
        // The team list is the last entry in the data. That is why cutting a single byte off the
        // end is enough to make it unreadable.
        const std::uint16_t teamsAt = Entry(array);
        m_block.clear();
        Put16(m_block, 0);
        // The block's head is four bytes, and this second half of it is the claimed size of the
        // data. With CutTotal it says less than what really follows.
        Put16(m_block, static_cast<std::uint16_t>(m_data.size() - m_cut));
        m_block.insert(m_block.end(), m_data.begin(), m_data.end());
        const auto count = static_cast<std::uint8_t>(claimedTeams < 0 ? teams.size() : claimedTeams);
        // Taken after the last insert, since a growing vector may move its storage and leave an
        // earlier pointer dangling.
        const auto* block = reinterpret_cast<const sVARIABLE_DATA*>(m_block.data());
        // The match index alone for a minor match, depth and index for the others.
        const auto held = static_cast<std::uint16_t>(m_held ? m_held : m_block.size());
        // The length of `head` picks the structure, so a caller chooses the minor form by passing
        // one byte and the other form by passing two.
        if (head.size() == 1)
            return Bytes_(SQelMinorMatchTeamInfo{head[0], count, teamsAt, block, held});
        return Bytes_(SQelMajorMatchTeamInfo{head[0], head[1], count, teamsAt, block, held});
    }
    // The block claims that many bytes fewer than it holds.
    void CutTotal(std::size_t bytes) { m_cut = bytes; }
    // The notice carried only that many bytes of the block, its head included,
    // whatever its size says: the rest stands for what lay past the body.
    void HeldOnly(std::size_t bytes) { m_held = bytes; }

private:
    // Copies the structure byte for byte, its block pointer included. The block itself is not
    // copied, so the result is good only as long as the TeamInfo it came from.
    template <class T>
    static Bytes Bytes_(const T& payload)
    {
        const auto* b = reinterpret_cast<const std::uint8_t*>(&payload);
        return Bytes(b, b + sizeof payload);
    }
    Bytes m_data;
    Bytes m_block;
    std::size_t m_cut = 0;
    // 0 means no limit, and the payload then gives the whole block's size.
    std::size_t m_held = 0;
};

// Match events reach the concept by the same road in most tests here: Send posts the message, the
// avatar's tournament state receives it, and that state hands it to the match if one is running.
// Enter puts the match in place, and without it the events have nowhere to go.
class MatchTest : public sltest::ObjectsFixture
{
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        global.GetAvatarInfo()->uiSerialID = kMe;
        // The avatar's tournament state passes the match events on.
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kMe, nullptr, 0));
        // The tournament state is part of the avatar's contents. Without them no event would be
        // passed on, so the test stops here.
        ASSERT_TRUE(avatar->IsContentsCreated());
    }
    void TearDown() override
    {
        CQelSoundManager::GetInstance()->Release();
        ObjectsFixture::TearDown();
    }
    // Starts a match of the given type and puts it straight into its running state. The type is
    // set before the state, so the match is already of its kind when it begins to run.
    CQelWorldConceptQVT* Enter(std::uint8_t type)
    {
        concepts.AddWorldPlayConcept(WORLD_PLAY_TOLVAR);
        auto* match = static_cast<CQelWorldConceptQVT*>(concepts.GetWorldConceptController(WORLD_PLAY_TOLVAR));
        match->SetMatchTbl(0xFFFFFFFF);
        match->ChangeQVTType(type);
        match->ChangeState(2);
        return match;
    }
    // The payload is taken by value, which gives the message bytes it may write to and keeps them
    // alive until the send returns.
    static void Send(RWS::CEventId& id, Bytes payload)
    {
        RWS::CMsg msg(id, payload.data());
        RWS::_SendMsg(msg);
    }
    // Twelve bytes with the state in the first and the signed flag in the last four. The bytes
    // between stay zero.
    static Bytes State(std::uint8_t state, std::int32_t flag)
    {
        Bytes b(12);
        b[0] = state;
        std::memcpy(&b[8], &flag, 4);
        return b;
    }
    CQelSobActor* Fighter(std::uint32_t serial, RwV3d at)
    {
        CQelSob* sob = CQelSLEventGenerator::SobPlayerCreate(2, serial, at, {0, 0, 1}, nullptr, nullptr, 0);
        sob->SetPosition(&at);
        return static_cast<CQelSobActor*>(sob);
    }
    // Blue: 20, 21 and the avatar; red: 30, 31 (knocked out), 32 (out of the ring).
    void TwoTeams(RWS::CEventId& id, Bytes head)
    {
        // `info` has to outlive the Send below, because the payload points into its block.
        TeamInfo info;
        Send(id,
             info.Payload(head, {{0, u"Azul", {{20}, {21}, {kMe, 1, u"yo"}}}, {1, u"Rojo", {{30}, {31, 2}, {32, 3}}}}));
    }

    CQelSLGlobal global;
    CQelWorldConcept concepts;
    CQelSobAvatar* avatar = nullptr;
};

// The matches here stand alone, outside `concepts`, and are told their states directly, so no
// message handling is involved.
TEST_F(MatchTest, EachMatchStateChoosesItsUpdateStep)
{
    // The updates are applied in order. `step` and `state` are what the match must show after the
    // last of them.
    struct Case {
        std::uint8_t type;
        std::vector<std::pair<std::uint8_t, std::int32_t>> updates;
        const char* step;
        std::uint8_t state;
    };
    // In {6, 1}, {3, 0} the second update has no flag: the match stays in state 6 with its step
    // and keeps just the flag of 0. A state's meaning depends on the type: 8 finishes a stage in a
    // minor match, the match in a major one, and has no step in a final. The unknown type 7 gets
    // the empty step.
    const Case cases[] = {
        {0, {{1, 1}}, "UpdateState_MinorMatch_WaitMinorMatch", 1},
        {0, {{6, 1}}, "UpdateState_MinorMatch_Stage_Run", 6},
        {0, {{7, 1}}, "UpdateState_Null", 7},
        {0, {{8, 1}}, "UpdateState_MinorMatch_Stage_Finish", 8},
        {0, {{9, 1}, {10, 1}}, "UpdateState_MinorMatch_Match_Finish", 10},
        {0, {{6, 1}, {3, 0}}, "UpdateState_MinorMatch_Stage_Run", 6},
        {1, {{1, 1}}, "UpdateState_MajorMatch_Wait", 1},
        {1, {{7, 1}, {8, 1}}, "UpdateState_MajorMatch_Match_Finish", 8},
        {1, {{9, 1}}, "UpdateState_Null", 9},
        {1, {{10, 1}}, "UpdateState_Null", 10},
        {2, {{8, 1}}, "UpdateState_Null", 8},
        {2, {{9, 1}, {10, 1}}, "UpdateState_FinalMatch_Awarding", 10},
        {2, {{11, 1}}, "UpdateState_Null", 11},
        {7, {{5, 1}}, "UpdateState_Null", 5},
    };
    for (const Case& c : cases) {
        CQelWorldConceptQVT match;
        match.ChangeQVTType(c.type);
        for (auto [state, flag] : c.updates)
            match.ChangeQVTState(state, flag);
        EXPECT_STREQ(match.GetUpdateStateName(), c.step) << "type " << int(c.type) << " to " << int(c.state);
        EXPECT_EQ(match.GetQVTState(), c.state);
        EXPECT_EQ(match.GetQVTStateFlag(), c.updates.back().second);
    }
}

TEST_F(MatchTest, StateUpdatesPlayTheirMusicOnlyWithAFlag)
{
    ASSERT_TRUE(CQelSoundManager::GetInstance()->Init("sound\\"));
    std::vector<int> music;
    sltest::Recorder recorder({&g_EventSoundEventMusic});
    recorder.onMessage = [&music](RWS::CMsg& msg) { music.push_back(*static_cast<unsigned char*>(msg.pData)); };
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
    // Whatever entering the match played is dropped, so the list below holds the music of the
    // state updates alone.
    music.clear();
    CQelGameCameraManager camera;
    camera.Create(); // the standing controller leaves the angles free
    const RwV3d north{0, 0, -1};
    avatar->SetDirection(&north);
    // Five updates produce four codes, so a state may also pass without music of its own.
    for (std::uint8_t s : {3, 5, 6, 8, 9})
        Send(g_EventMinorMatchStateUpdate, State(s, 1));
    EXPECT_EQ(music, (std::vector<int>{20, 21, 24, 25})) << "a solo match";
    EXPECT_FLOAT_EQ(camera.GetYaw(), CQelMath::LineToAngleY(&north)) << "the stage ready resets the camera";
    EXPECT_FLOAT_EQ(camera.GetDist(), 20.0f);
    music.clear();
    // Without a flag the update changes nothing that can be heard or seen: no code is sent and the
    // state stays 9.
    Send(g_EventMinorMatchStateUpdate, State(3, 0));
    EXPECT_TRUE(music.empty());
    EXPECT_EQ(match->GetQVTState(), 9);

    match->ChangeQVTType(CQelWorldConceptQVT::MATCH_FINAL);
    // The temporary lives until the end of the whole statement, so its block is still there while
    // the message is handled.
    Send(g_EventFinalMatchTeamInfo, TeamInfo().Payload({5, 6}, {}));
    EXPECT_EQ(match->GetMatchDepth(), 5);
    EXPECT_EQ(match->GetMatchIndex(), 6);
    Send(g_EventFinalMatchStateUpdate, State(2, 1));
    // The depth of 5 from the team information is overwritten: in a final the states set the depth
    // themselves, to 1 at state 2 and to 0 at state 8.
    EXPECT_EQ(match->GetMatchDepth(), 1) << "the final's own depth";
    Send(g_EventFinalMatchStateUpdate, State(8, 1));
    EXPECT_EQ(match->GetMatchDepth(), 0);
    EXPECT_EQ(music, (std::vector<int>{20, 20}));
}

TEST_F(MatchTest, MatchEventsWithoutTheMatchAreDropped)
{
    sltest::ReportCapture reports;
    // No match was entered, so the avatar's tournament state is the last stop for both events.
    // Each has its own report, and the two texts are spelled differently, so each must be matched
    // to the letter.
    Send(g_EventMinorMatchStateUpdate, State(3, 1));
    Send(g_EventMinorMatchTeamScore, Bytes(4));
    EXPECT_NE(reports.Text().find("CQelTTolvar::HandleEvents : must World concept is valid"), std::string::npos);
    EXPECT_NE(reports.Text().find("CQelTTolvar::HandleEvents : must World conept is valid"), std::string::npos);
}

TEST_F(MatchTest, TheTeamInformationBuildsTeamsAndMembers)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MAJOR);
    sltest::ReportCapture reports;
    TwoTeams(g_EventMajorMatchTeamInfo, {1, 3});
    // The report does not stop the handler: the depth, the index and both teams below are filled
    // in all the same.
    EXPECT_NE(reports.Text().find("CQelWorldConceptQVT::EventHandler_MajorMatchTeamInfo, Invalid Tbldat"),
              std::string::npos);
    EXPECT_EQ(match->GetMatchDepth(), 1);
    EXPECT_EQ(match->GetMatchIndex(), 3);
    ASSERT_NE(match->GetMyTeam(), nullptr);
    // Team index 0 is blue and 1 is red. The avatar is listed in team 0, which makes red the
    // enemy.
    EXPECT_EQ(match->GetMyTeam(), match->GetBlueTeam());
    EXPECT_TRUE(match->MyTeamIsBlue());
    EXPECT_EQ(match->GetEnemyTeam(), match->GetRedTeam());
    EXPECT_EQ(match->GetRedTeam()->wstrTeamName, L"Rojo");
    EXPECT_EQ(match->GetRedTeam()->vecMember.size(), 3u);
    const stTTolvarMember* me = match->FindMember(kMe);
    ASSERT_NE(me, nullptr);
    // The slot is the position in the team's list counted from 0, and the avatar was listed third.
    EXPECT_EQ(me->bySlot, 2);
    EXPECT_EQ(me->wstrName, L"yo");
    EXPECT_TRUE(me->wstrGuildName.empty());
    EXPECT_EQ(me->byLevel, 30);
    EXPECT_EQ(me->byClass, 4);
    EXPECT_EQ((std::vector<int>{me->awRecord[0], me->awRecord[1], me->awRecord[2]}), (std::vector<int>{7, 8, 9}));
    // The member points back at the team that holds it. The next team information replaces both,
    // so `me` must not be used after it.
    EXPECT_EQ(me->pTeam, match->GetBlueTeam());

    // Names: a surrogate pair is one character, at most twenty are kept.
    TeamInfo names;
    // The team's name takes five UTF-16 units but counts as four characters. The member's 26
    // letters end at the twentieth, 't'.
    Send(g_EventMajorMatchTeamInfo,
         names.Payload({0, 0}, {{4, u"\U0001F600abc", {{40, 1, u"abcdefghijklmnopqrstuvwxyz", u"Gremio"}}}}));
    EXPECT_EQ(match->FindMember(kMe), nullptr) << "each information replaces the last";
    // The only team now has index 4 and does not hold the avatar, so there is no own team and the
    // avatar is not blue either.
    EXPECT_EQ(match->GetMyTeamIndex(), CQelWorldConceptQVT::kNoTeam);
    EXPECT_EQ(match->FindTeam(4)->wstrTeamName, std::wstring(L"\U0001F600abc"));
    EXPECT_EQ(match->FindMember(40)->wstrName, L"abcdefghijklmnopqrst");
    EXPECT_EQ(match->FindMember(40)->wstrGuildName, L"Gremio");
    EXPECT_FALSE(match->MyTeamIsBlue());
}

TEST_F(MatchTest, CountsAndOffsetsBeyondTheBlockReadNothingMore)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
    {
        TeamInfo info;
        // The count of nine is not trusted beyond the list's own length, which is eight bytes and
        // so holds one team.
        Send(g_EventMinorMatchTeamInfo, info.Payload({0}, {{0, u"A", {{20}}}}, 9));
        EXPECT_EQ(match->FindTeam(0)->vecMember.size(), 1u) << "nine teams claimed, one present";
    }
    {
        // The block says it is shorter than the team array it holds: no team.
        TeamInfo info;
        info.CutTotal(1);
        Send(g_EventMinorMatchTeamInfo, info.Payload({0}, {{0, u"A", {{20}}}}));
        // Team 0 was there after the block above. An information whose list cannot be read still
        // clears the earlier teams.
        EXPECT_EQ(match->FindTeam(0), nullptr);
    }
    {
        // The block says it holds its team array, but the notice ended before it.
        TeamInfo info;
        // Four bytes of head leave four of data, which end inside the first entry, the member's
        // name. The team list comes much later, so it must not be read although the block's own
        // size covers it.
        info.HeldOnly(8);
        Send(g_EventMinorMatchTeamInfo, info.Payload({0}, {{0, u"A", {{20}}}}));
        EXPECT_EQ(match->FindTeam(0), nullptr);
        EXPECT_EQ(match->FindMember(20), nullptr);
    }
    {
        // A team listed twice: the second replaces the first with its members.
        TeamInfo info;
        // Both entries carry index 0. Players 20 and 21 must go with the first team, or they would
        // be left pointing at a team that is no longer there.
        Send(g_EventMinorMatchTeamInfo, info.Payload({0}, {{0, u"A", {{20}, {21}}}, {0, u"B", {{22}}}}));
        EXPECT_EQ(match->FindTeam(0)->wstrTeamName, L"B");
        EXPECT_EQ(match->FindMember(20), nullptr);
        EXPECT_NE(match->FindMember(22), nullptr);
    }
}

TEST_F(MatchTest, EnemiesSkillTargetsAndActionsFollowTheFightersStates)
{
    CQelWorldConceptQVT* match = Enter(CQelWorldConceptQVT::MATCH_MINOR);
    TwoTeams(g_EventMinorMatchTeamInfo, {0});
    EXPECT_TRUE(match->IsAttackableEnemy(30));
    EXPECT_FALSE(match->IsAttackableEnemy(31)) << "knocked out";
    EXPECT_FALSE(match->IsAttackableEnemy(20)) << "a team mate";
    unsigned int code = 0;
    // The two questions differ on state 2: a knocked-out enemy cannot be attacked but can be the
    // target of a skill. State 3, out of the ring, rules out both skills and the target code
    // below.
    EXPECT_TRUE(match->CanUseSkill(31, code)) << "a knocked-out fighter is still a skill target";
    EXPECT_FALSE(match->CanUseSkill(32, code));
    EXPECT_EQ(code, 1083u);
    // Cleared so that the next check sees a code written by its own call. Having no target at all
    // is refused with the same 1083.
    code = 0;
    EXPECT_FALSE(match->CanUseSkill(0xFFFFFFFF, code));
    EXPECT_EQ(code, 1083u);

    // Four bytes of serial, low byte first, and the new state. Player 30 goes from the fight to
    // knocked out and now gets the answers 31 got above.
    std::uint8_t knocked[5] = {30, 0, 0, 0, 2};
    Send(g_EventMinorMatchPlayerState, Bytes(knocked, knocked + 5));
    EXPECT_FALSE(match->IsAttackableEnemy(30));
    EXPECT_TRUE(match->CanUseSkill(30, code));

    // Without the avatar in a team every fighter in the fight is an enemy.
    TeamInfo spectators;
    Send(g_EventMinorMatchTeamInfo, spectators.Payload({0}, {{0, u"A", {{20}}}, {1, u"B", {{30}, {31, 2}}}}));
    EXPECT_TRUE(match->IsAttackableEnemy(20));
    EXPECT_TRUE(match->IsAttackableEnemy(30));
    EXPECT_FALSE(match->IsAttackableEnemy(31));
    // Both stand at 40 from the avatar. 20 comes first and a tie does not replace it.
    CQelSobActor* nearest = Fighter(20, {0, 0, 40});
    Fighter(30, {40, 0, 0});
    EXPECT_EQ(match->GetNearAttackableEnemy(avatar), nearest) << "equal distances keep the lower serial";
    EXPECT_FALSE(concepts.IsEnemyTargetFromAvatarActor(avatar, 31u));
    EXPECT_TRUE(concepts.IsEnemyTargetFromAvatarActor(avatar, 30u));

    SQelEventMinorMatchTeamScore scores{};
    // Two of the entries are in use. Each is a team's index and its score.
    scores.byCount = 2;
    scores.aTeamScore[0] = {0, 3};
    scores.aTeamScore[1] = {1, 4};
    const auto* b = reinterpret_cast<const std::uint8_t*>(&scores);
    Send(g_EventMinorMatchTeamScore, Bytes(b, b + sizeof scores));
    EXPECT_EQ(match->FindTeam(0)->byScore, 3);
    EXPECT_EQ(match->FindTeam(1)->byScore, 4);
    // A 16-bit team index and the new score. The 9 replaces the 4 and is not added to it.
    std::uint8_t score[] = {1, 0, 9};
    Send(g_EventMinorMatchUpdateScore, Bytes(score, score + 3));
    EXPECT_EQ(match->FindTeam(1)->byScore, 9);

    struct Gate {
        std::uint8_t type, state;
        bool allowed;
    };
    // The open states depend on the type: 1 and 6 for a minor match, 5 for a major match and a
    // final. Type 3 is none of the three and stays shut even in state 5. Within an open state the
    // ten actions are treated alike.
    for (const Gate& g : {Gate{0, 1, true}, Gate{0, 6, true}, Gate{0, 5, false}, Gate{1, 5, true}, Gate{1, 6, false},
                          Gate{2, 5, true}, Gate{2, 1, false}, Gate{3, 5, false}}) {
        // The type goes first, since it decides what the state means. The flag of 1 is needed for
        // the state to be taken over at all.
        match->ChangeQVTType(g.type);
        match->ChangeQVTState(g.state, 1);
        for (unsigned a = 0; a <= 9; ++a)
            EXPECT_EQ(match->IsEnableAction(static_cast<EAvatarAction>(a)), g.allowed)
                << int(g.type) << "/" << int(g.state) << " action " << a;
        EXPECT_FALSE(match->IsEnableAction(static_cast<EAvatarAction>(10)));
    }
    EXPECT_TRUE(match->IsVisiblePCInCinematic());
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_TOLVAR);
    EXPECT_EQ(concepts.GetWorldConceptController(WORLD_PLAY_TOLVAR), nullptr) << "leaving the arena ends it at once";
}

} // namespace

#include "VyrClient/Lib/QelSimulation/core/QelVariableDataReader.h"

namespace {

// Block: u16, u16 data size, data.
Bytes Block(const Bytes& data, std::uint16_t claimed)
{
    // `claimed` is written as it is given and need not match the data, which lets a test make a
    // block that misstates its size.
    Bytes b = {0, 0, std::uint8_t(claimed), std::uint8_t(claimed >> 8)};
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(VariableDataReader, EntriesAreLengthPrefixedAndMustFitTheBlock)
{
    // Two length bytes and 200 of content put the second entry at offset 202. Its length byte and
    // three bytes end at 206, the size of the data.
    Bytes data = {0x80 | (200 & 0x7F), 200 >> 7};
    data.resize(2 + 200, 0x41);
    data.push_back(3);
    data.insert(data.end(), {1, 2, 3});
    const Bytes block = Block(data, static_cast<std::uint16_t>(data.size()));
    const CQelVariableDataReader reader(block.data(), block.size());
    EXPECT_EQ(reader.Entry(0).size(), 200u) << "a two-byte length";
    EXPECT_EQ(reader.Entry(202).size(), 3u);
    // Offset 205 is the last content byte, a 3. Read as a length it asks for three bytes where
    // none are left, so the entry comes back empty instead of short.
    EXPECT_TRUE(reader.Entry(205).empty()) << "length 3 at the last byte runs past the end";
    EXPECT_TRUE(reader.Entry(500).empty());

    // The entry at 202 needs the data up to 206. A claim of 204 ends inside it, even though the
    // bytes are really there.
    const Bytes cut = Block(data, 204);
    EXPECT_TRUE(CQelVariableDataReader(cut.data(), cut.size()).Entry(202).empty()) << "past the size the block claims";
    // 0x85 has the high bit set and so promises a second length byte that the block does not have.
    const Bytes lone = Block({0x85}, 1);
    EXPECT_TRUE(CQelVariableDataReader(lone.data(), lone.size()).Entry(0).empty())
        << "the second length byte is missing";

    // A size that claims more than the body holds is believed only as far as the body goes.
    struct Lie {
        // `held` counts the four bytes of head as well. `size` is the length the entry must have,
        // 0 meaning that it is refused.
        std::uint16_t claimed;
        std::size_t held;
        std::uint16_t offset;
        std::size_t size;
    };
    // The first case holds everything and yields the 3 bytes. After that the body lacks, in turn,
    // the last content byte, the entry's length byte, the second length byte of entry 0, part of
    // the head, and finally everything.
    for (const Lie& lie :
         {Lie{0xFFFF, block.size(), 202, 3}, Lie{0xFFFF, 4 + 205, 202, 0}, Lie{0xFFFF, 4 + 202, 202, 0},
          Lie{0xFFFF, 4 + 1, 0, 0}, Lie{0x7FFF, 3, 0, 0}, Lie{0xFFFF, 0, 0, 0}}) {
        Bytes lying = Block(data, lie.claimed);
        // The extra fives are readable memory, so a reader that went too far would return a
        // non-empty entry instead of crashing.
        lying.resize(lying.size() + 300, 5); // what lay past the body
        EXPECT_EQ(CQelVariableDataReader(lying.data(), lie.held).Entry(lie.offset).size(), lie.size)
            << lie.held << " " << lie.offset;
    }
    // The pointer is checked by itself: a length of 100 does not make a null block readable.
    EXPECT_TRUE(CQelVariableDataReader(nullptr, 100).Entry(0).empty());

    // Text stops at an unpaired surrogate or a zero.
    const Bytes text = Block({8, 'a', 0, 0x00, 0xD8, 'b', 0, 'c', 0, 4, 'x', 0, 0, 0}, 14);
    const CQelVariableDataReader words(text.data(), text.size());
    // The entry holds 'a', the lone surrogate 0xD800, 'b' and 'c'. Text after the break is
    // dropped, not joined on.
    EXPECT_EQ(words.Text(0, 20), L"a");
    // The first entry takes one length byte and eight of content, so the next begins at 9. Its
    // zero unit ends the text after 'x'.
    EXPECT_EQ(words.Text(9, 20), L"x");
}

} // namespace

namespace qelttolvarstate {

// The avatar's tournament state follows the server's notices before the windows read it.
TEST_F(MatchTest, TheAvatarsTournamentStateFollowsTheNotices)
{
    // No match is entered here: the tournament state keeps these notices itself and needs no
    // running concept for them.
    const CQelTTolvar* tolvar = avatar->GetTolvar();
    ASSERT_NE(tolvar, nullptr);
    sTOLVAR_UPDATE_STATE_INFO main{};
    main.byState = 8;
    main.wStateTag = 7; // the tournament's number
    RWS::CMsg mainMsg(g_EventTolvarUpdateStateNfy, &main);
    RWS::_SendMsg(mainMsg);
    EXPECT_EQ(tolvar->GetStateInfo().byState, 8);
    EXPECT_EQ(tolvar->GetStateTag(), 7);
    SQelEventTolvarUpdateMatchStateNfy match{};
    match.byMatchType = 1;
    match.sMatchStateInfo.byMatchState = 4;
    RWS::CMsg matchMsg(g_EventTolvarUpdateMatchStateNfy, &match);
    RWS::_SendMsg(matchMsg);
    // Each match kind has its own slot, so the notice for kind 1 leaves kind 0 at its initial 0.
    EXPECT_EQ(tolvar->GetMatchStateInfo(1).byMatchState, 4);
    EXPECT_EQ(tolvar->GetMatchStateInfo(0).byMatchState, 0);
    // A match kind past the two competitions is ignored.
    match.byMatchType = 2;
    match.sMatchStateInfo.byMatchState = 9;
    RWS::_SendMsg(matchMsg);
    // Still 4 and not 9: a kind that is too large is dropped and not moved to the last slot.
    EXPECT_EQ(tolvar->GetMatchStateInfo(1).byMatchState, 4);
    // An accepted entry is the avatar's individual entry with its number; a refused one changes nothing.
    const sTOLVAR_JOIN_INFO before = tolvar->GetJoinInfo();
    // The first field is the result: 500 is an accepted entry, and 501 here is a refusal. The
    // whole join record is compared afterwards, so even one changed field would show.
    SQelEventTolvarJoinIndividualRes refused{501, 103, 0};
    Send(g_EventTolvarJoinIndividualRes,
         Bytes(reinterpret_cast<std::uint8_t*>(&refused), reinterpret_cast<std::uint8_t*>(&refused) + sizeof refused));
    EXPECT_EQ(std::memcmp(&before, &tolvar->GetJoinInfo(), sizeof before), 0);
    SQelEventTolvarJoinIndividualRes accepted{500, 103, 1};
    Send(g_EventTolvarJoinIndividualRes, Bytes(reinterpret_cast<std::uint8_t*>(&accepted),
                                               reinterpret_cast<std::uint8_t*>(&accepted) + sizeof accepted));
    const sTOLVAR_JOIN_INFO& join = tolvar->GetJoinInfo();
    EXPECT_EQ(join.byJoinKind, 0);
    EXPECT_EQ(join.byJoinState, 0);
    EXPECT_EQ(join.abyRegistration[0], 1);
    // The number is stored as two bytes after the first, low byte first: 103 | 0 << 8 gives 103
    // again.
    EXPECT_EQ(join.abyRegistration[1] | join.abyRegistration[2] << 8, 103);
    // Dropped out.
    Send(g_EventTolvarJoinStateNfy, Bytes{0, 1, 2});
    EXPECT_EQ(tolvar->GetJoinInfo().byJoinState, 1);
    EXPECT_EQ(tolvar->GetJoinInfo().byJoinResult, 2);
}

} // namespace qelttolvarstate
