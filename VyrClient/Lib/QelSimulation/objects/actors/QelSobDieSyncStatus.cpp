// The die sync status.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDieSyncStatus.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

QEL_DEFINE_FREELIST(CQelSobDieSyncStatus)

CQelSobDieSyncStatus::~CQelSobDieSyncStatus() = default;

// Its base clean-up runs when the faint is raised, not here.
void CQelSobDieSyncStatus::Destroy() {}

void CQelSobDieSyncStatus::Update(float)
{
    if (m_bLastOne)
        m_bFinish = 1;
    // The influence raises the faint once, when it lets the finished status go.
    if (m_pSobParent && Logic_GetLp(m_pSobParent) == 0)
        m_bFinish = 1;
}

void CQelSobDieSyncStatus::EventGenerator()
{
    if (m_pSobParent)
        CQelSLEventGenerator::SobFainting(m_pSobParent->GetSerialID());
    CQelSob::Destroy();
}
