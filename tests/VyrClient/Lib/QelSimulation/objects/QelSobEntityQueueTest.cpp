// A flood of spawns: every object exists at once, their characters come over
// the next frames within each frame's budget, and an object that leaves
// before its character came leaves nothing behind.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobEntityQueue.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using proxytest::RecordingScene;
using namespace std::chrono_literals;

class EntityQueueTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        pl.Create();
        CQelSobCharProxy::RegisterEventHandler();
        manager.Create();
        // Each reading of the clock is a millisecond later, so every entity
        // costs one millisecond.
        Queue()->SetClock([this] { return now += 1ms; });
        Queue()->SetBudget(5ms, 2);
    }
    void TearDown() override
    {
        manager.Destroy();
        pl.Destroy();
        SLFixture::TearDown();
    }
    CQelSobEntityQueue* Queue() { return manager.GetEntityQueue(); }
    CQelSob* Spawn(std::uint32_t serial)
    {
        switch (serial % 3) {
        case 0: return CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
        case 1: return CQelSLEventGenerator::SobNpcCreate(3, serial, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
        default: return CQelSLEventGenerator::SobPlayerCreate(2, serial, {}, {0, 0, 1}, &brief, nullptr, 0);
        }
    }
    static CQelPLCharacter* Character(std::uint32_t serial)
    {
        CQelSob* sob = CQelSobManager::Find(serial);
        auto* proxy = sob ? dynamic_cast<CQelSobCharProxy*>(sob->GetSobProxy()) : nullptr;
        return proxy ? proxy->GetCharacter() : nullptr;
    }

    RecordingScene scene;
    CQelPLEventHandler pl;
    CQelSobManager manager;
    CQelSobEntityQueue::TimePoint now{};
    sPC_BRIEF brief; // no equipment
};

TEST_F(EntityQueueTest, AFloodOfSpawnsMakesItsObjectsAtOnceAndItsCharactersOverFrames)
{
    constexpr int kSpawns = 300;
    for (std::uint32_t serial = 1; serial <= kSpawns; ++serial)
        ASSERT_NE(Spawn(serial), nullptr) << serial;
    EXPECT_EQ(manager.GetObjectCount(), kSpawns) << "every object exists at once";
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 5) << "the first frame makes what fits its budget";
    EXPECT_NE(Character(1), nullptr);
    EXPECT_EQ(Character(kSpawns), nullptr);

    // Objects that leave while they wait, and one that leaves after its character came.
    const std::vector<std::uint32_t> gone{3, 100, 101, 299};
    for (std::uint32_t serial : gone)
        CQelSLEventGenerator::SobDelete(serial);
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 4);
    EXPECT_EQ(Queue()->GetPendingCount(), static_cast<std::size_t>(kSpawns - 5 - 3));

    int frames = 0;
    while (Queue()->GetPendingCount() > 0 && frames < 1000) {
        const int before = scene.Live(PLENTITY_CHARACTER);
        manager.Update(0.033f);
        ++frames;
        EXPECT_LE(scene.Live(PLENTITY_CHARACTER) - before, 5) << "frame " << frames;
    }
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), kSpawns - static_cast<int>(gone.size()));
    EXPECT_GE(frames, (kSpawns - 5) / 5);
    for (std::uint32_t serial = 1; serial <= kSpawns; ++serial)
        EXPECT_EQ(Character(serial) != nullptr, CQelSobManager::Find(serial) != nullptr) << serial;
    for (std::uint32_t serial : gone)
        EXPECT_EQ(CQelSobManager::Find(serial), nullptr);
}

// Past the budget, a frame still makes its first few, and the avatar never waits.
TEST_F(EntityQueueTest, TheAvatarAndTheFrameMinimumAreNeverKeptWaiting)
{
    Queue()->SetBudget(0ms, 3);
    for (std::uint32_t serial = 1; serial <= 10; ++serial)
        Spawn(serial);
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 3);
    ASSERT_NE(CQelSLEventGenerator::SobAvatarCreate(1, 91, nullptr, 0), nullptr);
    EXPECT_NE(Character(91), nullptr);
    manager.Update(0.033f);
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 3 + 1 + 3);
    // Everything goes with the manager, waiting or not.
    manager.Destroy();
    EXPECT_EQ(Queue()->GetPendingCount(), 0u);
    EXPECT_EQ(scene.Live(PLENTITY_CHARACTER), 0);
    manager.Create();
}

// Equipment changed while a player waits for its character is what the
// character wears when it comes, in the order the changes came.
TEST_F(EntityQueueTest, ALookChangedWhileTheCharacterWaitsIsTheLookItComesWith)
{
    Queue()->SetBudget(0ms, 1);
    ASSERT_NE(Spawn(3), nullptr); // made at once: the frame's one
    CQelSob* player = Spawn(2);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(Queue()->IsPending(player->GetSobProxy()));
    const auto change = [&](std::uint8_t slot, std::uint32_t item) {
        SQelEventSobEquipChange record{2, slot, item, 1, 0};
        RWS::CMsg msg(g_EventSobEquipChange, &record);
        player->HandleEvents(msg);
    };
    change(2, 777);
    change(5, 501);
    change(2, 778);
    manager.Update(0.033f);
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(player->GetSobProxy());
    ASSERT_NE(proxy->GetCharacter(), nullptr);
    EXPECT_EQ(proxy->GetEquipItem(2)->uiItemTblId, 778u);
    EXPECT_EQ(proxy->GetEquipItem(5)->uiItemTblId, 501u);
    change(5, 0xFFFFFFFF);
    EXPECT_EQ(proxy->GetEquipItem(5)->uiItemTblId, 0xFFFFFFFFu) << "a change once it is made goes straight in";
}

} // namespace
