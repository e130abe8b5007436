// CQelCameraWishgemController: rise, hold, scatter and the field of view around them.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraWishgemController.h"

#include "VyrClient/Lib/QelSimulation/core/Qel3DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace camwishgem_detail {

constexpr float kRiseFov = 45.0f;
constexpr float kScatterFov = 60.0f;
// Time, camera x, y, z, look-at x, y, z, in the actor's frame.
constexpr float kRiseKeys[][7] = {
    {0.0f, -7.402f, 8.172f, 24.871f, -2.176f, 6.381f, 3.98f},
    {1.1f, -7.402f, 8.172f, 24.871f, -2.176f, 6.381f, 3.98f},
    {2.13f, -7.402f, 10.812f, 27.062f, -2.176f, 19.591f, 6.003f},
    {3.33f, -7.402f, 18.332f, 31.755f, -2.176f, 27.136f, 15.634f},
    {5.0f, -7.402f, 31.249f, 36.34f, -2.176f, 39.223f, 22.991f},
    {5.4f, -13.216f, 20.192f, 77.251f, -4.053f, 34.289f, 24.023f},
    {5.46f, -13.216f, 20.192f, 77.251f, -4.053f, 34.39f, 24.023f},
    {5.53f, -13.216f, 20.192f, 77.251f, -4.053f, 34.19f, 24.023f},
    {5.6f, -13.216f, 20.192f, 77.251f, -4.053f, 34.34f, 24.023f},
    {5.67f, -13.216f, 20.192f, 77.251f, -4.053f, 34.29f, 24.023f},
};
constexpr float kScatterKeys[][7] = {
    {0.0f, -13.585f, 6.0f, 25.872f, 0.0f, 8.0f, 0.0f},
    {0.3f, -13.585f, 6.0f, 25.872f, 0.0f, 28.0f, 0.0f},
};

void SetPVS(int enable)
{
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->SetWorldPVSActivation(enable);
}

} // namespace camwishgem_detail

// The paths are built once here from the key tables and freed in the destructor; playing them only
// reads them at the state's clock.
CQelCameraWishgemController::CQelCameraWishgemController() : CQelCameraFromArtData(kType, CAMERA_CONTROL_PAUSE_NORMAL)
{
    for (const auto& k : camwishgem_detail::kRiseKeys)
        AddCameraData(k[0], k[1], k[2], k[3], k[4], k[5], k[6], &m_vecRiseKeys);
    CreateSequenceData(&m_pRisePosPath, &m_pRiseLookAtPath, &m_vecRiseKeys);
    for (const auto& k : camwishgem_detail::kScatterKeys)
        AddCameraData(k[0], k[1], k[2], k[3], k[4], k[5], k[6], &m_vecScatterKeys);
    CreateSequenceData(&m_pScatterPosPath, &m_pScatterLookAtPath, &m_vecScatterKeys);
}

CQelCameraWishgemController::~CQelCameraWishgemController()
{
    DeletePath(m_pRisePosPath);
    DeletePath(m_pRiseLookAtPath);
    DeletePath(m_pScatterPosPath);
    DeletePath(m_pScatterLookAtPath);
}

// The field of view has to be saved before ChangeState narrows it for the rise, or Exit would
// restore the narrow one.
void CQelCameraWishgemController::SetActiveActor(const CQelSobActor* actor)
{
    if (!actor) {
        Finish();
        return;
    }
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        m_fSavedFov = manager->GetFov();
    m_pActor = actor;
    PlaceAround(actor);
    // WGM_HOLD hands these two points straight to the host without UpdateCameraTrans, so they must
    // already be in world space. Their initial values equal the last rise key, which makes the
    // hold continue the rise's framing.
    m_vHoldPos = ToWorld(m_vHoldPos);
    m_vHoldLookAt = ToWorld(m_vHoldLookAt);
    ChangeState(WGM_RISE);
}

void CQelCameraWishgemController::Enter()
{
    camwishgem_detail::SetPVS(0);
}

// WGM_END sets no field of view, so the restored one survives the ChangeState below. The saved
// value starts at 60, which is what applies when no actor was given.
void CQelCameraWishgemController::Exit()
{
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        manager->SetFov(m_fSavedFov);
    camwishgem_detail::SetPVS(1);
    ChangeState(WGM_END);
}

// WGM_HOLD sets no field of view and so keeps the rise's 45. Key times count from the start of a
// state, so the clock restarts for each state from rise to end; WGM_IDLE leaves it running.
void CQelCameraWishgemController::ChangeState(int state)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (state == WGM_RISE && manager)
        manager->SetFov(camwishgem_detail::kRiseFov);
    else if (state == WGM_SCATTER && manager)
        manager->SetFov(camwishgem_detail::kScatterFov);
    if (state >= WGM_RISE && state <= WGM_END)
        m_fElapsed = 0.0f;
    CQelCameraFromArtData::ChangeState(state);
}

// Both paths are read at the same time, so position and aim stay in step. The position is copied
// because UpdateCameraTrans takes a pointer it may write through.
void CQelCameraWishgemController::PlayPaths(CQel3DTimeSequence* positionPath, CQel3DTimeSequence* lookAtPath)
{
    RwV3d position = *static_cast<RwV3d*>(positionPath->GetData(m_fElapsed));
    const RwV3d lookAt = *static_cast<RwV3d*>(lookAtPath->GetData(m_fElapsed));
    UpdateCameraTrans(&position, &lookAt, 0.0f);
}

// Of rise, hold and scatter, only the rise moves on by itself; the other two last until
// ChangeState is called from outside this method.
void CQelCameraWishgemController::Update(float elapsed)
{
    m_fElapsed += elapsed;
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    switch (GetState()) {
    case WGM_RISE:
        // The last rise key lies at 5.67 and the hold starts at 7.0, so for 1.33 the path is read
        // beyond its last key. The update that switches does not place the camera; the hold does
        // so from the next one.
        if (m_fElapsed >= m_fHoldTime)
            ChangeState(WGM_HOLD);
        else
            PlayPaths(m_pRisePosPath, m_pRiseLookAtPath);
        break;
    case WGM_HOLD:
        if (manager) {
            manager->SetLookAt(&m_vHoldLookAt);
            manager->SetCameraPos(&m_vHoldPos);
        }
        break;
    case WGM_SCATTER: PlayPaths(m_pScatterPosPath, m_pScatterLookAtPath); break;
    case WGM_END: Finish(); break;
    default: break;
    }
}
