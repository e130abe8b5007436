// CQelGameCameraManager: its life, the camera parameters and their locks,
// the controller stack and the camera messages it serves.
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "presentation/core/CQelCamera.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraBusController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDTController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDashController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraFPSController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraKnockDownMatrixController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNormalController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNpcController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraObserver.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTimeMachineArriveController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTimeMachineController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTutorialController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraWishgemController.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelFreeCameraController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCameraEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelSobCameraExplosion.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "port/basics/VyrFindFile.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "shared/maths/QelMath.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace cammanager_detail {

constexpr unsigned short kCameraPriority = 0x8000;
// The free camera is not in the queue, so a delete message with this type is handled apart, in
// ControlDeleteEventHandler.
constexpr std::uint8_t kFreeCameraType = 7;
// In seconds: it spaces the object fade check so that it does not run each frame.
constexpr float kObjectCheckPeriod = 0.2f;

// Create links this list and Destroy unlinks the same one, so the two cannot drift apart. An event
// handled in HandleEvents has to be listed here too, or this manager does not ask for it.
RWS::CEventId* const kLinkedEvents[] = {
    &g_EventCameraSmoothingMove,
    &g_EventCameraShake,
    &g_EventCameraDash,
    &g_EventCameraNpc,
    &g_EventCameraWGM,
    &g_EventCameraDTClear,
    &g_EventCameraDTSplineNode,
    &g_EventCameraFree,
    &g_EventZRXScatter,
    &g_EventCameraTimeMachine,
    &g_EventCameraExplosion,
    &g_EventCameraTimeMachineArrive,
    &g_EventCameraKnockDownMatrix,
    &g_EventCameraFPS,
    &g_EventCameraBus,
    &g_EventTLPlayCamera,
    &g_EventCameraControlDelete,
    &g_EventKeyboardMove,
    &g_EventKeyboardMoveStop,
    &g_EventCameraObserver,
};

// Adds or takes a single turn: 370 becomes 10 and -30 becomes 330. The result lies in [0, 360) for
// input from -360 up to, but not including, 720, so callers pass a wrapped yaw plus less than one
// turn.
float WrapYaw(float yaw)
{
    if (yaw >= 360.0f)
        yaw -= 360.0f;
    if (yaw < 0.0f)
        yaw += 360.0f;
    return yaw;
}

} // namespace cammanager_detail

// Only publishes the manager; the standing controllers and message links come with Create.
CQelGameCameraManager::CQelGameCameraManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "CQelGameCameraManager::CQelGameCameraManager");
    m_pInstance = this;
}

CQelGameCameraManager::~CQelGameCameraManager()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
    // Nothing is left when Destroy ran; a manager never created owns nothing either.
    DeleteQueue();
    delete m_pNormalController;
    delete m_pFreeController;
}

int CQelGameCameraManager::Create()
{
    m_iStandingMode = 0;
    // Deleting first lets Create run again without leaking the former pair; on the first run the
    // pointers are null and delete does nothing.
    delete m_pNormalController;
    m_pNormalController = new CQelCameraNormalController;
    delete m_pFreeController;
    m_pFreeController = new CQelFreeCameraController;
    // An alias of one of the two standing controllers, never an owner: it is not deleted itself,
    // and it must be reset whenever its target is freed.
    m_pActiveController = m_pNormalController;
    for (RWS::CEventId* id : cammanager_detail::kLinkedEvents)
        LinkMsg(*id, nullptr, cammanager_detail::kCameraPriority);
    return 1;
}

void CQelGameCameraManager::Destroy()
{
    // Messages are unlinked before the controllers go, so no camera event is asked for while they
    // are being torn down.
    for (RWS::CEventId* id : cammanager_detail::kLinkedEvents)
        UnLinkMsg(*id);
    DeleteQueue();
    delete m_pNormalController;
    m_pNormalController = nullptr;
    delete m_pFreeController;
    m_pFreeController = nullptr;
    m_pActiveController = nullptr;
}

// Frees the queued controllers without calling their Exit(), unlike the removal in Update. The
// active controller is not in this list and is not touched.
void CQelGameCameraManager::DeleteQueue()
{
    for (CQelCameraController* controller : m_listController)
        delete controller;
    m_listController.clear();
}

RwCamera* CQelGameCameraManager::GetEngineCamera() const
{
    return m_pCamera ? m_pCamera->GetCamera() : nullptr;
}

// One camera frame: the standing controller runs first, then the queue in order, so a later
// controller can overwrite what an earlier one set. Position and look-at are then taken with the
// frame's offsets, put through collision if allowed, and given to the engine. Without an
// application camera nothing runs, so queued controllers neither advance nor leave.
void CQelGameCameraManager::Update(float elapsed)
{
    if (!m_pCamera)
        return;
    int collisionAllowed = 1;
    int interpAllowed = 1;
    if (m_pActiveController) {
        m_pActiveController->Update(elapsed);
        collisionAllowed = m_pActiveController->IsCollisionCheck();
    }
    bool removed = false;
    for (auto it = m_listController.begin(); it != m_listController.end();) {
        CQelCameraController* controller = *it;
        // A suspended controller is not updated and has no say on collision or interpolation, but
        // it is still removed below once it is finished.
        if (!controller->IsSuspend()) {
            // The flags are read before the update, so a controller that finishes in this frame
            // still has its say for it.
            if (!controller->IsCollisionCheck())
                collisionAllowed = 0;
            if (!controller->IsInterpCheck())
                interpAllowed = 0;
            controller->Update(elapsed);
        }
        if (controller->IsFinish()) {
            // Exit() comes before the delete, and erase hands back the next element, so the loop
            // goes on without using the freed entry.
            controller->Exit();
            delete controller;
            it = m_listController.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // Checked once, after the loop: when the last pausing controller has left, the standing one
    // becomes active again and gets its first Update in the next frame.
    if (removed)
        CheckNormalControlPause();

    // The offsets go into local copies, so a shake never builds up in the stored camera position.
    RwV3d position = m_vCameraPos + m_vPosOffset;
    RwV3d lookAt = m_vLookAt + m_vLookAtOffset;
    RwCamera* engine = GetEngineCamera();
    // Collision needs the manager's own switch and the consent of the active controller and of
    // each queued one not suspended. For interpolation only the queued ones are asked.
    if (m_bCollisionCheck && collisionAllowed)
        CollisionStep(engine, elapsed, position, lookAt, m_bInterpolation && interpAllowed);
    OrientEngineCamera(engine, position, lookAt);

    m_fObjCheckTime += elapsed;
    // The timer restarts from zero and drops the excess, so checks lie more than 0.2 s apart: with
    // frames of 0.06 s it fires on the fourth, at 0.24. It restarts even when the fade check is
    // off.
    if (m_fObjCheckTime > cammanager_detail::kObjectCheckPeriod) {
        if (m_bObjFadeCheck)
            CollisionObj();
        m_fObjCheckTime = 0.0f;
    }
    // The offsets hold for one frame and have to be added anew for the next.
    m_vPosOffset = {0.0f, 0.0f, 0.0f};
    m_vLookAtOffset = {0.0f, 0.0f, 0.0f};
}

void CQelGameCameraManager::OrientEngineCamera(RwCamera* engine, const RwV3d& position, const RwV3d& lookAt)
{
    RwV3d dir = lookAt - position;
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // With the camera on its look-at point there is no direction, and the division below would be
    // by zero; the engine camera keeps its last view.
    if (length == 0.0f)
        return;
    dir = dir / length;
    // Looking along the up reference leaves no side axis: keep last frame's view.
    const float along = dir.x * m_vUp.x + dir.y * m_vUp.y + dir.z * m_vUp.z;
    // For a unit up vector, 0.9999 is the cosine of about 0.8 degrees: closer than that to
    // straight up or down, the view is left alone.
    if (std::fabs(along) < 0.9999f)
        API_PL_CameraLookAt(engine, &position, &lookAt, &m_vUp, m_fRoll);
}

// Decides whether a standing controller runs beside the queue, and has to be called after the
// queue changes. One queued controller with the pause flag is enough to switch it off, even if
// that controller is suspended or finished, since only the flag is looked at.
void CQelGameCameraManager::CheckNormalControlPause()
{
    for (CQelCameraController* controller : m_listController) {
        if (controller->GetControlFlags() & CAMERA_CONTROL_PAUSE_NORMAL) {
            m_pActiveController = nullptr;
            return;
        }
    }
    // A standing controller that is already running is left alone, so UpdateData is called only on
    // a return from a pause.
    if (m_pActiveController)
        return;
    m_pActiveController = StandingController();
    if (!m_pActiveController)
        return;
    // A zero flag holds for one return: it is passed on here, then set back to 1, so the next
    // return refreshes the controller's data again.
    m_pActiveController->UpdateData(m_bEnableUpdateData);
    if (!m_bEnableUpdateData)
        m_bEnableUpdateData = 1;
}

// Mode 0 is the normal camera, 1 the free one; for any other value there is none, and callers have
// to bear the null.
CQelCameraController* CQelGameCameraManager::StandingController() const
{
    if (m_iStandingMode == 0)
        return m_pNormalController;
    return m_iStandingMode == 1 ? m_pFreeController : nullptr;
}

// One controller without the lock bit is enough to unlock. If the normal camera runs without the
// bit, a queued one that sets it changes nothing; once the normal camera is paused, that same
// controller locks the value. With no active controller and an empty queue the answer is locked.
bool CQelGameCameraManager::IsUnlocked(std::uint8_t lockBit) const
{
    if (m_pActiveController && !(m_pActiveController->GetControlFlags() & lockBit))
        return true;
    for (CQelCameraController* controller : m_listController)
        if (!controller->IsSuspend() && !(controller->GetControlFlags() & lockBit))
            return true;
    return false;
}

// Under a lock the value is dropped, not kept for later. The distance is stored as given, with no
// clamp to the minimum or maximum here.
void CQelGameCameraManager::SetDist(float dist)
{
    if (IsUnlocked(CAMERA_CONTROL_LOCK_DIST))
        m_fDist = dist;
}

void CQelGameCameraManager::SetPitch(float pitch)
{
    if (!IsUnlocked(CAMERA_CONTROL_LOCK_ROTATE))
        return;
    if (pitch < m_fMinPitch)
        pitch = m_fMinPitch;
    // The upper limit is applied last, so it wins if the limits ever cross.
    if (pitch > m_fMaxPitch)
        pitch = m_fMaxPitch;
    m_fPitch = pitch;
}

void CQelGameCameraManager::SetYaw(float yaw)
{
    if (IsUnlocked(CAMERA_CONTROL_LOCK_ROTATE))
        m_fYaw = cammanager_detail::WrapYaw(yaw);
}

// Under a lock the first-person camera takes the turn.
void CQelGameCameraManager::AddPitch(float delta)
{
    // SetPitch tests the lock again and clamps, so a turn past the limit stops at it.
    if (IsUnlocked(CAMERA_CONTROL_LOCK_ROTATE))
        SetPitch(m_fPitch + delta);
    else if (auto* fps = static_cast<CQelCameraFPSController*>(FindController(CQelCameraFPSController::kType)))
        fps->AddPitch(delta);
}

void CQelGameCameraManager::AddYaw(float delta)
{
    // The sum goes through the wrap: 350 plus 20 is stored as 10.
    if (IsUnlocked(CAMERA_CONTROL_LOCK_ROTATE))
        SetYaw(m_fYaw + delta);
    else if (auto* fps = static_cast<CQelCameraFPSController*>(FindController(CQelCameraFPSController::kType)))
        fps->AddYaw(delta);
}

// Zoom goes to the controllers and not to the stored distance, so the distance lock is not
// consulted here. Suspended ones are skipped.
void CQelGameCameraManager::ZoomInOut(float delta)
{
    if (m_pActiveController)
        m_pActiveController->ZoomInOut(delta);
    for (CQelCameraController* controller : m_listController)
        if (!controller->IsSuspend())
            controller->ZoomInOut(delta);
}

void CQelGameCameraManager::SetHeightRatioBonus(float value)
{
    // The bonus is scaled before it is handed over: a value of 5 becomes 0.3. Only the normal
    // controller takes it, so before Create the call has no effect.
    if (m_pNormalController)
        m_pNormalController->SetHeightBonus(value * 0.06f);
}

void CQelGameCameraManager::SetFov(float degrees)
{
    // Setting the angle without a camera is treated as a caller's error and asserts, while GetFov
    // quietly answers 0 in the same case.
    if (!m_pCamera) {
        RWS_ASSERT(false, "CQelGameCameraManager::SetFov => camera instance is invalid");
        return;
    }
    m_pCamera->SetCalcFov(degrees);
}

float CQelGameCameraManager::GetFov() const
{
    return m_pCamera ? m_pCamera->GetFov() : 0.0f;
}

void CQelGameCameraManager::SetEnableBlur(int enable, float fadeTime)
{
    if (m_pCamera)
        m_pCamera->SetEnableBlur(enable, fadeTime);
}

// Read from the engine camera's frame, so it is the view last given to the engine and not one set
// since. Without a camera or frame it is the zero vector, which callers must not normalise.
RwV3d CQelGameCameraManager::GetCameraDir() const
{
    RwCamera* engine = GetEngineCamera();
    RwFrame* frame = engine ? RwCameraGetFrame(engine) : nullptr;
    return frame ? RwFrameGetMatrix(frame)->at : RwV3d{0.0f, 0.0f, 0.0f};
}

void CQelGameCameraManager::AddCameraPosOffset(const RwV3d& offset)
{
    m_vPosOffset += offset;
}

void CQelGameCameraManager::AddLookAtOffset(const RwV3d& offset)
{
    m_vLookAtOffset += offset;
}

// Starts the view afresh for a new actor: pitch 10, no roll, and the yaw taken from the way the
// actor faces. These are written directly, past the locks that SetPitch and SetYaw obey. The
// pointer is kept but not owned, so it has to be replaced or set to null before the actor goes;
// null gives yaw 0.
void CQelGameCameraManager::SetActiveActor(const CQelSobActor* actor)
{
    m_pActor = actor;
    m_fPitch = 10.0f;
    m_fYaw = 0.0f;
    m_fRoll = 0.0f;
    if (actor) {
        const RwV3d dir = actor->GetDirection();
        m_fYaw = CQelMath::LineToAngleY(&dir);
    }
    // Both standing controllers are told, not just the active one, so a later switch between them
    // finds the right actor.
    if (m_pNormalController)
        m_pNormalController->SetActiveActor(actor);
    if (m_pFreeController)
        m_pFreeController->SetActiveActor(actor);
    for (CQelCameraController* controller : m_listController)
        controller->SetActiveActor(actor);
}

void CQelGameCameraManager::ResetCamera()
{
    if (m_pActiveController)
        m_pActiveController->ResetCamera();
    for (CQelCameraController* controller : m_listController)
        controller->ResetCamera();
    RwCamera* engine = GetEngineCamera();
    if (!engine)
        return;
    // Places the camera at once from what the controllers have just reset, without the collision
    // step or any wait for the next Update.
    const RwV3d position = m_vCameraPos + m_vPosOffset;
    const RwV3d lookAt = m_vLookAt + m_vLookAtOffset;
    API_PL_CameraLookAt(engine, &position, &lookAt, &m_vUp, m_fRoll);
    // The offsets were used in this placement; left standing, they would be applied again in the
    // next Update.
    m_vPosOffset = {0.0f, 0.0f, 0.0f};
    m_vLookAtOffset = {0.0f, 0.0f, 0.0f};
}

void CQelGameCameraManager::SetCaptureScreenShot()
{
    if (!m_pCamera)
        return;
    // Made ready on each call, so the folder need not exist beforehand.
    VyrCreateDirectory("./ScreenShot", nullptr);
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    // The cast bounds each number to 65535, five digits at most, so the name stays far below the
    // 256 characters of the buffer.
    const auto part = [](int value) { return static_cast<std::uint16_t>(value); };
    char name[256];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The name is exact to
    // the second, so two pictures within one second share it.
    std::snprintf(name, sizeof name, "./ScreenShot/%d-%02d-%02d-%02d-%02d-%02d.bmp", part(local.tm_year + 1900),
                  part(local.tm_mon + 1), part(local.tm_mday), part(local.tm_hour), part(local.tm_min),
                  part(local.tm_sec));
    RwCamera* engine = m_pCamera->GetMainCamera();
    if (!engine)
        return;
    // Departure [screenshot-announced-when-written]: a picture that could not be written is logged and
    // not announced, so the player is not told of a file that is not there.
    if (!API_PL_RasterSaveImage(engine->frameBuffer, name)) {
        RWS_WARNING(false, "Screenshot not written: " << name);
        return;
    }
    CQelSLEventGenerator::ActionScreenShot(name);
}

void CQelGameCameraManager::EnableUpdateData(int enable)
{
    m_bEnableUpdateData = enable;
    // Switching the refresh off also stops smoothing in the running controllers; switching it on
    // does not start smoothing again.
    if (!enable)
        MoveSmoothing(0);
}

// Unlike ZoomInOut this reaches suspended controllers too. A standing controller that is not
// active at the time does not hear of it.
void CQelGameCameraManager::MoveSmoothing(int enable)
{
    if (m_pActiveController)
        m_pActiveController->MoveSmoothing(enable);
    for (CQelCameraController* controller : m_listController)
        controller->MoveSmoothing(enable);
}

void CQelGameCameraManager::UserCameraControlEnable(int enable)
{
    if (m_pActiveController)
        m_pActiveController->UserCameraControlEnable(enable);
    for (CQelCameraController* controller : m_listController)
        controller->UserCameraControlEnable(enable);
}

// Takes ownership: the controller is deleted by Update when finished, or by DeleteQueue. Enter()
// runs before it is in the list, so FindController does not find it from there. The pause is not
// rechecked, so the caller has to follow with CheckNormalControlPause.
void CQelGameCameraManager::AddController(CQelCameraController* controller)
{
    controller->Enter();
    m_listController.push_back(controller);
}

// The usual way in. The actor and data have to be set on the controller beforehand, because
// Enter() runs inside this call.
void CQelGameCameraManager::Queue(CQelCameraController* controller)
{
    AddController(controller);
    CheckNormalControlPause();
}

// Finds the first of its type in queue order, including one already finished and waiting for
// Update to erase it. The standing controllers are not searched.
CQelCameraController* CQelGameCameraManager::FindController(std::uint8_t type) const
{
    for (CQelCameraController* controller : m_listController)
        if (controller->GetType() == type)
            return controller;
    return nullptr;
}

// Passes over finished controllers, for callers who want to hand over work that must outlast this
// frame.
CQelCameraController* CQelGameCameraManager::FindLiveController(std::uint8_t type) const
{
    for (CQelCameraController* controller : m_listController)
        if (controller->GetType() == type && !controller->IsFinish())
            return controller;
    return nullptr;
}

// Asks the controllers to leave but does not take them out, which is Update's task once IsFinish()
// holds. Update calls Exit() again at that point, so a controller's Exit() has to bear being
// called twice.
void CQelGameCameraManager::ExitControllers(std::uint8_t type)
{
    for (CQelCameraController* controller : m_listController)
        if (controller->GetType() == type)
            controller->Exit();
}

void CQelGameCameraManager::AddSinExplosionAlgorithm_XAxis(unsigned int layer, float duration, float frequency,
                                                           float phase, float amplitude, float decay)
{
    // Waves belong to the explosion camera's life: with none queued the call does nothing. The Y
    // and Z versions work the same way.
    if (auto* explosion = dynamic_cast<CQelSobCameraExplosion*>(FindController(CQelSobCameraExplosion::kType)))
        explosion->AddSinExplosionAlgorithm_X(layer, duration, frequency, phase, amplitude, decay);
}

void CQelGameCameraManager::AddSinExplosionAlgorithm_YAxis(unsigned int layer, float duration, float frequency,
                                                           float phase, float amplitude, float decay)
{
    if (auto* explosion = dynamic_cast<CQelSobCameraExplosion*>(FindController(CQelSobCameraExplosion::kType)))
        explosion->AddSinExplosionAlgorithm_Y(layer, duration, frequency, phase, amplitude, decay);
}

void CQelGameCameraManager::AddSinExplosionAlgorithm_ZAxis(unsigned int layer, float duration, float frequency,
                                                           float phase, float amplitude, float decay)
{
    if (auto* explosion = dynamic_cast<CQelSobCameraExplosion*>(FindController(CQelSobCameraExplosion::kType)))
        explosion->AddSinExplosionAlgorithm_Z(layer, duration, frequency, phase, amplitude, decay);
}

// Sorts messages in two groups. The first is served before the payload test, so those handlers
// have to work without pData; the second casts pData to the event's own struct and must stay below
// the test.
void CQelGameCameraManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr)
        return;
    if (msg.Id == g_EventCameraShake)
        ShakeEventHandler(msg);
    else if (msg.Id == g_EventCameraDTClear)
        DTClearEventHandler();
    else if (msg.Id == g_EventKeyboardMove || msg.Id == g_EventKeyboardMoveStop)
        KeyboardEventHandler(msg);
    else if (msg.Id == g_EventCameraFree)
        FreeCameraEventHandler(msg);
    else if (msg.Id == g_EventZRXScatter)
        ScatterEventHandler(msg);
    // A new event whose handler reads its payload belongs after this line, or a message without
    // data would be dereferenced as null.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCameraSmoothingMove)
        MoveSmoothing(static_cast<SQelEventCameraSmoothingMove*>(msg.pData)->bEnable);
    else if (msg.Id == g_EventCameraDash)
        DashEventHandler(msg);
    else if (msg.Id == g_EventCameraNpc)
        NpcEventHandler(msg);
    else if (msg.Id == g_EventCameraWGM)
        WishgemEventHandler(msg);
    else if (msg.Id == g_EventCameraExplosion)
        ExplosionEventHandler(msg);
    else if (msg.Id == g_EventCameraControlDelete)
        ControlDeleteEventHandler(msg);
    else if (msg.Id == g_EventCameraTimeMachine)
        TimeMachineEventHandler(msg);
    else if (msg.Id == g_EventCameraTimeMachineArrive)
        TimeMachineArriveEventHandler(msg);
    else if (msg.Id == g_EventCameraKnockDownMatrix)
        KnockDownEventHandler(msg);
    else if (msg.Id == g_EventCameraFPS)
        FPSEventHandler(msg);
    else if (msg.Id == g_EventCameraBus)
        BusEventHandler(msg);
    else if (msg.Id == g_EventTLPlayCamera)
        TutorialEventHandler(msg);
    else if (msg.Id == g_EventCameraObserver)
        ObserverEventHandler(msg);
}

void CQelGameCameraManager::ShakeEventHandler(RWS::CMsg&)
{
    // There is no search for a queued shake: each message adds one, and several can run at once.
    Queue(new CQelCameraShakeController);
}

void CQelGameCameraManager::FreeCameraEventHandler(RWS::CMsg&)
{
    // The free camera takes the standing place and leaves the queue as it is. It does not pass
    // through AddController, so Enter() is called by hand.
    m_iStandingMode = 1;
    m_pActiveController = StandingController();
    if (m_pActiveController)
        m_pActiveController->Enter();
}

void CQelGameCameraManager::DashEventHandler(RWS::CMsg& msg)
{
    const auto* dash = static_cast<SQelEventCameraDash*>(msg.pData);
    ExitControllers(10);    // knock-down cameras give way to the dash
    if (FindController(11)) // nor does a first-person camera take one
        return;
    const auto* actor = dynamic_cast<const CQelSobActor*>(dash->pSobObj);
    // A dash during a dash steers the queued controller to the new goal instead of queuing a
    // second one. UpdateData comes last because the actor, speed and goal have to be in place by
    // then.
    if (auto* queued = static_cast<CQelCameraDashController*>(FindController(CQelCameraDashController::kType))) {
        queued->SetActiveActor(actor);
        queued->SetDashData(dash->fSpeed, dash->vDest);
        queued->UpdateData(1);
        CheckNormalControlPause();
        return;
    }
    auto* controller = new CQelCameraDashController;
    controller->SetActiveActor(actor);
    controller->SetDashData(dash->fSpeed, dash->vDest);
    Queue(controller);
}

void CQelGameCameraManager::NpcEventHandler(RWS::CMsg& msg)
{
    // The sender is expected to have removed an earlier NPC camera first; the assert checks this.
    RWS_ASSERT(FindController(CQelCameraNpcController::kType) == nullptr,
               "CQelGameCameraManager::HandleEvents => pMsg.Id == g_EventCameraNpc");
    auto* npc = dynamic_cast<CQelSobActor*>(static_cast<SQelEventCameraNpc*>(msg.pData)->pSobObj);
    auto* controller = new CQelCameraNpcController;
    // The cast gives null when the object is not an actor, and the controller is queued all the
    // same, so it has to cope with having no actor.
    controller->SetActiveActor(npc);
    Queue(controller);
}

void CQelGameCameraManager::WishgemEventHandler(RWS::CMsg& msg)
{
    RWS_ASSERT(FindController(CQelCameraWishgemController::kType) == nullptr,
               "CQelGameCameraManager::HandleEvents => pMsg.Id == g_EventCameraWGM");
    auto* controller = new CQelCameraWishgemController;
    controller->SetActiveActor(dynamic_cast<const CQelSobActor*>(static_cast<SQelEventCameraWGM*>(msg.pData)->pSobObj));
    Queue(controller);
}

void CQelGameCameraManager::ScatterEventHandler(RWS::CMsg&)
{
    // Changes the state of a camera that is already queued; without one the message has no effect.
    if (auto* wishgem = static_cast<CQelCameraWishgemController*>(FindController(CQelCameraWishgemController::kType)))
        wishgem->ChangeState(CQelCameraWishgemController::WGM_SCATTER);
}

void CQelGameCameraManager::ExplosionEventHandler(RWS::CMsg& msg)
{
    // While one explosion camera is queued, further explosions do not get a camera or run their
    // script.
    if (FindController(CQelSobCameraExplosion::kType))
        return;
    const auto* explosion = static_cast<SQelEventCameraExplosion*>(msg.pData);
    auto* controller = new CQelSobCameraExplosion;
    controller->SetActiveActor(dynamic_cast<const CQelSobActor*>(explosion->pSobObj));
    // Queued before the script runs, so that the waves the script adds through
    // AddSinExplosionAlgorithm_XAxis and its siblings find their controller. The pause check waits
    // until the script is done, which is why Queue is not used.
    AddController(controller);
    LuaExec_ExplosionCamera(explosion->uiExplosionId);
    CheckNormalControlPause();
}

void CQelGameCameraManager::ControlDeleteEventHandler(RWS::CMsg& msg)
{
    const std::uint8_t type = static_cast<SQelEventCameraControlDelete*>(msg.pData)->byControllerType;
    if (type == cammanager_detail::kFreeCameraType) {
        // Set directly and not through CheckNormalControlPause, so UpdateData is not called and
        // the one-time m_bEnableUpdateData flag is not used up.
        m_iStandingMode = 0;
        m_pActiveController = m_pNormalController;
        return;
    }
    ExitControllers(type);
    CheckNormalControlPause();
}

namespace cammanager_detail {

const CQelSobActor* AvatarActor()
{
    return Logic_GetAvatarActor();
}

} // namespace cammanager_detail

void CQelGameCameraManager::DTClearEventHandler()
{
    // With no direction camera queued there is nothing to end, and the pause state need not be
    // looked at.
    if (!FindController(CQelCameraDTController::kType))
        return;
    ExitControllers(CQelCameraDTController::kType);
    CheckNormalControlPause();
}

void CQelGameCameraManager::TimeMachineEventHandler(RWS::CMsg& msg)
{
    // A repeated message is ignored while the first camera is still queued, so its run is not
    // restarted.
    if (FindController(CQelCameraTimeMachineController::kType))
        return;
    auto* controller = new CQelCameraTimeMachineController;
    controller->SetActiveActor(
        dynamic_cast<const CQelSobActor*>(static_cast<SQelEventCameraTimeMachine*>(msg.pData)->pSobObj));
    Queue(controller);
}

void CQelGameCameraManager::TimeMachineArriveEventHandler(RWS::CMsg& msg)
{
    const auto* arrive = static_cast<SQelEventCameraTimeMachineArrive*>(msg.pData);
    auto* queued = static_cast<CQelCameraTimeMachineArriveController*>(
        FindController(CQelCameraTimeMachineArriveController::kType));
    // One event both starts and ends this camera. An end with none queued is ignored, as is a
    // start while one runs.
    if (!arrive->bStart) {
        if (queued)
            queued->End();
        return;
    }
    if (queued)
        return;
    auto* controller = new CQelCameraTimeMachineArriveController;
    controller->SetActiveActor(dynamic_cast<const CQelSobActor*>(arrive->pSobObj));
    // Start() precedes Queue, so it runs before the controller's Enter().
    controller->Start();
    Queue(controller);
}

void CQelGameCameraManager::KnockDownEventHandler(RWS::CMsg& msg)
{
    if (FindController(CQelCameraKnockDownMatrixController::kType))
        return;
    const auto* knockDown = static_cast<SQelEventCameraKnockDownMatrix*>(msg.pData);
    auto* controller = new CQelCameraKnockDownMatrixController;
    controller->SetActiveActor(dynamic_cast<const CQelSobActor*>(knockDown->pSobObj));
    // The lifetime has to be known before Queue, which enters the controller.
    controller->SetData(knockDown->fLifeTime);
    Queue(controller);
}

void CQelGameCameraManager::FPSEventHandler(RWS::CMsg& msg)
{
    if (FindController(CQelCameraFPSController::kType))
        return;
    auto* fps = static_cast<SQelEventCameraFPS*>(msg.pData);
    auto* controller = new CQelCameraFPSController;
    // The first-person view is tied to the avatar; the message brings only the two look
    // directions.
    controller->SetActiveActor(cammanager_detail::AvatarActor());
    controller->SetLookAtDir(fps->vCurrLookAt, fps->vTargetLookAt);
    Queue(controller);
}

void CQelGameCameraManager::BusEventHandler(RWS::CMsg& msg)
{
    // Unlike most cameras here this one is not looked up first, so each message queues another.
    auto* controller = new CQelCameraBusController;
    controller->SetActiveActor(static_cast<SQelEventCameraBus*>(msg.pData)->pBus);
    Queue(controller);
}

void CQelGameCameraManager::TutorialEventHandler(RWS::CMsg& msg)
{
    // A running tutorial camera is left to finish; a second request is dropped and its data with
    // it.
    if (FindController(CQelCameraTutorialController::kType))
        return;
    auto* tutorial = static_cast<SQelEventTLPlayCamera*>(msg.pData);
    auto* controller = new CQelCameraTutorialController;
    controller->SetActiveActor(cammanager_detail::AvatarActor());
    controller->SetData(tutorial->uiType, tutorial->uiTblIdx, tutorial->vLoc);
    Queue(controller);
}

void CQelGameCameraManager::ObserverEventHandler(RWS::CMsg& msg)
{
    const auto* observer = static_cast<SQelEventCameraObserver*>(msg.pData);
    // One observer is kept and reused: the first message queues it, and later ones just give it a
    // new index.
    auto* queued = static_cast<CQelCameraObserver*>(FindController(CQelCameraObserver::kType));
    if (!queued) {
        queued = new CQelCameraObserver;
        AddController(queued);
    }
    CheckNormalControlPause();
    // Called for new and reused observers alike, and for a new one after Enter(), so the index is
    // not overwritten by what Enter() sets up.
    queued->SetIndex(observer->iType, observer->iIndex);
}

void CQelGameCameraManager::KeyboardEventHandler(RWS::CMsg& msg)
{
    // Movement keys matter here to the first-person camera alone; without one queued they are
    // ignored.
    if (auto* fps = static_cast<CQelCameraFPSController*>(FindController(CQelCameraFPSController::kType)))
        fps->HandleEvents(msg);
}

int CQelGameCameraManager::IsActiveFreeCamera() const
{
    // The null test comes first because before Create both pointers are null and would compare
    // equal.
    return m_pActiveController && m_pActiveController == m_pFreeController ? 1 : 0;
}

void CQelGameCameraManager::FreeCameraMove(unsigned int direction, float speed)
{
    // A speed of exactly 0 means the shared speed, so it cannot be used to stand still. While
    // another camera is active the move is ignored.
    if (IsActiveFreeCamera())
        m_pFreeController->Move(direction, speed == 0.0f ? CQelFreeCameraController::m_fMoveSpeed : speed);
}

float CQelGameCameraManager::FreeCameraGetMoveSpeed() const
{
    return CQelFreeCameraController::m_fMoveSpeed;
}

void CQelGameCameraManager::FreeCameraSetMoveSpeed(float speed)
{
    // The speed is static in the controller class, so it outlives the controller and still holds
    // after Destroy and a new Create.
    CQelFreeCameraController::m_fMoveSpeed = speed;
}

// Picks who takes a scripted step: a live observer if the caller prefers one, else the live
// direction camera, else a new one. It never returns null. A new controller is added without a
// pause check, so each caller follows with CheckNormalControlPause.
CQelCameraDTController* CQelGameCameraManager::DTTarget(bool preferObserver)
{
    if (preferObserver)
        if (auto* observer = static_cast<CQelCameraObserver*>(FindLiveController(CQelCameraObserver::kType)))
            return observer;
    // Departure [direction-node-skips-leaving-controller]: a controller told to exit goes this frame and
    // its steps would go with it, so a new step goes to a live controller or a new one.
    if (auto* direction = static_cast<CQelCameraDTController*>(FindLiveController(CQelCameraDTController::kType)))
        return direction;
    auto* direction = new CQelCameraDTController;
    // Handed over when the controller is made; a later change of the flag does not reach one
    // already queued. It is set before AddController so that Enter() finds it.
    direction->SetAttributeRestore(m_bDTAttributeRestore);
    AddController(direction);
    return direction;
}

void CQelGameCameraManager::AddDTSoftActorDistNode(unsigned int actor, float heightFactor, float pitch, float yawOffset,
                                                   float distance, float lifeTime, RwV3d lookAt, SQelCinematicEcho echo)
{
    // The pattern of all the step calls below: find or make the target, pass the step on with the
    // attach flag as it stands now, then recheck the pause. A later change of the flag does not
    // alter steps already added.
    DTTarget(false)->AddDTSoftActorDistNode(actor, heightFactor, pitch, yawOffset, distance, lifeTime, lookAt,
                                            m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSoftActorDynamicLookAtDistNode(unsigned int actor, float heightFactor, float pitch,
                                                                float yawOffset, float distance, float lifeTime,
                                                                SQelCinematicEcho echo)
{
    DTTarget(false)->AddDTSoftActorDynamicLookAtDistNode(actor, heightFactor, pitch, yawOffset, distance, lifeTime,
                                                         m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSoftCurrentRotateX(float target, float rotateTime, float lifeTime,
                                                    SQelCinematicEcho echo)
{
    DTTarget(false)->AddDTSoftCurrentRotateX(target, rotateTime, lifeTime, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSoftCurrentRotateY(float target, float rotateTime, float lifeTime,
                                                    SQelCinematicEcho echo)
{
    DTTarget(false)->AddDTSoftCurrentRotateY(target, rotateTime, lifeTime, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSoftCurrentRotateZ(float target, float rotateTime, float lifeTime,
                                                    SQelCinematicEcho echo)
{
    DTTarget(false)->AddDTSoftCurrentRotateZ(target, rotateTime, lifeTime, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSoftCurrentFov(float targetFov, float duration, SQelCinematicEcho echo)
{
    DTTarget(false)->AddDTSoftCurrentFov(targetFov, duration, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSoftPauseNode(float pauseTime, int hold, SQelCinematicEcho echo)
{
    DTTarget(false)->AddDTSoftPauseNode(pauseTime, hold, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSplineSelfNode(RwV3d position, float pitch, float yaw, float roll, const char* spline,
                                                SQelCinematicEcho echo)
{
    // Prefers a live observer, as do the three calls below that place the spline by an actor's
    // position or a given one. The other steps go to the direction camera even while an observer
    // is queued.
    DTTarget(true)->AddSplineSelfNode(position, pitch, yaw, roll, spline, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSplineSelfNodeBeginActor(unsigned int actor, const char* spline,
                                                          SQelCinematicEcho echo)
{
    DTTarget(false)->AddSplineSelfNodeBeginActorRef(actor, spline, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSplineSelfNodeActor(unsigned int actor, const char* spline, SQelCinematicEcho echo)
{
    DTTarget(false)->AddSplineSelfNodeActorRef(actor, spline, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSplineCurrentDynamicLookAtNode(unsigned int lookActor, float heightFactor,
                                                                const char* spline, float minTime,
                                                                SQelCinematicEcho echo)
{
    DTTarget(false)->AddDTSplineCurrentDynamicLookAtNode(lookActor, heightFactor, spline, minTime, m_bDTNodeAttach,
                                                         echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSplineActorPositionDynamicLookAtNode(unsigned int originActor, unsigned int lookActor,
                                                                      float heightFactor, const char* spline,
                                                                      float minTime, SQelCinematicEcho echo)
{
    DTTarget(true)->AddDTSplineActorPositionDynamicLookAtNode(originActor, lookActor, heightFactor, spline, minTime,
                                                              m_bDTNodeAttach, echo);
    // Needed even when an observer took the step: the check reads the whole queue and changes
    // nothing if the state already fits.
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSplineActorPositionDyncmicLookAtCenterNode(unsigned int originActor,
                                                                            unsigned int lookActor, float heightFactor,
                                                                            const char* spline, float minTime,
                                                                            SQelCinematicEcho echo)
{
    DTTarget(true)->AddDTSplineActorPositionDynamicLookAtCenterNode(originActor, lookActor, heightFactor, spline,
                                                                    minTime, m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}

void CQelGameCameraManager::AddDTSplinePositionDynamicLookAtNode(RwV3d position, float yaw, unsigned int lookActor,
                                                                 float heightFactor, const char* spline, float minTime,
                                                                 SQelCinematicEcho echo)
{
    // The position is passed by value, so the caller's copy may change or go once the step is
    // added.
    DTTarget(true)->AddDTSplinePositionDynamicLookAtNode(position, yaw, lookActor, heightFactor, spline, minTime,
                                                         m_bDTNodeAttach, echo);
    CheckNormalControlPause();
}
