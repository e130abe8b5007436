// Announces that the avatar hit a monster with a skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheckBase.h"

class CVyrConditionCheck_Mob_SkillAttack : public CVyrConditionCheckBase
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
};
