// The time-machine arrival camera: a fixed close shot of the arriving actor
// at a narrower field of view while every other character is hidden.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

class CQelCameraHost;

class CQelCameraTimeMachineArriveController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 9;
    enum : int { ARRIVE_NONE = -1, ARRIVE_START, ARRIVE_SHOW, ARRIVE_END };

    CQelCameraTimeMachineArriveController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}

    void Enter() override { SetVisibleAllObject(0); }
    void Exit() override;
    void Update(float elapsed) override;
    void SetActiveActor(const CQelSobActor* actor) override { m_pActor = actor; }
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    void Start() { m_iState = ARRIVE_START; }
    void End() { m_iState = ARRIVE_END; }
    int GetState() const { return m_iState; }

private:
    void StartShot(CQelCameraHost& manager);

    std::int32_t m_iState = ARRIVE_NONE;
    const CQelSobActor* m_pActor = nullptr;
    float m_fSavedFov = 60.0f;
    float m_fShotFov = 60.0f;
    RwV3d m_vCameraPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vLookAt{0.0f, 0.0f, 0.0f};
};
