// Announces that the direction mark was reached.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheckBase.h"

class CVyrConditionCheck_CheckPoint : public CVyrConditionCheckBase
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
};
