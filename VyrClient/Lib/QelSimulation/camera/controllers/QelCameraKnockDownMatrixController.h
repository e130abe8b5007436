// The knock-down camera: jumps close to the knocked-down actor, follows it
// with its look and blurs the screen briefly, for a set time.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

class CQelCameraKnockDownMatrixController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 10;
    enum : std::uint8_t { BLUR_NONE, BLUR_START, BLUR_ON, BLUR_DONE };

    CQelCameraKnockDownMatrixController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}
    ~CQelCameraKnockDownMatrixController() override;

    void Enter() override;
    // Only the sound ends here: the life time ends the camera.
    void Exit() override;
    void Update(float elapsed) override;
    void SetActiveActor(const CQelSobActor* actor) override;
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    void SetData(float lifeTime) { m_fLifeTime = lifeTime; }
    void UpdateZoom(float elapsed);
    void UpdateLook(float elapsed);
    float GetMinDist() const { return m_fMinDist; }
    std::uint8_t GetBlurState() const { return m_byBlurState; }

private:
    static void EnableBlur(int enable, float fadeTime);
    RwV3d LookTarget(const CQelSobActor& actor) const;

    std::int32_t m_bArrived = 0;
    float m_fZoomStep = 50.0f;
    std::uint32_t m_hActor = 0xFFFFFFFF;
    float m_fLookHeight = 1.0f;
    float m_fMinDist = 1.0f;
    float m_fElapsed = 0.0f;
    float m_fLifeTime = 1.0f;
    std::uint8_t m_byBlurState = BLUR_NONE;
    float m_fBlurTime = 0.0f;
};
