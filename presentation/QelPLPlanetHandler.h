// CQelPLPlanetHandler: the planets of the outdoor sky. It learns each field's
// planets from the field-change message; the field manager updates it every frame.
#pragma once

#include <array>

#include "core/RwsEventHandler.h"
#include "presentation/core/QelFieldProp.h"

class CQelPLPlanetHandler : public RWS::CEventHandler
{
public:
    CQelPLPlanetHandler();
    ~CQelPLPlanetHandler() override;
    CQelPLPlanetHandler(const CQelPLPlanetHandler&) = delete;
    CQelPLPlanetHandler& operator=(const CQelPLPlanetHandler&) = delete;

    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float fElapsed);
    void SetVisible(int bVisible) { m_bVisible = bVisible; }
    int IsVisible() const { return m_bVisible; }
    const std::array<sQEL_PLANET, 3>& GetPlanets() const { return m_Planets; }

private:
    int m_bVisible = 1;
    float m_fTime = 0.0f;
    std::array<sQEL_PLANET, 3> m_Planets{};
};
