// The camera through a dash: the look-at stays behind for a moment, then
// chases the dashing actor, and closes up on it when the dash ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

class CQelCameraDashController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 2;

    enum : std::uint8_t { DASH_WAIT, DASH_CHASE, DASH_END };

    CQelCameraDashController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}

    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    // A dash already queued is re-aimed and starts waiting again.
    void UpdateData(int) override;
    void SetActiveActor(const CQelSobActor* actor) override { m_pActor = actor; }
    void SetDashData(float speed, const RwV3d& destination);

    std::uint8_t GetState() const { return m_byState; }
    float GetWaitTime() const { return m_fWaitTime; }
    const RwV3d& GetAnchor() const { return m_vAnchor; }

private:
    void CalcCameraTrans(float step, float stopDistance, float);
    void CalcCameraEndTrans(float elapsed);
    void WriteCamera();
    RwV3d ActorPosition() const;

    std::uint8_t m_byState = DASH_WAIT;
    float m_fElapsed = 0.0f;
    float m_fWaitTime = 0.0f;
    float m_fSpeed = 25.0f;
    std::int32_t m_bArrived = 0;
    RwV3d m_vAnchor{0.0f, 0.0f, 0.0f};
    RwV3d m_vDest{0.0f, 0.0f, 0.0f};
    const CQelSobActor* m_pActor = nullptr;
};
