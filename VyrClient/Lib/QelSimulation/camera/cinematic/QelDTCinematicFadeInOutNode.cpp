/*
 * Starts a screen fade after an optional delay and stays open for the length of the fade, so that
 * its group waits for it. Act sends the event and sets m_bStarted, which switches Update from
 * counting the delay to counting the fade.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicFadeInOutNode.h"

#include "presentation/core/QelPLEventGenerator.h"

QEL_DEFINE_FREELIST(CQelDTCinematicFadeInOutNode)

void CQelDTCinematicFadeInOutNode::SetData(unsigned char style, int fadeIn, float time, unsigned char red,
                                           unsigned char green, unsigned char blue, float delay)
{
    m_byStyle = style;
    m_bFadeIn = fadeIn;
    m_fFadeTime = time;
    m_byRed = red;
    m_byGreen = green;
    m_byBlue = blue;
    m_fDelay = delay;
}

void CQelDTCinematicFadeInOutNode::Act()
{
    if (m_bFadeIn)
        CQelPLEventGenerator::CinematicFadeIn(m_byStyle, m_fFadeTime, m_byRed, m_byGreen, m_byBlue, 0);
    else
        CQelPLEventGenerator::CinematicFadeOut(m_byStyle, m_fFadeTime, m_byRed, m_byGreen, m_byBlue, 255);
    m_bStarted = 1;
}

void CQelDTCinematicFadeInOutNode::Enter()
{
    if (m_fDelay <= 0.0f)
        Act();
}

void CQelDTCinematicFadeInOutNode::Update(float time)
{
    m_fElapsed += time;
    if (!m_bStarted) {
        if (m_fElapsed >= m_fDelay) {
            Act();
            // Keeps the overshoot, so the fade time runs from the planned start. With a delay of
            // 0.5 and ticks of 0.2, the third tick reaches 0.6 and leaves 0.1 already counted
            // towards the fade.
            m_fElapsed -= m_fDelay;
        }
    } else if (m_fElapsed >= m_fFadeTime) {
        Finish();
    }
}
