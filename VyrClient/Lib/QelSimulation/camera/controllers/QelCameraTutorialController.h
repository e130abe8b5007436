// The tutorial camera: turns the view smoothly towards a monster, an NPC or
// a place the tutorial names, and ends when it looks there.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

class CQelCameraTutorialController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 13;
    enum : std::uint32_t { TARGET_MONSTER, TARGET_NPC, TARGET_PLACE };

    CQelCameraTutorialController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}

    void Enter() override;
    void Update(float elapsed) override;
    void SetActiveActor(const CQelSobActor* actor) override { m_pActor = actor; }
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    void SetData(std::uint32_t kind, std::uint32_t index, RwV3d& position);
    // Ends the camera when its monster or NPC is gone.
    void UpdateTargetPos();
    void UpdateYaw(float elapsed);
    void UpdatePitch(float elapsed);
    const RwV3d& GetTargetPos() const { return m_vTargetPos; }
    float GetCurrYaw() const { return m_fCurrYaw; }
    float GetCurrPitch() const { return m_fCurrPitch; }

private:
    static constexpr std::uint8_t kYawDone = 0x01;
    static constexpr std::uint8_t kPitchDone = 0x02;

    RwV3d LookPoint() const;
    void PlaceCamera();

    const CQelSobActor* m_pActor = nullptr;
    std::uint32_t m_uiKind = 0xFFFFFFFF;
    std::uint32_t m_uiTblIdx = 0xFFFFFFFF;
    RwV3d m_vTargetPos{0.0f, 0.0f, 0.0f};
    std::uint8_t m_byDone = 0;
    float m_fStartYaw = 0.0f;
    float m_fCurrYaw = 0.0f;
    float m_fYawStep = 0.0f;
    float m_fStartPitch = 0.0f;
    float m_fCurrPitch = 0.0f;
    float m_fPitchStep = 0.0f;
};
