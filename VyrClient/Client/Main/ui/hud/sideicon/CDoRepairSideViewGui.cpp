// The view reads what to say from the icon's state word, not from the payload.
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideViewGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideIconGui.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cdorepairsideview_detail {
// Both cuts in OnSideViewOpen keep at most kBuffer - 1 = 1023 characters of message.
constexpr size_t kBuffer = 1024;
} // namespace cdorepairsideview_detail

CDoRepairSideViewGui::CDoRepairSideViewGui(const char* name) : CSideViewBase(name) {}

CDoRepairSideViewGui::~CDoRepairSideViewGui() = default;

bool CDoRepairSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\DoRepairSide.srf", "gui\\DoRepairSideView.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pInfo = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInfo"));
    // A failed dynamic_cast gives null just as a missing component does, so this one test covers
    // both a wrong name and a wrong type. OnSideViewOpen uses all three pointers without testing
    // them again.
    if (!m_pRoot || !m_pClose || !m_pInfo)
        return false;
    m_slotClose = m_pClose->SigClicked().Connect(this, &CDoRepairSideViewGui::OnExitClicked);
    Show(false);
    return true;
}

void CDoRepairSideViewGui::Destroy()
{
    // The click connection is given up while the button still exists; the pointers are cleared
    // after the components are gone.
    m_slotClose = gui::CSlot();
    DestroyComponents();
    m_pInfo = nullptr;
    m_pClose = nullptr;
    CQelPLGui::Destroy();
}

void CDoRepairSideViewGui::OnExitClicked(gui::CComponent*)
{
    // Closing only hides the view. The state word keeps its bits, so the next opening tells the
    // same warnings.
    OnSideViewClose();
}

// State 3 gives the worn-down text, a line break and the extension text; state 2 gives the
// extension text alone. With neither bit set the box is emptied and the view is still shown.
void CDoRepairSideViewGui::OnSideViewOpen(const void*)
{
    using namespace cdorepairsideview_detail;
    m_pInfo->Clear();
    std::wstring text;
    if (flagDoRepairState & CDoRepairSideIconGui::kWornDown)
        text = std::wstring(DisplayStringOrEmpty("DST_ITEM_DOFIX_SIDE_TEXT")).substr(0, kBuffer - 1);
    if (flagDoRepairState & CDoRepairSideIconGui::kExpired) {
        // The static box breaks its lines on a written backslash-n.
        if (flagDoRepairState & CDoRepairSideIconGui::kWornDown)
            text += L"\\n";
        text += DisplayStringOrEmpty("DST_ITEM_DOEXTEND_SIDE_TEXT");
        // The second cut covers the joined text, so a long first message leaves less room for the
        // second.
        text = text.substr(0, kBuffer - 1);
    }
    m_pInfo->SetText(text.c_str());
    // The order matters: the button is placed from the root's new width. A box of 200 by 60 and a
    // button 16 wide give a root of 221 by 73, and the button lands at x 202.
    m_pRoot->SetSize(m_pInfo->GetWidth() + m_pClose->GetWidth() + 5, m_pInfo->GetHeight() + 13);
    m_pClose->SetPosition(m_pRoot->GetWidth() - 19, 6);
    Show(true);
}

void CDoRepairSideViewGui::OnSideViewClose()
{
    Show(false);
}

void CDoRepairSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    // The view's lower right corner meets the icon's upper right one: an icon with right 800 and
    // top 500 puts a 221 by 73 view at 579, 427.
    SetPosition(rtSideIcon.right - GetWidth(), rtSideIcon.top - GetHeight());
}
