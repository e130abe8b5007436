// The avatar as the hub of its records: what it links reaches the record that
// declares it, and the records are reached without the avatar's class.
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "tests/VyrClient/Lib/QelSimulation/PartyFixture.h"

#include <gtest/gtest.h>

namespace {

// Both helpers send a message through the event system and never touch a record, so a record can
// change only if the avatar has linked the message and passes it on.
class AvatarRecordsTest : public sltest::PartyFixture
{
protected:
    void Stage(std::uint8_t stage)
    {
        // The message only points to this local payload, so it has to be handled before _SendMsg
        // returns; the tests read the record right after the call.
        SQelEventBattleDungeonStateUpdate e{stage, {0, 0, 0}};
        RWS::CMsg msg(g_EventBattleDungeonStateUpdate, &e);
        RWS::_SendMsg(msg);
    }
    void Concept(std::uint32_t conceptId, std::uint32_t state)
    {
        SQelEventChangeWorldConceptState e{static_cast<EWorldPlayConcept>(conceptId), state};
        RWS::CMsg msg(g_EventChangeWorldConceptState, &e);
        RWS::_SendMsg(msg);
    }
};

TEST_F(AvatarRecordsTest, TheAccessorsGiveTheAvatarsOwnRecords)
{
    // The pointers are compared, so an accessor has to give the avatar's own record. Two nulls
    // would also be equal, which is why the last check asks for a party that exists.
    EXPECT_EQ(Avatar_Inventory(), avatar->GetInventory());
    EXPECT_EQ(Avatar_Warehouse(), avatar->GetWarehouse());
    EXPECT_EQ(Avatar_QuestInventory(), avatar->GetQuestInventory());
    EXPECT_EQ(Avatar_SkillContainer(), avatar->GetSkillContainer());
    EXPECT_EQ(Avatar_Party(), avatar->GetParty());
    EXPECT_EQ(Avatar_Guild(), avatar->GetGuild());
    EXPECT_EQ(Avatar_OtherParam(), avatar->GetOtherParam());
    EXPECT_EQ(Avatar_PrivateShop(), avatar->GetPrivateShop());
    EXPECT_EQ(Avatar_VUR(), avatar->GetVUR());
    EXPECT_EQ(Avatar_QWXJ(), avatar->GetQWXJ());
    EXPECT_EQ(Avatar_MailSystem(), avatar->GetMailSystem());
    EXPECT_EQ(Avatar_RankBattle(), avatar->GetRankBattle());
    EXPECT_EQ(Avatar_FriendList(), avatar->GetFriendList());
    EXPECT_EQ(Avatar_BlackList(), avatar->GetBlackList());
    EXPECT_EQ(Avatar_GuildWarehouse(), avatar->GetGuildWarehouse());
    EXPECT_EQ(Avatar_QuiboMix(), avatar->GetQuiboMix());
    EXPECT_EQ(Avatar_Dojo(), avatar->GetDojo());
    EXPECT_EQ(Avatar_Tolvar(), avatar->GetTolvar());
    EXPECT_NE(Avatar_Party(), nullptr);
}

TEST_F(AvatarRecordsTest, ALinkedMessageReachesItsRecordUntilTheAvatarUnlinksIt)
{
    CQelQWXJ* dungeon = Avatar_QWXJ();
    ASSERT_NE(dungeon, nullptr);
    // Stage 4 comes first so that the later fall to 0 can be seen; from a stage of 0 a lost
    // concept message would go unnoticed.
    Stage(4);
    EXPECT_EQ(dungeon->GetStage(), 4u);
    // Two records take a world concept's state; it must still reach the second.
    Concept(0x10009, 3);
    EXPECT_EQ(dungeon->GetStage(), 0u);

    // This cuts the links only: the record lives on and keeps its stage, so the pointer taken
    // above stays good, and CreateEventA makes it receive again.
    avatar->DestroyEvent();
    Stage(6);
    EXPECT_EQ(dungeon->GetStage(), 0u) << "unlinked, the avatar no longer takes the stage";
    avatar->CreateEventA();
    Stage(7);
    EXPECT_EQ(dungeon->GetStage(), 7u);
}

// The global exists but no avatar was made. The accessors then answer null, so a caller that may
// run before the avatar exists has to check the result.
TEST(AvatarRecordsWithoutAvatar, EveryAccessorIsNone)
{
    CQelSLGlobal global;
    EXPECT_EQ(Avatar_Inventory(), nullptr);
    EXPECT_EQ(Avatar_Party(), nullptr);
    EXPECT_EQ(Avatar_Guild(), nullptr);
    EXPECT_EQ(Avatar_MailSystem(), nullptr);
    EXPECT_EQ(Avatar_Dojo(), nullptr);
    EXPECT_EQ(Avatar_RankBattle(), nullptr);
}

} // namespace
