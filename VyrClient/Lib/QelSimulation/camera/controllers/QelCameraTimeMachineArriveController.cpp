// CQelCameraTimeMachineArriveController: the shot placed in the actor's frame.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTimeMachineArriveController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "shared/maths/QelMath.h"

namespace camarrive_detail {

// Start arms the shot, the next Update computes it once in world space, and later updates write
// the same position, look-at and field of view each frame. End makes the following Update restore
// the field of view and finish through Exit.
constexpr float kShotFov = 50.0f;
constexpr RwV3d kShotPos{26.471f, 16.915f, 14.553f};
constexpr RwV3d kShotLookAt{0.0f, 6.421f, 4.3f};

} // namespace camarrive_detail

// If the avatar or the actor is missing the state stays ARRIVE_START, so Update tries again next
// frame.
void CQelCameraTimeMachineArriveController::StartShot(CQelCameraHost& manager)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global || !global->GetSobAvatar() || !m_pActor)
        return;
    // Has to be read before ARRIVE_SHOW first overrides it, as ARRIVE_END puts this value back.
    m_fSavedFov = manager.GetFov();
    m_fShotFov = camarrive_detail::kShotFov;
    const RwV3d position = m_pActor->GetPosition();
    const RwV3d direction = m_pActor->GetDirection();
    RwMatrix frame{};
    CQelMath::MathRwMatrixAssign(&frame, &position, &direction, nullptr);
    // The constants are offsets in the actor's own frame. They are transformed only here, so the
    // shot does not follow an actor that moves or turns afterwards.
    RwV3dTransformPoint(&m_vCameraPos, &camarrive_detail::kShotPos, &frame);
    RwV3dTransformPoint(&m_vLookAt, &camarrive_detail::kShotLookAt, &frame);
    m_iState = ARRIVE_SHOW;
}

void CQelCameraTimeMachineArriveController::Update(float)
{
    // Repeated each frame so that characters appearing during the shot are hidden too.
    SetVisibleAllObject(0);
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    switch (m_iState) {
    case ARRIVE_START: StartShot(*manager); break;
    case ARRIVE_SHOW:
        manager->SetCameraPos(&m_vCameraPos);
        manager->SetLookAt(&m_vLookAt);
        manager->SetFov(m_fShotFov);
        break;
    case ARRIVE_END:
        manager->SetFov(m_fSavedFov);
        Exit();
        break;
    default: break;
    }
}

void CQelCameraTimeMachineArriveController::Exit()
{
    SetVisibleAllObject(1);
    Finish();
}
