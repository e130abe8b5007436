// CQelQWXJ: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/QelSLQWXJ.h"

#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"

void CQelQWXJ::HandleEvents(RWS::CMsg&) {}

int CQelQWXJ::Create()
{
    if (!CQelSLGlobal::GetInstance())
        return 0;
    m_byStage = 0;
    return 1;
}

void CQelQWXJ::Destroy()
{
    m_byStage = 0;
}
