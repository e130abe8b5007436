// The bus camera: rides behind a bus at a wider view and keeps swinging
// back behind it, except while and shortly after the player steers it.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraNormalController.h"

class CQelCameraBusController : public CQelCameraNormalController
{
public:
    static constexpr std::uint8_t kType = 12;
    enum : std::int32_t { BUS_START, BUS_USER, BUS_TRACE, BUS_END };

    CQelCameraBusController() : CQelCameraNormalController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}

    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    void UserCameraControlEnable(int enable) override;
    void SetActiveActor(const CQelSobActor* actor) override;
    int IsCollisionCheck() override { return 1; }
    int IsInterpCheck() override { return 0; }

    // The yaw that puts the camera behind the bus, turning the short way from yaw.
    float GetDeltaYaw(float yaw, int* minus) const;
    void Update_Start(float elapsed);
    void Update_TraceBusBack(float elapsed);
    std::int32_t GetState() const { return m_iState; }
    float GetTraceDuration() const { return m_fTraceTime; }
    float GetTraceTargetYaw() const { return m_fTraceTargetYaw; }

private:
    void BeginTrace();

    const CQelSobActor* m_pBus = nullptr;
    std::int32_t m_iState = BUS_END;
    float m_fSavedMinDist = 0.0f;
    float m_fSavedMaxDist = 0.0f;
    float m_fSavedDist = 0.0f;
    float m_fSavedPitch = 0.0f;
    float m_fSavedYaw = 0.0f;
    float m_fSavedFov = 0.0f;
    float m_fStartTime = 0.0f;
    float m_fStartTargetYaw = 0.0f;
    float m_fReleaseTime = 0.0f;
    std::int32_t m_bReleased = 0;
    float m_fTraceTime = 0.0f;
    float m_fTraceElapsed = 0.0f;
    float m_fTraceStartPitch = 0.0f;
    float m_fTraceStartYaw = 0.0f;
    float m_fTraceTargetYaw = 0.0f;
    RwV3d m_vBusDir{0.0f, 0.0f, 0.0f};
    std::int32_t m_bTracing = 0;
};
