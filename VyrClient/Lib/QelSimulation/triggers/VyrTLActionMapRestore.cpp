/*
 * Asks the event generator for the restore on entry and finishes at once.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLActionMapRestore.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

void CVyrTLActionMapRestore::Enter()
{
    CQelSLEventGenerator::TLActionMapRestore();
    m_bFinish = true;
}
