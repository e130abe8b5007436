/*
 * Builds a foldable heading row from a title and two buttons that share one place, of which one
 * shows at a time. The constructor puts the three widgets, hidden, on the tree's dialog. ShowProc
 * moves them to the row's position and picks the button from the fold state, and HideProc hides
 * them again. A click comes through a slot to Expand, which hands the fold change to the base
 * node.
 */
#include "VyrClient/Client/Main/ui/quest/CRegionNode.h"

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"

namespace cregionnode_detail {

// Gives null while there is no GUI manager; FoldButton then still makes its button, but without
// pictures.
gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

gui::CButton* FoldButton(gui::CComponent* parent, const char* up, const char* focus, const char* down, const char* tip)
{
    gui::CSurfaceManager* surfaces = Surfaces();
    auto* button = new gui::CButton(CRectangle(1, 1, 19, 19), parent, surfaces, false);
    if (surfaces) {
        button->AddSurfaceUp(surfaces->GetSurface("QuestList.srf", up));
        button->AddSurfaceFocus(surfaces->GetSurface("QuestList.srf", focus));
        button->AddSurfaceDown(surfaces->GetSurface("QuestList.srf", down));
    }
    button->SetToolTip(DisplayText(tip));
    button->Show(false);
    return button;
}

} // namespace cregionnode_detail

CRegionNode::CRegionNode(CGuiLineTree* tree, int id, const std::wstring& name) : CGuiLineTreeNode(tree, id)
{
    using namespace cregionnode_detail;
    gui::CComponent* parent = tree->GetDialog();
    m_pstbTitle = new gui::CStaticBox(CRectangle(23, 1, 219, 21), parent, Surfaces(), 0, 0);
    m_pstbTitle->SetTextColor(0x45D2FA, 1);
    // The name may carry markup, so the title and its tooltip both use the converted text.
    const std::wstring plain = gui::GetHtmlFromMemoryString(name.c_str(), static_cast<int>(name.size()), false);
    m_pstbTitle->SetText(plain.c_str());
    // The box is 196 wide (23 to 219): a name that needs 230 is cut off and gets the full text as
    // tooltip, one that needs 150 gets none.
    if (m_pstbTitle->GetFitWidthToString() > m_pstbTitle->GetWidth())
        m_pstbTitle->SetToolTip(plain);
    else
        m_pstbTitle->DeleteToolTip();
    m_pstbTitle->Show(false);
    m_pbtnExpand =
        FoldButton(parent, "srfExpandBtnUp", "srfExpandBtnFoc", "srfExpandBtnDown", "DST_QUEST_SHOW_QUEST_CATALOG");
    m_pbtnReduce =
        FoldButton(parent, "srfReduceBtnUp", "srfReduceBtnFoc", "srfReduceBtnDown", "DST_QUEST_HIDE_QUEST_CATALOG");
    m_slotExpand = m_pbtnExpand->SigClicked().Connect(this, &CRegionNode::OnClickExpand);
    m_slotReduce = m_pbtnReduce->SigClicked().Connect(this, &CRegionNode::OnClickReduce);
}

CRegionNode::~CRegionNode()
{
    // Empty slots replace the click connections before the buttons are deleted, so the connections
    // end while both sides still exist.
    m_slotExpand = gui::CSlot();
    m_slotReduce = gui::CSlot();
    delete m_pstbTitle;
    delete m_pbtnExpand;
    delete m_pbtnReduce;
}

void CRegionNode::Expand(int bExpand)
{
    // Callers may pass any non-zero value; the base node sees just 0 or 1.
    CGuiLineTreeNode::Expand(bExpand ? 1 : 0);
}

void CRegionNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    m_pstbTitle->SetPosition(m_nPosX + 23, m_nPosY + 1);
    m_pstbTitle->Show(true);
    m_pbtnReduce->SetPosition(m_nPosX + 1, m_nPosY + 1);
    m_pbtnExpand->SetPosition(m_nPosX + 1, m_nPosY + 1);
    // The two conditions are opposites, so exactly one of the overlapping buttons can be seen and
    // clicked.
    m_pbtnReduce->Show(IsExpand());
    m_pbtnExpand->Show(!IsExpand());
}

void CRegionNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pstbTitle->Show(false);
    m_pbtnExpand->Show(false);
    m_pbtnReduce->Show(false);
}

// The pointer stays where the clicked button was: the button now under it says what it does at once.
void CRegionNode::OnClickExpand(gui::CComponent*)
{
    Expand(1);
    m_pbtnReduce->ShowToolTip(true);
}

void CRegionNode::OnClickReduce(gui::CComponent*)
{
    Expand(0);
    m_pbtnExpand->ShowToolTip(true);
}
