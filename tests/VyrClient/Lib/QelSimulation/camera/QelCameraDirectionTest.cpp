// The scripted and special cameras on a fixed time step: direction steps
// and their queue, the free and observer cameras, the time-machine,
// arrival and knock-down cameras, first person, bus and tutorial.
#include "tests/VyrClient/Lib/QelSimulation/DirectionSplineSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/RecordingCamera.h"
#include "tests/support/TempFolder.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraAngles.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraBusController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDTController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraFPSController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraKnockDownMatrixController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraObserver.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTimeMachineArriveController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTimeMachineController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTutorialController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelFreeCameraController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwCamera.h"
#include "engine/RwMatrixOps.h"
#include "core/RwsMsg.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "shared/maths/QelMath.h"

#include <cmath>
#include <string>
#include <vector>

namespace camdirection_test {

// A character's size and base animation, as the cameras ask for them.
class DirectionProxy : public CQelSobProxy
{
public:
    DirectionProxy(float height, float width, float depth, unsigned int animation)
        : m_height(height), m_width(width), m_depth(depth), m_animation(animation)
    {}
    float GetPLEntityHeight() override { return m_height; }
    float GetPLEntityWidth() override { return m_width; }
    float GetPLEntityDepth() override { return m_depth; }
    // Feeds the first-person test: for the same height of 2, animation 0 gives an eye at 1.6 and
    // animation 22 one at 2.6.
    unsigned int GetBaseAnimationKey() override { return m_animation; }

private:
    float m_height, m_width, m_depth;
    unsigned int m_animation;
};

// Compares axis by axis with non-fatal checks, so a wrong position reports each axis that is off
// and the test goes on. The tolerance is absolute, per axis, not a distance.
void ExpectNear(const RwV3d& got, const RwV3d& want, const std::string& what, float tolerance = 1e-3f)
{
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// Builds a game camera manager over a hand-made engine camera and lets the tests drive it by
// direct calls, by messages and by updates of a chosen length. No clock runs: time passes just
// through Run or camera.Update, so rates and life times can be worked out frame by frame.
class CameraDirection : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        presentationEvents.Create();
        sobs.Create();
        // The frame is a zeroed struct the engine did not make, so its root, sync flag and matrix
        // are filled in by hand. The identity matrix looks along +z, which is yaw 0.
        frame.root = &frame;
        frame.object.syncFlags = rwFRAMEPRIVATEHIERARCHYSYNC;
        rwMatrixSetIdentity(&frame.modelling);
        // Ties the engine camera to the frame, so a view written by LookAlong is the one found
        // through the main camera.
        engine.object.object.parent = &frame;
        application.SetMain(&engine);
        // 60 degrees is the starting value the field of view tests count from: a step to 70 within
        // a second moves 10 degrees a second from here.
        application.SetCalcFov(60.0f);
        camera.Create();
        camera.SetActiveCamera(&application);
    }
    void TearDown() override
    {
        // Goes down in the reverse order of SetUp, so the controllers are gone before the actors
        // they may follow.
        camera.Destroy();
        sobs.Destroy();
        presentationEvents.Destroy();
        SLFixture::TearDown();
    }
    // Makes an NPC through the normal creation path, then gives it a DirectionProxy with the
    // wanted height, since cameras derive their look heights and distances from it. The proxy is
    // handed over and no pointer to it is kept here. Position and direction are set again on the
    // finished actor, because the expected numbers depend on them exactly.
    CQelSobActor* Actor(std::uint32_t serial, RwV3d pos, RwV3d dir, float height = 2.0f, unsigned int anim = 0)
    {
        auto* actor = dynamic_cast<CQelSobActor*>(
            CQelSLEventGenerator::SobNpcCreate(3, serial, pos, dir, nullptr, nullptr, 0, 0));
        actor->SetSobProxy(new DirectionProxy(height, 1.0f, 1.0f, anim));
        actor->SetPosition(&pos);
        actor->SetDirection(&dir);
        return actor;
    }
    // The engine camera looks along this view (the frame's at axis).
    void LookAlong(RwV3d at) { frame.modelling.at = at; }
    // Plays whole frames of equal length: Run(5, 0.1f) is half a second. Some cameras count
    // updates instead of seconds, so the split between frames and dt matters as well as their
    // product.
    void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            camera.Update(dt);
    }
    // The message and its data live on the caller's stack. Tests read the camera straight after
    // this returns, so the handling has to be finished by then.
    void Send(RWS::CEventId& id, void* data)
    {
        RWS::CMsg msg(id, data);
        RWS::_SendMsg(msg);
    }
    // Null when there is no direction camera, which the tests use as the sign that it has ended.
    // One that was told to go is still in the manager until the next update; FindLiveController
    // passes over it.
    CQelCameraDTController* Direction() const
    {
        return static_cast<CQelCameraDTController*>(camera.FindController(CQelCameraDTController::kType));
    }

    // Members are destroyed in reverse order, so the camera manager, declared last, goes before
    // the engine camera, the actors and the events it works with.
    CQelPLEventHandler presentationEvents;
    CQelSobManager sobs;
    RwFrame frame{};
    RwCamera engine{};
    RecordingCamera application;
    CQelGameCameraManager camera;
};

TEST_F(CameraDirection, ARotateStepTurnsAtItsRateThenHoldsTheTargetUntilItsLifeEnds)
{
    LookAlong({0.0f, 0.0f, 1.0f}); // yaw 0
    const RwV3d eye{1.0f, 2.0f, 3.0f};
    camera.SetCameraPos(&eye);
    // Turn to yaw 90 over 1 s, with a life of 2 s: half the time turns at 90 degrees a second, the
    // other half holds.
    camera.AddDTSoftCurrentRotateY(90.0f, 1.0f, 2.0f, {});
    ASSERT_NE(Direction(), nullptr);
    EXPECT_EQ(camera.GetActiveController(), nullptr) << "the direction camera pauses the normal one";
    struct Case {
        int frames;
        float yaw;
        bool finished;
    };
    // The frames add up from row to row: 0.5 s gives 45 degrees, 1.0 s gives 90, 1.9 s still holds
    // 90, and the twentieth frame reaches the 2 s life. The yaw of the last row is not compared,
    // since the controller is gone by then.
    const Case cases[] = {{5, 45.0f, false}, {5, 90.0f, false}, {9, 90.0f, false}, {1, 90.0f, true}};
    for (const Case& c : cases) {
        Run(c.frames, 0.1f);
        if (c.finished) {
            EXPECT_EQ(Direction(), nullptr);
            break;
        }
        // The look-at point is kept ten units ahead of the eye, so the angle is checked through a
        // position.
        ExpectNear(camera.GetLookAt(), eye + qelcamera::AtOf(0.0f, c.yaw) * 10.0f, std::to_string(c.yaw));
    }
    EXPECT_EQ(camera.GetActiveController(), camera.GetNormalController());
}

TEST_F(CameraDirection, ARotateStepWithoutLifeEndsAfterOneUpdateAndRollIsSetOnTheManager)
{
    // Without this hold the controller would leave with its last step, and Direction() below would
    // be null when its node count is read.
    camera.FinishLock();
    camera.AddDTSoftCurrentRotateX(30.0f, 1.0f, 0.0f, {});
    Run(1, 0.1f);
    EXPECT_EQ(Direction()->GetNodeCount(), 0u);
    // 20 degrees in 1 s: ten frames of 0.1 s give 2 degrees each, so 10 after five and 20 after
    // ten.
    camera.AddDTSoftCurrentRotateZ(20.0f, 1.0f, 1.0f, {});
    Run(5, 0.1f);
    EXPECT_NEAR(camera.GetRoll(), 10.0f, 1e-3f);
    Run(5, 0.1f);
    EXPECT_NEAR(camera.GetRoll(), 20.0f, 1e-3f);
}

TEST_F(CameraDirection, AFieldOfViewStepIsNotClampedAndTheControllerPutsTheOldOneBack)
{
    camera.AddDTSoftCurrentFov(70.0f, 1.0f, {});
    // The rate is 10 degrees a second, so a frame of 0.3 s adds 3: 63, 66, 69. A fourth would
    // reach 72, past the target of 70.
    Run(3, 0.3f);
    EXPECT_NEAR(application.GetFov(), 69.0f, 1e-3f);
    Run(1, 0.3f); // finishes with the controller: the saved 60 comes back
    EXPECT_EQ(Direction(), nullptr);
    EXPECT_NEAR(application.GetFov(), 60.0f, 1e-3f);

    // With the restore switched off, the end of the controller leaves the last value standing,
    // which makes the overshoot of the fourth frame visible: 60 + 4 * 3 = 72.
    camera.SetDTAttributeRestore(0);
    camera.AddDTSoftCurrentFov(70.0f, 1.0f, {});
    Run(4, 0.3f);
    EXPECT_NEAR(application.GetFov(), 72.0f, 1e-3f) << "past the target by one frame's rate, and kept";
    camera.AddDTSoftCurrentFov(40.0f, 0.0f, {});
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(application.GetFov(), 40.0f) << "no duration: the target at once";
}

TEST_F(CameraDirection, AnActorDistanceStepPlacesTheCameraOnceAndFollowsWithTheLook)
{
    CQelSobActor* actor = Actor(700, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}); // heading 90
    // The look point is 0.5 of the height of 2, so y = 1. The camera's yaw is the heading of 90
    // plus the given 90, that is 180, at distance 10: (0, 1, -10). With an empty queue the step
    // enters while it is added, so the place is checked before an update.
    camera.AddDTSoftActorDynamicLookAtDistNode(700, 0.5f, 0.0f, 90.0f, 10.0f, 1.0f, {});
    ExpectNear(camera.GetCameraPos(), RwV3d{0.0f, 1.0f, 0.0f} + qelcamera::AtOf(0.0f, 180.0f) * 10.0f, "placed");
    ExpectNear(camera.GetLookAt(), {0.0f, 1.0f, 0.0f}, "looks at half its height");
    const RwV3d moved{4.0f, 0.0f, 0.0f};
    // Moves the actor while the step plays, to tell the two parts apart: the look-at is worked out
    // again in the update, the camera position is not.
    actor->SetPosition(&moved);
    Run(1, 0.1f);
    ExpectNear(camera.GetLookAt(), {4.0f, 1.0f, 0.0f}, "the look follows");
    ExpectNear(camera.GetCameraPos(), qelcamera::AtOf(0.0f, 180.0f) * 10.0f + RwV3d{0.0f, 1.0f, 0.0f}, "stays");

    // A fixed look-at stays where it was given; a missing actor leaves the camera alone.
    camera.AddDTSoftActorDistNode(701, 1.0f, 0.0f, 0.0f, 5.0f, 0.5f, {9.0f, 9.0f, 9.0f}, {});
    Run(10, 0.1f); // the first step ends, the second enters with no actor
    // The actor's last look point is still in force: the second step was given (9, 9, 9) as a
    // look-at, but found no actor 701 and set nothing.
    ExpectNear(camera.GetLookAt(), {4.0f, 1.0f, 0.0f}, "no actor, no move");
}

TEST_F(CameraDirection, ChildrenJoinTheLastStepAndEveryStepTellsItsEchoEvenUnplayed)
{
    // Notes the node number of an echo in the order told, which shows both that a step ended and
    // which one ended first.
    sltest::Recorder echoes({&g_EventCinematicEcho});
    std::vector<std::uint32_t> told;
    echoes.onMessage = [&](RWS::CMsg& msg) {
        told.push_back(static_cast<SQelEventCinematicEcho*>(msg.pData)->sEcho.uiNode);
    };
    // While this flag is set, an added step is attached to the last one in the queue instead of
    // waiting behind it.
    camera.SetDTNodeAttach(1);
    camera.AddDTSoftPauseNode(0.2f, 0, {1, 10}); // child flag on an empty queue: a first step
    camera.AddDTSoftPauseNode(0.5f, 0, {1, 11}); // joins the playing step
    camera.SetDTNodeAttach(0);
    camera.AddDTSoftPauseNode(0.1f, 1, {1, 12}); // holds
    camera.AddDTSoftPauseNode(0.1f, 0, {1, 13});
    // Four steps were added, but 11 hangs on 10 as a child and is not counted: 10, 12 and 13
    // remain.
    EXPECT_EQ(Direction()->GetNodeCount(), 3u);
    // At 0.3 s the parent's own 0.2 s are over, but the child needs 0.5 s. By 0.6 s both are done,
    // and the child tells its echo before the parent does.
    Run(3, 0.1f);
    EXPECT_EQ(told, std::vector<std::uint32_t>{}) << "the step waits for its child";
    Run(3, 0.1f);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{11, 10}));
    Run(20, 0.1f);
    EXPECT_EQ(Direction()->GetNodeCount(), 2u) << "a holding pause never ends by itself";
    // Clearing ends the holding step 12 and drops 13, which never played. Both still tell their
    // echoes, so whoever waits for a node number is not left waiting.
    Send(g_EventCameraDTClear, nullptr);
    Run(1, 0.1f);
    EXPECT_EQ(Direction(), nullptr);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{11, 10, 12, 13}));
}

TEST_F(CameraDirection, TheFinishLockKeepsAnEmptyDirectionCameraAndALaterStepPlaysAtOnce)
{
    camera.FinishLock();
    camera.AddDTSoftPauseNode(0.1f, 0, {});
    // The pause of 0.1 s is long over here; the controller stays with an empty queue because of
    // the lock.
    Run(5, 0.1f);
    ASSERT_NE(Direction(), nullptr);
    const RwV3d origin{0.0f, 0.0f, 0.0f};
    camera.SetCameraPos(&origin);
    camera.AddDTSoftCurrentRotateY(0.0f, 1.0f, 1.0f, {});
    Run(1, 0.1f);
    ExpectNear(camera.GetLookAt(), {0.0f, 0.0f, 10.0f}, "played at once");
    camera.FinishUnLock();
    // Once unlocked, the controller may go as soon as the queue is empty. The rotation has a life
    // of 1 s and has already had one frame, so these ten carry it past its end.
    Run(10, 0.1f);
    EXPECT_EQ(Direction(), nullptr);
}

// Each owner releases only its own hold; a step added while the old
// direction camera is told to go goes to a new one, not with the old.
TEST_F(CameraDirection, TheFinishLockIsHeldPerOwnerAndStepsSkipAControllerOnItsWayOut)
{
    camera.FinishLock(CQelGameCameraManager::FINISH_LOCK_CINEMATIC);
    camera.FinishLock(CQelGameCameraManager::FINISH_LOCK_QZB);
    camera.FinishUnLock(CQelGameCameraManager::FINISH_LOCK_QZB);
    EXPECT_TRUE(camera.IsFinishLock()) << "a combo's end leaves the cinematic's hold";
    camera.FinishUnLock(CQelGameCameraManager::FINISH_LOCK_CINEMATIC);
    EXPECT_FALSE(camera.IsFinishLock());

    // A long pause keeps the old controller busy, so that it is the clear and not the end of its
    // queue that sends it away.
    camera.AddDTSoftPauseNode(5.0f, 0, {});
    // Kept for comparing addresses. After the next update this controller is gone and the pointer
    // must not be followed.
    CQelCameraDTController* old = Direction();
    Send(g_EventCameraDTClear, nullptr);
    camera.AddDTSoftPauseNode(0.5f, 0, {});
    CQelCameraDTController* fresh =
        static_cast<CQelCameraDTController*>(camera.FindLiveController(CQelCameraDTController::kType));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // One node, the pause of 0.5 s: the pause of 5 s stayed behind with the old controller.
    EXPECT_EQ(fresh->GetNodeCount(), 1u);
    Run(1, 0.1f);
    EXPECT_EQ(Direction(), fresh) << "the old one has gone";
}

TEST_F(CameraDirection, ASplineStepWithoutItsSplineEndsAtOnce)
{
    // No spline of this name was loaded. The step ends in its first update, and with nothing else
    // queued the controller goes with it.
    camera.AddDTSplineSelfNode({1.0f, 2.0f, 3.0f}, 0.0f, 0.0f, 0.0f, "missing", {});
    Run(1, 0.1f);
    EXPECT_EQ(Direction(), nullptr);
}

// The camera rides the spline placed at the step's position and turned by
// its yaw, looking along the turned curve; a child step keeps it until both end.
TEST_F(CameraDirection, ASplineStepFliesTheCameraAlongItsTurnedSplineAndWaitsForItsChildren)
{
    // The global below points at this local object, so it has to be set back to null before the
    // test returns.
    CQelDTContainer container;
    ASSERT_TRUE(dtsplinetest::Load(container, {dtsplinetest::Line("vuelo", 5, 0.25f)}));
    g_pDTContainer = &container;
    // Yaw 90 turns the curve's +z onto +x.
    camera.AddDTSplineSelfNode({10.0f, 2.0f, 0.0f}, 0.0f, 90.0f, 0.0f, "vuelo", {});
    camera.SetDTNodeAttach(1);
    // A child of the spline step. It lasts 2 s, longer than the flight, so it alone decides when
    // the step ends.
    camera.AddDTSoftPauseNode(2.0f, 0, {});
    camera.SetDTNodeAttach(0);
    Run(5, 0.1f);
    // Half a second into the flight the camera has gone 2 units from x = 10. Unturned, the same
    // distance would have shown in z.
    ExpectNear(camera.GetCameraPos(), {12.0f, 2.0f, 0.0f}, "half way along the turned curve", 1e-3f);
    const RwV3d look = camera.GetLookAt() - camera.GetCameraPos();
    // The look point lies about a thousand units ahead, so a large x with the turned curve proves
    // the direction without tying the test to the exact length.
    EXPECT_GT(look.x, 999.0f) << "it looks along the curve";
    Run(10, 0.1f);
    EXPECT_NE(Direction(), nullptr) << "the spline is done, the child pause is not";
    // Now 2.1 s have passed, more than the child's 2 s, so the step and with it the controller
    // end.
    Run(6, 0.1f);
    EXPECT_EQ(Direction(), nullptr);
    g_pDTContainer = nullptr;
}

TEST_F(CameraDirection, TheFreeCameraMovesByItsSpeedEveryUpdateUntilStopped)
{
    Send(g_EventCameraFree, nullptr);
    ASSERT_EQ(camera.IsActiveFreeCamera(), 1);
    // Sets a known direction, yaw 90 looking along +x, so that the moves below fall on a single
    // axis.
    camera.SetPitch(0.0f);
    camera.SetYaw(90.0f);
    Run(1, 0.1f);
    ExpectNear(camera.GetLookAt(), {1.0f, 0.0f, 0.0f}, "looks along the yaw");
    struct Case {
        unsigned int direction;
        float speed;
        RwV3d after; // the camera after the move and one repeat
    };
    // The camera moves once when the command is given and once in the update, so a row shows twice
    // its speed: 2 * 0.2 = 0.4, then 0.4 - 2 * 1 = -1.6 backwards, then -2 along z. The frame of
    // 0.5 s does not scale this: the speed counts per update.
    const Case cases[] = {
        {1, 0.0f, {0.4f, 0.0f, 0.0f}},    // speed 0: the class-wide 0.2
        {2, 1.0f, {-1.6f, 0.0f, 0.0f}},   // as given, kept for the repeat
        {11, 1.0f, {-1.6f, 0.0f, -2.0f}}, // sideways
        {7, 1.0f, {-1.6f, 0.0f, -2.0f}},  // an unknown code moves nothing
    };
    for (const Case& c : cases) {
        camera.FreeCameraMove(c.direction, c.speed);
        Run(1, 0.5f);
        ExpectNear(camera.GetCameraPos(), c.after, "direction " + std::to_string(c.direction));
    }
    camera.FreeCameraMove(0, 0.0f);
    Run(3, 0.1f);
    ExpectNear(camera.GetCameraPos(), {-1.6f, 0.0f, -2.0f}, "stopped");
    // Checked without another update: the normal camera is the active one again as soon as the
    // deletion is sent.
    CQelSLEventGenerator::CameraControlDelete(CQelFreeCameraController::kType);
    EXPECT_EQ(camera.GetActiveController(), camera.GetNormalController());
}

TEST_F(CameraDirection, TheObserverJumpsToItsViewpointsAndHandsTheAnglesBack)
{
    TempFolder folder;
    // Index 3 appears twice and the later element replaces the earlier one, so three elements give
    // two viewpoints.
    TempFolder::Write("script/ObserverCamera.xml", "<OBSERVER><CAMERA INDEX=\"3\" POS=\"0;0;0\" TARGET=\"5;5;5\"/>"
                                                   "<CAMERA INDEX=\"3\" POS=\"0;10;0\" TARGET=\"0;0;10\"/>"
                                                   "<CAMERA INDEX=\"4\" POS=\"1;1;1\" TARGET=\"2;2;2\"/></OBSERVER>");
    // An index the file does not have. The controller is still made and has read the file, so its
    // viewpoints can be counted before a valid request follows.
    SQelEventCameraObserver unknown{0, 9};
    Send(g_EventCameraObserver, &unknown);
    auto* observer = static_cast<CQelCameraObserver*>(camera.FindController(CQelCameraObserver::kType));
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(observer->GetViewPoints().size(), 2u);
    ExpectNear(camera.GetCameraPos(), {0.0f, 0.0f, 0.0f}, "an unknown index moves nothing");
    SQelEventCameraObserver three{0, 3};
    Send(g_EventCameraObserver, &three);
    ExpectNear(camera.GetCameraPos(), {0.0f, 10.0f, 0.0f}, "the later element wins");
    // The observer does its work in one jump and leaves on the next update, handing its view over
    // to the manager as angles.
    Run(1, 0.1f);
    EXPECT_EQ(camera.FindController(CQelCameraObserver::kType), nullptr);
    // From (0, 10, 0) to (0, 0, 10) the view falls as far as it goes forward: 45 degrees, counted
    // positive downwards. It has no x part, so the yaw is 0.
    EXPECT_NEAR(camera.GetPitch(), 45.0f, 1e-3f);
    EXPECT_NEAR(camera.GetYaw(), 0.0f, 1e-3f);
}

TEST_F(CameraDirection, WithoutItsFileTheObserverEndsWithoutMovingTheCamera)
{
    // An empty folder: there is no viewpoint file to find. The controller is created but already
    // finished, and the next update removes it.
    TempFolder folder;
    SQelEventCameraObserver three{0, 3};
    Send(g_EventCameraObserver, &three);
    EXPECT_EQ(camera.FindController(CQelCameraObserver::kType)->IsFinish(), 1);
    Run(1, 0.1f);
    EXPECT_EQ(camera.FindController(CQelCameraObserver::kType), nullptr);
}

TEST_F(CameraDirection, TheTimeMachineFliesItsKeysAroundTheActorAndRestsOnTheLast)
{
    sltest::Recorder bars({&g_EventCinematicViewShow});
    std::vector<int> shown;
    bars.onMessage = [&](RWS::CMsg& msg) {
        shown.push_back(static_cast<SQelEventCinematicViewShow*>(msg.pData)->bShow);
    };
    Actor(710, {100.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}); // right = (0, 0, 1)
    SQelEventCameraTimeMachine event{CQelSobManager::Find(710)};
    Send(g_EventCameraTimeMachine, &event);
    Send(g_EventCameraTimeMachine, &event);
    EXPECT_EQ(shown, std::vector<int>{1}) << "a second request is dropped";
    struct Case {
        int frames;
        RwV3d pos, lookAt;
    };
    // Positions to expect around the actor at x = 100. The last two rows are equal because the
    // camera rests on its final key once the flight is over.
    const Case cases[] = {
        {1, {110.895f, 5.08f, -7.848f}, {100.0f, 1.982f, 0.0f}},       // at 0 s
        {130, {116.413f, 4.017f, -17.172f}, {96.218f, 11.239f, 0.0f}}, // 13 s: the last key
        {50, {116.413f, 4.017f, -17.172f}, {96.218f, 11.239f, 0.0f}},
    };
    // An update of no length puts the camera on its first key without letting time pass.
    camera.Update(0.0f);
    for (const Case& c : cases) {
        // One frame of a row is held back until after its check, so the checks fall at 0 s, at
        // 13.0 s and at 18.0 s. Running all the frames first would shift the first check off 0 s.
        Run(c.frames - 1, 0.1f);
        ExpectNear(camera.GetCameraPos(), c.pos, "position", 2e-2f);
        ExpectNear(camera.GetLookAt(), c.lookAt, "look-at", 2e-2f);
        camera.Update(0.1f);
    }
    CQelSLEventGenerator::CameraControlDelete(CQelCameraTimeMachineController::kType);
    Run(1, 0.1f);
    EXPECT_EQ(camera.FindController(CQelCameraTimeMachineController::kType), nullptr);
    // Hidden by the deletion's Exit and again by the removal's.
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 0}));
}

TEST_F(CameraDirection, AnArrivalEndedBeforeItShowedRestoresTheDefaultFieldOfView)
{
    // Deliberately not 60: the end of the arrival sets the default, not the value that was in
    // force when it began.
    application.SetCalcFov(45.0f);
    SQelEventCameraTimeMachineArrive start{1, nullptr};
    Send(g_EventCameraTimeMachineArrive, &start);
    Run(2, 0.1f); // no avatar: it never shows
    SQelEventCameraTimeMachineArrive end{0, nullptr};
    Send(g_EventCameraTimeMachineArrive, &end);
    Run(1, 0.1f);
    EXPECT_NEAR(application.GetFov(), 60.0f, 1e-3f);
    // The end request is worked off in one update and the controller is removed in the one after.
    Run(1, 0.1f);
    EXPECT_EQ(camera.FindController(CQelCameraTimeMachineArriveController::kType), nullptr);
}

TEST_F(CameraDirection, TheKnockDownCameraSnapsToItsMinimumDistanceAndBlursForHalfASecond)
{
    Actor(720, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 2.0f); // look height 0.9, minimum 4
    const RwV3d near{0.0f, 0.9f, 2.0f};                       // closer than the minimum already
    camera.SetCameraPos(&near);
    SQelEventCameraKnockDownMatrix event{CQelSobManager::Find(720), 1.0f};
    Send(g_EventCameraKnockDownMatrix, &event);
    // The collision check is off from the request on and comes back when the controller is
    // removed.
    EXPECT_EQ(camera.IsCollisionCheck(), 0);
    Run(1, 0.1f);
    // The camera stood at z = 2 in front of the actor. It keeps that direction and is pushed out
    // to 4.
    ExpectNear(camera.GetCameraPos(), {0.0f, 0.9f, 4.0f}, "out to the minimum distance");
    // The look point is 100 units from the camera through the actor: 4 - 100 = -96.
    ExpectNear(camera.GetLookAt(), {0.0f, 0.9f, -96.0f}, "looking at the actor");
    Run(5, 0.1f);
    // A single entry after six updates: the blur is switched on once, not sent again per frame.
    // The next update adds the entry that switches it off.
    EXPECT_EQ(application.blurs, (std::vector<std::pair<int, float>>{{1, 0.3f}}));
    Run(1, 0.1f);
    EXPECT_EQ(application.blurs.back(), (std::pair<int, float>{0, 0.0f}));
    Run(3, 0.1f); // the life time of 1 s runs out
    EXPECT_EQ(camera.FindController(CQelCameraKnockDownMatrixController::kType), nullptr);
    EXPECT_EQ(camera.IsCollisionCheck(), 1);
}

TEST_F(CameraDirection, TheFirstPersonCameraGlidesToTheEyesAndTurnsTwoDegreesAnUpdate)
{
    struct Case {
        unsigned int animation;
        float eyeY;
    };
    // Both rounds use serial 730, so the end of a round has to remove the controller and the actor
    // before the next one creates them again.
    for (const Case c : {Case{0, 1.6f}, Case{22, 2.6f}}) {
        CQelSobActor* avatar = Actor(730, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 2.0f, c.animation);
        // Created and added by hand instead of by an event, so the test keeps a pointer for
        // reading eye, yaw and pitch. AddController hands it to the manager, and the pointer is
        // good until the deletion below takes effect.
        auto* fps = new CQelCameraFPSController;
        fps->SetActiveActor(avatar);
        RwV3d start{0.0f, 0.0f, 0.0f};
        RwV3d target{0.0f, c.eyeY, 10.0f};
        fps->SetLookAtDir(start, target);
        const RwV3d from{0.0f, 5.0f, -10.0f};
        camera.SetCameraPos(&from);
        camera.AddController(fps);
        camera.CheckNormalControlPause();
        ExpectNear(fps->GetEye(), {0.0f, c.eyeY, 0.0f}, "eye of animation " + std::to_string(c.animation));
        Run(1, 0.1f);
        // The glide takes two updates of 0.1 s. Half way between heights 5 and eyeY is 2.5 + eyeY
        // / 2, for instance 3.3 for an eye at 1.6, and z goes from -10 to -5.
        ExpectNear(camera.GetCameraPos(), {0.0f, 2.5f + c.eyeY / 2.0f, -5.0f}, "half way");
        Run(1, 0.1f);
        ExpectNear(camera.GetCameraPos(), fps->GetEye(), "at the eyes");
        SQelEventKeyboardMove turn{};
        turn.byMoveFlags = 11;
        Send(g_EventKeyboardMove, &turn);
        // Three updates give 6 degrees although 1.5 s pass: the turn is counted per update and dt
        // has no part in it.
        Run(3, 0.5f);
        EXPECT_FLOAT_EQ(fps->GetYaw(), 6.0f);
        Send(g_EventKeyboardMoveStop, nullptr);
        camera.AddYaw(-10.0f); // locked: the first-person camera takes it
        // 6 - 10 = -4, which is wrapped into the range of a full turn as 356.
        EXPECT_FLOAT_EQ(fps->GetYaw(), 356.0f);
        // Far beyond the limit on purpose: the pitch stops at -89, just short of straight up or
        // down.
        camera.AddPitch(-200.0f);
        EXPECT_FLOAT_EQ(fps->GetPitch(), -89.0f);
        CQelSLEventGenerator::CameraControlDelete(CQelCameraFPSController::kType);
        // The deletion takes effect in this update, so the camera lets go of the actor before the
        // actor is deleted.
        Run(1, 0.1f);
        CQelSLEventGenerator::SobDelete(730);
    }
}

TEST_F(CameraDirection, TheBusCameraSwingsBehindTheBusIgnoringDragsWhileItStarts)
{
    CQelSobActor* bus = Actor(740, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    LookAlong({0.0f, 0.0f, 1.0f});
    camera.SetActiveActor(bus);
    SQelEventCameraBus event{bus};
    Send(g_EventCameraBus, &event);
    // The bus brings its own field of view and minimum distance. Both are checked again at the
    // end, when 60 and 3.5 have to be back.
    EXPECT_EQ(application.GetFov(), 75.0f);
    EXPECT_FLOAT_EQ(camera.GetMinDist(), 20.0f);
    camera.UserCameraControlEnable(1);
    auto* first = static_cast<CQelCameraBusController*>(camera.FindController(CQelCameraBusController::kType));
    EXPECT_EQ(first->GetState(), CQelCameraBusController::BUS_START) << "a drag while starting is ignored";
    // 1.5 s are enough for the swing: the distance has settled at 25 and the state has moved on
    // from start to trace.
    Run(15, 0.1f);
    EXPECT_NEAR(camera.GetDist(), 25.0f, 1e-3f);
    EXPECT_EQ(first->GetState(), CQelCameraBusController::BUS_TRACE);
    EXPECT_NEAR(first->GetTraceDuration(), 0.5f, 1e-4f) << "already behind: under 10 degrees to go";
    camera.UserCameraControlEnable(1);
    EXPECT_EQ(first->GetState(), CQelCameraBusController::BUS_USER);
    // Letting go does not return to tracing at once: the user state lasts a while, and 0.8 s later
    // the camera is tracing again.
    camera.UserCameraControlEnable(0);
    Run(8, 0.1f);
    EXPECT_EQ(first->GetState(), CQelCameraBusController::BUS_TRACE) << "0.8 s after the release";
    CQelSLEventGenerator::CameraControlDelete(CQelCameraBusController::kType);
    // Removes the controller; the pointer in first must not be used after this update.
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(camera.GetMinDist(), 3.5f);
    EXPECT_EQ(application.GetFov(), 60.0f);
    EXPECT_EQ(camera.FindController(CQelCameraBusController::kType), nullptr);
}

TEST_F(CameraDirection, TheTutorialCameraEndsAtOnceOnAnUnknownTargetAndTurnsTowardsAPlace)
{
    // No actor has serial 55, so the camera has nothing to turn to and is gone after one update.
    SQelEventTLPlayCamera npc{1, 55, {0.0f, 0.0f, 0.0f}};
    Send(g_EventTLPlayCamera, &npc);
    Run(1, 0.1f);
    EXPECT_EQ(camera.FindController(CQelCameraTutorialController::kType), nullptr);

    CQelSobActor* avatar = Actor(750, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    LookAlong({0.0f, 0.0f, 1.0f});
    auto* tutorial = new CQelCameraTutorialController;
    tutorial->SetActiveActor(avatar);
    RwV3d place{10.0f, 0.0f, 0.0f};
    tutorial->SetData(CQelCameraTutorialController::TARGET_PLACE, 0, place);
    camera.AddController(tutorial);
    camera.CheckNormalControlPause();
    float last = tutorial->GetCurrYaw();
    for (int i = 0; i < 3; ++i) {
        Run(1, 0.1f);
        // The frame is turned by hand to the yaw just reached, so the next update starts from the
        // current view and not from the one at the beginning.
        LookAlong(qelcamera::AtOf(0.0f, camera.GetYaw()));
        EXPECT_GT(tutorial->GetCurrYaw(), last) << "turning towards +x";
        last = tutorial->GetCurrYaw();
    }
    // Long enough for the turn to finish. The place lies on +x seen from the avatar, which is yaw
    // 90.
    Run(30, 0.1f);
    EXPECT_NEAR(camera.GetYaw(), 90.0f, 1.0f);
}

TEST_F(CameraDirection, WithAFirstPersonCameraQueuedTheTutorialTurnGoesIntoItsAngles)
{
    CQelSobActor* avatar = Actor(760, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    LookAlong({0.0f, 0.0f, 1.0f});
    // The first-person camera goes in before the tutorial camera, so it is already queued when the
    // tutorial makes its first step.
    auto* fps = new CQelCameraFPSController;
    fps->SetActiveActor(avatar);
    camera.AddController(fps);
    auto* tutorial = new CQelCameraTutorialController;
    tutorial->SetActiveActor(avatar);
    RwV3d place{10.0f, 0.0f, 0.0f};
    tutorial->SetData(CQelCameraTutorialController::TARGET_PLACE, 0, place);
    camera.AddController(tutorial);
    camera.CheckNormalControlPause();
    const float yaw = camera.GetYaw();
    Run(1, 0.1f);
    EXPECT_NEAR(fps->GetYaw(), tutorial->GetCurrYaw(), 1e-3f) << "the step went into the first-person yaw";
    // Without this the comparison above would also hold if neither camera had turned at all.
    EXPECT_GT(fps->GetYaw(), 0.0f);
    EXPECT_FLOAT_EQ(camera.GetYaw(), yaw) << "the manager's yaw is left alone";
}

} // namespace camdirection_test
