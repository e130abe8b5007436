// CQelPLSkySphere: the sky of worlds that ask for a sphere: a textured dome
// and two cloud spheres whose textures and speeds switch at once with the field.
#pragma once

#include "presentation/world/environment/QelPLSky.h"

class CQelPLSkySphere : public CQelPLSky
{
public:
    CQelPLSkySphere() { m_bRender = 1; }

    int Create(const _SPLEntityCreateParam* pParam) override;
    int Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void UpdateFieldVariation(float) override {}
};
