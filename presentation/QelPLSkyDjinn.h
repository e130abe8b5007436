// CQelPLSkyDjinn: the event sky of the djinn, shown by fading it in and out.
// Its drawing belongs to the layer that owns it; this is what the scene manager needs of it.
#pragma once

#include "presentation/QelPLSky.h"

class CQelPLSkyDjinn : public CQelPLSky
{
public:
    enum EFade { FADE_NONE, FADE_IN, FADE_OUT };

    void FadeIn() { m_eFade = FADE_IN; }
    void FadeOut() { m_eFade = FADE_OUT; }
    EFade GetFade() const { return m_eFade; }

private:
    EFade m_eFade = FADE_NONE;
};
