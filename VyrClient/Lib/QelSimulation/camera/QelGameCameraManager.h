// The director of the game camera: the camera parameters every controller
// reads, the engine camera it drives, the standing controller and the queue
// of temporary controllers that the simulation's camera messages create, the
// world collision and distance interpolation applied after them, and the
// screenshots. One instance at a time.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <list>

class CQelCameraNormalController;
class CQelCameraDTController;
class CQelFreeCameraController;
class CQelSobActor;

class CQelGameCameraManager : public RWS::CEventHandler, public CQelCameraHost
{
public:
    // Keeps the camera's distance from the look-at point smooth when the
    // world pushes the camera in and lets it out again.
    class CCAMInterpolation
    {
    public:
        enum EState : std::int32_t { STATE_FRONT, STATE_BACK, STATE_IDLE };
        using Handler = void (CCAMInterpolation::*)(float elapsed, RwV3d& position, RwV3d& lookAt);

        void OnMoveFrontToFront(float elapsed, RwV3d& position, RwV3d& lookAt);
        void OnMoveIdleToFront(float elapsed, RwV3d& position, RwV3d& lookAt);
        void OnMoveBack(float elapsed, RwV3d& position, RwV3d& lookAt);
        void OnMoveIdle(float elapsed, RwV3d& position, RwV3d& lookAt);
        // The row of the current state, the collision or the clear column.
        void OnCollision(float elapsed, RwV3d& position, RwV3d& lookAt);
        void OnClear(float elapsed, RwV3d& position, RwV3d& lookAt);
        void Update(float elapsed, RwV3d& position, RwV3d& lookAt);
        void Interpolation(float elapsed, RwV3d& position, RwV3d& lookAt, float speed);
        // Distances of this and the previous frame, before the handler runs.
        void SetDistances(float current);

        void SetRadius(float radius) { m_fRadius = radius; }
        std::int32_t GetState() const { return m_iState; }
        float GetInterpDist() const { return m_fInterpDist; }
        float GetTargetDist() const { return m_fTargetDist; }

    private:
        static constexpr int kColumnCollision = 0;
        static constexpr int kColumnClear = 1;
        static constexpr int kColumnIdle = 2;

        float m_fRadius = 0.0f;
        Handler m_aTransition[3][3] = {
            {&CCAMInterpolation::OnMoveFrontToFront, &CCAMInterpolation::OnMoveBack, &CCAMInterpolation::OnMoveIdle},
            {&CCAMInterpolation::OnMoveIdleToFront, &CCAMInterpolation::OnMoveBack, &CCAMInterpolation::OnMoveIdle},
            {&CCAMInterpolation::OnMoveIdleToFront, &CCAMInterpolation::OnMoveBack, &CCAMInterpolation::OnMoveIdle},
        };
        std::int32_t m_iState = STATE_IDLE;
        float m_fPrevDist = 10.0f;
        float m_fCurrDist = 10.0f;
        float m_fInterpDist = 10.0f;
        float m_fTargetDist = 10.0f;
    };

    CQelGameCameraManager();
    ~CQelGameCameraManager() override;
    CQelGameCameraManager(const CQelGameCameraManager&) = delete;
    CQelGameCameraManager& operator=(const CQelGameCameraManager&) = delete;

    // The registered instance or null; it never makes one.
    static CQelGameCameraManager* GetInstance() { return m_pInstance; }

    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    // The frame step: controllers, removal, collision, then the engine camera.
    void Update(float elapsed);

    void SetActiveCamera(CQelCamera* camera) { m_pCamera = camera; }
    CQelCamera* GetActiveCamera() const override { return m_pCamera; }
    RwCamera* GetEngineCamera() const override;
    void SetFov(float degrees) override;
    float GetFov() const override;

    // Pitch 10, roll 0 and the yaw of the actor's heading; every controller follows the actor.
    void SetActiveActor(const CQelSobActor* actor);
    const CQelSobActor* GetActiveActor() const { return m_pActor; }

    // Distance, pitch and yaw apply only while a running controller leaves them unlocked.
    void SetDist(float dist) override;
    void SetPitch(float pitch) override;
    void SetYaw(float yaw) override;
    void SetRoll(float roll) override { m_fRoll = roll; }
    void AddPitch(float delta);
    void AddYaw(float delta);
    void SetMinDist(float dist) override { m_fMinDist = dist; }
    void SetMaxDist(float dist) override { m_fMaxDist = dist; }
    float GetDist() const override { return m_fDist; }
    float GetMinDist() const override { return m_fMinDist; }
    float GetMaxDist() const override { return m_fMaxDist; }
    float GetPitch() const override { return m_fPitch; }
    float GetYaw() const override { return m_fYaw; }
    float GetRoll() const override { return m_fRoll; }
    // A positive change moves the camera away from the look-at point.
    void ZoomInOut(float delta);
    void SetHeightRatioBonus(float value);

    void SetCameraPos(const RwV3d* pos) override { m_vCameraPos = *pos; }
    const RwV3d& GetCameraPos() const override { return m_vCameraPos; }
    void SetLookAt(const RwV3d* lookAt) override { m_vLookAt = *lookAt; }
    const RwV3d& GetLookAt() const override { return m_vLookAt; }
    // The engine camera frame's view direction; zero without one.
    RwV3d GetCameraDir() const override;
    void SetEnableBlur(int enable, float fadeTime) override;
    void AddCameraPosOffset(const RwV3d& offset) override;
    void AddLookAtOffset(const RwV3d& offset) override;
    const RwV3d& GetCameraPosOffset() const { return m_vPosOffset; }
    const RwV3d& GetLookAtOffset() const { return m_vLookAtOffset; }

    // With 0 the controllers stop smoothing, and the next standing controller snaps.
    void EnableUpdateData(int enable);
    int IsEnableUpdateData() const { return m_bEnableUpdateData; }
    void UserCameraControlEnable(int enable);
    // After a teleport: every controller resets, then the engine camera looks
    // from the camera position at the look-at point.
    void ResetCamera() override;
    void SetCollisionCheck(int check) override { m_bCollisionCheck = check; }
    int IsCollisionCheck() const { return m_bCollisionCheck; }
    void SetDTNodeAttach(int attach) override { m_bDTNodeAttach = attach; }
    void SetDTAttributeRestore(int restore) override { m_bDTAttributeRestore = restore; }
    // Departure [finish-lock-per-owner]: the lock is one bit per holder, and each holder clears only its
    // own, so a combo ending during a cinematic (or the reverse) does not release the other's hold.
    void FinishLock(std::uint32_t owner = FINISH_LOCK_CINEMATIC) override { m_uiFinishLock |= owner; }
    void FinishUnLock(std::uint32_t owner = FINISH_LOCK_CINEMATIC) override { m_uiFinishLock &= ~owner; }
    int IsFinishLock() const override { return m_uiFinishLock != 0 ? 1 : 0; }
    void SetObjectFadeCheck(int check) override { m_bObjFadeCheck = check; }

    // Writes the main camera's picture as "./ScreenShot/<local time>.bmp" and
    // tells its name; nothing without a camera.
    void SetCaptureScreenShot();

    // Enter, then appended at the back (the manager owns it).
    void AddController(CQelCameraController* controller);
    CQelCameraController* FindController(std::uint8_t type) const override;
    // As FindController, passing over controllers already told to exit.
    CQelCameraController* FindLiveController(std::uint8_t type) const;
    bool HasController(std::uint8_t type) const override { return FindController(type) != nullptr; }
    // The standing controller runs unless a queued controller pauses it.
    void CheckNormalControlPause();
    CQelCameraController* GetActiveController() const { return m_pActiveController; }
    CQelCameraNormalController* GetNormalController() const { return m_pNormalController; }
    int GetStandingMode() const { return m_iStandingMode; }

    int IsActiveFreeCamera() const;
    // Only while the free camera is active; speed 0 takes the free camera's own.
    void FreeCameraMove(unsigned int direction, float speed);
    float FreeCameraGetMoveSpeed() const;
    void FreeCameraSetMoveSpeed(float speed);
    CQelFreeCameraController* GetFreeController() const { return m_pFreeController; }

    void AddDTSoftActorDistNode(unsigned int actor, float heightFactor, float pitch, float yawOffset, float distance,
                                float lifeTime, RwV3d lookAt, SQelCinematicEcho echo) override;
    void AddDTSoftActorDynamicLookAtDistNode(unsigned int actor, float heightFactor, float pitch, float yawOffset,
                                             float distance, float lifeTime, SQelCinematicEcho echo) override;
    void AddDTSoftCurrentRotateX(float target, float rotateTime, float lifeTime, SQelCinematicEcho echo) override;
    void AddDTSoftCurrentRotateY(float target, float rotateTime, float lifeTime, SQelCinematicEcho echo) override;
    void AddDTSoftCurrentRotateZ(float target, float rotateTime, float lifeTime, SQelCinematicEcho echo) override;
    void AddDTSoftCurrentFov(float targetFov, float duration, SQelCinematicEcho echo) override;
    void AddDTSoftPauseNode(float pauseTime, int hold, SQelCinematicEcho echo) override;
    void AddDTSplineSelfNode(RwV3d position, float pitch, float yaw, float roll, const char* spline,
                             SQelCinematicEcho echo) override;
    void AddDTSplineSelfNode(RwV3d position, float pitch, float yaw, float roll, const char* spline) override
    {
        AddDTSplineSelfNode(position, pitch, yaw, roll, spline, SQelCinematicEcho{});
    }
    void AddDTSplineSelfNodeBeginActor(unsigned int actor, const char* spline, SQelCinematicEcho echo) override;
    void AddDTSplineSelfNodeActor(unsigned int actor, const char* spline, SQelCinematicEcho echo) override;
    void AddDTSplineCurrentDynamicLookAtNode(unsigned int lookActor, float heightFactor, const char* spline,
                                             float minTime, SQelCinematicEcho echo) override;
    void AddDTSplineActorPositionDynamicLookAtNode(unsigned int originActor, unsigned int lookActor, float heightFactor,
                                                   const char* spline, float minTime, SQelCinematicEcho echo) override;
    void AddDTSplineActorPositionDyncmicLookAtCenterNode(unsigned int originActor, unsigned int lookActor,
                                                         float heightFactor, const char* spline, float minTime,
                                                         SQelCinematicEcho echo) override;
    void AddDTSplinePositionDynamicLookAtNode(RwV3d position, float yaw, unsigned int lookActor, float heightFactor,
                                              const char* spline, float minTime, SQelCinematicEcho echo) override;

    void AddSinExplosionAlgorithm_XAxis(unsigned int layer, float duration, float frequency, float phase,
                                        float amplitude, float decay) override;
    void AddSinExplosionAlgorithm_YAxis(unsigned int layer, float duration, float frequency, float phase,
                                        float amplitude, float decay) override;
    void AddSinExplosionAlgorithm_ZAxis(unsigned int layer, float duration, float frequency, float phase,
                                        float amplitude, float decay) override;

    // Makes monsters, players, NPCs and pets too near the lens see-through.
    void CollisionObj();
    // Pulls the position towards the look-at until a camera of that radius
    // clears terrain and water; 1 when the sampling pass moved it.
    static int UpdateCameraForWorld(RwV3d& position, RwV3d& lookAt, float radius);
    const CCAMInterpolation& GetInterpolation() const { return m_CamInterpolation; }

private:
    void DeleteQueue();
    void CollisionStep(RwCamera* engine, float elapsed, RwV3d& position, RwV3d& lookAt, int interpolate);
    void UpdateAvatarFade(const RwV3d& position, const RwV3d& lookAt);
    void OrientEngineCamera(RwCamera* engine, const RwV3d& position, const RwV3d& lookAt);
    bool IsUnlocked(std::uint8_t lockBit) const;
    CQelCameraController* StandingController() const;
    void Queue(CQelCameraController* controller);
    void ExitControllers(std::uint8_t type);

    void ShakeEventHandler(RWS::CMsg& msg);
    void DashEventHandler(RWS::CMsg& msg);
    void NpcEventHandler(RWS::CMsg& msg);
    void WishgemEventHandler(RWS::CMsg& msg);
    void ScatterEventHandler(RWS::CMsg& msg);
    void ExplosionEventHandler(RWS::CMsg& msg);
    void ControlDeleteEventHandler(RWS::CMsg& msg);
    void FreeCameraEventHandler(RWS::CMsg& msg);
    void DTClearEventHandler();
    void TimeMachineEventHandler(RWS::CMsg& msg);
    void TimeMachineArriveEventHandler(RWS::CMsg& msg);
    void KnockDownEventHandler(RWS::CMsg& msg);
    void FPSEventHandler(RWS::CMsg& msg);
    void BusEventHandler(RWS::CMsg& msg);
    void TutorialEventHandler(RWS::CMsg& msg);
    void ObserverEventHandler(RWS::CMsg& msg);
    void KeyboardEventHandler(RWS::CMsg& msg);
    // The queued direction controller, or a queued observer first when asked; one is made when none is.
    CQelCameraDTController* DTTarget(bool preferObserver);
    void MoveSmoothing(int enable);

    static inline CQelGameCameraManager* m_pInstance = nullptr;

    CQelCamera* m_pCamera = nullptr;
    float m_fMinDist = 3.5f;
    float m_fMaxDist = 20.0f;
    float m_fDist = 10.0f;
    float m_fMinPitch = -89.0f;
    float m_fMaxPitch = 75.0f;
    float m_fPitch = 10.0f;
    float m_fYaw = 0.0f;
    float m_fRoll = 0.0f;
    RwV3d m_vCameraPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vLookAt{0.0f, 0.0f, 0.0f};
    RwV3d m_vUp{0.0f, -1.0f, 0.0f};
    RwV3d m_vPosOffset{0.0f, 0.0f, 0.0f};
    RwV3d m_vLookAtOffset{0.0f, 0.0f, 0.0f};
    std::int32_t m_bAvatarFaded = 0;
    const CQelSobActor* m_pActor = nullptr;
    std::int32_t m_iStandingMode = 0; // 0 normal, 1 free camera
    CQelCameraNormalController* m_pNormalController = nullptr;
    CQelFreeCameraController* m_pFreeController = nullptr;
    CQelCameraController* m_pActiveController = nullptr;
    std::list<CQelCameraController*> m_listController;
    std::int32_t m_bDTNodeAttach = 0;
    std::int32_t m_bDTAttributeRestore = 1;
    std::int32_t m_bCollisionCheck = 1;
    std::int32_t m_bInterpolation = 1;
    std::uint32_t m_uiFinishLock = 0;
    std::int32_t m_bEnableUpdateData = 1;
    float m_fObjCheckTime = 0.0f;
    std::int32_t m_bObjFadeCheck = 1;
    CCAMInterpolation m_CamInterpolation;
};
