// CQelCameraFPSController: the eye height, the glide and the free look.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraFPSController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsMsg.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "shared/maths/QelMath.h"

#include <cmath>

namespace camfps_detail {

constexpr float kGlideTime = 0.2f;
// Degrees added per Update call while a turn key is held; the elapsed time does not enter into it.
constexpr float kTurnStep = 2.0f;
constexpr std::uint32_t kTurnLeft = 11;
constexpr std::uint32_t kTurnRight = 12;
// The base animation of sitting: the eyes sit higher in the model.
constexpr unsigned int kSitAnimation = 22;

// Brings a yaw into one turn. std::fmod keeps the sign, so -10 stays -10 and needs the added 360
// to become 350, while 370 becomes 10 directly.
float WrapYaw(float yaw)
{
    yaw = std::fmod(yaw, 360.0f);
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

} // namespace camfps_detail

// The target serves twice: as the end of the glide and, in Look, as the direction that yaw 0
// stands for. Set it before the first Update.
void CQelCameraFPSController::SetLookAtDir(RwV3d& start, RwV3d& target)
{
    m_vStartLookAt = start;
    m_vTargetLookAt = target;
}

void CQelCameraFPSController::AddYaw(float delta)
{
    m_fYaw = camfps_detail::WrapYaw(m_fYaw + delta);
}

// The limits keep the angle away from 90 degrees, where the tangent in Look grows without bound.
void CQelCameraFPSController::AddPitch(float delta)
{
    m_fPitch = CQelMath::Range(m_fPitch + delta, -89.0f, 75.0f);
}

void CQelCameraFPSController::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventKeyboardMove && msg.pData) {
        const std::uint32_t code = static_cast<SQelEventKeyboardMove*>(msg.pData)->byMoveFlags;
        // Any other move code clears the turn, so pressing a different move key ends a turn in
        // progress.
        m_uiTurn = code == camfps_detail::kTurnLeft || code == camfps_detail::kTurnRight ? code : 0;
    } else if (msg.Id == g_EventKeyboardMoveStop) {
        m_uiTurn = 0;
    }
}

// Records the old camera position for the glide and the old distance for Exit. The eye point is
// worked out once here and does not follow the actor afterwards. For an entity height of 2 it lies
// 1.6 above the actor's position, or 2.6 when sitting; without a proxy the height counts as 0.
void CQelCameraFPSController::Enter()
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    m_vStartPos = manager->GetCameraPos();
    m_fSavedDist = manager->GetDist();
    m_bTransition = 1;
    m_uiTurn = 0;
    if (!m_pActor)
        return;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    const float height = proxy ? proxy->GetPLEntityHeight() : 0.0f;
    const bool sitting = proxy && proxy->GetBaseAnimationKey() == camfps_detail::kSitAnimation;
    m_vEye = m_pActor->GetPosition();
    m_vEye.y += (sitting ? 1.3f : 0.8f) * height;
}

void CQelCameraFPSController::Glide(float elapsed, RwV3d& position, RwV3d& lookAt)
{
    m_fTransTime += elapsed;
    // The last update of the glide writes the exact end points, so t stays below 1 and nothing
    // overshoots. Halfway, at 0.1, t is 0.5.
    if (m_fTransTime >= camfps_detail::kGlideTime) {
        m_fTransTime = 0.0f;
        m_bTransition = 0;
        position = m_vEye;
        lookAt = m_vTargetLookAt;
        return;
    }
    const float t = m_fTransTime / camfps_detail::kGlideTime;
    position = CQelMath::Interpolation(m_vStartPos, m_vEye, t);
    lookAt = CQelMath::Interpolation(m_vStartLookAt, m_vTargetLookAt, t);
}

void CQelCameraFPSController::Look(RwV3d& position, RwV3d& lookAt) const
{
    static constexpr RwV3d kYAxis{0.0f, 1.0f, 0.0f};
    RwV3d dir = m_vTargetLookAt - m_vEye;
    qelcamera::Normalize(dir);
    // Just x and z of the direction are kept; the pitch replaces its height. Positive pitch looks
    // down because of the minus sign.
    const RwV3d view{dir.x, -std::tan(m_fPitch * CQelMath::DegToRad), dir.z};
    RwMatrix turn{};
    rwMatrixSetIdentity(&turn);
    // Turning about the vertical axis leaves the height alone, so yaw and pitch do not disturb
    // each other.
    RwMatrixRotate(&turn, &kYAxis, m_fYaw, CombineReplace);
    RwV3d turned{};
    RwV3dTransformVector(&turned, &view, &turn);
    position = m_vEye;
    lookAt = m_vEye + turned;
}

void CQelCameraFPSController::Update(float elapsed)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (IsFinish() || !m_pActor || !manager)
        return;
    // Turn keys count during the glide too, but the yaw they build up shows once Look takes over.
    if (m_uiTurn == camfps_detail::kTurnLeft)
        AddYaw(camfps_detail::kTurnStep);
    else if (m_uiTurn == camfps_detail::kTurnRight)
        AddYaw(-camfps_detail::kTurnStep);
    RwV3d position{};
    RwV3d lookAt{};
    if (m_bTransition)
        Glide(elapsed, position, lookAt);
    else
        Look(position, lookAt);
    // The distance shrinks along with the glide and is 0 during free look, which is why Exit has
    // to put the saved one back.
    manager->SetDist(qelcamera::Length(position - m_vEye));
    manager->SetLookAt(&lookAt);
    manager->SetCameraPos(&position);
}

void CQelCameraFPSController::Exit()
{
    Finish();
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        manager->SetDist(m_fSavedDist);
}
