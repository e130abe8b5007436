// Announces that a monster was targeted.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheckBase.h"

class CVyrConditionCheck_Mob_Target : public CVyrConditionCheckBase
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
};
