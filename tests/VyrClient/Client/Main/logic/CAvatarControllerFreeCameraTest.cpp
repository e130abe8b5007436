// While the free camera flies, the movement keys move it and not the avatar,
// and the wheel sets how fast it flies; without it the wheel zooms.
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelFreeCameraController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "engine/RwMatrixOps.h"
#include "tests/VyrClient/Client/Main/logic/AvatarControllerFixture.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/RecordingCamera.h"

#include <string>
#include <vector>

namespace {

using namespace invtest;

class FreeCameraKeysTest : public AvatarControllerFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: it starts the simulation, and with it the camera manager used below.
        AvatarControllerFixture::SetUp();
        // Builds a minimal camera by hand: the frame is its own root with an identity matrix, and
        // the engine camera is attached to it, so the camera has a transform that can be moved.
        frame.root = &frame;
        frame.object.syncFlags = rwFRAMEPRIVATEHIERARCHYSYNC;
        rwMatrixSetIdentity(&frame.modelling);
        engine.object.object.parent = &frame;
        application.SetMain(&engine);
        application.SetCalcFov(60.0f);
        // The simulation's own camera manager, made when it started.
        ASSERT_NE(CQelGameCameraManager::GetInstance(), nullptr);
        Camera().SetActiveCamera(&application);
        // The manager is shared and keeps its speed, so the value is remembered here and put back
        // in TearDown.
        speedBefore = Camera().FreeCameraGetMoveSpeed();
    }
    void TearDown() override
    {
        Camera().FreeCameraSetMoveSpeed(speedBefore);
        // The active camera is a member of this fixture, so the manager has to let go of it before
        // the fixture is destroyed, and while the simulation still runs.
        Camera().SetActiveCamera(nullptr);
        AvatarControllerFixture::TearDown();
    }
    // Switches to the free camera by message and turns it to pitch 0 and yaw 90, so that forward
    // runs along x, the axis the movement test measures. The update applies the new angles before
    // a start position is read.
    void Fly()
    {
        RWS::CMsg msg(g_EventCameraFree, nullptr);
        RWS::_SendMsg(msg);
        ASSERT_EQ(Camera().IsActiveFreeCamera(), 1);
        Camera().SetPitch(0.0f);
        Camera().SetYaw(90.0f);
        Camera().Update(0.1f);
    }
    static CQelGameCameraManager& Camera() { return *CQelGameCameraManager::GetInstance(); }
    static void Wheel(short delta) { CInputHandler::GetInstance()->MouseWheelHandler(0, delta, 10, 10); }

    RwFrame frame{};
    RwCamera engine{};
    RecordingCamera application;
    float speedBefore = 0.0f;
};

TEST_F(FreeCameraKeysTest, TheMovementKeysFlyTheFreeCameraAndLeaveTheAvatar)
{
    Fly();
    // Listens only after the flight has begun, so whatever it hears comes from the keys pressed
    // below.
    sltest::Recorder raised({&g_EventKeyboardMove, &g_EventKeyboardMoveStop});
    const RwV3d start = Camera().GetCameraPos();
    CInputHandler::GetInstance()->KeyDownHandler('W', 1);
    // The key only sets the direction; the position changes in the update.
    Camera().Update(0.1f);
    const RwV3d moved = Camera().GetCameraPos();
    EXPECT_GT(moved.x - start.x, 0.1f) << "forward, along the yaw";
    CInputHandler::GetInstance()->KeyUpHandler('W', 1);
    // Two updates pass before the resting position is read, which leaves room for the release to
    // take effect. The third one must then leave the camera where it is.
    Camera().Update(0.1f);
    Camera().Update(0.1f);
    const RwV3d stopped = Camera().GetCameraPos();
    Camera().Update(0.1f);
    EXPECT_NEAR(Camera().GetCameraPos().x, stopped.x, 1e-5f) << "the release stops it";
    EXPECT_TRUE(raised.got.empty()) << "the avatar was not asked to move";
    EXPECT_EQ(controller.GetMoveFlags(), 0);
}

TEST_F(FreeCameraKeysTest, TheWheelSetsTheFreeCamerasSpeedWithAFloor)
{
    Fly();
    Camera().FreeCameraSetMoveSpeed(0.2f);
    // The steps build on each other, so their order matters. One notch changes the speed by 0.02:
    // from 0.2 to 0.18, up to 0.22, then down to 0.16.
    const struct {
        const char* name;
        short delta;
        float speed;
    } steps[] = {
        {"a step down", -120, 0.18f}, {"a step up", 120, 0.2f}, {"another step up", 120, 0.22f},
        {"down", -120, 0.2f},         {"down", -120, 0.18f},    {"down", -120, 0.16f},
    };
    for (const auto& step : steps) {
        Wheel(step.delta);
        EXPECT_NEAR(Camera().FreeCameraGetMoveSpeed(), step.speed, 1e-5f) << step.name;
    }
    // A full step down from 0.02 would reach 0, so the floor of 0.01 takes over, and a further
    // step stays there.
    Camera().FreeCameraSetMoveSpeed(0.02f);
    Wheel(-120);
    EXPECT_NEAR(Camera().FreeCameraGetMoveSpeed(), 0.01f, 1e-6f) << "never below the floor";
    Wheel(-120);
    EXPECT_NEAR(Camera().FreeCameraGetMoveSpeed(), 0.01f, 1e-6f);

    // Back on the normal camera the wheel zooms and leaves the speed alone.
    CQelSLEventGenerator::CameraControlDelete(CQelFreeCameraController::kType);
    // Without this the last check would prove little, since the wheel would still be setting the
    // flying speed.
    ASSERT_EQ(Camera().IsActiveFreeCamera(), 0);
    Wheel(120);
    EXPECT_NEAR(Camera().FreeCameraGetMoveSpeed(), 0.01f, 1e-6f);
}

} // namespace
