// CQelTriggerSyncManager: its one instance.
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"

#include "core/RwsDebugStream.h"

CQelTriggerSyncManager::CQelTriggerSyncManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "CQelTriggerSyncManager::CQelTriggerSyncManager");
    m_pInstance = this;
}

CQelTriggerSyncManager::~CQelTriggerSyncManager()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}
