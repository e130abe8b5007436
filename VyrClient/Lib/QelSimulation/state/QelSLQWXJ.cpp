// CQelQWXJ: its life with the avatar's contents.
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"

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
