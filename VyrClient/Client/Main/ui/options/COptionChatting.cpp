/*
 * Builds the chat page as a foldable tree of check boxes and one slider, and moves their states to
 * and from option storage. CreateTree() gives every row an id, KeyOfRow() maps that id to a
 * storage key, and EachRow() walks the ids to pair each row with its key. Loading, saving and
 * resetting are that same walk with different callbacks, so the id layout in CreateTree() and in
 * KeyOfRow() must agree. Edits stay in the widgets until OnOk() saves them and then applies the
 * chat settings.
 */
#include "VyrClient/Client/Main/ui/options/COptionChatting.h"

#include <algorithm>
#include <utility>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace coptionchatting_detail {
constexpr unsigned int kWhite = 0xFFFFFF, kOpen = 0x47DBFF;
constexpr unsigned int kApplyFlags = 0x11111111;
constexpr unsigned int kOpacity = 7004;
// Id of the kCommon row that becomes a slider, while the others become check boxes; it must stay
// equal to the nID of the opacity row.
constexpr int kSliderRow = 5;

struct SRow {
    int nID;
    unsigned int uiKey;
    const char* label;
    const char* tip;
};
// No row has id 2; KeyOfRow() gives 0 for it and EachRow() steps over it.
constexpr SRow kCommon[] = {
    {0, 7000, "DST_OPTION_CHATTING_COMMON_INPUTMODE", "DST_OPTION_TOOLTIP_CHAT_INPUTMODE"},
    {1, 7001, "DST_OPTION_CHATTING_COMMON_LOCK", "DST_OPTION_TOOLTIP_CHAT_MOUSESCROLL"},
    {3, 7003, "DST_OPTION_CHATTING_COMMON_ADDEDWINDOW", "DST_OPTION_TOOLTIP_CHAT_ADDED_WINDOW"},
    {4, 7029, "DST_OPTION_CHATTING_COMMON_ADDEDWINDOW2", "DST_OPTION_TOOLTIP_CHAT_ADDED2_WINDOW"},
    {5, kOpacity, "DST_OPTION_CHATTING_COMMON_OPACITY", "DST_OPTION_TOOLTIP_CHAT_WINDOW_OPACITY"},
};
struct SChatType {
    const char* name; // the part of the label and tooltip keys
    const char* tip;
    unsigned int keys[3]; // basic, added, added 2
};
// The order fixes the row ids, so a type moved or inserted shifts the ids of those after it. The
// keys don't run in step (PARTY_SEARCH has 7019, 7020 and 7028), so they are listed and not
// calculated.
constexpr SChatType kTypes[] = {
    {"NORMAL", "NORMAL", {7005, 7012, 7021}}, {"WISPHER", "WHISPER", {7006, 7013, 7022}},
    {"PARTY", "PARTY", {7007, 7014, 7023}},   {"PARTY_SEARCH", "PARTY_SEARCH", {7019, 7020, 7028}},
    {"GUILD", "GUILD", {7008, 7015, 7024}},   {"TRADE", "TRADE", {7009, 7016, 7025}},
    {"SHOUT", "SHOUT", {7010, 7017, 7026}},   {"SYSTEM", "SYSTEM", {7011, 7018, 7027}},
};
constexpr const char* kWindowTitles[3] = {"DST_OPTION_CHATTING_TITLE_BASIC", "DST_OPTION_CHATTING_TITLE_ADDED",
                                          "DST_OPTION_CHATTING_TITLE_ADDED2"};

// Row id to storage key, every row in id order.
unsigned int KeyOfRow(int id)
{
    for (const SRow& row : kCommon)
        if (row.nID == id)
            return row.uiKey;
    // Ids 6 to 29 are three windows of eight types. Id 15 leaves 9, so type 1 (WISPHER) and window
    // 1, the added one, which is key 7013.
    if (id >= 6 && id < 30)
        return kTypes[(id - 6) % 8].keys[(id - 6) / 8];
    return 0;
}

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

gui::CButton* FoldButton(CGuiLineTree* tree, const std::wstring& title, const char* up, const char* focus,
                         const char* down)
{
    gui::CSurfaceManager* surfaces = Surfaces();
    auto* button = new gui::CButton(CRectangle(0, 0, 140, 20), tree->GetDialog(), surfaces, false);
    button->AddSurfaceUp(surfaces->GetSurface("QuestList.srf", up));
    button->AddSurfaceFocus(surfaces->GetSurface("QuestList.srf", focus));
    button->AddSurfaceDown(surfaces->GetSurface("QuestList.srf", down));
    button->SetTextStyle(4);
    button->SetTextCoord(25, -2);
    button->SetTextUpColor(kWhite);
    button->SetTextFocusColor(kOpen);
    button->SetTextDownColor(kOpen);
    button->SetText(title.c_str());
    button->Show(false);
    return button;
}

// The label starts 30 pixels in, clear of the check box, which ends at 21. With a width of 100 it
// ends at 130, where the slider begins. Null strings become empty ones.
gui::CStaticBox* RowLabel(CGuiLineTree* tree, int width, const wchar_t* label, const wchar_t* tooltip)
{
    auto* box = new gui::CStaticBox(CRectangle(30, 0, 30 + width, 20), tree->GetDialog(), Surfaces(), 4, 0);
    char font[] = "detail";
    box->CreateFontStd(font, 90, 0);
    box->SetTextColor(kWhite, 0);
    box->SetText(label ? label : L"");
    box->SetToolTip(std::wstring(tooltip ? tooltip : L""));
    box->Show(false);
    return box;
}
} // namespace coptionchatting_detail

COptionChattingList::~COptionChattingList()
{
    // The handler is a member of this list, so the connection to the GUI manager's signal is
    // dropped before the list goes; otherwise a wheel move could reach a destroyed object.
    m_slotWheel = gui::CSlot();
}

int COptionChattingList::Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin,
                                int nChildXMargin, int nScrollBarWidth, COptionChatting* pPage)
{
    if (!CGuiLineTree::Create(rect, pParent, nLineHeight, nLineMargin, nChildXMargin, nScrollBarWidth))
        return 0;
    OptionListScrollBarLook(GetScrollBar());
    m_slotWheel = CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureWheelMove().Connect(
        this, &COptionChattingList::OnCaptureWheelMove);
    m_pPage = pPage;
    return 1;
}

// Parent -1 is the top level. Categories take the ids -2 to -5, which leaves 0 and up for the rows
// that have storage keys. Each category is added before its rows, because they name it as their
// parent.
void COptionChattingList::CreateTree()
{
    using namespace coptionchatting_detail;
    AddNode(new COptionChattingCategoryNode(this, DisplayString("DST_OPTION_CHATTING_TITLE_COMMON"), -2), -1);
    if (CGuiLineTreeNode* node = FindNode(-2))
        node->Expand(1);
    for (const SRow& row : kCommon) {
        if (row.nID == kSliderRow)
            AddNode(new CSliderNode(this, row.nID, DisplayString(row.label), DisplayString(row.tip)), -2);
        else
            AddNode(new CCheckBoxNode(this, row.nID, DisplayString(row.label), DisplayString(row.tip)), -2);
    }
    for (int window = 0; window < 3; ++window) {
        const int category = -3 - window;
        AddNode(new COptionChattingCategoryNode(this, DisplayString(kWindowTitles[window]), category), -1);
        if (CGuiLineTreeNode* node = FindNode(category))
            node->Expand(1);
        for (int t = 0; t < 8; ++t) {
            // Both added windows share the ADDED labels; the category title is what tells them
            // apart.
            const std::string label =
                std::string(window == 0 ? "DST_OPTION_CHATTING_BASIC_" : "DST_OPTION_CHATTING_ADDED_") + kTypes[t].name;
            const std::string tip = std::string("DST_OPTION_TOOLTIP_CHAT_") + kTypes[t].tip;
            // The id reverses the split in KeyOfRow(): window 1, type 1 gives 6 + 8 + 1 = 15.
            AddNode(
                new CCheckBoxNode(this, 6 + window * 8 + t, DisplayString(label.c_str()), DisplayString(tip.c_str())),
                category);
        }
    }
}

// The signal comes from the GUI manager and not from the list, so the handler itself checks that
// the dialog is on screen and the pointer is over it. Without that the list would scroll for wheel
// moves made elsewhere.
void COptionChattingList::OnCaptureWheelMove(int, short shDelta, CPos& pos)
{
    gui::CDialog* dialog = GetDialog();
    gui::CScrollBar* bar = GetScrollBar();
    if (!dialog || !bar || !dialog->IsVisibleTruly() || !dialog->GetScreenRect().PtInRect(pos))
        return;
    // A delta of 120 lowers the value by one and -120 raises it by one; smaller deltas divide to 0
    // and leave it as it was. The clamp holds the result between 0 and the bar's maximum.
    bar->SetValue(std::clamp(bar->GetValue() - shDelta / 120, 0, bar->GetMaxValue()), 1);
}

// Both buttons carry the same title and later share one position, so folding looks like a single
// header changing its face.
COptionChattingCategoryNode::COptionChattingCategoryNode(CGuiLineTree* pMgr, const std::wstring& title, int nID)
    : CGuiLineTreeNode(pMgr, nID)
{
    using namespace coptionchatting_detail;
    m_pBtnExpand = FoldButton(pMgr, title, "srfExpandBtnUp", "srfExpandBtnFoc", "srfExpandBtnDown");
    m_pBtnReduce = FoldButton(pMgr, title, "srfReduceBtnUp", "srfReduceBtnFoc", "srfReduceBtnDown");
    m_slotExpand = m_pBtnExpand->SigClicked().Connect(this, &COptionChattingCategoryNode::OnClickBtnExpand);
    m_slotReduce = m_pBtnReduce->SigClicked().Connect(this, &COptionChattingCategoryNode::OnClickBtnReduce);
}

COptionChattingCategoryNode::~COptionChattingCategoryNode()
{
    // The connections are dropped before the buttons that raise the signals are deleted.
    m_slotExpand = gui::CSlot();
    m_slotReduce = gui::CSlot();
    delete m_pBtnExpand;
    delete m_pBtnReduce;
}

void COptionChattingCategoryNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    // One of the two is visible at a time: the reduce button while open, the expand button while
    // folded. The fold state is read here, so ShowProc() must run again before a change can be
    // seen.
    m_pBtnReduce->Show(IsExpand());
    m_pBtnExpand->Show(!IsExpand());
    m_pBtnExpand->SetPosition(m_nPosX, m_nPosY);
    m_pBtnReduce->SetPosition(m_nPosX, m_nPosY);
}

void COptionChattingCategoryNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pBtnExpand->Show(false);
    m_pBtnReduce->Show(false);
}

CCheckBoxNode::CCheckBoxNode(CGuiLineTree* pMgr, int nID, const wchar_t* label, const wchar_t* tooltip)
    : CGuiLineTreeNode(pMgr, nID)
{
    using namespace coptionchatting_detail;
    gui::CSurfaceManager* surfaces = Surfaces();
    m_pBtnCheck = new gui::CButton(CRectangle(5, 5, 21, 21), pMgr->GetDialog(), surfaces, true);
    m_pBtnCheck->AddSurfaceUp(surfaces->GetSurface("OptionWnd.srf", "srfSmallCheckBoxOff"));
    m_pBtnCheck->AddSurfaceFocus(surfaces->GetSurface("OptionWnd.srf", "srfSmallCheckBoxFocus"));
    m_pBtnCheck->AddSurfaceDown(surfaces->GetSurface("OptionWnd.srf", "srfSmallCheckBoxOn"));
    m_pBtnCheck->AddSurfaceDisabled(surfaces->GetSurface("OptionWnd.srf", "srfSmallCheckBoxOn"));
    m_pBtnCheck->Show(false);
    m_pStbLabel = RowLabel(pMgr, 200, label, tooltip);
    m_slotToggle = m_pBtnCheck->SigToggled().Connect(this, &CCheckBoxNode::OnToggledCheckBox);
}

CCheckBoxNode::~CCheckBoxNode()
{
    m_slotToggle = gui::CSlot();
    delete m_pBtnCheck;
    delete m_pStbLabel;
}

bool CCheckBoxNode::IsChecked() const
{
    // The button's pressed state is the only record of the option in this row; there is no
    // separate flag to keep in step.
    return m_pBtnCheck->IsDown();
}

void CCheckBoxNode::SetChecked(bool bChecked)
{
    m_pBtnCheck->SetDown(bChecked);
}

void CCheckBoxNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    m_pBtnCheck->Show(true);
    m_pStbLabel->Show(true);
    m_pBtnCheck->SetPosition(m_nPosX + 5, m_nPosY + 5);
    m_pStbLabel->SetPosition(m_nPosX + 30, m_nPosY);
}

void CCheckBoxNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pBtnCheck->Show(false);
    m_pStbLabel->Show(false);
}

CSliderNode::CSliderNode(CGuiLineTree* pMgr, int nID, const wchar_t* label, const wchar_t* tooltip)
    : CGuiLineTreeNode(pMgr, nID)
{
    using namespace coptionchatting_detail;
    gui::CSurfaceManager* surfaces = Surfaces();
    m_pStbLabel = RowLabel(pMgr, 100, label, tooltip);
    m_pScbSlider = new gui::CScrollBar(CRectangle(130, 0, 255, 20), 0, 100, true, pMgr->GetDialog(), surfaces);
    m_pScbSlider->AddSurfaceLayout(surfaces->GetSurface("OptionWnd.srf", "srfOptionScrollHLayout"));
    m_pScbSlider->AddSurfaceSlider(surfaces->GetSurface("OptionWnd.srf", "srfOptionScrollHSlider"));
    // Each end button wears one face in every look.
    for (const auto& [button, face] : {std::pair{m_pScbSlider->GetDecreaseButton(), "srfOptionScrollHPrev"},
                                       std::pair{m_pScbSlider->GetIncreaseButton(), "srfOptionScrollHNext"}}) {
        const gui::CSurface surface = surfaces->GetSurface("OptionWnd.srf", face);
        button->AddSurfaceUp(surface);
        button->AddSurfaceDown(surface);
        button->AddSurfaceFocus(surface);
        button->AddSurfaceDisabled(surface);
    }
    m_pScbSlider->SetSliderSize(10, 20);
    m_pScbSlider->SetButtonSize(12, 20);
    m_pScbSlider->Show(false);
    m_slotMoved = m_pScbSlider->SigSliderMoved().Connect(this, &CSliderNode::OnChangeSlider);
    m_slotChanged = m_pScbSlider->SigValueChanged().Connect(this, &CSliderNode::OnChangeSlider);
}

CSliderNode::~CSliderNode()
{
    m_slotMoved = gui::CSlot();
    m_slotChanged = gui::CSlot();
    delete m_pStbLabel;
    delete m_pScbSlider;
}

void CSliderNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    m_pStbLabel->Show(true);
    m_pScbSlider->Show(true);
    m_pStbLabel->SetPosition(m_nPosX + 30, m_nPosY);
    m_pScbSlider->SetPosition(m_nPosX + 130, m_nPosY);
}

void CSliderNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pStbLabel->Show(false);
    m_pScbSlider->Show(false);
}

COptionChatting::~COptionChatting()
{
    delete m_pList;
}

// Fails if the window has no dlgChattingList or the list can't be created. The tree is filled
// last, because the nodes build their widgets on the list's dialog.
bool COptionChatting::Create(COptionWindowGui* pOptionWindow)
{
    COptionBase::Create(pOptionWindow);
    m_pDlgChattingList = GetComponent("dlgChattingList");
    if (!m_pDlgChattingList)
        return false;
    m_pList = new COptionChattingList;
    CRectangle rect(0, 0, 288, 304);
    if (!m_pList->Create(rect, m_pDlgChattingList, 20, 4, 20, 12, this))
        return false;
    m_pList->CreateTree();
    return true;
}

void COptionChatting::Destroy()
{
    if (!m_pList)
        return;
    // The list's own Destroy() runs while the object still exists; clearing the pointer afterwards
    // makes a second call return at the top.
    m_pList->Destroy();
    delete m_pList;
    m_pList = nullptr;
}

void COptionChatting::Show()
{
    // The base Show() resets the window's scroll bar, which is then hidden because this page
    // scrolls with the list's own bar.
    COptionBase::Show();
    if (m_pScrollBar)
        m_pScrollBar->Show(false);
    m_pDlgChattingList->Show(true);
}

void COptionChatting::Hide()
{
    COptionBase::Hide();
    // The bar belongs to the window and not to this page, so it is shown again on the way out.
    if (m_pScrollBar)
        m_pScrollBar->Show(true);
    m_pDlgChattingList->Show(false);
}

namespace coptionchatting_detail {
// Every row in id order, with its key: check boxes by pressed state, the slider by value.
template <class OnCheck, class OnSlider>
void EachRow(COptionChattingList* list, OnCheck onCheck, OnSlider onSlider)
{
    // The last id is 6 + 2 * 8 + 7 = 29. Another window or type means raising the limit here and
    // in KeyOfRow().
    for (int id = 0; id < 30; ++id) {
        const unsigned int key = KeyOfRow(id);
        if (!key)
            continue;
        CGuiLineTreeNode* node = list->FindNode(id);
        // A missing node is null, and dynamic_cast of null gives null, so neither callback runs
        // for it.
        if (auto* check = dynamic_cast<CCheckBoxNode*>(node))
            onCheck(*check, key);
        else if (auto* slider = dynamic_cast<CSliderNode*>(node))
            onSlider(*slider, key);
    }
}
} // namespace coptionchatting_detail

// Fills the widgets from storage and so overwrites unsaved edits. The list must exist, since
// EachRow() uses it unchecked.
void COptionChatting::LoadSerializer()
{
    const CQelStorageManager* store = CQelStorageManager::GetInstance();
    coptionchatting_detail::EachRow(
        m_pList, [store](CCheckBoxNode& row, unsigned int key) { row.SetChecked(store->GetBoolData(key)); },
        [store](CSliderNode& row, unsigned int key) { row.GetSlider()->SetValue(store->GetIntData(key), 1); });
}

// Changes only the widgets; the defaults reach storage when OnOk() saves.
void COptionChatting::DefaultOption()
{
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    coptionchatting_detail::EachRow(
        m_pList, [table](CCheckBoxNode& row, unsigned int key) { row.SetChecked(table->GetDefaultBool(key)); },
        [table](CSliderNode& row, unsigned int key) { row.GetSlider()->SetValue(table->GetDefaultInt(key), 1); });
}

void COptionChatting::SaveSerializer()
{
    // Check boxes are stored as a bool and the slider by its value, matching the getters
    // LoadSerializer() reads them back with.
    CQelStorageManager* store = CQelStorageManager::GetInstance();
    coptionchatting_detail::EachRow(
        m_pList, [store](CCheckBoxNode& row, unsigned int key) { store->SetData(key, row.IsChecked()); },
        [store](CSliderNode& row, unsigned int key) { store->SetData(key, row.GetSlider()->GetValue()); });
}

void COptionChatting::OnOk()
{
    // Storage is written first, so that the new values are in place when the chat settings are
    // applied.
    SaveSerializer();
    CQelStorageManager::GetInstance()->ApplyStorageType(eQEL_STORAGE_TYPE_CHAT, coptionchatting_detail::kApplyFlags);
}
