// A camera step that turns the view about one axis (pitch, yaw or roll)
// from where it looks now to a target angle, then holds it for a time.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraNode.h"

class CQelSobCameraRotate : public CQelSobCameraNode
{
public:
    enum : std::uint8_t { AXIS_X = 1, AXIS_Y = 2, AXIS_Z = 4 };

    void Enter() override;
    void Update(float elapsed) override;
    int IsFinish() override;
    void Exit() override;

    void SetAxisXData(float target, float rotateTime, float lifeTime);
    void SetAxisYData(float target, float rotateTime, float lifeTime);
    void SetAxisZData(float target, float rotateTime, float lifeTime);

private:
    void SetAxisData(std::uint8_t axis, float target, float rotateTime, float lifeTime);
    // The look-at ten units along the view of these angles.
    static void LookAlong(float pitch, float yaw);

    std::uint8_t m_byAxis = AXIS_X;
    float m_fElapsed = 0.0f;
    float m_fRotateTime = 0.0f;
    float m_fLifeTime = 0.0f;
    float m_fCurrPitch = 0.0f;
    float m_fCurrYaw = 0.0f;
    float m_fCurrRoll = 0.0f;
    float m_fTargetPitch = 0.0f;
    float m_fTargetYaw = 0.0f;
    float m_fTargetRoll = 0.0f;
    float m_fPitchRate = 0.0f;
    float m_fYawRate = 0.0f;
    float m_fRollRate = 0.0f;
};
