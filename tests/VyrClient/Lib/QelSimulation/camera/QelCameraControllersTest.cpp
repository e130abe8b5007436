// The game camera's controllers on a fixed time step: the orbit and the look
// height, the parameter locks and the pause rule, zoom and glide of the
// normal camera, shake, dash and NPC cameras, the world collision and the
// distance interpolation, the fades, and the explosion layers.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/RecordingCamera.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDashController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNormalController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNpcController.h"
#include "VyrClient/Lib/QelSimulation/core/Qel3DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraWishgemController.h"
#include "engine/memory/RwFreeList.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelSobCameraExplosion.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwCamera.h"
#include "engine/RwMatrixOps.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelPicking.h"
#include "shared/lua/QelLuaState.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Explosion = CQelSobCameraExplosion;

// A character's presentation with a size and a fade distance; it records what the camera asks of it.
class CameraProxy : public CQelSobProxy
{
public:
    // The presentation property is filled in before the character gets its address, so the
    // character never sees a property without its height and fade distance. A fade of 0 leaves the
    // proxy without a fade distance of its own.
    CameraProxy(float height, float depth, float fade) : m_height(height), m_depth(depth)
    {
        property.m_fAlphaDist = fade;
        property.m_bboxAnim.sup.y = height;
        character.SetProperty(&property);
    }
    float GetPLEntityHeight() override { return m_height; }
    float GetPLEntityDepth() override { return m_depth; }
    CQelPLEntity* GetPLMainEntity() override { return &character; }
    void SetAlpha(unsigned char alpha) override { calls.push_back("alpha " + std::to_string(alpha)); }
    // std::to_string prints six decimals and substr cuts them off without rounding, so 1.2 is
    // recorded as "ink 1.2" and 1.29 would read the same.
    void SetInkThickness(float ink) override { calls.push_back("ink " + std::to_string(ink).substr(0, 3)); }
    void EnableHighlight(int on) override { calls.push_back("highlight " + std::to_string(on)); }
    void EnableCameraAlpha(int on) override { calls.push_back("see-through " + std::to_string(on)); }

    // Declared before the character that points to it, so it is constructed first and destroyed
    // last. Keep this order.
    CQelPLCharacterProperty property;
    CQelPLCharacter character;
    std::vector<std::string> calls;
    // The calls whose text starts so.
    std::vector<std::string> Calls(const std::string& kind) const
    {
        // A call is picked when the kind sits at its very start, and the order of recording is
        // kept. Tests can therefore compare the whole sequence, which also shows up a call made
        // twice. An empty kind would pick everything.
        std::vector<std::string> picked;
        for (const std::string& call : calls)
            if (call.rfind(kind, 0) == 0)
                picked.push_back(call);
        return picked;
    }

private:
    float m_height;
    float m_depth;
};

// A world whose picks the test decides.
class PickScene : public CQelPLVisualManager
{
public:
    // The count goes up before the pick is consulted, so misses count too. With no pick function
    // set, each request is a miss, which lets a test count picks in an empty world.
    int PickTerrianAndWater(RwV3d& start, RwV3d& end, _SWorldPickInfo& info) override
    {
        ++picks;
        return pick && pick(start, end, info.vPickPos) ? 1 : 0;
    }
    // Reports no hit at all, so what moves the camera in these tests comes from the terrain picks
    // alone.
    int GetCameraCollision(const RwV3d*, const RwV3d*, float, RwV3d&) override { return 0; }

    std::function<bool(const RwV3d&, const RwV3d&, RwV3d&)> pick;
    int picks = 0;
};

// Queued controllers of a chosen type and flags that do nothing themselves.
class Probe : public CQelCameraController
{
public:
    // The type is what FindController looks for and the flags are what the pause and lock rules
    // read, so a test can stand in for any other camera by choosing the two.
    Probe(std::uint8_t type, std::uint8_t flags) : CQelCameraController(type, flags) {}
    void Update(float) override {}
    // Finishing on Exit lets another controller end this one by asking it to leave, as the dash
    // does. End is the same step taken by the test itself.
    void Exit() override { Finish(); }
    void End() { Finish(); }
};

// Compares each component to within a thousandth, which leaves room for the rounded constants in
// the expected values. The text names the case, since many callers run in loops.
void ExpectNear(const RwV3d& got, const RwV3d& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

class CameraControllers : public sltest::SLFixture
{
protected:
    // The order matters: the object manager comes first, then the engine camera with its frame,
    // then the application camera that wraps it, and the game camera manager last, because it is
    // handed the finished application camera.
    void SetUp() override
    {
        SLFixture::SetUp();
        sobs.Create();
        frame.root = &frame;
        frame.object.syncFlags = rwFRAMEPRIVATEHIERARCHYSYNC; // already dirty: no engine list needed
        rwMatrixSetIdentity(&frame.modelling);
        // Ties the engine camera to the frame, so the view the manager sets ends up in
        // frame.modelling, where the tests read it.
        engine.object.object.parent = &frame;
        application.SetMain(&engine);
        camera.Create();
        camera.SetActiveCamera(&application);
        // The shake factor belongs to the class, not to one shake, so a value set by an earlier
        // test would still be in force here.
        CQelCameraShakeController::ResetShakeFactor();
    }
    // Takes things down in the reverse order of SetUp: the camera goes while the objects it may
    // refer to still exist.
    void TearDown() override
    {
        camera.Destroy();
        // The scene is a local of the test body, so the factory must not keep its address for the
        // next test.
        if (sceneSet)
            CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        sobs.Destroy();
        SLFixture::TearDown();
    }
    // Creates the actor through the same event as the game does, then swaps in a recording proxy.
    // The member proxy names the proxy of the latest actor made here, so a test with several
    // actors has to keep its own pointers.
    CQelSobActor* Actor(std::uint32_t serial, RwV3d pos, RwV3d dir, float height = 1.5f, float fade = 0.0f)
    {
        auto* actor = dynamic_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobNpcCreate(3, serial, pos, dir, nullptr, nullptr, 0, 0));
        proxy = new CameraProxy(height, 1.0f, fade);
        actor->SetSobProxy(proxy);
        actor->SetPosition(&pos);
        actor->SetDirection(&dir);
        return actor;
    }
    void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            camera.Update(dt);
    }
    // This is the position the engine draws from, with the frame's offsets included. GetCameraPos
    // leaves those offsets out, and the shake test relies on the difference.
    const RwV3d& EnginePos() const { return frame.modelling.pos; }

    CQelSobManager sobs;
    RwFrame frame{};
    RwCamera engine{};
    RecordingCamera application;
    CQelGameCameraManager camera;
    CameraProxy* proxy = nullptr;
    // Set by a test that registers a scene of its own, so that TearDown clears the registration.
    bool sceneSet = false;
};

// The distance is the manager's starting value of 10. At pitch 30 the camera rises 10 x sin 30 = 5
// above the look-at height of 2 and stands 10 x cos 30 = 8.6603 behind it.
TEST_F(CameraControllers, TheOrbitPlacesTheCameraAtDistancePitchAndYaw)
{
    struct Case {
        float pitch, yaw;
        RwV3d want;
    };
    const Case cases[] = {
        {0.0f, 0.0f, {0.0f, 2.0f, -10.0f}},
        {30.0f, 0.0f, {0.0f, 7.0f, -8.6603f}},
        {0.0f, 90.0f, {-10.0f, 2.0f, 0.0f}}, // behind an actor heading along +x
    };
    const RwV3d lookAt{0.0f, 2.0f, 0.0f};
    for (const Case& c : cases) {
        camera.SetPitch(c.pitch);
        camera.SetYaw(c.yaw);
        RwV3d pos{};
        camera.GetNormalController()->UpdateCameraTrans(&pos, &lookAt, 0.0f);
        ExpectNear(pos, c.want, "pitch " + std::to_string(c.pitch) + " yaw " + std::to_string(c.yaw));
    }
}

TEST_F(CameraControllers, TheNormalCameraLooksAtSeventyPercentOfTheHeightAtLeast1Point1PlusTheBonus)
{
    struct Case {
        float height, bonus, lookY;
    };
    // 70 % of 1.5 is 1.05, so the floor of 1.1 applies, while 3.0 gives 2.1 and is above it. In
    // the last case the bonus of 10 puts 0.6 on top of the floored 1.1.
    const Case cases[] = {{1.5f, 0.0f, 1.1f}, {3.0f, 0.0f, 2.1f}, {1.5f, 10.0f, 1.7f}};
    for (const Case& c : cases) {
        CQelSobActor* actor = Actor(500, {4.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, c.height);
        camera.SetActiveActor(actor);
        camera.SetHeightRatioBonus(c.bonus);
        camera.Update(0.1f);
        ExpectNear(camera.GetLookAt(), {4.0f, 1.0f + c.lookY, 0.0f}, "height " + std::to_string(c.height));
        // 0.17453 is 10 degrees in radians, so the expected point is the starting orbit: pitch 10,
        // yaw 0 and distance 10, measured from the look-at point.
        ExpectNear(camera.GetCameraPos(),
                   {4.0f, 1.0f + c.lookY + 10.0f * std::sin(0.17453f), -10.0f * std::cos(0.17453f)}, "orbit");
        ExpectNear(EnginePos(), camera.GetCameraPos(), "the engine camera follows");
        // The next case creates its actor under the same serial, so this one has to be gone, and
        // the camera has to let go of it, before the loop goes round.
        CQelSLEventGenerator::SobDelete(500);
        camera.SetActiveActor(nullptr);
    }
}

TEST_F(CameraControllers, PitchClampsYawWrapsOnceAndLocksFollowTheRunningControllers)
{
    // The range is lopsided, from -89 to 75. The row of 20 comes last on purpose: the lock checks
    // further down expect the pitch still to be 20.
    const float pitches[][2] = {{100.0f, 75.0f}, {-100.0f, -89.0f}, {20.0f, 20.0f}};
    for (const auto& p : pitches) {
        camera.SetPitch(p[0]);
        EXPECT_FLOAT_EQ(camera.GetPitch(), p[1]) << p[0];
    }
    // One turn at most is added or taken away, so a yaw can stay outside 0 to 360: 720 becomes 360
    // and -400 becomes -40. That -40 is also what the lock check below expects to find.
    const float yaws[][2] = {{370.0f, 10.0f}, {-10.0f, 350.0f}, {720.0f, 360.0f}, {-400.0f, -40.0f}};
    for (const auto& y : yaws) {
        camera.SetYaw(y[0]);
        EXPECT_FLOAT_EQ(camera.GetYaw(), y[1]) << y[0];
    }
    // A direction camera pauses the normal one and locks yaw and pitch, not the distance.
    auto* direction = new Probe(6, CAMERA_CONTROL_PAUSE_NORMAL | CAMERA_CONTROL_LOCK_ROTATE);
    camera.AddController(direction);
    // Applies the pause rule at once. Otherwise the normal camera would stay active until the
    // manager next looked at its controllers.
    camera.CheckNormalControlPause();
    EXPECT_EQ(camera.GetActiveController(), nullptr);
    camera.SetDist(15.0f);
    camera.SetPitch(5.0f);
    camera.AddYaw(5.0f);
    EXPECT_FLOAT_EQ(camera.GetDist(), 15.0f);
    EXPECT_FLOAT_EQ(camera.GetPitch(), 20.0f);
    EXPECT_FLOAT_EQ(camera.GetYaw(), -40.0f);
    // With the probe suspended and the normal camera still paused, nobody is left to allow a
    // change. The distance therefore stays at 15 although the probe never locked it.
    direction->SetSuspend(1); // suspended controllers are not asked
    camera.SetDist(12.0f);
    EXPECT_FLOAT_EQ(camera.GetDist(), 15.0f) << "no running controller leaves it unlocked";
}

// When the view direction is parallel to the up reference, their cross product is zero and no
// right axis can be made from it. The frame must then keep its old matrix rather than take a
// degenerate one.
TEST_F(CameraControllers, LookingStraightAlongTheUpReferenceKeepsLastFramesView)
{
    // Gives the frame a proper view first, so there is something worth keeping to compare with.
    camera.Update(0.1f);
    const RwMatrix before = frame.modelling;
    camera.AddController(new Probe(5, CAMERA_CONTROL_PAUSE_NORMAL)); // nothing moves the points
    camera.CheckNormalControlPause();
    const RwV3d above{0.0f, 10.0f, 0.0f}, below{0.0f, 0.0f, 0.0f};
    camera.SetCameraPos(&above);
    camera.SetLookAt(&below);
    // Keeps the collision step from moving the two points apart from the vertical line they were
    // placed on.
    camera.SetCollisionCheck(0);
    camera.Update(0.1f);
    ExpectNear(frame.modelling.pos, before.pos, "not moved");
    ExpectNear(frame.modelling.at, before.at, "not turned");
}

TEST_F(CameraControllers, AZoomStepsFourTimesItsDeltaPerSecondUntilTheClampedTarget)
{
    camera.ZoomInOut(30.0f);
    // The distance starts at 10. The second step would reach 22 and stops at the target, and the
    // third frame shows that it stays there.
    const float want[] = {16.0f, 20.0f, 20.0f}; // 30 x 0.05 x 4 = 6 a frame, target clamped to 20
    for (float w : want) {
        camera.Update(0.05f);
        EXPECT_FLOAT_EQ(camera.GetDist(), w);
    }
    // The zoom ends by itself on reaching its target; nothing has to switch it off.
    EXPECT_FALSE(camera.GetNormalController()->IsZooming());
}

TEST_F(CameraControllers, ThePauseRuleGivesControlBackWithAGlideOrASnap)
{
    CQelSobActor* actor = Actor(501, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    camera.SetActiveActor(actor);
    camera.Update(0.1f);
    const RwV3d settled = camera.GetCameraPos();
    CQelCameraNormalController* normal = camera.GetNormalController();

    // The glide runs first and ends at home, so the snap starts from the same settled position.
    for (int glide : {1, 0}) {
        auto* pausing = new Probe(5, CAMERA_CONTROL_PAUSE_NORMAL);
        camera.AddController(pausing);
        camera.CheckNormalControlPause();
        ASSERT_EQ(camera.GetActiveController(), nullptr);
        const RwV3d away{settled.x + 8.0f, settled.y, settled.z};
        camera.SetCameraPos(&away);
        // Turning the data update off asks for a return without a glide. It holds for one return
        // only: the check below finds it on again after the normal camera is back.
        if (!glide)
            camera.EnableUpdateData(0);
        // This merely marks the probe as finished. It is the next Update that takes it out of the
        // queue and hands control back.
        pausing->End();
        camera.Update(0.1f); // removes it; the normal camera comes back
        EXPECT_EQ(camera.GetActiveController(), normal);
        EXPECT_EQ(camera.IsEnableUpdateData(), 1);
        if (glide) {
            EXPECT_EQ(normal->GetSmoothState(), CQelCameraNormalController::SMOOTH_GLIDE);
            // The short frame catches the glide under way. It covers 80 x 0.01 = 0.8, so 8 - 0.8 =
            // 7.2 is left.
            camera.Update(0.01f);
            // 80 a second (ten times the offset): 0.8 of the 8 covered
            EXPECT_NEAR(camera.GetCameraPos().x - settled.x, 7.2f, 1e-3f) << "it starts from where it was";
            Run(50, 0.1f);
        }
        EXPECT_EQ(normal->GetSmoothState(), CQelCameraNormalController::SMOOTH_DIRECT);
        camera.Update(0.1f);
        ExpectNear(camera.GetCameraPos(), settled, glide ? "glided home" : "snapped home");
    }
}

TEST_F(CameraControllers, FollowSmoothingRunsItsStatesAndWindsDown)
{
    CQelSobActor* actor = Actor(502, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    camera.SetActiveActor(actor);
    camera.Update(0.1f);
    CQelCameraNormalController* normal = camera.GetNormalController();
    // The event switches following on at once, before any frame runs, so the state can be checked
    // directly.
    CQelSLEventGenerator::CameraSmoothingMove(1);
    EXPECT_EQ(normal->GetSmoothState(), CQelCameraNormalController::SMOOTH_FOLLOW_START);
    RwV3d pos{0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i) { // the actor runs off at 7 a second
        // 0.7 in a frame of 0.1 s. Four such frames are enough for the start state to give way to
        // catching up.
        pos.z += 0.7f;
        actor->SetPosition(&pos);
        camera.Update(0.1f);
    }
    EXPECT_EQ(normal->GetSmoothState(), CQelCameraNormalController::SMOOTH_CATCH_UP);
    EXPECT_LT(camera.GetLookAt().z, pos.z) << "the look-at lags behind";
    CQelSLEventGenerator::CameraSmoothingMove(0);
    EXPECT_EQ(normal->GetSmoothState(), CQelCameraNormalController::SMOOTH_STOP);
    // Stopping does not jump: the camera gets a second to close the remaining gap before it is
    // rigidly attached again.
    Run(10, 0.1f);
    EXPECT_EQ(normal->GetSmoothState(), CQelCameraNormalController::SMOOTH_DIRECT);
    EXPECT_NEAR(camera.GetLookAt().z, pos.z, 1e-4f);

    // Starts a glide, which is a different kind of smoothing from following. Switching smoothing
    // off then goes straight to the direct state, without the stop state seen above.
    normal->UpdateData(1);
    CQelSLEventGenerator::CameraSmoothingMove(0); // ends a glide at once
    EXPECT_EQ(normal->GetSmoothState(), CQelCameraNormalController::SMOOTH_DIRECT);
}

// A speed worked out by dividing by the elapsed time would become infinite or not a number when
// that time is 0. Both moving states are put through it.
TEST_F(CameraControllers, AFrameOfNoTimeWhileFollowingKeepsTheCameraANumber)
{
    CQelCameraNormalController* normal = camera.GetNormalController();
    struct Case {
        int frames; // run before the frame of no time
        std::uint8_t state;
    };
    // One frame of running leaves the camera in its start state and four bring it to catching up,
    // at the same pace as in the test before.
    const Case cases[] = {{1, CQelCameraNormalController::SMOOTH_FOLLOW_START},
                          {4, CQelCameraNormalController::SMOOTH_CATCH_UP}};
    for (const Case& c : cases) {
        CQelSobActor* actor = Actor(503, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        camera.SetActiveActor(actor);
        camera.Update(0.1f);
        CQelSLEventGenerator::CameraSmoothingMove(1);
        RwV3d pos{0.0f, 0.0f, 0.0f};
        for (int i = 0; i < c.frames; ++i) {
            pos.z += 0.7f;
            actor->SetPosition(&pos);
            camera.Update(0.1f);
        }
        ASSERT_EQ(normal->GetSmoothState(), c.state);
        // The ordinary frame after the empty one matters as well: a bad number kept in the
        // smoothing state would spread into the points there.
        for (float elapsed : {0.0f, 0.1f}) {
            camera.Update(elapsed);
            const RwV3d at = camera.GetLookAt(), eye = camera.GetCameraPos();
            for (float v : {at.x, at.y, at.z, eye.x, eye.y, eye.z})
                EXPECT_TRUE(std::isfinite(v)) << "state " << int(c.state) << " elapsed " << elapsed;
        }
        // Puts the manager back to no following and no actor, so the second case starts the same
        // way and can reuse the serial.
        CQelSLEventGenerator::CameraSmoothingMove(0);
        CQelSLEventGenerator::SobDelete(503);
        camera.SetActiveActor(nullptr);
    }
}

TEST_F(CameraControllers, ShakesLiftTheViewByTwoAtFirstAddUpAndDieOut)
{
    camera.Update(0.01f);
    const RwV3d rest = camera.GetCameraPos();
    // Two equal shakes are queued together. The second neither replaces the first nor is refused,
    // so the lift is 2 x 2.0 = 4.
    CQelSLEventGenerator::CameraShake(0, 1);
    CQelSLEventGenerator::CameraShake(0, 1);
    camera.Update(0.01f);
    EXPECT_NEAR(EnginePos().y, rest.y + 4.0f, 1e-4f) << "two shakes, 2.0 each";
    EXPECT_FLOAT_EQ(camera.GetCameraPos().y, rest.y) << "offsets last one frame";
    // Starts at 1 for the update already run above. At 0.01 s a frame, 0.72 s is 72 frames, and
    // one more leaves room for the removal. The limit of 200 keeps a shake that never ends from
    // hanging the test.
    int frames = 1;
    while (camera.FindController(CQelCameraShakeController::kType) && frames < 200) {
        camera.Update(0.01f);
        ++frames;
    }
    EXPECT_GT(frames, 10);
    EXPECT_LE(frames, 73) << "gone by about 0.72 s";

    // A zero here leaves the shake nothing to work with. It must end within its first frame
    // without moving the view, instead of carrying a bad number into the engine's matrix.
    CQelCameraShakeController::SetShakeFactor(0.0f, 2.0f); // no number to shake by
    CQelSLEventGenerator::CameraShake(0, 1);
    camera.Update(0.01f);
    EXPECT_NEAR(EnginePos().y, rest.y, 1e-4f);
    EXPECT_EQ(camera.FindController(CQelCameraShakeController::kType), nullptr);
}

TEST_F(CameraControllers, ADashWaitsAFifthOfItsTravelTimeChasesAndEndsInHalfASecond)
{
    CQelSobActor* actor = Actor(503, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    camera.SetActiveActor(actor);
    // Gives the dash something to push aside. It also shows that the dash can be queued while
    // another camera already holds the normal one paused.
    camera.AddController(new Probe(10, CAMERA_CONTROL_PAUSE_NORMAL)); // a knock-down camera
    CQelSLEventGenerator::CameraDash(503, 25.0f, {0.0f, 0.0f, 50.0f});
    auto* dash = static_cast<CQelCameraDashController*>(camera.FindController(CQelCameraDashController::kType));
    ASSERT_NE(dash, nullptr);
    // The travel time is 50 units at 25 a second, so 2 s, and a fifth of that is 0.4.
    EXPECT_FLOAT_EQ(dash->GetWaitTime(), 0.4f);
    EXPECT_EQ(camera.GetActiveController(), nullptr);
    // Three frames make 0.375 s, still short of 0.4; the fourth makes 0.5. Steps of 0.125 add up
    // exactly in binary, so rounding cannot shift the change of state.
    Run(3, 0.125f);
    EXPECT_EQ(dash->GetState(), CQelCameraDashController::DASH_WAIT);
    const RwV3d far{0.0f, 0.0f, 50.0f};
    actor->SetPosition(&far);
    camera.Update(0.125f);
    EXPECT_EQ(dash->GetState(), CQelCameraDashController::DASH_CHASE);
    EXPECT_EQ(camera.FindController(10), nullptr) << "the knock-down camera gave way";
    // The frame that switched to the chase did not move the anchor, so this first step takes it
    // from 0 to 3. The actor is already at 50, and the gap shows that the anchor follows at its
    // own pace.
    camera.Update(0.1f); // 25 x 0.1 x 1.2 = 3 units a frame
    EXPECT_NEAR(dash->GetAnchor().z, 3.0f, 1e-4f);

    CQelSLEventGenerator::CameraControlDelete(CQelCameraDashController::kType);
    // Deleting the dash starts its ending rather than removing it. Four frames are exactly 0.5 s
    // and it is still there, so the pointer may still be used; after the fifth frame it may not.
    Run(4, 0.125f);
    EXPECT_FALSE(dash->IsFinish());
    camera.Update(0.125f);
    EXPECT_EQ(camera.FindController(CQelCameraDashController::kType), nullptr);
    EXPECT_NE(camera.GetActiveController(), nullptr);
}

TEST_F(CameraControllers, TheNpcCameraDolliesInFrontOfTheNpcAndRestoresItWhenRemoved)
{
    CQelSobActor* npc = Actor(504, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 2.0f);
    // The framing is in place as soon as the event returns. The flag and both points are checked
    // before any update has run.
    CQelSLEventGenerator::CameraNpc(504);
    auto* framing = static_cast<CQelCameraNpcController*>(camera.FindController(CQelCameraNpcController::kType));
    ASSERT_NE(framing, nullptr);
    EXPECT_EQ(npc->GetFlags() & SLFLAG_CAMERA_NOT_FADE, SLFLAG_CAMERA_NOT_FADE);
    // The 0.5 is half of the proxy's depth of 1, and the height is 0.7 x 2 = 1.4.
    ExpectNear(camera.GetCameraPos(), {0.0f, 1.4f, 5.0f}, "0.5 + 1.5 + 3 in front, at 70 % of 2");
    ExpectNear(camera.GetLookAt(), {0.0f, 1.4f, 0.0f}, "the NPC's face");
    // The dolly covers one unit, from 5 to 4, in half a second and slows towards its end: after
    // half the time 0.85 of it is done, not 0.5.
    camera.Update(0.25f);
    ExpectNear(camera.GetCameraPos(), {0.0f, 1.4f, 4.15f}, "0.85 along the dolly");
    camera.Update(0.25f);
    EXPECT_EQ(framing->GetState(), CQelCameraNpcController::NPC_LOOP);
    ExpectNear(camera.GetCameraPos(), {0.0f, 1.4f, 4.0f}, "the dolly's end");
    // The look-at has left the face for a point ten units past the camera's place: 4 - 10 = -6.
    ExpectNear(camera.GetLookAt(), {0.0f, 1.4f, -6.0f}, "ten ahead along the back direction");
    const RwV3d moved{2.0f, 0.0f, 0.0f};
    npc->SetPosition(&moved);
    camera.Update(0.1f);
    ExpectNear(camera.GetCameraPos(), {2.0f, 1.4f, 4.0f}, "it follows the NPC");

    CQelSLEventGenerator::CameraControlDelete(CQelCameraNpcController::kType);
    camera.Update(0.1f);
    EXPECT_EQ(camera.FindController(CQelCameraNpcController::kType), nullptr);
    EXPECT_EQ(npc->GetFlags() & SLFLAG_CAMERA_NOT_FADE, 0u);
    // The highlight goes off when the framing starts and comes back on when it is removed, once
    // each.
    EXPECT_EQ(proxy->Calls("highlight"), (std::vector<std::string>{"highlight 0", "highlight 1"}));
}

TEST_F(CameraControllers, WhileAnNpcIsFramedTheWorldCollisionDoesNotRun)
{
    PickScene scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    sceneSet = true;
    camera.Update(0.1f);
    // That is (1 + 6) x 2, so both passes run in full although nothing is hit.
    EXPECT_EQ(scene.picks, 14) << "one pick towards the camera and six samples, before and after the interpolation";
    Actor(505, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    CQelSLEventGenerator::CameraNpc(505);
    // Starts the count after the event, so that only the picks of the coming update are counted.
    scene.picks = 0;
    camera.Update(0.1f);
    EXPECT_EQ(scene.picks, 0);
}

TEST_F(CameraControllers, TheWorldAdjustmentPullsTheCameraOutOfHillsAndWalls)
{
    PickScene scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    sceneSet = true;
    RwV3d lookAt{0.0f, 2.0f, 0.0f};
    struct Case {
        const char* what;
        std::function<bool(const RwV3d&, const RwV3d&, RwV3d&)> pick;
        // What the function returns, which is not the same as whether the position changed: the
        // hill moves the camera in and still gives 0, while a hit by the side samples gives 1.
        int moved;
        RwV3d want;
    };
    const Case cases[] = {
        {"nothing in the way", nullptr, 0, {0.0f, 2.0f, -10.0f}},
        {"a hill between",
         [](const RwV3d&, const RwV3d& end, RwV3d& hit) {
             // The sampled picks end off the centre line, so this condition lets the straight pick
             // alone hit.
             if (end.x != 0.0f || end.y != 2.0f)
                 return false; // only the straight pick meets it
             hit = {0.0f, 2.0f, -6.0f};
             return true;
         },
         0,
         {0.0f, 2.0f, -6.0f}},
        {"a wall beside",
         [](const RwV3d&, const RwV3d& end, RwV3d& hit) {
             if (end.x == 0.0f)
                 return false;
             // The look-at has x and z of 0, so scaling the end point scales the distance from it:
             // 10 deep becomes 4.
             hit = {end.x * 0.4f, end.y, end.z * 0.4f}; // four tenths of the way out
             return true;
         },
         1,
         {0.0f, 2.0f, -3.0f}}, // 4 deep less the radius of 1
        {"a wall at the lens",
         [](const RwV3d&, const RwV3d& end, RwV3d& hit) {
             if (end.x == 0.0f)
                 return false;
             // The hit is 0.5 deep, and less the radius of 1 it would land behind the look-at
             // point at -0.5. The lower limit keeps the camera on its own side.
             hit = {end.x * 0.05f, end.y, end.z * 0.05f};
             return true;
         },
         1,
         {0.0f, 2.0f, -0.01f}}, // never nearer than 0.01
    };
    for (const Case& c : cases) {
        scene.pick = c.pick;
        // The function changes the position in place, so each case needs a fresh one.
        RwV3d pos{0.0f, 2.0f, -10.0f};
        EXPECT_EQ(CQelGameCameraManager::UpdateCameraForWorld(pos, lookAt, 1.0f), c.moved) << c.what;
        ExpectNear(pos, c.want, c.what);
    }
    // With the view along the up axis there is no sideways direction to spread the six samples
    // along, so the straight pick is all that can be made.
    RwV3d down{0.0f, 12.0f, 0.0f}; // straight down the up axis: only the first pick applies
    scene.pick = nullptr;
    scene.picks = 0;
    EXPECT_EQ(CQelGameCameraManager::UpdateCameraForWorld(down, lookAt, 1.0f), 0);
    EXPECT_EQ(scene.picks, 1);
}

TEST_F(CameraControllers, TheDistanceInterpolationSnapsInAndEasesBackOut)
{
    CQelGameCameraManager::CCAMInterpolation interpolation;
    RwV3d lookAt{0.0f, 0.0f, 0.0f};
    RwV3d hit{0.0f, 0.0f, -4.0f};
    // Sets the distance the orbit wants; the hit then tells how much of it is free, here 4 of 10.
    interpolation.SetDistances(10.0f);
    interpolation.OnCollision(0.1f, hit, lookAt);
    EXPECT_EQ(interpolation.GetState(), CQelGameCameraManager::CCAMInterpolation::STATE_FRONT);
    RwV3d pos{0.0f, 0.0f, -10.0f};
    // Coming in takes a single step whatever the elapsed time, since easing in would show the
    // inside of the obstacle for some frames.
    interpolation.Update(0.1f, pos, lookAt);
    ExpectNear(pos, {0.0f, 0.0f, -4.0f}, "the collision distance at once");
    EXPECT_EQ(interpolation.GetState(), CQelGameCameraManager::CCAMInterpolation::STATE_IDLE);

    // Update wrote the shortened position back, so the wanted one is put in again, here and on
    // each turn of the loop below.
    pos = {0.0f, 0.0f, -10.0f};
    interpolation.SetDistances(10.0f);
    interpolation.OnClear(0.1f, pos, lookAt);
    EXPECT_EQ(interpolation.GetState(), CQelGameCameraManager::CCAMInterpolation::STATE_BACK);
    interpolation.Update(0.1f, pos, lookAt);
    // 0.1 x 0.15 + max(0.8 x 6, 1) x 0.15 x 0.5 = 0.375
    EXPECT_NEAR(interpolation.GetInterpDist(), 4.375f, 1e-4f);
    EXPECT_NEAR(pos.z, -4.375f, 1e-4f);
    int frames = 1;
    // The lower limit of 1 in the step is what lets this finish. Once the gap is below 1.25, a
    // frame still moves 0.015 + 0.075 = 0.09 instead of ever less, and the last step lands on
    // exactly 10.
    while (interpolation.GetState() != CQelGameCameraManager::CCAMInterpolation::STATE_IDLE && frames < 100) {
        pos = {0.0f, 0.0f, -10.0f};
        interpolation.SetDistances(10.0f);
        interpolation.OnClear(0.1f, pos, lookAt);
        interpolation.Update(0.1f, pos, lookAt);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_FLOAT_EQ(interpolation.GetInterpDist(), 10.0f);
}

// Alpha, ink and input change together at the crossing. Several frames are run on each side, so a
// call repeated every frame would show up as a longer list.
TEST_F(CameraControllers, TheAvatarFadesOnlyWhenTheCameraCrossesItsFadeDistance)
{
    CQelSobActor* avatar = Actor(506, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 1.5f, 3.0f);
    camera.SetActiveActor(avatar);
    camera.Update(0.1f);
    // At the starting distance of 10 the camera is well outside the fade distance of 3, so there
    // is nothing to announce.
    EXPECT_TRUE(proxy->Calls("alpha").empty());
    camera.SetDist(2.0f);
    Run(3, 0.1f);
    EXPECT_EQ(proxy->Calls("alpha"), (std::vector<std::string>{"alpha 100"}));
    EXPECT_EQ(proxy->Calls("ink"), (std::vector<std::string>{"ink 0.0"}));
    EXPECT_FALSE(avatar->IsInput());
    camera.SetDist(10.0f);
    Run(3, 0.1f);
    EXPECT_EQ(proxy->Calls("alpha"), (std::vector<std::string>{"alpha 100", "alpha 255"}));
    EXPECT_EQ(proxy->Calls("ink"), (std::vector<std::string>{"ink 0.0", "ink 1.2"}));
    EXPECT_TRUE(avatar->IsInput());
}

TEST_F(CameraControllers, ObjectsNearTheLensTurnSeeThroughEveryFifthOfASecond)
{
    // Puts the lens at the origin, so the monsters' x positions are their distances from it: 1 and
    // 9.
    frame.modelling.pos = {0.0f, 0.0f, 0.0f};
    auto* nearMonster = dynamic_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobMonsterCreate(4, 600, {1.0f, 0.0f, 0.0f}, {0, 0, 1}, nullptr, nullptr, 0));
    auto* nearProxy = new CameraProxy(2.0f, 1.0f, 0.0f); // fades within 1.5 x 2 = 3
    nearMonster->SetSobProxy(nearProxy);
    const RwV3d nearPos{1.0f, 0.0f, 0.0f};
    nearMonster->SetPosition(&nearPos);
    auto* farMonster = dynamic_cast<CQelSobActor*>(
        CQelSLEventGenerator::SobMonsterCreate(4, 601, {9.0f, 0.0f, 0.0f}, {0, 0, 1}, nullptr, nullptr, 0));
    auto* farProxy = new CameraProxy(2.0f, 1.0f, 0.0f);
    farMonster->SetSobProxy(farProxy);
    const RwV3d farPos{9.0f, 0.0f, 0.0f};
    farMonster->SetPosition(&farPos);
    // Called directly, this does not wait for the timer. Both objects get an answer, so one that
    // has moved away is turned solid again.
    camera.CollisionObj();
    EXPECT_EQ(nearProxy->calls, (std::vector<std::string>{"see-through 1"}));
    EXPECT_EQ(farProxy->calls, (std::vector<std::string>{"see-through 0"}));

    // Allows Update to run the same check on its timer. From here on just the number of calls is
    // compared, because the updates move the lens too.
    camera.SetObjectFadeCheck(1);
    Run(2, 0.1f); // 0.2 is not past the period
    EXPECT_EQ(nearProxy->calls.size(), 1u);
    camera.Update(0.1f);
    EXPECT_EQ(nearProxy->calls.size(), 2u);
}

TEST(CameraExplosionAlgorithm, ADampedSineEndsAfterItsDurationKeepingItsLastValue)
{
    // The values show up in the formula below: axis y, duration 1, frequency 2, phase 0, amplitude
    // 3 and decay time 1.5. At 0.6 s the damping is 0.9 / 1.5 = 0.6, which gives about 1.71.
    Explosion::CExplosionAlgorithm_Sin sine(1, 1.0f, 2.0f, 0.0f, 3.0f, 1.5f);
    EXPECT_EQ(sine.Update(0.6f), 1);
    const float first = (1.5f - 0.6f) * 3.0f * std::sin(6.2831855f * 2.0f * 0.6f) / 1.5f;
    EXPECT_NEAR(sine.GetValue(), first, 1e-5f);
    RwMatrixTag m{};
    sine.GetResult(m);
    EXPECT_NEAR(m.pos.y, first, 1e-5f);
    EXPECT_FLOAT_EQ(m.pos.x, 0.0f);
    // The value is left as it was, but the result is no longer added to the matrix, so a caller
    // must not take the value as a sign that the shake is still running.
    EXPECT_EQ(sine.Update(0.6f), 0) << "t = 1.2 is past the duration";
    EXPECT_NEAR(sine.GetValue(), first, 1e-5f);
    RwMatrixTag after{};
    sine.GetResult(after);
    EXPECT_FLOAT_EQ(after.pos.y, 0.0f) << "an ended algorithm adds nothing";

    Explosion::CExplosionAlgorithm_Sin small(0, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f);
    // After 0.01 s the sine is about 0.063 and the damping 0.99, so the value stays just under the
    // limit.
    small.Update(0.01f);
    EXPECT_LT(std::fabs(small.GetValue()), 0.07f) << "phase 0 starts near zero";
    Explosion::CExplosionAlgorithm_Sin still(2, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f);
    still.Update(0.1f);
    EXPECT_FLOAT_EQ(still.GetValue(), 0.0f) << "no decay time: still, not a division by zero";
}

TEST_F(CameraControllers, ExplosionLayersPlayInOrderWeakenedByTheBlastsDistance)
{
    // The strength depends on the distance across the ground. The camera's height of 5 does not
    // enter into the 32.5 + 10.
    frame.modelling.pos = {0.0f, 5.0f, -10.0f};
    Actor(507, {0.0f, 0.0f, 32.5f}, {0.0f, 0.0f, 1.0f}); // 42.5 across from the camera: half strength
    CQelSLEventGenerator::CameraExplosion(507, 3);
    CQelSLEventGenerator::CameraExplosion(507, 4); // ignored while one is queued
    auto* explosion = dynamic_cast<Explosion*>(camera.FindController(Explosion::kType));
    ASSERT_NE(explosion, nullptr);
    // The phase is a quarter turn, so this sine starts at its peak. Layer 2 is filled before layer
    // 1 to show that the number, not the order of adding, decides which plays first.
    camera.AddSinExplosionAlgorithm_YAxis(2, 0.25f, 1.0f, 1.5707964f, 2.0f, 10.0f);
    camera.AddSinExplosionAlgorithm_YAxis(2, 0.05f, 1.0f, 1.5707964f, 2.0f, 10.0f); // the short one ends the layer
    camera.AddSinExplosionAlgorithm_XAxis(1, 0.05f, 0.0f, 1.5707964f, 1.0f, 10.0f);
    // Layers are counted, not algorithms: layer 2 holds two of them.
    EXPECT_EQ(explosion->GetLayerCount(), 2u);

    // Handing over a made-up offset tests the weakening and the turning into world directions
    // apart from the sines.
    RwMatrixTag offset{};
    offset.pos = {2.0f, 1.0f, 0.0f};
    explosion->UpdateCamera(offset);
    // at points from the blast to the camera, -z; right is (at.z, 0, -at.x) = (-1, 0, 0)
    ExpectNear(camera.GetCameraPosOffset(), {-1.0f, 0.5f, 0.0f}, "half of x along right, half of y up");
    ExpectNear(camera.GetLookAtOffset(), camera.GetCameraPosOffset(), "the look-at moves alike");
    camera.Update(0.01f); // clears the offsets; layer 1 plays first
    // Layer 1 has now played 0.11 s of its 0.05. Layer 2 starts in a later update, so its own time
    // begins at zero.
    camera.Update(0.1f);  // layer 1 ends
    EXPECT_EQ(explosion->GetLayerCount(), 1u);
    camera.Update(0.1f); // layer 2 ends with its short algorithm
    EXPECT_EQ(explosion->GetLayerCount(), 0u);
    // An explosion with no layers left has nothing to play and is taken out of the queue here.
    camera.Update(0.1f);
    EXPECT_EQ(camera.FindController(Explosion::kType), nullptr);

    CQelSLEventGenerator::CameraExplosion(507, 5);
    // The first explosion is gone, so the old pointer must not be used; the new one has to be
    // looked up.
    explosion = dynamic_cast<Explosion*>(camera.FindController(Explosion::kType));
    camera.AddController(new Probe(6, CAMERA_CONTROL_PAUSE_NORMAL));
    const RwV3d farAway{0.0f, 0.0f, 500.0f};
    // At 500 units a weakened blast would hardly be felt. The offset arriving whole proves that
    // the distance is not consulted.
    CQelSobManager::Find(507)->SetPosition(&farAway);
    explosion->UpdateCamera(offset);
    ExpectNear(camera.GetCameraPosOffset(), {-2.0f, 1.0f, 0.0f}, "full strength under a direction camera");
}

TEST_F(CameraControllers, TheScriptFillsTheExplosionLayersThroughItsHook)
{
    SLLua_Setup();
    // The script has to register its function before the explosion is created, because the hook
    // fills the layers during that event. Boom adds to id and id + 1, which makes two layers.
    ASSERT_TRUE(GetLuaState()->RunString("function Boom(id) LuaGlue_AddSinExplosionAlgorithm_ZAxis(id, 1, 2, 0, 1, 1)"
                                         " LuaGlue_AddSinExplosionAlgorithm_ZAxis(id + 1, 1, 2, 0, 1, 1) end "
                                         "LuaGlue_RegisterExplosionCamera('Boom')"));
    Actor(508, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    CQelSLEventGenerator::CameraExplosion(508, 7);
    auto* explosion = dynamic_cast<Explosion*>(camera.FindController(Explosion::kType));
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->GetLayerCount(), 2u);
    SLLua_Release();
}

} // namespace

namespace {

TEST_F(CameraControllers, TheWishGemCameraRisesAroundTheActorHoldsScattersAndRestoresTheFov)
{
    // A value that matches neither the 45 of the rise nor the 60 of the scatter, so the last check
    // can tell a true restore from a leftover.
    application.SetCalcFov(55.0f);
    Actor(509, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    CQelSLEventGenerator::CameraWGM(509);
    auto* wishgem =
        dynamic_cast<CQelCameraWishgemController*>(camera.FindController(CQelCameraWishgemController::kType));
    ASSERT_NE(wishgem, nullptr);
    // Its paths' keys come from the shared pool of point keys, fifty a block.
    ASSERT_NE(CQel3DTimeSequence::m_pFreeList, nullptr);
    EXPECT_EQ(CQel3DTimeSequence::m_pFreeList->entriesPerBlock, 50u);
    // The pool is shared and counted by use. The count is above zero while the paths hold keys,
    // and the test ends by checking that the pool goes away with them.
    EXPECT_GT(CQel3DTimeSequence::m_iAddRef, 0);
    EXPECT_FLOAT_EQ(application.GetFov(), 45.0f);
    EXPECT_EQ(camera.GetActiveController(), nullptr);
    camera.Update(0.5f);
    // right = facing x up = (-1, 0, 0): x flips, y and z stay
    ExpectNear(camera.GetCameraPos(), {7.402f, 8.172f, 24.871f}, "the first key, twice over");
    ExpectNear(camera.GetLookAt(), {2.176f, 6.381f, 3.98f}, "its look-at");
    // Together with the first update this makes 0.5 + 13 x 0.5 = 7.0 s.
    Run(13, 0.5f); // 7.0 s: the hold
    EXPECT_EQ(wishgem->GetState(), CQelCameraWishgemController::WGM_HOLD);
    camera.Update(0.1f);
    ExpectNear(camera.GetCameraPos(), {13.216f, 20.192f, 77.251f}, "the hold framing");

    RWS::CMsg scatter(g_EventZRXScatter, nullptr);
    // The controller hears the message while it is being sent, so its state and the field of view
    // can be checked without an update.
    RWS::_SendMsg(scatter);
    EXPECT_EQ(wishgem->GetState(), CQelCameraWishgemController::WGM_SCATTER);
    EXPECT_FLOAT_EQ(application.GetFov(), 60.0f);
    // The look-at takes 0.3 s to rise 20 units, so 0.15 s gives 8 + 10 = 18. The long frame after
    // it overshoots that time and must stop at 28.
    camera.Update(0.15f);
    EXPECT_NEAR(camera.GetLookAt().y, 18.0f, 1e-3f) << "halfway from 8 to 28";
    camera.Update(1.0f);
    EXPECT_NEAR(camera.GetLookAt().y, 28.0f, 1e-3f);

    CQelSLEventGenerator::CameraControlDelete(CQelCameraWishgemController::kType);
    // The field of view comes back with the delete event itself, while the controller stays queued
    // until the next update.
    EXPECT_FLOAT_EQ(application.GetFov(), 55.0f) << "the field of view of before, not 60";
    camera.Update(0.1f);
    EXPECT_EQ(camera.FindController(CQelCameraWishgemController::kType), nullptr);
    EXPECT_EQ(CQel3DTimeSequence::m_pFreeList, nullptr) << "the last key back ends the pool";
}

// The slot a virtual operation takes in the controller's table: on this
// platform's ABI a pointer to a virtual member holds 1 + the slot's byte offset.
template <class F>
std::size_t ControllerSlot(F member)
{
    // The two words of such a pointer: the first carries the slot, the second the adjustment of
    // the object address, which is not needed here.
    struct Raw {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    };
    // Stops the build on a platform whose member pointers have another size, where the copy below
    // would read the wrong bytes.
    static_assert(sizeof(F) == sizeof(Raw));
    Raw raw{};
    std::memcpy(&raw, &member, sizeof raw);
    // With 8-byte pointers, slot 4 lies at byte 32 and is stored as 33, and (33 - 1) / 8 = 4. A
    // non-virtual member holds its plain address instead, so its result would mean nothing.
    return (raw.ptr - 1) / sizeof(void*);
}

TEST(CameraControllerTable, TheOrbitAndTheHidingComeBeforeTheDestructorsThenTheRest)
{
    using C = CQelCameraController;
    // Runs side by side with the list of wanted slots below, so a new entry has to go into both at
    // the same place.
    const std::pair<const char*, std::size_t> slots[] = {
        {"UpdateCameraTrans", ControllerSlot(&C::UpdateCameraTrans)},
        {"SetVisibleAllObject", ControllerSlot(&C::SetVisibleAllObject)},
        {"Enter", ControllerSlot(&C::Enter)},
        {"Exit", ControllerSlot(&C::Exit)},
        {"Update", ControllerSlot(&C::Update)},
        {"UpdateData", ControllerSlot(&C::UpdateData)},
        {"ZoomInOut", ControllerSlot(&C::ZoomInOut)},
        {"MoveSmoothing", ControllerSlot(&C::MoveSmoothing)},
        {"SetActiveActor", ControllerSlot(&C::SetActiveActor)},
        {"IsCollisionCheck", ControllerSlot(&C::IsCollisionCheck)},
        {"IsInterpCheck", ControllerSlot(&C::IsInterpCheck)},
        {"UserCameraControlEnable", ControllerSlot(&C::UserCameraControlEnable)},
        {"ResetCamera", ControllerSlot(&C::ResetCamera)},
    };
    // The ABI gives a virtual destructor two entries, one that destroys and one that also frees. A
    // virtual member inserted anywhere but at the end shifts the slots after it.
    const std::size_t want[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}; // 2 and 3 are the destructors
    for (std::size_t i = 0; i < std::size(slots); ++i)
        EXPECT_EQ(slots[i].second, want[i]) << slots[i].first;
}

TEST(CameraTimeSequence, APointPathInterpolatesFromZeroAndHoldsItsLastKey)
{
    auto* first = new CQel3DTimeSequence;
    first->SetTime(1.0f);
    first->SetData({4.0f, 0.0f, -2.0f});
    auto* last = new CQel3DTimeSequence;
    last->SetTime(2.0f);
    last->SetData({8.0f, 2.0f, -2.0f});
    first->Add(last);
    // 0.5 lies before the first key, where the path runs from the zero point at time 0: half of
    // (4, 0, -2). 1.5 is halfway between the keys, and 3.0 is past the last one.
    const float times[] = {0.5f, 1.0f, 1.5f, 3.0f};
    const RwV3d want[] = {{2.0f, 0.0f, -1.0f}, {4.0f, 0.0f, -2.0f}, {6.0f, 1.0f, -2.0f}, {8.0f, 2.0f, -2.0f}};
    for (int i = 0; i < 4; ++i)
        ExpectNear(*static_cast<RwV3d*>(first->GetData(times[i])), want[i], "t " + std::to_string(times[i]));
    auto* middle = new CQel3DTimeSequence;
    first->Add(middle);
    // Deleting a key takes it out of the chain as well, so the path stays whole and each key can
    // be freed on its own.
    delete middle; // its neighbours join again
    EXPECT_EQ(first->GetNext(), last);
    EXPECT_EQ(last->GetPrev(), first);
    delete last;
    // From the zero point to a key at time 0 there is no time to divide by; the key's own value
    // must come back.
    first->SetTime(0.0f);
    ExpectNear(*static_cast<RwV3d*>(first->GetData(0.0f)), {4.0f, 0.0f, -2.0f}, "a key at 0 asked at 0");
    delete first;
}

} // namespace
