// The tournament's entry replies and notices as the game server sends them,
// read by their handlers into the avatar's tournament state; and the join
// state asked again when the avatar's competition moves on.
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "VyrShared/VyrWire/packets/VyrTolvarPackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include <cstring>
#include <string>
#include <vector>

// Feeds tournament replies and notices through the packet dispatcher and checks what they leave in
// the avatar's join record. The fixture puts its own lock manager and packet generator behind the
// two globals, then creates an avatar with serial 70 whose tournament object the tests read.
// Packets travel in as serialized bodies; a request the client makes in answer goes out through
// the generator into the capturing sender. A request without its reply stays locked, so the order
// of dispatches within a test matters.
extern CQelPacketLockManager* g_pPacketLocker;
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace tolvarstatepackets {

using vyr::netpeer::Bytes;

class TolvarStatePacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        keptLocks = g_pPacketLocker;
        g_pPacketLocker = &locks;
        keptGenerator = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &generator;
        API_LinkSLAvatarParts();
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = 70;
        const std::u16string name = u"Aldo";
        // Copies the terminator too: four letters and a zero make 5 units, 10 bytes. The
        // individual entry later takes its name from here.
        std::memcpy(sl.GetAvatarInfo()->sCharPf.awchName, name.c_str(), (name.size() + 1) * sizeof(char16_t));
        // The serial matches the one put in the avatar info above.
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        tolvar = avatar->GetTolvar();
        ASSERT_NE(tolvar, nullptr);
    }
    void TearDown() override
    {
        // Objects go before their manager is destroyed, and both before the globals are put back,
        // so teardown still runs against the fixture's generator and locks.
        sobs.RemoveAllObject();
        sobs.Destroy();
        g_pSLPacketGenerator = keptGenerator;
        g_pPacketLocker = keptLocks;
        ProtocolFixture::TearDown();
    }
    template <class Packet>
    static void Dispatch(const Packet& p)
    {
        const CQelBodyWriter body = p.Body();
        prottest::DispatchExact(Bytes(body.Bytes().begin(), body.Bytes().end()));
    }
    // Lays out a member as one value byte followed at once by the name's UTF-16 units. No
    // terminator is copied and the length is not checked, so the name must fit behind the first
    // byte.
    static STolvarTeamPointRecord Member(std::uint8_t value, const std::u16string& name)
    {
        STolvarTeamPointRecord m;
        m.bytes[0] = value;
        std::memcpy(m.bytes.data() + 1, name.data(), name.size() * sizeof(char16_t));
        return m;
    }
    static sGU_TOLVAR_UPDATE_MATCH_STATE_NFY Match(std::uint8_t competition)
    {
        sGU_TOLVAR_UPDATE_MATCH_STATE_NFY p;
        p.byMatchType = competition;
        p.sMatchStateInfo.byMatchState = 2;
        return p;
    }
    // Takes a byte offset but a length in UTF-16 units. The copy goes through memcpy because names
    // can start at odd offsets, such as 3 or 45. The text ends at the first zero unit, or fills
    // the whole length if there is none.
    std::u16string Units(std::size_t at, std::size_t units) const
    {
        std::u16string text(units, u'\0');
        std::memcpy(text.data(), tolvar->GetJoinInfo().abyRegistration + at, units * sizeof(char16_t));
        return text.substr(0, text.find(u'\0'));
    }
    // Empties the capture as it reads it, so each call reports just what left since the last one.
    std::vector<Bytes> Sent()
    {
        std::vector<Bytes> sent = sender.sent;
        sender.sent.clear();
        return sent;
    }

    CQelSLGlobal sl;
    CQelSobManager sobs;
    CQelPacketLockManager locks;
    CQelPacketLockManager* keptLocks = nullptr;
    prottest::CapturingSender sender;
    // Declared after the sender and the locks it points to, so it is built after them and
    // destroyed before them.
    CQelSLPacketGenerator generator{&sender, &locks};
    CQelSLPacketGenerator* keptGenerator = nullptr;
    CQelSobAvatar* avatar = nullptr;
    const CQelTTolvar* tolvar = nullptr;
};

TEST_F(TolvarStatePacketTest, ATeamEntryAsksItsJoinStateAgainAndLosesOnlyTheMemberWhoLeft)
{
    sGU_TOLVAR_JOIN_TEAM_RES team;
    team.wResultCode = 500;
    team.wValue = 12;
    team.awchTeamName.Set(u"Tigres");
    team.asMember.Add(Member(1, u"Aldo"));
    team.asMember.Add(Member(2, u"Bea"));
    Dispatch(team);
    ASSERT_EQ(tolvar->GetJoinInfo().byJoinKind, 1);
    ASSERT_EQ(tolvar->GetJoinInfo().byJoinState, 0);
    // The team name fills 21 units from byte 2, so the members begin at 2 + 42 = 44. Their records
    // lie 40 bytes apart, each with its name one byte in: 45 for the first, 85 for the second.
    EXPECT_EQ(Units(2, 21), u"Tigres");

    // The team competition moves on: the join state is asked once, and held until its reply.
    Dispatch(Match(1));
    EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes({0x43, 0x10})});
    Dispatch(Match(1));
    EXPECT_TRUE(Sent().empty()) << "the first request still waits for its reply";
    Dispatch(Match(0));
    EXPECT_TRUE(Sent().empty()) << "the individual competition is not the avatar's";

    sGU_TOLVAR_LEAVE_TEAM_MEMBER_NFY left;
    left.awchMemberName.Set(u"Bea");
    Dispatch(left);
    EXPECT_EQ(Units(44 + 1, 17), u"Aldo");
    EXPECT_EQ(Units(44 + 40 + 1, 17), u"");
    // The value byte, 2 when Bea joined, is cleared along with her name.
    EXPECT_EQ(tolvar->GetJoinInfo().abyRegistration[44 + 40], 0);

    sGU_TOLVAR_LEAVE_TEAM_RES leave;
    leave.wResultCode = 500;
    Dispatch(leave);
    // 0xFF stands for no entry, against 0 for an individual and 1 for a team.
    EXPECT_EQ(tolvar->GetJoinInfo().byJoinKind, 0xFF);
    EXPECT_EQ(Units(2, 21), u"");
}

TEST_F(TolvarStatePacketTest, AnIndividualEntryTakesTheAvatarsNameAndOnlyASucceededJoinStateCounts)
{
    sGU_TOLVAR_JOIN_INDIVIDUAL_RES join;
    join.wResultCode = 500;
    join.wValue = 103;
    join.byFlag = 1;
    Dispatch(join);
    // Held by reference, so the checks after each later dispatch see the current state.
    const sTOLVAR_JOIN_INFO& info = tolvar->GetJoinInfo();
    EXPECT_EQ(info.byJoinKind, 0);
    EXPECT_EQ(info.byJoinState, 0);
    EXPECT_EQ(info.byJoinResult, 0);
    EXPECT_EQ(info.abyRegistration[0], 1);
    // The value is stored low byte first after the flag, which puts the name at byte 3 here rather
    // than at 2 as for a team.
    EXPECT_EQ(info.abyRegistration[1] | info.abyRegistration[2] << 8, 103);
    EXPECT_EQ(Units(3, 17), u"Aldo");

    // The reply's three bytes count only when it succeeded.
    struct Reply {
        std::uint16_t result;
        std::uint8_t kind, state, outcome;
    };
    // The failed reply differs from the first in all three bytes, so any one of them leaking
    // through would break the expected 0, 1, 2.
    for (const Reply r : {Reply{500, 0, 1, 2}, Reply{501, 1, 3, 4}}) {
        sGU_TOLVAR_JOIN_STATE_RES reply;
        reply.wResultCode = r.result;
        reply.byValue1 = r.kind;
        reply.byValue2 = r.state;
        reply.byValue3 = r.outcome;
        Dispatch(reply);
        EXPECT_EQ(info.byJoinKind, 0) << r.result;
        EXPECT_EQ(info.byJoinState, 1) << r.result;
        EXPECT_EQ(info.byJoinResult, 2) << r.result;
    }
}

} // namespace tolvarstatepackets
