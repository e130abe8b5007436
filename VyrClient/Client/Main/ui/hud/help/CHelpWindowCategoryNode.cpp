/*
 * Draws a category line as two buttons laid over each other and shows the one that fits the node's
 * state. A click runs through its slot to OnClickedExpand or OnClickedReduce, which changes the
 * state with Expand and recolours both buttons; ShowProc reads the state to pick the button. The
 * node owns both buttons and deletes them itself.
 */
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowCategoryNode.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"

namespace chelpcategory_detail {
constexpr unsigned int kWhite = 0xFFFFFF, kOpen = 0x47DBFF;

// Both buttons get the same text and rectangle, so swapping them changes the picture alone. Each
// starts hidden until ShowProc places it.
gui::CButton* MakeButton(CGuiLineTree* tree, const std::wstring& text, const char* up, const char* focus,
                         const char* down)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    auto* button = new gui::CButton(CRectangle(0, 3, 196, 23), tree->GetDialog(), surfaces, false);
    button->AddSurfaceUp(surfaces->GetSurface("QuestList.srf", up));
    button->AddSurfaceFocus(surfaces->GetSurface("QuestList.srf", focus));
    button->AddSurfaceDown(surfaces->GetSurface("QuestList.srf", down));
    button->SetTextStyle(0x04);
    button->SetTextCoord(25, -2);
    button->SetTextUpColor(kWhite);
    button->SetTextDownColor(kWhite);
    button->SetTextFocusColor(kOpen);
    button->SetText(text.c_str());
    button->Show(false);
    return button;
}
} // namespace chelpcategory_detail

CHelpWindowCategoryNode::CHelpWindowCategoryNode(CGuiLineTree* pMgr, int nCategory, const std::wstring& text)
    : CGuiLineTreeNode(pMgr, nCategory)
{
    using namespace chelpcategory_detail;
    m_pExpand = MakeButton(pMgr, text, "srfExpandBtnUp", "srfExpandBtnFoc", "srfExpandBtnDown");
    m_pReduce = MakeButton(pMgr, text, "srfReduceBtnUp", "srfReduceBtnFoc", "srfReduceBtnDown");
    m_slotExpand = m_pExpand->SigClicked().Connect(this, &CHelpWindowCategoryNode::OnClickedExpand);
    m_slotReduce = m_pReduce->SigClicked().Connect(this, &CHelpWindowCategoryNode::OnClickedReduce);
}

CHelpWindowCategoryNode::~CHelpWindowCategoryNode()
{
    // The connections are dropped while the buttons still exist; after the deletes the slots would
    // refer to signals that are gone.
    m_slotExpand = gui::CSlot();
    m_slotReduce = gui::CSlot();
    delete m_pExpand;
    delete m_pReduce;
}

void CHelpWindowCategoryNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    m_pExpand->SetPosition(m_nPosX, m_nPosY + 3);
    m_pReduce->SetPosition(m_nPosX, m_nPosY + 3);
    // Opposite conditions keep exactly one of the two visible.
    m_pReduce->Show(IsExpand());
    m_pExpand->Show(!IsExpand());
}

void CHelpWindowCategoryNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pExpand->Show(false);
    m_pReduce->Show(false);
}

void CHelpWindowCategoryNode::SetUpColor(unsigned int color)
{
    // Both are coloured, since the click that changes the state also brings the other button into
    // view.
    m_pExpand->SetTextUpColor(color);
    m_pReduce->SetTextUpColor(color);
}

void CHelpWindowCategoryNode::OnClickedExpand(gui::CComponent*)
{
    Expand(1);
    SetUpColor(chelpcategory_detail::kOpen);
}

void CHelpWindowCategoryNode::OnClickedReduce(gui::CComponent*)
{
    Expand(0);
    SetUpColor(chelpcategory_detail::kWhite);
}
