/*
 * Runs the option window as a frame around six category pages, of which one is open at a time. Tab
 * and page buttons both end in SwitchOptionTab, which cancels the page being left, shows the new
 * one and reloads it. Reset, OK and the scroll bar act on the open page alone, while opening and
 * closing the window reach all pages. m_nCurrentCategory ties these paths together and is negative
 * while no page is open. Create must succeed before the other methods are used, since they rely on
 * the widgets it looks up.
 */
#include "VyrClient/Client/Main/ui/options/COptionWindowGui.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/options/COptionBase.h"
#include "VyrClient/Client/Main/ui/options/COptionChatting.h"
#include "VyrClient/Client/Main/ui/options/COptionControl.h"
#include "VyrClient/Client/Main/ui/options/COptionETC.h"
#include "VyrClient/Client/Main/ui/options/COptionGraphic.h"
#include "VyrClient/Client/Main/ui/options/COptionInfo.h"
#include "VyrClient/Client/Main/ui/options/COptionSound.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

namespace coptionwindow_detail {
// The input number the close button hands to the tutorial check.
constexpr unsigned int kCloseInput = 46;
// The page button of each category: two per tab.
constexpr int kPageButton[COptionWindowGui::OC_NUMS] = {0, 1, 0, 1, 2, 3};
// Indexed by category like the tables around it. The first two entries belong to the system tab,
// the other four to the game tab.
constexpr const char* kButtonText[COptionWindowGui::OC_NUMS] = {
    "DST_OPTION_TAB_SYSTEM_GRAPHIC", "DST_OPTION_TAB_SYSTEM_SOUND", "DST_OPTION_TAB_GAME_CONTROL",
    "DST_OPTION_TAB_GAME_INFO",      "DST_OPTION_TAB_GAME_ETC",     "DST_OPTION_TAB_GAME_CHATTING"};
constexpr const char* kButtonTip[COptionWindowGui::OC_NUMS] = {
    "DST_OPTION_TOOLTIP_TAB_GRAPHIC", "DST_OPTION_TOOLTIP_TAB_SOUND", "DST_OPTION_TOOLTIP_TAB_CONTROL",
    "DST_OPTION_TOOLTIP_TAB_INFO",    "DST_OPTION_TOOLTIP_TAB_ETC",   "DST_OPTION_TOOLTIP_TAB_CHATTING"};
} // namespace coptionwindow_detail

COptionWindowGui::COptionWindowGui(const char* name) : CQelPLGui(name) {}

// Destroy sets each entry to null after deleting it, so this loop only frees pages that are still
// held and deletes none twice.
COptionWindowGui::~COptionWindowGui()
{
    for (COptionBase*& page : m_apOption) {
        delete page;
        page = nullptr;
    }
}

bool COptionWindowGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\OptionWnd.srf", "gui\\OptionWnd.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pDlgMain = dynamic_cast<gui::CDialog*>(m_pRoot);
    m_pStbTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pTabOption = dynamic_cast<gui::CTabButton*>(GetComponent("tabOption"));
    m_pBtnClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pBtnReset = dynamic_cast<gui::CButton*>(GetComponent("btnReset"));
    m_pBtnOk = dynamic_cast<gui::CButton*>(GetComponent("btnOk"));
    m_pBtnCancel = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    m_pScrollBar = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    m_pDlgHide = dynamic_cast<gui::CDialog*>(GetComponent("dlgOptionHide"));
    bool found = m_pDlgMain && m_pStbTitle && m_pTabOption && m_pBtnClose && m_pBtnReset && m_pBtnOk && m_pBtnCancel &&
                 m_pScrollBar && m_pDlgHide;
    // The layout counts from 1 and the array from 0: dlgOption1 lands in index 0.
    for (int i = 0; i < kRowSlots; ++i) {
        m_apDlgOption[i] = dynamic_cast<gui::CDialog*>(GetComponent("dlgOption" + std::to_string(i + 1)));
        found = found && m_apDlgOption[i];
    }
    for (int i = 0; i < 4; ++i) {
        m_apBtnOption[i] = dynamic_cast<gui::CButton*>(GetComponent("btnOption" + std::to_string(i + 1)));
        found = found && m_apBtnOption[i];
    }
    // Every lookup or cast that failed is caught here at once, before the first widget is used.
    // The code below and the other methods can therefore use these pointers without checks.
    if (!found)
        return false;
    m_pDlgMain->SetPriority(0x7FFF);
    // SetComponentPos parks the rows that have no visible slot under this dialog, so it has to
    // stay hidden.
    m_pDlgHide->Show(false);

    m_vecSlots.push_back(m_pTabOption->SigSelectChanged().Connect(this, &COptionWindowGui::OnTabChanged));
    m_vecSlots.push_back(m_pBtnClose->SigClicked().Connect(this, &COptionWindowGui::OnCloseButtonClicked));
    m_vecSlots.push_back(m_pBtnReset->SigClicked().Connect(this, &COptionWindowGui::OnResetButtonClicked));
    m_vecSlots.push_back(m_pBtnOk->SigClicked().Connect(this, &COptionWindowGui::OnOkButtonClicked));
    m_vecSlots.push_back(m_pBtnCancel->SigClicked().Connect(this, &COptionWindowGui::OnCancelButtonClicked));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &COptionWindowGui::OnCaptureMouseDown));
    m_vecSlots.push_back(m_pScrollBar->SigValueChanged().Connect(this, &COptionWindowGui::OnScrollBarChanged));
    m_vecSlots.push_back(m_pScrollBar->SigSliderMoved().Connect(this, &COptionWindowGui::OnScrollBarChanged));
    m_vecSlots.push_back(m_apBtnOption[0]->SigToggled().Connect(this, &COptionWindowGui::OnOptionButtonToggled1));
    m_vecSlots.push_back(m_apBtnOption[1]->SigToggled().Connect(this, &COptionWindowGui::OnOptionButtonToggled2));
    m_vecSlots.push_back(m_apBtnOption[2]->SigToggled().Connect(this, &COptionWindowGui::OnOptionButtonToggled3));
    m_vecSlots.push_back(m_apBtnOption[3]->SigToggled().Connect(this, &COptionWindowGui::OnOptionButtonToggled4));

    m_pStbTitle->SetText(DisplayString("DST_OPTION_TITLE"));
    m_pStbTitle->SetPosition(30, 2);
    m_pBtnReset->SetText(DisplayString("DST_OPTION_RESET"));
    m_pBtnOk->SetText(DisplayString("DST_OPTION_OK"));
    m_pBtnCancel->SetText(DisplayString("DST_OPTION_CANCEL"));
    m_pBtnCancel->SetClickSound("System\\SYSTEM_CANCEL_LT.wav");
    m_pTabOption->AddTab(L"", 1);
    m_pTabOption->AddTab(L"", 1);
    m_pTabOption->ChangeTabText(0, DisplayString("DST_OPTION_TAB_SYSTEM"));
    m_pTabOption->ChangeTabText(1, DisplayString("DST_OPTION_TAB_GAME"));

    m_apOption[OC_GRAPHIC] = new COptionGraphic;
    m_apOption[OC_SOUND] = new COptionSound;
    m_apOption[OC_CONTROL] = new COptionControl;
    m_apOption[OC_INFO] = new COptionInfo;
    m_apOption[OC_ETC] = new COptionETC;
    m_apOption[OC_CHATTING] = new COptionChatting;
    for (COptionBase* page : m_apOption) {
        if (!page)
            continue;
        // A page that fails ends the creation, but the pages made so far stay in m_apOption, where
        // Destroy or the destructor frees them.
        if (!page->Create(this))
            return false;
        page->Show(0);
    }
    // Messages are linked only once all pages exist, because HandleEvents passes them on to pages.
    // m_bLinked lets Destroy skip the unlinking when Create stopped before this point.
    LinkMsg(g_EventActionMapClientNotify, nullptr, 0x8000);
    LinkMsg(g_EventToggleFullScreen, nullptr, 0x8000);
    m_bLinked = true;
    // Every page is loaded before the first switch, so a later OnCancel on a page that was never
    // opened works with loaded values. The sound page, for one, writes its confirmed volumes to
    // storage there.
    for (COptionBase* page : m_apOption)
        if (page)
            page->OnInit();

    m_pTabOption->SelectTab(0, 0);
    m_apBtnOption[2]->Show(false);
    m_apBtnOption[3]->Show(false);
    SwitchOptionTab(OC_GRAPHIC);
    ButtonTextSystem();
    Show(false);
    return true;
}

// Takes things down in reverse: messages first, so none reaches a deleted page, then the pages,
// then the slots and widgets. The pages go before DestroyComponents because their widgets can hang
// under this window's dialogs through SetComponentPos.
void COptionWindowGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventActionMapClientNotify);
        UnLinkMsg(g_EventToggleFullScreen);
        m_bLinked = false;
    }
    for (COptionBase*& page : m_apOption) {
        if (!page)
            continue;
        page->Destroy();
        delete page;
        page = nullptr;
    }
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

gui::CButton* COptionWindowGui::PageButtonOf(int nCategory) const
{
    return m_apBtnOption[coptionwindow_detail::kPageButton[nCategory]];
}

int COptionWindowGui::SwitchDialog(bool bOpen)
{
    if (bOpen) {
        Show(true);
        // Needed although SwitchOptionTab also calls OnInit: if the graphics page was still the
        // current one, the switch below returns early and would leave old values on it. It also
        // comes first so that the page being left cancels to freshly loaded values.
        for (COptionBase* page : m_apOption)
            if (page)
                page->OnInit();
        m_pTabOption->SelectTab(0, 0);
        m_apBtnOption[0]->Show(true);
        m_apBtnOption[1]->Show(true);
        m_apBtnOption[2]->Show(false);
        m_apBtnOption[3]->Show(false);
        SwitchOptionTab(OC_GRAPHIC);
        ButtonTextSystem();
        return 1;
    }
    Show(false);
    for (COptionBase* page : m_apOption)
        if (page)
            page->OnCancel();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
    return 1;
}

// The two pages get their message even when they are not the open one, so a change made elsewhere
// still reaches them.
void COptionWindowGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapClientNotify) {
        if (m_apOption[OC_CONTROL])
            m_apOption[OC_CONTROL]->OnHandleEvents(msg);
    } else if (msg.Id == g_EventToggleFullScreen) {
        if (m_apOption[OC_GRAPHIC])
            m_apOption[OC_GRAPHIC]->OnHandleEvents(msg);
    }
}

// Opens a page by category from outside the tab and button handlers, moving the tab along when the
// page lies under the other one. From graphics (0) to category 4, 4 > 1 and 0 < 2 select tab 1
// first. The switch comes last because OnTabChanged opens the first page of a tab, here category
// 2, and the requested page must win. Does nothing before a first page has been opened.
void COptionWindowGui::SelectOptionTab(eOPTION_CATEGORY eCategory)
{
    if (m_nCurrentCategory < 0 || eCategory == m_nCurrentCategory)
        return;
    if (eCategory > 1 && m_nCurrentCategory < 2)
        m_pTabOption->SelectTab(1, 1);
    else if (eCategory < 2 && m_nCurrentCategory > 1)
        m_pTabOption->SelectTab(0, 1);
    SwitchOptionTab(eCategory);
}

// Returns true when the category is open afterwards, including when it already was, in which case
// nothing is reloaded. On false the open page is left untouched, as all checks come before the
// first change.
bool COptionWindowGui::SwitchOptionTab(const eOPTION_CATEGORY& eCategory)
{
    if (eCategory < 0 || eCategory >= OC_NUMS)
        return false;
    if (eCategory == m_nCurrentCategory)
        return true;
    // A category whose page this window does not hold is refused like an invalid one.
    if (!m_apOption[eCategory])
        return false;
    if (m_nCurrentCategory >= 0) {
        gui::CButton* button = PageButtonOf(m_nCurrentCategory);
        button->Enable(true);
        if (button->IsDown())
            button->SetDown(false);
        m_apOption[m_nCurrentCategory]->Show(0);
        // Leaving a page counts as cancelling it, so changes not confirmed with OK are dropped,
        // such as a volume that was only tried out.
        m_apOption[m_nCurrentCategory]->OnCancel();
    }
    // The old button must be enabled before the new one is disabled, since both can be the same:
    // graphics (0) and control (2) share button 0. In the other order the button of the open page
    // would end up enabled.
    PageButtonOf(eCategory)->Enable(false);
    m_apOption[eCategory]->Show(1);
    m_apOption[eCategory]->OnInit();
    m_nCurrentCategory = eCategory;
    return true;
}

// Buttons 0 and 1 serve both tabs, so their texts and tips have to be written again whenever the
// tab changes.
void COptionWindowGui::ButtonTextSystem()
{
    using namespace coptionwindow_detail;
    for (int c = OC_GRAPHIC; c <= OC_SOUND; ++c) {
        m_apBtnOption[kPageButton[c]]->SetText(DisplayString(kButtonText[c]));
        m_apBtnOption[kPageButton[c]]->SetToolTip(std::wstring(DisplayString(kButtonTip[c])));
    }
}

void COptionWindowGui::ButtonTextGame()
{
    using namespace coptionwindow_detail;
    for (int c = OC_CONTROL; c <= OC_CHATTING; ++c) {
        m_apBtnOption[kPageButton[c]]->SetText(DisplayString(kButtonText[c]));
        m_apBtnOption[kPageButton[c]]->SetToolTip(std::wstring(DisplayString(kButtonTip[c])));
    }
}

// Places a row's widget in a visible slot. Any slot number outside 0 to kRowSlots - 1 sends it to
// the hidden dialog instead, which is how a row disappears without being destroyed. A widget
// already under the right parent is left alone.
void COptionWindowGui::SetComponentPos(int nSlot, gui::CComponent* pComponent)
{
    if (!pComponent) {
        RWS_ASSERT(false, "COptionWindowGui::SetComponentPos Param(pComponent) is NULL");
        return;
    }
    gui::CComponent* parent = nSlot >= 0 && nSlot < kRowSlots ? m_apDlgOption[nSlot] : m_pDlgHide;
    if (parent && pComponent->GetParent() != parent)
        pComponent->SetParent(parent, 1);
}

// Each tab opens on its first page. The game tab uses all four page buttons, the system tab only
// the first two.
void COptionWindowGui::OnTabChanged(int nNew, int)
{
    if (nNew == 1) {
        ButtonTextGame();
        SwitchOptionTab(OC_CONTROL);
        for (gui::CButton* button : m_apBtnOption)
            button->Show(true);
    } else if (nNew == 0) {
        ButtonTextSystem();
        SwitchOptionTab(OC_GRAPHIC);
        m_apBtnOption[0]->Show(true);
        m_apBtnOption[1]->Show(true);
        m_apBtnOption[2]->Show(false);
        m_apBtnOption[3]->Show(false);
    }
}

// While the tutorial blocks this input the click has no effect at all: the check comes before any
// page is cancelled.
void COptionWindowGui::OnCloseButtonClicked(gui::CComponent*)
{
    if (!Logic_CanMouseInput_in_Tutorial(coptionwindow_detail::kCloseInput))
        return;
    for (COptionBase* page : m_apOption)
        if (page)
            page->OnCancel();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

// Only the open page goes back to its defaults, and no option file is saved here.
void COptionWindowGui::OnResetButtonClicked(gui::CComponent*)
{
    if (m_nCurrentCategory >= 0)
        m_apOption[m_nCurrentCategory]->OnReset();
}

void COptionWindowGui::OnOkButtonClicked(gui::CComponent*)
{
    if (m_nCurrentCategory < 0)
        return;
    // The page must confirm before the files are saved, because pages put their values into
    // storage in OnOk. The other pages need no call, as SwitchOptionTab cancelled them when they
    // were left. The window stays open.
    m_apOption[m_nCurrentCategory]->OnOk();
    Logic_SaveGameOption();
    Logic_SaveSystemOption();
}

void COptionWindowGui::OnCancelButtonClicked(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

// The bar's new value is not passed on, so Update has to work out the position for itself.
void COptionWindowGui::OnScrollBarChanged(int)
{
    if (m_nCurrentCategory >= 0)
        m_apOption[m_nCurrentCategory]->Update();
}

// Turns a button into a category using the selected tab: button 2 under tab 1 gives 1 * 2 + 2 = 4.
// The factor fits because the system tab holds exactly two categories.
void COptionWindowGui::PressPageButton(int nButton)
{
    const int category = m_pTabOption->GetSelectedButtonIndex() * 2 + nButton;
    SwitchOptionTab(static_cast<eOPTION_CATEGORY>(category));
}

// The toggle state is ignored here and in the three handlers below. A repeated signal for the open
// page does no harm, since SwitchOptionTab returns early for it.
void COptionWindowGui::OnOptionButtonToggled1(gui::CComponent*, bool)
{
    PressPageButton(0);
}

void COptionWindowGui::OnOptionButtonToggled2(gui::CComponent*, bool)
{
    PressPageButton(1);
}

void COptionWindowGui::OnOptionButtonToggled3(gui::CComponent*, bool)
{
    PressPageButton(2);
}

void COptionWindowGui::OnOptionButtonToggled4(gui::CComponent*, bool)
{
    PressPageButton(3);
}

// The signal comes from the GUI manager and not from a widget of this window, so the position is
// handed on together with the dialog's id.
void COptionWindowGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}
