// Announces that the avatar hit a monster with a normal attack.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheckBase.h"

class CVyrConditionCheck_Mob_NormalAttack : public CVyrConditionCheckBase
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
};
