/*
 * Stores the parameters of one camera move and, when its delay is over, passes them to the
 * matching call of CQelCameraHost. The SetData methods fill a shared set of fields and choose the
 * kind; CreateCameraDTNode switches on that kind. Enter starts the move if there is no delay,
 * otherwise Update does so later. An asynchronous node finishes on a tick after the start, while a
 * synchronous one passes its echo to the camera and stays open until the manager receives that
 * echo and finishes it.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicCameraNode.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <cstring>

QEL_DEFINE_FREELIST(CQelDTCinematicCameraNode)

void CQelDTCinematicCameraNode::Set(EKind kind, float delay, int async)
{
    m_byKind = kind;
    m_fDelay = delay;
    m_bAsync = async;
}

// Copies at most 31 characters and the terminator, so a 40-character name keeps its first 31. Null
// gives an empty name.
void CQelDTCinematicCameraNode::SetSpline(const char* spline)
{
    m_szSpline[0] = '\0';
    if (spline) {
        // strncpy writes no terminator when the source fills the whole count, which is why the
        // last byte is set by hand below.
        std::strncpy(m_szSpline, spline, kSplineNameSize - 1);
        m_szSpline[kSplineNameSize - 1] = '\0';
    }
}

void CQelDTCinematicCameraNode::SetDataSoftActorDist(unsigned actor, float heightFactor, float pitch, float yawOffset,
                                                     float distance, float lifeTime, RwV3d lookAt, float delay,
                                                     int async)
{
    Set(KIND_ACTOR_DIST, delay, async);
    m_hActor = actor;
    m_fHeightFactor = heightFactor;
    m_fPitch = pitch;
    m_fYaw = yawOffset;
    m_fDistance = distance;
    m_fLifeTime = lifeTime;
    m_vPos = lookAt;
}

void CQelDTCinematicCameraNode::SetDataSoftActorDynamicLookAtDist(unsigned actor, float heightFactor, float pitch,
                                                                  float yawOffset, float distance, float lifeTime,
                                                                  float delay, int async)
{
    // The look-at point is unused for this kind, so zeros are passed.
    SetDataSoftActorDist(actor, heightFactor, pitch, yawOffset, distance, lifeTime, RwV3d{0.0f, 0.0f, 0.0f}, delay,
                         async);
    // Must follow the call above, which stores KIND_ACTOR_DIST through Set. The Y and Z rotations
    // and the actor spline override their kind in the same way.
    m_byKind = KIND_DYNAMIC_LOOKAT_DIST;
}

void CQelDTCinematicCameraNode::SetDataSoftCurrentRotateX(float target, float rotateTime, float lifeTime, float delay,
                                                          int async)
{
    Set(KIND_ROTATE_X, delay, async);
    m_fTarget = target;
    m_fTime = rotateTime;
    m_fLifeTime = lifeTime;
}

void CQelDTCinematicCameraNode::SetDataSoftCurrentRotateY(float target, float rotateTime, float lifeTime, float delay,
                                                          int async)
{
    // The three rotations take the same fields; the axis is carried by the kind alone.
    SetDataSoftCurrentRotateX(target, rotateTime, lifeTime, delay, async);
    m_byKind = KIND_ROTATE_Y;
}

void CQelDTCinematicCameraNode::SetDataSoftCurrentRotateZ(float target, float rotateTime, float lifeTime, float delay,
                                                          int async)
{
    SetDataSoftCurrentRotateX(target, rotateTime, lifeTime, delay, async);
    m_byKind = KIND_ROTATE_Z;
}

void CQelDTCinematicCameraNode::SetDataSoftCurrentFov(float targetFov, float duration, float delay, int async)
{
    Set(KIND_FOV, delay, async);
    m_fTarget = targetFov;
    m_fTime = duration;
}

void CQelDTCinematicCameraNode::SetDataSoftPause(float pauseTime, int hold, float delay, int async)
{
    Set(KIND_PAUSE, delay, async);
    m_fTime = pauseTime;
    m_iValue = hold;
}

void CQelDTCinematicCameraNode::SetDataSplineCurrentDynamicLookAt(unsigned lookActor, float heightFactor,
                                                                  const char* spline, float minTime, float delay,
                                                                  int async)
{
    Set(KIND_SPLINE_LOOKAT, delay, async);
    m_hActor = lookActor;
    m_fHeightFactor = heightFactor;
    SetSpline(spline);
    // m_fTime is shared between kinds: here it is the minimum time, elsewhere a rotation, zoom or
    // pause time.
    m_fTime = minTime;
}

void CQelDTCinematicCameraNode::SetDataSPlineSelf(RwV3d position, float pitch, float yaw, float roll,
                                                  const char* spline, float delay, int async)
{
    Set(KIND_SPLINE, delay, async);
    m_vPos = position;
    m_fPitch = pitch;
    m_fYaw = yaw;
    m_fRoll = roll;
    SetSpline(spline);
}

void CQelDTCinematicCameraNode::SetDataSPlineSelfActor(unsigned actor, float heightFactor, float pitch, float yaw,
                                                       float roll, const char* spline, float delay, int async)
{
    // The position is a placeholder, since the real one is worked out from the actor when the move
    // starts.
    SetDataSPlineSelf(RwV3d{0.0f, 0.0f, 0.0f}, pitch, yaw, roll, spline, delay, async);
    m_byKind = KIND_ACTOR_SPLINE;
    m_hActor = actor;
    m_fHeightFactor = heightFactor;
}

void CQelDTCinematicCameraNode::SetDataLockUnLock(int lock, float delay)
{
    // Always asynchronous: locking adds no camera move and passes no echo, so a synchronous node
    // would never be finished.
    Set(KIND_LOCK, delay, 1);
    m_iValue = lock;
}

// Starts the stored move. Whenever nothing can be started, the node finishes itself, because no
// echo would arrive to do it and the group would wait for good.
void CQelDTCinematicCameraNode::CreateCameraDTNode()
{
    CQelCameraHost* camera = CQelCameraHost::GetInstance();
    // The range check lets the default branch below stand for KIND_LOCK alone.
    if (!camera || m_byKind > KIND_LOCK) {
        Finish();
        return;
    }
    // An asynchronous move gets an empty echo, so its end reports to no node; the node will have
    // finished long before.
    const SQelCinematicEcho echo = m_bAsync ? SQelCinematicEcho{} : GetEcho();
    switch (m_byKind) {
    case KIND_ACTOR_DIST:
        camera->AddDTSoftActorDistNode(m_hActor, m_fHeightFactor, m_fPitch, m_fYaw, m_fDistance, m_fLifeTime, m_vPos,
                                       echo);
        break;
    case KIND_DYNAMIC_LOOKAT_DIST:
        camera->AddDTSoftActorDynamicLookAtDistNode(m_hActor, m_fHeightFactor, m_fPitch, m_fYaw, m_fDistance,
                                                    m_fLifeTime, echo);
        break;
    case KIND_ROTATE_X: camera->AddDTSoftCurrentRotateX(m_fTarget, m_fTime, m_fLifeTime, echo); break;
    case KIND_ROTATE_Y: camera->AddDTSoftCurrentRotateY(m_fTarget, m_fTime, m_fLifeTime, echo); break;
    case KIND_ROTATE_Z: camera->AddDTSoftCurrentRotateZ(m_fTarget, m_fTime, m_fLifeTime, echo); break;
    case KIND_FOV: camera->AddDTSoftCurrentFov(m_fTarget, m_fTime, echo); break;
    case KIND_PAUSE: camera->AddDTSoftPauseNode(m_fTime, m_iValue, echo); break;
    case KIND_SPLINE_LOOKAT:
        camera->AddDTSplineCurrentDynamicLookAtNode(m_hActor, m_fHeightFactor, m_szSpline, m_fTime, echo);
        break;
    case KIND_SPLINE: camera->AddDTSplineSelfNode(m_vPos, m_fPitch, m_fYaw, m_fRoll, m_szSpline, echo); break;
    case KIND_ACTOR_SPLINE: {
        // The actor is looked up when the move starts, not when the scene is built, so it may be
        // one that an earlier node of the scene creates.
        CQelSob* actor = CQelSobManager::Find(m_hActor);
        if (!actor) {
            Finish();
            return;
        }
        RwV3d point = actor->GetPosition();
        // Raises the point by a share of the actor's height: at y 10, with a height of 2 and a
        // factor of 0.5, the spline is placed at y 11. Without a proxy the actor's plain position
        // is used.
        if (CQelSobProxy* proxy = actor->GetSobProxy())
            point.y += m_fHeightFactor * proxy->GetPLEntityHeight();
        camera->AddDTSplineSelfNode(point, m_fPitch, m_fYaw, m_fRoll, m_szSpline, echo);
        break;
    }
    default:
        // For a lock node m_iValue is the switch: nonzero takes the cinematic finish lock, zero
        // releases it.
        if (m_iValue)
            camera->FinishLock(CQelCameraHost::FINISH_LOCK_CINEMATIC);
        else
            camera->FinishUnLock(CQelCameraHost::FINISH_LOCK_CINEMATIC);
        break;
    }
}

void CQelDTCinematicCameraNode::Enter()
{
    if (m_fDelay <= 0.0f) {
        CreateCameraDTNode();
        m_bStarted = 1;
    }
}

void CQelDTCinematicCameraNode::Update(float time)
{
    // m_bStarted keeps a move already begun in Enter from being started a second time here.
    if (!m_bStarted) {
        if (!DelayPassed(m_fElapsed, time, m_fDelay))
            return;
        CreateCameraDTNode();
        m_bStarted = 1;
    }
    // A synchronous node does nothing more here and has no time limit; only the echo ends it.
    if (m_bAsync)
        Finish();
}
