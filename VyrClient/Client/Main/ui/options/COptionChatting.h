// The chat page: how the chat window behaves (always-input mode, display lock,
// the two added windows, opacity) and which chat types each of its three
// windows shows, as check boxes and a slider in a foldable list.
#pragma once

#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrClient/Client/Main/ui/framework/CGuiLineTreeNode.h"
#include "VyrClient/Client/Main/ui/options/COptionBase.h"
#include "gui/core/CSlot.h"

struct CPos;
class COptionChatting;
namespace gui {
class CStaticBox;
}

// Adds the chat rows and a wheel handler to the line tree. Create() has to succeed before
// CreateTree(), because the rows are built on the list's dialog.
class COptionChattingList : public CGuiLineTree
{
public:
    ~COptionChattingList() override;

    int Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin, int nChildXMargin,
               int nScrollBarWidth, COptionChatting* pPage);
    void CreateTree();
    void OnCaptureWheelMove(int nFlags, short shDelta, CPos& pos);

private:
    COptionChatting* m_pPage = nullptr;
    gui::CSlot m_slotWheel;
};

// A foldable header. It makes and deletes its two buttons, and a click only asks for a new fold
// state; which button shows is settled in ShowProc().
class COptionChattingCategoryNode : public CGuiLineTreeNode
{
public:
    COptionChattingCategoryNode(CGuiLineTree* pMgr, const std::wstring& title, int nID);
    ~COptionChattingCategoryNode() override;

    void ShowProc() override;
    void HideProc() override;
    void OnClickBtnExpand(gui::CComponent*) { Expand(1); }
    void OnClickBtnReduce(gui::CComponent*) { Expand(0); }

private:
    gui::CButton* m_pBtnExpand = nullptr;
    gui::CButton* m_pBtnReduce = nullptr;
    gui::CSlot m_slotExpand, m_slotReduce;
};

class CCheckBoxNode : public CGuiLineTreeNode
{
public:
    CCheckBoxNode(CGuiLineTree* pMgr, int nID, const wchar_t* label, const wchar_t* tooltip);
    ~CCheckBoxNode() override;

    void ShowProc() override;
    void HideProc() override;
    // Nothing happens on a press: the value is read from the button when the page is saved.
    void OnToggledCheckBox(gui::CComponent*, bool) {}
    bool IsChecked() const;
    void SetChecked(bool bChecked);
    gui::CButton* GetCheckButton() const { return m_pBtnCheck; }

private:
    gui::CButton* m_pBtnCheck = nullptr;
    gui::CStaticBox* m_pStbLabel = nullptr;
    gui::CSlot m_slotToggle;
};

class CSliderNode : public CGuiLineTreeNode
{
public:
    CSliderNode(CGuiLineTree* pMgr, int nID, const wchar_t* label, const wchar_t* tooltip);
    ~CSliderNode() override;

    void ShowProc() override;
    void HideProc() override;
    // Moving the slider has no effect here beyond its own value, which SaveSerializer() reads
    // later.
    void OnChangeSlider(int) {}
    gui::CScrollBar* GetSlider() const { return m_pScbSlider; }

private:
    gui::CStaticBox* m_pStbLabel = nullptr;
    gui::CScrollBar* m_pScbSlider = nullptr;
    gui::CSlot m_slotMoved, m_slotChanged;
};

// Ties the list to the option window's cycle: OnInit() loads, OnReset() fills in defaults, OnOk()
// stores and applies. All three need the list, so Create() must have succeeded before them.
class COptionChatting : public COptionBase
{
public:
    using COptionBase::Show;

    ~COptionChatting() override;
    bool Create(COptionWindowGui* pOptionWindow) override;
    void Destroy() override;
    void Show() override;
    void Hide() override;
    void OnInit() override { LoadSerializer(); }
    void OnReset() override { DefaultOption(); }
    void OnOk() override;
    // There is nothing to undo, since edits haven't reached storage; the widgets keep them until
    // the next OnInit().
    void OnCancel() override {}
    void OnHandleEvents(RWS::CMsg&) override {}

    void LoadSerializer();
    void SaveSerializer();
    void DefaultOption();
    COptionChattingList* GetList() const { return m_pList; }

private:
    // Owned by the page: made in Create(), freed in Destroy() or the destructor.
    COptionChattingList* m_pList = nullptr;
    // Borrowed from the option window, so the page shows and hides it but doesn't delete it.
    gui::CComponent* m_pDlgChattingList = nullptr;
};
