// The first-person camera: a short glide from the old view to the avatar's
// eyes, then free look by the turn keys and the player's pitch and yaw.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

namespace RWS {
class CMsg;
}

class CQelCameraFPSController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 11;

    CQelCameraFPSController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL | CAMERA_CONTROL_LOCK_ROTATE) {}

    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    void SetActiveActor(const CQelSobActor* actor) override { m_pActor = actor; }
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }
    // The keyboard's turn keys turn the view.
    virtual void HandleEvents(RWS::CMsg& msg);

    void SetLookAtDir(RwV3d& start, RwV3d& target);
    void AddYaw(float delta);
    void AddPitch(float delta);
    float GetYaw() const { return m_fYaw; }
    float GetPitch() const { return m_fPitch; }
    const RwV3d& GetEye() const { return m_vEye; }

private:
    void Glide(float elapsed, RwV3d& position, RwV3d& lookAt);
    void Look(RwV3d& position, RwV3d& lookAt) const;

    const CQelSobActor* m_pActor = nullptr;
    float m_fSavedDist = 0.0f;
    RwV3d m_vStartPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vEye{0.0f, 0.0f, 0.0f};
    RwV3d m_vStartLookAt{0.0f, 0.0f, 0.0f};
    RwV3d m_vTargetLookAt{0.0f, 0.0f, 0.0f};
    float m_fTransTime = 0.0f;
    std::int32_t m_bTransition = 1;
    float m_fPitch = 0.0f;
    float m_fYaw = 0.0f;
    std::uint32_t m_uiTurn = 0;
};
