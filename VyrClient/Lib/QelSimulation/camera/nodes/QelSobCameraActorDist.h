// A camera step that places the camera at a distance, pitch and heading
// offset from an actor, looking at it or at a fixed point, for a time.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraNode.h"

class CQelSobCameraActorDist : public CQelSobCameraNode
{
public:
    void Enter() override;
    void Update(float elapsed) override;
    int IsFinish() override;

    void SetData(std::uint32_t actor, float heightFactor, float pitch, float yawOffset, float distance, float lifeTime,
                 int dynamicLookAt, const RwV3d& lookAt);

private:
    float m_fElapsed = 0.0f;
    float m_fLifeTime = 0.0f;
    std::int32_t m_bDynamicLookAt = 0;
    std::uint32_t m_hActor = 0xFFFFFFFF;
    float m_fHeightFactor = 0.0f;
    float m_fPitch = 0.0f;
    float m_fYawOffset = 0.0f;
    float m_fDistance = 0.0f;
    RwV3d m_vLookAt{0.0f, 0.0f, 0.0f};
};
