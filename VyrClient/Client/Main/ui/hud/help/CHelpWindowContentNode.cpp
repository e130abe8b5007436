/*
 * Shows a help topic as one button in the tree and turns a click into an open-help event. The
 * node's ID is the topic's table index, so the click handler needs neither the record nor a
 * pointer to the window. The button is created hidden, placed by ShowProc, and deleted by the node
 * after its slot is emptied.
 */
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowContentNode.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"

CHelpWindowContentNode::CHelpWindowContentNode(CGuiLineTree* pMgr, int nTblidx, const std::wstring& title)
    : CGuiLineTreeNode(pMgr, nTblidx)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_pButton = new gui::CButton(CRectangle(22, 0, 266, 20), pMgr->GetDialog(), surfaces, false);
    m_pButton->AddSurfaceUp(surfaces->GetSurface("HelpWindow.srf", "srfBgHelpContentItemUp"));
    m_pButton->AddSurfaceDown(surfaces->GetSurface("HelpWindow.srf", "srfBgHelpContentItemDown"));
    m_pButton->AddSurfaceFocus(surfaces->GetSurface("HelpWindow.srf", "srfBgHelpContentItemFocus"));
    char face[] = "detail";
    m_pButton->SetTextFont(face, 90, 0);
    m_pButton->SetTextStyle(0x04);
    m_pButton->SetTextCoord(10, 3);
    m_pButton->SetText(title.c_str());
    m_pButton->Show(false);
    m_slotClicked = m_pButton->SigClicked().Connect(this, &CHelpWindowContentNode::OnClickedContent);
}

CHelpWindowContentNode::~CHelpWindowContentNode()
{
    m_slotClicked = gui::CSlot();
    delete m_pButton;
}

void CHelpWindowContentNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    // The 22 pixel indent sets topics apart from category buttons, which start at m_nPosX itself.
    m_pButton->SetPosition(m_nPosX + 22, m_nPosY);
    m_pButton->Show(true);
}

void CHelpWindowContentNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pButton->Show(false);
}

void CHelpWindowContentNode::OnClickedContent(gui::CComponent*)
{
    // m_nID holds the index as an int; the cast gives back the unsigned value.
    CVyrEventGenerator::OpenHelpWindow(static_cast<std::uint32_t>(m_nID));
}
