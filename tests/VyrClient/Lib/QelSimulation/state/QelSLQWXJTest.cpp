// The avatar's battle-dungeon stage: taken from each stage update, cleared
// when the dungeon's concept ends and kept through any other concept's end.
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qelslqwxjtest {

// Hands its messages straight to HandleEvents, so the payloads can be locals of the helpers: they
// are needed no longer than that call.
class BattleDungeonStageTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        ASSERT_TRUE(qwxj.Create());
    }
    void StageUpdate(std::uint8_t stage)
    {
        SQelEventBattleDungeonStateUpdate e{stage, {7, 8, 9}};
        RWS::CMsg msg(g_EventBattleDungeonStateUpdate, &e);
        qwxj.HandleEvents(msg);
    }
    void ConceptState(std::uint32_t conceptId, std::uint32_t state)
    {
        SQelEventChangeWorldConceptState e{static_cast<EWorldPlayConcept>(conceptId), state};
        RWS::CMsg msg(g_EventChangeWorldConceptState, &e);
        qwxj.HandleEvents(msg);
    }

    // Has to stand before qwxj: Create fails without the globals, and members are destroyed in
    // reverse order, so qwxj goes while they still exist.
    CQelSLGlobal global;
    CQelQWXJ qwxj;
};

TEST_F(BattleDungeonStageTest, StageUpdatesAndConceptChangesMoveTheStage)
{
    // For an Update a is the stage and b is unused; for a Concept a is the concept's id and b its
    // state.
    enum Step { Update, Concept };
    const struct {
        Step step;
        std::uint32_t a, b;
        unsigned expected;
        const char* why;
    } steps[] = {
        {Update, 1, 0, 1, "the first stage"},
        {Update, 2, 0, 2, "the next stage"},
        {Update, 21, 0, 21, "a coupon's stage"},
        {Concept, 0x10009, 1, 21, "the dungeon's concept starting keeps the stage"},
        {Concept, 0x10009, 2, 21, "nor does its state 2 clear it"},
        {Concept, 0x10002, 3, 21, "another concept's end leaves the stage"},
        {Concept, 0x10009, 3, 0, "the dungeon's end clears it"},
        {Update, 5, 0, 5, "a new run"},
        {Update, 0, 0, 0, "an update to stage 0"},
    };
    // One object goes through the rows in turn, so their order matters: 21 has to last through
    // three concept rows before 0x10009 with state 3 clears it.
    for (const auto& s : steps) {
        if (s.step == Update)
            StageUpdate(static_cast<std::uint8_t>(s.a));
        else
            ConceptState(s.a, s.b);
        EXPECT_EQ(qwxj.GetStage(), s.expected) << s.why;
    }
    // The payload is null, so the handler has to look at the id before it reads any data.
    RWS::CMsg other(g_EventBattleDungeonStageClear, nullptr);
    StageUpdate(4);
    qwxj.HandleEvents(other);
    EXPECT_EQ(qwxj.GetStage(), 4u) << "another message changes nothing";
    qwxj.Destroy();
    EXPECT_EQ(qwxj.GetStage(), 0u);
}

// A plain test without the fixture, so that no CQelSLGlobal exists when Create is called.
TEST(BattleDungeonStageCreateTest, NeedsTheSimulationGlobals)
{
    CQelQWXJ qwxj;
    EXPECT_FALSE(qwxj.Create());
}

} // namespace qelslqwxjtest
