/*
 * Asks the event generator for the backup on entry and finishes at once.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLActionMapBackup.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

void CVyrTLActionMapBackup::Enter()
{
    CQelSLEventGenerator::TLActionMapBackup();
    m_bFinish = true;
}
