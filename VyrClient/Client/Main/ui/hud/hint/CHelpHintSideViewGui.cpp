/*
 * Shows one help record as a side view: its title, its hint text and two buttons, sized to the
 * text and set against the side icon. Create finds the widgets and has to succeed first, because
 * the other methods use them unchecked. The record comes in through OnSideViewOpen and is kept as
 * a borrowed pointer for the open button. Both buttons hide the view, but only the close button
 * also reports the hint as closed.
 */
#include "VyrClient/Client/Main/ui/hud/hint/CHelpHintSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/ui/hud/help/VyrHelpText.h"
#include "shared/tables/HelpTable.h"

namespace chelphintsideview_detail {
// Added to the text's height: a text 40 high gives a view 100 high with the open button at 65.
constexpr int kFrame = 60, kButtonBelowText = 25;
} // namespace chelphintsideview_detail

CHelpHintSideViewGui::CHelpHintSideViewGui(const char* name) : CSideViewBase(name) {}

CHelpHintSideViewGui::~CHelpHintSideViewGui() = default;

bool CHelpHintSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\HelpHintSideView.srf", "gui\\HelpHintSideView.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbText"));
    m_pOpen = dynamic_cast<gui::CButton*>(GetComponent("btnOpen"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    if (!m_pRoot || !m_pTitle || !m_pText || !m_pOpen || !m_pClose)
        return false;
    m_Background.Create(m_pRoot, "HelpHintSideView.srf", 43, 43);
    m_pOpen->SetText(CDisplayStringManager::GetInstance()->GetString("DST_SIDEICON_HINT_HELP_MORE"));
    m_slotOpen = m_pOpen->SigClicked().Connect(this, &CHelpHintSideViewGui::OnOpenButtonClicked);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CHelpHintSideViewGui::OnCloseButtonClicked);
    Show(false);
    return true;
}

void CHelpHintSideViewGui::Destroy()
{
    // The slots are emptied while the buttons they are connected to still exist.
    for (gui::CSlot* slot : {&m_slotOpen, &m_slotClose})
        *slot = gui::CSlot();
    m_Background.Destroy();
    DestroyComponents();
    m_pTitle = m_pText = nullptr;
    m_pOpen = m_pClose = nullptr;
    m_pRecord = nullptr;
    CQelPLGui::Destroy();
}

void CHelpHintSideViewGui::OnSideViewOpen(const void* pData)
{
    ShowHelpHint(static_cast<const sHELP_TBLDAT*>(pData));
}

void CHelpHintSideViewGui::ShowHelpHint(const sHELP_TBLDAT* pRecord)
{
    using namespace chelphintsideview_detail;
    // Stored even when null, so that the open button cannot lead to the previous topic; a null
    // record leaves title, text and visibility as they were.
    m_pRecord = pRecord;
    if (!pRecord)
        return;
    m_pTitle->SetText(Vyr_HelpText(kHelpTextCategory, pRecord->dwHelp_Title).c_str());
    m_pText->SetText(Vyr_HelpText(kHelpHintTextCategory, pRecord->dwTumo_Hint).c_str());
    Show(true);
}

void CHelpHintSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    using namespace chelphintsideview_detail;
    const int text = m_pText->GetHeight();
    m_pRoot->SetHeight(text + kFrame);
    // Lines up the right edges and rests the view on the icon: for an icon at 500, 400 and 40
    // wide, a view 200 wide with text 40 high goes to 340, 300.
    SetPosition(rtSideIcon.left + rtSideIcon.GetWidth() - GetWidth(), rtSideIcon.top - (text + kFrame));
    m_pOpen->SetPosition(m_pOpen->GetPosition().left, text + kButtonBelowText);
}

void CHelpHintSideViewGui::OnSideViewClose()
{
    Show(false);
}

// The help window moves to the topic; the hint stays pending.
void CHelpHintSideViewGui::OnOpenButtonClicked(gui::CComponent*)
{
    if (m_pRecord)
        CVyrEventGenerator::OpenHelpWindow(m_pRecord->tblidx);
    Show(false);
}

void CHelpHintSideViewGui::OnCloseButtonClicked(gui::CComponent*)
{
    // Hiding comes before the event, since its handler may open the next hint and a later hide
    // would cover that one too.
    OnSideViewClose();
    CVyrEventGenerator::HintSideViewClosed();
}
