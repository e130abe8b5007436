// The concept of a trade with another player.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

class CQelWorldConceptTrade : public CQelWorldConceptController
{
public:
    void ChangeState(int state) override;
};
