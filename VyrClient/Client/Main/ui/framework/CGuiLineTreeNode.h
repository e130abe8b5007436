// One line of a line tree: the base owns the structure and the line number;
// a derived node owns the widgets of its line and places them in ShowProc.
#pragma once

#include <list>

class CGuiLineTree;

class CGuiLineTreeNode
{
public:
    CGuiLineTreeNode(CGuiLineTree* pMgr, int nID);
    virtual ~CGuiLineTreeNode();
    CGuiLineTreeNode(const CGuiLineTreeNode&) = delete;
    CGuiLineTreeNode& operator=(const CGuiLineTreeNode&) = delete;

    virtual void Expand(int bExpand);
    virtual void ExpandChild(int bExpand);
    virtual void ShowProc();
    virtual void HideProc();

    void AddChildNode(CGuiLineTreeNode* pChild);
    void DeleteChildNode(int nID);
    // Depth first, each child before its descendants, collapsed parts included.
    CGuiLineTreeNode* FindChildNode(int nID);
    // Numbers this node and its expanded part from nLine; returns the next free line.
    int RecursiveSetLineID(int nLine);
    void RecursiveChildHide();

    int GetID() const { return m_nID; }
    int GetLineID() const { return m_nLineID; }
    int GetPosX() const { return m_nPosX; }
    int GetPosY() const { return m_nPosY; }
    bool IsExpand() const { return m_bExpand != 0; }
    bool IsShow() const { return m_bShow != 0; }
    CGuiLineTreeNode* GetParent() const { return m_pParent; }
    const std::list<CGuiLineTreeNode*>& GetChildren() const { return m_listChild; }

protected:
    friend class CGuiLineTree;

    CGuiLineTree* m_pMgr;
    CGuiLineTreeNode* m_pParent = nullptr;
    std::list<CGuiLineTreeNode*> m_listChild;
    int m_nID;
    int m_nLineID = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_bExpand = 0;
    int m_bShow = 0;
};
