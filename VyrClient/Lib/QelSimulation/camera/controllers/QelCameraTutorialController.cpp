// CQelCameraTutorialController: the target's place, and the turn of yaw
// and pitch towards it a little more each update.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTutorialController.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraFPSController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelMath.h"

#include <cmath>

namespace camtutorial_detail {

// The largest float marks a monster or NPC target whose position has not been looked up yet.
constexpr float kUnknown = 3.4028235e38f;
constexpr int kMonsterClass = 4;

RwV3d Flat(RwV3d v)
{
    v.y = 0.0f;
    qelcamera::Normalize(v);
    return v;
}

RwV3d ViewDirection()
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    return manager ? manager->GetCameraDir() : RwV3d{0.0f, 0.0f, 1.0f};
}

} // namespace camtutorial_detail

void CQelCameraTutorialController::SetData(std::uint32_t kind, std::uint32_t index, RwV3d& position)
{
    m_uiKind = kind;
    m_uiTblIdx = index;
    if (kind != TARGET_PLACE) {
        m_vTargetPos = {camtutorial_detail::kUnknown, camtutorial_detail::kUnknown, camtutorial_detail::kUnknown};
        return;
    }
    m_vTargetPos = position;
    float height = position.y;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->GetWorldHeight(&position, height, nullptr, 1000.0f);
    m_vTargetPos.y = height;
}

void CQelCameraTutorialController::UpdateTargetPos()
{
    CQelSobManager* objects = CQelSobManager::GetInstance();
    // A fixed place was settled in SetData and needs no lookup, so it returns before the object
    // manager is required.
    if (m_uiKind == TARGET_PLACE)
        return;
    if (!objects || m_uiKind > TARGET_NPC) {
        Finish();
        return;
    }
    if (m_uiKind == TARGET_NPC) {
        CQelSob* npc = objects->GetSobObject(objects->GetNpcTriggerSerialFromId(m_uiTblIdx));
        if (npc)
            m_vTargetPos = npc->GetPosition();
        else
            Finish();
        return;
    }
    if (CQelSobGroup* monsters = objects->GetSobGroup(camtutorial_detail::kMonsterClass)) {
        // The first monster with that table index in group order is taken, not the nearest. The
        // search runs again on each update, so the target follows a moving monster and passes to
        // another of the same index once the first has left the group.
        for (auto it = monsters->Begin(); it != monsters->End(); ++it) {
            const auto* attr = dynamic_cast<const CQelSobMonsterAttr*>(it->second->GetSobAttr());
            if (attr && attr->GetMobTblIdx() == m_uiTblIdx) {
                m_vTargetPos = it->second->GetPosition();
                return;
            }
        }
    }
    Finish();
}

// SetData must come first, because the initial kind makes UpdateTargetPos finish the camera at
// once. The angles start from the present view, so the first steps are measured from what is
// already on screen.
void CQelCameraTutorialController::Enter()
{
    UpdateTargetPos();
    const RwV3d view = camtutorial_detail::ViewDirection();
    m_fStartYaw = m_fCurrYaw = CQelMath::LineToAngleY(&view);
    m_fStartPitch = m_fCurrPitch = CQelMath::LineToAngleX(&view);
    m_fYawStep = 0.0f;
    m_fPitchStep = 0.0f;
}

RwV3d CQelCameraTutorialController::LookPoint() const
{
    return GetActorLookAt(m_pActor);
}

void CQelCameraTutorialController::Update(float elapsed)
{
    if (IsFinish())
        return;
    UpdateTargetPos();
    if (IsFinish() || !m_pActor)
        return;
    const RwV3d actor = m_pActor->GetPosition();
    const float dx = actor.x - m_vTargetPos.x;
    const float dz = actor.z - m_vTargetPos.z;
    // Very close to the target its heading means little, so the turn ends there. The done bits are
    // tested before any turning, so the update that sets the last bit still applies its step and
    // the camera finishes one update later.
    if (std::sqrt(dx * dx + dz * dz) < 0.5f || m_byDone == (kYawDone | kPitchDone)) {
        Finish();
        return;
    }
    // An axis that is done is skipped below, so its step must be zero or the first-person camera
    // would get the previous step again.
    m_fYawStep = 0.0f;
    m_fPitchStep = 0.0f;
    if (!(m_byDone & kYawDone))
        UpdateYaw(elapsed);
    if (!(m_byDone & kPitchDone))
        UpdatePitch(elapsed);
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    // A first-person controller receives the differences and nothing more is done here; without
    // one, the absolute angles go to the host and the camera is placed directly.
    if (auto* fps = dynamic_cast<CQelCameraFPSController*>(manager->FindController(CQelCameraFPSController::kType))) {
        fps->AddPitch(m_fPitchStep);
        fps->AddYaw(m_fYawStep);
        return;
    }
    manager->SetPitch(m_fCurrPitch);
    manager->SetYaw(m_fCurrYaw);
    PlaceCamera();
}

void CQelCameraTutorialController::PlaceCamera()
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const RwV3d lookAt = LookPoint();
    RwV3d position{};
    UpdateCameraTrans(&position, &lookAt, 0.0f);
    manager->SetCameraPos(&position);
    manager->SetLookAt(&lookAt);
}

void CQelCameraTutorialController::UpdateYaw(float elapsed)
{
    if (!m_pActor)
        return;
    const RwV3d view = camtutorial_detail::Flat(camtutorial_detail::ViewDirection());
    const RwV3d toTarget = camtutorial_detail::Flat(m_vTargetPos - m_pActor->GetPosition());
    RwV3d e = toTarget - view;
    const float len = qelcamera::Normalize(e);
    // The step along the chord between the two unit headings is 30% of what is left plus a share
    // for time, so the turn slows down but still arrives. At a right angle len is 1.414; with
    // elapsed 0.033, s is 0.434 and the heading turns about 24 degrees. Once len is below about
    // 0.014 the step would overshoot, and the heading snaps to the target.
    const float s = 0.3f * len + 0.3f * elapsed;
    RwV3d next = toTarget;
    if (len >= 0.01f && s <= len) {
        next = view + e * s;
        qelcamera::Normalize(next);
    } else {
        m_byDone |= kYawDone;
    }
    const float yaw = CQelMath::LineToAngleY(&next);
    m_fYawStep = yaw - m_fCurrYaw;
    m_fCurrYaw = yaw;
}

void CQelCameraTutorialController::UpdatePitch(float elapsed)
{
    const RwV3d view = camtutorial_detail::ViewDirection();
    float cy = view.y;
    RwV3d toTarget = m_vTargetPos - LookPoint();
    // A target at the look point gives no direction to aim at, so the pitch counts as done and its
    // step stays zero.
    if (qelcamera::Length(toTarget) < 0.0001f) {
        m_byDone |= kPitchDone;
        return;
    }
    qelcamera::Normalize(toTarget);
    const float ty = toTarget.y;
    const float diff = std::fabs(cy - ty);
    bool reached = diff < 0.01f;
    if (!reached) {
        // Pitch moves through the y component of the view direction. From 0.2 towards -0.3 with
        // elapsed 0.033, s is 0.0792 and cy becomes 0.1208.
        const float s = (diff <= 1.0001f ? 0.07f : 0.07f * diff) + 0.28f * elapsed;
        const float moved = cy < ty ? cy + s : cy - s;
        // A step that passes the target counts as arrival and is pulled back to it below, so the
        // view does not swing to and fro.
        reached = cy < ty ? moved >= ty : moved <= ty;
        cy = moved;
    }
    if (reached) {
        cy = ty;
        m_byDone |= kPitchDone;
    }
    const RwV3d next{view.x, cy, view.z};
    const float pitch = CQelMath::LineToAngleX(&next);
    m_fPitchStep = pitch - m_fCurrPitch;
    m_fCurrPitch = pitch;
}
