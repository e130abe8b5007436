// Movement values: speeds, animation speeds and the ground-fly height.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"

// Adds movement speeds, animation speeds, a ground-fly height and a scale to the life values. The
// movement speeds start at 7, and the run animation speed also has virtual accessors, so a derived
// class can change how it is set or read.
class CQelSobMoveableAttr : public CQelSobLifeAttr
{
public:
    virtual void SetRunAnimSpeed(float speed) { m_fRunAnimSpeed = speed; }
    virtual float GetRunAnimSpeed() { return m_fRunAnimSpeed; }

    float m_fDefaultWalkSpeed = 7.0f;
    float m_fDefaultRunSpeed = 7.0f;
    float m_fWalkSpeed = 7.0f;
    float m_fRunSpeed = 7.0f;
    float m_fFlySpeed = 7.0f;
    float m_fFlyDashSpeed = 7.0f;
    float m_fFlyAccelSpeed = 7.0f;
    // Starts at 100 where the attack and run animation speeds start at 1, so do not copy values
    // between them unscaled.
    float m_fSkillAnimSpeed = 100.0f; // a percentage
    float m_fAttackAnimSpeed = 1.0f;
    float m_fRunAnimSpeed = 1.0f;
    float m_fGroundFlyHeight = 0.0f;
    float m_fScale = 1.0f;
};
