// Trigger objects: the record and state that let the player click one, the
// server's state changes, and the quest marks of the quests that name it.
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelShareTargetMark.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobTriggerObjectProxy.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "shared/tables/ObjectTable.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The mask covers two bits, 0x40000 and 0x80000. An object counts as clickable when both are
// clear; either one alone blocks the click.
constexpr std::uint32_t kNotClickable = 0xC0000;

// Builds trigger objects from one record owned by the fixture and sends them state changes
// directly. The objects point at that record instead of copying it, so each Make also changes what
// earlier objects find there. Finish checking one object before making the next.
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
        // The record must be attached before InitState, which takes the mode and the default
        // states from it.
        static_cast<CQelSobTriggerObjectAttr*>(object->GetSobAttr())->m_pTriggerObjTbl = &record;
        object->InitState();
        return object;
    }
    static bool Clickable(const CQelSobTriggerObject* object) { return (object->GetFlags() & kNotClickable) == 0; }
    void State(CQelSobTriggerObject* object, std::uint8_t main, std::uint8_t sub)
    {
        // The last field is the time since the change in milliseconds; 0 means it happened just
        // now. The message carries a pointer to this local, which is good for the length of the
        // HandleEvents call.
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
    // Sub state bit 0x01 makes the object visible and 0x02 makes it unselectable, so 0x01 passes
    // while 0x03 and 0x00 fail. A main state or mode of 255 means there is no state, and the sub
    // state is then ignored. The last row has no function bit and fails even without a state.
    const Case cases[] = {{0x1, 0, 2, 0x01, true},   {0x1, 0, 2, 0x03, false},  {0x1, 0, 2, 0x00, false},
                          {0x1, 0, 255, 0x03, true}, {0x1, 255, 2, 0x00, true}, {0x0, 0, 255, 0x01, false}};
    for (const Case& c : cases) {
        CQelSobTriggerObject* object = Make(c.function, c.mode, c.main, c.sub);
        // The bytes are cast to int because a stream would print them as characters.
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
    // The main state stays 3 and just the sub state changes, so the object becomes clickable again
    // without a move to another main state.
    State(door, 3, 0x01);
    EXPECT_TRUE(Clickable(door));
}

TEST_F(TriggerObjectTest, TheRecordsFunctionBitsNameTheKindsOfObject)
{
    // Each kind is asked for in the same statement as its Make, before the next call rewrites the
    // shared record.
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
    // The provider returns references, so both lists are static and outlive the call. The running
    // list is filled on the first call, and any kind other than 1 gets the empty list.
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
    // 1.4 s falls short of the 1.5 s check, so nothing is raised; the next 0.2 s brings the total
    // to 1.6 s and triggers it once.
    chest->Update(1.4f);
    EXPECT_TRUE(seen.empty());
    chest->Update(0.2f);
    EXPECT_EQ(seen, std::vector<int>{3});
    EXPECT_EQ(chest->GetQuestMark(), 3);
    // The server's condition raises a second mark event, of type 0, without waiting for another
    // periodic check.
    SQelEventSobServerUpdateCondition off{chest->GetSerialID(), 0x200000};
    RWS::CMsg offMsg(g_EventSobServerUpdateCondition, &off);
    chest->HandleEvents(offMsg);
    EXPECT_EQ(seen, (std::vector<int>{3, 0})) << "the condition takes it away";
    // The link is global, so it is taken out again before other tests can reach this quest list.
    Logic_LinkQuestInfo(nullptr);
}

// A door of the world: a placed object two units high, whose animations
// 1-6 last 1, 2, 4, 1, 1 and 1 s.
class DoorObject : public CQelPLObject
{
public:
    RwBBox* GetBoundingBox() override
    {
        // The upper corner comes first and the lower one second, so the height is 2.0 - 0.0 = 2.0.
        // The box is static because the caller receives a pointer to it.
        static RwBBox box{{1.0f, 2.0f, 0.5f}, {-1.0f, 0.0f, -0.5f}};
        return &box;
    }
};

// Adds the visible side: a placed door with an animation table, a recording scene, and the proxy
// that ties the door to its trigger object. Events go to the object, and the tests read the effect
// on the proxy, the door or the scene.
class TriggerObjectProxyTest : public TriggerObjectTest
{
protected:
    void SetUp() override
    {
        TriggerObjectTest::SetUp();
        pl.Create();
        const float lengths[] = {1, 2, 4, 1, 1, 1};
        for (unsigned int id = 1; id <= 6; ++id) {
            auto* anim = new STypeAnimData;
            // Animation ids start at 1 and the array at 0, hence the shift: id 3 gets lengths[2],
            // 4 s.
            anim->fPlayTime = lengths[id - 1];
            property.m_TypeAnimTable.Add(id, anim);
        }
        door.SetProperty(&property);
        // State 1 plays 1 then 2; state 2 plays 1, 2, 3; state 3 plays 4, 5, 6.
        std::memset(record.abyState, 255, sizeof record.abyState);
        // 255 ends a chain, so the record was filled with it first; leftover zeros would otherwise
        // stand behind the copied entries. State 0 gets no chain at all, since the copy starts at
        // index 1.
        const std::uint8_t chains[][3] = {{1, 2, 255}, {1, 2, 3}, {4, 5, 6}};
        for (int i = 0; i < 3; ++i)
            std::memcpy(record.abyState[i + 1], chains[i], 3);
    }
    void TearDown() override
    {
        // The presentation handler is taken down before the base fixture, the reverse of SetUp.
        pl.Destroy();
        TriggerObjectTest::TearDown();
    }
    // The door the world placed, handed over when the object is made, in a main state.
    CQelSobTriggerObjectProxy* MakeDoor(std::uint8_t main, std::uint8_t sub)
    {
        record.dwFunction = 0x1;
        record.byStateType = 0;
        record.byDefMainState = main;
        record.byDefSubState = sub;
        // Passing the door makes the object adopt an entity that already stands in the world,
        // where Make passes null.
        object = dynamic_cast<CQelSobTriggerObject*>(
            CQelSLEventGenerator::SobTriggerObject(23, ++serial, 40, {1, 0, 1}, &door));
        // The record is attached only after creation, so the proxy could not have read it while
        // being made. That is why its InitState is called by hand below.
        static_cast<CQelSobTriggerObjectAttr*>(object->GetSobAttr())->m_pTriggerObjTbl = &record;
        auto* proxy = dynamic_cast<CQelSobTriggerObjectProxy*>(object->GetSobProxy());
        if (proxy)
            proxy->InitState(main, sub);
        // This may be null, so callers assert on it before using the proxy.
        return proxy;
    }
    void Send(RWS::CEventId& id, void* data)
    {
        RWS::CMsg msg(id, data);
        object->HandleEvents(msg);
    }

    proxytest::RecordingScene scene;
    CQelPLEventHandler pl;
    CQelPLObjectProperty property;
    // Declared after the property it points to, so it is destroyed first and does not outlive it.
    DoorObject door;
    // Set by MakeDoor and not owned by the fixture; Send needs it, so a door has to be made first.
    CQelSobTriggerObject* object = nullptr;
};

// A newly seen door shows only its state's last animation; a change the
// server made 3.5 s ago skips the 1 s and 2 s animations and plays the
// third, which loops; an old change covering the whole chain plays its last.
TEST_F(TriggerObjectProxyTest, TheStatesAnimationsPlayFromWhereTheServersTimeLeftThem)
{
    CQelSobTriggerObjectProxy* proxy = MakeDoor(3, 0x1);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetPLMainEntity(), &door);
    EXPECT_EQ(door.GetOwnerSerialID(), object->GetSerialID());
    // Of the two bits in the mask, 0x100000 must be set and 0x8000 clear.
    EXPECT_EQ(door.GetFlags() & 0x108000u, 0x100000u);
    EXPECT_FLOAT_EQ(proxy->GetPLEntityHeight(), 2.0f);
    proxy->Update(0.1f);
    EXPECT_EQ(door.GetCurrentTriggerAnimKey(), 6u) << "the final pose of state 3";
    EXPECT_TRUE(proxy->GetAnimationChain().empty()) << "and it loops";

    // State 2 plays 1 s, 2 s and 4 s. After 3.5 s the first two are over (3 s) and the third is
    // half a second in, so it alone remains.
    SQelEventTObjectUpdateState change{object->GetSerialID(), 40, 2, 0x1, 3500};
    Send(g_EventTObjectUpdateState, &change);
    // The chain is read before Update, because Update takes the front entry off as it starts
    // playing it.
    EXPECT_EQ(proxy->GetAnimationChain(), (std::deque<std::uint8_t>{3}));
    proxy->Update(0.1f);
    EXPECT_EQ(door.GetCurrentTriggerAnimKey(), 3u);

    // Half a second is less than the 1 s of the first animation, so nothing is skipped and both
    // entries stay queued.
    SQelEventTObjectUpdateState fresh{object->GetSerialID(), 40, 1, 0x1, 500};
    Send(g_EventTObjectUpdateState, &fresh);
    EXPECT_EQ(proxy->GetAnimationChain(), (std::deque<std::uint8_t>{1, 2}));
    proxy->Update(0.1f);
    EXPECT_EQ(door.GetCurrentTriggerAnimKey(), 1u);
    proxy->Update(0.1f);
    EXPECT_EQ(door.GetCurrentTriggerAnimKey(), 1u) << "the next waits for the end of this one";
    // The end is reported by hand; elapsed time in Update does not move the chain on, as the
    // repeated update above shows.
    SQelEventAnimEnd ended{object->GetSerialID(), 1, 0};
    Send(g_EventAnimEnd, &ended);
    proxy->Update(0.1f);
    EXPECT_EQ(door.GetCurrentTriggerAnimKey(), 2u);

    // State 3 lasts 3 s in all, far less than the 60 s passed. The last animation is kept so that
    // the door still ends in its final pose.
    SQelEventTObjectUpdateState old{object->GetSerialID(), 40, 3, 0x1, 60000};
    Send(g_EventTObjectUpdateState, &old);
    EXPECT_EQ(proxy->GetAnimationChain(), (std::deque<std::uint8_t>{6})) << "all of it played: its last alone";
}

// A click on the placed door finds the object through the serial the pick returns.
TEST_F(TriggerObjectProxyTest, ThePlacedObjectAnswersAPickWithTheObjectsSerial)
{
    ASSERT_NE(MakeDoor(0, 0x1), nullptr);
    // The door has taken over the object's serial, which is what lets the manager lookup below
    // lead from the picked entity back to the object.
    EXPECT_EQ(door.GetSerialID(), object->GetSerialID());
    EXPECT_EQ(CQelSobManager::Find(door.GetSerialID()), object);
}

// Hidden by its sub state, the door fades out in 2 s with its name plate,
// and back in.
TEST_F(TriggerObjectProxyTest, ADoorFadesOutAndInWithItsNamePlate)
{
    CQelSobTriggerObjectProxy* proxy = MakeDoor(3, 0x1);
    ASSERT_NE(proxy, nullptr);
    CQelPLPlayerName* plate = proxy->GetPLPlayerName();
    ASSERT_NE(plate, nullptr) << "its name shows";
    EXPECT_EQ(scene.Count(PLENTITY_PLAYER_NAME, ""), 1);
    // The main state stays 3 and the sub state loses its visible bit, so this change is a fade and
    // not a move to another state.
    SQelEventTObjectUpdateState hide{object->GetSerialID(), 40, 3, 0x0, 0};
    Send(g_EventTObjectUpdateState, &hide);
    proxy->Update(1.0f);
    // Halfway through the two seconds, alpha is 255 * 0.5 = 127.5. The door still counts as
    // visible until alpha reaches 0.
    EXPECT_FLOAT_EQ(proxy->GetCurrentAlpha(), 127.5f);
    EXPECT_TRUE(proxy->IsVisible());
    proxy->Update(1.0f);
    EXPECT_FLOAT_EQ(proxy->GetCurrentAlpha(), 0.0f);
    EXPECT_FALSE(proxy->IsVisible());
    EXPECT_FALSE(door.IsVisible(0));
    EXPECT_FALSE(plate->IsVisible(0));
    SQelEventTObjectUpdateState show{object->GetSerialID(), 40, 3, 0x1, 0};
    Send(g_EventTObjectUpdateState, &show);
    proxy->Update(0.5f);
    EXPECT_TRUE(door.IsVisible(0));
    // A quarter of the fade gives 255 * 0.25 = 63.75, which is cut to 63 in the colour's
    // whole-number alpha.
    EXPECT_EQ(door.GetColor().alpha, 63);
}

// The quest marks by their kind, above the box; the target mark, turned
// into the party's shared mark while the party shares the door; focus light.
TEST_F(TriggerObjectProxyTest, MarksAndFocusShowAboveTheDoor)
{
    CQelSobTriggerObjectProxy* proxy = MakeDoor(3, 0x1);
    ASSERT_NE(proxy, nullptr);
    SQelEventQuestMark mark{object->GetSerialID(), 2, nullptr};
    Send(g_EventQuestMark, &mark);
    ASSERT_NE(proxy->GetQuestMark(), nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Quest_Process_Mark"), 1);
    // The mark sits half a unit above the box: 2.0 of height plus 0.5.
    EXPECT_NEAR(proxy->GetQuestMark()->GetPosition().y, door.GetPosition().y + 2.5f, 1e-4f);
    // The same struct is changed and sent again, since the message carries its address.
    mark.byMarkType = 5;
    Send(g_EventQuestMark, &mark);
    EXPECT_EQ(proxy->GetQuestMark(), nullptr) << "mark 5 takes it away";

    SQelEventSobTargetSelect select{object->GetSerialID(), 1, 1};
    Send(g_EventSobTargetSelect, &select);
    ASSERT_NE(proxy->GetTargetMark(), nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Cursor_Target"), 1);
    SQelEventShareTargetSelect share{object->GetSerialID(), 2};
    Send(g_EventShareTargetSelect, &share);
    EXPECT_EQ(proxy->GetTargetMark(), nullptr) << "one mark, the party's";
    ASSERT_NE(proxy->GetShareTargetMark(), nullptr);
    EXPECT_EQ(proxy->GetShareTargetMark()->GetSlot(), 2);
    EXPECT_EQ(proxy->GetShareTargetMark()->GetKind(), 1) << "selected by the avatar too";
    Send(g_EventSobTargetSelect, &select);
    EXPECT_EQ(proxy->GetTargetMark(), nullptr);
    // The target mark is gone at this point and the count is still 1, so the scene counts what was
    // created, not what is showing. A second mark would make it 2.
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Cursor_Target"), 1) << "no second mark";
    SQelEventShareTargetRelease released{object->GetSerialID()};
    Send(g_EventShareTargetRelease, &released);
    // Release leaves the shared mark object in place and merely stops it targeting. The next
    // selection can then bring back the ordinary target mark.
    EXPECT_FALSE(proxy->GetShareTargetMark()->IsShareTargeting());
    Send(g_EventSobTargetSelect, &select);
    ASSERT_NE(proxy->GetTargetMark(), nullptr);
    SQelEventTObjectUpdateState locked{object->GetSerialID(), 40, 3, 0x3, 0};
    Send(g_EventTObjectUpdateState, &locked);
    EXPECT_EQ(proxy->GetTargetMark(), nullptr) << "not selectable any more";

    SQelEventSobTargetSelect focus{object->GetSerialID(), 1, 0};
    // The door is still unselectable from the state above, yet focus lights it: the red added goes
    // to 40 and returns to 0 when focus is lost.
    Send(g_EventSobGotFocus, &focus);
    EXPECT_EQ(door.GetAddColor().red, 40);
    Send(g_EventSobLostFocus, &focus);
    EXPECT_EQ(door.GetAddColor().red, 0);
}

} // namespace
