// Hands a camera move to the game camera's direction controller and, unless
// the scene asked for asynchronous moves, waits for the move to end.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

// One class serves all camera moves, so a field may mean different things by kind, and some stay
// at their defaults for kinds that do not read them.
class CQelDTCinematicCameraNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicCameraNode, 10)
public:
    // KIND_LOCK has to stay last: CreateCameraDTNode refuses values above it and handles it in the
    // default branch of its switch. A new kind goes before it and needs its own case.
    enum EKind : std::uint8_t {
        KIND_ACTOR_DIST,
        KIND_DYNAMIC_LOOKAT_DIST,
        KIND_ROTATE_X,
        KIND_ROTATE_Y,
        KIND_ROTATE_Z,
        KIND_FOV,
        KIND_PAUSE,
        KIND_SPLINE_LOOKAT,
        KIND_SPLINE,
        KIND_ACTOR_SPLINE,
        KIND_LOCK,
    };
    // Includes the terminator, which leaves 31 characters for the name.
    static constexpr int kSplineNameSize = 32;

    void SetDataSoftActorDist(unsigned actor, float heightFactor, float pitch, float yawOffset, float distance,
                              float lifeTime, RwV3d lookAt, float delay, int async);
    void SetDataSoftActorDynamicLookAtDist(unsigned actor, float heightFactor, float pitch, float yawOffset,
                                           float distance, float lifeTime, float delay, int async);
    void SetDataSoftCurrentRotateX(float target, float rotateTime, float lifeTime, float delay, int async);
    void SetDataSoftCurrentRotateY(float target, float rotateTime, float lifeTime, float delay, int async);
    void SetDataSoftCurrentRotateZ(float target, float rotateTime, float lifeTime, float delay, int async);
    void SetDataSoftCurrentFov(float targetFov, float duration, float delay, int async);
    void SetDataSoftPause(float pauseTime, int hold, float delay, int async);
    void SetDataSplineCurrentDynamicLookAt(unsigned lookActor, float heightFactor, const char* spline, float minTime,
                                           float delay, int async);
    void SetDataSPlineSelf(RwV3d position, float pitch, float yaw, float roll, const char* spline, float delay,
                           int async);
    void SetDataSPlineSelfActor(unsigned actor, float heightFactor, float pitch, float yaw, float roll,
                                const char* spline, float delay, int async);
    // Takes no async argument, as the node never waits.
    void SetDataLockUnLock(int lock, float delay);
    void Enter() override;
    void Update(float time) override;
    const char* GetSplineName() const { return m_szSpline; }

private:
    // Writes the three values common to all kinds. Callers that reuse another SetData method
    // change the kind afterwards.
    void Set(EKind kind, float delay, int async);
    void SetSpline(const char* spline);
    void CreateCameraDTNode();

    // Seconds to wait before the move starts; zero or less starts it in Enter.
    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
    // Set once the move has been handed over, so that it happens a single time.
    std::int32_t m_bStarted = 0;
    std::uint8_t m_byKind = KIND_PAUSE;
    std::uint32_t m_hActor = 0xFFFFFFFF;
    float m_fHeightFactor = 0.0f;
    float m_fPitch = 0.0f;
    // An offset for the actor distance kinds, the yaw itself for the spline kinds.
    float m_fYaw = 0.0f;
    float m_fRoll = 0.0f;
    float m_fDistance = 0.0f;
    float m_fLifeTime = 0.0f;
    // The angle to rotate to, or the field of view to reach, depending on the kind.
    float m_fTarget = 0.0f;
    float m_fTime = 0.0f;
    std::int32_t m_iValue = 0; // the pause's hold, the lock's value
    // The look-at point of KIND_ACTOR_DIST or the position of KIND_SPLINE.
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    char m_szSpline[kSplineNameSize] = {};
    std::int32_t m_bAsync = 0;
};
