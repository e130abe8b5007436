// The director of the game camera: the engine camera it drives, the camera
// position the controllers write, and the queue of temporary controllers
// that the simulation's camera messages create. One instance at a time.
#pragma once
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <list>

class CQelCamera;
class CQelCameraController;
class CQelSobActor;
struct RwCamera;

// The engine camera belongs to the application above this layer: it links
// how a field of view reaches that camera and which engine camera it wraps.
using QelCameraSetFovFn = void (*)(const CQelCamera* camera, float degrees);
using QelCameraMainFn = RwCamera* (*)(const CQelCamera* camera);
void API_LinkSLCameraSetFov(QelCameraSetFovFn setFov);
void API_LinkSLCameraMain(QelCameraMainFn mainCamera);

class CQelGameCameraManager : public RWS::CEventHandler
{
public:
    CQelGameCameraManager();
    ~CQelGameCameraManager() override;
    CQelGameCameraManager(const CQelGameCameraManager&) = delete;
    CQelGameCameraManager& operator=(const CQelGameCameraManager&) = delete;

    // The registered instance or null; it never makes one.
    static CQelGameCameraManager* GetInstance() { return m_pInstance; }

    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    // Runs the queued controllers and removes the finished ones.
    void Update(float elapsed);

    void SetActiveCamera(const CQelCamera* camera) { m_pCamera = camera; }
    const CQelCamera* GetActiveCamera() const { return m_pCamera; }
    void SetFov(float degrees);

    // Pitch 10, roll 0 and the yaw of the actor's heading; every controller follows the actor.
    void SetActiveActor(const CQelSobActor* actor);
    const CQelSobActor* GetActiveActor() const { return m_pActor; }
    float GetPitch() const { return m_fPitch; }
    float GetYaw() const { return m_fYaw; }
    void SetPitch(float degrees) { m_fPitch = degrees; }
    void SetYaw(float degrees) { m_fYaw = degrees; }
    void SetDist(float distance) { m_fDist = distance; }
    float GetDist() const { return m_fDist; }

    void SetCameraPos(const RwV3d* pos) { m_vCameraPos = *pos; }
    const RwV3d& GetCameraPos() const { return m_vCameraPos; }
    void SetLookAt(const RwV3d* lookAt) { m_vLookAt = *lookAt; }
    const RwV3d& GetLookAt() const { return m_vLookAt; }

    // With 0 the controllers stop smoothing their moves.
    void EnableUpdateData(int enable);
    int IsEnableUpdateData() const { return m_bEnableUpdateData; }
    // After a teleport: every controller resets, then the engine camera looks
    // from the camera position at the look-at point.
    void ResetCamera();

    // Writes the main camera's picture as "./ScreenShot/<local time>.bmp" and
    // tells its name; nothing without a camera.
    void SetCaptureScreenShot();

    // Enter, then appended at the back (the manager owns it).
    void AddController(CQelCameraController* controller);
    CQelCameraController* FindController(std::uint8_t type) const;

private:
    void NpcEventHandler(RWS::CMsg& msg);
    void ControlDeleteEventHandler(RWS::CMsg& msg);
    void MoveSmoothing(int enable);

    static inline CQelGameCameraManager* m_pInstance = nullptr;

    const CQelCamera* m_pCamera = nullptr;
    float m_fPitch = 10.0f;
    float m_fYaw = 0.0f;
    float m_fRoll = 0.0f;
    float m_fDist = 0.0f;
    RwV3d m_vCameraPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vLookAt{0.0f, 0.0f, 0.0f};
    RwV3d m_vUp{0.0f, -1.0f, 0.0f};
    const CQelSobActor* m_pActor = nullptr;
    std::int32_t m_iStandingMode = 0; // 0 normal, 1 free camera
    std::list<CQelCameraController*> m_listController;
    std::int32_t m_bEnableUpdateData = 1;
};
