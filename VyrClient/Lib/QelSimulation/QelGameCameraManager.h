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

// The engine camera belongs to the application above this layer: it links
// how a field of view reaches that camera.
using QelCameraSetFovFn = void (*)(const CQelCamera* camera, float degrees);
void API_LinkSLCameraSetFov(QelCameraSetFovFn setFov);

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

    void SetCameraPos(const RwV3d* pos) { m_vCameraPos = *pos; }
    const RwV3d& GetCameraPos() const { return m_vCameraPos; }

    // With 0 the controllers stop smoothing their moves.
    void EnableUpdateData(int enable);
    int IsEnableUpdateData() const { return m_bEnableUpdateData; }

    // Enter, then appended at the back (the manager owns it).
    void AddController(CQelCameraController* controller);
    CQelCameraController* FindController(std::uint8_t type) const;

private:
    void NpcEventHandler(RWS::CMsg& msg);
    void ControlDeleteEventHandler(RWS::CMsg& msg);
    void MoveSmoothing(int enable);

    static inline CQelGameCameraManager* m_pInstance = nullptr;

    const CQelCamera* m_pCamera = nullptr;
    RwV3d m_vCameraPos{0.0f, 0.0f, 0.0f};
    std::int32_t m_iStandingMode = 0; // 0 normal, 1 free camera
    std::list<CQelCameraController*> m_listController;
    std::int32_t m_bEnableUpdateData = 1;
};
