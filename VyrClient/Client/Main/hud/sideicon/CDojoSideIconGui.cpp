/*
 * Loads the dojo icon and turns a click on it into a request to the side icon column to open the
 * dojo view. Create connects the click once both components are found, and Destroy lets the slot
 * go before it destroys them.
 */
#include "VyrClient/Client/Main/hud/sideicon/CDojoSideIconGui.h"

#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/dialogs/sideicon/CSideIconGui.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

CDojoSideIconGui::CDojoSideIconGui(const char* name) : CSideIconBase(name) {}

CDojoSideIconGui::~CDojoSideIconGui() = default;

bool CDojoSideIconGui::Create()
{
    if (!CQelPLGui::Create("gui\\Dogi.rsr", "gui\\DojoSideIcon.srf", "gui\\DojoSideIcon.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pIcon = dynamic_cast<gui::CButton*>(GetComponent("btnIcon"));
    // The cast also gives null when btnIcon is not a button.
    if (!m_pRoot || !m_pIcon)
        return false;
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CDojoSideIconGui::OnIconButtonClicked);
    // The column sorts by this number; the icon starts hidden and takes no room there.
    SetNumber(50);
    Show(false);
    return true;
}

void CDojoSideIconGui::Destroy()
{
    m_slotClick = gui::CSlot();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
}

void CDojoSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    // Without a column the click does nothing.
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OpenSideView(this, SIDEVIEW_DOJO, nullptr);
}
