/*
 * Sends one music event on entry and finishes at once, so nothing waits on it.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicBGMStop.h"

#include "sound/QelSoundEventGenerator.h"

QEL_DEFINE_FREELIST(CQelDTCinematicBGMStop)

void CQelDTCinematicBGMStop::Enter()
{
    CQelSoundEventGenerator::SendEventMusic(9);
    Finish();
}
