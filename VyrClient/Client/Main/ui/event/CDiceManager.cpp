// Dice dialogs hidden in ascending work id.
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/event/CDiceGui.h"

CDiceManager* CDiceManager::m_pInstance = nullptr;

bool CDiceManager::CreateInstance()
{
    if (m_pInstance)
        return true;
    m_pInstance = new CDiceManager();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RegistDialog(DIALOG_DICE_MANAGER, m_pInstance, &CDiceManager::SwitchDialog);
    return true;
}

void CDiceManager::DeleteInstance()
{
    if (!m_pInstance)
        return;
    for (auto& [workId, dice] : m_pInstance->m_mapDice) {
        dice->Destroy();
        delete dice;
    }
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(DIALOG_DICE_MANAGER);
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CDiceManager::Close(unsigned char workId)
{
    auto it = m_mapDice.find(workId);
    if (it != m_mapDice.end() && it->second->IsShow())
        it->second->Switch(false);
}

void CDiceManager::CancelAll()
{
    for (auto& [workId, dice] : m_mapDice)
        if (dice->IsShow())
            dice->Switch(false);
}
