// The cinematic player's instance.
#include "VyrClient/Lib/QelSimulation/QelDTCinematicManager.h"

// Creates the single player on the first call; later calls keep it and its running flag.
void CQelDTCinematicManager::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CQelDTCinematicManager;
}

void CQelDTCinematicManager::DeleteInstance()
{
    delete m_pInstance;
    // Nulling lets CreateInstance build anew and makes a second delete harmless.
    m_pInstance = nullptr;
}
