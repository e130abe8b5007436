// The avatar's learned skills. What it has so far: the skill slots of its
// base; the creation from the world-entry information and the skill messages
// come with it later.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSkillContainer.h"

class CQelAvatarSkillContainer : public CQelSkillContainer
{};
