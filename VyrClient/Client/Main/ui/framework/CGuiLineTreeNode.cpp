/*
 * Holds a node with its owned children and carries out the numbering pass for its part of the
 * tree. Each node takes a line number, shows or hides itself by it and hands the next number to
 * its children if it is expanded. Adding, deleting or expanding through a node asks the manager to
 * restart that pass at the root, since every later line may move.
 */
#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"

CGuiLineTreeNode::CGuiLineTreeNode(CGuiLineTree* pMgr, int nID) : m_pMgr(pMgr), m_nID(nID) {}

// Frees the whole subtree but doesn't leave the parent's list, so the parent must erase the node
// before deleting it.
CGuiLineTreeNode::~CGuiLineTreeNode()
{
    std::list<CGuiLineTreeNode*> children;
    children.swap(m_listChild);
    for (CGuiLineTreeNode* child : children)
        delete child;
}

void CGuiLineTreeNode::AddChildNode(CGuiLineTreeNode* pChild)
{
    if (!pChild)
        return;
    m_listChild.push_back(pChild);
    pChild->m_pParent = this;
    // Only the child's own position is set. Nodes already hanging below it keep theirs, so a
    // subtree should be attached from the top down.
    pChild->m_nPosX = m_nPosX + (m_pMgr ? m_pMgr->GetChildXMargin() : 0);
    if (m_pMgr)
        m_pMgr->RecalcLineID();
}

// Looks at direct children only and removes the first with this ID; an unknown ID changes nothing.
void CGuiLineTreeNode::DeleteChildNode(int nID)
{
    for (auto it = m_listChild.begin(); it != m_listChild.end(); ++it) {
        if ((*it)->m_nID != nID)
            continue;
        CGuiLineTreeNode* doomed = *it;
        // The node leaves the list before the renumbering walks it. The erased iterator is
        // invalid, so the loop must end here.
        m_listChild.erase(it);
        delete doomed;
        if (m_pMgr)
            m_pMgr->RecalcLineID();
        return;
    }
}

CGuiLineTreeNode* CGuiLineTreeNode::FindChildNode(int nID)
{
    for (CGuiLineTreeNode* child : m_listChild) {
        if (child->m_nID == nID)
            return child;
        if (CGuiLineTreeNode* found = child->FindChildNode(nID))
            return found;
    }
    return nullptr;
}

void CGuiLineTreeNode::Expand(int bExpand)
{
    m_bExpand = bExpand;
    if (m_pMgr)
        m_pMgr->RecalcLineID();
}

// Reaches direct children only, and each Expand renumbers the whole tree.
void CGuiLineTreeNode::ExpandChild(int bExpand)
{
    for (CGuiLineTreeNode* child : m_listChild)
        child->Expand(bExpand);
}

void CGuiLineTreeNode::ShowProc()
{
    m_bShow = 1;
    m_nPosY = (m_nLineID - 1) * (m_pMgr ? m_pMgr->GetLineHeight() + m_pMgr->GetLineMargin() : 0);
}

void CGuiLineTreeNode::HideProc()
{
    m_bShow = 0;
}

int CGuiLineTreeNode::RecursiveSetLineID(int nLine)
{
    m_nLineID = nLine;
    if (m_pMgr && nLine >= 1 && nLine <= m_pMgr->GetVisibleLineCount())
        ShowProc();
    else
        HideProc();
    if (!m_bExpand) {
        RecursiveChildHide();
        return nLine + 1;
    }
    int next = nLine + 1;
    for (CGuiLineTreeNode* child : m_listChild)
        next = child->RecursiveSetLineID(next);
    return next;
}

// Descendants are hidden but keep their last line numbers, so GetLineID is current only for nodes
// in the expanded part.
void CGuiLineTreeNode::RecursiveChildHide()
{
    for (CGuiLineTreeNode* child : m_listChild) {
        child->RecursiveChildHide();
        child->HideProc();
    }
}
