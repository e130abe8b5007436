// Objects, their factory and their manager: serials, pools, the tick, and
// deletion only through the manager, also for finished objects and for a
// serial the server names twice.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttrFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipScheduler.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "core/QelCoreApi.h"
#include "core/QelDumpTarget.h"
#include "core/QelTimer.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelTypeAnimData.h"
#include "shared/tables/NPCTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <utility>
#include <map>
#include <string>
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
    // With the default lifetime of 1, the first tick raises updates to 1 and the object is
    // finished. A test that needs it to stay sets a larger lifetime, such as 100.
    int IsFinish() override { return updates >= lifetime; }
    int updates = 0;
    int lifetime = 1;
};
QEL_DEFINE_FREELIST(Mortal)

class Killer : public CQelSobMonster
{
    QEL_DECLARE_FREELIST(Killer)
public:
    // Sends the delete from inside the manager's pass over its objects. The base update is left
    // out, so the delete is all that happens here.
    void Update(float) override { CQelSLEventGenerator::SobDelete(901); }
};
QEL_DEFINE_FREELIST(Killer)

class Listener : public CQelSobMonster
{
    QEL_DECLARE_FREELIST(Listener)
public:
    // The hook sees a message before the monster's own handling does, and every message is still
    // passed on to the base.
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
    // The base is not called, so total is purely the sum of the times the manager handed over,
    // after any scaling.
    void Update(float elapsed) override { total += elapsed; }
    float total = 0;
};
QEL_DEFINE_FREELIST(Clocked)

// Writes its serial on every update; may run one action on its first.
class Ordered : public CQelSobMonster
{
    QEL_DECLARE_FREELIST(Ordered)
public:
    void Update(float) override
    {
        log->push_back(GetSerialID());
        // The exchange empties onFirst before the action runs, so it runs once, and the temporary
        // keeps the callable alive while it is running.
        if (onFirst)
            std::exchange(onFirst, nullptr)();
    }
    // Points to a vector owned by the test. It has to be set before the first tick, as Update uses
    // it without a check.
    std::vector<std::uint32_t>* log = nullptr;
    std::function<void()> onFirst;
};
QEL_DEFINE_FREELIST(Ordered)

class ManagerTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        // The tick message is registered before the manager starts and unregistered after the
        // manager is destroyed, so it exists for the manager's whole life.
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTick", nullptr);
        manager.Create();
    }
    void TearDown() override
    {
        manager.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        SLFixture::TearDown();
    }
    // Goes through the creation event, so the result is the manager's answer: null when the serial
    // is in use, and an object with a client serial when 0xFFFFFFFF is given.
    CQelSob* Monster(std::uint32_t serial)
    {
        return CQelSLEventGenerator::SobMonsterCreate(4, serial, {}, {0, 0, 1}, nullptr, nullptr, 0);
    }
    // The payload is the address of this parameter, so it is good only until Tick returns. The
    // tests read their results straight after, relying on the send finishing its work first.
    void Tick(float elapsed)
    {
        RWS::CMsg msg(g_EventUpdateTick, &elapsed);
        RWS::_SendMsg(msg);
    }

    CQelSobManager manager;
};

TEST(QelSobFactory, ClassesWithoutObjectAndSerialsThatSkipTheInvalidOne)
{
    // The factory answers an id that has no object class with null, so callers have to check the
    // result.
    for (std::uint32_t classId : {10u, 15u, 22u, 27u, 0u})
        EXPECT_EQ(CQelSobFactory::CreateSobFactroy(classId), nullptr) << classId;
    EXPECT_EQ(CQelSobAttrFactory::CreateSobAttrFactory(24), nullptr);
    EXPECT_EQ(CQelSobAttrFactory::CreateSobAttrFactory(10), nullptr);

    const std::uint32_t saved = CQelSobFactory::m_uiSerialId;
    // The counter steps before it answers: 0xFFFFFFFD gives 0xFFFFFFFE. The next step would be
    // 0xFFFFFFFF, the invalid serial, so it starts again at 0x9000000 and goes on to 0x9000001.
    // The counter is static, so its old value is put back for later tests.
    CQelSobFactory::m_uiSerialId = 0xFFFFFFFD;
    EXPECT_EQ(CQelSobFactory::AcquireSerailId(), 0xFFFFFFFEu);
    EXPECT_EQ(CQelSobFactory::AcquireSerailId(), 0x9000000u);
    EXPECT_EQ(CQelSobFactory::AcquireSerailId(), 0x9000001u);
    CQelSobFactory::m_uiSerialId = saved;
}

TEST(QelSobFactory, TheLastInstanceReleasesItsClassPool)
{
    // The pool is static, so this holds only if no earlier test left an avatar alive. The pool
    // appears with the first object, the count reaches 2, deleting one keeps the pool, and
    // deleting the other releases it.
    ASSERT_EQ(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    CQelSob* a = CQelSobFactory::CreateSobFactroy(1);
    CQelSob* b = CQelSobFactory::CreateSobFactroy(1);
    EXPECT_NE(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    EXPECT_EQ(CQelSobAvatar::m_iCQelSobAvatarAddRef, 2);
    CQelSobFactory::DeleteSobFactory(a);
    EXPECT_NE(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    CQelSobFactory::DeleteSobFactory(b);
    EXPECT_EQ(CQelSobAvatar::m_pCQelSobAvatarFreeList, nullptr);
    // Deleting null is allowed and does nothing that the test has to undo.
    CQelSobFactory::DeleteSobFactory(nullptr);
}

TEST_F(ManagerTest, CreationGivesClientSerialsAndUnknownClassesNothing)
{
    // 0xFFFFFFFF asks for a serial of the client's own. The object is then filed under the new
    // serial, and the invalid one finds nothing.
    CQelSob* monster = Monster(0xFFFFFFFF);
    ASSERT_NE(monster, nullptr);
    EXPECT_GE(monster->GetSerialID(), 0x9000001u);
    EXPECT_EQ(monster->GetClassID(), 4u);
    EXPECT_EQ(manager.GetSobObject(monster->GetSerialID()), monster);
    EXPECT_EQ(manager.GetSobObject(0xFFFFFFFF), nullptr);

    // The created object comes back through the record's pSobObj. It stays null here, and the
    // manager still holds just the monster made above.
    SQelEventSobCreate nothing{55, 10, nullptr};
    RWS::CMsg msg(g_EventSobCreate, &nothing);
    RWS::_SendMsg(msg);
    EXPECT_EQ(nothing.pSobObj, nullptr);
    EXPECT_EQ(manager.GetObjectCount(), 1);
}

// A create naming a serial already in use makes nothing: the object there
// stays, whatever its kind and whatever kind the create asks for, and one
// line names the handle.
TEST_F(ManagerTest, ACreateOnASerialInUseIsRefusedAndTheObjectThereStays)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 70;
    CQelSob* avatar = CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0);
    ASSERT_NE(avatar, nullptr);
    CQelSob* monster = Monster(700);
    CQelSob* npc = CQelSLEventGenerator::SobNpcCreate(3, 701, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    ASSERT_NE(npc, nullptr);
    // One attempt: create is the call that must be refused, and held is the object that must still
    // answer to the serial afterwards.
    struct Case {
        std::uint32_t serial;
        CQelSob* held;
        std::function<CQelSob*()> create;
    };
    // The attempts cover the same kind on itself and one kind on another: monster on avatar,
    // avatar on avatar, monster on monster, monster on NPC and NPC on monster.
    const Case cases[] = {
        {70, avatar, [this] { return Monster(70); }},
        {70, avatar, [] { return CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0); }},
        {700, monster, [this] { return Monster(700); }},
        {701, npc, [this] { return Monster(701); }},
        {700, monster,
         [] {
             return CQelSLEventGenerator::SobNpcCreate(3, 700, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the text searched below cannot come from an earlier
        // refusal.
        ReportCapture reports;
        const int objects = manager.GetObjectCount();
        // The manager's count alone would miss a monster that was built and then dropped without
        // being deleted. The class's own instance count would show it.
        const std::int32_t monsters = CQelSobMonster::m_iCQelSobMonsterAddRef;
        EXPECT_EQ(c.create(), nullptr) << c.serial;
        EXPECT_EQ(manager.GetSobObject(c.serial), c.held) << c.serial;
        EXPECT_EQ(manager.GetObjectCount(), objects) << c.serial;
        EXPECT_EQ(CQelSobMonster::m_iCQelSobMonsterAddRef, monsters) << "nothing made and left behind";
        const std::string text = reports.Text();
        EXPECT_NE(text.find("Object create refused, its handle is in use: handle " + std::to_string(c.serial)),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("pFindSobObj"), std::string::npos) << text;
    }
    EXPECT_EQ(CQelSLGlobal::FindAvatar(), avatar) << "the avatar is never replaced";
    // After five refused creates there is still one avatar and one monster, the ones made at the
    // start.
    EXPECT_EQ(manager.GetSobObjectCount(1), 1);
    EXPECT_EQ(manager.GetSobObjectCount(4), 1);
}

TEST_F(ManagerTest, AFinishedObjectLeavesAfterThePassThroughTheManagersDelete)
{
    // An object built by hand gets its class and serial before AddObject, because the manager
    // files it under them. From then on the manager deletes it, and the test never does.
    auto* mortal = new Mortal;
    mortal->SetClassID(4);
    mortal->SetSerialID(800);
    manager.AddObject(4, mortal);
    CQelSob* neighbour = Monster(801);
    ASSERT_EQ(manager.GetUpdateCount(), 2);
    // The pass raises updates to 1, which meets the lifetime of 1, so object 800 goes. Object 801
    // stays in both the group and the update list.
    Tick(0.1f);
    EXPECT_EQ(manager.GetSobObject(800), nullptr);
    EXPECT_EQ(manager.GetSobObjectCount(4), 1);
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
    // The long lifetime keeps the victim from finishing by itself, so only the killer's delete can
    // explain its absence.
    victim->lifetime = 100;
    manager.AddObject(4, victim);
    Tick(0.1f);
    // Looked up by serial, since the victim pointer must not be used once the object is deleted.
    EXPECT_EQ(manager.GetSobObject(901), nullptr);
    EXPECT_EQ(manager.GetObjectCount(), 1);
}

TEST_F(ManagerTest, TheTickFollowsSerialOrderHoweverObjectsJoinAndLeave)
{
    std::vector<std::uint32_t> log;
    // Adds an object that writes to the shared log. The joins are out of order on purpose, 30, 10,
    // 20, so the log shows serial order and not join order.
    auto add = [&](std::uint32_t serial) {
        auto* sob = new Ordered;
        sob->SetClassID(4);
        sob->SetSerialID(serial);
        sob->log = &log;
        manager.AddObject(4, sob);
        return sob;
    };
    add(30);
    add(10);
    Ordered* twenty = add(20);
    // Objects that join during a pass, before or after the rest, wait for the next one.
    twenty->onFirst = [&] {
        // The three newcomers fall between, after and before the objects already in the pass, so
        // each place in the order is tried.
        add(25);
        add(40);
        add(5);
    };
    Ordered* leaving = nullptr;
    // Each step makes a change, ticks once and compares the whole log. The steps build on each
    // other: the three objects that join in step 0 first show up in step 1, and 20 is gone from
    // step 2 on.
    const struct {
        std::function<void()> before;
        std::vector<std::uint32_t> ticked;
    } steps[] = {
        {[] {}, {10, 20, 30}},
        {[] {}, {5, 10, 20, 25, 30, 40}},
        {[&] { CQelSLEventGenerator::SobDelete(20); }, {5, 10, 25, 30, 40}},
        {[&] {
             // Two kinds of leaving in one tick: 25 deletes 30 during the pass, so 30 is not
             // reached, while 10 was only taken off the update queue and is still ticked this
             // time. The result is 5, 10, 25, 40.
             leaving = static_cast<Ordered*>(manager.GetSobObject(25));
             leaving->onFirst = [&] { CQelSLEventGenerator::SobDelete(30); };
             manager.RemoveUpdateQueue(manager.GetSobObject(10));
         },
         {5, 10, 25, 40}},
        {[&] { manager.AddUpdate(manager.GetSobObject(10)); }, {5, 10, 25, 40}},
        {[&] {
             add(35);
             add(45);
         },
         {5, 10, 25, 35, 40, 45}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // The change is made first and the log cleared after it, so the log holds only what this
        // tick wrote.
        steps[i].before();
        log.clear();
        Tick(0.1f);
        EXPECT_EQ(log, steps[i].ticked) << "step " << i;
    }
    // The six left are 5, 10, 25, 35, 40 and 45. Object 10 is among them because step 4 put it
    // back after it had left at the end of step 3.
    EXPECT_EQ(manager.GetUpdateCount(), 6);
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
    // Three sends: one names b, one names a serial nobody has, and one names the invalid serial.
    // If an unknown serial were treated as a broadcast, a would count a sit and b more than one.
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
    manager.SetActive(0);
    Tick(0.1f);
    EXPECT_EQ(mortal->updates, 0);
    // One tick after activation gives one update, so the tick missed while inactive is not made up
    // for later.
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
    // With weight 0.5 switched on, a tick of 0.2 reaches the object as 0.1.
    sob->SetWeightElapsedTime(0.5f);
    sob->EnableWeightElapsedTime(1);
    manager.AddObject(4, sob);
    Tick(0.2f);
    EXPECT_FLOAT_EQ(sob->total, 0.1f);
    manager.RemoveUpdateQueue(sob);
    Tick(0.2f); // still updated in this tick: it leaves at the tick's end
    Tick(0.2f);
    // The second tick adds another 0.1 because the removal waits for the tick's end. The third
    // adds nothing, so the total stops at 0.2.
    EXPECT_FLOAT_EQ(sob->total, 0.2f);
}

// Counts the calls and does not pass them on to the base, so the numbers show exactly what the
// object asked of its proxy.
class CountingProxy : public CQelSobProxy
{
public:
    void SetDirection(const RwV3d*) override { ++directions; }
    void EnableVisible(int) override { ++visible; }
    int directions = 0;
    int visible = 0;
};

// Keeps a balance of alpha effects: both ways of adding one raise alive, and removing one lowers
// it. The arguments are kept as floats in call order, so that a test can compare them in one step.
class AlphaProxy : public CQelSobProxy
{
public:
    CQelSobProxySystemEffect* AddVisualSystemEffectAlphaBlend(float weight, float lifeTime, int loop,
                                                              int exceptDecoration) override
    {
        ++alive;
        lastArgs = {weight, lifeTime, static_cast<float>(loop), static_cast<float>(exceptDecoration)};
        return CQelSobProxy::AddVisualSystemEffectAlphaBlend(weight, lifeTime, loop, exceptDecoration);
    }
    CQelSobProxySystemEffect* AddVisualSystemEffectAlphaBlend(float start, float end, float blendTime, float lifeTime,
                                                              int loop, int exceptDecoration) override
    {
        ++alive;
        fullArgs = {start, end, blendTime, lifeTime, static_cast<float>(loop), static_cast<float>(exceptDecoration)};
        return CQelSobProxy::AddVisualSystemEffectAlphaBlend(start, end, blendTime, lifeTime, loop, exceptDecoration);
    }
    std::vector<float> fullArgs;
    void RemoveVisualSystemEffectAlpha(CQelSobProxySystemEffect* effect) override
    {
        // Asked before the base removes the effect, while the proxy can still answer for it. An
        // effect that does not pass the check leaves the balance alone.
        if (IsExitSystemEffect(effect))
            --alive;
        CQelSobProxy::RemoveVisualSystemEffectAlpha(effect);
    }
    // Static, so the balance can still be read after a proxy has gone with its object. Each test
    // that uses it sets it to zero first.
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
    // The second hide finds both objects already listed under this filter, so there are still two
    // effects and not four.
    manager.VisibleAllObject(cinematic, 4, 0); // once per object
    EXPECT_EQ(AlphaProxy::alive, 2);
    // The hiding effect has weight 0, a lifetime of 100000, loop on, and decorations not excepted.
    EXPECT_EQ(AlphaProxy::lastArgs, (std::vector<float>{0.0f, 100000.0f, 1.0f, 0.0f}));
    manager.VisibleAllObject(cinematic, 1, 1); // another class: entries stay
    EXPECT_EQ(manager.GetGroupVisibleCount(cinematic), 2);

    // Object 60 finishes while hidden. Its list entry goes, and so does its effect through the
    // proxy's remove call, the only place where alive goes down. Object 61 keeps its own entry and
    // effect until class 4 is shown again.
    Tick(0.1f); // the mortal finishes
    EXPECT_EQ(manager.GetSobObject(60), nullptr);
    EXPECT_EQ(manager.GetGroupVisibleCount(cinematic), 1);
    EXPECT_EQ(AlphaProxy::alive, 1);
    manager.VisibleAllObject(cinematic, 4, 1);
    EXPECT_EQ(AlphaProxy::alive, 0);
    EXPECT_EQ(manager.GetGroupVisibleCount(cinematic), 0);
}

TEST_F(ManagerTest, ConditionsReachOnlyTheAvatarAndWhatItOwns)
{
    CQelSLGlobal global;
    global.GetAvatarInfo()->uiSerialID = 70;
    CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0);
    auto* owned = new Listener;
    owned->SetClassID(4);
    owned->SetSerialID(71);
    // Ownership is a serial: 71 names the avatar's serial 70 as its owner, while 72 is given no
    // owner.
    owned->SetOwnerID(70);
    manager.AddObject(4, owned);
    auto* wild = new Listener;
    wild->SetClassID(4);
    wild->SetSerialID(72);
    manager.AddObject(4, wild);
    int terrors = 0;
    owned->onMessage = wild->onMessage = [&](RWS::CMsg& msg) { terrors += msg.Id == g_EventSobCondTerror; };
    // Three targets: the owned monster, the wild one, and a serial with no object. Only the first
    // is told, so terrors ends at 1.
    for (std::uint32_t target : {71u, 72u, 99u}) {
        // The target's serial is the second word of the payload. The first is not needed here and
        // stays zero.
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
    // This vector is about 0.011 long and is ignored: neither the object nor its proxy changes.
    // The next one is 0.02 long, is accepted and is scaled to length one, so its z becomes 1.
    const RwV3d tiny{0.005f, -0.01f, 0.0f};
    sob->SetDirection(&tiny);
    EXPECT_EQ(proxy->directions, 0);
    const RwV3d ahead{0.0f, 0.0f, 0.02f};
    sob->SetDirection(&ahead);
    EXPECT_FLOAT_EQ(sob->GetDirection().z, 1.0f);
    EXPECT_EQ(proxy->directions, 1);

    // Hiding twice sends one notice, as only a change is announced, but the proxy is told both
    // times.
    Recorder shows({&g_EventSobShowNfy});
    sob->EnableVisible(0);
    sob->EnableVisible(0);
    EXPECT_EQ(shows.Count(g_EventSobShowNfy), 1);
    EXPECT_EQ(proxy->visible, 2);
    EXPECT_FALSE(sob->IsVisible());

    CQelDumpTarget dump(256);
    sob->Dump(dump);
    EXPECT_STREQ(dump.GetBuffer(),
                 "simulation class id : 4\nsimulation class name : Sob_Monster\nsimulation serial id : 40\n");
    // An object without a class name writes no name line.
    sob->SetClassName("");
    CQelDumpTarget unnamed(256);
    sob->Dump(unnamed);
    EXPECT_STREQ(unnamed.GetBuffer(), "simulation class id : 4\nsimulation serial id : 40\n");
}

// Each dump line is handed to the target's line operation as it ends.
class LineCountingTarget : public CQelDumpTarget
{
public:
    LineCountingTarget() : CQelDumpTarget(256) {}
    // Does not call the base. The dump calls it once at the end of each line, so lines equals the
    // number of lines written.
    void Flush() override { ++lines; }
    int lines = 0;
};

TEST_F(ManagerTest, ObjectBaseWithoutAttributeClassAndItsDumpLines)
{
    // Class id and serial give two lines. A class name adds the third.
    const struct {
        const char* name;
        int lines;
    } cases[] = {{"", 2}, {"Sob_Base", 3}};
    for (const auto& c : cases) {
        CQelSob sob;
        // Class 24 has no attribute class, and Create still succeeds with a null attribute, so
        // code that handles such an object has to check GetSobAttr.
        sob.SetClassID(24);
        sob.SetSerialID(80);
        sob.SetClassName(c.name);
        EXPECT_EQ(sob.Create(), 1) << c.name;
        EXPECT_EQ(sob.GetSobAttr(), nullptr) << c.name;
        LineCountingTarget target;
        sob.Dump(target);
        EXPECT_EQ(target.lines, c.lines) << c.name;
        // The vehicle need not exist for its serial to be stored. Destroy sets it back to the
        // invalid serial.
        sob.SetVehicleID(999);
        sob.Destroy();
        EXPECT_EQ(sob.GetVehicleID(), 0xFFFFFFFFu) << c.name;
    }
}

TEST_F(ManagerTest, ANewLifeAttributeAndARiderTakingItsVehicleAlong)
{
    CQelSob* vehicle = Monster(50);
    CQelSob* rider = Monster(51);
    auto* life = static_cast<CQelSobLifeAttr*>(rider->GetSobAttr());
    ASSERT_NE(life, nullptr);
    // These are the values before any server data arrives: level 1, no life points, a maximum of 1
    // and the name NONE.
    EXPECT_EQ(life->m_byLevel, 1);
    EXPECT_EQ(life->m_uiLp, 0u);
    EXPECT_EQ(life->m_uiMaxLp, 1u);
    EXPECT_EQ(life->m_wstrName, L"NONE");
    // The link is a serial kept on the rider. Deleting rider 51 therefore deletes vehicle 50 as
    // well, and the manager ends up empty.
    rider->SetVehicleID(vehicle->GetSerialID());
    CQelSLEventGenerator::SobDelete(51);
    EXPECT_EQ(manager.GetObjectCount(), 0);

    CQelSob* lone = Monster(52);
    lone->SetVehicleID(999); // no such vehicle: nothing else is deleted
    // Counts the delete messages themselves: a second one sent for the missing vehicle 999 would
    // make it two.
    Recorder deletes({&g_EventSobDelete});
    CQelSLEventGenerator::SobDelete(52);
    EXPECT_EQ(deletes.Count(g_EventSobDelete), 1);
}

// A world item that has settled and may be picked up.
class SettledItem : public CQelSobWorldItem
{
public:
    void Settle() { m_iState = kStateLootable; }
};
// SettledItem declares no pool of its own and shares its base's, so it must not be larger than the
// base. Adding a data member here stops the build.
static_assert(sizeof(SettledItem) == sizeof(CQelSobWorldItem));

class OptionProxy : public CQelSobProxy
{
public:
    void EnableShadowRendering(int enable) override { shadow = enable; }
    void SetEmblemFactor(unsigned char a, unsigned char b, unsigned char c, unsigned char d, unsigned char e,
                         unsigned char f) override
    {
        emblem = {a, b, c, d, e, f};
    }
    // Starts at -1, which is neither on nor off, so a proxy that was never told can be recognised.
    int shadow = -1;
    std::vector<int> emblem;
};

TEST_F(ManagerTest, TheNearestSettledItemNotYetAskedForIsPickedAndARefusalCanBeTriedAgain)
{
    // With no items at all the search gives null.
    EXPECT_EQ(manager.GetSobNearWorldItem(RwV3d{0, 0, 0}), nullptr);
    struct Item {
        std::uint32_t serial;
        float x;
        bool settled;
    };
    std::map<std::uint32_t, SettledItem*> items;
    // Each item tests one rule: 200 and 201 tie at distance 4, 202 is nearest but has not settled,
    // 203 lies just out of reach at 10.5, and 204 sits exactly on the limit of 10.
    for (const Item& it : {Item{200, 4.0f, true}, Item{201, -4.0f, true}, Item{202, 3.0f, false},
                           Item{203, 10.5f, true}, Item{204, 10.0f, true}}) {
        auto* item = new SettledItem;
        item->SetClassID(6);
        item->SetSerialID(it.serial);
        const RwV3d at{it.x, 0.0f, 0.0f};
        item->SetPosition(&at);
        if (it.settled)
            item->Settle();
        manager.AddObject(6, item);
        items[it.serial] = item;
    }
    const RwV3d here{0, 0, 0};
    EXPECT_EQ(manager.GetSobNearWorldItem(here), items[201]); // equal distances: the higher serial
    // Marks the item as asked for, so the next search passes over it. Repeating this walks through
    // 201, 200 and 204 until nothing is left.
    items[201]->SetLootSend(1);
    EXPECT_EQ(manager.GetSobNearWorldItem(here), items[200]);
    items[200]->SetLootSend(1);
    EXPECT_EQ(manager.GetSobNearWorldItem(here), items[204]); // 10 is within reach
    items[204]->SetLootSend(1);
    EXPECT_EQ(manager.GetSobNearWorldItem(here), nullptr);
    // Once a search has come back empty the marks are cleared, so the same items can be picked
    // again, starting with 201.
    EXPECT_FALSE(items[201]->IsLootSend());
    EXPECT_EQ(manager.GetSobNearWorldItem(here), items[201]);
}

TEST_F(ManagerTest, TriggerIdsFindTheirNpcsAndObjects)
{
    // The object gets a client serial, while 77 is its trigger id. Creation alone records the link
    // between the two.
    CQelSob* doodad = CQelSLEventGenerator::SobTriggerObject(23, 0xFFFFFFFF, 77, {}, nullptr);
    ASSERT_NE(doodad, nullptr);
    EXPECT_EQ(manager.GetObjectTriggerSerialFromId(77), doodad->GetSerialID());
    EXPECT_EQ(manager.GetObjectTriggerSerialFromId(78), 0xFFFFFFFFu);

    sNPC_TBLDAT record;
    record.tblidx = 55;
    // These NPCs are spawned without a table record, so it is set by hand. That has to come before
    // the mapping is added, because the id 55 comes from the record.
    auto npc = [&](std::uint32_t serial) {
        CQelSob* sob = CQelSLEventGenerator::SobNpcCreate(3, serial, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
        static_cast<CQelSobNpcAttr*>(sob->GetSobAttr())->SetNpcTbl(&record);
        manager.AddTriggerIdMapping(3, sob);
        return sob;
    };
    npc(0x80000001); // a client-side NPC takes no part
    EXPECT_EQ(manager.GetNpcTriggerSerialFromId(55), 0xFFFFFFFFu);
    npc(300);
    EXPECT_EQ(manager.GetNpcTriggerSerialFromId(55), 300u);
    // A second NPC with the same table id takes over the mapping. Deleting 300 must therefore
    // leave the entry alone, as it now names 301, and only deleting 301 clears it.
    npc(301);
    EXPECT_EQ(manager.GetNpcTriggerSerialFromId(55), 301u);
    CQelSLEventGenerator::SobDelete(300); // the later NPC keeps the id
    EXPECT_EQ(manager.GetNpcTriggerSerialFromId(55), 301u);
    CQelSLEventGenerator::SobDelete(301);
    EXPECT_EQ(manager.GetNpcTriggerSerialFromId(55), 0xFFFFFFFFu);
    CQelSLEventGenerator::SobDelete(doodad->GetSerialID());
    EXPECT_EQ(manager.GetObjectTriggerSerialFromId(77), 0xFFFFFFFFu);

    // A monster adds no mapping, and asking for the invalid id gives the invalid serial.
    manager.AddTriggerIdMapping(4, Monster(302)); // other classes: nothing
    EXPECT_EQ(manager.GetNpcTriggerSerialFromId(0xFFFFFFFF), 0xFFFFFFFFu);
}

TEST_F(ManagerTest, TheShadowOptionAndAGuildEmblemReachTheProxies)
{
    auto* a = new OptionProxy;
    auto* b = new OptionProxy;
    Monster(310)->SetSobProxy(a);
    Monster(311)->SetSobProxy(b);
    Monster(312); // no proxy
    // The option sets a static flag for decorations and tells each object's proxy. Object 312 has
    // no proxy and has to be passed over.
    manager.GameOptionShadowOnOff(0);
    EXPECT_EQ(CQelSobCharDecorationProxy::m_bShadowRender, 0);
    EXPECT_EQ(a->shadow, 0);
    EXPECT_EQ(b->shadow, 0);
    manager.GameOptionShadowOnOff(1);
    EXPECT_EQ(CQelSobCharDecorationProxy::m_bShadowRender, 1);
    EXPECT_EQ(a->shadow, 1);

    ReportCapture reports;
    // The first field is the serial of the object whose emblem changes, so b gets the six values
    // in order and a gets none.
    SQelEventChangeGuildEmblem emblem{311, {1, 2, 3, 4, 5, 6}};
    RWS::CMsg msg(g_EventChangeGuildEmblem, &emblem);
    RWS::_SendMsg(msg);
    EXPECT_EQ(b->emblem, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(a->emblem.empty());
    EXPECT_NE(reports.Text().find("CQelSobManager::SobPlayerChangeGuildEmblemHandler"), std::string::npos);
}

TEST_F(ManagerTest, TheTickRunsTheServicesFirstAndThePaceControlAfterTheObjects)
{
    // A controller that ends in this tick still paces the object in it.
    auto* sob = new Clocked;
    sob->SetClassID(4);
    sob->SetSerialID(320);
    manager.AddObject(4, sob);
    CQelSobElapsedControlManager::GetInstance()->CreateController(sob, 0.5f, 2.0f, 0.0f);
    Tick(0.25f);
    Tick(0.25f);
    // 0.75 is one tick at double pace and one at normal pace: 0.25 * 2 + 0.25.
    EXPECT_FLOAT_EQ(sob->total, 0.75f);

    // The frame-skip scheduler picks with the timer's frame rate.
    const float savedFps = CQelTimer::m_fFps;
    CQelFrameSkipScheduler& skip = *manager.GetFrameSkipScheduler();
    for (int i = 0; i < 120; ++i)
        skip.AddScheduler();
    CQelTimer::m_fFps = 4.0f; // 60 handles a frame: three of the four groups
    Tick(0.25f);
    EXPECT_TRUE(skip.IsFrameSkip(90));
    // The choice is made anew on each tick: at 30 frames a second the same handle 90 is no longer
    // skipped.
    CQelTimer::m_fFps = 30.0f;
    Tick(0.25f);
    EXPECT_FALSE(skip.IsFrameSkip(90));
    CQelTimer::m_fFps = savedFps;

    // Inactive: the services wait too.
    CQelSob* target = Monster(321);
    Logic_SetLp(target, 900, 1000);
    CQelSobStatusAnimSyncManager& sync = *manager.GetStatusAnimSyncManager();
    sync.AddAnimSyncTarget(321);
    // The server's value is 400 while the object holds 900. The inactive tick leaves 900 in place,
    // and the first active tick brings it to 400.
    sync.SetFinialServerSyncUnit(321, 1, 400, 1000);
    manager.SetActive(0);
    Tick(0.25f);
    EXPECT_EQ(Logic_GetLp(target), 900u);
    manager.SetActive(1);
    Tick(0.25f);
    EXPECT_EQ(Logic_GetLp(target), 400u);
}

// The presentation's messages about objects, with its registry open.
class PresentationEventsTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        // The presentation's messages have to be registered before the manager starts, because it
        // links the ones it finds then. Teardown goes the other way round.
        pl.Create();
        manager.Create();
    }
    void TearDown() override
    {
        manager.Destroy();
        pl.Destroy();
        SLFixture::TearDown();
    }
    // Adds a Listener under whatever class id is given. It stays a monster in C++, and only the id
    // and group decide how the manager treats it. The ids of the messages it gets are appended to
    // got in order of arrival.
    Listener* Add(std::uint32_t classId, std::uint32_t serial, std::vector<const RWS::CRegisteredMsgs*>& got)
    {
        auto* sob = new Listener;
        sob->SetClassID(classId);
        sob->SetSerialID(serial);
        sob->onMessage = [&got](RWS::CMsg& msg) { got.push_back(msg.Id); };
        manager.AddObject(static_cast<int>(classId), sob);
        return sob;
    }

    CQelPLEventHandler pl;
    CQelSobManager manager;
};

TEST_F(PresentationEventsTest, AnimationEventsReachTheirObjectUnlessItsStateSilencesThem)
{
    std::vector<const RWS::CRegisteredMsgs*> got;
    Listener* mob = Add(4, 10, got);
    Add(5, 11, got); // a pet
    CQelPLEventGenerator::AnimEnd(10, 1, 2);
    CQelPLEventGenerator::AnimEventSubWeaponActive(10);
    // No object has serial 99, so this event reaches nobody and the list below has two entries.
    CQelPLEventGenerator::AnimEventSkillCancel(99);
    EXPECT_EQ(got, (std::vector<const RWS::CRegisteredMsgs*>{g_EventAnimEnd.GetRegisteredMsgs(),
                                                             g_EventSubWeaponActive.GetRegisteredMsgs()}));

    got.clear();
    CQelPLEventGenerator::AnimFootStep(10, nullptr);
    sCHARSTATE_BASE state{};
    // The same footstep is sent before and after this condition bit is set. Only the first
    // arrives, so it is the state that silences the second.
    state.qwCharCondition = 0x20;
    mob->SetServerFullState(state);
    CQelPLEventGenerator::AnimFootStep(10, nullptr);
    EXPECT_EQ(got, (std::vector<const RWS::CRegisteredMsgs*>{g_EventAnimFootStep.GetRegisteredMsgs()}));

    got.clear();
    CQelPLEventGenerator::AnimEventPostEffect(10, nullptr);
    CQelPLEventGenerator::AnimEventPostEffect(11, nullptr); // pets see no post effects
    EXPECT_EQ(got, (std::vector<const RWS::CRegisteredMsgs*>{g_EventAnimPostEffect.GetRegisteredMsgs()}));
}

TEST_F(PresentationEventsTest, AnAlphaEventFadesTheWholeObjectOnly)
{
    std::vector<const RWS::CRegisteredMsgs*> got;
    auto* proxy = new AlphaProxy;
    Add(4, 20, got)->SetSobProxy(proxy);
    AlphaProxy::alive = 0;
    SEventAlpha alpha;
    // Alpha bytes become fractions of 255: 255 gives 1.0 and 51 gives 0.2. The two times pass
    // through unchanged, and loop and exceptDecoration are both 0.
    alpha.nStartAlpha = 255;
    alpha.nDestAlpha = 51;
    alpha.fFadeTime = 0.5f;
    alpha.fLifeTime = 2.0f;
    CQelPLEventGenerator::AnimEventAlpha(20, &alpha);
    EXPECT_EQ(AlphaProxy::alive, 1);
    EXPECT_EQ(proxy->fullArgs, (std::vector<float>{1.0f, 0.2f, 0.5f, 2.0f, 0.0f, 0.0f}));
    alpha.eAlphaEventType = 1; // some parts only: not the object's business
    CQelPLEventGenerator::AnimEventAlpha(20, &alpha);
    // No object has serial 21, so this one must do nothing either, and alive stays at 1.
    CQelPLEventGenerator::AnimEventAlpha(21, &alpha);
    EXPECT_EQ(AlphaProxy::alive, 1);
}

TEST_F(PresentationEventsTest, AnExplosionShakesTheCamera)
{
    Recorder camera({&g_EventCameraExplosion});
    std::uint32_t kind = 0;
    // The id is copied out while the message is being handled, because the record belongs to the
    // sender.
    camera.onMessage = [&](RWS::CMsg& msg) { kind = static_cast<SQelEventCameraExplosion*>(msg.pData)->uiExplosionId; };
    SEventExplosion explosion;
    explosion.eType = 3;
    // No object has serial 30 here. The camera message is sent all the same, with the explosion's
    // type as its id.
    CQelPLEventGenerator::AnimEventExplosion(30, &explosion);
    EXPECT_EQ(camera.Count(g_EventCameraExplosion), 1);
    EXPECT_EQ(kind, 3u);
}

TEST_F(PresentationEventsTest, ADirectionCueOfKindZeroShakesTheCameraForItsObject)
{
    std::vector<const RWS::CRegisteredMsgs*> got;
    Listener* mob = Add(4, 40, got);
    Recorder camera({&g_EventCameraShake});
    std::vector<CQelSob*> shaken;
    camera.onMessage = [&](RWS::CMsg& msg) {
        shaken.push_back(static_cast<SQelEventCameraShake*>(msg.pData)->pSobObj);
    };
    SEventDirect direct;
    // The first cue keeps the record's default kind and shakes the camera. Kind 1 and a missing
    // record do nothing, so the object is listed once.
    CQelPLEventGenerator::AnimEventDirect(40, &direct);
    direct.eType = 1;
    CQelPLEventGenerator::AnimEventDirect(40, &direct);
    CQelPLEventGenerator::AnimEventDirect(40, nullptr);
    EXPECT_EQ(shaken, (std::vector<CQelSob*>{mob}));
}

TEST_F(PresentationEventsTest, EventObjectsComeAndGoWithTheirSceneObjects)
{
    CQelPLObject scene;
    // The box runs from -1 to 1, 0 to 3 and -2 to 2, which gives the width 2, height 3 and depth 4
    // checked below.
    scene.GetBoundingBox()->inf = {-1.0f, 0.0f, -2.0f};
    scene.GetBoundingBox()->sup = {1.0f, 3.0f, 2.0f};
    CQelPLEventGenerator::CreateEventObject(1, &scene);
    ASSERT_EQ(manager.GetSobObjectCount(24), 1);
    // The group is keyed by serial, so with a single object in it the first key is the serial the
    // client gave.
    const std::uint32_t serial = manager.GetSobGroup(24)->Begin()->first;
    EXPECT_NE(serial, 0xFFFFFFFFu) << "the object takes a client serial";
    EXPECT_EQ(scene.GetSerialID(), serial) << "picking the scene object finds the event object";
    CQelSob* object = manager.GetSobObject(serial);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(Logic_CanTargetted(dynamic_cast<CQelSobActor*>(object)));
    ASSERT_NE(object->GetSobProxy(), nullptr);
    EXPECT_EQ(object->GetSobProxy()->GetPLMainEntity(), &scene);
    EXPECT_EQ(object->GetSobProxy()->GetPLEntityWidth(), 2.0f);
    EXPECT_EQ(object->GetSobProxy()->GetPLEntityHeight(), 3.0f);
    EXPECT_EQ(object->GetSobProxy()->GetPLEntityDepth(), 4.0f);

    Recorder tips({&g_EventToolTip});
    CQelSLEventGenerator::SobGotFocus(serial);
    // Focus adds 40 to the scene object's red, and losing focus takes it back to 0.
    EXPECT_EQ(scene.GetAddColor().red, 40) << "it lights up under the pointer";
    CQelSLEventGenerator::SobLostFocus(serial);
    EXPECT_EQ(scene.GetAddColor().red, 0);
    EXPECT_EQ(tips.Count(g_EventToolTip), 0) << "an object without a name shows none";

    // The first argument chooses between making (1) and removing (0). Removing without a scene
    // object changes nothing.
    CQelPLEventGenerator::CreateEventObject(0, nullptr);
    EXPECT_EQ(manager.GetSobObjectCount(24), 1);
    // The event object is found through the serial written to the scene object earlier. That
    // serial is not cleared, and the scene object itself is not deleted, as it belongs to the
    // caller.
    CQelPLEventGenerator::CreateEventObject(0, &scene);
    EXPECT_EQ(manager.GetSobObjectCount(24), 0);
    EXPECT_EQ(scene.GetSerialID(), serial) << "the scene object stays as it was";
}

// A proxy whose entity was turned while it loaded.
class TurnedProxy : public CQelSobProxy
{
public:
    RwV3d GetDirection() override { return {0.0f, 0.0f, 1.0f}; }
};

TEST_F(PresentationEventsTest, ATriggerObjectTakesItsDirectionAgainOnceLoaded)
{
    std::vector<const RWS::CRegisteredMsgs*> got;
    Listener* trigger = Add(23, 50, got);
    trigger->SetSobProxy(new TurnedProxy);
    // The same proxy on a monster is the counterpart: it reports the same turned direction, but
    // the monster does not take it over.
    Listener* mob = Add(4, 51, got);
    mob->SetSobProxy(new TurnedProxy);
    CQelPLEventGenerator::CreateEventThreadLoading(50);
    CQelPLEventGenerator::CreateEventThreadLoading(51);
    // No object has serial 52, so the message is dropped.
    CQelPLEventGenerator::CreateEventThreadLoading(52);
    EXPECT_EQ(trigger->GetDirection().z, 1.0f);
    EXPECT_EQ(mob->GetDirection().z, 0.0f) << "only trigger objects";
}

TEST_F(PresentationEventsTest, APrivateShopsChangeReachesItsOwnerAndASectorsEndDeletesItsTriggerObjects)
{
    std::vector<const RWS::CRegisteredMsgs*> got;
    Add(2, 60, got);
    // Raw words in place of a full shop record: the first is the owner's serial, 60, by which the
    // manager finds whom to tell.
    const std::uint32_t shop[4] = {60, 0, 0, 0};
    SQelEventPrivateShopState state{2, 1, 0, reinterpret_cast<const sPRIVATESHOP_SHOP_DATA*>(shop)};
    RWS::CMsg msg(g_EventPrivateShopState, &state);
    RWS::_SendMsg(msg);
    state.bIsAvatarShop = 1; // no avatar here: nobody
    RWS::_SendMsg(msg);
    state.bIsAvatarShop = 0;
    // Without shop data there is no owner to look up, so of the three sends only the first
    // arrives.
    state.pPrivateShopData = nullptr;
    RWS::_SendMsg(msg);
    EXPECT_EQ(got, (std::vector<const RWS::CRegisteredMsgs*>{g_EventPrivateShopState.GetRegisteredMsgs()}));

    got.clear();
    Add(23, 70, got);
    Add(23, 71, got);
    CQelPLObject first, second;
    first.SetSerialID(70);
    second.SetSerialID(71);
    // The objects to delete are named by the serials of their scene objects. The null in the
    // middle is skipped, and 71 after it still goes.
    sQEL_EVENT_TRI_DOODADS doodads{TRI_DOODADS_DELETE, {&first, nullptr, &second}};
    CQelPLEventGenerator::OnTriDoodadsEvent(&doodads);
    EXPECT_EQ(manager.GetSobObjectCount(23), 0);
    doodads.uiEventType = TRI_DOODADS_CREATE;
    CQelPLEventGenerator::OnTriDoodadsEvent(&doodads);
    EXPECT_EQ(manager.GetSobObjectCount(23), 0) << "without an active world there is no object table";
}

} // namespace
