// The balloons themselves come with the chat balloons.
#include "VyrClient/Client/Main/dialogs/chat/CBalloonManager.h"

CBalloonManager* CBalloonManager::m_pInstance = nullptr;

bool CBalloonManager::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CBalloonManager();
    return true;
}

void CBalloonManager::DeleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
