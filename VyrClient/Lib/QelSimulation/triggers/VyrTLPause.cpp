/*
 * Only seeds the timed base's countdown; zero seconds finish on the first Update.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPause.h"

CVyrTLPause::CVyrTLPause(float seconds)
{
    m_fRemain = seconds;
}
