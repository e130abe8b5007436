// Objects, their factory and their manager: serials, pools, the tick, and
// deletion only through the manager, also for finished objects and for a
// serial the server names twice.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobAttrFactory.h"
#include "VyrClient/Lib/QelSimulation/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/QelSobFactory.h"
#include "VyrClient/Lib/QelSimulation/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelSobProxy.h"
#include "core/QelCoreApi.h"
#include "core/QelDumpTarget.h"

#include <cstring>
#include <vector>

namespace {

using sltest::Recorder;
using sltest::ReportCapture;

// Test objects, each with its own pool as every object class has.
class Mortal : public CQelSobMonster
{
    QEL_DECLARE_FREELIST(Mortal)
public:
    void Update(float elapsed) override
    {
        ++updates;
        CQelSobMonster::Update(elapsed);
    }
    // Becomes true once Update has run lifetime times. With the default lifetime of 1, the first
    // tick raises updates to 1 and the object is finished in that same tick.
    int IsFinish() override { return updates >= lifetime; }
    int updates = 0;
    int lifetime = 1;
};
QEL_DEFINE_FREELIST(Mortal)

class Killer : public CQelSobMonster
{
    QEL_DECLARE_FREELIST(Killer)
public:
    // Deletes serial 901 by message from within the manager's own update pass, so the manager must
    // cope with its objects changing while it walks them.
    void Update(float) override { CQelSLEventGenerator::SobDelete(901); }
};
QEL_DEFINE_FREELIST(Killer)

class Listener : public CQelSobMonster
{
    QEL_DECLARE_FREELIST(Listener)
public:
    // Counts and reports the message before the base class handles it, so a test sees what reached
    // the object whatever the base then does with it.
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id == g_EventSobSit)
            ++sits;
        if (onMessage)
            onMessage(msg);
        CQelSobMonster::HandleEvents(msg);
    }
    int sits = 0;
    std::function<void(RWS::CMsg&)> onMessage;
};
QEL_DEFINE_FREELIST(Listener)

class Clocked : public CQelSobMonster
{
    QEL_DECLARE_FREELIST(Clocked)
public:
    // Sums the time as the manager hands it over. The base update is left out, so total shows just
    // the scaling done on the way here.
    void Update(float elapsed) override { total += elapsed; }
    float total = 0;
};
QEL_DEFINE_FREELIST(Clocked)

class ManagerTest : public sltest::SLFixture
{
protected:
    // The tick's message id is registered before the manager is created, and TearDown undoes the
    // two in reverse order, so the id exists for as long as the manager does.
    void SetUp() override
    {
        SLFixture::SetUp();
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTick", nullptr);
        manager.Create();
    }
    void TearDown() override
    {
        manager.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        SLFixture::TearDown();
    }
    // Creates a class 4 object through the event path rather than with new, so it needs the
    // manager that SetUp created. A serial of 0xFFFFFFFF asks for a client-made one.
    CQelSob* Monster(std::uint32_t serial)
    {
        return CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
    }
    // The message carries a pointer to this parameter, so the tick has to be handled before
    // _SendMsg returns. The checks that follow each Tick rely on that too.
    void Tick(float elapsed)
    {
        RWS::CMsg msg(g_EventUpdateTick, &elapsed);
        RWS::_SendMsg(msg);
    }

    CQelSobManager manager;
};

TEST(QelSobFactory, ClassesWithoutObjectAndSerialsThatSkipTheInvalidOne)
{
    for (std::uint32_t classId : {10u, 15u, 22u, 27u, 0u})
        EXPECT_EQ(CQelSobFactory::CreateSobFactroy(classId), nullptr) << classId;
    EXPECT_EQ(CQelSobAttrFactory::CreateSobAttrFactory(24), nullptr);
    EXPECT_EQ(CQelSobAttrFactory::CreateSobAttrFactory(10), nullptr);

    // The counter is static and shared by the process, so it is put back at the end. From
    // 0xFFFFFFFD the next serial is 0xFFFFFFFE; the one after would be 0xFFFFFFFF, the invalid
    // serial, so counting restarts at 0x9000000 and goes on with 0x9000001.
    const std::uint32_t saved = CQelSobFactory::m_uiSerialId;
    CQelSobFactory::m_uiSerialId = 0xFFFFFFFD;
    EXPECT_EQ(CQelSobFactory::AcquireSerailId(), 0xFFFFFFFEu);
    EXPECT_EQ(CQelSobFactory::AcquireSerailId(), 0x9000000u);
    EXPECT_EQ(CQelSobFactory::AcquireSerailId(), 0x9000001u);
    CQelSobFactory::m_uiSerialId = saved;
}

TEST(QelSobFactory, TheLastInstanceReleasesItsClassPool)
{
    // The pool is shared by the whole class, so the test needs to start with no avatar alive. Two
    // creations bring the count to 2; deleting the first leaves the pool for the second, and
    // deleting the second releases it.
    ASSERT_EQ(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    CQelSob* a = CQelSobFactory::CreateSobFactroy(1);
    CQelSob* b = CQelSobFactory::CreateSobFactroy(1);
    EXPECT_NE(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    EXPECT_EQ(CQelSobAvatar::m_iCQelSobAvatarAddRef, 2);
    CQelSobFactory::DeleteSobFactory(a);
    EXPECT_NE(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    CQelSobFactory::DeleteSobFactory(b);
    EXPECT_EQ(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    // Deleting null has to be accepted without effect.
    CQelSobFactory::DeleteSobFactory(nullptr);
}

TEST_F(ManagerTest, CreationGivesClientSerialsAndUnknownClassesNothing)
{
    CQelSob* monster = Monster(0xFFFFFFFF);
    ASSERT_NE(monster, nullptr);
    EXPECT_GE(monster->GetSerialID(), 0x9000001u);
    EXPECT_EQ(monster->GetClassID(), 4u);
    EXPECT_EQ(manager.GetSobObject(monster->GetSerialID()), monster);
    // The placeholder serial must not become a key, or every object created with it would collide
    // under the same entry.
    EXPECT_EQ(manager.GetSobObject(0xFFFFFFFF), nullptr);

    // The creator reads its result from pSobObj after the send. Here it stays null, and the object
    // count stays at the one monster made above.
    SQelEventSobCreate nothing{55, 10, nullptr};
    RWS::CMsg msg(g_EventSobCreate, &nothing);
    RWS::_SendMsg(msg);
    EXPECT_EQ(nothing.pSobObj, nullptr);
    EXPECT_EQ(manager.GetObjectCount(), 1);
}

TEST_F(ManagerTest, ADuplicateSerialReplacesTheOldObjectInsteadOfLosingIt)
{
    ReportCapture reports;
    CQelSob* first = Monster(700);
    // Taken with the first object alive. The second creation adds one and the removal of the first
    // takes one away, so an equal count afterwards proves that the old object was not leaked.
    const std::int32_t live = CQelSobMonster::m_iCQelSobMonsterAddRef;
    CQelSob* second = Monster(700);
    // From here on first is a stale pointer: it may be compared, but not dereferenced.
    EXPECT_NE(first, second);
    EXPECT_EQ(manager.GetSobObject(700), second);
    EXPECT_EQ(manager.GetSobObjectCount(4), 1);
    EXPECT_EQ(CQelSobMonster::m_iCQelSobMonsterAddRef, live); // the old one went back to its pool
    // The report holds the condition's text with NULL already expanded to __null, so this match
    // depends on a toolchain that defines NULL that way.
    EXPECT_NE(reports.Text().find("Failed PRE-condition: pFindSobObj == __null"), std::string::npos);
}

TEST_F(ManagerTest, AFinishedObjectLeavesAfterThePassThroughTheManagersDelete)
{
    // The default lifetime of 1 makes this object finish in the first tick, while its neighbour
    // stays. The pointer must not be used after Tick, because the manager has deleted the object
    // by then.
    auto* mortal = new Mortal;
    mortal->SetClassID(4);
    mortal->SetSerialID(800);
    manager.AddObject(4, mortal);
    CQelSob* neighbour = Monster(801);
    ASSERT_EQ(manager.GetUpdateCount(), 2);
    Tick(0.1f);
    EXPECT_EQ(manager.GetSobObject(800), nullptr);
    EXPECT_EQ(manager.GetSobObjectCount(4), 1);
    // The object has to leave the update queue as well as the serial lookup; a leftover queue
    // entry would be updated in the next tick through a dead pointer.
    EXPECT_EQ(manager.GetUpdateCount(), 1);
    EXPECT_EQ(manager.GetSobObject(801), neighbour);
}

TEST_F(ManagerTest, AnObjectDeletedByAnotherDuringTheTickIsNotUpdated)
{
    // 900 deletes 901 from inside its update; 901 comes later in serial order.
    auto* killer = new Killer;
    killer->SetClassID(4);
    killer->SetSerialID(900);
    manager.AddObject(4, killer);
    auto* victim = new Mortal;
    victim->SetClassID(4);
    victim->SetSerialID(901);
    // A lifetime of 100 rules out that the victim leaves by finishing, so its absence after one
    // tick can come from the killer's delete alone.
    victim->lifetime = 100;
    manager.AddObject(4, victim);
    Tick(0.1f);
    EXPECT_EQ(manager.GetSobObject(901), nullptr);
    EXPECT_EQ(manager.GetObjectCount(), 1);
}

TEST_F(ManagerTest, MessagesNamingOneObjectReachOnlyIt)
{
    auto* a = new Listener;
    a->SetClassID(4);
    a->SetSerialID(10);
    manager.AddObject(4, a);
    auto* b = new Listener;
    b->SetClassID(4);
    b->SetSerialID(11);
    manager.AddObject(4, b);
    // One sit names b, one names a serial nobody has, and one carries the invalid serial. The last
    // must not act as a broadcast, so a stays at 0 and b at 1.
    CQelSLEventGenerator::SobSit(11, 1);
    CQelSLEventGenerator::SobSit(12, 1);
    CQelSLEventGenerator::SobSit(0xFFFFFFFF, 1);
    EXPECT_EQ(a->sits, 0);
    EXPECT_EQ(b->sits, 1);
}

TEST_F(ManagerTest, AnInactiveManagerUpdatesNothingButStillRoutes)
{
    auto* mortal = new Mortal;
    mortal->SetClassID(4);
    mortal->SetSerialID(20);
    mortal->lifetime = 100;
    manager.AddObject(4, mortal);
    // Ticks that pass while the manager is inactive are dropped, not saved up: after one inactive
    // and one active tick the count is 1, not 2.
    manager.SetActive(0);
    Tick(0.1f);
    EXPECT_EQ(mortal->updates, 0);
    manager.SetActive(1);
    Tick(0.1f);
    EXPECT_EQ(mortal->updates, 1);
    CQelSLEventGenerator::SobDelete(20);
    EXPECT_EQ(manager.GetObjectCount(), 0);
}

TEST_F(ManagerTest, WeightedObjectsGetScaledTime)
{
    auto* sob = new Clocked;
    sob->SetClassID(4);
    sob->SetSerialID(30);
    // The weight takes effect together with the enable call below. A tick of 0.2 at weight 0.5
    // gives the object 0.1.
    sob->SetWeightElapsedTime(0.5f);
    sob->EnableWeightElapsedTime(1);
    manager.AddObject(4, sob);
    Tick(0.2f);
    EXPECT_FLOAT_EQ(sob->total, 0.1f);
    manager.RemoveUpdateQueue(sob);
    Tick(0.2f); // still updated in this tick: it leaves at the tick's end
    Tick(0.2f);
    // The second tick added another 0.1 and the third nothing, which gives 0.2. Immediate removal
    // would have left 0.1, and no removal would have given 0.3.
    EXPECT_FLOAT_EQ(sob->total, 0.2f);
}

class CountingProxy : public CQelSobProxy
{
public:
    void SetDirection(const RwV3d*) override { ++directions; }
    void EnableVisible(int) override { ++visibles; }
    int directions = 0;
    int visibles = 0;
};

class AlphaProxy : public CQelSobProxy
{
public:
    void* AddVisualSystemEffectAlphaBlend(float weight, float lifeTime, int loop, int exceptDecoration) override
    {
        ++alive;
        // The two ints are turned into floats so that all four arguments can be compared as one
        // vector.
        lastArgs = {weight, lifeTime, static_cast<float>(loop), static_cast<float>(exceptDecoration)};
        // The proxy itself serves as the effect handle, so the removal can tell whether it got
        // back the handle it gave out.
        return this;
    }
    void RemoveVisualSystemEffectAlpha(void* effect) override
    {
        if (effect == this)
            --alive;
    }
    // Static, because the count is read after a finished object and its proxy are gone. It also
    // outlives the test, which is why the test sets it to 0 first.
    static int alive;
    static std::vector<float> lastArgs;
};
int AlphaProxy::alive = 0;
std::vector<float> AlphaProxy::lastArgs;

TEST_F(ManagerTest, AHiddenObjectThatFinishesTakesItsHidingEffectAlong)
{
    AlphaProxy::alive = 0;
    auto* mortal = new Mortal;
    mortal->SetClassID(4);
    mortal->SetSerialID(60);
    mortal->SetSobProxy(new AlphaProxy);
    manager.AddObject(4, mortal);
    CQelSob* other = Monster(61);
    other->SetSobProxy(new AlphaProxy);
    const auto cinematic = CQelSobManager::SOB_GROUP_VISIBLE_FILTER_CINEMATIC;
    manager.VisibleAllObject(cinematic, 4, 0);
    manager.VisibleAllObject(cinematic, 4, 0); // once per object
    // Two objects were hidden twice. A second effect for each would give 4 here, and the extra
    // ones would be left over once the objects are shown again.
    EXPECT_EQ(AlphaProxy::alive, 2);
    EXPECT_EQ(AlphaProxy::lastArgs, (std::vector<float>{0.0f, 100000.0f, 1.0f, 0.0f}));
    manager.VisibleAllObject(cinematic, 1, 1); // another class: entries stay
    EXPECT_EQ(manager.GetGroupVisibleCount(cinematic), 2);

    Tick(0.1f); // the mortal finishes
    EXPECT_EQ(manager.GetSobObject(60), nullptr);
    EXPECT_EQ(manager.GetGroupVisibleCount(cinematic), 1);
    // The finished object's effect was removed through its proxy before that was lost, and its
    // group entry went too. Otherwise showing the class again would reach a deleted object.
    EXPECT_EQ(AlphaProxy::alive, 1);
    manager.VisibleAllObject(cinematic, 4, 1);
    EXPECT_EQ(AlphaProxy::alive, 0);
    EXPECT_EQ(manager.GetGroupVisibleCount(cinematic), 0);
}

TEST_F(ManagerTest, ConditionsReachOnlyTheAvatarAndWhatItOwns)
{
    CQelSLGlobal global;
    // This record tells which serial is the player's avatar. The condition check compares owners
    // with it, so it is filled in before the conditions are sent.
    global.GetAvatarInfo()->uiSerialID = 70;
    CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0);
    auto* owned = new Listener;
    owned->SetClassID(4);
    owned->SetSerialID(71);
    owned->SetOwnerID(70);
    manager.AddObject(4, owned);
    auto* wild = new Listener;
    wild->SetClassID(4);
    wild->SetSerialID(72);
    manager.AddObject(4, wild);
    int terrors = 0;
    // Both listeners get a copy of the same lambda and add to one counter, so the total shows how
    // many deliveries there were in all.
    owned->onMessage = wild->onMessage = [&](RWS::CMsg& msg) { terrors += msg.Id == g_EventSobCondTerror; };
    // Serial 71 is owned by avatar 70 and gets its condition, 72 has no owner set and is passed
    // over, and 99 does not exist. That makes one delivery.
    for (std::uint32_t target : {71u, 72u, 99u}) {
        std::uint32_t payload[2] = {0, target};
        RWS::CMsg msg(g_EventSobCondTerror, payload);
        RWS::_SendMsg(msg);
    }
    EXPECT_EQ(terrors, 1);
}

TEST_F(ManagerTest, ObjectBaseDirectionVisibilityAndDump)
{
    CQelSob* sob = Monster(40);
    auto* proxy = new CountingProxy;
    sob->SetSobProxy(proxy);
    // A vector this short, about 0.011 long, is ignored: the old direction stays and the proxy is
    // not told. The next one, 0.02 long, is accepted and stored normalised, so its z becomes 1.
    const RwV3d tiny{0.005f, -0.01f, 0.0f};
    sob->SetDirection(&tiny);
    EXPECT_EQ(proxy->directions, 0);
    const RwV3d ahead{0.0f, 0.0f, 0.02f};
    sob->SetDirection(&ahead);
    EXPECT_FLOAT_EQ(sob->GetDirection().z, 1.0f);
    EXPECT_EQ(proxy->directions, 1);

    // Hiding twice sends one notification, because the second call changes nothing, but the proxy
    // is told both times.
    Recorder shows({&g_EventSobShowNfy});
    sob->EnableVisible(0);
    sob->EnableVisible(0);
    EXPECT_EQ(shows.Count(g_EventSobShowNfy), 1);
    EXPECT_EQ(proxy->visibles, 2);
    EXPECT_FALSE(sob->IsVisible());

    CQelDumpTarget dump(256);
    sob->Dump(dump);
    EXPECT_STREQ(dump.GetBuffer(), "simulation class id : 4\nsimulation serial id : 40\n");
}

TEST_F(ManagerTest, ANewLifeAttributeAndARiderTakingItsVehicleAlong)
{
    CQelSob* vehicle = Monster(50);
    CQelSob* rider = Monster(51);
    auto* life = static_cast<CQelSobLifeAttr*>(rider->GetSobAttr());
    ASSERT_NE(life, nullptr);
    // A new attribute starts with 0 life points out of a maximum of 1, so code that reads it
    // before the real values arrive must not take it for a living character.
    EXPECT_EQ(life->m_byLevel, 1);
    EXPECT_EQ(life->m_uiLp, 0u);
    EXPECT_EQ(life->m_uiMaxLp, 1u);
    EXPECT_EQ(life->m_wstrName, L"NONE");
    rider->SetVehicleID(vehicle->GetSerialID());
    // Deleting the rider deletes the vehicle it names as well, so both objects are gone after one
    // call.
    CQelSLEventGenerator::SobDelete(51);
    EXPECT_EQ(manager.GetObjectCount(), 0);

    CQelSob* lone = Monster(52);
    lone->SetVehicleID(999); // no such vehicle: nothing else is deleted
    Recorder deletes({&g_EventSobDelete});
    CQelSLEventGenerator::SobDelete(52);
    // Exactly one delete message is seen: a vehicle serial that finds no object must not set off a
    // second one.
    EXPECT_EQ(deletes.Count(g_EventSobDelete), 1);
}

} // namespace
