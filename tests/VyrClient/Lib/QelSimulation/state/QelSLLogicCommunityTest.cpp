// The avatar's lists of other characters, and the rules about whom it may
// talk to and where it may open a shop.
#include <gtest/gtest.h>

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets the name alone; the key is given to AddMember and read back later as uiKey. wcsncpy fills a
// shorter name up to 16 characters with zeros but ends a name of 16 or more with none, so a name
// has to stay within 15.
std::unique_ptr<sCommunityMember> Member(const wchar_t* name)
{
    auto member = std::make_unique<sCommunityMember>();
    std::wcsncpy(member->wszMemberName, name, 16);
    return member;
}

// Walks the group from Begin to End, the same display order GetMemberbyIndex counts in, so one
// comparison checks count, names and order together. Two members of the same name look alike here,
// which is why the tests of their order read uiKey instead.
std::vector<std::wstring> Names(const CQelSLCommunityGroup& group)
{
    std::vector<std::wstring> names;
    for (auto it = group.Begin(); it != group.End(); ++it)
        names.emplace_back((*it)->wszMemberName);
    return names;
}

TEST(CommunityGroup, MembersByKeyNameAndPlaceInTheirDisplayOrder)
{
    CQelSLCommunityGroup group;
    ASSERT_TRUE(group.AddMember(7, Member(L"Bea")));
    ASSERT_TRUE(group.AddMember(3, Member(L"Ana")));
    // A name may come twice as long as its key is new.
    ASSERT_TRUE(group.AddMember(9, Member(L"Bea")));
    EXPECT_FALSE(group.AddMember(3, Member(L"Other"))) << "a key already there";
    EXPECT_EQ(group.GetMemberCount(), 3u);
    EXPECT_EQ(Names(group), (std::vector<std::wstring>{L"Bea", L"Ana", L"Bea"})) << "in the order they came";
    EXPECT_EQ(group.GetMemberbyKey(3)->uiKey, 3u);
    EXPECT_TRUE(group.IsMember(9));
    EXPECT_EQ(group.GetMemberbyName(L"Bea")->uiKey, 7u) << "the first of the two in display order";
    EXPECT_EQ(group.GetMemberbyName(nullptr), nullptr);
    EXPECT_EQ(group.GetMemberbyIndex(2)->uiKey, 9u);
    EXPECT_EQ(group.GetMemberbyIndex(3), nullptr) << "the count is past the end";

    // A second argument of 1 sorts upwards and 0 downwards. Here the keys go from 7, 3, 9 to 3, 7,
    // 9.
    group.Sort(0, 1);
    EXPECT_EQ(group.GetMemberbyIndex(0)->uiKey, 3u);
    EXPECT_EQ(group.GetMemberbyIndex(1)->uiKey, 7u) << "equal names keep their order";
    EXPECT_EQ(group.GetMemberbyIndex(2)->uiKey, 9u);
    // Downwards is not the upward order read backwards: that would put 9 before 7, but equal names
    // keep their order this way too, giving 7, 9, 3.
    group.Sort(0, 0);
    EXPECT_EQ(Names(group), (std::vector<std::wstring>{L"Bea", L"Bea", L"Ana"}));
    EXPECT_EQ(group.GetMemberbyIndex(0)->uiKey, 7u);
    // With 4 as the first argument nothing moves. An upward sort by name would have brought key 3,
    // Ana, to the front, yet she stays last.
    group.Sort(4, 1);
    EXPECT_EQ(group.GetMemberbyIndex(2)->uiKey, 3u) << "the base sorts by name only";

    group.DelMember(42);
    EXPECT_EQ(group.GetMemberCount(), 3u) << "an absent key changes nothing";
    // Removal goes by key, so the other Bea, key 9, stays in her place before Ana.
    group.DelMember(7);
    EXPECT_FALSE(group.IsMember(7));
    EXPECT_EQ(Names(group), (std::vector<std::wstring>{L"Bea", L"Ana"}));
    group.ClearMember();
    EXPECT_EQ(group.GetMemberCount(), 0u);
    EXPECT_EQ(group.GetMemberbyKey(9), nullptr);
}

TEST(CommunityRules, QuestsBelowSevenThousandAreNormal)
{
    EXPECT_TRUE(Logic_IsNormalQuest(6999));
    EXPECT_FALSE(Logic_IsNormalQuest(7000));
}

// Puts the avatar at x 0 and z 0 at height 2, so the x of another object placed at z 0 is its
// distance along the ground.
class CommunityTest : public charstates::CharStatesTest
{
protected:
    void SetUp() override
    {
        CharStatesTest::SetUp();
        // The avatar's information gets the serial before the object is created under the same 91,
        // so the two agree; the shop refusals are later expected under that serial.
        global.GetAvatarInfo()->uiSerialID = 91;
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 91, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        const RwV3d origin{0, 2, 0};
        avatar->SetPosition(&origin);
    }
    // The state goes in with the creation data, as the server would report it, and the player is
    // run before it is handed back. The caller then sees the state it has settled in, which the
    // shop test checks before relying on it.
    CQelSobActor* Player(std::uint32_t serial, RwV3d pos, std::uint8_t serverState)
    {
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = serverState;
        auto* player = static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobPlayerCreate(2, serial, pos, {0, 0, 1}, nullptr, &state, 0));
        Run(player, 2, 0.1f);
        return player;
    }

    // The messages said, kept while they are raised: their payloads live only then.
    struct Said {
        sltest::Recorder recorder{{&g_EventSysMsg}};
        std::vector<std::pair<std::uint32_t, std::string>> messages;
        Said()
        {
            // The callback holds this, so a Said must stay where it was built: a copy or a move
            // would leave it writing to the old object.
            recorder.onMessage = [this](RWS::CMsg& msg) {
                const auto* sys = static_cast<const SQelEventSysMsg*>(msg.pData);
                messages.emplace_back(sys->hSerialId, sys->strMsg);
            };
        }
    };

    CQelSLGlobal global;
    CQelSobAvatar* avatar = nullptr;
};

// Another shop 3 units off on the ground blocks a new one, 3.01 does not,
// and a player without a shop never does; each refusal says why once.
TEST_F(CommunityTest, AShopNeedsRoomFromOtherShops)
{
    Said said;
    // The shop stands 3 units above the avatar as well as 3 to the side. The straight line between
    // them is about 4.24, so the refusal shows that height is left out of the distance.
    CQelSobActor* shop = Player(92, {3.0f, 5.0f, 0.0f}, CHARSTATE_PRIVATESHOP);
    ASSERT_EQ(Logic_GetActorStateId(shop), 43u) << "the player keeps its shop";
    // Nearer than the shop, so if players without one counted, a second message would show up
    // below.
    Player(93, {0.5f, 2.0f, 0.0f}, CHARSTATE_STANDING);
    EXPECT_FALSE(Logic_IsCanCreatePrivateShop());
    using Message = std::pair<std::uint32_t, std::string>;
    EXPECT_EQ(said.messages, (std::vector<Message>{{91u, "GAME_PRIVATESHOP_PRIVATESHOP_ANOTHER_PRIVATESHOP"}}));

    // Just past the limit: 3 itself still blocks. The message count staying at 1 shows that a
    // permission is silent.
    const RwV3d farther{3.01f, 2.0f, 0.0f};
    shop->SetPosition(&farther);
    EXPECT_TRUE(Logic_IsCanCreatePrivateShop());
    EXPECT_EQ(said.messages.size(), 1u);

    // The shop's owner, reached, opens its shop's conversation.
    sltest::Recorder reached({&g_EventSobPrivateShopCommunity});
    Logic_BeginActorCommunity(avatar, shop);
    EXPECT_EQ(reached.Count(g_EventSobPrivateShopCommunity), 1);
}

// An NPC 4 wide and 4 deep keeps a shop 2 + 2 units away.
TEST_F(CommunityTest, AShopNeedsRoomFromNpcsByTheirSize)
{
    // The box reaches 2 to each side of its middle. Keep the order of box, NPC, LoadAll and check,
    // so that the size is in place when the rule asks for it.
    scene.character.m_bboxAnim.inf = {-2.0f, 0.0f, -2.0f};
    scene.character.m_bboxAnim.sup = {2.0f, 2.0f, 2.0f};
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 94, {4.0f, 2.0f, 0.0f}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(npc, nullptr);
    scene.LoadAll();
    Said said;
    EXPECT_FALSE(Logic_IsCanCreatePrivateShop());
    ASSERT_EQ(said.messages.size(), 1u);
    EXPECT_EQ(said.messages[0].second, "GAME_PRIVATESHOP_PRIVATESHOP_ANOTHER_NPC");
    // A distance of exactly 4 was refused above, so the limit belongs to the blocked side; 0.05
    // more is enough.
    const RwV3d away{4.05f, 2.0f, 0.0f};
    npc->SetPosition(&away);
    EXPECT_TRUE(Logic_IsCanCreatePrivateShop());
}

// In the table type 1 stands for team 0 and type 2 for team 1. The answer is 0 when that is the
// avatar's team, 1 when it is the other and 2 for a type that is neither: team 1 with type 2 gives
// 0, team 1 with type 1 gives 1.
TEST_F(CommunityTest, TheScrambleSidesAndTheBlackListFollowTheAvatarsRecords)
{
    struct Case {
        std::uint32_t team;
        std::uint8_t type;
        int side;
    };
    const Case cases[] = {{0, 1, 0}, {0, 2, 1}, {1, 1, 1}, {1, 2, 0}, {0, 0, 2}, {1, 3, 2}};
    for (const Case& c : cases) {
        avatar->GetDojo()->GetScramble()->uiAvatarTeam = c.team;
        EXPECT_EQ(Logic_GetScrambleTeam(c.type), c.side) << "team " << c.team << " type " << int(c.type);
    }

    CQelSobActor* player = Player(95, {5, 2, 5}, CHARSTATE_STANDING);
    const std::wstring name = dynamic_cast<CQelSobLifeAttr*>(player->GetSobAttr())->m_wstrName;
    EXPECT_FALSE(Logic_IsBlackList(95));
    // The entry's key, 1234, is not the player's serial, 95. The match can therefore come only
    // from the name, which is read from the player's own attributes.
    ASSERT_TRUE(avatar->GetBlackList()->AddMember(1234, Member(name.c_str())));
    EXPECT_TRUE(Logic_IsBlackList(95));
    EXPECT_FALSE(Logic_IsBlackList(12345)) << "no such object";
}

} // namespace

namespace {

// The server's five shared targets: one that left loses its mark, the ones
// that came are marked in their slots.
class PartyShareTargets : public sltest::SLFixture
{};

TEST_F(PartyShareTargets, ANoticeReleasesTheTargetsThatLeftAndMarksTheNewOnes)
{
    std::vector<std::string> seen;
    sltest::Recorder raised({&g_EventShareTargetRelease, &g_EventShareTargetSelect});
    raised.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventShareTargetRelease)
            seen.push_back("release " +
                           std::to_string(static_cast<SQelEventShareTargetRelease*>(msg.pData)->hSerialId));
        else {
            const auto& mark = *static_cast<SQelEventShareTargetSelect*>(msg.pData);
            seen.push_back("mark " + std::to_string(mark.hSerialId) + " in " + std::to_string(mark.byMarkSlot));
        }
    };
    CQelParty party;
    party.SetShareTargetSerial(0, 100);
    party.SetShareTargetSerial(1, 200);
    // 0xFFFFFFFF is an empty slot. Target 100 is gone from the list and is released; 200 moves
    // from slot 1 to slot 0, so it is marked again there but not released, although its old slot
    // is now empty. The releases are expected before the marks.
    SQelEventPartyShareNfy notice{{{200, 0xFFFFFFFF, 300, 0xFFFFFFFF, 0xFFFFFFFF}}};
    RWS::CMsg msg(g_EventPartyShareTargetNfy, &notice);
    party.HandleEvents(msg);
    EXPECT_EQ(seen, (std::vector<std::string>{"release 100", "mark 200 in 0", "mark 300 in 2"}));
    EXPECT_EQ(party.GetShareTargetSerial(0), 200u);
    EXPECT_EQ(party.GetShareTargetSerial(1), 0xFFFFFFFFu);
    EXPECT_EQ(party.GetShareTargetSerial(2), 300u);
}

} // namespace
