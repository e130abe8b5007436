// The dojo's replies of both servers as the avatar's dojo record takes them:
// briefs, levels, the scramble's sides, state and points; seal notices
// outside a scramble and a scramble accepted for an unknown dojo change
// nothing; results tell the player.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dojopackets {

using prottest::Body;
using prottest::Bytes;
using prottest::DispatchExact;

// The two guild ids differ, so a reply that mixes up defender and attacker shows. The dojo id 4
// also turns up in expected texts: in "dojo 4 4 challenger Lobos" the first 4 is the event type
// and the second is this id.
constexpr std::uint32_t kDojo = 4, kDefGuild = 800, kAttGuild = 700;

// The width written is that of the argument's type, so a bare literal such as 30 would go in as an
// int; callers spell out std::uint32_t{30} or std::uint16_t{500} to fix the field's size. There is
// no bounds check: at plus the size of the value must not pass the end of the body. memcpy is used
// because most offsets are not aligned for the type.
template <typename T>
void DojoPut(Bytes& body, std::size_t at, T value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

// Fields start at offset 2, behind the 16-bit opcode: guild at 2, dojo at 6, level at 10. Bytes 11
// to 16 stay as Body made them, but the size of 17 has to stand.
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

// Each name has a field of 17 UTF-16 units, 34 bytes, which is why the second starts at 14 + 34 =
// 48. Only the letters are copied, so a name longer than 16 letters would leave no room for a
// terminator. The names end at 82 and the last 12 bytes are not set.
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

// The end is a 64-bit value at the unaligned offset 7 and fills the body exactly: 7 + 8 = 15. The
// tests pass 0, a moment long gone, so that the time left comes out as 0 whatever the clock says.
Bytes DojoState(std::uint32_t dojo, std::uint8_t state, std::uint64_t end)
{
    Bytes body = Body(7078, 15);
    DojoPut(body, 2, dojo);
    body[6] = state;
    DojoPut(body, 7, end);
    return body;
}

// Team 1 comes before team 0 in both pairs, and the four numbers all differ, so a reader that
// swaps the teams or takes a count for a score fails. Bytes 8 to 17, between the counts and the
// scores, are not set.
Bytes DojoPoints(std::uint32_t dojo)
{
    Bytes body = Body(7082, 26);
    DojoPut(body, 2, dojo);
    body[6] = 1;                          // team 1's first count
    body[7] = 2;                          // team 0's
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

// The default size is just the opcode and the 32-bit id. A larger size makes room for fields that
// the caller then puts in itself, as the 48-byte reply 5440 does with a seal at 6 and a guild at
// 10.
Bytes DojoIndex(std::uint16_t opcode, std::uint32_t dojo, std::size_t size = 6)
{
    Bytes body = Body(opcode, size);
    DojoPut(body, 2, dojo);
    return body;
}

// The result is 16 bits wide at offset 2, so 4 bytes is the smallest size that works. In the cases
// below 500 goes through, 501 gives GAME_FAIL and 301 gives COMMUNITY_FAIL.
Bytes DojoResult(std::uint16_t opcode, std::uint16_t result, std::size_t size = 4)
{
    Bytes body = Body(opcode, size);
    DojoPut(body, 2, result);
    return body;
}

// The name's offset varies with what stands before it, and its field is 34 bytes wide in each use:
// 2 + 34 = 36 for 7077, 8 + 34 = 42 for 7080, and 4 + 34 = 38 for 5423, whose 39th byte is then
// the answer.
Bytes DojoChallenge(std::uint16_t opcode, std::size_t at, std::size_t size)
{
    Bytes body = Body(opcode, size);
    const std::u16string name = u"Lobos";
    std::memcpy(body.data() + at, name.data(), 2 * name.size());
    return body;
}

// The dojo's record begins at offset 4, behind the opcode and the result, and the challenger's
// name lies 246 bytes into that record, hence the sum 4 + 246.
Bytes DojoNpcInfo(std::uint16_t result, std::uint32_t dojo)
{
    Bytes body = Body(5435, 318);
    DojoPut(body, 2, result);
    DojoPut(body, 4, dojo);
    const std::u16string challenger = u"Lobos";
    std::memcpy(body.data() + 4 + 246, challenger.data(), 2 * challenger.size());
    return body;
}

// A notice of `units` letters announced as `announced` units.
Bytes DojoNoticeChange(std::uint16_t announced, std::size_t units)
{
    // The fixed part is 42 bytes: opcode 2, dojo 4, writer 34, announced length 2. The letters
    // behind it depend on units alone, so the announced length can disagree with them: (9, 2)
    // promises nine letters and carries two.
    Bytes body = Body(7085, 42 + 2 * units);
    DojoPut(body, 2, kDojo);
    const std::u16string writer = u"Kael";
    std::memcpy(body.data() + 6, writer.data(), 2 * writer.size());
    DojoPut(body, 40, announced);
    // The letter has to be a char16_t, because DojoPut writes as many bytes as its argument has
    // and the letters lie two bytes apart.
    for (std::size_t i = 0; i < units; ++i)
        DojoPut(body, 42 + 2 * i, char16_t{'a'});
    return body;
}

// Byte 10, between the guild id and the two colours, is left unset, so the colours sit at 11 and
// 12.
Bytes DojoUniform(std::uint32_t player, std::uint32_t guild, std::uint8_t guildColor, std::uint8_t dojoColor)
{
    Bytes body = Body(5402, 13);
    DojoPut(body, 2, player);
    DojoPut(body, 6, guild);
    body[11] = guildColor;
    body[12] = dojoColor;
    return body;
}

// The guild record the avatar's guild takes: its id and both uniform colours.
void DojoJoinGuild(std::uint32_t guild, std::uint8_t guildColor, std::uint8_t dojoColor)
{
    // The record is produced by the structure's own Write rather than by hand-set offsets, so this
    // helper follows the wire layout if that changes.
    sGUILD_INFO info;
    info.guildId = guild;
    info.byGuildDogiColorIndex = guildColor;
    info.byDojoDogiColorIndex = dojoColor;
    CQelBodyWriter writer;
    info.Write(writer);
    // The event takes a bare pointer, and this copy dies when the function returns, so the guild
    // has to take the record during the call. The caller checks the guild id right afterwards.
    Bytes record(writer.Bytes().begin(), writer.Bytes().end());
    CQelSLEventGenerator::SLGuildEvent(0, 0, record.data(), nullptr);
}

// Each test gets its own world with one avatar, and the recorder turns what the player would be
// told into short texts in seen. The tests dispatch bodies and then compare both the dojo record
// and those texts.
class DojoPacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        sobs.Create();
        // The avatar info and the avatar object carry the same serial 70. The uniform test relies
        // on it: 70 there means the avatar itself and 71 somebody else.
        sl.GetAvatarInfo()->uiSerialID = 70;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        // A fatal failure here skips the test body, but TearDown still runs; it copes because
        // resetting an empty recorder does nothing.
        ASSERT_NE(avatar, nullptr);
        // The recorder starts after the avatar exists, so nothing announced during its creation
        // gets into seen.
        recorder = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventSysMsg, &g_EventFormatSysMsg, &g_EventDojoNotify, &g_EventNotifyGuild});
        // The last branch treats whatever is left as a dojo notice and casts its data accordingly.
        // An event added to the list above therefore needs a branch of its own here. The prefix
        // "result " tells a plain system message from a formatted one, which is noted by its bare
        // name.
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSysMsg)
                seen.push_back("result " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            else if (msg.Id == g_EventFormatSysMsg)
                seen.push_back(static_cast<const SQelEventFormatSysMsg*>(msg.pData)->strMsg);
            else if (msg.Id == g_EventNotifyGuild)
                seen.push_back("guild " + std::to_string(static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType));
            else
                seen.push_back(DojoHeard(*static_cast<const SQelEventDojoNotify*>(msg.pData)));
        };
    }
    void TearDown() override
    {
        // The recorder goes first, so that removing the objects is not noted; the objects go
        // before their manager is destroyed, and the base fixture is torn down last, the reverse
        // of SetUp.
        recorder.reset();
        sobs.RemoveAllObject();
        sobs.Destroy();
        ProtocolFixture::TearDown();
    }
    CQelDojo& Dojo() { return *avatar->GetDojo(); }

    // The NPC's information names its challenger; a notice its writer and length.
    static std::string DojoHeard(const SQelEventDojoNotify& e)
    {
        std::string line = "dojo " + std::to_string(e.byDojoEventType);
        // Without its extra data the notice shrinks to "dojo 4", so a missing record fails the
        // comparison instead of being read through null. Copying wide letters one by one into a
        // narrow string works for the plain letters used here.
        if (e.byDojoEventType == 4 && e.pExData) {
            const auto* info = static_cast<const sVYR_DOJO_NPC_INFO*>(e.pExData);
            line += " " + std::to_string(e.uiParam) + " challenger " +
                    std::string(info->wszChallengeName.View().begin(), info->wszChallengeName.View().end());
        } else if (e.byDojoEventType == 3 && e.pExData && e.pExData2) {
            // Both extras are read as terminated wide strings. The length comes from wcslen, so it
            // shows the letters that really arrived and not the announced number: 300 sent reads
            // as 256, nine announced with two sent reads as 2.
            const std::wstring writer = static_cast<const wchar_t*>(e.pExData);
            line += " " + std::string(writer.begin(), writer.end()) + " " +
                    std::to_string(std::wcslen(static_cast<const wchar_t*>(e.pExData2)));
        }
        return line;
    }

    CQelSLGlobal sl;
    CQelSobManager sobs;
    CQelSobAvatar* avatar = nullptr;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

TEST_F(DojoPacketTest, EachReplyChangesTheDojoRecordAsItSays)
{
    // A case is a sequence of replies, a check of the record after the last of them, and the exact
    // texts expected on the way. An empty heard list is a claim too: the player must be told
    // nothing.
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
             // A fatal assertion inside a lambda leaves only that lambda. It protects the
             // dereferences below, while the loop still goes on to compare the texts.
             ASSERT_NE(d.GetDojoInfo(kDojo), nullptr);
             EXPECT_EQ(d.GetDojoInfo(kDojo)->uiGuildId, kDefGuild);
             // The brief said level 2, so 5 proves that the later reply was applied to the
             // existing entry.
             EXPECT_EQ(d.GetDojoInfo(kDojo)->byLevel, 5);
         },
         {"dojo 0", "dojo 1"}},
        {"the scramble's sides, state and points",
         {DojoBrief(kDefGuild, kDojo, 2), DojoSides(), DojoState(kDojo, 2, 0), DojoPoints(kDojo)},
         [](CQelDojo& d) {
             ASSERT_NE(d.GetTeam(0), nullptr);
             ASSERT_NE(d.GetTeam(1), nullptr);
             // The body carries the defender first, yet the attacker's name is expected in team 0
             // and the defender's in team 1.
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
        {"a level for an unknown dojo",
         {DojoLevel(9, 5)},
         [](CQelDojo& d) { EXPECT_EQ(d.GetDojoInfo(9), nullptr); },
         {}},
        {"a seal outside a scramble",
         {DojoBrief(kDefGuild, kDojo, 2), DojoSeal(55, 1)},
         [](CQelDojo& d) { EXPECT_TRUE(d.GetScramble()->mapSeal.empty()); },
         {"dojo 0"}},
        {"a scramble accepted for an unknown dojo, then for a known one",
         {DojoIndex(7086, 9), DojoBrief(kDefGuild, kDojo, 2), DojoIndex(7086, kDojo)},
         [](CQelDojo&) {},
         {"dojo 0", "DST_DOJO_ACCEPTED_SCRAMBLE", "dojo 6"}},
        {"the scramble's reward and result",
         {DojoIndex(7088, kDojo, 14), DojoIndex(7089, kDojo)},
         [](CQelDojo&) {},
         {"dojo 14", "dojo 13"}},
        {"a challenge refused", {Body(7079)}, [](CQelDojo&) {}, {"DST_DOJO_REJECT_SCRAMBLE"}},
        {"a challenge received, answered and accepted",
         {DojoChallenge(7077, 2, 36),
          [] {
              Bytes answer = DojoChallenge(5423, 4, 39);
              // The result goes into the two bytes between the opcode and the name, which is why
              // this name starts at 4 and not at 2.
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
        {"the NPC's information, then a refusal",
         {DojoNpcInfo(500, kDojo), DojoNpcInfo(501, kDojo)},
         [](CQelDojo&) {},
         {"dojo 4 4 challenger Lobos", "result GAME_FAIL"}},
        {"a notice longer than the notice keeps 256 letters; a short one is whole",
         {DojoNoticeChange(300, 300), DojoNoticeChange(3, 3), DojoNoticeChange(9, 2)},
         [](CQelDojo&) {},
         {"dojo 3 Kael 256", "dojo 3 Kael 3", "dojo 3 Kael 2"}},
        {"a dojo the tables do not know is not lost",
         {DojoBrief(kDefGuild, kDojo, 2), DojoIndex(7075, kDojo)},
         [](CQelDojo& d) { EXPECT_NE(d.GetDojoInfo(kDojo), nullptr); },
         {"dojo 0"}},
        {"a seal taken outside a scramble",
         {[] {
             // No scramble is running in this case, so the well-formed reply must neither create
             // an entry for seal 55 nor tell the player anything.
             Bytes shift = DojoIndex(5440, kDojo, 48);
             DojoPut(shift, 6, std::uint32_t{55});
             DojoPut(shift, 10, kAttGuild);
             return shift;
         }()},
         [](CQelDojo& d) { EXPECT_TRUE(d.GetScramble()->mapSeal.empty()); },
         {}},
        {"a uniform made and changed, then refused",
         {DojoResult(5400, 500), DojoResult(5401, 500), DojoResult(5401, 501)},
         [](CQelDojo&) {},
         {"DST_DOGI_CHANGED", "guild 23", "guild 23", "result GAME_FAIL"}},
        {"a dojo made tells the guild's name", {Body(7074)}, [](CQelDojo&) {}, {"DST_DOJO_SUCCESS_ESTABLISHMENT"}},
        {"a challenge sent, a dojo refused",
         {DojoResult(5422, 500), DojoResult(5397, 501)},
         [](CQelDojo&) {},
         {"DST_DOJO_ASK_SCRAMBLE", "result GAME_FAIL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the dojo record and the texts are reset between cases; the avatar and its guild
        // live through the whole table. Clearing seen after Destroy keeps anything said during the
        // reset out of the next case.
        Dojo().Destroy();
        seen.clear();
        for (const Bytes& body : c.bodies)
            DispatchExact(body);
        c.check(Dojo());
        // The whole list is compared, so an extra, missing or reordered text fails as well.
        EXPECT_EQ(seen, c.heard);
    }
}

// The avatar's own uniform notice gives its guild the two colours; another
// guild's or another player's leaves them; an unknown player changes nothing.
TEST_F(DojoPacketTest, TheUniformNoticeColoursTheAvatarsGuildOnlyForItself)
{
    CQelGuild& guild = *avatar->GetGuild();
    // Both colours start at 255, a value no notice in this test sends, so an unwanted change is
    // visible.
    DojoJoinGuild(kDefGuild, 255, 255);
    ASSERT_EQ(guild.GetGuildID(), kDefGuild);
    struct Case {
        const char* name;
        std::uint32_t player, guildId;
        std::uint8_t expectGuild, expectDojo;
    };
    // The order matters, because the guild is not reset between cases. The two notices that must
    // change nothing come first and find 255; after the last one the colours are 7 and 9, and a
    // refused notice could no longer be told from an accepted one.
    const Case cases[] = {
        {"another guild's id", 70, kAttGuild, 255, 255},
        {"another player", 71, kDefGuild, 255, 255},
        {"the avatar in its guild", 70, kDefGuild, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DispatchExact(DojoUniform(c.player, c.guildId, 7, 9));
        EXPECT_EQ(guild.GetGuildDogiColorIndex(), c.expectGuild);
        EXPECT_EQ(guild.GetDojoDogiColorIndex(), c.expectDojo);
    }
    EXPECT_EQ(avatar->GetGuildDogiColorIndex(), 7) << "the avatar's own object shows the guild's colour";
    EXPECT_EQ(avatar->GetDogiColorIndex(), 9);
}

// Inside the scramble a taken seal gets its new owner's team.
TEST_F(DojoPacketTest, ASealTakenInTheScrambleChangesItsOwner)
{
    // The brief makes the dojo known and the sides name both guilds. The later seal reply carries
    // only guild 700, which needs those sides to be turned into an owner.
    DispatchExact(DojoBrief(kDefGuild, kDojo, 2));
    DispatchExact(DojoSides());
    DispatchExact(DojoState(kDojo, 2, 0));
    CQelWorldConcept concepts;
    // This concept is what separates the test from the case of a seal outside a scramble, where
    // the same kind of reply leaves the map empty. It has to be set before the first seal arrives.
    concepts.AddWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    // The seal starts with owner 0, so the 1 expected at the end can only come from the second
    // reply.
    DispatchExact(DojoSeal(55, 0));
    Bytes shift = DojoIndex(5440, kDojo, 48);
    DojoPut(shift, 6, std::uint32_t{55});
    DojoPut(shift, 10, kAttGuild);
    seen.clear();
    DispatchExact(shift);
    // The concept is taken back before the checks, since a failed ASSERT would leave the function
    // early and skip it.
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
    EXPECT_EQ(seen, std::vector<std::string>{"dojo 12"}) << "no seal name without the world's objects";
    // The count is asserted first because at() throws when the key is missing.
    ASSERT_EQ(Dojo().GetScramble()->mapSeal.count(55), 1u);
    EXPECT_EQ(Dojo().GetScramble()->mapSeal.at(55).byOwner, 1) << "the attacking guild's team";
}

} // namespace dojopackets
