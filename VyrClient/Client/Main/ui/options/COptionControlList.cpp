/*
 * Builds the control page's foldable list and keeps its rows in step with the key bindings.
 * CreateTree turns a fixed table into category nodes and puts the action rows under them, so
 * Create must have made the dialog first. Every node makes its own widgets inside that dialog,
 * places or hides them in ShowProc and HideProc, and deletes them in its destructor. A press on a
 * key button travels from the row through the list to the page, while the key's name comes back
 * from CInputActionMap when Update runs.
 */
#include "VyrClient/Client/Main/ui/options/COptionControlList.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/options/COptionBase.h"
#include "VyrClient/Client/Main/ui/options/COptionControl.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace coptioncontrollist_detail {
// kOpen colours the title of an unfolded category; kWhite is for folded ones and for the action
// labels.
constexpr unsigned int kWhite = 0xFFFFFF, kOpen = 0x47DBFF;

// Category ids run from -2 to -6 because they share the tree's id space with the rows, whose ids
// are the action numbers from 0 up, and -1 is what CreateTree passes as the parent of a category.
// A new category needs an id outside both.
struct SCategory {
    int nID;
    const char* title;
    std::initializer_list<unsigned int> actions;
    // Copied into every row of the category and handed to the page on a press. It does not disable
    // the key button, so the page has to tell fixed rows apart.
    int bFixed;
};
// Action 39 is named by its own key, not by the action's number.
const SCategory kCategories[] = {
    {-2, "DST_OPTION_CONTROL_CATEGORY_AVATAR", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0},
    {-3,
     "DST_OPTION_CONTROL_CATEGORY_TARGET",
     {20, 21, 22, 23, 24, 39, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38},
     0},
    {-4,
     "DST_OPTION_CONTROL_CATEGORY_QUICKSLOT",
     {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,  80,  81,  82,  83, 84, 85, 86, 87, 88,
      89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 52, 53, 54, 55, 56, 57},
     0},
    {-5, "DST_OPTION_CONTROL_CATEGORY_WINDOW", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72}, 0},
    {-6, "DST_OPTION_CONTROL_CATEGORY_FIXED", {160, 161, 170, 171, 180, 181, 182}, 1},
};

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

// The button starts hidden at the dialog's corner and is moved to its line by ShowProc. The caller
// owns it and must delete it.
gui::CButton* FoldButton(CGuiLineTree* tree, const char* up, const char* focus, const char* down)
{
    gui::CSurfaceManager* surfaces = Surfaces();
    auto* button = new gui::CButton(CRectangle(0, 0, 140, 20), tree->GetDialog(), surfaces, false);
    button->AddSurfaceUp(surfaces->GetSurface("QuestList.srf", up));
    button->AddSurfaceFocus(surfaces->GetSurface("QuestList.srf", focus));
    button->AddSurfaceDown(surfaces->GetSurface("QuestList.srf", down));
    button->Show(false);
    return button;
}
} // namespace coptioncontrollist_detail

COptionControlList::~COptionControlList()
{
    // Emptying the slot ends the wheel connection, so the GUI manager's signal no longer calls
    // into a list that is being destroyed.
    m_slotWheel = gui::CSlot();
}

int COptionControlList::Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin,
                               int nChildXMargin, int nScrollBarWidth, COptionControl* pPage)
{
    // The base makes the dialog and the scroll bar used below. If it fails, nothing is connected
    // and the page pointer stays null.
    if (!CGuiLineTree::Create(rect, pParent, nLineHeight, nLineMargin, nChildXMargin, nScrollBarWidth))
        return 0;
    OptionListScrollBarLook(GetScrollBar());
    // This signal reports wheel moves anywhere in the interface, which is why the handler checks
    // visibility and pointer position itself.
    m_slotWheel = CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureWheelMove().Connect(
        this, &COptionControlList::OnCaptureWheelMove);
    m_pPage = pPage;
    return 1;
}

void COptionControlList::CreateTree()
{
    using namespace coptioncontrollist_detail;
    for (const SCategory& category : kCategories) {
        // The category goes in before its actions, since they name it as their parent by id:
        // action 20, for example, is added under -3.
        AddNode(new COptionControlCategoryNode(this, DisplayString(category.title), category.nID), -1);
        // Categories start unfolded.
        if (CGuiLineTreeNode* node = FindNode(category.nID))
            node->Expand(1);
        for (unsigned int action : category.actions) {
            const std::wstring label = action == 39
                                           ? std::wstring(DisplayString("DST_OPTION_CONTROL_ACTION_TARGET_AUTOPARTY"))
                                           : GetActionDisplayStringNum(action);
            AddNode(new COptionControlActionNode(this, label, action, category.bFixed), category.nID);
        }
    }
}

void COptionControlList::OnCaptureWheelMove(int, short shDelta, CPos& pos)
{
    gui::CDialog* dialog = GetDialog();
    gui::CScrollBar* bar = GetScrollBar();
    if (!dialog || !bar || !dialog->IsVisibleTruly())
        return;
    // The pointer is compared in screen coordinates; a wheel move outside the list belongs to
    // something else.
    if (!dialog->GetScreenRect().PtInRect(pos))
        return;
    // One wheel notch is 120, so a notch up at value 5 gives 4 and at 0 stays at 0. A smaller
    // delta divides to 0 and leaves the list where it is.
    const int value = std::clamp(bar->GetValue() - shDelta / 120, 0, bar->GetMaxValue());
    bar->SetValue(value, 1);
}

COptionControlCategoryNode::COptionControlCategoryNode(CGuiLineTree* pMgr, const std::wstring& title, int nID)
    : CGuiLineTreeNode(pMgr, nID)
{
    using namespace coptioncontrollist_detail;
    // Both fold buttons share one place at the left of the line; ShowProc shows the one that fits
    // the state.
    m_pBtnExpand = FoldButton(pMgr, "srfExpandBtnUp", "srfExpandBtnFoc", "srfExpandBtnDown");
    m_pBtnReduce = FoldButton(pMgr, "srfReduceBtnUp", "srfReduceBtnFoc", "srfReduceBtnDown");
    m_pStbTitle = new gui::CStaticBox(CRectangle(30, 0, 170, 20), pMgr->GetDialog(), Surfaces(), 0, 0);
    m_pStbTitle->SetTextColor(kWhite, 0);
    m_pStbTitle->SetText(title.c_str());
    // The title overlaps the fold buttons between x 30 and 140 and is for display, so it is
    // disabled.
    m_pStbTitle->Enable(false);
    m_pStbTitle->Show(false);
    m_slotExpand = m_pBtnExpand->SigClicked().Connect(this, &COptionControlCategoryNode::OnClickBtnExpand);
    m_slotReduce = m_pBtnReduce->SigClicked().Connect(this, &COptionControlCategoryNode::OnClickBtnReduce);
}

COptionControlCategoryNode::~COptionControlCategoryNode()
{
    // The connections go before the buttons whose signals they hang on.
    m_slotExpand = gui::CSlot();
    m_slotReduce = gui::CSlot();
    delete m_pBtnExpand;
    delete m_pBtnReduce;
    delete m_pStbTitle;
}

void COptionControlCategoryNode::ShowProc()
{
    using namespace coptioncontrollist_detail;
    CGuiLineTreeNode::ShowProc();
    m_pStbTitle->Show(true);
    // Exactly one of the two buttons is visible after this, and it shows what a click would do:
    // reduce while unfolded, expand while folded.
    m_pBtnReduce->Show(IsExpand());
    m_pBtnExpand->Show(!IsExpand());
    m_pStbTitle->SetTextColor(IsExpand() ? kOpen : kWhite, 1);
    m_pBtnExpand->SetPosition(m_nPosX, m_nPosY);
    m_pBtnReduce->SetPosition(m_nPosX, m_nPosY);
    m_pStbTitle->SetPosition(m_nPosX + 30, m_nPosY);
}

void COptionControlCategoryNode::HideProc()
{
    // Both buttons are hidden whatever the fold state, so this needs no IsExpand test.
    CGuiLineTreeNode::HideProc();
    m_pStbTitle->Show(false);
    m_pBtnExpand->Show(false);
    m_pBtnReduce->Show(false);
}

// The action number doubles as the node id, so a row can be found in the tree by its action. The
// label takes x 0 to 147 and the key button 150 to 241; ShowProc repeats the 150 when it moves the
// row.
COptionControlActionNode::COptionControlActionNode(CGuiLineTree* pMgr, const std::wstring& label, unsigned int uiAction,
                                                   int bFixed)
    : CGuiLineTreeNode(pMgr, static_cast<int>(uiAction)), m_uiAction(uiAction), m_bFixed(bFixed)
{
    using namespace coptioncontrollist_detail;
    gui::CSurfaceManager* surfaces = Surfaces();
    m_pStbLabel = new gui::CStaticBox(CRectangle(0, 0, 147, 20), pMgr->GetDialog(), surfaces, 8, 0);
    m_pStbLabel->AddSurface(surfaces->GetSurface("OptionWnd.srf", "srfStaticBGLarge"));
    char font[] = "detail";
    m_pStbLabel->CreateFontStd(font, 90, 0);
    m_pStbLabel->SetTextColor(kWhite, 0);
    m_pStbLabel->SetText(label.c_str());
    m_pStbLabel->Show(false);
    m_pBtnSetKey = new gui::CButton(CRectangle(150, 0, 241, 19), pMgr->GetDialog(), surfaces, false);
    m_pBtnSetKey->AddSurfaceUp(surfaces->GetSurface("OptionWnd.srf", "srfStaticBGSmall"));
    m_pBtnSetKey->AddSurfaceFocus(surfaces->GetSurface("OptionWnd.srf", "srfButtonBGSmallFocus"));
    m_pBtnSetKey->AddSurfaceDown(surfaces->GetSurface("OptionWnd.srf", "srfButtonBGSmallDown"));
    m_pBtnSetKey->AddSurfaceDisabled(surfaces->GetSurface("OptionWnd.srf", "srfButtonBGSmallDisable"));
    m_pBtnSetKey->SetTextStyle(8);
    m_pBtnSetKey->SetTextFont(font, 90, 0);
    m_pBtnSetKey->Show(false);
    m_slotClick = m_pBtnSetKey->SigClicked().Connect(this, &COptionControlActionNode::OnClickBtnSetKey);
    // Comes last because it writes the current key's name on the button made above.
    Update();
}

COptionControlActionNode::~COptionControlActionNode()
{
    m_slotClick = gui::CSlot();
    delete m_pStbLabel;
    delete m_pBtnSetKey;
}

// Null when the tree is not a COptionControlList or its page is not set yet; callers check for
// that.
COptionControl* COptionControlActionNode::Page() const
{
    auto* list = dynamic_cast<COptionControlList*>(m_pMgr);
    return list ? list->GetPage() : nullptr;
}

// Reads the binding afresh from the action map. An action without a key, or a missing map, shows
// the placeholder text instead of a blank button, and the button is enabled again in either case.
void COptionControlActionNode::Update()
{
    CInputActionMap* input = CInputActionMap::GetInstance();
    const std::wstring name = input ? input->GetKeyName(m_uiAction) : std::wstring();
    m_pBtnSetKey->SetText(name.empty() ? DisplayString("DST_OPTION_CONTROL_TEXT_EMPTYKEY") : name.c_str());
    m_pBtnSetKey->Enable(true);
}

void COptionControlActionNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    m_pStbLabel->Show(true);
    m_pBtnSetKey->Show(true);
    m_pStbLabel->SetPosition(m_nPosX, m_nPosY);
    m_pBtnSetKey->SetPosition(m_nPosX + 150, m_nPosY);
}

void COptionControlActionNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pStbLabel->Show(false);
    m_pBtnSetKey->Show(false);
    CInputActionMap* input = CInputActionMap::GetInstance();
    // The input mode holds the number of the action waiting for a key. If this row is the one
    // waiting, hiding it by folding or closing ends the wait; otherwise the next key would go to a
    // row that is out of sight. The guide line returns to its default as well.
    if (input && input->GetInputMode() == m_uiAction) {
        input->InitInputMode();
        m_pBtnSetKey->Enable(true);
        if (COptionControl* page = Page())
            page->SetGuideDefault();
    }
}

// The row changes nothing itself: the page decides, from the fixed flag, whether to wait for a
// key.
void COptionControlActionNode::OnClickBtnSetKey(gui::CComponent*)
{
    if (COptionControl* page = Page())
        page->OnKeyButton(m_uiAction, m_bFixed != 0);
}
