// The teleport proposal manager's lifetime.
#include "VyrClient/Client/Main/ui/options/CTeleportProposalManager.h"

bool CTeleportProposalManager::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CTeleportProposalManager;
    return true;
}

void CTeleportProposalManager::DeleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
