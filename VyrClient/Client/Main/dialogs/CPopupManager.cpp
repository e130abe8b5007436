// The popups themselves come with the icon menu and the amount popup.
#include "VyrClient/Client/Main/dialogs/CPopupManager.h"

CPopupManager* CPopupManager::m_pInstance = nullptr;

bool CPopupManager::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CPopupManager();
    return true;
}

void CPopupManager::DeleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CPopupManager::AllPopupClose()
{
    for (CQelPLGui* popup : {m_pIconPopup, m_pCalcPopup})
        if (popup)
            popup->Show(false);
}
