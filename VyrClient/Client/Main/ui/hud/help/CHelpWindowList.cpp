/*
 * Fills a two-level tree of help topics and dresses its scroll bar. Create has to succeed before
 * AddNode can do anything, since AddNode hangs its nodes below the root. Each record goes through
 * AddNode, which finds or makes the category first and then the topic inside it, so repeated calls
 * with one record give back the same topic node.
 */
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowList.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowCategoryNode.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowContentNode.h"
#include "VyrClient/Client/Main/ui/hud/help/VyrHelpText.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CScrollBar.h"
#include "shared/tables/HelpTable.h"

CHelpWindowList::~CHelpWindowList() = default;

bool CHelpWindowList::Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin,
                             int nChildXMargin, int nScrollBarWidth)
{
    // The base call comes first because the scroll bar dressed below belongs to the base class.
    if (!CGuiLineTree::Create(rect, pParent, nLineHeight, nLineMargin, nChildXMargin, nScrollBarWidth))
        return false;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const auto surface = [surfaces](const char* name) { return surfaces->GetSurface("GameCommon.srf", name); };
    m_pScroll->AddSurfaceLayout(surface("srfScrollLayout"));
    m_pScroll->AddSurfaceSlider(surface("srfScrollMedium"));
    gui::CButton* decrease = m_pScroll->GetDecreaseButton();
    gui::CButton* increase = m_pScroll->GetIncreaseButton();
    if (decrease) {
        decrease->AddSurfaceUp(surface("srfScrollPrevBtnUp"));
        decrease->AddSurfaceDown(surface("srfScrollPrevBtnDown"));
        decrease->AddSurfaceFocus(surface("srfScrollPrevBtnFoc"));
    }
    if (increase) {
        increase->AddSurfaceUp(surface("srfScrollNextBtnUp"));
        increase->AddSurfaceDown(surface("srfScrollNextBtnDown"));
        increase->AddSurfaceFocus(surface("srfScrollNextBtnUp"));
    }
    m_pScroll->SetButtonSize(12, 19);
    m_pScroll->SetSliderSize(12, 39);
    return true;
}

// With both flags 0 this is a plain lookup. With only bCreateCategory set, a new category can stay
// in the tree although the result is null.
CGuiLineTreeNode* CHelpWindowList::AddNode(const sHELP_TBLDAT* pRecord, int bCreateCategory, int bCreateContent)
{
    if (!pRecord || !m_pRootNode)
        return nullptr;
    // Categories sit at the top level only: a topic whose index equals a category number is not one.
    CGuiLineTreeNode* category = nullptr;
    for (CGuiLineTreeNode* node : m_pRootNode->GetChildren())
        if (node->GetID() == pRecord->byCategory) {
            category = node;
            break;
        }
    if (!category && bCreateCategory) {
        category = new CHelpWindowCategoryNode(this, pRecord->byCategory,
                                               Vyr_HelpText(kHelpTextCategory, pRecord->byCategory));
        // The -1 has to put the node directly under the root, as the loop above searches only
        // there; otherwise the next topic of this category would make a second one.
        CGuiLineTree::AddNode(category, -1);
    }
    if (!category)
        return nullptr;
    // The table index serves as node ID and is looked up only within its category.
    const int id = static_cast<int>(pRecord->tblidx);
    CGuiLineTreeNode* topic = category->FindChildNode(id);
    if (topic || !bCreateContent)
        return topic;
    topic = new CHelpWindowContentNode(this, id, Vyr_HelpText(kHelpTextCategory, pRecord->dwHelp_Title));
    category->AddChildNode(topic);
    return topic;
}
