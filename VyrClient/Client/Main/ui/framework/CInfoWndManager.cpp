// Every request first hides the window and records who asked; the window and
// its per-state pages come with the information window itself.
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"

#include "core/RwsDebugStream.h"

CInfoWndManager* CInfoWndManager::m_pInstance = nullptr;

bool CInfoWndManager::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CInfoWndManager();
    return true;
}

void CInfoWndManager::DeleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CInfoWndManager::ShowInfoWindow(int bShow, int iState, int, int, void*, int iRequestGui)
{
    m_eWndState = iState;
    m_iRequestGui = iRequestGui;
    if (!bShow)
        return;
    RWS_ASSERT(iState >= INFOWND_FIRST_STATE && iState <= INFOWND_LAST_STATE,
               "CInfoWndManager::ShowInfoWindow : Invalid State");
}
