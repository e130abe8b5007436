/*
 * Loads a button icon that starts hidden and turns each click on it into a request to the side
 * icon column to open the dojo view, with no payload because that view keeps its own last message.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideIconGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

CDojoSideIconGui::CDojoSideIconGui(const char* name) : CSideIconBase(name) {}

CDojoSideIconGui::~CDojoSideIconGui() = default;

bool CDojoSideIconGui::Create()
{
    m_pIcon = LoadIcon("gui\\Dogi.rsr", "gui\\DojoSideIcon.srf", "gui\\DojoSideIcon.frm");
    if (!m_pIcon)
        return false;
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CDojoSideIconGui::OnIconButtonClicked);
    SetNumber(50);
    Show(false);
    return true;
}

void CDojoSideIconGui::Destroy()
{
    // The connection goes before the button it belongs to.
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
