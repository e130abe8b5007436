// Announces a turn of the camera by more than 90 degrees.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheckBase.h"

class CVyrConditionCheck_MouseDrag : public CVyrConditionCheckBase
{
public:
    void Update(float dt) override;

private:
    float m_fLastYaw = 0.0f;
};
