// The concept of the party dungeon world: it only marks the mode, every action stays allowed.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

class CQelWorldConceptPartyDungeon : public CQelWorldConceptController
{};
