/*
 * Shows a button with a number and hides it when the number falls below one. The count arrives
 * through OnSideIconReceive, a click asks the icon column to open the caution view, and each move
 * sends the icon's rectangle to that view so it can be placed beside it.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideIconGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

CCautionSideIconGui::CCautionSideIconGui(const char* name) : CSideIconBase(name) {}

CCautionSideIconGui::~CCautionSideIconGui() = default;

bool CCautionSideIconGui::Create()
{
    m_pIcon = LoadIcon("", "gui\\CautionSideIcon.srf", "gui\\CautionSideIcon.frm");
    if (!m_pIcon)
        return false;
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CCautionSideIconGui::OnIconButtonClicked);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CCautionSideIconGui::OnMove);
    SetNumber(25);
    Show(false);
    return true;
}

void CCautionSideIconGui::Destroy()
{
    // Assigning an empty slot drops the connection, so no signal reaches this object while its
    // components are destroyed.
    m_slotClick = gui::CSlot();
    m_slotMove = gui::CSlot();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
}

void CCautionSideIconGui::OnSideIconReceive(void* pData)
{
    if (!pData)
        return;
    // Copied at once, because the sender passes the address of a local variable.
    m_iCount = *static_cast<const int*>(pData);
    if (m_iCount < 1) {
        Show(false);
        return;
    }
    m_pIcon->SetText(std::to_wstring(m_iCount).c_str());
    Show(true);
}

void CCautionSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OpenSideView(this, SIDEVIEW_CAUTION, nullptr);
}

// The view follows the icon.
void CCautionSideIconGui::OnMove(int, int)
{
    // The rectangle is a local too; the view keeps its own copy.
    CRectangle rect = m_pIcon->GetScreenRect();
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OnSideViewSend(SIDEVIEW_CAUTION, &rect);
}
