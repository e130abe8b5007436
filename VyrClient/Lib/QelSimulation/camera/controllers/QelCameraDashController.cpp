// CQelCameraDashController: wait, chase, close up.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDashController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "shared/maths/QelMath.h"

#include <cmath>

namespace camdash_detail {

// The part of the expected dash time spent waiting. With 10 units to go at speed 25 the dash takes
// 0.4, so the camera waits 0.08.
constexpr float kWaitShare = 0.2f;
constexpr float kStopDistance = 0.5f;
constexpr float kEndTime = 0.5f;
constexpr float kNear = 0.0001f;

} // namespace camdash_detail

RwV3d CQelCameraDashController::ActorPosition() const
{
    // Without an actor the anchor is its own target: the camera stands still.
    return m_pActor ? m_pActor->GetPosition() : m_vAnchor;
}

// Stores the values without computing the wait, so call it before Enter or UpdateData. The
// destination counts for the wait alone: the chase heads for the actor's current position.
void CQelCameraDashController::SetDashData(float speed, const RwV3d& destination)
{
    m_fSpeed = speed;
    m_vDest = destination;
}

// The anchor is taken from the actor here, so SetActiveActor has to come first. Otherwise the
// anchor keeps its old value.
void CQelCameraDashController::Enter()
{
    if (CQelSobElapsedControlManager* elapsed = CQelSobElapsedControlManager::GetInstance())
        elapsed->Reset();
    m_byState = DASH_WAIT;
    m_bArrived = 0;
    m_vAnchor = ActorPosition();
    m_fElapsed = 0.0f;
    // A speed of 0 would never start the chase: it starts at once.
    m_fWaitTime =
        m_fSpeed != 0.0f ? qelcamera::Length(m_vDest - m_vAnchor) / m_fSpeed * camdash_detail::kWaitShare : 0.0f;
}

// Unlike Enter, this keeps m_vAnchor. The view does not jump, and the new wait is measured from
// where the look-at has got to.
void CQelCameraDashController::UpdateData(int)
{
    m_byState = DASH_WAIT;
    m_fElapsed = 0.0f;
    m_bArrived = 0;
    m_fWaitTime =
        m_fSpeed != 0.0f ? qelcamera::Length(m_vDest - m_vAnchor) / m_fSpeed * camdash_detail::kWaitShare : 0.0f;
}

// Does not finish the controller: it starts the closing phase, and Update calls Finish when that
// time is up. The early return keeps a second Exit from restarting the timer.
void CQelCameraDashController::Exit()
{
    if (m_byState == DASH_END)
        return;
    m_byState = DASH_END;
    m_fElapsed = 0.0f;
}

void CQelCameraDashController::Update(float elapsed)
{
    m_fElapsed += elapsed;
    switch (m_byState) {
    case DASH_WAIT:
        if (m_fElapsed >= m_fWaitTime)
            m_byState = DASH_CHASE;
        break;
    case DASH_CHASE:
        // The chase runs 20 percent faster until it first catches up: at speed 25 and elapsed 0.02
        // the step is 0.6 instead of 0.5. After that m_bArrived stays set and the plain speed is
        // used.
        CalcCameraTrans(m_bArrived ? m_fSpeed * elapsed : m_fSpeed * elapsed * 1.2f, camdash_detail::kStopDistance,
                        0.0f);
        break;
    default:
        // The camera is still written once more below, in the same update that calls Finish.
        if (m_fElapsed > camdash_detail::kEndTime) {
            m_fElapsed = camdash_detail::kEndTime;
            Finish();
        }
        CalcCameraEndTrans(elapsed);
        break;
    }
}

void CQelCameraDashController::CalcCameraTrans(float step, float stopDistance, float)
{
    const RwV3d target = ActorPosition();
    const RwV3d d = target - m_vAnchor;
    const float len = qelcamera::Length(d);
    if (len > stopDistance) {
        const RwV3d u = d / len;
        // With a stop distance of 0.5 and a step of 0.6, a gap of 2 takes the full step. A gap of
        // 1 would end at 0.4, so the anchor is put exactly 0.5 short of the target instead.
        if (len - step > stopDistance) {
            CQelMath::MathRwV3dAddMul(&m_vAnchor, &u, step);
        } else {
            m_vAnchor = target - u * stopDistance;
            m_bArrived = 1;
        }
    } else {
        m_bArrived = 1;
    }
    WriteCamera();
}

void CQelCameraDashController::CalcCameraEndTrans(float elapsed)
{
    const RwV3d target = ActorPosition();
    const RwV3d d = target - m_vAnchor;
    const float len = qelcamera::Length(d);
    // The step is a share of the remaining gap, so the motion slows as it closes: 12 percent at
    // elapsed 0.02. From an elapsed of 1/6 upwards the step covers the whole gap and the anchor
    // lands on the target.
    const float step = 6.0f * elapsed * len;
    if (len > camdash_detail::kNear) {
        if (len - step > camdash_detail::kNear) {
            const RwV3d u = d / len;
            CQelMath::MathRwV3dAddMul(&m_vAnchor, &u, step);
        } else {
            m_vAnchor = target;
        }
    }
    WriteCamera();
}

void CQelCameraDashController::WriteCamera()
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    // Works on a copy: adding the look height to m_vAnchor itself would raise it further with each
    // update.
    RwV3d lookAt = m_vAnchor;
    if (m_pActor)
        lookAt.y += GetLookHeight(m_pActor);
    RwV3d position{0.0f, 0.0f, 0.0f};
    UpdateCameraTrans(&position, &lookAt, 0.0f);
    manager->SetLookAt(&lookAt);
    manager->SetCameraPos(&position);
}
