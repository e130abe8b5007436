/*
 * Sends the mark's position on entry and finishes at once; waiting for arrival is
 * CVyrTLCondition's part.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLCheckPoint.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"

CVyrTLCheckPoint::CVyrTLCheckPoint(RwV3d position)
{
    m_vPos = position;
}

void CVyrTLCheckPoint::Enter()
{
    CQelSLEventGenerator::SLDirection_Nfy(1, m_vPos);
    m_bFinish = true;
}
