// The guild's replies of both servers: what each does to the avatar's guild
// and its warehouse, what it tells the player, that a member notice for an
// id the guild does not hold and a failed reply change nothing, and that an
// emblem for another guild is not put on the avatar.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "tests/core/RwsTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace guildpackets {

using prottest::Body;
using prottest::Bytes;
using prottest::DispatchExact;

// The avatar has two ids that must not be mixed up: kMe is its character id, used in member
// bodies, while its object handle is 70. kRia is outside the guild that JoinGuild builds, so a
// case can still let her join.
constexpr std::uint32_t kMe = 101, kBea = 202, kRia = 303, kGuildId = 7;

// The type of T decides how many bytes are written, so callers spell it out: std::uint16_t{300} at
// 2 fills bytes 2 and 3, while a plain 300 would be an int and also overwrite 4 and 5. Nothing
// checks the end of the body; the caller must have made it large enough. The copy works at any
// offset, aligned or not.
template <typename T>
void Put(Bytes& body, std::size_t at, T value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

// Two bytes go in per UTF-16 unit and no terminator follows: "Lobos" at 6 fills bytes 6 to 15. The
// bytes after the name keep what Body left there.
void PutText(Bytes& body, std::size_t at, const std::u16string& text)
{
    std::memcpy(body.data() + at, text.data(), 2 * text.size());
}

// A reply starts with its 16-bit result at offset 2. In the cases below 300 and 500 are sent where
// the reply succeeds and 60000 where it is refused. The size is that of the whole body, offset 0
// included, so a reply with nothing but a result has size 4.
Bytes Result(std::uint16_t opcode, std::size_t size, std::uint16_t result)
{
    Bytes body = Body(opcode, size);
    Put(body, 2, result);
    return body;
}

// A reply about a member has the result first, which moves the character id to 4; in the notices
// that MemberId builds there is no result and the id sits at 2.
Bytes MemberResult(std::uint16_t opcode, std::uint16_t result, std::uint32_t charId)
{
    Bytes body = Result(opcode, 8, result);
    Put(body, 4, charId);
    return body;
}

Bytes MemberId(std::uint16_t opcode, std::uint32_t charId)
{
    Bytes body = Body(opcode, 6);
    Put(body, 2, charId);
    return body;
}

// With 36 bytes in all and the name starting at 2, 34 bytes are left, so a name may have at most
// 17 units before PutText would write past the end.
Bytes Name(std::uint16_t opcode, const std::u16string& name)
{
    Bytes body = Body(opcode, 36);
    PutText(body, 2, name);
    return body;
}

// The online flag is the last byte, index 50 of 51. It feeds the guild's count of online members,
// which the newcomer case checks apart from the total.
Bytes Member(std::uint16_t opcode, std::uint32_t charId, const std::u16string& name, bool online)
{
    Bytes body = Body(opcode, 51);
    Put(body, 2, charId);
    PutText(body, 6, name);
    body[42] = 10;
    body[50] = online ? 1 : 0;
    return body;
}

// The reply has a result before the time and the notice does not, so both size and offset shift by
// two: 2 + 2 + 8 = 12 with the time at 4, or 2 + 8 = 10 with the time at 2.
Bytes Disband(std::uint16_t opcode, std::uint64_t time, bool reply)
{
    Bytes body = Body(opcode, reply ? 12 : 10);
    if (reply)
        Put(body, 2, std::uint16_t{300});
    Put(body, reply ? 4 : 2, time);
    return body;
}

// The flags are the guild's whole new mask, not a change to it; the last byte names the function
// just added. The cases pass 255 there when none was added, and then the player is told nothing.
Bytes Functions(std::uint64_t flags, std::uint8_t added)
{
    Bytes body = Body(7055, 11);
    Put(body, 2, flags);
    body[10] = added;
    return body;
}

// The emblem itself is six bytes, 1 to 6, at offsets 6 to 11. They only need to be there: the
// tests look at which guild id was sent, not at the bytes.
Bytes Emblem(std::uint32_t guildId)
{
    Bytes body = Body(5516, 12);
    Put(body, 2, guildId);
    for (std::uint8_t i = 0; i < 6; ++i)
        body[6 + i] = static_cast<std::uint8_t>(i + 1);
    return body;
}

// Each test gets a fresh avatar and one recorder that turns the events the player would notice
// into strings in seen. A test sends bodies with DispatchExact, then compares the guild's or
// warehouse's state and, where messages matter, the exact order of seen.
class GuildPacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        // The object manager has to be up before the avatar is created as one of its objects.
        sobs.Create();
        // The avatar's info gets the same handle, 70, that the object is created with below. The
        // rename and emblem cases depend on it: a rename for 70 hits the avatar's guild, one for
        // 71 does not.
        sl.GetAvatarInfo()->uiSerialID = 70;
        sl.GetAvatarInfo()->sCharPf.charId = kMe;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        // A fatal failure here makes GoogleTest skip the test body, which would otherwise reach
        // the guild through a null avatar. TearDown still runs, and resetting the recorder that
        // was not made yet does no harm.
        ASSERT_NE(avatar, nullptr);
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSysMsg, &g_EventFormatSysMsg, &g_EventChangeGuildEmblem, &g_EventMsgBoxShow, &g_EventNotifyGuild});
        // The handler holds this and writes to seen, so the recorder must be gone before the
        // fixture is; TearDown sees to that.
        recorder->onMessage = [this](RWS::CMsg& msg) {
            // Plain system messages get the prefix "result " and formatted ones do not, so an
            // expected list also says by which of the two events a text came.
            if (msg.Id == g_EventSysMsg)
                seen.push_back("result " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            else if (msg.Id == g_EventFormatSysMsg)
                seen.push_back(static_cast<const SQelEventFormatSysMsg*>(msg.pData)->strMsg);
            else if (msg.Id == g_EventChangeGuildEmblem)
                seen.push_back("emblem of " +
                               std::to_string(static_cast<const SQelEventChangeGuildEmblem*>(msg.pData)->hSerialId));
            else if (msg.Id == g_EventNotifyGuild) {
                // Only the uniform's notice: the others are the guild's own bookkeeping.
                if (static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType == 23)
                    seen.push_back("uniform changed");
            } else if (msg.Id == g_EventMsgBoxShow)
                seen.push_back(std::string("box ") + static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
        };
    }
    void TearDown() override
    {
        // The recorder goes first, so nothing raised while the objects are removed is written to
        // seen. The objects then go before their manager is destroyed, and the base fixture comes
        // last, the reverse of SetUp.
        recorder.reset();
        sobs.RemoveAllObject();
        sobs.Destroy();
        ProtocolFixture::TearDown();
    }

    // The avatar masters guild 7 with one other member, Bea; nothing heard yet.
    void JoinGuild()
    {
        // Tests call this once per case in a loop. A second guild record keeps the members already
        // held, so without leaving first a member added by one case, such as Ria, would still be
        // counted in the next.
        Guild().Leave();
        Bytes info = Body(7015, 653);
        Put(info, 2, kGuildId);
        PutText(info, 6, u"Lobos");
        Put(info, 42, kMe);
        for (std::size_t at : {46u, 50u, 54u, 58u})
            Put(info, at, std::uint32_t{0xFFFFFFFF});
        Put(info, 74, std::uint64_t{0xFF});
        DispatchExact(info);
        // The members follow the guild record, and both are online. Cases start from these
        // numbers: two members, two online.
        DispatchExact(Member(7016, kMe, u"Kael", true));
        DispatchExact(Member(7016, kBea, u"Bea", true));
        // Whatever joining itself reported is dropped, so a case's expected list holds only what
        // its own bodies cause.
        seen.clear();
    }
    CQelGuild& Guild() { return *avatar->GetGuild(); }
    CQelGuildWarehouse& Warehouse() { return *avatar->GetGuildWarehouse(); }

    CQelSLGlobal sl;
    CQelSobManager sobs;
    // A plain pointer that the fixture does not delete; the object goes when TearDown empties the
    // manager. Guild() and Warehouse() go through it, so they are valid only between SetUp and
    // TearDown.
    CQelSobAvatar* avatar = nullptr;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

// An emblem notice puts the avatar's own guild's new emblem on its plate; any
// emblem notice tells the guild's windows while the avatar is in a guild.
TEST_F(GuildPacketTest, AnEmblemNoticeTellsTheGuildWindowsWhileTheAvatarIsInAGuild)
{
    const struct {
        const char* what;
        bool inGuild;
        std::uint32_t guildId;
        std::vector<std::string> heard;
    } cases[] = {
        {"the avatar's guild's emblem", true, kGuildId, {"emblem of 70", "guild notice 18"}},
        {"another guild's emblem", true, kGuildId + 1, {"guild notice 18"}},
        {"an emblem while the avatar is in no guild", false, kGuildId, {}},
    };
    for (const auto& c : cases) {
        if (c.inGuild)
            JoinGuild();
        else
            Guild().Leave();
        // The local recorder is made after joining or leaving, so it hears the emblem body alone.
        // It is declared after heard and therefore destroyed before the vector its handler writes
        // to.
        std::vector<std::string> heard;
        sltest::Recorder notices({&g_EventNotifyGuild, &g_EventChangeGuildEmblem});
        notices.onMessage = [&](RWS::CMsg& msg) {
            if (msg.Id == g_EventChangeGuildEmblem)
                heard.push_back("emblem of " +
                                std::to_string(static_cast<const SQelEventChangeGuildEmblem*>(msg.pData)->hSerialId));
            else if (static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType == 18)
                heard.push_back("guild notice 18");
        };
        DispatchExact(Emblem(c.guildId));
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

TEST_F(GuildPacketTest, EachReplyChangesTheGuildAsItSaysAndTellsThePlayer)
{
    // All bodies of a case are sent in order before check runs once, so check sees the end state
    // only; heard covers the messages of the whole sequence.
    struct Case {
        const char* name;
        std::vector<Bytes> bodies;
        std::function<void(const CQelGuild&)> check;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"an invitation answered and the newcomer joined",
         {Name(7022, u"Lobos"), Result(7023, 4, 300), Member(7024, kRia, u"Ria", false)},
         [](const CQelGuild& g) {
             // Two members plus Ria make three, but she joins with the online flag at 0, so the
             // online count stays at two.
             EXPECT_EQ(g.GetMemberCount(), 3u);
             // The next line dereferences the record, hence the fatal check. Inside a lambda it
             // returns from the lambda only, so the loop still compares seen and goes on to the
             // next case.
             ASSERT_NE(g.GetMemberbyKey(kRia), nullptr);
             EXPECT_STREQ(g.GetMemberbyKey(kRia)->wszMemberName, L"Ria");
             EXPECT_EQ(g.GetOnlineMemberCount(), 2u);
         },
         {"DST_GUILD_INVITE_REQ", "DST_GUILD_NEW_MEMBER"}},
        {"the master handed over by the reply",
         {MemberResult(7035, 300, kBea)},
         [](const CQelGuild& g) { EXPECT_EQ(g.GetMasterID(), kBea); },
         {"DST_GUILD_CHANGE_MASTER"}},
        {"the master changed by the notice, once a second master",
         {MemberId(7032, kBea), MemberId(7036, kBea)},
         [](const CQelGuild& g) {
             // Bea was appointed second master by the first body. Becoming master must also take
             // her out of that role, or she would hold both.
             EXPECT_EQ(g.GetMasterID(), kBea);
             EXPECT_FALSE(g.IsSecondGuildMaster(kBea)) << "its second-master slot is freed";
         },
         {"DST_GUILD_SECOND_MASTER_APPOINTED", "DST_GUILD_CHANGE_MASTER"}},
        {"a second master appointed and dismissed",
         {MemberResult(7031, 300, kBea), MemberResult(7033, 300, kBea)},
         [](const CQelGuild& g) { EXPECT_FALSE(g.IsSecondGuildMaster(kBea)); },
         {"DST_GUILD_SECOND_MASTER_APPOINTED", "DST_GUILD_DISMISS_SECOND_MASTER"}},
        {"the disband started by the reply",
         {Disband(7017, 5000, true)},
         [](const CQelGuild& g) {
             EXPECT_TRUE(g.IsBeingDisband());
             EXPECT_EQ(g.GetTimeToDisband(), 5000);
         },
         {}},
        {"the disband started and cancelled by the replies",
         {Disband(7017, 5000, true), Result(7019, 4, 300)},
         [](const CQelGuild& g) {
             // Cancelling takes back only the disband: the avatar is still in the guild and both
             // members remain.
             EXPECT_FALSE(g.IsBeingDisband());
             EXPECT_TRUE(g.IsHaveGroup());
             EXPECT_EQ(g.GetMemberCount(), 2u);
         },
         {}},
        {"the disband started and cancelled by the notices",
         {Disband(7018, 9000, false), Body(7020)},
         [](const CQelGuild& g) { EXPECT_EQ(g.GetTimeToDisband(), 0); },
         {}},
        {"a function added",
         {Functions(0xFF | (1u << 8), 8)},
         [](const CQelGuild& g) { EXPECT_TRUE(g.IsExistFunction(8)); },
         {"DST_GUILD_ADD_FUNCTION_NOTIFY_TO_MASTER"}},
        {"the flags changed with no function added",
         {Functions(0x1FF, 255)},
         [](const CQelGuild& g) { EXPECT_EQ(g.GetFunctionMask(), 0x1FFu); },
         {}},
        {"the guild's reputation and a member's",
         {[] {
              // The current reputation is at 2 and the total ever earned at 6. Two different
              // numbers, 40 and 90, make the test fail if the two fields are swapped.
              Bytes b = Body(7054, 10);
              Put(b, 2, std::uint32_t{40});
              Put(b, 6, std::uint32_t{90});
              return b;
          }(),
          [] {
              // The member's reputation is a single byte at 6, after the character id, unlike the
              // guild's 32-bit values.
              Bytes b = Body(7040, 7);
              Put(b, 2, kBea);
              b[6] = 12;
              return b;
          }()},
         [](const CQelGuild& g) {
             EXPECT_EQ(g.GetReputation(), 40u);
             EXPECT_EQ(g.GetReputationEver(), 90u);
             EXPECT_EQ(g.GetMemberbyKey(kBea)->uiReputation, 12u);
         },
         {}},
        {"a member's level",
         {[] {
             Bytes b = Body(7039, 7);
             Put(b, 2, kBea);
             b[6] = 33;
             return b;
         }()},
         [](const CQelGuild& g) { EXPECT_EQ(g.GetMemberbyKey(kBea)->byLevel, 33); },
         {"DST_GUILD_LEVEL_CHANGE_MEMBER"}},
        {"the avatar left",
         {Result(7027, 4, 300)},
         [](const CQelGuild& g) {
             EXPECT_FALSE(g.IsHaveGroup());
             EXPECT_EQ(g.GetMemberCount(), 0u);
         },
         {}},
        {"the avatar's guild renamed",
         {[] {
             // A rename names the character by object handle, not by character id: 70 is the
             // avatar, although its character id is 101.
             Bytes b = Body(5241, 40);
             Put(b, 2, std::uint32_t{70});
             PutText(b, 6, u"Osos");
             return b;
         }()},
         [](const CQelGuild& g) { EXPECT_STREQ(g.GetGuildName(), L"Osos"); },
         {}},
        {"another character's guild renamed",
         {[] {
             Bytes b = Body(5241, 40);
             Put(b, 2, std::uint32_t{71});
             PutText(b, 6, u"Osos");
             return b;
         }()},
         [](const CQelGuild& g) { EXPECT_STREQ(g.GetGuildName(), L"Lobos"); },
         {}},
        {"the avatar's guild's emblem", {Emblem(kGuildId)}, [](const CQelGuild&) {}, {"emblem of 70"}},
        {"another guild's emblem", {Emblem(kGuildId + 1)}, [](const CQelGuild&) {}, {}},
        {"a member notice for an id the guild does not hold",
         {MemberId(7036, 999), MemberId(7032, 999), MemberId(7028, 999)},
         [](const CQelGuild& g) {
             // Three notices in a row, for a new master, a second master and a leaver, all name id
             // 999; master, second masters and member count must each stay as JoinGuild left them.
             EXPECT_EQ(g.GetMasterID(), kMe);
             EXPECT_FALSE(g.IsSecondGuildMaster(999));
             EXPECT_EQ(g.GetMemberCount(), 2u);
         },
         {}},
        {"the guild's uniform made and changed",
         {Result(5403, 4, 500), Result(5404, 4, 500)},
         [](const CQelGuild&) {},
         {"uniform changed", "uniform changed"}},
        {"a refused uniform", {Result(5403, 4, 60000)}, [](const CQelGuild&) {}, {"result GU_GUILD_DOGI_CREATE_RES"}},
        {"a refused master change",
         {MemberResult(7035, 60000, kBea)},
         [](const CQelGuild& g) { EXPECT_EQ(g.GetMasterID(), kMe); },
         {"result TU_GUILD_CHANGE_GUILD_MASTER_RES"}},
        {"a refused disband",
         {[] {
             // Disband always writes 300 as the result of a reply, so it is overwritten here. The
             // time of 5000 stays in the body, which shows that a refusal makes the client ignore
             // it.
             Bytes b = Disband(7017, 5000, true);
             Put(b, 2, std::uint16_t{60000});
             return b;
         }()},
         [](const CQelGuild& g) { EXPECT_FALSE(g.IsBeingDisband()); },
         {"result TU_GUILD_DISBAND_RES"}},
    };
    // Each case joins anew, so the cases do not depend on their order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoinGuild();
        for (const Bytes& body : c.bodies)
            DispatchExact(body);
        c.check(Guild());
        EXPECT_EQ(seen, c.heard);
    }
}

// The chat server's member notices for a member the guild holds and for an
// id it does not: the latter raise no guild event and no alarm, and the
// debug stream names the id.
TEST_F(GuildPacketTest, AMemberNoticeForAnIdTheGuildDoesNotHoldDoesNothing)
{
    const auto online = [](std::uint32_t charId) {
        Bytes b = Body(7041, 10);
        Put(b, 2, charId);
        Put(b, 6, std::uint32_t{12});
        return b;
    };
    struct Case {
        const char* name;
        Bytes body;
        std::vector<int> kinds;
        std::vector<std::string> heard;
        bool logged;
    };
    const Case cases[] = {
        {"Bea left", MemberId(7028, kBea), {2}, {"DST_GUILD_LEAVE_MEMBER"}, false},
        {"Bea kicked out", MemberId(7030, kBea), {2}, {"DST_GUILD_KICKOUT_MEMBER"}, false},
        {"Bea online", online(kBea), {15}, {"DST_GUILD_ONLINE_MEMBER"}, false},
        {"a stranger left", MemberId(7028, 999), {}, {}, true},
        {"a stranger kicked out", MemberId(7030, 999), {}, {}, true},
        {"a stranger online", online(999), {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoinGuild();
        // Both the guild event recorder and the report capture start after JoinGuild, because
        // joining raises guild events of its own that would otherwise be counted in the case.
        std::vector<int> kinds;
        sltest::Recorder guildEvents({&g_EventSLGuild});
        guildEvents.onMessage = [&kinds](RWS::CMsg& msg) {
            kinds.push_back(static_cast<const SQelEventSLGuild*>(msg.pData)->iType);
        };
        rwstest::ReportCapture reports;
        DispatchExact(c.body);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(seen, c.heard);
        // Comparing the two truth values tests both directions: a stranger's notice must leave the
        // line in the debug stream, and a notice about Bea must not.
        EXPECT_EQ(reports.Text().find("Not exist guild member of charID : 999") != std::string::npos, c.logged)
            << reports.Text();
        // Kind 2 is what the two cases that remove Bea raise, leaving 2 - 1 = 1 member. Bea coming
        // online and all the stranger cases keep both.
        EXPECT_EQ(Guild().GetMemberCount(), c.kinds == std::vector<int>{2} ? 1u : 2u);
    }
}

// The guild warehouse's replies: the opening names the banker, the money and
// its moves keep the sum, a move swaps two guild slots, the closing empties
// it; a refused opening leaves it closed and says so.
TEST_F(GuildPacketTest, TheGuildWarehouseRepliesOpenFillAndCloseTheWarehouse)
{
    JoinGuild();
    // Here the warehouse keeper's handle comes first, at 2, and the result after it at 6, so
    // Result() cannot build this body.
    const auto start = [](std::uint16_t result) {
        Bytes b = Body(5507, 8);
        Put(b, 2, std::uint32_t{77});
        Put(b, 6, result);
        return b;
    };
    // The refusal is sent first, while the warehouse is still closed; all ones is the handle of a
    // warehouse that has no banker.
    DispatchExact(start(60000));
    EXPECT_EQ(Warehouse().GetNPCHandle(), 0xFFFFFFFFu) << "refused";
    DispatchExact(start(500));
    EXPECT_EQ(Warehouse().GetNPCHandle(), 77u);

    Bytes money = Body(5511, 6);
    Put(money, 2, std::uint32_t{1000});
    DispatchExact(money);
    EXPECT_EQ(Warehouse().GetKolda(), 1000u);
    // The amount is a change, not a new total, unlike the money body above, and the last byte
    // gives its direction: 1000 + 300 = 1300 after the deposit, then 1300 - 100 = 1200.
    const auto kolda = [](std::uint32_t amount, std::uint8_t save) {
        Bytes b = Body(5513, 13);
        Put(b, 2, std::uint32_t{77});
        Put(b, 6, std::uint16_t{500});
        Put(b, 8, amount);
        b[12] = save;
        return b;
    };
    DispatchExact(kolda(300, 1));
    EXPECT_EQ(Warehouse().GetKolda(), 1300u) << "a deposit";
    DispatchExact(kolda(100, 2));
    EXPECT_EQ(Warehouse().GetKolda(), 1200u) << "anything but 1 withdraws";

    sGuildWarehouseSlot record;
    record.byStackcount = 4;
    Warehouse().SetGuildWarehouseItem(900, 0, 3, record);
    // Places in the body count from 12, while GetItem counts tabs from 0: place 12, slot 3 is
    // GetItem(0, 3) and place 13, slot 5 is GetItem(1, 5). The second handle, all ones, says that
    // the target slot is empty.
    Bytes move = Body(5508, 20);
    Put(move, 2, std::uint32_t{77});
    Put(move, 6, std::uint32_t{900});
    Put(move, 10, std::uint32_t{0xFFFFFFFF});
    move[14] = 12;
    move[15] = 3;
    move[16] = 13;
    move[17] = 5;
    Put(move, 18, std::uint16_t{500});
    DispatchExact(move);
    // The whole record moves, count included, and the source slot takes over the empty handle of
    // the target, as in a swap.
    EXPECT_EQ(Warehouse().GetItem(1, 5)->hHandle, 900u);
    EXPECT_EQ(Warehouse().GetItem(1, 5)->byStackcount, 4);
    EXPECT_EQ(Warehouse().GetItem(0, 3)->hHandle, 0xFFFFFFFFu);

    // Closing clears the banker, the money and the items together, so nothing of this visit shows
    // at the next opening.
    DispatchExact(Result(5510, 4, 500));
    EXPECT_EQ(Warehouse().GetNPCHandle(), 0xFFFFFFFFu);
    EXPECT_EQ(Warehouse().GetKolda(), 0u);
    EXPECT_EQ(Warehouse().GetItem(1, 5)->hHandle, 0xFFFFFFFFu);
    // Only three of the bodies speak to the player: the refused opening, the deposit and the
    // withdrawal. The good opening, the money, the move and the closing are silent.
    EXPECT_EQ(seen, (std::vector<std::string>{"result GU_GUILD_BANK_START_RES", "DST_GUILD_WAREHOUSE_SAVE_KOLDA",
                                              "DST_GUILD_WAREHOUSE_KOLDA_DRAW_OUT"}));
}

// The guild record carries both uniform colours, a uniform notice changes
// them, a member's new name reaches its record, and leaving clears them.
TEST_F(GuildPacketTest, TheUniformColoursAndTheNamesFollowTheirNotices)
{
    JoinGuild();
    // This second record for the same guild comes without leaving first. The two colours are its
    // last bytes, 651 and 652 of 653.
    Bytes info = Body(7015, 653);
    Put(info, 2, kGuildId);
    PutText(info, 6, u"Lobos");
    Put(info, 42, kMe);
    info[651] = 4;
    info[652] = 255;
    DispatchExact(info);
    EXPECT_EQ(Guild().GetGuildDogiColorIndex(), 4);
    EXPECT_EQ(Guild().GetDojoDogiColorIndex(), 255);
    EXPECT_EQ(Guild().GetMemberCount(), 2u) << "a second record keeps the members";

    // The event is raised directly, with the uniform as raw bytes: the guild's colour is read from
    // index 5 and the dojo's from index 6.
    const std::uint8_t uniform[8] = {0, 0, 0, 0, 0, 9, 11, 0};
    CQelSLEventGenerator::SLGuildEvent(24, 0xFFFFFFFF, uniform, nullptr);
    EXPECT_EQ(Guild().GetGuildDogiColorIndex(), 9);
    EXPECT_EQ(Guild().GetDojoDogiColorIndex(), 11);

    // The new name comes before the old one; the record is found by character id.
    CQelSLEventGenerator::ChangeCharName(kBea, L"Beatriz", L"Bea");
    EXPECT_STREQ(Guild().GetMemberbyKey(kBea)->wszMemberName, L"Beatriz");

    // Leaving comes last because the checks above need the member records. The colours were 9 and
    // 11 just before, so 255 for both shows that they were really reset.
    DispatchExact(Body(7021));
    EXPECT_FALSE(Guild().IsHaveGroup());
    EXPECT_EQ(Guild().GetGuildDogiColorIndex(), 255);
    EXPECT_EQ(Guild().GetDojoDogiColorIndex(), 255);
}

// A stack moved within the guild warehouse: a split makes a copy of the
// record under the new handle, a partial join sets both counts, a whole join
// empties the source.
TEST_F(GuildPacketTest, AStackMovedInTheGuildWarehouseSplitsOrJoins)
{
    // The counts sent are the final ones for each slot, not the amount moved. The source starts at
    // 10: a split of 4 gives 6 and 4. Joining a stack of 2, moving 7 gives 3 and 9, and moving all
    // 10 gives 0 and 12.
    const struct {
        const char* name;
        std::uint32_t destHandle;
        bool destHeld; // the destination slot holds a stack before
        std::uint8_t srcCount, destCount;
        std::uint32_t srcHandleAfter;
        std::uint8_t srcCountAfter;
    } cases[] = {
        {"a split into an empty slot", 901, false, 6, 4, 900, 6},
        {"part of a stack joins another", 902, true, 3, 9, 900, 3},
        {"a whole stack joins another", 902, true, 0, 12, 0xFFFFFFFF, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JoinGuild();
        // Closing the warehouse empties its slots, so stacks left by the previous case cannot pass
        // for the result of this one.
        DispatchExact(Result(5510, 4, 500));
        sGuildWarehouseSlot record;
        record.byStackcount = 10;
        record.byGrade = 3;
        Warehouse().SetGuildWarehouseItem(900, 0, 1, record);
        // In the split case the slot stays empty, so the grade of 3 found there afterwards can
        // only have come from the source record.
        if (c.destHeld) {
            sGuildWarehouseSlot other;
            other.byStackcount = 2;
            other.byGrade = 3;
            Warehouse().SetGuildWarehouseItem(902, 2, 7, other);
        }
        Bytes move = Body(5509, 22);
        Put(move, 2, std::uint32_t{77});
        Put(move, 6, std::uint32_t{900});
        Put(move, 10, c.destHandle);
        move[14] = 12;
        move[15] = 1;
        move[16] = 14;
        move[17] = 7;
        // Two count bytes come before the result here, which puts it at 20 and not at 18 as in the
        // plain move.
        move[18] = c.srcCount;
        move[19] = c.destCount;
        Put(move, 20, std::uint16_t{500});
        DispatchExact(move);
        const sGuildWarehouseSlot* src = Warehouse().GetItem(0, 1);
        const sGuildWarehouseSlot* dest = Warehouse().GetItem(2, 7);
        // Only the whole join frees the source slot, with handle all ones and count 0; otherwise
        // 900 stays where it was with fewer pieces.
        EXPECT_EQ(src->hHandle, c.srcHandleAfter);
        EXPECT_EQ(src->byStackcount, c.srcCountAfter);
        EXPECT_EQ(dest->hHandle, c.destHandle);
        EXPECT_EQ(dest->byStackcount, c.destCount);
        EXPECT_EQ(dest->byGrade, 3) << "the record's other values";
        // The record keeps the place as sent, 14, although it is looked up under tab 14 - 12 = 2.
        EXPECT_EQ(dest->byPlace, 14);
    }
}

// The avatar's own member record takes its position from its character in
// the lobby; another member's waits for its own position notice.
TEST_F(GuildPacketTest, TheAvatarsMemberRecordTakesItsAreaFromTheLobby)
{
    // The lobby character has the avatar's own character id, and its map index must be set before
    // JoinGuild, since the position is taken when the member record arrives.
    sLOBBY_CHARACTER* character = prottest::SelectLobbyCharacter(3, 1, kMe);
    // A scope guard: the deleter ignores its argument and destroys the lobby manager. unique_ptr
    // calls a deleter only for a non-null pointer, so this merely serves as one and is not
    // deleted. It stands before the ASSERT so that an early return also cleans up.
    const std::unique_ptr<void, void (*)(void*)> lobbies(this, [](void*) { CLobbyManager::DestoryInstance(); });
    ASSERT_NE(character, nullptr);
    character->tSummary.dwMapInfoIndex = 4321;
    JoinGuild();
    EXPECT_EQ(Guild().GetMemberbyKey(kMe)->uiPosition, 4321u);
    EXPECT_EQ(Guild().GetMemberbyKey(kBea)->uiPosition, 0xFFFFFFFFu);
}

// Only the master or a second master, in a guild that owns the warehouse, may use it.
TEST_F(GuildPacketTest, TheGuildWarehouseIsForTheMastersOfAGuildThatOwnsIt)
{
    // The masks 0x1F and 0x0F differ only in bit 4, so that bit alone decides the first two cases.
    // The last two hold the mask fixed and vary the avatar's rank.
    const struct {
        const char* name;
        std::uint32_t master;
        bool second;
        std::uint64_t functions;
        bool allowed;
    } cases[] = {
        {"the master, with the warehouse", kMe, false, 0x1F, true},
        {"the master, without it", kMe, false, 0x0F, false},
        {"a second master, with it", kBea, true, 0x1F, true},
        {"a plain member, with it", kBea, false, 0x1F, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JoinGuild();
        // JoinGuild has just made the avatar master again, so the rank must be changed after it.
        // With Bea as master, the avatar is a plain member unless it is appointed second master
        // below.
        Guild().SetMasterID(c.master);
        if (c.second)
            Guild().AppointSecondMaster(kMe);
        DispatchExact(Functions(c.functions, 255));
        // The check takes no arguments: it reads the rank and the functions from the avatar's
        // current guild, so both must be in place before the call.
        EXPECT_EQ(CQelGuildWarehouse::CanUseGuileWarehouse(), c.allowed);
    }
}

} // namespace guildpackets
