// The avatar's tournament state on its own: the count-downs by the second,
// a finished tournament leaving nothing behind, the join state asked again
// when the avatar's own competition moves on, and the entries kept, changed
// and left.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "core/QelCoreApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// SetUp points this global at the fixture's own generator and TearDown puts the earlier one back,
// so what the tournament state sends ends up in `sender`.
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace qelttolvar_test {

using Bytes = std::vector<std::uint8_t>;
// The same serial goes into the avatar info and into the avatar made in SetUp, so both stand for
// one character.
constexpr std::uint32_t kMe = 10;

class TolvarStateTest : public sltest::ObjectsFixture
{
protected:
    // A failed ASSERT here ends only SetUp. GoogleTest then skips the test body but still runs
    // TearDown, so `avatar` and `tolvar` are never used as null by a test.
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        global.GetAvatarInfo()->uiSerialID = kMe;
        const std::u16string name = u"Aldo";
        // Copies five units, the four letters and the closing zero. The individual entry is later
        // expected to carry this name.
        std::memcpy(global.GetAvatarInfo()->sCharPf.awchName, name.c_str(), (name.size() + 1) * sizeof(char16_t));
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &generator;
        // The frame tick is the core's message, registered by the application.
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kMe, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        tolvar = avatar->GetTolvar();
        ASSERT_NE(tolvar, nullptr);
    }
    // The global must let go of `generator` before the fixture dies with it. The object manager is
    // destroyed while the tick message is still registered, and only then is the message taken
    // away.
    void TearDown() override
    {
        g_pSLPacketGenerator = kept;
        manager.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        SLFixture::TearDown();
    }
    // The payload is taken by value, so a caller may pass a temporary. The message holds only the
    // address of this copy, which dies when Send returns, so a handler must read it during the
    // call.
    template <class Payload>
    static void Send(RWS::CEventId& id, Payload payload)
    {
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
    static void Tick(float seconds)
    {
        RWS::CMsg msg(g_EventUpdateTick, &seconds);
        RWS::_SendMsg(msg);
    }
    static sTOLVAR_UPDATE_STATE_INFO State(std::uint8_t state, std::int32_t countDown, std::uint16_t tag)
    {
        return {.byState = state, .abyReserved = {}, .nCountDown = countDown, .wStateTag = tag};
    }
    // The competition comes first: 0 is the individual one and 1 the team one, the same numbers
    // GetMatchStateInfo takes.
    static SQelEventTolvarUpdateMatchStateNfy Match(std::uint8_t competition, std::uint8_t state,
                                                    std::int32_t countDown)
    {
        return {competition, {.byMatchState = state, .abyReserved = {}, .nCountDown = countDown}};
    }
    // A member record: its value, then its name of 17 units.
    static sTOLVAR_TEAM_POINT_INFO Member(std::uint8_t value, const std::u16string& name)
    {
        // The zeroed record supplies the end of the name, because the copy below leaves the
        // terminator out. A name may have at most 16 units if a zero is to remain within its 17.
        sTOLVAR_TEAM_POINT_INFO m{};
        m.abyData[0] = value;
        std::memcpy(m.abyData + 1, name.data(), name.size() * sizeof(char16_t));
        return m;
    }
    // Puts the avatar in a team of three. The members' records land at 44, 84 and 124 of the
    // registration, 40 bytes apart, and the tests read them there.
    void JoinTeam(std::uint16_t number)
    {
        const sTOLVAR_TEAM_POINT_INFO members[] = {Member(1, u"Aldo"), Member(2, u"Bea"), Member(3, u"Bo")};
        CQelSLEventGenerator::TolvarJoinTeamNfy(0.0f, number, L"Tigres", 3, members);
    }
    // Reads a name of fixed width and cuts it at its first zero, or keeps it whole if there is
    // none. Units(2, 21) covers bytes 2 to 43, the team's name, and so stops right before the
    // first member at 44.
    std::u16string Units(std::size_t at, std::size_t units) const
    {
        std::u16string text(units, u'\0');
        std::memcpy(text.data(), tolvar->GetJoinInfo().abyRegistration + at, units * sizeof(char16_t));
        return text.substr(0, text.find(u'\0'));
    }
    // Copied byte by byte because the offset may be odd: an individual entry has its number at 1.
    std::uint16_t U16(std::size_t at) const
    {
        std::uint16_t v = 0;
        std::memcpy(&v, tolvar->GetJoinInfo().abyRegistration + at, 2);
        return v;
    }
    // Each call empties the recorder, so a result covers only what was sent since the last one.
    // The opcode is the first two bytes, low byte first: 0x43 0x10 gives 4163.
    std::vector<std::uint16_t> Sent()
    {
        std::vector<std::uint16_t> opcodes;
        for (const auto& p : sender.packets)
            opcodes.push_back(static_cast<std::uint16_t>(p[0] | p[1] << 8));
        sender.packets.clear();
        return opcodes;
    }

    CQelSLGlobal global;
    sltest::RecordingSender sender;
    CQelPacketLockManager locks;
    // Takes the addresses of `sender` and `locks`, so both must stay declared above it: members
    // are built in this order and destroyed in reverse.
    CQelSLPacketGenerator generator{&sender, &locks};
    CQelSLPacketGenerator* kept = nullptr;
    CQelSobAvatar* avatar = nullptr;
    // Read only: the tests change the state through messages and event generator calls, never
    // directly.
    const CQelTTolvar* tolvar = nullptr;
};

// A state notice takes all of the state the handler kept in the globals.
TEST_F(TolvarStateTest, TheStateNoticeTakesEveryPartAndTheSecondsGoByOneATick)
{
    // The notice's body from its opcode: the state at 7, the competitions at 18 and 27, the entry at 36.
    Bytes body(36 + sizeof(sTOLVAR_JOIN_INFO), 0);
    // Three different counts, so that a mix-up of the parts would show. Each count lies five bytes
    // after its state byte: 7 and 12, 18 and 23, 27 and 32.
    const std::int32_t main = 100, individual = 50, team = 20;
    body[7] = 2;
    std::memcpy(&body[12], &main, 4);
    body[16] = 33;
    std::memcpy(&body[23], &individual, 4);
    body[27] = 4;
    std::memcpy(&body[32], &team, 4);
    body[36] = 1;
    // The entry's kind, state and result take three bytes before the registration. A value at its
    // byte 243 shows that the copy reaches far beyond the team's name and first members.
    body[36 + 3 + 243] = 9;
    ASSERT_TRUE(global.SetTolvarStateInfo(body));
    // The notice itself is empty, so the globals must be filled before it is sent.
    SQelEventTolvarStateInfoNfy notice{};
    RWS::CMsg msg(g_EventTolvarStateInfoNfy, &notice);
    RWS::_SendMsg(msg);
    EXPECT_EQ(tolvar->GetStateTag(), 33);
    // The unary plus turns a byte into an int, which a failure then prints as a number and not as
    // a character.
    EXPECT_EQ(+tolvar->GetStateInfo().byState, 2);
    EXPECT_EQ(+tolvar->GetMatchStateInfo(1).byMatchState, 4);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 1);
    EXPECT_EQ(+tolvar->GetJoinInfo().abyRegistration[243], 9);

    // 2.5 seconds count as one; the 1.5 kept and 0.1 more make the next, the 0.6 left and 0.3 none.
    struct Step {
        float seconds;
        std::int32_t state, individual, team;
    };
    // The last step adds 0.2 to the 0.9 left over, and 1.1 takes one more second off. A tick takes
    // off at most one second, however long it was, and the three counts move together.
    for (const Step& s :
         {Step{2.5f, 99, 49, 19}, Step{0.1f, 98, 48, 18}, Step{0.3f, 98, 48, 18}, Step{0.2f, 97, 47, 17}}) {
        Tick(s.seconds);
        EXPECT_EQ(+tolvar->GetStateInfo().nCountDown, s.state) << s.seconds;
        EXPECT_EQ(+tolvar->GetMatchStateInfo(0).nCountDown, s.individual) << s.seconds;
        EXPECT_EQ(+tolvar->GetMatchStateInfo(1).nCountDown, s.team) << s.seconds;
    }
}

TEST_F(TolvarStateTest, StatesZeroAndFiveLeaveNothingOfTheLastTournament)
{
    struct Case {
        std::uint8_t state;
        bool cleared;
    };
    // States 3 and 6 are the contrast: 6 shows that clearing is not a matter of every state from 5
    // up.
    for (const Case c : {Case{5, true}, Case{0, true}, Case{3, false}, Case{6, false}}) {
        SCOPED_TRACE(int(c.state));
        // Entered anew for each case, as the case before may have wiped the entry.
        JoinTeam(12);
        Send(g_EventTolvarUpdateMatchStateNfy, Match(0, 7, 30));
        Sent();
        Send(g_EventTolvarUpdateStateNfy, State(c.state, 40, 21));
        const sTOLVAR_JOIN_INFO& join = tolvar->GetJoinInfo();
        EXPECT_EQ(tolvar->GetStateTag(), 21) << "the tag is kept apart from the state";
        // A clearing state is itself stored as 0 with no count, so 5 sent with 40 seconds reads
        // back as 0 and 0.
        EXPECT_EQ(+tolvar->GetStateInfo().byState, c.cleared ? 0 : c.state);
        EXPECT_EQ(+tolvar->GetStateInfo().nCountDown, c.cleared ? 0 : 40);
        EXPECT_EQ(+tolvar->GetMatchStateInfo(0).byMatchState, c.cleared ? 0 : 7);
        // 0xFF stands for no entry, while 0 is a real value in all three fields: the individual
        // kind, a waiting state and a result.
        EXPECT_EQ(join.byJoinKind, c.cleared ? 0xFF : 1);
        EXPECT_EQ(join.byJoinState, c.cleared ? 0xFF : 0);
        EXPECT_EQ(join.byJoinResult, c.cleared ? 0xFF : 0);
        EXPECT_EQ(Units(2, 21), c.cleared ? u"" : u"Tigres");
    }
}

// Only the competition the avatar stands entered in, while its entry waits, asks again.
TEST_F(TolvarStateTest, AMatchStateOfTheAvatarsOwnCompetitionAsksForTheJoinStateAgain)
{
    struct Case {
        const char* what;
        std::function<void()> entry;
        std::uint8_t competition;
        bool asked;
    };
    // An entry's kind uses the competition's numbers, and its state 0 means waiting. In the last
    // case kind and competition are both 0xFF, so comparing them alone would wrongly count as a
    // match.
    const Case cases[] = {
        {"a team entry, the team competition", [this] { JoinTeam(12); }, 1, true},
        {"a team entry, the individual competition", [this] { JoinTeam(12); }, 0, false},
        {"an individual entry, the individual competition", [] { CQelSLEventGenerator::TolvarJoinStateNfy(0, 0, 0); },
         0, true},
        {"a team entry no longer waiting", [] { CQelSLEventGenerator::TolvarJoinStateNfy(1, 1, 0); }, 1, false},
        {"no entry: kind and index 0xFF", [] { CQelSLEventGenerator::TolvarJoinStateNfy(0xFF, 0, 0); }, 0xFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The locks live through the whole test, so one left by an earlier case could otherwise
        // hold back this case's request.
        locks.Unlock(5349);
        c.entry();
        // A copy, not a reference, so that it still holds the old values after the notice.
        const sTOLVAR_UPDATE_MATCH_STATE_INFO before = tolvar->GetMatchStateInfo(1);
        Send(g_EventTolvarUpdateMatchStateNfy, Match(c.competition, 3, 10));
        EXPECT_EQ(Sent(), c.asked ? std::vector<std::uint16_t>{4163} : std::vector<std::uint16_t>{});
        if (c.competition > 1) {
            EXPECT_EQ(std::memcmp(&before, &tolvar->GetMatchStateInfo(1), sizeof before), 0) << "nothing is stored";
        } else {
            // The state is stored whether or not the join state was asked for.
            EXPECT_EQ(+tolvar->GetMatchStateInfo(c.competition).byMatchState, 3);
        }
    }
}

// One entry goes through all the steps in turn, so each block starts from what the one before
// left, and their order matters.
TEST_F(TolvarStateTest, EntriesAreKeptChangedAndLeftAsTheRepliesSay)
{
    // A refused individual entry changes nothing; an accepted one is the avatar's, under its name.
    const sTOLVAR_JOIN_INFO fresh = tolvar->GetJoinInfo();
    // In these replies 500 is success, and 501 serves as the refusal.
    CQelSLEventGenerator::TolvarJoinIndividualRes(501, 103, 1);
    EXPECT_EQ(std::memcmp(&fresh, &tolvar->GetJoinInfo(), sizeof fresh), 0);
    // An individual entry lays out the registration as a flag at 0, a number at 1 and a name at 3.
    // A team entry uses the same bytes differently, with its number at 0 and its name at 2.
    CQelSLEventGenerator::TolvarJoinIndividualRes(500, 103, 7);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 0);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinState, 0);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinResult, 0);
    EXPECT_EQ(+tolvar->GetJoinInfo().abyRegistration[0], 1) << "any flag but 0 is 1";
    EXPECT_EQ(U16(1), 103);
    EXPECT_EQ(Units(3, 17), u"Aldo");
    CQelSLEventGenerator::TolvarLeaveIndividualRes(500);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 0xFF);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinResult, 0xFF);
    // Leaving sets the number to 0xFFFF but keeps the name, unlike leaving a team, which blanks
    // the names too.
    EXPECT_EQ(U16(1), 0xFFFF);
    EXPECT_EQ(Units(3, 17), u"Aldo");

    // A team of three; a leave notice for a name that is no member changes nothing.
    JoinTeam(12);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 1);
    EXPECT_EQ(U16(0), 12);
    EXPECT_EQ(Units(2, 21), u"Tigres");
    const sTOLVAR_JOIN_INFO team = tolvar->GetJoinInfo();
    // "Be" is the start of a member's name and "Beatriz" goes on from one, so only a whole name
    // may match, and an empty one matches nobody. The length printed on failure tells the four
    // apart.
    for (const wchar_t* stranger : {L"Leo", L"Be", L"Beatriz", L""}) {
        CQelSLEventGenerator::TolvarLeaveTeamMemberNfy(stranger);
        EXPECT_EQ(std::memcmp(&team, &tolvar->GetJoinInfo(), sizeof team), 0) << std::wstring(stranger).size();
    }
    CQelSLEventGenerator::TolvarLeaveTeamMemberNfy(L"Bea");
    EXPECT_EQ(Units(44 + 40 + 1, 17), u"") << "Bea's record is cleared";
    EXPECT_EQ(+tolvar->GetJoinInfo().abyRegistration[44 + 40], 0);
    EXPECT_EQ(Units(44 + 1, 17), u"Aldo");
    // The records after a cleared one do not move up: Bo stays at 124.
    EXPECT_EQ(Units(44 + 80 + 1, 17), u"Bo");

    // A smaller team's notice leaves no member of the last one behind.
    const sTOLVAR_TEAM_POINT_INFO two[] = {Member(1, u"Aldo"), Member(4, u"Ana")};
    CQelSLEventGenerator::TolvarJoinTeamNfy(0.0f, 13, L"Leones", 2, two);
    EXPECT_EQ(Units(44 + 40 + 1, 17), u"Ana");
    EXPECT_EQ(Units(44 + 80 + 1, 17), u"");

    // Refused leaves change nothing; leaving the team clears the kind, state, result, number and the rest.
    CQelSLEventGenerator::TolvarLeaveTeamRes(501);
    CQelSLEventGenerator::TolvarLeaveTeamMemberRes(501);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 1);
    CQelSLEventGenerator::TolvarLeaveTeamNfy();
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 0xFF);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinState, 0xFF);
    // The number is cleared to 0xFFFF, the names to zeros.
    EXPECT_EQ(U16(0), 0xFFFF);
    EXPECT_EQ(Units(2, 21), u"");
    EXPECT_EQ(Units(44 + 1, 17), u"");
    // Once out of the team a member's leave notice is not the avatar's concern.
    const sTOLVAR_JOIN_INFO out = tolvar->GetJoinInfo();
    CQelSLEventGenerator::TolvarLeaveTeamMemberNfy(L"Aldo");
    EXPECT_EQ(std::memcmp(&out, &tolvar->GetJoinInfo(), sizeof out), 0);

    // The join state reply counts only when it succeeded; its notice always.
    CQelSLEventGenerator::TolvarJoinStateRes(501, 0, 1, 2);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 0xFF);
    // Kind, state and result get different values, so a swapped pair would show.
    CQelSLEventGenerator::TolvarJoinStateRes(500, 0, 1, 2);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinKind, 0);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinState, 1);
    EXPECT_EQ(+tolvar->GetJoinInfo().byJoinResult, 2);
}

} // namespace qelttolvar_test
