// The collision rules of a moving character against a real engine world: a
// wall panel it stops short of or slides along, ground too steep or too
// high to climb, and the slip down a steep slope.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPush.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSliding.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleKeyboardMove.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwFrame.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/QelPicking.h"
#include "presentation/core/QelWorldParam.h"
#include "shared/rules/VyrCharState.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

namespace {

// The recording scene with a world that is ready, ground of the test's
// choosing and a terrain probe that hits when the test says so.
class GroundScene : public proxytest::RecordingScene
{
public:
    int IsWorldReady() override { return 1; }
    int GetActiveWorldType() override { return 0; }
    unsigned int GetWorldAttribute(RwV3d) override { return 0; }
    float GetWorldWaterHeight(RwV3d) override { return water; }
    int PickTerrian(RwV3d&, RwV3d&, _SWorldPickInfo&) override { return terrainAhead ? 1 : 0; }
    int GetWorldHeight(const RwV3d* pos, float& height, RwV3d* normal, float) override
    {
        height = slope ? std::max(0.0f, (pos->z - 1.0f) * std::tan(slope)) : 0.0f;
        if (normal)
            *normal = pos->z > 1.0f || flatSlope ? RwV3d{0.0f, std::cos(slope), -std::sin(slope)} : RwV3d{0, 1, 0};
        return 1;
    }

    float slope = 0.0f;     // radians, rising towards +z beyond z = 1
    bool flatSlope = false; // the slope's normal everywhere, for the slip
    bool terrainAhead = false;
    float water = -1000.0f;
};

class CharacterCollisionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = g_sQelWorldParam;
        g_sQelWorldParam.WorldValueMin = -10000;
        g_sQelWorldParam.WorldValueMax = 10000;
    }
    void TearDown() override
    {
        for (RpClump* clump : clumps) {
            RpWorldRemoveClump(CQelPLGlobal::m_pRpWorld, clump);
            RpClumpDestroy(clump);
        }
        g_sQelWorldParam = saved;
    }
    // A collision object's square wall of half-size 3 across z = `z`, facing -z.
    void Wall(float z) { Panel({RwV3d{-3, -2, z}, {-3, 4, z}, {3, -2, z}, {3, 4, z}}, {0, 1, z}); }
    // One across x = `x` from z 2 to 8, facing -x.
    void SideWall(float x) { Panel({RwV3d{x, -2, 8}, {x, 4, 8}, {x, -2, 2}, {x, 4, 2}}, {x, 1, 5}); }
    void Panel(const std::array<RwV3d, 4>& corners, RwV3d centre)
    {
        CQelPLObject& owner = owners.emplace_back();
        owner.SetFlags(owner.GetFlags() | QEL_PLEFLAG_COLLISION);
        RpClump* clump = RpClumpCreate();
        RwFrame* frame = RwFrameCreate();
        RpClumpSetFrame(clump, frame);
        RpAtomic* atomic = RpAtomicCreate();
        RpGeometry* g = RpGeometryCreate(4, 2, GeometryPositions);
        std::copy(corners.begin(), corners.end(), g->morphTarget[0].verts);
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, 1, 2);
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[1], 2, 1, 3);
        g->morphTarget[0].boundingSphere = RwSphere{centre, 4.3f};
        RpAtomicSetGeometry(atomic, g, 0);
        RpGeometryDestroy(g);
        atomic->object.object.objectFlags |= AtomicCollisionTest;
        RpAtomicSetFrame(atomic, frame);
        RpClumpAddAtomic(clump, atomic);
        RpQelAtomicSetData(atomic, &owner);
        RpQelAtomicSetFlag(atomic, 0x1000);
        RpWorldAddClump(CQelPLGlobal::m_pRpWorld, clump);
        clumps.push_back(clump);
        _rwFrameSyncDirty();
    }
    struct Outcome {
        int result;
        RwV3d pos;
        int stop;
    };
    // One frame of half a second towards `dest` at `speed` from `from`.
    Outcome Move(RwV3d from, RwV3d dest, float speed)
    {
        actor.SetPosition(&from);
        Outcome out{0, {-99, -99, -99}, -1};
        out.result = Logic_CharacterCollisionEx(&actor, &dest, speed, out.pos, out.stop, 0.5f, 0);
        return out;
    }

    GroundScene scene;
    CQelSobActor actor;
    sQelWorldParam saved{};
    std::deque<CQelPLObject> owners;
    std::vector<RpClump*> clumps;
};

TEST_F(CharacterCollisionTest, AWallStopsTheMoveHalfItsDepthAndHalfAUnitShortOrItSlidesAlongIt)
{
    ASSERT_TRUE(CQelPLGlobal::m_pRpWorld);
    Wall(5.0f);
    // A step of 5 units through the wall; a moveStep without a proxy is 0.3
    // deep with its margin, so it stops 0.65 short.
    Outcome straight = Move({0, 0, 2}, {0, 0, 7}, 10.0f);
    EXPECT_EQ(straight.result, 1);
    EXPECT_EQ(straight.stop, 0);
    EXPECT_NEAR(straight.pos.z, 4.35f, 1e-3f);
    EXPECT_NEAR(straight.pos.x, 0.0f, 1e-4f);

    // At the wall, heading 30 degrees off it: along the wall to +x, as far as
    // the motion's share along it allows.
    const float angle = 30.0f * 3.14159265f / 180.0f;
    Outcome slide = Move({0, 0, 4.35f}, {5 * std::sin(angle), 0, 4.35f + 5 * std::cos(angle)}, 10.0f);
    EXPECT_EQ(slide.result, 1);
    EXPECT_NEAR(slide.pos.z, 4.35f, 1e-3f);
    EXPECT_NEAR(slide.pos.x, 0.5f * (1.0f - std::cos(angle) + 0.2f) * 10.0f, 1e-3f);

    // Away from the wall nothing is in the way.
    Outcome away = Move({0, 0, 4.35f}, {0, 0, -0.65f}, 10.0f);
    EXPECT_EQ(away.result, 0);
    EXPECT_EQ(away.stop, -1) << "a free move leaves the outputs alone";
}

// At the wall, the giant form stays where it stands instead of sliding along it.
TEST_F(CharacterCollisionTest, AtAWallTheGiantFormStaysWhereOthersSlide)
{
    ASSERT_TRUE(CQelPLGlobal::m_pRpWorld);
    Wall(5.0f);
    const float angle = 30.0f * 3.14159265f / 180.0f;
    const struct {
        std::uint8_t race, aspect;
        bool slides;
    } cases[] = {
        {1, ASPECTSTATE_GREAT_VUREVO, false},
        {1, ASPECTSTATE_INVALID, true},
        {2, ASPECTSTATE_GREAT_VUREVO, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "race " << int{c.race} << ", aspect " << int{c.aspect});
        CQelSobSocialAttr social;
        social.m_byRace = c.race;
        sCHARSTATE_BASE state{};
        state.sAspectState.byAspectStateId = c.aspect;
        actor.SetClassID(1);
        actor.SetSobAttr(&social);
        actor.SetServerFullState(state);
        Outcome out = Move({0, 0, 4.35f}, {5 * std::sin(angle), 0, 4.35f + 5 * std::cos(angle)}, 10.0f);
        actor.SetSobAttr(nullptr);
        EXPECT_EQ(out.result, 1);
        EXPECT_NEAR(out.pos.z, 4.35f, 1e-3f);
        if (c.slides)
            EXPECT_GT(out.pos.x, 0.1f);
        else
            EXPECT_FLOAT_EQ(out.pos.x, 0.0f);
    }
}

TEST_F(CharacterCollisionTest, AVehicleLooksAllTheWayToItsDestinationAndHasNoMargin)
{
    ASSERT_TRUE(CQelPLGlobal::m_pRpWorld);
    Wall(5.0f);
    CQelSobVehicle vehicle;
    auto drive = [&](RwV3d from, RwV3d dest, float elapsed) {
        vehicle.SetPosition(&from);
        Outcome out{0, {-99, -99, -99}, -1};
        out.result = Logic_VehicleCollisionEx(&vehicle, &dest, 1.0f, out.pos, out.stop, elapsed);
        return out;
    };
    // A slow frame: a character's rays would reach 0.16 ahead and miss the wall 3 away.
    Outcome far = drive({0, 0, 2}, {0, 0, 4.8f}, 0.01f);
    EXPECT_EQ(far.result, 1) << "the vehicle's rays reach its destination and half a unit on";
    EXPECT_NEAR(far.pos.z, 4.5f, 1e-3f) << "no depth without a proxy, no margin: half a unit short";

    // At the wall at 30 degrees it slides along it.
    const float angle = 30.0f * 3.14159265f / 180.0f;
    Outcome slide = drive({0, 0, 4.5f}, {2 * std::sin(angle), 0, 4.5f + 2 * std::cos(angle)}, 0.5f);
    EXPECT_EQ(slide.result, 1);
    EXPECT_GT(slide.pos.x, 0.1f);
    EXPECT_NEAR(slide.pos.z, 4.5f, 1e-3f);
    EXPECT_EQ(Logic_VehicleCollisionEx(&vehicle, nullptr, 1.0f, slide.pos, slide.stop, 0.5f), 0)
        << "no reuse of the last record";
}

TEST_F(CharacterCollisionTest, SteepGroundBlocksWhereTheTerrainStandsInTheWayAndAHighStepNever)
{
    const float deg = 3.14159265f / 180.0f;
    const struct {
        float slope;
        bool terrainAhead;
        float speed;
        int result;
    } cases[] = {
        {60 * deg, true, 10.0f, 2},  // too steep, the terrain in the way
        {60 * deg, false, 10.0f, 0}, // too steep but nothing ahead: a ledge, not a wall
        {40 * deg, true, 10.0f, 0},  // climbable
        {40 * deg, false, 0.5f, 2},  // a step at least speed / 1.5 high
    };
    for (auto c : cases) {
        scene.slope = c.slope;
        scene.terrainAhead = c.terrainAhead;
        Outcome out = Move({0, 0, 0}, {0, 0, 1.5f}, c.speed);
        EXPECT_EQ(out.result, c.result) << c.slope / deg << " degrees, speed " << c.speed;
        if (c.result == 2) {
            EXPECT_EQ(out.stop, 1);
            EXPECT_FLOAT_EQ(out.pos.z, 0.0f) << "blocked where it stands";
        }
    }
}

// A hovering vehicle weighs the ground ahead at its ride-on height: water
// under that height does not wave it on to a slope it cannot climb.
TEST_F(CharacterCollisionTest, AHoveringVehicleWeighsWaterAndGroundAtItsRideOnHeight)
{
    const float deg = 3.14159265f / 180.0f;
    scene.slope = 60 * deg; // the ground at the destination stands 0.87 high
    scene.terrainAhead = true;
    CQelSobVehicle vehicle;
    const RwV3d from{0, 0, 0};
    vehicle.SetPosition(&from);
    const struct {
        float rideOn, water;
        int result;
    } cases[] = {
        {100.0f, 1.0f, 2}, // the water lies under the hover height: the slope blocks
        {0.0f, 1.0f, 0},   // on the ground, the water above it carries the vehicle
        {100.0f, 2.0f, 0}, // water above the hover height carries it too
    };
    for (auto c : cases) {
        vehicle.SetRideOnHeight(c.rideOn);
        scene.water = c.water;
        const RwV3d dest{0, 0, 1.5f};
        RwV3d pos{-99, -99, -99};
        int stop = -1;
        EXPECT_EQ(Logic_VehicleCollisionEx(&vehicle, &dest, 10.0f, pos, stop, 0.5f), c.result)
            << "ride-on " << c.rideOn << ", water " << c.water;
    }
}

TEST_F(CharacterCollisionTest, ACharacterSlipsDownSlopesSteeperThanThirtyDegrees)
{
    scene.flatSlope = true;
    scene.slope = std::asin(0.6f);
    const RwV3d at{0, 0, 0};
    actor.SetPosition(&at);
    RwV3d out{};
    ASSERT_TRUE(Logic_CharacterSlipping(&actor, out, 0.5f));
    EXPECT_NEAR(out.z, -0.1f * 1.6f * 1.6f, 1e-4f) << "downhill, a tenth of a second at most";
    EXPECT_NEAR(out.x, 0.0f, 1e-5f);

    scene.slope = std::asin(0.4f);
    EXPECT_FALSE(Logic_CharacterSlipping(&actor, out, 0.1f));
}

// The vehicle rules take a vehicle: an actor of another kind is no vehicle to move.
static_assert(!std::is_invocable_v<decltype(Logic_VehicleCollisionEx)&, CQelSobActor*, const RwV3d*, float, RwV3d&,
                                   int&, float, int>);
static_assert(std::is_invocable_v<decltype(Logic_VehicleCollisionEx)&, CQelSobVehicle*, const RwV3d*, float, RwV3d&,
                                  int&, float, int>);

// A character slipping on a slope under water stands at the surface, as its
// idle state samples it; on dry ground at the ground.
TEST_F(CharacterCollisionTest, ASlippingCharacterStandsAtTheWaterSurfaceAboveTheGround)
{
    scene.flatSlope = true;
    scene.slope = std::asin(0.6f);
    const struct {
        float water, y;
    } cases[] = {{0.5f, 0.5f}, {-0.5f, 0.0f}};
    for (auto c : cases) {
        scene.water = c.water;
        const RwV3d at{0, 0.2f, 0};
        actor.SetPosition(&at);
        RwV3d out{};
        ASSERT_TRUE(Logic_CharacterSlipping(&actor, out, 0.05f)) << "water " << c.water;
        EXPECT_FLOAT_EQ(out.y, c.y) << "water " << c.water;
        EXPECT_NEAR(out.z, -0.05f * 1.6f * 1.6f, 1e-4f);
    }
}

// A vehicle's keyboard move asking the world about one step at a time.
class VehicleStepProbe : public CQelBehaviorVehicleKeyboardMove
{
public:
    bool Step(RwV3d to, float elapsed)
    {
        m_fMaxSpeed = 4.0f;
        return Collide(to, elapsed);
    }
    int Refusals() const { return m_byCollisionCount; }
};

TEST_F(CharacterCollisionTest, AVehicleRefusedThreeStepsInARowEndsItsMoveAndAShortenedStepClearsTheCount)
{
    ASSERT_TRUE(CQelPLGlobal::m_pRpWorld);
    // A corner: the wall ahead and one across on the right, so sliding along the first runs into the second.
    Wall(5.0f);
    SideWall(0.8f);
    CQelSobVehicle vehicle;
    vehicle.SetFlags(vehicle.GetFlags() | 0x800); // the vehicle collides
    const RwV3d at{0.0f, 0.0f, 4.5f};
    vehicle.SetPosition(&at);
    VehicleStepProbe move;
    move.SetActor(&vehicle);
    const RwV3d intoTheCorner{1.0f, 0.0f, 6.2f}, away{0.0f, 0.0f, 3.5f};
    EXPECT_TRUE(move.Step(intoTheCorner, 0.5f));
    EXPECT_EQ(move.Refusals(), 1);
    EXPECT_TRUE(move.Step(intoTheCorner, 0.5f));
    EXPECT_EQ(move.Refusals(), 2);
    EXPECT_TRUE(move.Step(away, 0.5f)) << "nothing in the way";
    EXPECT_EQ(move.Refusals(), 2) << "a free step leaves the count";
    EXPECT_FALSE(move.IsFinish());
    EXPECT_FALSE(move.Step(intoTheCorner, 0.5f)) << "the third refusal in a row";
    EXPECT_TRUE(move.IsFinish());

    // A step the world only shortens, up to the wall ahead away from the corner, clears the count.
    VehicleStepProbe again;
    again.SetActor(&vehicle);
    EXPECT_TRUE(again.Step(intoTheCorner, 0.5f));
    EXPECT_TRUE(again.Step(intoTheCorner, 0.5f));
    const RwV3d back{-1.5f, 0.0f, 2.0f};
    vehicle.SetPosition(&back);
    EXPECT_TRUE(again.Step({-1.5f, 0.0f, 4.8f}, 0.01f));
    EXPECT_EQ(again.Refusals(), 0);
    vehicle.SetPosition(&at);
    EXPECT_TRUE(again.Step(intoTheCorner, 0.5f));
    EXPECT_TRUE(again.Step(intoTheCorner, 0.5f));
    EXPECT_FALSE(again.IsFinish());
}

// A character that collides, with its orders, outside any object manager.
class Walker : public CQelSobActor
{
public:
    Walker() { SetFlags(GetFlags() | SLFLAG_CHAR_COLLISION); }
    CQelBeCharData* GetBehaviorData() override { return &data; }
    CQelBeCharData data;
};

TEST_F(CharacterCollisionTest, ACharacterRunningAtAWallNeverPassesItStoppingHeadOnAndSlidingRoundItAtAnAngle)
{
    Wall(5.0f);
    const struct {
        RwV3d dest;
        bool arrives;
    } cases[] = {{{0.0f, 0.0f, 10.0f}, false}, {{6.0f, 0.0f, 10.0f}, true}};
    for (auto c : cases) {
        Walker walker;
        const RwV3d start{0.0f, 0.0f, 2.0f};
        walker.SetPosition(&start);
        SMoveStuff& order = walker.data.sMoveStuff;
        order.byType = QEL_MOVE_TYPE_DESTINATION;
        order.byPace = QEL_MOVE_PACE_RUN;
        order.vDest = c.dest;
        CQelBehaviorCharGroundMove move;
        move.SetActor(&walker);
        move.Enter();
        for (int frame = 0; frame < 200 && !move.IsFinish(); ++frame) {
            move.Update(0.1f);
            const RwV3d at = walker.GetPosition();
            if (std::fabs(at.x) < 3.0f) {
                ASSERT_LT(at.z, 5.0f - 0.15f) << "into the wall at frame " << frame << " towards x " << c.dest.x;
            }
        }
        EXPECT_TRUE(move.IsFinish()) << c.dest.x;
        const RwV3d end = walker.GetPosition();
        if (c.arrives) {
            EXPECT_NEAR(end.x, c.dest.x, 0.05f);
            EXPECT_NEAR(end.z, c.dest.z, 0.05f);
        } else {
            EXPECT_GT(end.z, 4.0f) << "stopped at the wall, gone no further";
        }
    }
}

// A follower runs into the wall between it and its target like any moveStep: it never passes it, and, refused
// frame after frame, its move ends blocked.
TEST_F(CharacterCollisionTest, AFollowerNeverPassesTheWallBetweenItAndItsTarget)
{
    Wall(5.0f);
    RWS::CEventHandler::Open(0, 0);
    CQelSLEventHandler registry;
    registry.Create();
    CQelSobManager manager;
    manager.Create();
    Walker target;
    target.SetSerialID(77);
    const RwV3d there{0.0f, 0.0f, 10.0f};
    target.SetPosition(&there);
    manager.AddObject(4, &target);
    Walker follower;
    const RwV3d start{0.0f, 0.0f, 2.0f};
    follower.SetPosition(&start);
    SMoveStuff& order = follower.data.sMoveStuff;
    order.byType = QEL_MOVE_TYPE_FOLLOW;
    order.byPace = QEL_MOVE_PACE_RUN;
    order.hFollowSerialId = 77;
    order.fFollowRange = 1.0f;
    CQelBehaviorCharGroundMove move;
    move.SetActor(&follower);
    move.Enter();
    for (int frame = 0; frame < 200 && !move.IsFinish(); ++frame) {
        move.Update(0.1f);
        ASSERT_LT(follower.GetPosition().z, 5.0f - 0.15f) << "into the wall at frame " << frame;
    }
    EXPECT_TRUE(move.IsFinish());
    EXPECT_GT(follower.GetPosition().z, 4.0f) << "it came up to the wall";
    move.Exit();
    manager.RemoveObject(4, &target);
    manager.Destroy();
    registry.Destroy();
    RWS::CEventHandler::Close();
}

// The avatar, on foot or driving a vehicle of its own, running into a trigger
// object's wall tells the triggers once for each hit; anyone else, or another
// object's wall, tells nothing.
TEST_F(CharacterCollisionTest, TheAvatarBrushingATriggerObjectTellsTheTriggersOncePerHit)
{
    ASSERT_TRUE(CQelPLGlobal::m_pRpWorld);
    RWS::CEventHandler::Open(0, 0);
    CQelSLEventHandler registry;
    registry.Create();
    CQelSobManager manager;
    manager.Create();
    Wall(5.0f);
    constexpr std::uint32_t kWallSerial = 900;
    owners.back().SetSerialID(kWallSerial);
    const struct {
        const char* what;
        std::uint32_t objectClass;
        bool vehicle;
        std::uint32_t movingClass, driver;
        int told;
    } cases[] = {
        {"the avatar at a trigger object", 23, false, 1, 0, 1},
        {"another player at it", 23, false, 2, 0, 0},
        {"the avatar at an object of another kind", 4, false, 1, 0, 0},
        {"a vehicle without a driver, no avatar standing", 23, true, 25, 0xFFFFFFFF, 1},
        {"a vehicle someone else drives", 23, true, 25, 77, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CQelSobActor object;
        object.SetClassID(c.objectClass);
        object.SetSerialID(kWallSerial);
        manager.AddObject(static_cast<int>(c.objectClass), &object);
        std::vector<std::uint32_t> told;
        sltest::Recorder recorder({&g_EventTSColTriggerObject});
        recorder.onMessage = [&](RWS::CMsg& msg) {
            told.push_back(static_cast<SQelEventTSColTriggerObject*>(msg.pData)->hSerialId);
        };
        const RwV3d from{0, 0, 2}, dest{0, 0, 7};
        RwV3d pos{};
        int stop = 0;
        if (c.vehicle) {
            CQelSobVehicle vehicle;
            vehicle.SetOwnerID(c.driver);
            vehicle.SetPosition(&from);
            EXPECT_EQ(Logic_VehicleCollisionEx(&vehicle, &dest, 10.0f, pos, stop, 0.5f), 1);
        } else {
            actor.SetClassID(c.movingClass);
            actor.SetPosition(&from);
            EXPECT_EQ(Logic_CharacterCollisionEx(&actor, &dest, 10.0f, pos, stop, 0.5f, 0), 1);
        }
        EXPECT_EQ(told, std::vector<std::uint32_t>(static_cast<std::size_t>(c.told), kWallSerial));
        manager.RemoveObject(static_cast<int>(c.objectClass), &object);
    }
    manager.Destroy();
    registry.Destroy();
    RWS::CEventHandler::Close();
}

// A proxy that keeps the animations it is told to play.
class AnimProxy : public CQelSobProxy
{
public:
    void SetBaseAnimation(unsigned int key, int, float) override
    {
        played.push_back(key);
        current = key;
    }
    unsigned int GetBaseAnimationKey() override { return current; }
    std::vector<unsigned int> played;
    unsigned int current = 2;
};

// While a transform holds the character's animation the move plays none; when the form ends the move chooses
// its running animation again.
TEST_F(CharacterCollisionTest, AMoveLeavesAHeldAnimationAloneAndTakesItBackWhenTheFormEnds)
{
    RWS::CEventHandler::Open(0, 0);
    CQelSLEventHandler registry;
    registry.Create();
    AnimProxy held;
    AnimProxy* proxy = &held;
    Walker runner;
    runner.SetClassID(1);
    runner.SetSobProxy(proxy);
    proxy->SetAnimHoldFlag(1);
    SMoveStuff& order = runner.data.sMoveStuff;
    order.byType = QEL_MOVE_TYPE_DIRECTION;
    order.byMoveFlags = 1;
    CQelBehaviorCharGroundMove move;
    move.SetActor(&runner);
    move.Enter();
    EXPECT_TRUE(proxy->played.empty()) << "neither the run nor its start";
    proxy->SetAnimHoldFlag(0);
    SQelEventTransform ended{runner.GetSerialID(), {}};
    ended.sAspectState.byAspectStateId = 255;
    RWS::CMsg msg(g_EventTransform, &ended);
    move.HandleEvents(msg);
    EXPECT_EQ(proxy->played, (std::vector<unsigned int>{16})) << "RUN_FRONT";
    move.Exit();
    runner.SetSobProxy(nullptr);
    registry.Destroy();
    RWS::CEventHandler::Close();
}

TEST_F(CharacterCollisionTest, AnAvatarPushedIntoAWallStopsThereAndTellsTheServerOnce)
{
    Wall(5.0f);
    sltest::RecordingSender sender;
    CQelSLPacketGenerator generator(&sender);
    g_pSLPacketGenerator = &generator;
    Walker avatar;
    avatar.SetClassID(1);
    const RwV3d start{0.0f, 0.0f, 4.0f};
    avatar.SetPosition(&start);
    avatar.data.sHitStuff.vPushDir = {0.0f, 0.0f, 3.0f};
    CQelBehaviorCharPush push;
    push.SetActor(&avatar);
    push.Enter();
    for (int frame = 0; frame < 80 && !push.IsFinish(); ++frame)
        push.Update(0.3f / 72);
    push.Exit();
    g_pSLPacketGenerator = nullptr;
    EXPECT_TRUE(push.IsFinish());
    EXPECT_LT(avatar.GetPosition().z, 5.0f) << "held by the wall, 3 units short of the push";
    EXPECT_GT(avatar.GetPosition().z, 4.5f);
    ASSERT_EQ(sender.packets.size(), 1u) << "one notice, not one per blocked frame";
    EXPECT_EQ(sender.packets[0][0] | sender.packets[0][1] << 8, 4226);
}

// Ground the avatar cannot climb blocks each frame of a push or a slide up
// it, and each blocked frame tells the server where the avatar stands; the
// push tells it once more when it ends, blocked or not, the slide never.
TEST_F(CharacterCollisionTest, EachFrameTheGroundBlocksAPushOrASlideTheAvatarTellsTheServerWhereItStands)
{
    const float deg = 3.14159265f / 180.0f;
    constexpr std::uint16_t kPushNotice = 4226, kSlidingNotice = 4225;
    struct Case {
        const char* what;
        bool slide;
        bool blocked;
    };
    const Case cases[] = {{"push up a wall of ground", false, true},
                          {"push on flat ground", false, false},
                          {"slide up a wall of ground", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.slope = c.blocked ? 60 * deg : 0.0f;
        scene.terrainAhead = c.blocked;
        sltest::RecordingSender sender;
        CQelSLPacketGenerator generator(&sender);
        g_pSLPacketGenerator = &generator;
        Walker avatar;
        avatar.SetClassID(1);
        const RwV3d start{0.0f, 0.0f, 1.0f}; // at the foot of the slope
        avatar.SetPosition(&start);
        avatar.data.sHitStuff.vPushDir = {0.0f, 0.0f, 1.5f};
        CQelBehaviorCharPush push;
        CQelBehaviorCharSliding slide;
        CQelBehaviorBase& behavior = c.slide ? static_cast<CQelBehaviorBase&>(slide) : push;
        behavior.SetActor(&avatar);
        const RwV3d north{0.0f, 0.0f, 1.0f};
        slide.SetSlidingDir(&north);
        behavior.Enter();
        int moves = 0;
        constexpr float dt = 0.3f / 12;
        for (int frame = 0; frame < 100 && !behavior.IsFinish(); ++frame) {
            const float before = avatar.GetPosition().z;
            behavior.Update(dt);
            // The slide's hold moves nothing.
            moves += !c.slide || frame * dt < 0.667f ? 1 : 0;
            if (c.blocked) {
                ASSERT_FLOAT_EQ(avatar.GetPosition().z, before) << "held where it stands";
            }
        }
        behavior.Exit();
        g_pSLPacketGenerator = nullptr;
        ASSERT_TRUE(behavior.IsFinish());
        const std::uint16_t notice = c.slide ? kSlidingNotice : kPushNotice;
        int notices = 0;
        for (const auto& packet : sender.packets) {
            EXPECT_EQ(packet[0] | packet[1] << 8, notice);
            ++notices;
        }
        const int atEnd = c.slide ? 0 : 1;
        if (c.blocked) {
            EXPECT_GE(notices, moves - 1 + atEnd) << moves << " moves";
            EXPECT_LE(notices, moves + atEnd) << moves << " moves";
        } else {
            EXPECT_EQ(notices, atEnd);
        }
    }
}

} // namespace
