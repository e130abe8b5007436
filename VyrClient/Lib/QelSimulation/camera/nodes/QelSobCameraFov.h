// A camera step that moves the field of view to a target over a time.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraNode.h"

class CQelSobCameraFov : public CQelSobCameraNode
{
public:
    void Enter() override;
    void Update(float elapsed) override;
    int IsFinish() override;
    void Exit() override {}

    void SetData(float targetFov, float duration)
    {
        m_fTargetFov = targetFov;
        m_fDuration = duration;
    }

private:
    float m_fElapsed = 0.0f;
    float m_fDuration = 0.0f;
    float m_fCurrFov = 0.0f;
    float m_fRate = 0.0f;
    float m_fTargetFov = 0.0f;
};
