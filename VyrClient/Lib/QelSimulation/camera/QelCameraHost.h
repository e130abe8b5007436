// What the camera's own parts (the nodes, controllers, cinematics and script
// commands) ask of the camera manager, beyond what the objects ask. The
// manager, whose source stands above them all, implements it; null while none
// stands.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "presentation/core/QelCinematicEcho.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelCamera;
class CQelCameraController;
struct RwCamera;

// An abstract interface reached through one static pointer: constructing an implementation
// publishes it, destroying it withdraws it. The camera parts can therefore call the manager
// without including its header.
class CQelCameraHost : public CQelGameCameraControl
{
public:
    // Who holds the direction camera past its last step; each owner releases only its own hold.
    enum EFinishLockOwner : std::uint32_t { FINISH_LOCK_CINEMATIC = 1u, FINISH_LOCK_QZB = 2u };

    // Null before a manager is built and after it is destroyed, so a caller has to test it at each
    // use and not keep the result.
    static CQelCameraHost* GetInstance() { return m_pInstance; }

    virtual CQelCamera* GetActiveCamera() const = 0;
    // The engine camera the application's camera wraps, or null.
    virtual RwCamera* GetEngineCamera() const = 0;
    // The manager forwards this to the application's camera and keeps no copy: with no camera the
    // value is lost, and GetFov then returns 0.
    virtual void SetFov(float degrees) = 0;
    virtual float GetFov() const = 0;

    virtual float GetDist() const = 0;
    virtual void SetMinDist(float dist) = 0;
    virtual float GetMinDist() const = 0;
    virtual void SetMaxDist(float dist) = 0;
    virtual float GetMaxDist() const = 0;
    virtual float GetPitch() const = 0;
    virtual float GetYaw() const = 0;
    // The roll is handed to the engine with each look-at, and the manager puts it back to 0 when
    // the active actor changes.
    virtual void SetRoll(float roll) = 0;
    virtual float GetRoll() const = 0;

    virtual void SetCameraPos(const RwV3d* pos) = 0;
    virtual void SetLookAt(const RwV3d* lookAt) = 0;
    virtual const RwV3d& GetLookAt() const = 0;
    // One frame's shift of the camera and of the look-at (shakes, explosions).
    virtual void AddCameraPosOffset(const RwV3d& offset) = 0;
    // Offsets given within a frame add up, so two shakes of 0.1 shift by 0.2. The manager clears
    // the sums once the frame is placed; a lasting shake must add its share again each frame.
    virtual void AddLookAtOffset(const RwV3d& offset) = 0;

    virtual void SetCollisionCheck(int check) = 0;
    virtual void SetDTNodeAttach(int attach) = 0;
    virtual void SetDTAttributeRestore(int restore) = 0;
    // The owner values are separate bits, so both holds fit in one word: 1 and 2 make 3, and
    // dropping the cinematic's leaves 2. Default arguments of a virtual call come from the static
    // type, so calls through this class use the cinematic whatever default an override names.
    virtual void FinishLock(std::uint32_t owner = FINISH_LOCK_CINEMATIC) = 0;
    virtual void FinishUnLock(std::uint32_t owner = FINISH_LOCK_CINEMATIC) = 0;
    virtual int IsFinishLock() const = 0;
    // The cinematic clears it while it plays.
    virtual void SetObjectFadeCheck(int check) = 0;

    // Returns the first queued controller of that type or null. It may already be finished and
    // waiting for removal, and the manager still owns it, so it must not be deleted or kept over a
    // frame.
    virtual CQelCameraController* FindController(std::uint8_t type) const = 0;

    // Camera steps for the scripted camera; some go to a queued observer first.
    virtual void AddDTSoftActorDistNode(unsigned int actor, float heightFactor, float pitch, float yawOffset,
                                        float distance, float lifeTime, RwV3d lookAt, SQelCinematicEcho echo) = 0;
    virtual void AddDTSoftActorDynamicLookAtDistNode(unsigned int actor, float heightFactor, float pitch,
                                                     float yawOffset, float distance, float lifeTime,
                                                     SQelCinematicEcho echo) = 0;
    virtual void AddDTSoftCurrentRotateX(float target, float rotateTime, float lifeTime, SQelCinematicEcho echo) = 0;
    virtual void AddDTSoftCurrentRotateY(float target, float rotateTime, float lifeTime, SQelCinematicEcho echo) = 0;
    virtual void AddDTSoftCurrentRotateZ(float target, float rotateTime, float lifeTime, SQelCinematicEcho echo) = 0;
    virtual void AddDTSoftCurrentFov(float targetFov, float duration, SQelCinematicEcho echo) = 0;
    virtual void AddDTSoftPauseNode(float pauseTime, int hold, SQelCinematicEcho echo) = 0;
    using CQelGameCameraControl::AddDTSplineSelfNode;
    // The using line above keeps the base class's overloads of this name callable; without it this
    // declaration would hide them.
    virtual void AddDTSplineSelfNode(RwV3d position, float pitch, float yaw, float roll, const char* spline,
                                     SQelCinematicEcho echo) = 0;
    virtual void AddDTSplineSelfNodeBeginActor(unsigned int actor, const char* spline, SQelCinematicEcho echo) = 0;
    virtual void AddDTSplineSelfNodeActor(unsigned int actor, const char* spline, SQelCinematicEcho echo) = 0;
    virtual void AddDTSplineCurrentDynamicLookAtNode(unsigned int lookActor, float heightFactor, const char* spline,
                                                     float minTime, SQelCinematicEcho echo) = 0;
    // One of the steps that the manager offers to a live observer before the direction camera.
    virtual void AddDTSplineActorPositionDynamicLookAtNode(unsigned int originActor, unsigned int lookActor,
                                                           float heightFactor, const char* spline, float minTime,
                                                           SQelCinematicEcho echo) = 0;
    virtual void AddDTSplineActorPositionDyncmicLookAtCenterNode(unsigned int originActor, unsigned int lookActor,
                                                                 float heightFactor, const char* spline, float minTime,
                                                                 SQelCinematicEcho echo) = 0;
    virtual void AddDTSplinePositionDynamicLookAtNode(RwV3d position, float yaw, unsigned int lookActor,
                                                      float heightFactor, const char* spline, float minTime,
                                                      SQelCinematicEcho echo) = 0;

    // The three axis calls act on a queued explosion camera; with none queued the manager drops
    // the wave without a word.
    virtual void AddSinExplosionAlgorithm_XAxis(unsigned int layer, float duration, float frequency, float phase,
                                                float amplitude, float decay) = 0;
    virtual void AddSinExplosionAlgorithm_YAxis(unsigned int layer, float duration, float frequency, float phase,
                                                float amplitude, float decay) = 0;
    virtual void AddSinExplosionAlgorithm_ZAxis(unsigned int layer, float duration, float frequency, float phase,
                                                float amplitude, float decay) = 0;

protected:
    // The pointer is set while the derived part is still unbuilt, so nothing should call through
    // it until the manager's own constructor is done. A second host would replace the first here.
    CQelCameraHost() { m_pInstance = this; }
    // Protected, so code holding the pointer from GetInstance cannot delete the manager through
    // this type.
    ~CQelCameraHost() override
    {
        // The test keeps an older host, destroyed late, from clearing the pointer of a newer one.
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    // Being inline, the static needs no definition in a source file and is still one object for
    // all that include this header.
    static inline CQelCameraHost* m_pInstance = nullptr;
};
