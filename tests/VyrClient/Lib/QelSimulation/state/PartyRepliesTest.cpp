// The party's replies and notices from the peer's own packets: the whole party at once, members joining, leaving
// and leading, levels and places, the money notices' messages, the dungeon's difficulty, and a refused creation.
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "shared/text/SVyrFormatArg.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "tests/VyrClient/Lib/QelSimulation/PartyFixture.h"
#include "tools/netpeer/PartyPackets.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <memory>
#include <string>
#include <vector>

namespace partyreplies {

namespace np = vyr::netpeer;

// Marks a world id or world table index that is not known, as in the avatar's own row.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// A system message as the player reads it: its key and its texts.
struct Told {
    std::string key;
    std::vector<std::wstring> texts;
    // Lets a whole list of messages be compared at once, so an extra, missing or misplaced message
    // fails a test as surely as a wrong text.
    bool operator==(const Told&) const = default;
};

// The packets are built by the peer's own functions and handed straight to the handlers, without a
// connection. What the player would read gathers in told, in order, while the party object shows
// the state behind it.
class PartyRepliesTest : public sltest::PartyFixture
{
protected:
    void SetUp() override
    {
        PartyFixture::SetUp();
        // The avatar needs its name before a party record comes, since the party copies the name
        // into the avatar's row.
        dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr())->m_wstrName = L"Kael";
        messages =
            std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSysMsg, &g_EventFormatSysMsg});
        messages->onMessage = [this](RWS::CMsg& msg) {
            // The two events carry different structures behind the same pointer, so the id must be
            // checked before the cast. A plain message has no arguments and is stored with an
            // empty list of texts.
            if (msg.Id == g_EventSysMsg) {
                told.push_back({static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg, {}});
                return;
            }
            const auto& format = *static_cast<const SQelEventFormatSysMsg*>(msg.pData);
            Told t{format.strMsg, {}};
            for (const SVyrFormatArg& arg : format.args)
                t.texts.push_back(arg.strText);
            told.push_back(t);
        };
    }
    void TearDown() override
    {
        // The recorder goes before the base fixture is taken down, since its callback writes into
        // this object.
        messages.reset();
        PartyFixture::TearDown();
    }
    // The packet is taken by value because the handlers want a pointer they may write through;
    // they get a private copy that lives for the length of the call.
    static void Dispatch(np::Bytes packet, void (*handler)(void*, int))
    {
        handler(packet.data(), static_cast<int>(packet.size()));
    }
    // Only the handle and the name differ between members. The level 14, LP 120 of 400 and EP 30
    // of 90 are the values that later updates are measured against.
    static np::PartyMemberRecord Member(std::uint32_t handle, const std::u16string& name)
    {
        np::PartyMemberRecord m;
        m.handle = handle;
        m.name = name;
        m.level = 14;
        m.lp = 120;
        m.maxLp = 400;
        m.ep = 30;
        m.maxEp = 90;
        m.worldTblidx = 1;
        m.worldId = 1;
        m.pos = {5.0f, 0.0f, -2.5f};
        return m;
    }
    std::unique_ptr<sltest::Recorder> messages;
    std::vector<Told> told;
};

TEST_F(PartyRepliesTest, ThePartysInformationBuildsItWholeAndAddsTheAvatarLast)
{
    np::PartyInfoPacket info;
    info.name = u"Wanderers";
    info.leader = 90;
    info.itemLooting = 2;
    info.moneyLooting = 1;
    info.sharedTargets[3] = 4000;
    info.dungeonDifficulty = 2;
    info.members = {Member(90, u"Rin"), Member(91, u"Ada")};
    np::Bytes packet = np::PartyInfo(info);
    // Byte 55 holds the member count in this packet, so the index must follow any change to the
    // fields in front of it. Two records are present and the count says three; the handler must
    // stop at the end of the data and not invent a member.
    packet[55] = 3; // a count past the records present
    Dispatch(packet, &PacketHandler_GSPartyInfo);
    // The ninth character is dropped: the party keeps eight of "Wanderers".
    EXPECT_STREQ(party->GetPartyName(), L"Wanderer");
    // The record lists only the other members. The avatar's row is added by the party itself,
    // after those that were read.
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Rin", L"Ada", L"Kael"}));
    EXPECT_EQ(party->GetLeaderHandle(), 90u);
    EXPECT_EQ(party->GetItemLootingMethod(), 2);
    EXPECT_EQ(party->GetMoneyLootingMethod(), 1);
    EXPECT_EQ(party->GetShareTargetSerial(3), 4000u);
    EXPECT_EQ(party->GetPartyDungeonState(), 2);
    const sPartyMember& rin = *party->GetMember(90);
    EXPECT_EQ(rin.byLevel, 14);
    EXPECT_EQ(rin.wCurLP, 120);
    EXPECT_EQ(rin.wMaxEP, 90);
    EXPECT_EQ(rin.vPos.z, -2.5f);
    const sPartyMember& self = *party->GetMember(kAvatar);
    // No packet has described the avatar's row, so its world is unknown and its level is 0.
    EXPECT_EQ(self.uiWorldID, kNone);
    EXPECT_EQ(self.uiWorldTbl, kNone);
    EXPECT_EQ(self.byLevel, 0);
    // Members who arrive within the whole record are not announced; only a later join has a
    // message.
    EXPECT_TRUE(told.empty());
}

// The party takes the avatar's name from the avatar; a profile that comes
// after the party record fills the avatar's row, and so the line of the new
// leader, while a row with a name keeps it. A profile without a name takes
// the name of the character the game was entered with.
TEST_F(PartyRepliesTest, TheProfileAfterThePartyRecordFillsTheAvatarsRow)
{
    // The third case needs a character to fall back on. Lobby 2 is made and selected, and its
    // character 1 gets the name Kael and the id 9 that the profile also carries.
    CLobbyManager::CreateInstance();
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    sVYR_GAME_SERVER_FARM_INFO farm;
    farm.serverFarmId = 2;
    lobbies->SetServerInfo(&farm);
    lobbies->SetSelectedServerHandle(2);
    CLobby* lobby = lobbies->GetLobby(2);
    ASSERT_NE(lobby, nullptr);
    const std::u16string entered = u"Kael";
    std::copy(entered.begin(), entered.end(), lobby->GetCharacterByIndex(1)->tSummary.awchName);
    lobby->GetCharacterByIndex(1)->tSummary.charId = 9;
    lobby->SetSelectedCharacterIndex(1);
    const struct {
        const char* testCase;
        std::wstring avatarName;  // the avatar's name when the party record comes
        std::u16string inProfile; // the name the profile carries
        std::wstring row;         // the avatar's row after the profile
    } caseRows[] = {
        {"no name yet", L"", u"Kael", L"Kael"},
        {"a name already", L"Ayo", u"Kael", L"Ayo"},
        {"a profile without a name", L"", u"", L"Kael"},
    };
    // The rows share one avatar and one party, so each sets the avatar's name afresh and disbands
    // at its end.
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        told.clear();
        dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr())->m_wstrName = c.avatarName;
        Dispatch(np::PartyInfo({u"Band", 90, 0, 0, {}, 0, {Member(90, u"Rin")}}), &PacketHandler_GSPartyInfo);
        // The row takes the avatar's name as it is at this moment, even if it is empty; the
        // profile has not come yet.
        EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Rin", c.avatarName}));

        np::AvatarDescription profile;
        profile.handle = kAvatar;
        profile.name = c.inProfile;
        profile.charId = 9;
        Dispatch(np::AvatarCharInfo(profile), &PacketHandler_GSAvatarCharInfo);
        EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Rin", c.row}));

        Dispatch(np::PartyChangedLeaderNfy(kAvatar), &PacketHandler_GSPartyChangedLeaderNfy);
        EXPECT_EQ(party->GetLeaderHandle(), kAvatar);
        // The message takes the new leader's name from the party row, so it shows whether the
        // profile really filled that row.
        EXPECT_EQ(told, (std::vector<Told>{{"DST_PARTY_CHANGE_LEADER", {c.row}}}));
        Dispatch(np::Bytes{0, 0}, &PacketHandler_GSPartyDisbandNfy);
        EXPECT_TRUE(Names().empty());
    }
    CLobbyManager::DestoryInstance();
}

TEST_F(PartyRepliesTest, MembersJoinLevelMoveLeadAndLeaveWithTheirMessages)
{
    Dispatch(np::PartyInfo({u"Band", kAvatar, 0, 0, {}, 0, {}}), &PacketHandler_GSPartyInfo);
    Dispatch(np::PartyMemberJoinedNfy(Member(90, u"Rin")), &PacketHandler_GSPartyMemberJoinedNfy);
    // A level-up brings the new level and the two maximums, 450 and 95, but no current values: LP
    // stays at 120 and EP at 30.
    Dispatch(np::PartyLevelUp(90, 15, 450, 95), &PacketHandler_GSPartyLevelUp);
    // The reference is taken once and must show each later update in place. It is not to be read
    // after member 90 leaves.
    const sPartyMember& rin = *party->GetMember(90);
    EXPECT_EQ(rin.byLevel, 15);
    EXPECT_EQ(rin.wCurLP, 120) << "the stored LP stays, under the new maximum";
    EXPECT_EQ(rin.wMaxLP, 450);
    EXPECT_EQ(rin.wCurEP, 30);
    EXPECT_EQ(rin.wMaxEP, 95);
    // The table index comes before the world id, so 3 is the table and 7 the world. The tolerance
    // of 0.006 leaves room for coordinates rounded to hundredths, which can be off by 0.005.
    Dispatch(np::PartyMemberLocationNfy(90, 3, 7, {-1234.56f, 10.5f, 88.25f}),
             &PacketHandler_GSPartyMember_LocationNfy);
    EXPECT_EQ(rin.uiWorldID, 7u);
    EXPECT_EQ(rin.uiWorldTbl, 3u);
    EXPECT_NEAR(rin.vPos.x, -1234.56f, 0.006f);
    EXPECT_NEAR(rin.vPos.z, 88.25f, 0.006f);
    Dispatch(np::PartyChangedLeaderNfy(90), &PacketHandler_GSPartyChangedLeaderNfy);
    EXPECT_EQ(party->GetLeaderHandle(), 90u);
    Dispatch(np::PartyChangedLeaderNfy(555), &PacketHandler_GSPartyChangedLeaderNfy);
    EXPECT_EQ(party->GetLeaderHandle(), 90u) << "a stranger leads nothing";
    Dispatch(np::PartyMemberLeftNfy(555), &PacketHandler_GSPartyMemberLeftNfy);
    Dispatch(np::PartyMemberLeftNfy(90), &PacketHandler_GSPartyMemberLeftNfy);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Kael"}));
    // Exactly three messages: the level-up, the change of place and both notices about the unknown
    // handle 555 add none.
    EXPECT_EQ(told, (std::vector<Told>{{"DST_PARTY_NEW_MEMBER", {L"Rin"}},
                                       {"DST_PARTY_CHANGE_LEADER", {L"Rin"}},
                                       {"DST_PARTY_LEAVE", {L"Rin"}}}));
}

TEST_F(PartyRepliesTest, MoneyAndDungeonNoticesPickTheirMessages)
{
    Dispatch(np::PartyInfo({u"Band", kAvatar, 0, 0, {}, 0, {Member(90, u"Rin")}}), &PacketHandler_GSPartyInfo);
    // The handler is kept beside its packet because the money and difficulty notices go through
    // different ones.
    struct Case {
        np::Bytes packet;
        void (*handler)(void*, int);
        std::vector<Told> expected;
    };
    // In the money notices 10 is the share without a bonus, 20 the share shown when there is one,
    // 5 the bonus and 30 the total. The avatar's own message starts with the total, another
    // member's with the name. A bonus of 0 picks the shorter message with 10. Handle 555 is no
    // member, so nothing is said.
    const std::vector<Case> cases{
        {np::PartyMemberGainedKoldaNfy(kAvatar, true, 10, 20, 5, 30),
         &PacketHandler_GSPartyMemberGainedKoldaNfy,
         {{"DST_PARTY_GET_KOLDA_AND_BONUS", {L"30", L"20", L"5"}}}},
        {np::PartyMemberGainedKoldaNfy(kAvatar, true, 10, 20, 0, 30),
         &PacketHandler_GSPartyMemberGainedKoldaNfy,
         {{"DST_PARTY_GET_KOLDA", {L"30", L"10"}}}},
        {np::PartyMemberGainedKoldaNfy(90, false, 10, 20, 5, 30),
         &PacketHandler_GSPartyMemberGainedKoldaNfy,
         {{"DST_PARTY_GET_KOLDA_OTHER_AND_BONUS", {L"Rin", L"20", L"5"}}}},
        {np::PartyMemberGainedKoldaNfy(90, false, 10, 20, 0, 30),
         &PacketHandler_GSPartyMemberGainedKoldaNfy,
         {{"DST_PARTY_GET_KOLDA_OTHER", {L"Rin", L"10"}}}},
        {np::PartyMemberGainedKoldaNfy(555, false, 10, 20, 0, 30), &PacketHandler_GSPartyMemberGainedKoldaNfy, {}},
        {np::PartyDungeonDiffNfy(3), &PacketHandler_GSPartyDungeonDiffNfy, {{"DST_PARTY_DUNGEON_CHANGE_HERO", {}}}},
        {np::PartyDungeonDiffNfy(4), &PacketHandler_GSPartyDungeonDiffNfy, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case sees only its own messages, but the party carries over, so the difficulty
        // checked after the loop is the 4 from the last case.
        told.clear();
        Dispatch(cases[i].packet, cases[i].handler);
        EXPECT_EQ(told, cases[i].expected) << "case " << i;
    }
    EXPECT_EQ(party->GetPartyDungeonState(), 4) << "a difficulty without a message is kept all the same";
}

TEST_F(PartyRepliesTest, ACreatedPartyHoldsTheAvatarAsLeaderAndARefusalChangesNothing)
{
    // Result 60000 refuses the creation and 500 accepts it. The refusal comes first, while there
    // is no party, so a party built by mistake would show at once.
    Dispatch(np::PartyCreateRes(60000, u"Band"), &PacketHandler_GSPartyCreateRes);
    EXPECT_FALSE(party->IsHaveGroup());
    ASSERT_EQ(told.size(), 1u);
    // Only the presence of a key is checked, not which message a given refusal picks.
    EXPECT_FALSE(told[0].key.empty()) << "the refusal is shown";
    Dispatch(np::PartyCreateRes(500, u"Band"), &PacketHandler_GSPartyCreateRes);
    EXPECT_STREQ(party->GetPartyName(), L"Band");
    // The reply carries no members, so the party adds the avatar by itself and makes it the
    // leader; both looting methods start at 0.
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Kael"}));
    EXPECT_EQ(party->GetLeaderHandle(), kAvatar);
    EXPECT_EQ(party->GetMoneyLootingMethod(), 0);
    EXPECT_EQ(party->GetItemLootingMethod(), 0);
}

} // namespace partyreplies
