// The control page's scrolling list: foldable categories of action rows, each
// row the action's name and a button with its key that waits for a new key.
#pragma once

#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "gui/core/CSlot.h"

struct CPos;
class COptionControl;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

// Ties the general line tree to the control page: it keeps the page for its rows and adds wheel
// scrolling. Call Create first, then CreateTree.
class COptionControlList : public CGuiLineTree
{
public:
    ~COptionControlList() override;

    int Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin, int nChildXMargin,
               int nScrollBarWidth, COptionControl* pPage);
    void CreateTree();
    // The position is in screen coordinates and the flags are ignored.
    void OnCaptureWheelMove(int nFlags, short shDelta, CPos& pos);
    COptionControl* GetPage() const { return m_pPage; }

private:
    // Not owned; null until Create has succeeded.
    COptionControl* m_pPage = nullptr;
    gui::CSlot m_slotWheel;
};

// A heading line that folds its action rows; it owns the two buttons and the title.
class COptionControlCategoryNode : public CGuiLineTreeNode
{
public:
    COptionControlCategoryNode(CGuiLineTree* pMgr, const std::wstring& title, int nID);
    ~COptionControlCategoryNode() override;

    void ShowProc() override;
    void HideProc() override;
    // Connected to the button shown while the category is folded; OnClickBtnReduce serves the
    // other state.
    void OnClickBtnExpand(gui::CComponent*) { Expand(1); }
    void OnClickBtnReduce(gui::CComponent*) { Expand(0); }
    gui::CButton* GetExpandButton() const { return m_pBtnExpand; }
    gui::CButton* GetReduceButton() const { return m_pBtnReduce; }

private:
    gui::CButton* m_pBtnExpand = nullptr;
    gui::CButton* m_pBtnReduce = nullptr;
    gui::CStaticBox* m_pStbTitle = nullptr;
    gui::CSlot m_slotExpand, m_slotReduce;
};

// One action's line. It owns its label and key button and holds no copy of the bound key.
class COptionControlActionNode : public CGuiLineTreeNode
{
public:
    COptionControlActionNode(CGuiLineTree* pMgr, const std::wstring& label, unsigned int uiAction, int bFixed);
    ~COptionControlActionNode() override;

    void ShowProc() override;
    void HideProc() override;
    // Call this after the action's binding changes, since nothing here watches the action map.
    void Update();
    void OnClickBtnSetKey(gui::CComponent* pComponent);

    unsigned int GetAction() const { return m_uiAction; }
    bool IsFixed() const { return m_bFixed != 0; }
    gui::CButton* GetKeyButton() const { return m_pBtnSetKey; }
    gui::CStaticBox* GetLabel() const { return m_pStbLabel; }

private:
    // The page reached through the owning list, or null.
    COptionControl* Page() const;

    gui::CStaticBox* m_pStbLabel = nullptr;
    gui::CButton* m_pBtnSetKey = nullptr;
    gui::CSlot m_slotClick;
    unsigned int m_uiAction;
    // Nonzero for the actions of the fixed category; passed on to the page as a bool.
    int m_bFixed;
};
