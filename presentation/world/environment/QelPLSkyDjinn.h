// CQelPLSkyDjinn: the event sky. Hidden until the world shows it; it then
// fades in over the normal sky and, once opaque, hides it; fading out shows
// the normal sky again. Field changes do not reach it.
#pragma once

#include "presentation/world/environment/QelPLSky.h"

class CQelPLSkyDjinn : public CQelPLSky
{
public:
    enum EFade { FADE_NONE = 0, FADE_IN = 1, FADE_OUT = 2 };
    static constexpr float kFadeTime = 2.0f;

    CQelPLSkyDjinn() { m_bRender = 0; }

    int Create(const _SPLEntityCreateParam* pParam) override;
    int Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg&) override {}
    void UpdateFieldVariation(float fElapsed) override;

    void FadeIn() { StartFade(FADE_IN); }
    void FadeOut() { StartFade(FADE_OUT); }
    EFade GetFade() const { return m_eFade; }

private:
    void StartFade(EFade eFade);
    // The scene's normal sky, whose drawing the event sky switches.
    CQelPLSky* NormalSky() const;

    EFade m_eFade = FADE_NONE;
};
