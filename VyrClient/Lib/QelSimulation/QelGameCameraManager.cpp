// CQelGameCameraManager: its life, the camera parameters and their locks,
// the controller stack and the camera messages it serves.
#include "VyrClient/Lib/QelSimulation/QelGameCameraManager.h"

#include "VyrClient/Lib/QelSimulation/QelCameraDashController.h"
#include "VyrClient/Lib/QelSimulation/QelCameraNormalController.h"
#include "VyrClient/Lib/QelSimulation/QelCameraNpcController.h"
#include "VyrClient/Lib/QelSimulation/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/QelCameraWishgemController.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/QelSobCameraExplosion.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "port/basics/VyrFindFile.h"
#include "presentation/QelPLApiHelpers.h"
#include "shared/maths/QelMath.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace cammanager_detail {

// Keeps one standing controller and a list of temporary ones, and turns the position and look-at
// point they work on into the engine camera's view. Messages arrive in HandleEvents, whose
// handlers build a controller and add it to the list, which may pause the standing one. Update
// then runs the controllers, deletes the finished ones, applies collision and orients the camera.
// Handlers end a controller by calling Exit and leave its deletion to Update. GetMainCamera yields
// null until both the active camera and the linked main-camera function are set.
constexpr unsigned short kCameraPriority = 0x8000;
constexpr std::uint8_t kFreeCameraType = 7;
constexpr float kObjectCheckPeriod = 0.2f;

QelCameraSetFovFn g_pfnSetFov = nullptr;
QelCameraGetFovFn g_pfnGetFov = nullptr;
QelCameraMainFn g_pfnMainCamera = nullptr;

// Create and Destroy both walk this table, so an event added here is linked and unlinked alike. It
// holds addresses, so the ids are read when those loops run, not when the table is initialised.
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

// Adds or takes off a single turn: 370 becomes 10 and -30 becomes 330. Input must lie from -360 to
// below 720 for the result to land within one turn; 800 would come out as 440.
float WrapYaw(float yaw)
{
    if (yaw >= 360.0f)
        yaw -= 360.0f;
    if (yaw < 0.0f)
        yaw += 360.0f;
    return yaw;
}

} // namespace cammanager_detail

void API_LinkSLCameraSetFov(QelCameraSetFovFn setFov)
{
    cammanager_detail::g_pfnSetFov = setFov;
}

void API_LinkSLCameraGetFov(QelCameraGetFovFn getFov)
{
    cammanager_detail::g_pfnGetFov = getFov;
}

void API_LinkSLCameraMain(QelCameraMainFn mainCamera)
{
    cammanager_detail::g_pfnMainCamera = mainCamera;
}

CQelGameCameraManager::CQelGameCameraManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "CQelGameCameraManager::CQelGameCameraManager");
    m_pInstance = this;
}

CQelGameCameraManager::~CQelGameCameraManager()
{
    // Cleared only if it still names this object, so the end of one manager cannot unregister
    // another.
    if (m_pInstance == this)
        m_pInstance = nullptr;
    // Nothing is left when Destroy ran; a manager never created owns nothing either.
    DeleteQueue();
    delete m_pNormalController;
}

int CQelGameCameraManager::Create()
{
    m_iStandingMode = 0;
    // Frees the controller of an earlier Create; on the first call the pointer is null and delete
    // does nothing.
    delete m_pNormalController;
    m_pNormalController = new CQelCameraNormalController;
    m_pActiveController = m_pNormalController;
    for (RWS::CEventId* id : cammanager_detail::kLinkedEvents)
        LinkMsg(*id, nullptr, cammanager_detail::kCameraPriority);
    return 1;
}

void CQelGameCameraManager::Destroy()
{
    // Unlinking comes first, so the handlers are cut off before the controllers they work on are
    // deleted.
    for (RWS::CEventId* id : cammanager_detail::kLinkedEvents)
        UnLinkMsg(*id);
    DeleteQueue();
    delete m_pNormalController;
    // The destructor deletes this pointer too, so it must be null by then.
    m_pNormalController = nullptr;
    m_pActiveController = nullptr;
}

// Deletes without calling Exit, unlike Update, so nothing that a controller does in Exit happens
// on this path.
void CQelGameCameraManager::DeleteQueue()
{
    for (CQelCameraController* controller : m_listController)
        delete controller;
    m_listController.clear();
}

RwCamera* CQelGameCameraManager::GetMainCamera() const
{
    return m_pCamera && cammanager_detail::g_pfnMainCamera ? cammanager_detail::g_pfnMainCamera(m_pCamera) : nullptr;
}

void CQelGameCameraManager::Update(float elapsed)
{
    // Without a camera nothing advances: the controllers stand still and offsets added so far wait
    // for the first frame that has one.
    if (!m_pCamera)
        return;
    int collisionAllowed = 1;
    int interpAllowed = 1;
    if (m_pActiveController) {
        m_pActiveController->Update(elapsed);
        // The active controller gives the starting answer, and a running queued one can then turn
        // collision off but not on again. Interpolation is asked of the queued ones alone.
        collisionAllowed = m_pActiveController->IsCollisionCheck();
    }
    bool removed = false;
    for (auto it = m_listController.begin(); it != m_listController.end();) {
        CQelCameraController* controller = *it;
        // A suspended controller has no say and is not updated, yet it is still removed below once
        // it is finished.
        if (!controller->IsSuspend()) {
            if (!controller->IsCollisionCheck())
                collisionAllowed = 0;
            if (!controller->IsInterpCheck())
                interpAllowed = 0;
            controller->Update(elapsed);
        }
        if (controller->IsFinish()) {
            // Exit runs here even if an earlier Exit from a handler is what finished the
            // controller, so an override must bear a second call.
            controller->Exit();
            delete controller;
            it = m_listController.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // Checked after the loop, because the standing controller may return only when no pausing
    // controller is left in the list.
    if (removed)
        CheckNormalControlPause();

    // Read after the controllers have run, so this frame's moves count. The offsets go into local
    // sums and do not build up in the stored position.
    RwV3d position = m_vCameraPos + m_vPosOffset;
    RwV3d lookAt = m_vLookAt + m_vLookAtOffset;
    RwCamera* engine = GetMainCamera();
    if (m_bCollisionCheck && collisionAllowed)
        CollisionStep(engine, elapsed, position, lookAt, m_bInterpolation && interpAllowed);
    OrientEngineCamera(engine, position, lookAt);

    m_fObjCheckTime += elapsed;
    // With frames of 0.06 the sum passes 0.2 on the fourth, at 0.24. It then restarts from 0, so
    // the surplus 0.04 is not carried over.
    if (m_fObjCheckTime > cammanager_detail::kObjectCheckPeriod) {
        if (m_bObjFadeCheck)
            CollisionObj();
        m_fObjCheckTime = 0.0f;
    }
    // Offsets last for one frame; a lasting shift has to be added again before each Update.
    m_vPosOffset = {0.0f, 0.0f, 0.0f};
    m_vLookAtOffset = {0.0f, 0.0f, 0.0f};
}

void CQelGameCameraManager::OrientEngineCamera(RwCamera* engine, const RwV3d& position, const RwV3d& lookAt)
{
    RwV3d dir = lookAt - position;
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // Coinciding points give no direction and the division below would be by zero, so the engine
    // camera keeps its view.
    if (length == 0.0f)
        return;
    dir = dir / length;
    // Looking along the up reference leaves no side axis: keep last frame's view.
    const float along = dir.x * m_vUp.x + dir.y * m_vUp.y + dir.z * m_vUp.z;
    // For unit vectors the dot product is the cosine of the angle between them, so 0.9999 leaves
    // out directions within about 0.8 degrees of the axis; fabs covers both ends. This relies on
    // m_vUp having length 1.
    if (std::fabs(along) < 0.9999f)
        API_PL_CameraLookAt(engine, &position, &lookAt, &m_vUp, m_fRoll);
}

// One listed controller with the pause flag, suspended or not, is enough to take the active role
// away. If there is none, an active controller already in place is left alone, so the handover at
// the end happens only when the role was empty.
void CQelGameCameraManager::CheckNormalControlPause()
{
    for (CQelCameraController* controller : m_listController) {
        if (controller->GetControlFlags() & CAMERA_CONTROL_PAUSE_NORMAL) {
            m_pActiveController = nullptr;
            return;
        }
    }
    if (m_pActiveController)
        return;
    m_pActiveController = StandingController();
    if (!m_pActiveController)
        return;
    m_pActiveController->UpdateData(m_bEnableUpdateData);
    // A 0 lasts for one handover: UpdateData receives it once, then the flag returns to 1 for the
    // next.
    if (!m_bEnableUpdateData)
        m_bEnableUpdateData = 1;
}

CQelCameraController* CQelGameCameraManager::StandingController() const
{
    // The free camera of mode 1 is not part of this build: no standing controller then.
    return m_iStandingMode == 0 ? m_pNormalController : nullptr;
}

// One running controller without the bit is enough to allow the change, even while others hold the
// lock. With no active controller and a queue that is empty or wholly suspended the answer is
// false, and the setters drop their input.
bool CQelGameCameraManager::IsUnlocked(std::uint8_t lockBit) const
{
    if (m_pActiveController && !(m_pActiveController->GetControlFlags() & lockBit))
        return true;
    for (CQelCameraController* controller : m_listController)
        if (!controller->IsSuspend() && !(controller->GetControlFlags() & lockBit))
            return true;
    return false;
}

void CQelGameCameraManager::SetDist(float dist)
{
    if (IsUnlocked(CAMERA_CONTROL_LOCK_DIST))
        m_fDist = dist;
}

void CQelGameCameraManager::SetPitch(float pitch)
{
    if (!IsUnlocked(CAMERA_CONTROL_LOCK_ROTATE))
        return;
    // Out-of-range values are clamped, not refused, so an AddPitch step that overshoots stops
    // exactly on the limit.
    if (pitch < m_fMinPitch)
        pitch = m_fMinPitch;
    if (pitch > m_fMaxPitch)
        pitch = m_fMaxPitch;
    m_fPitch = pitch;
}

void CQelGameCameraManager::SetYaw(float yaw)
{
    if (IsUnlocked(CAMERA_CONTROL_LOCK_ROTATE))
        m_fYaw = cammanager_detail::WrapYaw(yaw);
}

// Under a lock the first-person camera would take the turn; it is not part of this build.
void CQelGameCameraManager::AddPitch(float delta)
{
    SetPitch(m_fPitch + delta);
}

// SetYaw wraps the sum, so 350 plus 20 is stored as 10; the step must stay within one turn for
// that to hold.
void CQelGameCameraManager::AddYaw(float delta)
{
    SetYaw(m_fYaw + delta);
}

// Hands the step to the running controllers and leaves m_fDist alone here; the lock bits are not
// consulted either.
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
    // Scaled before it is handed over, so 5 arrives as 0.3. It goes to the normal controller even
    // while that one is paused.
    if (m_pNormalController)
        m_pNormalController->SetHeightBonus(value * 0.06f);
}

void CQelGameCameraManager::SetFov(float degrees)
{
    if (!m_pCamera) {
        RWS_ASSERT(false, "CQelGameCameraManager::SetFov => camera instance is invalid");
        return;
    }
    if (cammanager_detail::g_pfnSetFov)
        cammanager_detail::g_pfnSetFov(m_pCamera, degrees);
}

float CQelGameCameraManager::GetFov() const
{
    return m_pCamera && cammanager_detail::g_pfnGetFov ? cammanager_detail::g_pfnGetFov(m_pCamera) : 0.0f;
}

// Reads the axis from the engine camera's frame, so it reflects the view last set there and not
// positions written since. Without a camera or frame the result is the zero vector, which a caller
// must not normalise.
RwV3d CQelGameCameraManager::GetCameraDir() const
{
    RwCamera* engine = GetMainCamera();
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

// Writes the angles directly, past the locks and the pitch limits. The actor is kept as a plain
// pointer and not owned; null is accepted and gives yaw 0.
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
    // Addressed by its own pointer and not through the active one, so a paused normal controller
    // learns of the new actor too.
    if (m_pNormalController)
        m_pNormalController->SetActiveActor(actor);
    for (CQelCameraController* controller : m_listController)
        controller->SetActiveActor(actor);
}

void CQelGameCameraManager::ResetCamera()
{
    if (m_pActiveController)
        m_pActiveController->ResetCamera();
    // Suspended controllers are reset as well, unlike in ZoomInOut, so none of them resumes with
    // values from before the reset.
    for (CQelCameraController* controller : m_listController)
        controller->ResetCamera();
    RwCamera* engine = GetMainCamera();
    if (!engine)
        return;
    // The view is set at once, without the collision step, and the offsets are used up just as in
    // Update.
    const RwV3d position = m_vCameraPos + m_vPosOffset;
    const RwV3d lookAt = m_vLookAt + m_vLookAtOffset;
    API_PL_CameraLookAt(engine, &position, &lookAt, &m_vUp, m_fRoll);
    m_vPosOffset = {0.0f, 0.0f, 0.0f};
    m_vLookAtOffset = {0.0f, 0.0f, 0.0f};
}

void CQelGameCameraManager::SetCaptureScreenShot()
{
    if (!m_pCamera)
        return;
    VyrCreateDirectory("./ScreenShot", nullptr);
    const std::time_t now = std::time(nullptr);
    // localtime returns a pointer to shared static storage, so the fields are copied out at once.
    const std::tm local = *std::localtime(&now);
    const auto part = [](int value) { return static_cast<std::uint16_t>(value); };
    char name[256];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are printed as 2024 and 03. The
    // zero padding makes the names sort by time.
    std::snprintf(name, sizeof name, "./ScreenShot/%d-%02d-%02d-%02d-%02d-%02d.bmp", part(local.tm_year + 1900),
                  part(local.tm_mon + 1), part(local.tm_mday), part(local.tm_hour), part(local.tm_min),
                  part(local.tm_sec));
    RwCamera* engine = GetMainCamera();
    if (!engine)
        return;
    // A picture that could not be written is not announced.
    if (!API_PL_RasterSaveImage(engine->frameBuffer, name)) {
        RWS_WARNING(false, "Screenshot not written: " << name);
        return;
    }
    CQelSLEventGenerator::ActionScreenShot(name);
}

void CQelGameCameraManager::EnableUpdateData(int enable)
{
    m_bEnableUpdateData = enable;
    // Only switching off touches the smoothing; switching on leaves it as it is until
    // MoveSmoothing is called with a non-zero value.
    if (!enable)
        MoveSmoothing(0);
}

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

// Takes ownership, so the controller must come from new. It does not look at the pause flag: a
// caller that skips Queue has to call CheckNormalControlPause itself, as ExplosionEventHandler
// does.
void CQelGameCameraManager::AddController(CQelCameraController* controller)
{
    controller->Enter();
    m_listController.push_back(controller);
}

void CQelGameCameraManager::Queue(CQelCameraController* controller)
{
    AddController(controller);
    CheckNormalControlPause();
}

// Returns the first match in queue order, suspended or finished ones included. The standing
// controller is not in the list and is not found here.
CQelCameraController* CQelGameCameraManager::FindController(std::uint8_t type) const
{
    for (CQelCameraController* controller : m_listController)
        if (controller->GetType() == type)
            return controller;
    return nullptr;
}

// Erases nothing, so the list stays valid for the loop; Update deletes the controllers once
// IsFinish holds.
void CQelGameCameraManager::ExitControllers(std::uint8_t type)
{
    for (CQelCameraController* controller : m_listController)
        if (controller->GetType() == type)
            controller->Exit();
}

void CQelGameCameraManager::AddSinExplosionAlgorithm_XAxis(unsigned int layer, float duration, float frequency,
                                                           float phase, float amplitude, float decay)
{
    // With no explosion controller queued the cast yields null and the wave is dropped without a
    // message.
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

void CQelGameCameraManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr)
        return;
    // These three handlers do not read the payload and are served before the pData test. The
    // branches after that test read pData and must stay below it.
    if (msg.Id == g_EventCameraShake)
        ShakeEventHandler(msg);
    else if (msg.Id == g_EventCameraFree)
        FreeCameraEventHandler(msg);
    else if (msg.Id == g_EventZRXScatter)
        ScatterEventHandler(msg);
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
}

void CQelGameCameraManager::ShakeEventHandler(RWS::CMsg&)
{
    Queue(new CQelCameraShakeController);
}

void CQelGameCameraManager::FreeCameraEventHandler(RWS::CMsg&)
{
    // In mode 1 StandingController returns null, so the normal controller stops and only queued
    // ones run until a delete message for type 7 restores mode 0.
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
    // A dash already in the list is given the new target instead of being joined by a second one.
    // The static_cast rests on this type number belonging to that class alone.
    if (auto* queued = static_cast<CQelCameraDashController*>(FindController(CQelCameraDashController::kType))) {
        queued->SetActiveActor(actor);
        queued->SetDashData(dash->fSpeed, dash->vDest);
        queued->UpdateData(1);
        CheckNormalControlPause();
        return;
    }
    auto* controller = new CQelCameraDashController;
    controller->SetActiveActor(actor);
    // Set before Queue, because Queue calls Enter and the actor and target are then already in
    // place.
    controller->SetDashData(dash->fSpeed, dash->vDest);
    Queue(controller);
}

void CQelGameCameraManager::NpcEventHandler(RWS::CMsg& msg)
{
    RWS_ASSERT(FindController(CQelCameraNpcController::kType) == nullptr,
               "CQelGameCameraManager::HandleEvents => pMsg.Id == g_EventCameraNpc");
    auto* npc = dynamic_cast<CQelSobActor*>(static_cast<SQelEventCameraNpc*>(msg.pData)->pSobObj);
    auto* controller = new CQelCameraNpcController;
    // If the object is not an actor the cast gives null, which SetActiveActor answers with Finish.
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
    // A scatter message that comes while no such controller is queued has no effect.
    if (auto* wishgem = static_cast<CQelCameraWishgemController*>(FindController(CQelCameraWishgemController::kType)))
        wishgem->ChangeState(CQelCameraWishgemController::WGM_SCATTER);
}

void CQelGameCameraManager::ExplosionEventHandler(RWS::CMsg& msg)
{
    // While one explosion is listed a further request is dropped whole, so its script does not run
    // either.
    if (FindController(CQelSobCameraExplosion::kType))
        return;
    const auto* explosion = static_cast<SQelEventCameraExplosion*>(msg.pData);
    auto* controller = new CQelSobCameraExplosion;
    controller->SetActiveActor(dynamic_cast<const CQelSobActor*>(explosion->pSobObj));
    // The controller must be in the list before the script runs, because the
    // AddSinExplosionAlgorithm methods find it there by type and do nothing otherwise.
    AddController(controller);
    LuaExec_ExplosionCamera(explosion->uiExplosionId);
    CheckNormalControlPause();
}

void CQelGameCameraManager::ControlDeleteEventHandler(RWS::CMsg& msg)
{
    const std::uint8_t type = static_cast<SQelEventCameraControlDelete*>(msg.pData)->byControllerType;
    // The free camera is a standing mode and not a list entry, so ending it means going back to
    // mode 0 and the normal controller.
    if (type == cammanager_detail::kFreeCameraType) {
        m_iStandingMode = 0;
        m_pActiveController = m_pNormalController;
        return;
    }
    // The exited controllers stay listed until Update deletes them, so one that pauses the normal
    // controller still does so in the check that follows.
    ExitControllers(type);
    CheckNormalControlPause();
}
