// A scrolling tree list of equal-height lines: the expanded part of the tree
// is numbered in pre-order, the lines in view are shown, the rest hidden. It
// draws nothing itself; derived nodes own the widgets of their lines.
#pragma once

#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

namespace gui {
class CComponent;
class CDialog;
class CScrollBar;
} // namespace gui

class CGuiLineTreeNode;

class CGuiLineTree
{
public:
    CGuiLineTree();
    virtual ~CGuiLineTree();
    CGuiLineTree(const CGuiLineTree&) = delete;
    CGuiLineTree& operator=(const CGuiLineTree&) = delete;

    // rect becomes the scroll bar's rectangle inside the tree's dialog.
    virtual bool Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin, int nChildXMargin,
                        int nScrollBarWidth);
    virtual void Destroy();
    // -1 adds at the top level; the tree owns the node from then on.
    virtual void AddNode(CGuiLineTreeNode* pNode, int nParentID);
    virtual void DeleteNode(int nID);
    // Leaves the lines and the scroll range as they were until the next change.
    virtual void ClearNodes();

    CGuiLineTreeNode* FindNode(int nID);
    void RecalcLineID();
    void OnScrollChanged(int nValue);

    int GetLineHeight() const { return m_nLineHeight; }
    int GetLineMargin() const { return m_nLineMargin; }
    int GetChildXMargin() const { return m_nChildXMargin; }
    int GetScrollOffset() const { return m_nScrollOffset; }
    int GetVisibleLineCount() const { return m_nVisibleLineCount; }
    gui::CScrollBar* GetScrollBar() const { return m_pScroll; }
    gui::CDialog* GetDialog() const { return m_pDialog; }
    CGuiLineTreeNode* GetRootNode() const { return m_pRootNode; }

protected:
    gui::CSlot m_slotScrollChanged;
    gui::CSlot m_slotScrollMoved;
    int m_nLineHeight = 0;
    int m_nLineMargin = 0;
    int m_nScrollOffset = 0;
    int m_nVisibleLineCount = 0;
    int m_nChildXMargin = 0;
    gui::CScrollBar* m_pScroll = nullptr;
    gui::CDialog* m_pDialog = nullptr;
    CGuiLineTreeNode* m_pRootNode = nullptr;
};
