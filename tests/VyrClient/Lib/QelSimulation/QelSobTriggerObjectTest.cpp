// Trigger objects: the record and state that let the player click one, the
// server's state changes, and the quest marks of the quests that name it.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "shared/tables/ObjectTable.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t kNotClickable = 0xC0000;

class TriggerObjectTest : public sltest::ObjectsFixture
{
protected:
    // The world's object table is not loaded here: the record is given to the object.
    CQelSobTriggerObject* Make(std::uint32_t function, std::uint8_t mode, std::uint8_t main, std::uint8_t sub)
    {
        record.dwFunction = function;
        record.byStateType = mode;
        record.byDefMainState = main;
        record.byDefSubState = sub;
        auto* object = dynamic_cast<CQelSobTriggerObject*>(
            CQelSLEventGenerator::SobTriggerObject(23, ++serial, 40, {1, 0, 1}, nullptr));
        static_cast<CQelSobTriggerObjectAttr*>(object->GetSobAttr())->m_pTriggerObjTbl = &record;
        object->InitState();
        return object;
    }
    static bool Clickable(const CQelSobTriggerObject* object) { return (object->GetFlags() & kNotClickable) == 0; }
    void State(CQelSobTriggerObject* object, std::uint8_t main, std::uint8_t sub)
    {
        SQelEventTObjectUpdateState state{object->GetSerialID(), 40, main, sub, 0};
        RWS::CMsg msg(g_EventTObjectUpdateState, &state);
        object->HandleEvents(msg);
    }

    sOBJECT_TBLDAT record{};
    std::uint32_t serial = 0x9000;
};

// An operable door in mode 0, state 2: a visible, selectable sub state lets
// it be clicked, a not-selectable one does not; without a state anything does.
TEST_F(TriggerObjectTest, TheRecordAndTheStatesDecideWhetherItCanBeClicked)
{
    struct Case {
        std::uint32_t function;
        std::uint8_t mode, main, sub;
        bool clickable;
    };
    const Case cases[] = {{0x1, 0, 2, 0x01, true}, {0x1, 0, 2, 0x03, false}, {0x1, 0, 2, 0x00, false},
                          {0x1, 0, 255, 0x03, true}, {0x1, 255, 2, 0x00, true}, {0x0, 0, 255, 0x01, false}};
    for (const Case& c : cases) {
        CQelSobTriggerObject* object = Make(c.function, c.mode, c.main, c.sub);
        EXPECT_EQ(Clickable(object), c.clickable)
            << "function " << c.function << " mode " << int(c.mode) << " state " << int(c.main) << "/" << int(c.sub);
        EXPECT_EQ(object->GetMainState(), c.main);
        EXPECT_EQ(object->GetPrevMainState(), c.main) << "the record's state is also the one before";
    }

    CQelSobTriggerObject* door = Make(0x1, 0, 2, 0x01);
    State(door, 3, 0x03);
    EXPECT_FALSE(Clickable(door)) << "the server made it unselectable";
    EXPECT_EQ(door->GetPrevMainState(), 2);
    EXPECT_EQ(door->GetMainState(), 3);
    State(door, 3, 0x01);
    EXPECT_TRUE(Clickable(door));
}

TEST_F(TriggerObjectTest, TheRecordsFunctionBitsNameTheKindsOfObject)
{
    EXPECT_TRUE(Make(0x8, 0, 0, 0)->IsGaugelObject());
    EXPECT_TRUE(Make(0x400, 0, 0, 0)->IsPIDObject());
    EXPECT_TRUE(Make(0x800, 0, 0, 0)->IsZQHObject());
    EXPECT_TRUE(Make(0x4000, 0, 0, 0)->IsDojoSealObject());
    CQelSobTriggerObject* plain = Make(0x1, 0, 0, 0);
    EXPECT_FALSE(plain->IsGaugelObject() || plain->IsPIDObject() || plain->IsZQHObject() || plain->IsDojoSealObject());
}

// A running quest that names the object shows the reached mark (3): an object
// has no mark of its own for a quest under way. The check comes every 1.5 s.
TEST_F(TriggerObjectTest, ARunningQuestThatNamesItShowsTheReachedMark)
{
    sltest::Recorder marks({&g_EventQuestMark});
    std::vector<int> seen;
    marks.onMessage = [&](RWS::CMsg& msg) { seen.push_back(static_cast<SQelEventQuestMark*>(msg.pData)->byMarkType); };
    Logic_LinkQuestInfo([](std::uint8_t kind, std::uint32_t) -> const std::vector<sQUEST_INFO>& {
        static const std::vector<sQUEST_INFO> none;
        static std::vector<sQUEST_INFO> running;
        if (running.empty()) {
            running.emplace_back();
            running[0].eProgType = 1;
            running[0].sKey.tID = 12;
        }
        return kind == 1 ? running : none;
    });
    CQelSobTriggerObject* chest = Make(0x1, 0, 0, 1);
    chest->Update(1.4f);
    EXPECT_TRUE(seen.empty());
    chest->Update(0.2f);
    EXPECT_EQ(seen, std::vector<int>{3});
    EXPECT_EQ(chest->GetQuestMark(), 3);
    SQelEventSobServerUpdateCondition off{chest->GetSerialID(), 0x200000};
    RWS::CMsg offMsg(g_EventSobServerUpdateCondition, &off);
    chest->HandleEvents(offMsg);
    EXPECT_EQ(seen, (std::vector<int>{3, 0})) << "the condition takes it away";
    Logic_LinkQuestInfo(nullptr);
}

} // namespace
