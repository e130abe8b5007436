// The fourth-grade glow: four sweeps of different lengths, then four seconds of rest.
#pragma once

#include "presentation/character/QelPLItemEMUVController.h"

class CQelPLItemEMUV_Upgrade04Lvl : public CQelPLItemEMUVController
{
public:
    CQelPLItemEMUV_Upgrade04Lvl();
    void Update(float fElapsed) override { Advance(fElapsed); }
};
