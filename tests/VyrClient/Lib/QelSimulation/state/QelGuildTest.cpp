// The avatar's guild as its messages change it: what the dialogs are told
// for a change of functions or of the notice, the member record's bytes, the
// avatar's own row when its map name changes, and the end of its contents.
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tests/VyrClient/Lib/QelSimulation/PartyFixture.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace guildtest {

constexpr std::uint32_t kMe = 900, kBea = 901, kNone = 0xFFFFFFFF;

class GuildTest : public sltest::PartyFixture
{
protected:
    void SetUp() override
    {
        global.GetAvatarInfo()->sCharPf.charId = kMe;
        PartyFixture::SetUp();
        // The presentation's messages exist once its handler stands; the avatar links them again then.
        pl.Create();
        avatar->DestroyEvent();
        avatar->CreateEventA();
        notes = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventNotifyGuild});
        notes->onMessage = [this](RWS::CMsg& msg) {
            const auto& n = *static_cast<const SQelEventNotifyGuild*>(msg.pData);
            told.emplace_back(n.iType, n.uiKey);
        };
    }
    void TearDown() override
    {
        notes.reset();
        avatar->DestroyEvent();
        pl.Destroy();
        PartyFixture::TearDown();
    }
    CQelGuild& Guild() { return *avatar->GetGuild(); }
    // The guild "Lobos" with the avatar and Bea in it, nothing heard yet.
    void JoinGuild()
    {
        std::array<std::uint8_t, 651> info{};
        const char16_t name[] = u"Lobos";
        std::memcpy(info.data() + 4, name, sizeof name - 2);
        std::memset(info.data() + 44, 0xFF, 16);
        info[72] = 0xFF;
        CQelSLEventGenerator::SLGuildEvent(0, kNone, info.data(), nullptr);
        for (std::uint32_t id : {kMe, kBea})
            AddMember(id, 0);
        told.clear();
    }
    static void AddMember(std::uint32_t id, std::uint8_t byte38, std::uint8_t level = 10)
    {
        std::array<std::uint8_t, 49> record{};
        std::memcpy(record.data(), &id, 4);
        record[4] = 'M';
        record[38] = byte38;
        record[40] = level;
        record[48] = 1;
        CQelSLEventGenerator::SLGuildEvent(1, kNone, record.data(), nullptr);
    }

    CQelPLEventHandler pl;
    std::unique_ptr<sltest::Recorder> notes;
    std::vector<std::pair<int, std::uint32_t>> told;
};

TEST_F(GuildTest, FunctionAndNoticeChangesTellTheDialogsWhatTheyName)
{
    JoinGuild();
    const std::uint64_t functions = 0x1FF;
    const std::uint8_t added = 8;
    CQelSLEventGenerator::SLGuildEvent(19, kNone, &functions, &added);
    EXPECT_EQ(Guild().GetFunctionMask(), 0x1FFu);
    const char16_t author[] = u"Bea";
    const char16_t text[] = u"Hola a todos";
    CQelSLEventGenerator::SLGuildEvent(22, 12, author, text);
    EXPECT_EQ(std::wstring(Guild().GetNotice()->awchNotice), L"Hola a todos");
    EXPECT_EQ(told, (std::vector<std::pair<int, std::uint32_t>>{{19, added}, {22, kNone}}))
        << "the new function's id, and no value for the notice (not its length)";
}

TEST_F(GuildTest, AMemberKeepsByte38OfItsRecord)
{
    JoinGuild();
    AddMember(902, 0x5A);
    ASSERT_NE(Guild().GetMemberbyKey(902), nullptr);
    EXPECT_EQ(Guild().GetMemberbyKey(902)->byRecordByte38, 0x5A);
}

// The avatar's map name changes: its own row takes the place, "unknown" where
// the index names nothing; without a guild nothing is told.
TEST_F(GuildTest, TheAvatarsMapNameMovesItsOwnRow)
{
    std::uint32_t index = 4321;
    RWS::CMsg msg(NPEI_IS_MAPNAME_CHANGE, &index);
    RWS::_SendMsg(msg);
    EXPECT_TRUE(told.empty()) << "no guild";

    JoinGuild();
    RWS::_SendMsg(msg);
    const sGuildMember* own = Guild().GetMemberbyKey(kMe);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->uiPosition, 4321u);
    EXPECT_EQ(own->wstrAreaName, L"unknown");
    EXPECT_EQ(Guild().GetMemberbyKey(kBea)->uiPosition, kNone);
    EXPECT_EQ(told, (std::vector<std::pair<int, std::uint32_t>>{{10, kMe}}));
}

TEST_F(GuildTest, TheContentsEndLeavesTheGuild)
{
    JoinGuild();
    ASSERT_TRUE(Guild().IsHaveGroup());
    avatar->ServerChangeOut();
    EXPECT_FALSE(Guild().IsHaveGroup());
    EXPECT_EQ(Guild().GetGuildID(), kNone);
    EXPECT_EQ(Guild().GetMemberbyKey(kBea), nullptr);
    avatar->ServerChangeIn();
}

// The avatar's time-machine quest record, set to act for the guild, sorts
// the avatar's own guild: by level upward, then downward.
TEST_F(GuildTest, AGuildAgentSortsTheGuildByLevel)
{
    JoinGuild();
    AddMember(902, 0, 30);
    AddMember(903, 0, 5);
    CQelVUR* agent = avatar->GetVUR();
    ASSERT_NE(agent, nullptr);
    agent->SetAgentType(COMMUNITY_AGENT_GUILD);
    const auto levels = [&] {
        std::vector<int> seen;
        for (auto it = Guild().Begin(); it != Guild().End(); ++it)
            seen.push_back(static_cast<const sGuildMember*>(it->get())->byLevel);
        return seen;
    };
    agent->Sort(1, 1);
    EXPECT_EQ(levels(), (std::vector<int>{5, 10, 10, 30}));
    agent->Sort(1, 0);
    EXPECT_EQ(levels(), (std::vector<int>{30, 10, 10, 5}));
}

TEST(GuildWithoutGlobals, IsNotCreated)
{
    CQelGuild guild;
    EXPECT_EQ(guild.Create(), 0) << "no avatar information to take it from";
}

} // namespace guildtest
