// The dojo's replies of both servers as the avatar's dojo record takes them:
// briefs, levels, the scramble's sides, state and points; seal notices
// outside a scramble and a scramble accepted for an unknown dojo change
// nothing; results tell the player.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dojopackets {

using prottest::Body;
using prottest::Bytes;
using prottest::DispatchExact;

constexpr std::uint32_t kDojo = 4, kDefGuild = 800, kAttGuild = 700;

template <typename T>
void DojoPut(Bytes& body, std::size_t at, T value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

Bytes DojoBrief(std::uint32_t guild, std::uint32_t dojo, std::uint8_t level)
{
    Bytes body = Body(7076, 17);
    DojoPut(body, 2, guild);
    DojoPut(body, 6, dojo);
    body[10] = level;
    return body;
}

Bytes DojoLevel(std::uint32_t dojo, std::uint8_t level)
{
    Bytes body = Body(5420, 7);
    DojoPut(body, 2, dojo);
    body[6] = level;
    return body;
}

Bytes DojoSides()
{
    Bytes body = Body(7087, 94);
    DojoPut(body, 2, kDojo);
    DojoPut(body, 6, kDefGuild);
    DojoPut(body, 10, kAttGuild);
    const std::u16string def = u"Osos", att = u"Lobos";
    std::memcpy(body.data() + 14, def.data(), 2 * def.size());
    std::memcpy(body.data() + 48, att.data(), 2 * att.size());
    return body;
}

Bytes DojoState(std::uint32_t dojo, std::uint8_t state, std::uint64_t end)
{
    Bytes body = Body(7078, 15);
    DojoPut(body, 2, dojo);
    body[6] = state;
    DojoPut(body, 7, end);
    return body;
}

Bytes DojoPoints(std::uint32_t dojo)
{
    Bytes body = Body(7082, 26);
    DojoPut(body, 2, dojo);
    body[6] = 1; // team 1's first count
    body[7] = 2; // team 0's
    DojoPut(body, 18, std::uint32_t{30}); // team 1's first score
    DojoPut(body, 22, std::uint32_t{40}); // team 0's
    return body;
}

Bytes DojoSeal(std::uint32_t seal, std::uint8_t owner)
{
    Bytes body = Body(5438, 15);
    DojoPut(body, 2, seal);
    body[6] = owner;
    return body;
}

Bytes DojoIndex(std::uint16_t opcode, std::uint32_t dojo, std::size_t size = 6)
{
    Bytes body = Body(opcode, size);
    DojoPut(body, 2, dojo);
    return body;
}

Bytes DojoResult(std::uint16_t opcode, std::uint16_t result, std::size_t size = 4)
{
    Bytes body = Body(opcode, size);
    DojoPut(body, 2, result);
    return body;
}

Bytes DojoChallenge(std::uint16_t opcode, std::size_t at, std::size_t size)
{
    Bytes body = Body(opcode, size);
    const std::u16string name = u"Lobos";
    std::memcpy(body.data() + at, name.data(), 2 * name.size());
    return body;
}

class DojoPacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = 70;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        recorder = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventSysMsg, &g_EventFormatSysMsg, &g_EventDojoNotify});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSysMsg)
                seen.push_back("result " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            else if (msg.Id == g_EventFormatSysMsg)
                seen.push_back(static_cast<const SQelEventFormatSysMsg*>(msg.pData)->strMsg);
            else
                seen.push_back("dojo " +
                               std::to_string(static_cast<const SQelEventDojoNotify*>(msg.pData)->byDojoEventType));
        };
    }
    void TearDown() override
    {
        recorder.reset();
        sobs.RemoveAllObject();
        sobs.Destroy();
        ProtocolFixture::TearDown();
    }
    CQelDojo& Dojo() { return *avatar->GetDojo(); }

    CQelSLGlobal sl;
    CQelSobManager sobs;
    CQelSobAvatar* avatar = nullptr;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

TEST_F(DojoPacketTest, EachReplyChangesTheDojoRecordAsItSays)
{
    struct Case {
        const char* name;
        std::vector<Bytes> bodies;
        std::function<void(CQelDojo&)> check;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a brief and a level",
         {DojoBrief(kDefGuild, kDojo, 2), DojoLevel(kDojo, 5)},
         [](CQelDojo& d) {
             ASSERT_NE(d.GetDojoInfo(kDojo), nullptr);
             EXPECT_EQ(d.GetDojoInfo(kDojo)->uiGuildId, kDefGuild);
             EXPECT_EQ(d.GetDojoInfo(kDojo)->byLevel, 5);
         },
         {"dojo 0", "dojo 1"}},
        {"the scramble's sides, state and points",
         {DojoBrief(kDefGuild, kDojo, 2), DojoSides(), DojoState(kDojo, 2, 0), DojoPoints(kDojo)},
         [](CQelDojo& d) {
             ASSERT_NE(d.GetTeam(0), nullptr);
             ASSERT_NE(d.GetTeam(1), nullptr);
             EXPECT_STREQ(d.GetTeam(0)->wszGuildName, L"Lobos");
             EXPECT_STREQ(d.GetTeam(1)->wszGuildName, L"Osos");
             EXPECT_EQ(d.GetScramble()->uiState, 2u);
             EXPECT_EQ(d.GetScramble()->fTimeLeft, 0.0f) << "an end long past";
             EXPECT_EQ(d.GetTeam(1)->byFirstCount, 1);
             EXPECT_EQ(d.GetTeam(0)->byFirstCount, 2);
             EXPECT_EQ(d.GetTeam(1)->uiFirstScore, 30u);
             EXPECT_EQ(d.GetTeam(0)->uiFirstScore, 40u);
         },
         {"dojo 0", "dojo 11"}},
        {"a level for an unknown dojo", {DojoLevel(9, 5)}, [](CQelDojo& d) { EXPECT_EQ(d.GetDojoInfo(9), nullptr); },
         {}},
        {"a seal outside a scramble",
         {DojoBrief(kDefGuild, kDojo, 2), DojoSeal(55, 1)},
         [](CQelDojo& d) { EXPECT_TRUE(d.GetScramble()->mapSeal.empty()); },
         {"dojo 0"}},
        {"a scramble accepted for an unknown dojo, then for a known one",
         {DojoIndex(7086, 9), DojoBrief(kDefGuild, kDojo, 2), DojoIndex(7086, kDojo)},
         [](CQelDojo&) {},
         {"dojo 0", "DST_DOJO_ACCEPTED_SCRAMBLE", "dojo 6"}},
        {"the scramble's reward and result", {DojoIndex(7088, kDojo, 14), DojoIndex(7089, kDojo)}, [](CQelDojo&) {},
         {"dojo 14", "dojo 13"}},
        {"a challenge refused", {Body(7079)}, [](CQelDojo&) {}, {"DST_DOJO_REJECT_SCRAMBLE"}},
        {"a challenge received, answered and accepted",
         {DojoChallenge(7077, 2, 36),
          [] {
              Bytes answer = DojoChallenge(5423, 4, 39);
              DojoPut(answer, 2, std::uint16_t{500});
              answer[38] = 1;
              return answer;
          }()},
         [](CQelDojo&) {},
         {"DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE", "DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE"}},
        {"a seed added, a function refused, a notice refused",
         {[] {
              Bytes seed = DojoChallenge(7080, 8, 42);
              DojoPut(seed, 2, std::uint16_t{300});
              return seed;
          }(),
          DojoResult(5399, 501, 5), DojoResult(7084, 301)},
         [](CQelDojo&) {},
         {"dojo 2", "result GAME_FAIL", "result COMMUNITY_FAIL"}},
        {"a challenge sent, a dojo refused",
         {DojoResult(5422, 500), DojoResult(5397, 501)},
         [](CQelDojo&) {},
         {"DST_DOJO_ASK_SCRAMBLE", "result GAME_FAIL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dojo().Destroy();
        seen.clear();
        for (const Bytes& body : c.bodies)
            DispatchExact(body);
        c.check(Dojo());
        EXPECT_EQ(seen, c.heard);
    }
}

} // namespace dojopackets
