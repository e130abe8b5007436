// Every class the factory makes, made through the creation messages, with
// its attribute, the values it reads from its creation and its pool; and
// the projectile's flight under its behaviours until the manager deletes it.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjMultiVorlanex.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjSkorvene.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDynamicObject.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobEventObject.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobProjectileAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobQZBSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"
#include "core/QelCoreApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"

#include <cmath>
#include <cstring>
#include <typeinfo>
#include <vector>

namespace {

using sltest::Recorder;

// Puts a live manager behind the creation messages and takes the place of the frame loop: time
// passes in a test when it calls Tick.
class ObjectsTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        API_LinkSLActions(); // as the simulation's start does, so that a test passes alone
        // The tick message is registered before the manager is created and unregistered after the
        // manager is destroyed, so it exists for as long as the manager may listen to it. TearDown
        // undoes the steps in reverse order.
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTick", nullptr);
        manager.Create();
    }
    void TearDown() override
    {
        manager.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        SLFixture::TearDown();
    }
    // Stands for one frame. The message carries the address of the parameter, so its handlers must
    // be done when the send returns; the tests count on that too, as they read positions straight
    // after the call.
    void Tick(float elapsed)
    {
        RWS::CMsg msg(g_EventUpdateTick, &elapsed);
        RWS::_SendMsg(msg);
    }
    CQelSob* Monster(std::uint32_t serial, RwV3d pos)
    {
        CQelSob* sob = CQelSLEventGenerator::SobMonsterCreate(4, serial, pos, {0, 0, 1}, nullptr, nullptr, 0);
        sob->SetSobProxy(nullptr); // flights are worked out for targets without a presentation
        // Set once more after the presentation is gone, so the monster stands on exactly the point
        // from which the flights are reckoned.
        sob->SetPosition(&pos);
        return sob;
    }
    // Fires from serial 10 at serial 20, the numbers the tests give their monsters, with no bone,
    // no effect and a time weight of 1. Neither monster has to exist for the projectile to be
    // made, as the factory test shows. What extra must point to depends on the behaviour: an angle
    // for 2002, an offset and delay for 2003, a count with angle pairs for 2004.
    CQelSobProjectile* Shoot(std::uint32_t behavior, float speed, void* extra = nullptr)
    {
        return dynamic_cast<CQelSobProjectile*>(CQelSLEventGenerator::SobProjectileCreate(
            9, 10, 20, behavior, 0, speed, 0, 0, nullptr, nullptr, 1.0f, extra, 1.0f));
    }
    static float Distance(const RwV3d& a, const RwV3d& b)
    {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }

    CQelSobManager manager;
};

// The objects are all made while the table is filled, so they exist together when the loop starts,
// and each class must count exactly one object under its own id.
TEST_F(ObjectsTest, EveryClassOfTheFactoryIsMadeWithItsAttribute)
{
    sITEM_OPTION_SET options{};
    // This option must not show up in the item below: no table holds its id, so the option set
    // stays at its none value.
    options.aOptionTblidx[0] = 7;
    sVYR_BUFF_PARAMETER params{};
    struct Case {
        std::uint32_t classId;
        CQelSob* sob;
        const std::type_info& object;
        // Null where the attribute is not checked for that class.
        const std::type_info* attr;
    };
    // The checks after the loop pick rows by position (0 world item, 1 item, 2 quest item, 3
    // projectile, 5 skill, 8 trigger object), so a new row belongs at the end or those indices
    // have to move with it.
    const Case cases[] = {
        {6, CQelSLEventGenerator::SobWorldItemCreate(6, 601, {1, 2, 3}, 5, nullptr, nullptr, nullptr),
         typeid(CQelSobWorldItem), &typeid(CQelSobWorldItemAttr)},
        {7,
         CQelSLEventGenerator::SobSlotItemCreate(nullptr, 7, 701, 5001, options, 6, 4, 3, 0, 0, 9, 0, 0, 0, 0, nullptr,
                                                 0, 0, 0),
         typeid(CQelSobItem), &typeid(CQelSobItemAttr)},
        {8, CQelSLEventGenerator::SobQuestItemCreate(8, 801, 77, 2, 5), typeid(CQelSobQuestItem),
         &typeid(CQelSobQuestItemAttr)},
        {9, Shoot(2000, 10.0f), typeid(CQelSobProjectile), &typeid(CQelSobProjectileAttr)},
        {11, CQelSLEventGenerator::SobBuffCreate(11, 1101, 3, 0, 900, 0, 0, &params, false), typeid(CQelSobBuff),
         nullptr},
        {12, CQelSLEventGenerator::SobSkillCreate(70, 12, 1201, 123, 4, 255, 0, 0, 0), typeid(CQelSobSkill),
         &typeid(CQelSobSkillAttr)},
        {13, CQelSLEventGenerator::SobQZBSkillCreate(70, 13, 1301, 9, 1, 0), typeid(CQelSobQZBSkill), nullptr},
        {14, CQelSLEventGenerator::SobActionSkillCreate(14, 1401, 8, 2), typeid(CQelSobActionSkill), nullptr},
        {23, CQelSLEventGenerator::SobTriggerObject(23, 0xFFFFFFFF, 44, {5, 0, 5}, nullptr),
         typeid(CQelSobTriggerObject), &typeid(CQelSobTriggerObjectAttr)},
        {24, CQelSLEventGenerator::SobEventObjectCreate(24, 2401, nullptr), typeid(CQelSobEventObject), nullptr},
        {25, CQelSLEventGenerator::SobVehicleCreate(25, nullptr, {1, 0, 1}, {0, 0, 1}, 66, 0, 0),
         typeid(CQelSobVehicle), nullptr},
        {26, CQelSLEventGenerator::SobDynamicObject(70, 26, 2601, 1, 55, {2, 0, 2}, 0), typeid(CQelSobDynamicObject),
         &typeid(CQelSobDynamicObjectAttr)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sob, nullptr) << c.classId;
        // typeid of the dereferenced pointer gives the class really made, so a base class or a
        // further derived one would fail here, where a dynamic_cast could let it pass.
        EXPECT_EQ(typeid(*c.sob), c.object) << c.classId;
        EXPECT_EQ(c.sob->GetClassID(), c.classId);
        EXPECT_EQ(manager.GetSobObjectCount(static_cast<int>(c.classId)), 1) << c.classId;
        if (c.attr) {
            ASSERT_NE(c.sob->GetSobAttr(), nullptr) << c.classId;
            EXPECT_EQ(typeid(*c.sob->GetSobAttr()), *c.attr) << c.classId;
        }
    }

    auto* item = static_cast<CQelSobItemAttr*>(cases[1].sob->GetSobAttr());
    // No table here holds item 5001: the attribute keeps the id and no values.
    EXPECT_EQ(item->m_uiTblidx, 5001u);
    EXPECT_EQ(item->GetItemTbl(), nullptr);
    EXPECT_EQ(item->m_byStackCount, 1);
    EXPECT_EQ(item->m_sOptionSet.aOptionTblidx[0], 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<CQelSobItem*>(cases[1].sob)->GetItemPlace(), CQelSobItem::PLACE_EQUIP);
    EXPECT_EQ(static_cast<CQelSobItem*>(cases[1].sob)->GetItemSlotIdx(), 4);
    // The creation passes both 2 and 5; the count has to be the last of them.
    EXPECT_EQ(static_cast<CQelSobQuestItemAttr*>(cases[2].sob->GetSobAttr())->m_byCount, 5);
    EXPECT_EQ(static_cast<CQelSobSkillAttr*>(cases[5].sob->GetSobAttr())->m_uiTblidx, 123u);
    EXPECT_EQ(cases[5].sob->GetOwnerID(), 70u);

    // A client-made trigger object takes a trigger serial, a projectile a client serial.
    EXPECT_GT(cases[8].sob->GetSerialID(), 0x1000000u);
    // The trigger object was made with 0xFFFFFFFF as its serial, so a value below 0x9000000 also
    // proves that a new one was dealt out. The two ranges do not meet: trigger serials lie below
    // that bound, the projectile's above it.
    EXPECT_LT(cases[8].sob->GetSerialID(), 0x9000000u);
    EXPECT_GT(cases[3].sob->GetSerialID(), 0x9000000u);
    EXPECT_EQ(cases[8].sob->GetFlags(), 0x18001u);
    EXPECT_EQ(static_cast<CQelSobActor*>(cases[8].sob)->GetAttrKindFlags(), 1u);
    EXPECT_EQ(cases[3].sob->GetFlags(), 0xC1u);
    EXPECT_EQ(std::strcmp(cases[3].sob->GetClassName(), "Sob_Projectile"), 0);
    EXPECT_EQ(cases[0].sob->GetPosition().z, 3.0f);
}

// The characters the server shows carry the name of their class once made.
TEST_F(ObjectsTest, CharactersTakeTheirClassNameWhenMade)
{
    // No character state is passed for any of the four, so the class name cannot depend on what a
    // server sends about the character.
    const struct {
        CQelSob* sob;
        const char* name;
    } cases[] = {
        {CQelSLEventGenerator::SobPlayerCreate(2, 201, {}, {0, 0, 1}, nullptr, nullptr, 0), "Sob_Player"},
        {CQelSLEventGenerator::SobNpcCreate(3, 301, {}, {0, 0, 1}, nullptr, nullptr, 0, 0), "Sob_Npc"},
        {CQelSLEventGenerator::SobMonsterCreate(4, 401, {}, {0, 0, 1}, nullptr, nullptr, 0), "Sob_Monster"},
        {CQelSLEventGenerator::SobPetCreate(5, 501, {}, {0, 0, 1}, 0, nullptr, nullptr), "Sob_Pet"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.sob, nullptr) << c.name;
        EXPECT_STREQ(c.sob->GetClassName(), c.name);
    }
}

// A world item draws no figure of its own to measure: its presentation answers
// a standing figure's size, so the reach rules see a body of half a metre.
TEST_F(ObjectsTest, AWorldItemAnswersAStandingFiguresSize)
{
    auto* item = dynamic_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobWorldItemCreate(6, 602, {1, 2, 3}, 5, nullptr, nullptr, nullptr));
    ASSERT_NE(item, nullptr);
    // The reach rules ask the presentation for its size. With a width and depth of 1.0,
    // Logic_GetRadius comes to half of that, 0.5.
    CQelSobProxy* proxy = item->GetSobProxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_FLOAT_EQ(proxy->GetPLEntityWidth(), 1.0f);
    EXPECT_FLOAT_EQ(proxy->GetPLEntityHeight(), 2.0f);
    EXPECT_FLOAT_EQ(proxy->GetPLEntityDepth(), 1.0f);
    EXPECT_FLOAT_EQ(Logic_GetRadius(item), 0.5f);
    // It plays no animation: none exists, the one asked for has ended, at the plain pace.
    EXPECT_FALSE(proxy->IsExistBaseAnimation(1));
    // Code that waits for an animation to end would otherwise wait without limit on an object that
    // plays none.
    EXPECT_TRUE(proxy->IsBaseAnimationEnd());
    EXPECT_FLOAT_EQ(proxy->GetAnimSpeed(), 1.0f);
}

// The attributes are built on their own, without an object or a creation message, so the values
// read here are the ones they hold before anything is filled in.
TEST_F(ObjectsTest, AttributesStartWithTheirNoneValues)
{
    CQelSobItemAttr item;
    EXPECT_EQ(item.m_byMaxDurability, 1);
    EXPECT_EQ(item.m_sOptionSet.aRandomOption[QEL_ITEM_BEAD_OPTION_FIRST].wIndex, 0xFFFF);
    CQelSobSkillAttr skill;
    // A fresh skill attribute answers a table entry whose id is the none value, so it can be
    // followed without a null check. An item attribute differs: GetItemTbl gives null when its id
    // is in no table.
    EXPECT_EQ(skill.GetSkillTbl()->tblidx, 0xFFFFFFFFu);
    EXPECT_EQ(skill.m_byRpBonusType, 255);
    // The temporary lives until the loop ends, because the range is bound to a member of it.
    for (std::uint64_t word : CQelSobWorldItemAttr{}.m_aqwOption)
        EXPECT_EQ(word, ~0ull);
    CQelSobProjectileAttr projectile;
    // Called by hand, since no factory stands behind this attribute.
    projectile.Create();
    EXPECT_EQ(projectile.GetClassID(), 9u);
}

// Skills share a static free list and a static count of the skills alive. Deleting one of two
// keeps the list, as the other still needs it; deleting the last releases it and sets the pointer
// back to null, and the attribute's pool goes the same way.
TEST_F(ObjectsTest, TheLastSkillLeavingReleasesItsPool)
{
    CQelSob* a = CQelSLEventGenerator::SobSkillCreate(70, 12, 1201, 1, 0, 255, 0, 0, 0);
    CQelSob* b = CQelSLEventGenerator::SobSkillCreate(70, 12, 1202, 2, 1, 255, 0, 0, 0);
    ASSERT_TRUE(a && b);
    // The count is static and outlives a test, so an exact 2 also means that no earlier test left
    // a skill behind.
    EXPECT_EQ(CQelSobSkill::m_iCQelSobSkillAddRef, 2);
    CQelSLEventGenerator::SobDelete(1201);
    EXPECT_NE(CQelSobSkill::m_pCQelSobSkillFreeList, nullptr);
    CQelSLEventGenerator::SobDelete(1202);
    EXPECT_EQ(CQelSobSkill::m_pCQelSobSkillFreeList, nullptr);
    EXPECT_EQ(CQelSobSkillAttr::m_pCQelSobSkillAttrFreeList, nullptr);
}

// Ten units at 10 a second take one second. After 0.5 the ball is at 5; the next 0.6 would carry
// it to 11, but it is put on the target at 10. The hits wait for the tick after the arrival.
TEST_F(ObjectsTest, ABallFliesToItsTargetDeliversItsHitsOnceAndIsDeleted)
{
    Monster(10, {0, 0, 0});
    Monster(20, {0, 0, 10});
    Recorder hits({&g_EventSobHit});
    std::vector<std::uint32_t> defenders;
    hits.onMessage = [&](RWS::CMsg& msg) {
        defenders.push_back(static_cast<SQelEventSobHit*>(msg.pData)->hDefenderSerialId);
    };
    CQelSobProjectile* ball = Shoot(2000, 10.0f);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->GetCurrentBehavior(), nullptr);
    EXPECT_EQ(ball->GetCurrentBehavior()->GetBehaviorId(), 2000u);
    EXPECT_STREQ(ball->GetCurrentBehavior()->GetBehaviorName(), "Behavior_ProjBall");
    SHitStuff hit{};
    hit.uiHitWord = 3;
    hit.hTargetSerialId = 20;
    ball->AddHit(hit);
    // The same record is added twice on purpose: records are not merged, so each one gives a hit
    // message of its own and target 20 is hit twice.
    ball->AddHit(hit);
    // Copied now because the ball is deleted during the last tick, after which its pointer must
    // not be used.
    const std::uint32_t serial = ball->GetSerialID();

    Tick(0.5f);
    EXPECT_NEAR(ball->GetPosition().z, 5.0f, 0.05f);
    EXPECT_EQ(hits.Count(g_EventSobHit), 0);
    Tick(0.6f); // arrives: placed on the target
    EXPECT_NEAR(ball->GetPosition().z, 10.0f, 0.01f);
    Tick(0.1f); // no behaviour left: finished, hits delivered, deleted after the pass
    EXPECT_EQ(hits.Count(g_EventSobHit), 2);
    EXPECT_EQ(manager.GetSobObject(serial), nullptr);
    EXPECT_EQ(defenders, (std::vector<std::uint32_t>{20, 20}));
}

TEST_F(ObjectsTest, KindsByTheirFlightWhenTheTargetGoesOrMoves)
{
    Monster(10, {0, 0, 0});
    CQelSob* target = Monster(20, {0, 0, 10});
    // At speed 1 the ball is still far from its target when that target is deleted below; at speed
    // 4 the beam needs 2.5 seconds for its ten units.
    CQelSobProjectile* ball = Shoot(2000, 1.0f);
    CQelSobProjectile* beam = Shoot(2001, 4.0f);
    CQelSobProjectile* unknown = Shoot(2007, 4.0f);
    ASSERT_TRUE(ball && beam && unknown);
    // Behaviour 2007 gives the projectile no flight at all. It is still made, and the first tick
    // removes it.
    EXPECT_EQ(unknown->GetBehaviorCount(), 0u);
    const std::uint32_t ballSerial = ball->GetSerialID(), beamSerial = beam->GetSerialID();
    const std::uint32_t unknownSerial = unknown->GetSerialID();

    // The step goes sideways, so a beam that followed its target would show an x other than 0.
    const RwV3d moved{30, 0, 10};
    target->SetPosition(&moved);
    Tick(1.0f);
    // The beam keeps to the point fixed at launch.
    EXPECT_NEAR(beam->GetPosition().z, 4.0f, 0.01f);
    EXPECT_NEAR(beam->GetPosition().x, 0.0f, 0.01f);
    EXPECT_EQ(manager.GetSobObject(unknownSerial), nullptr) << "no behaviour: finished at once";

    CQelSLEventGenerator::SobDelete(20);
    Tick(0.1f); // the ball ends where it stands, the beam flies on
    Tick(0.1f);
    EXPECT_EQ(manager.GetSobObject(ballSerial), nullptr);
    // Compared with the old pointer, so it must be the same beam and not just some object under
    // its serial.
    ASSERT_EQ(manager.GetSobObject(beamSerial), beam);
    // The beam has flown 1.2 seconds so far, 4.8 of its ten units. Two more seconds take it past
    // the end, and the tick after that finishes it.
    Tick(2.0f);
    Tick(0.1f);
    EXPECT_EQ(manager.GetSobObject(beamSerial), nullptr);
}

TEST_F(ObjectsTest, TheZoneShotBobsForItsDelayAndTheStealerRisesForItsRiseTime)
{
    // The three samples fit a sine wave with a period of one second and a height of 0.3: its top
    // at a quarter, zero at the half, its bottom at three quarters.
    EXPECT_NEAR(CQelBehaviorProjSkorvene::BobHeight(0.25f), 0.3f, 1e-5f);
    EXPECT_NEAR(CQelBehaviorProjSkorvene::BobHeight(0.5f), 0.0f, 1e-5f);
    EXPECT_NEAR(CQelBehaviorProjSkorvene::BobHeight(0.75f), -0.3f, 1e-5f);

    Monster(10, {0, 0, 0});
    Monster(20, {0, 0, 10});
    // The behaviour gets this through an untyped pointer, so the order and types of the fields are
    // the contract: the offset from the target first, then the delay.
    struct {
        RwV3d offset;
        float delay;
    } zone{{2, 0, 0}, 0.0f};
    CQelSobProjectile* shot = Shoot(2003, 5.0f, &zone);
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->GetPosition().x, 2.0f, 0.01f) << "spawned beside the target";
    CQelSobProjectile* steal = Shoot(2010, 5.0f);
    ASSERT_NE(steal, nullptr);
    // The launch asks for 5.0, yet the rise begins at 0.5, so the speed given to the creation is
    // not the speed the shot starts with.
    EXPECT_EQ(steal->GetSpeed(), 0.5f);
    const float startY = steal->GetPosition().y;
    Tick(2.5f);
    EXPECT_GT(steal->GetPosition().y, startY);
    EXPECT_NEAR(steal->GetPosition().z, 0.0f, 0.01f) << "still rising above the source";
    // Read just before the rise ends at 3.0 seconds (2.5 + 0.5), because the strike's speed is
    // half of what the shot had at that moment and not a fixed number.
    const float speed = steal->GetSpeed();
    Tick(0.5f); // the rise time is reached: it turns to strike at half speed
    EXPECT_NEAR(steal->GetSpeed(), speed * 0.5f, 1e-4f);
}

TEST_F(ObjectsTest, TheMultiPieceShotMakesOnePiecePerAnglePair)
{
    Monster(10, {0, 0, 0});
    Monster(20, {0, 0, 10});
    // The launch data is a 32-bit count followed by two floats for each piece, here 4 + 3 * 8 = 28
    // bytes. It is filled with memcpy, since a byte array may not be written through a float
    // pointer.
    std::uint8_t launch[4 + 3 * 8] = {};
    const std::uint32_t count = 3;
    std::memcpy(launch, &count, 4);
    // Three pairs: (0, -30), (0, 0) and (0, 30). The second angle fans the pieces out, with one
    // going straight.
    const float angles[6] = {0, -30, 0, 0, 0, 30};
    std::memcpy(launch + 4, angles, sizeof angles);
    CQelSobProjectile* shot = Shoot(2004, 5.0f, launch);
    ASSERT_NE(shot, nullptr);
    auto* behavior = dynamic_cast<const CQelBehaviorProjMultiVorlanex*>(shot->GetCurrentBehavior());
    ASSERT_NE(behavior, nullptr);
    EXPECT_EQ(behavior->GetPieceCount(), 3u);
    // The shot was asked for as 2004, but this behaviour answers id 0, so it has to be recognised
    // by its class, as the cast above does.
    EXPECT_EQ(behavior->GetBehaviorId(), 0u);
    const std::uint32_t serial = shot->GetSerialID();
    // Stops as soon as the manager no longer knows the shot. The bound of 100 ticks, ten seconds,
    // turns a piece that does not arrive into a failed check instead of an endless loop.
    for (int i = 0; i < 100 && manager.GetSobObject(serial); ++i)
        Tick(0.1f);
    EXPECT_EQ(manager.GetSobObject(serial), nullptr) << "every piece arrived";
    // The last behaviour of this kind is gone, so its pool must have been released too.
    EXPECT_EQ(CQelBehaviorProjMultiVorlanex::m_pCQelBehaviorProjMultiVorlanexFreeList, nullptr);
}

// A presentation whose bones stand apart from the object, one place a kind.
class BoneProxy : public CQelSobProxy
{
public:
    // The bone name is ignored; each call answers its own x, so the place a shot starts from tells
    // which of the three was asked.
    RwV3d GetBonePosition(const char*) override { return {1, 5, 0}; }
    RwV3d GetWeaponBonePosition(const char*) override { return {2, 5, 0}; }
    RwV3d GetSubWeaponBonePosition(const char*) override { return {3, 5, 0}; }
};

TEST_F(ObjectsTest, AShotLeavesFromTheBoneItsKindNames)
{
    struct Case {
        const char* how;
        std::uint8_t kind;
        const char* bone;
        RwV3d from;
    };
    // The x of the start names the call: 1 for a named bone, 3 for the sub-weapon. The weapon's 2
    // must not appear, because this source holds no staff and the shot falls back to the source's
    // own position.
    const Case cases[] = {
        {"a named bone", 0, "Bip01 R Hand", {1, 5, 0}},
        {"no bone named: the source itself", 0, nullptr, {0, 0, 0}},
        {"the sub-weapon's bone", 2, "Weapon_VE_2", {3, 5, 0}},
        {"the weapon's bone without a staff: the source itself", 1, "Weapon_VE_1", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CQelSob* source = Monster(10, {0, 0, 0});
        // Replaces the null presentation that Monster leaves behind; the test does not delete the
        // proxy itself.
        source->SetSobProxy(new BoneProxy);
        Monster(20, {0, 0, 10});
        auto* shot = dynamic_cast<CQelSobProjectile*>(CQelSLEventGenerator::SobProjectileCreate(
            9, 10, 20, 2000, c.kind, 10.0f, 0, 0, c.bone, nullptr, 1.0f, nullptr, 1.0f));
        ASSERT_NE(shot, nullptr);
        // No tick has run since the creation, so this is the launch point and not a place along
        // the flight.
        EXPECT_NEAR(Distance(shot->GetPosition(), c.from), 0.0f, 1e-4f);
        // The shot is still in flight. Deleting its target ends the flight, and the two ticks let
        // the manager remove it before the next case makes monsters 10 and 20 again.
        CQelSLEventGenerator::SobDelete(20);
        CQelSLEventGenerator::SobDelete(10);
        Tick(0.1f);
        Tick(0.1f);
    }
}

// Each blow lands on its own record's target; a blow that was not dodged
// shakes the camera when its record and its attacker both ask for it, with
// the record's strength; the first record sets the height the shot aims at.
TEST_F(ObjectsTest, EachHitGoesToItsOwnTargetAndShakesTheCameraAsItsRecordSays)
{
    // Static so that the lambda can reach it without a capture and still serve as a plain
    // callback. Being static it also keeps its contents when the test is run again, which is why
    // it is cleared first.
    static std::vector<std::pair<float, float>> factors;
    factors.clear();
    API_LinkProjectileShakeFactor([](float factor, float maxHeight) { factors.emplace_back(factor, maxHeight); });
    CQelSob* attacker = Monster(10, {0, 0, 0});
    attacker->SetFlags(attacker->GetFlags() | SLFLAG_CAMERA_SHAKE);
    Monster(20, {0, 0, 10});
    Monster(30, {2, 0, 10});
    Recorder got({&g_EventSobHit, &g_EventCameraShake});
    std::vector<std::uint32_t> defenders;
    got.onMessage = [&](RWS::CMsg& msg) {
        // The recorder hears two kinds of message with different data behind pData, so the id has
        // to be checked before the cast.
        if (msg.Id == g_EventSobHit)
            defenders.push_back(static_cast<SQelEventSobHit*>(msg.pData)->hDefenderSerialId);
    };
    struct Record {
        std::uint32_t target;
        std::uint64_t hitWord; // low four bits: the result, 2 a dodge
        std::int32_t shake;
        float height;
        float factor;
    };
    // Each record has its own factor, so the single entry expected at the end, 5.0 with the height
    // limit 3.0, shows which record shook the camera. The second record's target is monster 30,
    // although the shot itself flies at 20.
    const Record records[] = {
        {20, 1, 1, 0.3f, 5.0f}, // shakes
        {30, 2, 1, 0.9f, 6.0f}, // dodged: no shake
        {20, 1, 0, 0.9f, 7.0f}, // its record does not ask
    };
    CQelSobProjectile* shot = Shoot(2000, 10.0f);
    ASSERT_NE(shot, nullptr);
    for (const Record& r : records) {
        SHitStuff hit{};
        hit.hAttackerSerialId = 10;
        hit.hTargetSerialId = r.target;
        hit.uiHitWord = r.hitWord;
        hit.bCameraShake = r.shake;
        hit.fTargetHeight = r.height;
        hit.fShakeFactor = r.factor;
        hit.fShakeMaxHeight = 3.0f;
        shot->AddHit(hit);
    }
    EXPECT_FLOAT_EQ(shot->GetHitTargetHeight(), 0.3f) << "the first record's";
    // Stops after the tick that brings the first hit. All three are expected right after it, so
    // one tick must deliver them together, in the order they were added.
    for (int i = 0; i < 30 && defenders.empty(); ++i)
        Tick(0.1f);
    EXPECT_EQ(defenders, (std::vector<std::uint32_t>{20, 30, 20}));
    EXPECT_EQ(got.Count(g_EventCameraShake), 1);
    EXPECT_EQ(factors, (std::vector<std::pair<float, float>>{{5.0f, 3.0f}}));

    // Without an attacker that shakes the camera, nothing shakes.
    attacker->SetFlags(attacker->GetFlags() & ~SLFLAG_CAMERA_SHAKE);
    // The loop below waits on this list, so it has to be empty again. The recorder's counts are
    // kept, so a camera shake count of 1 further down is still the one from the first shot.
    defenders.clear();
    shot = Shoot(2000, 10.0f);
    SHitStuff hit{};
    hit.hAttackerSerialId = 10;
    hit.hTargetSerialId = 20;
    hit.uiHitWord = 1;
    // The record asks for the shake and the blow is not dodged, so the attacker's missing flag is
    // the one thing left to prevent it.
    hit.bCameraShake = 1;
    shot->AddHit(hit);
    for (int i = 0; i < 30 && defenders.empty(); ++i)
        Tick(0.1f);
    EXPECT_EQ(defenders.size(), 1u);
    EXPECT_EQ(got.Count(g_EventCameraShake), 1);
    // The link is global; later tests must not go on writing to this list.
    API_LinkProjectileShakeFactor(nullptr);
}

// The shot's pace: its own time weight, and the slow-down of the attacker
// that fired it; a weight within 0.95 to 1.05 changes nothing.
TEST_F(ObjectsTest, AShotFliesAtItsTimeWeightAndAtItsAttackersSlowDown)
{
    struct Case {
        const char* how;
        float timeWeight;
        float attackerWeight; // 1: not slowed
        float travelled;      // in half a second at 10 a second
    };
    // A weight of 1.04 taken at its word would carry the shot to 5.2, outside the tolerance of
    // 0.05, so the second case does tell whether the band is kept. A weight of 0.5 gives 10 * 0.5
    // * 0.5 = 2.5, whether it comes from the shot or from its attacker.
    const Case cases[] = {
        {"plain", 1.0f, 1.0f, 5.0f},
        {"a weight just inside the band", 1.04f, 1.0f, 5.0f},
        {"its own weight", 0.5f, 1.0f, 2.5f},
        {"a slowed attacker", 1.0f, 0.5f, 2.5f},
    };
    CQelSobElapsedControlManager* elapsed = CQelSobElapsedControlManager::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CQelSob* source = Monster(10, {0, 0, 0});
        Monster(20, {0, 0, 10});
        if (c.attackerWeight != 1.0f)
            elapsed->CreateController(source, 100.0f, c.attackerWeight, 0.0f);
        // Made directly because Shoot fixes the time weight, the last argument, at 1.
        auto* shot = dynamic_cast<CQelSobProjectile*>(CQelSLEventGenerator::SobProjectileCreate(
            9, 10, 20, 2000, 0, 10.0f, 0, 0, nullptr, nullptr, 1.0f, nullptr, c.timeWeight));
        ASSERT_NE(shot, nullptr);
        Tick(0.5f);
        EXPECT_NEAR(shot->GetPosition().z, c.travelled, 0.05f);
        CQelSLEventGenerator::SobDelete(20);
        CQelSLEventGenerator::SobDelete(10);
        Tick(0.1f);
        Tick(0.1f);
        // The control manager is a single shared instance that outlives the test, so a slow-down
        // left in it could reach a later monster.
        elapsed->Reset();
    }
}

// The flights on a scene that keeps the effects it made.
class ProjectileEffectsTest : public ObjectsTest
{
protected:
    // As a member it is in place before SetUp runs, and it goes only after TearDown has destroyed
    // the objects whose effects it keeps.
    proxytest::RecordingScene scene;
};

// A single shot carries its named effect as the projectile's own, turned
// and moved with it each frame; without the flag it carries none.
TEST_F(ProjectileEffectsTest, AShotCarriesItsNamedEffectAlongItsFlight)
{
    // The effect name is passed both times, so the flag alone decides whether the shot carries it.
    for (const std::int32_t named : {1, 0}) {
        SCOPED_TRACE(named);
        Monster(10, {0, 0, 0});
        Monster(20, {0, 0, 10});
        auto* shot = dynamic_cast<CQelSobProjectile*>(CQelSLEventGenerator::SobProjectileCreate(
            9, 10, 20, 2000, 0, 10.0f, 0, named, nullptr, "ball_glow", 1.0f, nullptr, 1.0f));
        ASSERT_NE(shot, nullptr);
        const std::list<CQelPLEntity*>& effects = shot->GetSobProxy()->GetChildEffects();
        ASSERT_EQ(effects.size(), named ? 1u : 0u);
        if (named) {
            EXPECT_STREQ(effects.front()->GetName(), "ball_glow");
            Tick(0.5f);
            const RwMatrix& placed = effects.front()->GetMatrix();
            EXPECT_NEAR(placed.pos.z, shot->GetPosition().z, 1e-4f);
            // Half a second at 10 a second puts the shot near 5. Without this bound the check
            // above would also pass if neither the shot nor its effect had moved.
            EXPECT_GT(placed.pos.z, 4.0f);
            EXPECT_NEAR(placed.at.z, 1.0f, 1e-3f) << "turned along the flight";
        }
        CQelSLEventGenerator::SobDelete(20);
        CQelSLEventGenerator::SobDelete(10);
        Tick(0.1f);
        Tick(0.1f);
    }
}

// Each piece carries the shot's effect: made where the piece starts, moved
// with it, ended with it; an effect that ends by itself is left to the scene.
TEST_F(ProjectileEffectsTest, EachPieceOfTheMultiPieceShotCarriesItsOwnEffect)
{
    struct Case {
        const char* how;
        bool endsByItself;
    };
    for (const Case& c : {Case{"an effect the piece ends", false}, Case{"an effect that ends by itself", true}}) {
        SCOPED_TRACE(c.how);
        // The scene is shared by both cases, so its settings and logs start afresh in each. Its
        // list of live entities is not cleared; as the pieces of the first case delete their
        // effects, the second again finds exactly two there.
        scene.finite.clear();
        if (c.endsByItself)
            scene.finite["shot_trail"] = 1000;
        scene.made.clear();
        scene.deleted.clear();
        Monster(10, {0, 0, 0});
        Monster(20, {0, 0, 10});
        std::uint8_t launch[4 + 2 * 8] = {};
        const std::uint32_t count = 2;
        std::memcpy(launch, &count, 4);
        const float angles[4] = {0, -30, 0, 30};
        std::memcpy(launch + 4, angles, sizeof angles);
        // Made directly because Shoot passes neither a name nor the flag for an effect.
        auto* shot = dynamic_cast<CQelSobProjectile*>(CQelSLEventGenerator::SobProjectileCreate(
            9, 10, 20, 2004, 0, 5.0f, 0, 1, nullptr, "shot_trail", 1.0f, launch, 1.0f));
        ASSERT_NE(shot, nullptr);
        const std::uint32_t serial = shot->GetSerialID();
        const auto made = std::count_if(scene.made.begin(), scene.made.end(),
                                        [](const auto& entity) { return entity.second == "shot_trail"; });
        EXPECT_EQ(made, 2) << "one effect a piece, none for the shot itself";
        // The effects belong to the pieces, not to the shot's own presentation, so its list stays
        // empty.
        EXPECT_TRUE(shot->GetSobProxy()->GetChildEffects().empty());
        std::vector<CQelPLEntity*> effects;
        for (CQelPLEntity* entity : scene.live)
            if (std::string(entity->GetName()) == "shot_trail")
                effects.push_back(entity);
        ASSERT_EQ(effects.size(), 2u);
        for (CQelPLEntity* effect : effects) {
            EXPECT_NEAR(effect->GetMatrix().pos.z, 0.0f, 1e-4f) << "made at the launch";
            if (!c.endsByItself) {
                // An effect that its piece will end carries the shot's serial; for one that ends
                // by itself the serial is not checked.
                EXPECT_EQ(effect->GetSerialID(), serial);
            }
        }
        Tick(0.5f);
        // For an effect that ends by itself the bound is -1, which one still at its start also
        // meets; movement is demanded only of the effects the pieces end.
        for (CQelPLEntity* effect : effects)
            EXPECT_GT(effect->GetMatrix().pos.z, c.endsByItself ? -1.0f : 1.0f) << "moved with its piece";
        for (int i = 0; i < 100 && manager.GetSobObject(serial); ++i)
            Tick(0.1f);
        ASSERT_EQ(manager.GetSobObject(serial), nullptr);
        // Counted by name from the scene's log, because the entities of the first case are gone by
        // now and the pointers in effects must not be followed.
        const auto deleted = std::count(scene.deleted.begin(), scene.deleted.end(), std::string("shot_trail"));
        EXPECT_EQ(deleted, c.endsByItself ? 0 : 2) << "each piece ends its own effect";
        // The shot has already ended, so only the monsters are left to remove, and one tick is
        // enough here.
        CQelSLEventGenerator::SobDelete(20);
        CQelSLEventGenerator::SobDelete(10);
        Tick(0.1f);
    }
}

// A presentation with a height, for the kinds that aim by it.
class TallProxy : public CQelSobProxy
{
public:
    // Used for the target of the curving shot, the one case below that sets tallTarget.
    float GetPLEntityHeight() override { return 2.0f; }
};

// Each kind flies on its own against sampled positions, so a change to one curve shows which kind
// it touched and from what moment on.
TEST_F(ObjectsTest, EachKindFliesItsCurveFrameByFrame)
{
    // Read through an untyped pointer, so the fields must keep this order and these types: a
    // 32-bit flag that the angles are given, then the two angles.
    struct {
        std::int32_t bAngle = 1;
        float fAngleX = 0.0f;
        float fAngleY = 30.0f;
    } angled;
    struct {
        RwV3d offset{2, 0, 0};
        // With this delay the zone shot stays at x 2 up to 1.0 second while it bobs; a quarter of
        // a second later it has already come in to 0.7341.
        float delay = 1.0f;
    } zone;
    struct Point {
        // Counted from the launch and not from the point before, so the points of a case have to
        // be in rising order.
        float time;
        RwV3d pos;
    };
    struct Case {
        const char* kind;
        std::uint32_t behavior;
        float speed;
        void* extra;
        bool tallTarget;
        bool targetSteps; // the target moves to (5, 0, 10) after the launch
        std::vector<Point> points;
    };
    // The beam shows the simplest sum: at 4 a second it is at z 2 after half a second and at 4
    // after one, although its target has stepped aside, while the ball's x grows towards the moved
    // target. The curving shot's last two points lie one frame and a quarter turn apart, each
    // about 4.11 from the target seen from above. The stealing shot keeps z 0 until 3.0 seconds
    // and only then heads for the target.
    const Case cases[] = {
        {"ball homes on a moved target",
         2000,
         10.0f,
         nullptr,
         false,
         true,
         {{0.25f, {0.1878f, 0.0263f, 2.4920f}},
          {0.5f, {0.6279f, 0.0879f, 4.9513f}},
          {0.75f, {1.3362f, 0.1871f, 7.3457f}},
          {1.0f, {2.3578f, 0.3301f, 9.6208f}}}},
        {"beam keeps its launch line", 2001, 4.0f, nullptr, false, true, {{0.5f, {0, 0, 2}}, {1.0f, {0, 0, 4}}}},
        {"piercing shot launched 30 degrees aside",
         2002,
         5.0f,
         &angled,
         false,
         false,
         {{0.25f, {0.5341f, 0.0203f, 1.2149f}},
          {0.5f, {0.9770f, 0.0799f, 2.8340f}},
          {0.75f, {1.2246f, 0.1975f, 4.9421f}},
          {1.0f, {1.1121f, 0.3987f, 7.6223f}}}},
        {"zone shot bobs, then strikes",
         2003,
         5.0f,
         &zone,
         false,
         false,
         {{0.25f, {2, 0.1553f, 10}},
          {0.75f, {2, 0.2925f, 10}},
          {1.0f, {2, 0.2661f, 10}},
          {1.25f, {0.7341f, 0.6675f, 10}}}},
        {"curving shot approaches, then circles",
         2005,
         8.0f,
         nullptr,
         true,
         false,
         {{0.25f, {0, 0.3732f, 1.9649f}},
          {0.75f, {0, 1.0428f, 5.9083f}},
          {0.875f, {-4.1073f, 1.5786f, 10}},
          {1.0f, {0, 1.3107f, 14.1111f}}}},
        {"stealing shot rises, then strikes",
         2010,
         5.0f,
         nullptr,
         false,
         false,
         {{1.0f, {0, 0.3316f, 0}},
          {3.0f, {0, 1.6110f, 0}},
          {3.5f, {0, 2.0601f, 0.3696f}},
          {4.0f, {0, 2.1491f, 1.3269f}},
          {5.0f, {0, 1.2310f, 5.2691f}}}},
    };
    // The curves are worked out a frame at a time, so the expected points belong to this frame
    // length. Each point's time must be a multiple of it, or the loop would sample one frame late.
    constexpr float kFrame = 0.125f; // exact in binary: the times add up without drift
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Monster(10, {0, 0, 0});
        CQelSob* target = Monster(20, {0, 0, 10});
        if (c.tallTarget) {
            target->SetSobProxy(new TallProxy); // ends the monster's own presentation
        }
        CQelSobProjectile* shot = Shoot(c.behavior, c.speed, c.extra);
        ASSERT_NE(shot, nullptr);
        // The step comes after the launch on purpose: a kind that fixes its aim when fired must
        // ignore it, a homing one must follow.
        if (c.targetSteps) {
            const RwV3d moved{5, 0, 10};
            target->SetPosition(&moved);
        }
        // Carries on across the points of a case, so they are samples of one flight and not of
        // separate shots.
        float now = 0.0f;
        for (const Point& point : c.points) {
            while (now < point.time) {
                Tick(kFrame);
                now += kFrame;
            }
            const RwV3d at = shot->GetPosition();
            EXPECT_NEAR(at.x, point.pos.x, 2e-3f) << "at " << point.time;
            EXPECT_NEAR(at.y, point.pos.y, 2e-3f) << "at " << point.time;
            EXPECT_NEAR(at.z, point.pos.z, 2e-3f) << "at " << point.time;
        }
        // Frees serials 10 and 20 for the next case. The beam flies on without its target, as an
        // earlier test shows, but each case reads only the shot it made itself.
        CQelSLEventGenerator::SobDelete(20);
        CQelSLEventGenerator::SobDelete(10);
        Tick(kFrame);
        Tick(kFrame);
    }
}

} // namespace
