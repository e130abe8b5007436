// CQelSobCameraActorDist: the camera placed once around the actor at Enter.
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraActorDist.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraAngles.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "shared/maths/QelMath.h"

// Keeps the settings of a camera step that is placed once around an actor and afterwards at most
// re-aimed. SetData has to come before Enter, which works out the position from the actor's
// heading and raised position. Update leaves that position alone and only follows the actor with
// the look-at.
void CQelSobCameraActorDist::SetData(std::uint32_t actor, float heightFactor, float pitch, float yawOffset,
                                     float distance, float lifeTime, int dynamicLookAt, const RwV3d& lookAt)
{
    m_hActor = actor;
    m_fHeightFactor = heightFactor;
    m_fPitch = pitch;
    m_fYawOffset = yawOffset;
    m_fDistance = distance;
    m_fLifeTime = lifeTime;
    m_bDynamicLookAt = dynamicLookAt;
    m_vLookAt = lookAt;
}

void CQelSobCameraActorDist::Enter()
{
    CQelSobCameraNode::Enter();
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    CQelSobActor* actor = FindActor(m_hActor);
    if (!manager || !actor)
        return;
    const RwV3d heading = actor->GetDirection();
    const float yaw = CQelMath::LineToAngleY(&heading) + m_fYawOffset;
    const RwV3d at = qelcamera::AtOf(m_fPitch, yaw);
    const RwV3d anchor = RaisedPosition(actor, m_fHeightFactor);
    manager->SetLookAt(m_bDynamicLookAt ? &anchor : &m_vLookAt);
    // The distance runs from the raised anchor along at: anchor (10, 1, 20), at (0, 0, 1) and
    // distance 4 put the camera at (10, 1, 24).
    const RwV3d position = anchor + at * m_fDistance;
    manager->SetCameraPos(&position);
}

void CQelSobCameraActorDist::Update(float elapsed)
{
    CQelSobCameraNode::Update(elapsed);
    m_fElapsed += elapsed;
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    // The serial is looked up on each update, so once the actor is gone this step just stops
    // writing the look-at.
    CQelSobActor* actor = m_bDynamicLookAt ? FindActor(m_hActor) : nullptr;
    if (!manager || !actor)
        return;
    const RwV3d anchor = RaisedPosition(actor, m_fHeightFactor);
    manager->SetLookAt(&anchor);
}

int CQelSobCameraActorDist::IsFinish()
{
    return !HasChildren() && m_fElapsed >= m_fLifeTime ? 1 : 0;
}
