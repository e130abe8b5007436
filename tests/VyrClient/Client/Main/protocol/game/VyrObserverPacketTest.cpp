// The game master's tournament requests and replies: each request leaves only
// for a game master, under its reply's lock; each reply frees that lock and
// shows a failure; the match list reaches the linked popup and the bar.
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/VyrObserverLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tools/netpeer/ObserverPackets.h"

#include <functional>
#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace observerpackets {

namespace np = vyr::netpeer;
using prottest::DispatchExact;

class ObserverPacketTest : public prottest::ProtocolFixture
{
protected:
    // After the base has run, the global lock manager is swapped for the test's own, so the locks
    // the generator takes and the handlers free can be read from locks, and none carry over from
    // another test.
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        kept = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        // The match list test links a function of its own; unlinking it here keeps later tests
        // from calling into it.
        Vyr_LinkObserverTolvarInfo(nullptr);
        // The global must stop pointing at locks before the fixture and its members are destroyed.
        g_pPacketLocker = kept;
        ProtocolFixture::TearDown();
    }
    // Takes a byte and not a bool, so a test can also set flags other than 0 and 1.
    void GameMaster(std::uint8_t flag) { sl.GetAvatarInfo()->sCharPf.bIsGameMaster = flag; }

    // How a request is sent, the exact bytes expected from it, and the opcode of its reply, which
    // is also the key of its lock.
    struct Request {
        const char* name;
        std::function<ESendResult(CGamePacketGenerator&)> send;
        np::Bytes bytes;
        int reply;
    };
    // The bytes start with the request's opcode, low byte first: 0x49, 0x10 is 0x1049. Arguments
    // follow as one byte each, so arena enter with 1, 2, 3, 9 makes six bytes.
    static std::vector<Request> Requests()
    {
        return {
            {"server enter",
             [](CGamePacketGenerator& g) { return g.SendGMTolvarServerEnterReq(); },
             {0x49, 0x10},
             5356},
            {"server leave",
             [](CGamePacketGenerator& g) { return g.SendGMTolvarServerLeaveReq(); },
             {0x4A, 0x10},
             5357},
            {"team matches",
             [](CGamePacketGenerator& g) { return g.SendGMTolvarMatchProgressInfoReq(1); },
             {0x4B, 0x10, 1},
             5358},
            {"arena enter",
             [](CGamePacketGenerator& g) { return g.SendGMTolvarMatchArenaEnterReq(1, 2, 3, 9); },
             {0x4C, 0x10, 1, 2, 3, 9},
             5359},
            {"arena leave",
             [](CGamePacketGenerator& g) { return g.SendGMTolvarMatchArenaLeaveReq(); },
             {0x4D, 0x10},
             5360},
        };
    }

    CQelSLGlobal sl;
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = nullptr;
    prottest::CapturingSender sender;
};

// A game master's request leaves as its table says and holds the next until its reply.
TEST_F(ObserverPacketTest, AGameMastersRequestsLeaveUnderTheirReplysLock)
{
    GameMaster(1);
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        // All rows share the sender; it is emptied so that the count of one below means this
        // request alone.
        sender.sent.clear();
        CGamePacketGenerator generator(&sender);
        EXPECT_EQ(r.send(generator), ESendResult::Sent);
        EXPECT_TRUE(locks.IsLock(r.reply));
        // The second send finds the lock taken. The sender still has just one packet afterwards,
        // so a held request does not reach it.
        EXPECT_EQ(r.send(generator), ESendResult::Held);
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0], r.bytes);
        // The match list reply, 5358, gets a body of 8 bytes where the others get 4. Bytes 2 and 3
        // are the result, low byte first, so 0xF4, 0x01 is 0x01F4.
        np::Bytes reply = prottest::Body(static_cast<std::uint16_t>(r.reply), r.reply == 5358 ? 8 : 4);
        reply[2] = 0xF4; // 500
        reply[3] = 0x01;
        DispatchExact(reply);
        EXPECT_FALSE(locks.IsLock(r.reply));
        EXPECT_EQ(r.send(generator), ESendResult::Sent);
        locks.Update(20.0f);
    }
}

// Whatever the screen shows, a character whose flag is not 1 sends none of them.
TEST_F(ObserverPacketTest, ANormalCharacterSendsNoneOfThem)
{
    // 2 and 255 would pass a mere test for non-zero; they show that the flag has to be exactly 1.
    for (std::uint8_t flag : {0, 2, 255}) {
        GameMaster(flag);
        for (const Request& r : Requests()) {
            SCOPED_TRACE(std::string(r.name) + " flag " + std::to_string(flag));
            CGamePacketGenerator generator(&sender);
            // Failed, not Held: the request is turned down without taking the lock, which would
            // otherwise wait for a reply to something that was never sent.
            EXPECT_EQ(r.send(generator), ESendResult::Failed);
            EXPECT_FALSE(locks.IsLock(r.reply));
        }
    }
    // The sender is not cleared in the loops, so this covers all fifteen attempts, three flags
    // times five requests.
    EXPECT_TRUE(sender.sent.empty());
}

// A failed reply shows its own key; a success shows nothing.
TEST_F(ObserverPacketTest, TheResultRepliesShowOnlyAFailureUnderTheirKey)
{
    sltest::Recorder recorder({&g_EventSysMsg});
    std::vector<std::string> alarms;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        alarms.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    // 500 is the success result. The match list reply is left to its own test, as it also carries
    // a list and moves the bar.
    for (const np::Bytes& ok : {np::GMTolvarServerEnterRes(500), np::GMTolvarServerLeaveRes(500),
                                np::GMTolvarMatchArenaEnterRes(500), np::GMTolvarMatchArenaLeaveRes(500)})
        DispatchExact(ok);
    EXPECT_TRUE(alarms.empty());
    for (const np::Bytes& failed : {np::GMTolvarServerEnterRes(60000), np::GMTolvarServerLeaveRes(60000),
                                    np::GMTolvarMatchArenaEnterRes(60000), np::GMTolvarMatchArenaLeaveRes(60000)})
        DispatchExact(failed);
    // The exact comparison also shows that each failure raises one alarm, in the order of the
    // dispatches.
    EXPECT_EQ(alarms,
              (std::vector<std::string>{"GU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES", "GU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES",
                                        "GU_TOLVAR_GM_MATCH_ARENA_ENTER_RES", "GU_TOLVAR_GM_MATCH_ARENA_LEAVE_RES"}));
}

namespace {
struct SeenList {
    std::uint8_t type = 0, stage1 = 0, stage2 = 0, count = 0;
    std::vector<std::uint8_t> firstBytes;
};
// TakeList is linked as a plain function and has no parameter for a context, so what it sees goes
// into globals. They outlive a test, which is why the test sets g_lists back itself.
SeenList g_seenList;
int g_lists = 0;
void TakeList(std::uint8_t type, std::uint8_t stage1, std::uint8_t stage2, std::uint8_t count,
              const std::uint8_t* states)
{
    ++g_lists;
    g_seenList = {type, stage1, stage2, count, {}};
    // The states lie end to end, 91 bytes for each match. With a count of 3 the bytes at 0, 91 and
    // 182 are taken, so a wrong record size would show as wrong first bytes.
    for (std::uint8_t i = 0; i < count; ++i)
        g_seenList.firstBytes.push_back(states[i * 91]);
}
} // namespace

// The match list enables the bar first, whatever its result; a success goes to
// the popup and opens its list by the match type; a failure shows its key.
TEST_F(ObserverPacketTest, TheMatchListEnablesTheBarThenReachesThePopupOrShowsItsFailure)
{
    Vyr_LinkObserverTolvarInfo(&TakeList);
    g_lists = 0;
    sltest::Recorder recorder({&g_EventObserverMenu, &g_EventSysMsg});
    std::vector<std::string> seen;
    recorder.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSysMsg) {
            seen.push_back("alarm " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            return;
        }
        const auto* m = static_cast<const SVyrEventObserver*>(msg.pData);
        // The mark is added if TakeList has already run, which turns the order of list and menu
        // message into text that can be compared.
        seen.push_back("menu " + std::to_string(m->byEventType) + " " + std::to_string(m->uiParam2) +
                       (g_lists ? " listed" : ""));
    };
    // No request is sent here, so the lock is taken by hand to show that the reply frees it.
    locks.Lock(5358);
    DispatchExact(np::GMTolvarMatchProgressInfoRes(500, 1, 2, 4, {{7, 0}, {8, 1}, {9, 2}}));
    EXPECT_FALSE(locks.IsLock(5358));
    EXPECT_EQ(g_seenList.type, 1);
    EXPECT_EQ(g_seenList.stage1, 2);
    EXPECT_EQ(g_seenList.stage2, 4);
    EXPECT_EQ(g_seenList.firstBytes, (std::vector<std::uint8_t>{7, 8, 9}));
    // Without this the next menu message would carry the mark left by the first reply.
    g_lists = 0;
    DispatchExact(np::GMTolvarMatchProgressInfoRes(60000, 0, 0, 0, {}));
    EXPECT_EQ(g_lists, 0);
    // The success gives menu 6 unmarked, then menu 7 with the match type 1 and the mark, so the
    // list arrived between the two. The failure gives menu 6 and its alarm, but no menu 7.
    EXPECT_EQ(seen, (std::vector<std::string>{"menu 6 4294967295", "menu 7 1 listed", "menu 6 4294967295",
                                              "alarm GU_TOLVAR_GM_MATCH_PROGRESS_INFO_RES"}));
}

} // namespace observerpackets
