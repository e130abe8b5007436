// The movie clip a cinematic flash starts: it fades in, plays for its time,
// tells the direction script that its time is up, and fades out.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicFlash.h"
#include "presentation/core/QelCinematicEcho.h"

class CQelPLLuaLinkedFlash : public CQelPLCinematicFlash
{
public:
    // Flag bit 0: the movie plays during the fade-in, which counts into the
    // life time; bit 2 likewise for the fade-out.
    CQelPLLuaLinkedFlash(CRectangle& rect, const char* pFileName, gui::CComponent* pParent, SQelCinematicEcho sEcho,
                         int bUseLifeTime, float fLifeTime, float fFadeInTime, float fFadeOutTime,
                         unsigned int uiFlags);
    ~CQelPLLuaLinkedFlash() override;

    int Update(float fElapsed) override;

    float GetShowTime() const { return m_fShowTime; }
    int GetPhase() const { return m_iState; }

private:
    int m_bUseLifeTime = 0;
    float m_fLifeTime = 0.0f;
    float m_fMovieTime = 0.0f;
    float m_fFadeInTime = 0.0f;
    float m_fShowTime = 0.0f;
    float m_fFadeOutTime = 0.0f;
    float m_fClock = 0.0f;
    unsigned int m_uiFlags = 0;
    SQelCinematicEcho m_pEcho;
    int m_iState = 0;
};
