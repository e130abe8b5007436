// CQelSobCameraRotate: the start angles come from the camera's view at Enter.
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraRotate.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraAngles.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "core/RwsDebugStream.h"
#include "shared/maths/QelMath.h"

// Turns the view about one axis by a steady rate and then holds the target until the life time is
// over. The axis setters come first and store the target; Enter reads the present angles from the
// camera and derives the rate. Update moves the chosen angle and rewrites the look-at from pitch
// and yaw, while roll goes to the camera host by itself.
void CQelSobCameraRotate::SetAxisData(std::uint8_t axis, float target, float rotateTime, float lifeTime)
{
    m_byAxis = axis;
    if (axis == AXIS_X)
        m_fTargetPitch = target;
    else if (axis == AXIS_Y)
        m_fTargetYaw = target;
    else
        m_fTargetRoll = target;
    m_fRotateTime = rotateTime;
    m_fLifeTime = lifeTime;
}

void CQelSobCameraRotate::SetAxisXData(float target, float rotateTime, float lifeTime)
{
    RWS_ASSERT(rotateTime > 0.0f, "CQelSobCameraRotate::SetAxisXData");
    SetAxisData(AXIS_X, target, rotateTime, lifeTime);
}

void CQelSobCameraRotate::SetAxisYData(float target, float rotateTime, float lifeTime)
{
    RWS_ASSERT(rotateTime > 0.0f, "CQelSobCameraRotate::SetAxisYData");
    SetAxisData(AXIS_Y, target, rotateTime, lifeTime);
}

void CQelSobCameraRotate::SetAxisZData(float target, float rotateTime, float lifeTime)
{
    RWS_ASSERT(rotateTime > 0.0f, "CQelSobCameraRotate::SetAxisZData");
    SetAxisData(AXIS_Z, target, rotateTime, lifeTime);
}

void CQelSobCameraRotate::Enter()
{
    CQelSobCameraNode::Enter();
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager || m_fLifeTime <= 0.0f)
        return;
    const RwV3d view = manager->GetCameraDir();
    m_fCurrPitch = CQelMath::LineToAngleX(&view);
    m_fCurrYaw = CQelMath::LineToAngleY(&view);
    m_fCurrRoll = manager->GetRoll();
    // Without a rotate time the first update takes the target: no rate needed.
    if (m_fRotateTime <= 0.0f)
        return;
    // Only the chosen axis gets a rate: pitch 10 with target 40 and rotate time 2 gives 15, so an
    // update of 0.5 adds 7.5.
    if (m_byAxis == AXIS_X)
        m_fPitchRate = (m_fTargetPitch - m_fCurrPitch) / m_fRotateTime;
    else if (m_byAxis == AXIS_Y)
        m_fYawRate = (m_fTargetYaw - m_fCurrYaw) / m_fRotateTime;
    else
        m_fRollRate = (m_fTargetRoll - m_fCurrRoll) / m_fRotateTime;
}

void CQelSobCameraRotate::Update(float elapsed)
{
    CQelSobCameraNode::Update(elapsed);
    m_fElapsed += elapsed;
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    // From the rotate time on the target itself is used, so rounding or a long last update does
    // not leave the angle beside it.
    const bool reached = m_fElapsed >= m_fRotateTime;
    if (m_byAxis == AXIS_X) {
        m_fCurrPitch = reached ? m_fTargetPitch : m_fCurrPitch + m_fPitchRate * elapsed;
    } else if (m_byAxis == AXIS_Y) {
        m_fCurrYaw = reached ? m_fTargetYaw : m_fCurrYaw + m_fYawRate * elapsed;
    } else if (reached) {
        manager->SetRoll(m_fTargetRoll);
    } else {
        m_fCurrRoll += m_fRollRate * elapsed;
        manager->SetRoll(m_fCurrRoll);
    }
    // Written for a roll step too, which keeps the pitch and yaw taken at Enter.
    LookAlong(m_fCurrPitch, m_fCurrYaw);
}

int CQelSobCameraRotate::IsFinish()
{
    return !HasChildren() && m_fElapsed >= m_fLifeTime ? 1 : 0;
}

void CQelSobCameraRotate::Exit()
{
    // A step that goes before its rotate time is up still lands pitch or yaw on the target; the
    // angle it does not turn keeps its current value.
    LookAlong(m_byAxis == AXIS_X ? m_fTargetPitch : m_fCurrPitch, m_byAxis == AXIS_Y ? m_fTargetYaw : m_fCurrYaw);
}

void CQelSobCameraRotate::LookAlong(float pitch, float yaw)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager)
        return;
    // The camera position is read anew on each call, so the view keeps its angles even if another
    // step moves the camera.
    const RwV3d lookAt = manager->GetCameraPos() + qelcamera::AtOf(pitch, yaw) * 10.0f;
    manager->SetLookAt(&lookAt);
}
