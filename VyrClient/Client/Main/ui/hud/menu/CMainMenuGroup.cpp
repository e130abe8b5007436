/*
 * Makes the main menu and its button as a pair, registers both with the dialog manager and listens
 * to captured mouse presses. Create connects the press slot last, once both dialog pointers are
 * filled. Destroy lets go of the slot first, then the registrations, then the dialogs.
 */
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuGroup.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuButtonGui.h"
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuGui.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"

namespace cmainmenugroup_detail {
// Adds the dialog to the GUI manager and ties T::SwitchDialog to the id. Without a dialog manager
// the dialog is still returned, only unregistered. Create passes the ids as numbers while Destroy
// names them by constant, so the two must stay in step.
template <class T>
T* Made(const char* name, int id)
{
    T* dialog = Vyr_MakeDialog<T>(name);
    if (!dialog)
        return nullptr;
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RegistDialog(id, dialog, &T::SwitchDialog);
    return dialog;
}
} // namespace cmainmenugroup_detail

CMainMenuGroup::CMainMenuGroup(const char*) : CQelPLGui("MainMenuGroup") {}

CMainMenuGroup::~CMainMenuGroup() = default;

bool CMainMenuGroup::Create()
{
    using namespace cmainmenugroup_detail;
    m_pMenu = Made<CMainMenuGui>("MainMenu", 51);
    if (!m_pMenu)
        return false;
    m_pButton = Made<CMainMenuButtonGui>("MainMenuButton", 7);
    if (!m_pButton)
        return false;
    m_slotCapture = CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Connect(
        this, &CMainMenuGroup::OnCaptureMouseDown);
    return true;
}

void CMainMenuGroup::Destroy()
{
    m_slotCapture = gui::CSlot();
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->UnRegistDialog(DIALOG_MAINMENU);
        dialogs->UnRegistDialog(DIALOG_MAINMENUBUTTON);
    }
    Vyr_EndDialog(m_pMenu);
    Vyr_EndDialog(m_pButton);
    CQelPLGui::Destroy();
}

void CMainMenuGroup::OnCaptureMouseDown(const CKey& key)
{
    if (!m_pMenu || !m_pButton || !m_pMenu->IsShow() || !Logic_CanMouseInput_in_Tutorial(2))
        return;
    gui::CComponent* menu = m_pMenu->GetRoot();
    gui::CComponent* button = m_pButton->GetRoot();
    // The press must miss both rectangles. One on the button is left to the button's own click;
    // closing the menu here as well would make two handlers act on one press.
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    // PosInRect is 0 inside the rectangle.
    if (menu && button && menu->PosInRect(x, y) != 0 && button->PosInRect(x, y) != 0)
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(DIALOG_MAINMENU, 1);
}
