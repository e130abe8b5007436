// The game camera manager: the NPC camera that the camera messages queue and
// remove, the end of NPC facing, the field of view and the data-update flag.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/RecordingCamera.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNpcController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "shared/maths/QelMath.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cstring>
#include <string>
#include <vector>

// The fixture points this global at its own generator, so packets sent by the event code land in
// the test's RecordingSender.
extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

using sltest::Recorder;
using sltest::RecordingSender;
using sltest::ReportCapture;

// Stands for the application's camera.
RecordingCamera g_standIn;
CQelCamera* const kCamera = &g_standIn;

// Each test starts with a fresh manager that has no engine camera. A test that expects Update to
// work on the queue must call SetActiveCamera first.
class CameraTest : public sltest::SLFixture
{
protected:
    void SetUp() override
    {
        SLFixture::SetUp();
        sobs.Create();
        camera.Create();
        // The old pointer has to be saved before the next line overwrites it, or TearDown could
        // not put it back.
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &generator;
    }
    // Undoes SetUp in reverse. The global goes back first because the generator is a member and
    // dies with the fixture.
    void TearDown() override
    {
        g_pSLPacketGenerator = kept;
        camera.Destroy();
        sobs.Destroy();
        SLFixture::TearDown();
    }
    CQelSob* Npc(std::uint32_t serial)
    {
        return CQelSLEventGenerator::SobNpcCreate(3, serial, {}, {0, 0, 1}, nullptr, nullptr, 0, 0);
    }
    // Tells whether at least one controller of the type is queued, not how many: two NPC cameras
    // also give 1.
    int Queued(std::uint8_t type) const { return camera.FindController(type) ? 1 : 0; }

    CQelSobManager sobs;
    CQelSLGlobal global;
    CQelGameCameraManager camera;
    RecordingSender sender;
    // Members are built in declaration order, so the sender must stay above the generator that
    // takes its address.
    CQelSLPacketGenerator generator{&sender};
    CQelSLPacketGenerator* kept = nullptr;
};

// Builds the expected packet without padding: opcode in bytes 0-1, target in bytes 2-5, facing in
// byte 6. On a little-endian machine FacingPacket(70, 1) is B6 0F 46 00 00 00 01.
std::vector<std::uint8_t> FacingPacket(std::uint32_t target, std::uint8_t facing)
{
    std::vector<std::uint8_t> packet(7);
    const std::uint16_t opcode = 4022;
    std::memcpy(packet.data(), &opcode, 2);
    std::memcpy(packet.data() + 2, &target, 4);
    packet[6] = facing;
    return packet;
}

TEST_F(CameraTest, TheNpcCameraIsQueuedUntilItsDeletionAndTheNextUpdate)
{
    camera.SetActiveCamera(kCamera);
    Npc(70);
    CQelSLEventGenerator::CameraNpc(70);
    auto* npcCamera = static_cast<CQelCameraNpcController*>(camera.FindController(3));
    ASSERT_NE(npcCamera, nullptr);
    EXPECT_EQ(npcCamera->GetNpcHandle(), 70u);
    EXPECT_EQ(npcCamera->GetControlFlags(), CAMERA_CONTROL_PAUSE_NORMAL);
    EXPECT_EQ(npcCamera->IsCollisionCheck(), 0);
    // Comparing the whole list also proves that exactly one packet went out.
    EXPECT_EQ(sender.packets, (std::vector<std::vector<std::uint8_t>>{FacingPacket(70, 1)}));
    camera.Update(0.1f);
    EXPECT_EQ(Queued(3), 1); // the NPC is still there

    CQelSLEventGenerator::CameraControlDelete(3);
    EXPECT_EQ(Queued(3), 1); // it finishes; the update removes it
    camera.Update(0.1f);
    EXPECT_EQ(Queued(3), 0);
}

TEST_F(CameraTest, ASecondNpcCameraIsReportedAndQueuedAllTheSame)
{
    Npc(71);
    CQelSLEventGenerator::CameraNpc(71);
    // Capturing starts after the first request, so the text found below belongs to the second.
    ReportCapture reports;
    CQelSLEventGenerator::CameraNpc(71);
    EXPECT_NE(reports.Text().find("CQelGameCameraManager::HandleEvents => pMsg.Id == g_EventCameraNpc"),
              std::string::npos);
    camera.SetActiveCamera(kCamera);
    // If only one of the two cameras ended, FindController(3) would still find the other after the
    // update.
    CQelSLEventGenerator::CameraControlDelete(3); // ends every NPC camera
    camera.Update(0.1f);
    EXPECT_EQ(Queued(3), 0);
}

TEST_F(CameraTest, AnNpcCameraEndsWithoutItsNpc)
{
    camera.SetActiveCamera(kCamera);
    // The controller is queued even though its target is missing, but it is already finished
    // before any update has run.
    CQelSLEventGenerator::CameraNpc(72); // no such object: ends at once
    ASSERT_EQ(Queued(3), 1);
    EXPECT_TRUE(camera.FindController(3)->IsFinish());
    camera.Update(0.1f);
    EXPECT_EQ(Queued(3), 0);

    Npc(73);
    CQelSLEventGenerator::CameraNpc(73);
    CQelSLEventGenerator::SobDelete(73);
    camera.Update(0.1f);
    EXPECT_EQ(Queued(3), 1) << "the dolly runs on";
    // The two updates add up to 0.5. Deleting the NPC alone does not end the camera; the check
    // comes when the movement is over.
    camera.Update(0.4f); // its end finds the NPC gone
    EXPECT_EQ(Queued(3), 0);
}

TEST_F(CameraTest, WithoutAnEngineCameraTheUpdateLeavesTheQueue)
{
    // Object 74 is never created, so this controller is finished from the start. It would go at
    // the next update if an engine camera were set, which makes its staying meaningful.
    CQelSLEventGenerator::CameraNpc(74);
    camera.Update(0.1f);
    EXPECT_EQ(Queued(3), 1);
}

TEST_F(CameraTest, EndingNpcFacingRemovesTheCameraAndTellsTheServer)
{
    Npc(80);
    CQelSLEventGenerator::CameraNpc(80);
    // Drops the packet with facing 1 that CameraNpc(80) has just sent, leaving only the one that
    // ends the facing.
    sender.packets.clear();
    Recorder deletes({&g_EventCameraControlDelete});
    Logic_CancelNpcFacing();
    EXPECT_EQ(sender.packets, (std::vector<std::vector<std::uint8_t>>{FacingPacket(80, 0)}));
    EXPECT_EQ(deletes.Count(g_EventCameraControlDelete), 1);
    // No update has run since the cancel, so the controller is still queued and can be asked for
    // its state.
    EXPECT_EQ(static_cast<CQelCameraNpcController*>(camera.FindController(3))->GetState(),
              CQelCameraNpcController::NPC_END);
    EXPECT_EQ(global.GetNpcFacingHandle(), 0xFFFFFFFFu);

    camera.SetActiveCamera(kCamera);
    // This update removes the ended controller, so the second half starts without an NPC camera.
    camera.Update(0.1f);
    sender.packets.clear();
    global.SetNpcFacingHandle(81);
    Logic_CancelNpcFacing(); // no NPC camera: only the record is undone
    EXPECT_TRUE(sender.packets.empty());
    // The recorder was not reset, so a count still at 1 means the second cancel raised no delete
    // event.
    EXPECT_EQ(deletes.Count(g_EventCameraControlDelete), 1);
    EXPECT_EQ(global.GetNpcFacingHandle(), 0xFFFFFFFFu);
}

// Counts the smoothing switches it is given.
class SmoothingProbe : public CQelCameraController
{
public:
    explicit SmoothingProbe(std::vector<int>& calls) : CQelCameraController(1, 0), m_calls(calls) {}
    void Update(float) override {}
    void MoveSmoothing(int enable) override { m_calls.push_back(enable); }

private:
    // Refers to a local of the test body, so the probe may record only while that test is running.
    std::vector<int>& m_calls;
};

TEST_F(CameraTest, SwitchingDataUpdatesOffStopsTheSmoothing)
{
    std::vector<int> calls;
    camera.AddController(new SmoothingProbe(calls));
    camera.EnableUpdateData(1);
    EXPECT_TRUE(calls.empty());
    camera.EnableUpdateData(0);
    EXPECT_EQ(camera.IsEnableUpdateData(), 0);
    CQelSLEventGenerator::CameraSmoothingMove(1);
    // The 0 comes from EnableUpdateData(0) and the 1 from the smoothing event, which reaches
    // controllers even while data updates are off. Enabling them earlier added nothing.
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}

TEST_F(CameraTest, TheFieldOfViewReachesTheApplicationsCamera)
{
    g_standIn.fovs.clear();
    {
        ReportCapture reports;
        camera.SetFov(60.0f);
        EXPECT_NE(reports.Text().find("CQelGameCameraManager::SetFov => camera instance is invalid"),
                  std::string::npos);
        EXPECT_TRUE(g_standIn.fovs.empty());
        // The rejected 60 is not stored either.
        EXPECT_FLOAT_EQ(camera.GetFov(), 0.0f);
    }
    camera.SetActiveCamera(kCamera);
    camera.SetFov(55.0f);
    EXPECT_EQ(g_standIn.fovs, std::vector<float>{55.0f});
    EXPECT_FLOAT_EQ(camera.GetFov(), 55.0f);
}

// Uses plain TEST because the fixture holds a manager of its own, which would already be
// registered. Construction registers the instance and destruction clears it, without Create or
// Destroy.
TEST(CameraInstance, OneManagerIsRegisteredAtATime)
{
    EXPECT_EQ(CQelGameCameraManager::GetInstance(), nullptr);
    {
        CQelGameCameraManager first;
        EXPECT_EQ(CQelGameCameraManager::GetInstance(), &first);
    }
    EXPECT_EQ(CQelGameCameraManager::GetInstance(), nullptr);
}

} // namespace

namespace {

// Records what the manager hands its controllers.
class ActorProbe : public CQelCameraController
{
public:
    explicit ActorProbe(std::vector<std::string>& calls) : CQelCameraController(2, 0), m_calls(calls) {}
    void Update(float) override {}
    // Keeps only whether an actor was passed, which is enough to tell setting from clearing.
    void SetActiveActor(const CQelSobActor* actor) override { m_calls.push_back(actor ? "actor" : "no actor"); }
    void ResetCamera() override { m_calls.push_back("reset"); }

private:
    std::vector<std::string>& m_calls;
};

} // namespace

TEST_F(CameraTest, TheActiveActorSetsTheAnglesAndReachesEveryController)
{
    std::vector<std::string> calls;
    camera.AddController(new ActorProbe(calls));
    auto* npc = dynamic_cast<CQelSobActor*>(Npc(90));
    // The cast gives null if the created object is not an actor, and npc is dereferenced below.
    ASSERT_NE(npc, nullptr);
    camera.SetActiveActor(npc);
    const RwV3d dir = npc->GetDirection();
    EXPECT_EQ(camera.GetActiveActor(), npc);
    EXPECT_FLOAT_EQ(camera.GetPitch(), 10.0f);
    EXPECT_FLOAT_EQ(camera.GetYaw(), CQelMath::LineToAngleY(&dir));
    // Clearing the actor resets the yaw to 0 and is passed on to the controllers as null.
    camera.SetActiveActor(nullptr);
    EXPECT_FLOAT_EQ(camera.GetYaw(), 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"actor", "no actor"}));
}

// Unlike Update, which leaves the queue alone without an engine camera, a reset reaches the
// controllers in both cases, hence two entries.
TEST_F(CameraTest, AResetRunsEveryControllerWithOrWithoutAnEngineCamera)
{
    std::vector<std::string> calls;
    camera.AddController(new ActorProbe(calls));
    camera.ResetCamera();
    camera.SetActiveCamera(kCamera);
    camera.ResetCamera();
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "reset"}));
}
