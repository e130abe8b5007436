// A vertical shake on top of whatever camera runs: a decaying cosine added
// to the camera and look-at offsets of the frame, ending once it is too
// small to see. Hits and cinematic shake nodes tune it through the factors.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

class CQelCameraShakeController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 1;

    CQelCameraShakeController() : CQelCameraController(kType, 0) {}

    void Update(float elapsed) override;

    // For every later shake step: the decay and the first lift.
    static void SetShakeFactor(float factor, float maxHeight);
    static void ResetShakeFactor();

    static inline float m_fShakeFactor = 8.0f;
    static inline float m_fShakeMaxHeightFactor = 2.0f;

private:
    float m_fElapsed = 0.0f;
};
