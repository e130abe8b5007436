// The framework's singletons report no failure the set could act on: a popup
// whose pages are missing only leaves that popup out.
#include "VyrClient/Client/Main/dialogs/game/CGameGuiGroup.h"

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Client/Main/dialogs/CIconMoveManager.h"
#include "VyrClient/Client/Main/dialogs/CPopupManager.h"
#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/dialogs/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/dialogs/dice/CDiceManager.h"
#include "VyrClient/Client/Main/dialogs/infownd/CInfoWndManager.h"
#include "gui/core/CGUIManager.h"

// The dialog manager comes first; the managers from the popups to the dice are created only once
// the bridge has built its group. m_bCreated turns true at the very end, so a failed build does
// not set it.
bool CGameGuiGroup::Create()
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* root = bridge->GetGuiManager();
    CDialogManager::CreateInstance(root);
    if (!bridge->CreatePLGuiGroup())
        return false;
    CPopupManager::CreateInstance();
    CInfoWndManager::CreateInstance();
    CIconMoveManager::CreateInstance(root);
    CBalloonManager::CreateInstance();
    CDiceManager::CreateInstance();
    // Without a GUI root the slot stays unconnected and OnPaint is not called from it.
    if (root)
        m_slotPaint = root->SigPaint().Connect(this, &CGameGuiGroup::OnPaint);
    // The default dialogs open last, when the managers above exist.
    CDialogManager::GetInstance()->OpenDefaultDialog();
    m_bCreated = true;
    return true;
}

void CGameGuiGroup::Destroy()
{
    // The smaller managers go before the dialogs' group and the dialog manager after it, as Create
    // made the dialog manager before the group.
    CBalloonManager::DeleteInstance();
    CDiceManager::DeleteInstance();
    CPopupManager::DeleteInstance();
    CInfoWndManager::DeleteInstance();
    CIconMoveManager::DeleteInstance();
    CQelPLGuiManager::GetInstance()->DestroyPLGuiGroup();
    CDialogManager::DestoryInstance();
    m_slotPaint = gui::CSlot();
    m_bCreated = false;
}

void CGameGuiGroup::OnPaint()
{
    // A paint that comes without a drag manager draws nothing.
    if (CIconMoveManager* drag = CIconMoveManager::GetInstance())
        drag->Render();
}
