// CQelCameraNormalController: zoom, follow smoothing, the glide back, and the orbit.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNormalController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "shared/maths/QelMath.h"

#include <algorithm>
#include <cmath>

namespace camnormal_detail {

// Each frame Update advances the zoom, lets the current smoothing state pick a look-at and an
// extra distance, and passes both to WriteCamera, which derives the camera position from them.
// MoveSmoothing(1) starts the run from SMOOTH_FOLLOW_START through SMOOTH_CATCH_UP to
// SMOOTH_FOLLOWING, and MoveSmoothing(0) leads back to SMOOTH_DIRECT through SMOOTH_STOP.
// UpdateData(1) starts the separate glide. The phases share m_fSmoothElapsed as their clock and
// m_vSmoothLookAt as the lagging look-at, so a phase change has to leave both in a state the next
// phase can use.
constexpr float kFollowStartTime = 0.2f;
constexpr float kStopTime = 0.2f;
// Tied to kStopTime: the stop phase shrinks the extra distance by half a unit per second, so 0.1 -
// 0.2 / 2 = 0 just as the phase ends and the direct view takes over without a jump.
constexpr float kCatchUpExtra = 0.1f;
constexpr float kNear = 0.0001f;

} // namespace camnormal_detail

float CQelCameraNormalController::RunSpeed() const
{
    return Logic_GetFrontRunSpeed(const_cast<CQelSobActor*>(m_pActor));
}

// Without an actor the origin stands in, so the callers can subtract positions without a check of
// their own.
RwV3d CQelCameraNormalController::ActorPosition() const
{
    return m_pActor ? m_pActor->GetPosition() : RwV3d{0.0f, 0.0f, 0.0f};
}

void CQelCameraNormalController::Update(float elapsed)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    // Zoom goes first because UpdateSmoothFollowStart compares against the manager's distance and
    // should see this frame's value.
    UpdateZoom(elapsed);
    RwV3d position = manager->GetCameraPos();
    RwV3d lookAt{0.0f, 0.0f, 0.0f};
    float extra = 0.0f;
    switch (m_bySmoothState) {
    case SMOOTH_GLIDE: UpdateSmoothLerp(position, lookAt, extra, elapsed); break;
    case SMOOTH_FOLLOW_START: UpdateSmoothFollowStart(position, lookAt, extra, elapsed); break;
    case SMOOTH_CATCH_UP:
        if (UpdateSmoothLookAt(lookAt, elapsed, RunSpeed() * 1.2f)) {
            lookAt = GetLookAt(m_pActor);
            m_bySmoothState = SMOOTH_FOLLOWING;
        }
        extra = m_fExtraDist;
        break;
    case SMOOTH_FOLLOWING:
        m_bCatchingUp = 0;
        extra = m_fExtraDist;
        lookAt = GetLookAt(m_pActor);
        break;
    case SMOOTH_STOP: UpdateSmoothSmoothStop(position, lookAt, extra, elapsed); break;
    // SMOOTH_DIRECT lands here; its look-at is filled in below, together with that of a phase that
    // has just ended.
    default: break;
    }
    // A step that ended its phase already yields the direct view this frame.
    if (m_bySmoothState == SMOOTH_DIRECT)
        lookAt = GetLookAt(m_pActor);
    // Stored only after the smoothing step, which measures the actor's movement since the previous
    // frame against the old value.
    if (m_pActor)
        m_vPrevActorPos = m_pActor->GetPosition();
    WriteCamera(lookAt, extra);
}

// Uses the manager unchecked: Update and ResetCamera both return early when there is none.
void CQelCameraNormalController::WriteCamera(const RwV3d& lookAt, float extra)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    RwV3d position{0.0f, 0.0f, 0.0f};
    UpdateCameraTrans(&position, &lookAt, extra);
    manager->SetLookAt(&lookAt);
    manager->SetCameraPos(&position);
}

// The speed is the requested delta and the step is four times that per second, so an unclamped
// zoom takes a quarter of a second: a delta of 2 at 0.05 s per frame moves 0.4 each frame. A
// target cut short by the clamp is reached sooner.
void CQelCameraNormalController::UpdateZoom(float elapsed)
{
    if (!(m_byZoomFlags & kZooming))
        return;
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const float step = m_fZoomSpeed * elapsed * 4.0f;
    float dist = manager->GetDist() + step;
    // Once the rest of the way is no longer than one step, the distance snaps to the target
    // instead of overshooting it.
    if (std::fabs(m_fZoomTarget - manager->GetDist()) <= std::fabs(step)) {
        m_fZoomSpeed = 0.0f;
        m_byZoomFlags &= static_cast<std::uint8_t>(~kZooming);
        dist = m_fZoomTarget;
    }
    manager->SetDist(dist);
}

// On 0 lookAt receives the smoothed point, on 1 the direct one. The factor is a speed in units per
// second, not a ratio.
int CQelCameraNormalController::UpdateSmoothLookAt(RwV3d& lookAt, float elapsed, float factor)
{
    const float moved = CQelMath::GetLength(ActorPosition(), m_vPrevActorPos);
    const float run = RunSpeed();
    const RwV3d target = GetLookAt(m_pActor);
    lookAt = target;
    const RwV3d gap = target - m_vSmoothLookAt;
    const float gapLength = qelcamera::Length(gap);
    // This also catches a gap of 0, so the division by gapLength below has a non-zero divisor.
    if (elapsed * factor >= gapLength)
        return 1;
    // Departure [smooth-look-at-without-time]: with no run speed or no time, k is 0 rather than a
    // division by 0, whose result would make the smoothed look-at, and the camera, not a number.
    const float k = run * elapsed != 0.0f ? moved / (run * elapsed) : 0.0f;
    // Scaling by k ties the step to the distance the actor really covered. With a run speed of 10,
    // a factor of 12, 0.1 s and 0.5 units moved, k is 0.5 and the step 0.6, so the look-at gains
    // 0.1. For a standing actor k is 0 and the unscaled step applies; otherwise the look-at would
    // never arrive.
    const float step = k != 0.0f && factor > 1.0f ? elapsed * factor * k : elapsed * factor;
    CQelMath::MathRwV3dAddMul(&m_vSmoothLookAt, &gap, step / gapLength);
    lookAt = m_vSmoothLookAt;
    return 0;
}

void CQelCameraNormalController::UpdateSmoothFollowStart(RwV3d&, RwV3d& lookAt, float& extra, float elapsed)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    lookAt = GetLookAt(m_pActor);
    // If the lagging look-at is at least twice the camera distance away from the camera, for
    // instance 20 units at a distance of 10, smoothing is given up and the direct view returns.
    if (CQelMath::GetLength(m_vSmoothLookAt, manager->GetCameraPos()) >= 2.0f * manager->GetDist()) {
        m_bySmoothState = SMOOTH_DIRECT;
        m_fSmoothElapsed = 0.0f;
        m_bCatchingUp = 0;
        return;
    }
    m_fSmoothElapsed += elapsed;
    m_fExtraDist = m_fSmoothElapsed;
    if (m_fSmoothElapsed >= camnormal_detail::kFollowStartTime) {
        m_fSmoothElapsed = 0.0f;
        m_fExtraDist = camnormal_detail::kCatchUpExtra;
        m_bySmoothState = SMOOTH_CATCH_UP;
    }
    extra = m_fExtraDist;
    // At 0.4 of the run speed the look-at falls behind a running actor, which builds the lag that
    // SMOOTH_CATCH_UP closes at 1.2. The result is ignored because time alone ends this phase.
    UpdateSmoothLookAt(lookAt, elapsed, RunSpeed() * 0.4f);
}

void CQelCameraNormalController::UpdateSmoothSmoothStop(RwV3d&, RwV3d& lookAt, float& extra, float elapsed)
{
    m_fSmoothElapsed += elapsed;
    // A stop that comes before the look-at has caught up finishes that first. The time limit is
    // not tested on this path, so the phase can outlast kStopTime.
    if (m_bCatchingUp) {
        if (!UpdateSmoothLookAt(lookAt, elapsed, RunSpeed() * 1.2f)) {
            m_fExtraDist = camnormal_detail::kCatchUpExtra - m_fSmoothElapsed / 2.0f;
            extra = m_fExtraDist;
            return;
        }
        m_bCatchingUp = 0;
    }
    lookAt = GetLookAt(m_pActor);
    if (m_fSmoothElapsed >= camnormal_detail::kStopTime) {
        m_fExtraDist = 0.0f;
        m_bySmoothState = SMOOTH_DIRECT;
        extra = 0.0f;
    } else {
        m_fExtraDist = camnormal_detail::kCatchUpExtra - m_fSmoothElapsed / 2.0f;
        extra = m_fExtraDist;
    }
}

// Moves m_vGlideAnchor, a point at the level of the actor's position, towards the actor. On the
// frame that ends the glide, Update replaces the look-at written here with the direct one.
void CQelCameraNormalController::UpdateSmoothLerp(RwV3d&, RwV3d& lookAt, float&, float elapsed)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const RwV3d p = ActorPosition();
    const RwV3d d = p - m_vGlideAnchor;
    const float len = qelcamera::Length(d);
    const float stepLength = std::fabs(m_fGlideSpeed * elapsed);
    // Ends the glide when this step would reach the actor, and keeps the division by len away from
    // 0.
    if (len > camnormal_detail::kNear && len - stepLength > camnormal_detail::kNear) {
        const RwV3d u = d / len;
        // Too far behind to glide: with a maximum distance of 20, anything beyond 24 units cuts
        // straight to the direct view.
        if (len > 1.2f * manager->GetMaxDist()) {
            m_vGlideAnchor = p - u * manager->GetMaxDist();
            m_bySmoothState = SMOOTH_DIRECT;
        } else {
            CQelMath::MathRwV3dAddMul(&m_vGlideAnchor, &u, m_fGlideSpeed * elapsed);
        }
    } else {
        m_bySmoothState = SMOOTH_DIRECT;
    }
    lookAt = m_vGlideAnchor;
    if (m_pActor)
        lookAt.y += GetLookHeight(m_pActor);
}

void CQelCameraNormalController::UpdateData(int glide)
{
    if (!glide) {
        m_bySmoothState = SMOOTH_DIRECT;
        return;
    }
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    const RwV3d p = ActorPosition();
    const RwV3d look = GetLookAt(m_pActor);
    RwV3d ideal{0.0f, 0.0f, 0.0f};
    UpdateCameraTrans(&ideal, &look, 0.0f);
    // The offset between where the camera is and where the direct view would put it. Shifting the
    // anchor by the same amount makes the glide start from the present camera position.
    const RwV3d offset = manager->GetCameraPos() - ideal;
    m_vGlideAnchor = p + offset;
    // Ten times the offset per second covers it in about 0.1 s; the floor of 1.3 times the run
    // speed lets a short glide still overtake a running actor. With a run speed of 6, an offset of
    // 5 gives 50 and one of 0.5 gives 7.8.
    m_fGlideSpeed = std::max(qelcamera::Length(offset) * 10.0f, RunSpeed() * 1.3f);
    m_bySmoothState = SMOOTH_GLIDE;
}

void CQelCameraNormalController::ZoomInOut(float delta)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    // Counts from the present distance, so a call during a running zoom replaces the old target
    // rather than adding to it. The clamp needs a minimum no larger than the maximum.
    m_fZoomTarget = std::clamp(manager->GetDist() + delta, manager->GetMinDist(), manager->GetMaxDist());
    m_fZoomSpeed = delta;
    m_byZoomFlags |= kZooming;
}

void CQelCameraNormalController::MoveSmoothing(int start)
{
    if (start) {
        // Starting at the direct look-at means the first smoothed frame shows no jump.
        m_vSmoothLookAt = GetLookAt(m_pActor);
        m_bySmoothState = SMOOTH_FOLLOW_START;
        m_fSmoothElapsed = 0.0f;
        m_fExtraDist = 0.0f;
        // Stays set until SMOOTH_FOLLOWING has run, and tells the stop phase that the look-at may
        // still lag.
        m_bCatchingUp = 1;
        return;
    }
    // Only the three follow phases are eased out. A glide, or a stop already under way, is cut to
    // the direct view.
    const bool following = m_bySmoothState == SMOOTH_FOLLOW_START || m_bySmoothState == SMOOTH_CATCH_UP ||
                           m_bySmoothState == SMOOTH_FOLLOWING;
    m_bySmoothState = following ? SMOOTH_STOP : SMOOTH_DIRECT;
    if (following)
        m_fSmoothElapsed = 0.0f;
}

void CQelCameraNormalController::ResetCamera()
{
    if (!CQelCameraHost::GetInstance())
        return;
    m_bySmoothState = SMOOTH_DIRECT;
    // Keeps a sudden change of place from counting as movement in the next smoothing step.
    if (m_pActor)
        m_vPrevActorPos = m_pActor->GetPosition();
    WriteCamera(GetLookAt(m_pActor), 0.0f);
}
