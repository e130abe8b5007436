/*
 * Keeps a button on screen that opens and closes the menu, dialog 51. Create loads the form,
 * connects the click and shows the button at once. A click asks the dialog manager whether the
 * menu is open and then requests the opposite, provided the tutorial allows that input.
 */
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuButtonGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

namespace cmainmenubutton_detail {
constexpr int kMenu = 51;
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
} // namespace cmainmenubutton_detail

CMainMenuButtonGui::CMainMenuButtonGui(const char* name) : CQelPLGui(name) {}

CMainMenuButtonGui::~CMainMenuButtonGui() = default;

bool CMainMenuButtonGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\MainBtn.srf", "gui\\MainMenuButton.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pMain = dynamic_cast<gui::CButton*>(GetComponent("btnMain"));
    // Without the root or the button Create fails before anything is connected.
    if (!m_pRoot || !m_pMain)
        return false;
    m_pMain->SetToolTip(std::wstring(CDisplayStringManager::GetInstance()->GetString("DST_MAINMENU_TOOLTIP")));
    m_slotClick = m_pMain->SigClicked().Connect(this, &CMainMenuButtonGui::OnClickedMain);
    Show(true);
    m_pRoot->SetPriority(33000);
    return true;
}

void CMainMenuButtonGui::Destroy()
{
    // The connection is released while the button still exists.
    m_slotClick = gui::CSlot();
    DestroyComponents();
    m_pMain = nullptr;
    CQelPLGui::Destroy();
}

int CMainMenuButtonGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    return 1;
}

void CMainMenuButtonGui::OnClickedMain(gui::CComponent*)
{
    using namespace cmainmenubutton_detail;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    // Read once up front, so both steps below act on the same state.
    const bool open = dialogs->IsOpenDialog(kMenu) != 0;
    if (!open)
        if (CQelPLGui* menu = dialogs->GetDialog(kMenu))
            menu->RaiseTop();
    if (open) {
        // Closing is checked as tutorial input 2 and opening as input 1, so the tutorial can
        // permit one and refuse the other.
        if (Logic_CanMouseInput_in_Tutorial(2))
            dialogs->CloseDialog(kMenu, 1);
    } else if (Logic_CanMouseInput_in_Tutorial(1)) {
        dialogs->OpenDialog(kMenu, kNoHandle, 1);
    }
}
