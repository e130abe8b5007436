// The tournament's entry and prize-winner requests: each leaves as its table
// says, holds the next of its kind until its reply, and leaves again after it.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include <functional>
#include <vector>

// Sends tournament requests through the game packet generator and checks their bytes, their locks
// and their release. The fixture swaps its own lock manager into the global, and a capturing
// sender keeps what leaves. A first send goes out and locks its reply's number; a repeat is held
// until that reply is dispatched. The locks outlive each generator, so every table row has to end
// with its own reply.
extern CQelPacketLockManager* g_pPacketLocker;

namespace tournamentrequests {

namespace np = vyr::netpeer;

class TournamentRequestTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        kept = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        // Put back before the fixture's own lock manager is destroyed, so the global does not
        // outlive what it points to.
        g_pPacketLocker = kept;
        ProtocolFixture::TearDown();
    }

    CQelSLGlobal sl;
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = nullptr;
    prottest::CapturingSender sender;
};

TEST_F(TournamentRequestTest, EachRequestLeavesAndWaitsForItsReply)
{
    struct Request {
        const char* name;
        std::function<ESendResult(CGamePacketGenerator&)> send;
        np::Bytes bytes;
        int reply;
        std::size_t replySize;
        // Chooses which of the lock manager's two queries should report the reply as locked.
        bool individual;
    };
    np::Bytes team = {0x4F, 0x10};
    for (char16_t c : std::u16string(u"Tortugas del Sur, los mejores")) {
        // Stops at 42 bytes, the two opcode bytes and 20 units, which leaves "Tortugas del Sur,
        // lo".
        if (team.size() >= 2 + 2 * 20)
            break;
        team.push_back(static_cast<std::uint8_t>(c));
        // The name is plain ASCII, so the high byte of each unit is zero.
        team.push_back(0);
    }
    // Pads to 44 bytes: the field is 21 units wide and the last one stays zero as the terminator.
    team.resize(2 + 2 * 21, 0);
    const std::vector<Request> requests = {
        {"individual entry",
         [](CGamePacketGenerator& g) { return g.SendTolvarJoinIndividualReq(); },
         {0x52, 0x10},
         5339,
         7,
         false},
        {"team entry's members",
         [](CGamePacketGenerator& g) { return g.SendTolvarJoinTeamInfoReq(); },
         {0x4E, 0x10},
         5341,
         5,
         false},
        {"team entry, the name cut to 20 units",
         [](CGamePacketGenerator& g) { return g.SendTolvarJoinTeamReq(L"Tortugas del Sur, los mejores"); }, team, 5342,
         57, false},
        {"prize winners",
         [](CGamePacketGenerator& g) { return g.SendTolvarPrizeWinnerNameReq(); },
         {0x48, 0x10},
         5355,
         8,
         true},
        {"prize-winning teams",
         [](CGamePacketGenerator& g) { return g.SendTolvarPrizeTeamWinnerNameReq(); },
         {0x7E, 0x10},
         5455,
         8,
         true},
    };
    for (const Request& r : requests) {
        SCOPED_TRACE(r.name);
        sender.sent.clear();
        CGamePacketGenerator generator(&sender);
        EXPECT_EQ(r.send(generator), ESendResult::Sent);
        EXPECT_EQ(r.send(generator), ESendResult::Held);
        // The held request must not have reached the sender.
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0], r.bytes);
        EXPECT_EQ(r.individual ? locks.IsIndividualLock(r.reply) != 0 : locks.IsLock(r.reply) != 0, true);
        // The test fills in no result code, so the release is expected from the reply's arrival
        // alone.
        prottest::DispatchExact(prottest::Body(static_cast<std::uint16_t>(r.reply), r.replySize));
        EXPECT_EQ(r.send(generator), ESendResult::Sent);
        EXPECT_EQ(sender.sent.size(), 2u);
        // Answers the third send as well, so its lock is not left for the next row.
        prottest::DispatchExact(prottest::Body(static_cast<std::uint16_t>(r.reply), r.replySize));
        locks.Update(20.0f);
    }
}

// The winners' two name requests hold each other back no more than their own kind.
TEST_F(TournamentRequestTest, TheTwoNameRequestsAreLockedApart)
{
    CGamePacketGenerator generator(&sender);
    EXPECT_EQ(generator.SendTolvarPrizeWinnerNameReq(), ESendResult::Sent);
    EXPECT_EQ(generator.SendTolvarPrizeTeamWinnerNameReq(), ESendResult::Sent);
    EXPECT_EQ(generator.SendTolvarPrizeWinnerNameReq(), ESendResult::Held);
    // No reply is dispatched in this test, so both locks stand: two requests left and the repeated
    // one did not.
    EXPECT_EQ(sender.sent.size(), 2u);
}

} // namespace tournamentrequests
