// The free PvP zone: inside it every player standing in the zone is an
// enemy; it runs two seconds after entering and ends two seconds after leaving.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

class CQelWorldConceptFreePvpZone : public CQelWorldConceptController
{
public:
    void Update(float dt) override;

    CQelSobActor* GetNearAttackableEnemy(CQelSobActor* actor);
    // The head names of the avatar, the players and the pets, whose colours tell who is in the zone.
    void UpdateNames();
};
