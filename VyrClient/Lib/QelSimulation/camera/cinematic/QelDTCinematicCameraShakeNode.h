// Shakes the camera, or sets or resets the shake factors.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

// The kind decides which fields count: a reset reads neither factor nor height.
class CQelDTCinematicCameraShakeNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicCameraShakeNode, 10)
public:
    enum EKind : std::uint8_t { KIND_SHAKE, KIND_SET_FACTOR, KIND_RESET_FACTOR };

    void SetData(float factor, float maxHeight, float delay);
    // Changes the factors without starting a shake; they stay in force until the reset, another
    // change or the scene's end.
    void SetDataShakeFactor(float factor, float maxHeight);
    void SetDataShakeFactorReset();
    void Enter() override;
    void Update(float time) override;

private:
    void Act() const;

    // Only KIND_SHAKE can carry a delay.
    std::uint8_t m_byKind = KIND_SHAKE;
    float m_fElapsed = 0.0f;
    float m_fDelay = 0.0f;
    float m_fFactor = 0.0f;
    float m_fMaxHeight = 0.0f;
};
