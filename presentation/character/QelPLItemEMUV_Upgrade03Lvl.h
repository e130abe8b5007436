// The third-grade glow: one half-second sweep, then four seconds of rest.
#pragma once

#include "presentation/character/QelPLItemEMUVController.h"

class CQelPLItemEMUV_Upgrade03Lvl : public CQelPLItemEMUVController
{
public:
    CQelPLItemEMUV_Upgrade03Lvl();
    void Update(float fElapsed) override { Advance(fElapsed); }
};
