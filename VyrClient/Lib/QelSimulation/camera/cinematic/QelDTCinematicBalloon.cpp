/*
 * Shows one line of dialog after an optional delay, then either finishes at once or holds, hides
 * and lingers. The SetData methods differ mainly in the kind they hand to Set, and Show uses that
 * kind to choose between the two paths. A delay of zero or less shows the balloon in Enter;
 * otherwise Update waits for it. The three waits share m_fElapsed, so it is reset whenever
 * m_byState moves on.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicBalloon.h"

#include "presentation/core/QelPLEventGenerator.h"

QEL_DEFINE_FREELIST(CQelDTCinematicBalloon)

namespace cinematicballoon_detail {

// A balloon lingers this long after it is hidden.
constexpr float kLinger = 1.0f;

} // namespace cinematicballoon_detail

void CQelDTCinematicBalloon::Set(EKind kind, unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                 float showTime, float delay)
{
    m_byKind = kind;
    m_hSpeaker = speaker;
    m_uiText = text;
    m_byType = type;
    m_byImage = image;
    m_fShowTime = showTime;
    m_fDelay = delay;
}

void CQelDTCinematicBalloon::SetData(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                     float showTime, float delay)
{
    Set(KIND_SINGLE, speaker, text, type, image, showTime, delay);
}

void CQelDTCinematicBalloon::SetDataSingle(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                           float showTime, float delay)
{
    Set(KIND_SINGLE, speaker, text, type, image, showTime, delay);
}

void CQelDTCinematicBalloon::SetDataBegin(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                          float delay)
{
    // The show time is 0 because a begin balloon finishes inside Show and never reaches the timed
    // states.
    Set(KIND_BEGIN, speaker, text, type, image, 0.0f, delay);
}

void CQelDTCinematicBalloon::SetDataProgress(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                             float delay)
{
    Set(KIND_PROGRESS, speaker, text, type, image, 0.0f, delay);
}

void CQelDTCinematicBalloon::SetDataEnd(unsigned speaker, unsigned text, unsigned char type, unsigned char image,
                                        float showTime, float delay)
{
    Set(KIND_END, speaker, text, type, image, showTime, delay);
}

void CQelDTCinematicBalloon::Show()
{
    // Progress and end balloons carry on an earlier one, so they pass 1; begin and single ones
    // pass 0.
    const bool continued = m_byKind == KIND_PROGRESS || m_byKind == KIND_END;
    CQelPLEventGenerator::CinematicBalloonShow(m_hSpeaker, m_uiText, m_byType, m_byImage, continued ? 1 : 0);
    if (m_byKind == KIND_BEGIN || m_byKind == KIND_PROGRESS)
        Finish();
    else
        m_byState = 1;
}

void CQelDTCinematicBalloon::Enter()
{
    if (m_fDelay <= 0.0f)
        Show();
}

void CQelDTCinematicBalloon::Update(float time)
{
    // An end balloon with a delay of 0.5 and a show time of 3 appears at about 0.5 s, is hidden at
    // 3.5 s and finishes at 4.5 s, each rounded up to a tick.
    switch (m_byState) {
    case 0:
        if (DelayPassed(m_fElapsed, time, m_fDelay)) {
            Show();
            m_fElapsed = 0.0f;
        }
        break;
    case 1:
        if (DelayPassed(m_fElapsed, time, m_fShowTime)) {
            CQelPLEventGenerator::CinematicBalloonHide();
            m_fElapsed = 0.0f;
            m_byState = 2;
        }
        break;
    default:
        if (DelayPassed(m_fElapsed, time, cinematicballoon_detail::kLinger))
            Finish();
        break;
    }
}
