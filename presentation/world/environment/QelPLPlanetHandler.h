// CQelPLPlanetHandler: the planets of the outdoor sky. When a field names
// other planets it replaces all three, the old fading out and the new fading
// in over three seconds; it shows or hides them all on request.
#pragma once

#include "core/RwsEventHandler.h"

class CQelPLPlanet;
struct sQEL_FIELD_PROP;

class CQelPLPlanetHandler : public RWS::CEventHandler
{
public:
    static constexpr int kSlots = 3;
    static constexpr float kFadeTime = 3.0f;

    CQelPLPlanetHandler();
    ~CQelPLPlanetHandler() override;
    CQelPLPlanetHandler(const CQelPLPlanetHandler&) = delete;
    CQelPLPlanetHandler& operator=(const CQelPLPlanetHandler&) = delete;

    // Nonzero when a slot differs from the field's planet in it.
    int IsInterpolationNeeded(const sQEL_FIELD_PROP* pProp);
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float fElapsed);
    void SetVisible(int bVisible);
    int IsVisible() const { return m_bVisible; }
    CQelPLPlanet* GetPlanet(int i) const { return m_pCurrent[i]; }
    CQelPLPlanet* GetFadingPlanet(int i) const { return m_pFading[i]; }

private:
    static void DeletePlanet(CQelPLPlanet*& pPlanet);

    CQelPLPlanet* m_pCurrent[kSlots] = {};
    CQelPLPlanet* m_pFading[kSlots] = {};
    int m_bVisible = 1;
};
