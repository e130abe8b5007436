/*
 * Plays one clip through fade-in, show, fade-out and finished, timed by a single clock that
 * restarts at zero on each change of phase. The constructor fixes how long the show phase lasts,
 * from the life time or from the movie's own length. Update then moves the phases on, setting the
 * alpha and advancing the movie. The script's echo goes out once, as the show phase ends, so the
 * script may go on while the clip still fades.
 */
#include "VyrClient/Client/Main/ui/framework/CQelPLLuaLinkedFlash.h"

#include "gui/core/GuiUtility.h"
#include "gui/widgets/CFlash.h"
#include "presentation/core/QelPLEventGenerator.h"

namespace cqelplluaflash_detail {
constexpr unsigned int kPlayInFadeIn = 0x1;
constexpr unsigned int kPlayInFadeOut = 0x4;
enum EPhase { FADE_IN, SHOW, FADE_OUT, FINISHED };
} // namespace cqelplluaflash_detail

CQelPLLuaLinkedFlash::CQelPLLuaLinkedFlash(CRectangle& rect, const char* pFileName, gui::CComponent* pParent,
                                           SQelCinematicEcho sEcho, int bUseLifeTime, float fLifeTime,
                                           float fFadeInTime, float fFadeOutTime, unsigned int uiFlags)
    : CQelPLCinematicFlash(rect, pParent, pFileName), m_bUseLifeTime(bUseLifeTime), m_fLifeTime(fLifeTime),
      m_fFadeInTime(fFadeInTime), m_fFadeOutTime(fFadeOutTime), m_uiFlags(uiFlags), m_pEcho(sEcho)
{
    using namespace cqelplluaflash_detail;
    // Without a life time the movie's length counts: 90 frames at 30 a second give 3 seconds. A
    // movie with no frames or no rate gets length 0 instead of a division by zero.
    if (!m_bUseLifeTime) {
        const int frames = m_pFlash->GetFrameCount();
        const float rate = m_pFlash->GetFrameRate();
        m_fMovieTime = frames > 0 && rate > 0.0f ? static_cast<float>(frames) / rate : 0.0f;
    }
    float show = m_bUseLifeTime ? m_fLifeTime : m_fMovieTime;
    // A life time of 5 with two fades of 1 shows for 3 seconds if both flags are set, and for 5 if
    // neither is. Fades longer than the whole make this negative, and the show phase then ends on
    // its first update.
    if (m_uiFlags & kPlayInFadeIn)
        show -= m_fFadeInTime;
    if (m_uiFlags & kPlayInFadeOut)
        show -= m_fFadeOutTime;
    m_fShowTime = show;
}

CQelPLLuaLinkedFlash::~CQelPLLuaLinkedFlash() = default;

int CQelPLLuaLinkedFlash::Update(float fElapsed)
{
    using namespace cqelplluaflash_detail;
    m_fClock += fElapsed;
    switch (m_iState) {
    case FADE_IN:
        if (m_fClock <= m_fFadeInTime) {
            m_pFlash->SetAlpha(
                static_cast<unsigned char>(gui::GetResultLineInterpolation(m_fClock, m_fFadeInTime, 0.0f, 255.0f)), 1);
        } else {
            // The last step sets full alpha outright, since the clock rarely lands exactly on the
            // fade's end. Time past the end is dropped.
            m_pFlash->SetAlpha(255, 1);
            m_iState = SHOW;
            m_fClock = 0.0f;
        }
        if (m_uiFlags & kPlayInFadeIn)
            m_pFlash->Update(fElapsed);
        return 1;
    case SHOW:
        if (m_fClock > m_fShowTime) {
            m_iState = FADE_OUT;
            m_fClock = 0.0f;
            CQelPLEventGenerator::CinematicEcho(m_pEcho);
        }
        m_pFlash->Update(fElapsed);
        return 1;
    case FADE_OUT:
        if (m_fClock <= m_fFadeOutTime) {
            m_pFlash->SetAlpha(
                static_cast<unsigned char>(gui::GetResultLineInterpolation(m_fClock, m_fFadeOutTime, 255.0f, 0.0f)), 1);
        } else {
            m_pFlash->SetAlpha(0, 1);
            m_iState = FINISHED;
            m_fClock = 0.0f;
        }
        if (m_uiFlags & kPlayInFadeOut)
            m_pFlash->Update(fElapsed);
        return 1;
    default: return 0;
    }
}
