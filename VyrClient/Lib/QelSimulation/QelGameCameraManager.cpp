// CQelGameCameraManager: its life, the controller queue and the camera
// messages it serves.
#include "VyrClient/Lib/QelSimulation/QelGameCameraManager.h"

#include "VyrClient/Lib/QelSimulation/QelCameraNpcController.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSobActor.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "port/basics/VyrFindFile.h"
#include "presentation/QelPLApiHelpers.h"
#include "shared/maths/QelMath.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr unsigned short kCameraPriority = 0x8000;
constexpr std::uint8_t kFreeCameraType = 7;

QelCameraSetFovFn g_pfnSetFov = nullptr;
QelCameraMainFn g_pfnMainCamera = nullptr;

RWS::CEventId* const kLinkedEvents[] = {&g_EventCameraSmoothingMove, &g_EventCameraNpc, &g_EventCameraControlDelete};

} // namespace

void API_LinkSLCameraSetFov(QelCameraSetFovFn setFov)
{
    g_pfnSetFov = setFov;
}

void API_LinkSLCameraMain(QelCameraMainFn mainCamera)
{
    g_pfnMainCamera = mainCamera;
}

CQelGameCameraManager::CQelGameCameraManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "CQelGameCameraManager::CQelGameCameraManager");
    m_pInstance = this;
}

CQelGameCameraManager::~CQelGameCameraManager()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

int CQelGameCameraManager::Create()
{
    m_iStandingMode = 0;
    for (RWS::CEventId* id : kLinkedEvents)
        LinkMsg(*id, nullptr, kCameraPriority);
    return 1;
}

void CQelGameCameraManager::Destroy()
{
    for (RWS::CEventId* id : kLinkedEvents)
        UnLinkMsg(*id);
    for (CQelCameraController* controller : m_listController)
        delete controller;
    m_listController.clear();
}

void CQelGameCameraManager::Update(float elapsed)
{
    if (!m_pCamera)
        return;
    for (auto it = m_listController.begin(); it != m_listController.end();) {
        CQelCameraController* controller = *it;
        if (!controller->IsSuspend())
            controller->Update(elapsed);
        if (controller->IsFinish()) {
            controller->Exit();
            delete controller;
            it = m_listController.erase(it);
        } else {
            ++it;
        }
    }
}

void CQelGameCameraManager::SetFov(float degrees)
{
    if (!m_pCamera) {
        RWS_ASSERT(false, "CQelGameCameraManager::SetFov => camera instance is invalid");
        return;
    }
    if (g_pfnSetFov)
        g_pfnSetFov(m_pCamera, degrees);
}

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
    for (CQelCameraController* controller : m_listController)
        controller->SetActiveActor(actor);
}

void CQelGameCameraManager::ResetCamera()
{
    for (CQelCameraController* controller : m_listController)
        controller->ResetCamera();
    RwCamera* engine = m_pCamera && g_pfnMainCamera ? g_pfnMainCamera(m_pCamera) : nullptr;
    if (!engine)
        return;
    // The shake and explosion offsets join with their controllers.
    API_PL_CameraLookAt(engine, &m_vCameraPos, &m_vLookAt, &m_vUp, m_fRoll);
}

void CQelGameCameraManager::SetCaptureScreenShot()
{
    if (!m_pCamera)
        return;
    VyrCreateDirectory("./ScreenShot", nullptr);
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    const auto part = [](int value) { return static_cast<std::uint16_t>(value); };
    char name[256];
    std::snprintf(name, sizeof name, "./ScreenShot/%d-%02d-%02d-%02d-%02d-%02d.bmp", part(local.tm_year + 1900),
                  part(local.tm_mon + 1), part(local.tm_mday), part(local.tm_hour), part(local.tm_min),
                  part(local.tm_sec));
    RwCamera* engine = g_pfnMainCamera ? g_pfnMainCamera(m_pCamera) : nullptr;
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
    if (!enable)
        MoveSmoothing(0);
}

void CQelGameCameraManager::MoveSmoothing(int enable)
{
    for (CQelCameraController* controller : m_listController)
        controller->MoveSmoothing(enable);
}

void CQelGameCameraManager::AddController(CQelCameraController* controller)
{
    controller->Enter();
    m_listController.push_back(controller);
}

CQelCameraController* CQelGameCameraManager::FindController(std::uint8_t type) const
{
    for (CQelCameraController* controller : m_listController)
        if (controller->GetType() == type)
            return controller;
    return nullptr;
}

void CQelGameCameraManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr || !msg.pData)
        return;
    if (msg.Id == g_EventCameraSmoothingMove)
        MoveSmoothing(static_cast<SQelEventCameraSmoothingMove*>(msg.pData)->bEnable);
    else if (msg.Id == g_EventCameraNpc)
        NpcEventHandler(msg);
    else if (msg.Id == g_EventCameraControlDelete)
        ControlDeleteEventHandler(msg);
}

void CQelGameCameraManager::NpcEventHandler(RWS::CMsg& msg)
{
    RWS_ASSERT(FindController(CQelCameraNpcController::kType) == nullptr,
               "CQelGameCameraManager::HandleEvents => pMsg.Id == g_EventCameraNpc");
    auto* npc = dynamic_cast<CQelSobActor*>(static_cast<SQelEventCameraNpc*>(msg.pData)->pSobObj);
    auto* controller = new CQelCameraNpcController;
    controller->SetActiveActor(npc);
    AddController(controller);
}

void CQelGameCameraManager::ControlDeleteEventHandler(RWS::CMsg& msg)
{
    const std::uint8_t type = static_cast<SQelEventCameraControlDelete*>(msg.pData)->byControllerType;
    if (type == kFreeCameraType) {
        m_iStandingMode = 0;
        return;
    }
    for (CQelCameraController* controller : m_listController)
        if (controller->GetType() == type)
            controller->Exit();
}
