/*
 * Keeps a tree of lines under a hidden root and moves a window of visible lines over it with a
 * scroll bar. Create builds the dialog, scroll bar and root, and until then adding or finding
 * nodes does nothing. Adding or deleting a node and scrolling all end in RecalcLineID, which
 * numbers the expanded lines from the negated scroll offset, so that each node shows or hides
 * itself by its number. The same pass sets the scroll bar's range from the number of lines.
 */
#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"

CGuiLineTree::CGuiLineTree() = default;

CGuiLineTree::~CGuiLineTree()
{
    m_slotScrollChanged = gui::CSlot();
    m_slotScrollMoved = gui::CSlot();
    // Virtual calls in a destructor don't reach derived classes, so an override of Destroy is not
    // run from here.
    CGuiLineTree::Destroy();
}

bool CGuiLineTree::Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin,
                          int nChildXMargin, int nScrollBarWidth)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    m_pDialog = new gui::CDialog(rect, pParent, surfaces, false);
    // The size must be read before rect is overwritten. A 200 wide dialog with a 16 wide bar turns
    // rect into 184 to 200, measured inside the dialog.
    const int width = rect.GetWidth(), height = rect.GetHeight();
    rect = CRectangle(width - nScrollBarWidth, 0, width, height);
    m_pScroll = new gui::CScrollBar(rect, 0, 10, false, m_pDialog, surfaces);
    m_pScroll->SetRange(0, 0);
    m_pScroll->Show(true);
    m_slotScrollChanged = m_pScroll->SigValueChanged().Connect(this, &CGuiLineTree::OnScrollChanged);
    m_slotScrollMoved = m_pScroll->SigSliderMoved().Connect(this, &CGuiLineTree::OnScrollChanged);
    m_nLineHeight = nLineHeight;
    m_nLineMargin = nLineMargin;
    m_nChildXMargin = nChildXMargin;
    const int step = nLineHeight + nLineMargin;
    // The extra margins let the last line count even if its trailing margin doesn't fit. Height
    // 198 with lines of 18 and margins of 2 gives 202 / 20 = 10 lines, not 9. A step of 0 would
    // divide by zero.
    m_nVisibleLineCount = step == 0 ? 0 : (height + 2 * nLineMargin) / step;
    m_pRootNode = new CGuiLineTreeNode(this, -1);
    m_pRootNode->m_bExpand = 1;
    RecalcLineID();
    // Children are placed one margin to the right of their parent, so this puts the top level at
    // 0.
    m_pRootNode->m_nPosX = -nChildXMargin;
    return true;
}

// The slots are released first so that no scroll signal arrives during teardown. The pointers are
// nulled because the destructor calls this again after an explicit Destroy.
void CGuiLineTree::Destroy()
{
    m_slotScrollChanged = gui::CSlot();
    m_slotScrollMoved = gui::CSlot();
    delete m_pScroll;
    m_pScroll = nullptr;
    delete m_pRootNode;
    m_pRootNode = nullptr;
    delete m_pDialog;
    m_pDialog = nullptr;
}

void CGuiLineTree::AddNode(CGuiLineTreeNode* pNode, int nParentID)
{
    if (!pNode || !m_pRootNode)
        return;
    CGuiLineTreeNode* parent = nParentID == -1 ? m_pRootNode : FindNode(nParentID);
    if (!parent)
        return;
    parent->m_listChild.push_back(pNode);
    pNode->m_pParent = parent;
    pNode->m_nPosX = parent->m_nPosX + m_nChildXMargin;
    RecalcLineID();
}

CGuiLineTreeNode* CGuiLineTree::FindNode(int nID)
{
    return m_pRootNode ? m_pRootNode->FindChildNode(nID) : nullptr;
}

// FindNode searches below the root only, so the root can't be deleted this way.
void CGuiLineTree::DeleteNode(int nID)
{
    CGuiLineTreeNode* node = FindNode(nID);
    if (node && node->m_pParent)
        node->m_pParent->DeleteChildNode(nID);
}

void CGuiLineTree::ClearNodes()
{
    if (!m_pRootNode)
        return;
    std::list<CGuiLineTreeNode*> children;
    children.swap(m_pRootNode->m_listChild);
    for (CGuiLineTreeNode* child : children)
        delete child;
}

void CGuiLineTree::RecalcLineID()
{
    if (!m_pRootNode)
        return;
    // With offset 3 and 10 expanded lines, the root gets -3 and next is 8, so total is 8 + 3 - 1 =
    // 10. The fourth line gets number 1 and is the first in view.
    const int next = m_pRootNode->RecursiveSetLineID(-m_nScrollOffset);
    // The root's own line counts in next; the lines below it are one fewer.
    const int total = next + m_nScrollOffset - 1;
    // Everything fits again, for example after a collapse, so the view returns to the top. The
    // pass above used the old offset, hence the second numbering.
    if (m_nScrollOffset >= 1 && total <= m_nVisibleLineCount) {
        m_nScrollOffset = 0;
        if (m_pScroll) {
            m_pScroll->SetRange(0, 0);
            m_pScroll->SetValue(0, 1);
        }
        m_pRootNode->RecursiveSetLineID(0);
        return;
    }
    if (m_pScroll) {
        // The largest offset puts the last line at the bottom: 25 lines with 10 visible scroll
        // from 0 to 15.
        m_pScroll->SetRange(0, total - m_nVisibleLineCount);
        m_pScroll->SetValue(m_nScrollOffset, 1);
    }
}

void CGuiLineTree::OnScrollChanged(int nValue)
{
    m_nScrollOffset = nValue;
    RecalcLineID();
}
