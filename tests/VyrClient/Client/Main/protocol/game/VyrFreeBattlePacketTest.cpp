// The free battle's replies: a challenge asks the player and keeps the
// challenger for the answer, the start opens the duel with its opponent and
// stage, the end tells the outcome, closes the duel and tells the triggers;
// a failed challenge and a cancel only tell and forget.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptPVP.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "tools/netpeer/DungeonPackets.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace freebattlepackets {

using prottest::Bytes;
using prottest::DispatchExact;

// Serves as challenger, opponent and, in the zone test, the other player's serial. It differs from
// the avatar's 70, so a reply applied to the wrong object shows.
constexpr std::uint32_t kHard = 0x1101;

// The result is the body's last two bytes, and the offset counts from the opcode: at 6 gives the 8
// bytes of a 5209, at 2 the 4 bytes of a 5211.
Bytes FreeBattleResult(std::uint16_t opcode, std::size_t at, std::uint16_t result)
{
    Bytes body = prottest::Body(opcode, at + 2);
    std::memcpy(body.data() + at, &result, sizeof result);
    return body;
}

// Four kinds of event are flattened into one list of strings, so a single comparison checks what
// was told, how often and in which order.
class FreeBattlePacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        SVyrDialogLink link;
        link.pfnCanAcceptOthersAsk = [] { return true; };
        Vyr_LinkDialogs(link);
        sobs.Create();
        // The avatar's information and the object made next must carry the same serial; the zone
        // notices address the avatar by this 70.
        sl.GetAvatarInfo()->uiSerialID = 70;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        // Made after the avatar, so nothing raised by its creation lands in the list. If the
        // assertion above fails, SetUp ends there with the recorder still null, which the reset in
        // TearDown accepts.
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSysMsg, &g_EventFormatSysMsg, &g_EventMsgBoxShow, &g_EventTSFreeBattle});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            // The prefixes keep a plain message, a formatted one and a box apart even when their
            // keys look alike. The last branch takes whatever is left, which is the trigger event
            // as long as just these four ids are subscribed; a fifth would be recorded as triggers
            // told.
            if (msg.Id == g_EventSysMsg)
                seen.push_back("result " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            else if (msg.Id == g_EventFormatSysMsg)
                seen.push_back(static_cast<const SQelEventFormatSysMsg*>(msg.pData)->strMsg);
            else if (msg.Id == g_EventMsgBoxShow)
                seen.push_back(std::string("box ") + static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
            else
                seen.push_back("triggers told");
        };
    }
    void TearDown() override
    {
        // The recorder's function writes to seen, which is declared after the recorder and so
        // destroyed before it. Dropping the recorder first also keeps the removal of the objects
        // below out of the list.
        recorder.reset();
        sobs.RemoveAllObject();
        sobs.Destroy();
        Vyr_LinkDialogs({});
        ProtocolFixture::TearDown();
    }
    CQelWorldConceptPVP* Duel() const
    {
        // Null when there is no duel and also when the controller is of another type, since
        // dynamic_cast passes null through. Check it before use.
        return dynamic_cast<CQelWorldConceptPVP*>(concepts.GetWorldConceptController(WORLD_PLAY_FREEBATTLE));
    }

    CVyrGlobal global;
    CQelSLGlobal sl;
    CQelSobManager sobs;
    CQelWorldConcept concepts;
    CQelSobAvatar* avatar = nullptr;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

TEST_F(FreeBattlePacketTest, AChallengeAsksAndTheDuelRunsFromItsStartToItsEnd)
{
    DispatchExact(vyr::netpeer::FreeBattleAcceptReq(kHard));
    EXPECT_EQ(global.m_hTradeRequester, kHard) << "kept for the box's answer";
    DispatchExact(vyr::netpeer::FreeBattleStartNfy(kHard, {1.0f, 2.0f, 3.0f}));
    ASSERT_NE(Duel(), nullptr);
    EXPECT_EQ(Duel()->GetFreePvpTarget(), kHard);
    EXPECT_EQ(Duel()->GetFreePvpStage().z, 3.0f);
    // One entry after both packets: the box comes from the challenge, and the start tells nothing
    // of its own.
    EXPECT_EQ(seen, (std::vector<std::string>{"box DST_FREEPVP_CHALLENGE"}));

    seen.clear();
    // Outcome 0 is the avatar's win. The comparison below also fixes the order: the words first,
    // then the triggers.
    DispatchExact(vyr::netpeer::FreeBattleEndNfy(0));
    ASSERT_NE(Duel(), nullptr) << "kept while the referee fades out";
    EXPECT_EQ(Duel()->GetState(), 3) << "the duel is over";
    EXPECT_EQ(Duel()->GetFreePvpTarget(), CQelWorldConceptPVP::kNoOpponent);
    EXPECT_EQ(global.m_hTradeRequester, 0xFFFFFFFFu);
    EXPECT_EQ(seen, (std::vector<std::string>{"DST_FREEPVP_WIN", "triggers told"}));
}

TEST_F(FreeBattlePacketTest, EachOutcomeAndFailureTellsItsOwnWords)
{
    // Outcome 1 loses, and 5 stands for the values other than 0 and 1. Among the results 500
    // succeeds silently and 501 raises the common alarm; the result sits at byte 6 in a 5209 and
    // at byte 2 in a 5211.
    const struct {
        const char* name;
        Bytes body;
        std::vector<std::string> heard;
    } cases[] = {
        {"lost", vyr::netpeer::FreeBattleEndNfy(1), {"DST_FREEPVP_LOSE", "triggers told"}},
        {"a draw by any other outcome", vyr::netpeer::FreeBattleEndNfy(5), {"DST_FREEPVP_DRAW", "triggers told"}},
        {"a refused challenge", FreeBattleResult(5209, 6, 501), {"result GAME_FAIL"}},
        {"an accepted challenge", FreeBattleResult(5209, 6, 500), {}},
        {"a cancel", FreeBattleResult(5211, 2, 500), {}},
        {"a failed cancel", FreeBattleResult(5211, 2, 501), {"result GAME_FAIL"}},
        {"outside the stage", prottest::Body(5213), {"DST_FREEPVP_OUTSIDE_STAGE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back before each case, because an end or an accepted cancel clears it. The check
        // after the loop therefore sees what the last row left, so the order of the rows matters.
        global.m_hTradeRequester = kHard;
        seen.clear();
        DispatchExact(c.body);
        EXPECT_EQ(seen, c.heard);
    }
    EXPECT_EQ(global.m_hTradeRequester, kHard) << "only an end or a cancel forgets the challenger";
    DispatchExact(FreeBattleResult(5211, 2, 500));
    EXPECT_EQ(global.m_hTradeRequester, 0xFFFFFFFFu);
}

// The avatar's entry into a free PvP zone starts its concept, running, with the avatar's flag and the
// entry's words, also when the concept is already there; its leaving ends it. Another player's notices set
// only that player's flag; a pet's, the pet's once its owner is known; an unknown object changes nothing.
TEST_F(FreeBattlePacketTest, TheFreePvpZonesNoticesFlagWhoIsInsideAndTheAvatarsRunTheZone)
{
    // Six bytes: the opcode, then the object's handle at 2. 5557 is the entry and 5558 the
    // leaving.
    const auto zone = [](std::uint16_t opcode, std::uint32_t handle) {
        Bytes body = prottest::Body(opcode, 6);
        std::memcpy(body.data() + 2, &handle, sizeof handle);
        return body;
    };
    // The controller is looked up anew at each call, and none gives -1, which keeps a missing
    // concept apart from an ended one in state 3.
    const auto running = [this] {
        const CQelWorldConceptController* c = concepts.GetWorldConceptController(WORLD_PLAY_FREEPVP_ZONE);
        return c ? c->GetState() : -1;
    };
    auto* mine = dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr());
    ASSERT_NE(mine, nullptr);
    DispatchExact(zone(5557, 0x7777));
    EXPECT_EQ(running(), -1) << "an unknown object";
    EXPECT_TRUE(seen.empty());
    // The avatar exists but has not entered, so the leaving words expected at the end must not
    // come here.
    DispatchExact(zone(5558, 70));
    EXPECT_TRUE(seen.empty()) << "leaving a zone not entered";
    CQelSob* other = CQelSLEventGenerator::SobPlayerCreate(2, kHard, {0, 0, 12}, {0, 0, -1}, nullptr, nullptr, 0);
    ASSERT_NE(other, nullptr);
    auto* his = dynamic_cast<CQelSobPlayerAttr*>(other->GetSobAttr());
    ASSERT_NE(his, nullptr);
    DispatchExact(zone(5557, kHard));
    EXPECT_EQ(his->m_byFreePvpZone, 1) << "another player inside";
    EXPECT_EQ(running(), -1) << "his entry starts nothing for the avatar";
    EXPECT_TRUE(seen.empty());
    DispatchExact(zone(5558, kHard));
    EXPECT_EQ(his->m_byFreePvpZone, 0);

    DispatchExact(zone(5557, 70));
    EXPECT_EQ(running(), 2);
    EXPECT_EQ(mine->m_byFreePvpZone, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"result DST_PVP_ZONE_ENTER"}));
    // Moved out of the running state by hand, so the 2 expected next can only come from the second
    // entry.
    concepts.GetWorldConceptController(WORLD_PLAY_FREEPVP_ZONE)->ChangeState(1);
    seen.clear();
    DispatchExact(zone(5557, 70));
    EXPECT_EQ(running(), 2) << "entered again, the concept runs again";
    EXPECT_EQ(seen, (std::vector<std::string>{"result DST_PVP_ZONE_ENTER"}));

    seen.clear();
    DispatchExact(zone(5558, 70));
    // State 3 rather than -1: the controller is still there after the leaving, only ended.
    EXPECT_EQ(running(), 3) << "the zone's concept ends";
    EXPECT_EQ(mine->m_byFreePvpZone, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"result DST_PVP_ZONE_LEFT"}));
}

} // namespace freebattlepackets
