/*
 * Starts a flash movie after an optional delay and then waits. Show passes this node's echo to the
 * playback, and the manager finishes the node when that echo returns; Update only provides the
 * time limit in case it does not.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicFlash.h"

#include "presentation/core/QelPLEventGenerator.h"

QEL_DEFINE_FREELIST(CQelDTCinematicFlash)

void CQelDTCinematicFlash::SetData(const char* file, int timeGiven, float time, float delay)
{
    m_strFile = file ? file : "";
    m_bTimeGiven = timeGiven;
    m_fTime = time;
    m_fDelay = delay;
    m_byState = 0;
}

void CQelDTCinematicFlash::Show()
{
    // Fades in over 0.3 s and out over 1.0 s; the playback echoes this node at its end.
    CQelPLEventGenerator::CinematicFlashShow(m_strFile.c_str(), m_bTimeGiven, m_fTime, GetEcho(), 0.3f, 1.0f, 6);
    m_byState = 1;
}

void CQelDTCinematicFlash::Enter()
{
    if (m_fDelay <= 0.0f)
        Show();
}

void CQelDTCinematicFlash::Update(float time)
{
    if (m_byState == 0) {
        if (DelayPassed(m_fElapsed, time, m_fDelay)) {
            Show();
            // Restarts the clock so that the 30 seconds count from the showing: with a delay of 2
            // the limit falls about 32 seconds after entry.
            m_fElapsed = 0.0f;
        }
    } else if (DelayPassed(m_fElapsed, time, kMaxShowTime)) {
        Finish();
    }
}
