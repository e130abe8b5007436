// A camera step that moves nothing for a time, or until its controller
// goes when it holds.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraNode.h"

class CQelSobCameraPauseNode : public CQelSobCameraNode
{
public:
    void Update(float elapsed) override
    {
        CQelSobCameraNode::Update(elapsed);
        m_fElapsed += elapsed;
    }
    int IsFinish() override { return !HasChildren() && !m_bHold && m_fElapsed >= m_fPauseTime ? 1 : 0; }

    void SetData(float pauseTime, int hold)
    {
        m_fPauseTime = pauseTime;
        m_bHold = hold;
    }

private:
    float m_fElapsed = 0.0f;
    float m_fPauseTime = 0.0f;
    std::int32_t m_bHold = 0;
};
