#include "VyrClient/Lib/QelSimulation/triggers/VyrTLActionMapRestore.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"

void CVyrTLActionMapRestore::Enter()
{
    CQelSLEventGenerator::TLActionMapRestore();
    m_bFinish = true;
}
