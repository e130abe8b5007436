// The sync-status base.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobSyncStatus.h"

// Waits until SetLastOne marks it, then reports itself finished from the next Update on; the base
// EventGenerator raises nothing and leaves that to derived statuses.
QEL_DEFINE_FREELIST(CQelSobSyncStatus)

CQelSobSyncStatus::CQelSobSyncStatus()
{
    m_uiClassId = kClassId;
}

CQelSobSyncStatus::~CQelSobSyncStatus() = default;

int CQelSobSyncStatus::Create()
{
    CQelSob::Create();
    return 1;
}

void CQelSobSyncStatus::Destroy()
{
    CQelSob::Destroy();
}

void CQelSobSyncStatus::Update(float)
{
    if (m_bLastOne)
        m_bFinish = 1;
}

int CQelSobSyncStatus::IsFinish()
{
    return m_bFinish;
}

void CQelSobSyncStatus::EventGenerator() {}
