// CQelCameraBusController: the start swing, the trace back behind the bus
// and the player's steering.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraBusController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraVector.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelMath.h"

#include <algorithm>
#include <cmath>

namespace cambus_detail {

constexpr float kStartTime = 1.5f;
constexpr float kReleaseTime = 0.8f;
constexpr float kBusMinDist = 20.0f;
constexpr float kBusMaxDist = 30.0f;
constexpr float kBusFov = 75.0f;
constexpr float kStartDist = 25.0f;
constexpr float kStartPitch = 35.0f;
constexpr float kTracePitch = 18.0f;

// Clamping keeps a rounding error such as 1.0000001 from turning acos into NaN. Cosines beyond
// 0.9999 snap to 1, so angles under about 0.8 degrees count as 0; the same holds near 180.
float AcosDegrees(float cosine)
{
    cosine = std::clamp(cosine, -1.0f, 1.0f);
    if (cosine > 0.9999f)
        cosine = 1.0f;
    else if (cosine < -0.9999f)
        cosine = -1.0f;
    return std::acos(cosine) * CQelMath::RadToDeg;
}

// Keeps the heading alone, so slopes and camera pitch do not affect the yaw angles.
RwV3d Flat(RwV3d v)
{
    v.y = 0.0f;
    qelcamera::Normalize(v);
    return v;
}

void EnablePVS(int enable)
{
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->SetWorldPVSActivation(enable);
}

} // namespace cambus_detail

void CQelCameraBusController::SetActiveActor(const CQelSobActor* actor)
{
    CQelCameraNormalController::SetActiveActor(actor);
    m_pBus = actor;
}

// Here a is the heading of the bus's back in degrees from +Z, and g is how far the camera is from
// standing there; the test on a picks the turning direction. With the bus facing -X, a is 90; at
// yaw 30 with a view of (0.5, 0, 0.87), 90 lies between 30 and 210, so the yaw drops by 120 to
// -90. The result is not wrapped into 0 to 360, so interpolating towards it does not go the long
// way round.
float CQelCameraBusController::GetDeltaYaw(float yaw, int* minus) const
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    const RwV3d busDir = m_pBus ? m_pBus->GetDirection() : RwV3d{0.0f, 0.0f, 1.0f};
    const RwV3d back = cambus_detail::Flat(-busDir);
    const RwV3d view = cambus_detail::Flat(manager ? manager->GetCameraDir() : RwV3d{0.0f, 0.0f, 1.0f});
    const float heading = cambus_detail::AcosDegrees(back.z);
    const float a = back.x >= 0.0f ? heading : 360.0f - heading;
    const bool plus = yaw < 180.0f ? (a < yaw || a > yaw + 180.0f) : (yaw - 180.0f <= a && a <= yaw);
    const float g = cambus_detail::AcosDegrees(qelcamera::Dot(-view, back));
    if (minus)
        *minus = plus ? 0 : 1;
    return plus ? yaw + g : yaw - g;
}

void CQelCameraBusController::Enter()
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    m_iState = BUS_START;
    m_fStartTime = 0.0f;
    // Read before the limits and the field of view change, since Exit puts these values back.
    m_fSavedMinDist = manager->GetMinDist();
    m_fSavedMaxDist = manager->GetMaxDist();
    m_fSavedDist = manager->GetDist();
    m_fSavedPitch = manager->GetPitch();
    m_fSavedYaw = manager->GetYaw();
    m_fSavedFov = manager->GetFov();
    m_fStartTargetYaw = GetDeltaYaw(m_fSavedYaw, nullptr);
    manager->SetMinDist(cambus_detail::kBusMinDist);
    manager->SetMaxDist(cambus_detail::kBusMaxDist);
    manager->SetFov(cambus_detail::kBusFov);
    cambus_detail::EnablePVS(0);
}

// The start and trace states set the orbit values first, and the base update then runs in the same
// call. In BUS_END nothing is updated at all.
void CQelCameraBusController::Update(float elapsed)
{
    switch (m_iState) {
    case BUS_START: Update_Start(elapsed); break;
    case BUS_USER:
        // After the release the player's view holds for another 0.8 before the swing back begins.
        if (m_bReleased) {
            m_fReleaseTime += elapsed;
            if (m_fReleaseTime >= cambus_detail::kReleaseTime)
                BeginTrace();
        }
        break;
    case BUS_TRACE: Update_TraceBusBack(elapsed); break;
    default: return;
    }
    CQelCameraNormalController::Update(elapsed);
}

void CQelCameraBusController::Update_Start(float elapsed)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    // Capped so that t ends at exactly 1 and the equality test below is met even when a frame
    // overshoots.
    m_fStartTime = std::min(m_fStartTime + elapsed, cambus_detail::kStartTime);
    const float t = m_fStartTime / cambus_detail::kStartTime;
    manager->SetDist(CQelMath::Interpolation(m_fSavedDist, cambus_detail::kStartDist, t));
    manager->SetPitch(CQelMath::Interpolation(m_fSavedPitch, cambus_detail::kStartPitch, t));
    manager->SetYaw(CQelMath::Interpolation(m_fSavedYaw, m_fStartTargetYaw, t));
    if (m_fStartTime == cambus_detail::kStartTime)
        BeginTrace();
}

// Starts a new swing from where the camera and the bus are now. From 10 degrees up it turns 20
// degrees per unit of time, so 90 degrees take 4.5; smaller turns take 0.5, the same as 10 degrees
// do.
void CQelCameraBusController::BeginTrace()
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    m_iState = BUS_TRACE;
    m_fTraceStartPitch = manager ? manager->GetPitch() : 0.0f;
    m_fTraceStartYaw = manager ? manager->GetYaw() : 0.0f;
    int minus = 0;
    m_fTraceTargetYaw = GetDeltaYaw(m_fTraceStartYaw, &minus);
    m_fTraceElapsed = 0.0f;
    m_vBusDir = m_pBus ? m_pBus->GetDirection() : RwV3d{0.0f, 0.0f, 0.0f};
    const float diff = minus ? m_fTraceStartYaw - m_fTraceTargetYaw : m_fTraceTargetYaw - m_fTraceStartYaw;
    m_fTraceTime = diff >= 10.0f ? diff / 20.0f : 0.5f;
    m_bTracing = 0;
}

// A swing under way runs to its end, and a turn of the bus meanwhile is picked up by the
// BeginTrace that follows. A changed direction restarts the swing only on the first update after a
// BeginTrace, while m_bTracing is still 0.
void CQelCameraBusController::Update_TraceBusBack(float elapsed)
{
    const RwV3d busDir = m_pBus ? m_pBus->GetDirection() : m_vBusDir;
    const bool turned = busDir.x != m_vBusDir.x || busDir.y != m_vBusDir.y || busDir.z != m_vBusDir.z;
    if (!m_bTracing && turned) {
        BeginTrace();
        m_bTracing = 1;
        return;
    }
    m_bTracing = 1;
    m_fTraceElapsed += elapsed;
    if (m_fTraceTime == 0.0f) {
        BeginTrace();
        return;
    }
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    m_fTraceElapsed = std::min(m_fTraceElapsed, m_fTraceTime);
    const float t = m_fTraceElapsed / m_fTraceTime;
    if (manager) {
        manager->SetPitch(CQelMath::Interpolation(m_fTraceStartPitch, cambus_detail::kTracePitch, t));
        manager->SetYaw(CQelMath::Interpolation(m_fTraceStartYaw, m_fTraceTargetYaw, t));
    }
    if (m_fTraceElapsed == m_fTraceTime)
        BeginTrace();
}

// Ignored during the opening swing. Steering interrupts a trace, and taking the camera again
// within the release time resets the wait.
void CQelCameraBusController::UserCameraControlEnable(int enable)
{
    if (m_iState == BUS_START)
        return;
    if (enable) {
        m_iState = BUS_USER;
        m_fReleaseTime = 0.0f;
        m_bReleased = 0;
    } else if (m_iState == BUS_USER) {
        m_bReleased = 1;
    }
}

void CQelCameraBusController::Exit()
{
    m_iState = BUS_END;
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance()) {
        // The limits go back before the distance that was saved under them; pitch and yaw stay as
        // the ride left them.
        manager->SetMinDist(m_fSavedMinDist);
        manager->SetMaxDist(m_fSavedMaxDist);
        manager->SetDist(m_fSavedDist);
        manager->SetFov(m_fSavedFov);
    }
    cambus_detail::EnablePVS(1);
    Finish();
}
