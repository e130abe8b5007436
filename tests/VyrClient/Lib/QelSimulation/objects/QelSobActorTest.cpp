// Actors: the messages their presentation must see, the target update an
// actor that reports its own selection raises, and the buffs and pets of
// living actors.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"

#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/state/QelPetBuffer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobFeelingActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <utility>
#include <vector>

namespace {

using sltest::Recorder;

class MessageCountingProxy : public CQelSobProxy
{
public:
    void HandleEvents(RWS::CMsg&) override { ++seen; }
    int seen = 0;
};

class ActorMessagesTest : public sltest::ObjectsFixture
{
protected:
    CQelSobActor* Monster(std::uint32_t serial)
    {
        return static_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, nullptr, 0));
    }
    static void Deliver(CQelSobActor* actor, RWS::CEventId& id, std::uint32_t serial)
    {
        // Room for the longest of these payloads, the serial first.
        std::uint32_t payload[4] = {serial, 1, 0, 0};
        RWS::CMsg msg(id, payload);
        actor->HandleEvents(msg);
    }
};

TEST_F(ActorMessagesTest, AReportingActorTellsItsOwnSelectionAndEveryRelease)
{
    CQelSobActor* mob = Monster(5);
    auto* proxy = new MessageCountingProxy;
    mob->SetSobProxy(proxy);
    std::vector<std::pair<std::uint32_t, std::int32_t>> told;
    Recorder recorder({&g_EventSobTargetInfoUpdate});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        const auto* p = static_cast<const SQelEventSobTargetChanged*>(msg.pData);
        told.emplace_back(p->hSerialId, p->bShow);
    };

    EXPECT_NE(mob->GetFlags() & SLFLAG_TARGET_NOTIFY, 0u) << "a monster reports from its construction on";
    mob->SetFlags(mob->GetFlags() & ~SLFLAG_TARGET_NOTIFY);
    Deliver(mob, g_EventSobTargetSelect, 5); // not reporting
    EXPECT_TRUE(told.empty());
    mob->SetFlags(mob->GetFlags() | SLFLAG_TARGET_NOTIFY);
    Deliver(mob, g_EventSobTargetSelect, 5);
    Deliver(mob, g_EventSobAttackSelect, 5);
    Deliver(mob, g_EventSobTargetSelect, 6);        // another object selected
    Deliver(mob, g_EventSobTargetSelectRelease, 6); // any release clears the mark
    EXPECT_EQ(told, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{5, 1}, {5, 1}, {5, 0}}));
    EXPECT_EQ(proxy->seen, 5);
}

TEST_F(ActorMessagesTest, AnActorWithoutPresentationIgnoresSelection)
{
    CQelSobActor* mob = Monster(7);
    mob->SetSobProxy(nullptr); // the monster's own presentation goes
    mob->SetFlags(mob->GetFlags() | SLFLAG_TARGET_NOTIFY);
    Recorder recorder({&g_EventSobTargetInfoUpdate});
    Deliver(mob, g_EventSobTargetSelect, 7);
    Deliver(mob, g_EventSobTargetSelectRelease, 7);
    EXPECT_EQ(recorder.Count(g_EventSobTargetInfoUpdate), 0);
}

// Buff messages are the buff container's alone; the looks messages reach the
// presentation and the actor both; a server change makes both parts anew.
TEST_F(ActorMessagesTest, ALivingActorsBuffsAndPetsLiveAcrossAServerChange)
{
    auto* mob = static_cast<CQelSobFeelingActor*>(Monster(9));
    auto* proxy = new MessageCountingProxy;
    mob->SetSobProxy(proxy);
    ASSERT_NE(mob->GetBuffContainer(), nullptr);
    EXPECT_EQ(mob->GetBuffContainer()->GetObj(), mob);
    SQelEventSobBuffAdd buff{};
    buff.hSerialId = 9;
    buff.bySourceType = 0;
    RWS::CMsg added(g_EventSobBuffAdd, &buff);
    mob->HandleEvents(added);
    EXPECT_EQ(proxy->seen, 0);
    EXPECT_EQ(std::distance(mob->GetBuffContainer()->GetBeginBuff(), mob->GetBuffContainer()->GetEndBuff()), 1);
    Deliver(mob, g_EventSobFainting, 9);
    EXPECT_EQ(proxy->seen, 1);

    CQelPetBuffer* pets = mob->GetPetBuffer();
    ASSERT_NE(pets, nullptr);
    for (std::uint32_t pet : {100u, 101u, 100u, 102u, 103u, 104u})
        pets->AddPet(pet);
    pets->RemovePet(100);
    EXPECT_EQ(pets->GetPet(0), 0xFFFFFFFFu);
    EXPECT_EQ(pets->GetPet(1), 101u);
    EXPECT_EQ(pets->GetPet(2), 0xFFFFFFFFu);
    EXPECT_EQ(pets->GetPet(4), 103u); // the sixth found no free slot

    mob->ServerChangeOut();
    EXPECT_EQ(mob->GetBuffContainer(), nullptr);
    EXPECT_EQ(mob->GetPetBuffer(), nullptr);
    mob->ServerChangeIn();
    ASSERT_NE(mob->GetPetBuffer(), nullptr);
    EXPECT_EQ(mob->GetPetBuffer()->GetPet(1), 0xFFFFFFFFu);
    EXPECT_EQ(mob->GetBuffContainer()->GetObj(), mob);
}

// A click reaches an actor only while it can be targeted.
TEST_F(ActorMessagesTest, AnActorIsClickableWhileItCanBeTargeted)
{
    CQelSobActor* mob = Monster(9);
    EXPECT_EQ(mob->CanClick(), 1);
    mob->SetFlags(mob->GetFlags() | (1u << 18)); // not targetable
    EXPECT_EQ(mob->CanClick(), 0);
}

} // namespace
