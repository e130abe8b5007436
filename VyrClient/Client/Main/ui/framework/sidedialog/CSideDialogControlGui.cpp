// The strip never changes the side dialogs' state except through OpenDialog.
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogControlGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <algorithm>
#include <iterator>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogMiniGui.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

namespace csidedialogcontrol_detail {

// Ties a button's name in the form to the side dialog it opens and to the key of its tooltip text.
struct STabRow {
    const char* szButton;
    std::uint32_t uiSDialog;
    const char* szToolTip;
};
// Each name must exist in the form as a button, or Create fails. The order here isn't the order on
// the strip, which follows the AddButton calls.
constexpr STabRow kTabs[CSideDialogControlGui::kTabCount] = {
    {"btnVUR", 505, "DST_SIDEDLG_TITLE_TMQINFO"},
    {"btnPCView", 509, "DST_SIDEDLG_TITLE_TARGETITEMINFO"},
    {"btnRankBattle", 500, "DST_SIDEDLG_TITLE_RANKBATTLEINFO"},
    {"btnQuestIndicate", 504, "DST_SIDEDLG_TITLE_QUESTINDICATOR"},
    {"btnTolvarMinor", 501, "DST_TOLVAR_REQUEST_MINOR"},
    {"btnTolvarMajor", 502, "DST_TOLVAR_REQUEST_MAJOR"},
    {"btnTolvarFinal", 503, "DST_TOLVAR_REQUEST_FINAL"},
    {"btnDojoScramble", 506, "DST_DOJO_SCRAMBLE_TITLE"},
    {"btnQWXJ", 508, "DST_QWXJ"},
};
constexpr int kStripDialog = 10;
constexpr int kFirstX = 17;

} // namespace csidedialogcontrol_detail

CSideDialogControlGui::CSideDialogControlGui(const char* name) : CQelPLGui(name) {}

CSideDialogControlGui::~CSideDialogControlGui() = default;

int CSideDialogControlGui::Create()
{
    using namespace csidedialogcontrol_detail;
    if (!CQelPLGui::Create("", "gui\\SideDialogControl.srf", "gui\\SideDialogControl.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pLeft = dynamic_cast<gui::CButton*>(GetComponent("btnLeft"));
    m_pRight = dynamic_cast<gui::CButton*>(GetComponent("btnRight"));
    // The casts also give null for a component of another type, so a form with the wrong kind of
    // control is refused here.
    if (!m_pRoot || !m_pLeft || !m_pRight)
        return 0;
    m_pRoot->SetPriority(400);
    m_slotLeft = m_pLeft->SigClicked().Connect(this, &CSideDialogControlGui::OnClick_LeftButton);
    m_slotRight = m_pRight->SigClicked().Connect(this, &CSideDialogControlGui::OnClick_RightButton);
    CDisplayStringManager* texts = CDisplayStringManager::GetInstance();
    for (int i = 0; i < kTabCount; ++i) {
        sTAB& tab = m_aTab[i];
        tab.pButton = dynamic_cast<gui::CButton*>(GetComponent(kTabs[i].szButton));
        tab.uiSDialog = kTabs[i].uiSDialog;
        if (!tab.pButton)
            return 0;
        if (texts)
            tab.pButton->SetToolTip(std::wstring(texts->GetString(kTabs[i].szToolTip)));
        tab.slotClick = tab.pButton->SigClicked().Connect(this, &CSideDialogControlGui::OnClick_ButtonType);
        tab.pButton->Show(false);
    }
    m_pMini = new CSideDialogMiniGui();
    // Not yet known to the GUI manager, so a failed mini dialog is freed on the spot. The null
    // pointer keeps Destroy from doing it again.
    if (!m_pMini->Create()) {
        m_pMini->Destroy();
        delete m_pMini;
        m_pMini = nullptr;
        return 0;
    }
    guis->AddGui(m_pMini);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CSideDialogControlGui::OnMove);
    // Linked after the tabs and the mini dialog exist, because the event handlers use both without
    // checking them.
    LinkMsg(g_EventSideDialog, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return 1;
}

void CSideDialogControlGui::Destroy()
{
    // The list holds pointers into m_aTab. The mini dialog leaves the manager before it is
    // deleted, and the slots are reset before the components they were connected to are destroyed.
    m_listTab.clear();
    if (m_pMini) {
        CQelPLGuiManager::GetInstance()->RemoveGui(m_pMini);
        m_pMini->Destroy();
        delete m_pMini;
        m_pMini = nullptr;
    }
    if (m_bLinked) {
        UnLinkMsg(g_EventSideDialog);
        m_bLinked = false;
    }
    for (sTAB& tab : m_aTab) {
        tab.slotClick = gui::CSlot();
        tab.pButton = nullptr;
    }
    m_slotLeft = m_slotRight = m_slotMove = gui::CSlot();
    DestroyComponents();
    m_pLeft = m_pRight = nullptr;
    CQelPLGui::Destroy();
}

int CSideDialogControlGui::SwitchDialog(bool bOpen)
{
    // A strip with fewer than two tabs offers no choice, so opening is refused with -1;
    // ArrangeButtons uses the same threshold. Closing has no such condition.
    if (bOpen && m_listTab.size() < 2)
        return -1;
    Show(bOpen);
    return 1;
}

CSideDialogControlGui::sTAB* CSideDialogControlGui::FindTab(std::uint32_t uiSDialog)
{
    // Searches the whole table, so a tab found here need not be on the strip; callers that care
    // look in m_listTab as well.
    for (sTAB& tab : m_aTab)
        if (tab.uiSDialog == uiSDialog)
            return &tab;
    return nullptr;
}

gui::CButton* CSideDialogControlGui::GetTabButton(std::uint32_t uiSDialog) const
{
    for (const sTAB& tab : m_aTab)
        if (tab.uiSDialog == uiSDialog)
            return tab.pButton;
    return nullptr;
}

void CSideDialogControlGui::OpenSide(std::uint32_t uiSDialog) const
{
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->OpenDialog(static_cast<int>(uiSDialog), 1);
}

void CSideDialogControlGui::ArrangeButtons(int bOpen)
{
    using namespace csidedialogcontrol_detail;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (m_listTab.size() > 1) {
        // Tabs are counted from 1 and m_byStart is the first one shown. With six visible and a
        // start of 2, tabs 2 to 7 are laid out from the left one pixel apart, and tabs 1 and 8 are
        // hidden. A nonzero bOpen also opens the side dialog of the first shown tab.
        int n = 1, x = kFirstX;
        for (sTAB* tab : m_listTab) {
            const bool visible = n >= m_byStart && n <= m_byStart + kVisibleTabs - 1;
            if (visible) {
                tab->pButton->SetPosition(x, 0);
                x += tab->pButton->GetWidth() + 1;
                if (bOpen && n == m_byStart)
                    OpenSide(tab->uiSDialog);
            }
            tab->pButton->Show(visible);
            ++n;
        }
        if (dialogs)
            dialogs->OpenDialog(kStripDialog, CDialogManager::INVALID_SERIAL, 1);
    } else {
        // A single tab gets no strip, but its side dialog can still be opened. The range check
        // keeps std::next inside the list and covers an empty one.
        if (bOpen && m_byStart >= 1 && static_cast<std::size_t>(m_byStart) <= m_listTab.size())
            OpenSide((*std::next(m_listTab.begin(), m_byStart - 1))->uiSDialog);
        if (dialogs)
            dialogs->CloseDialog(kStripDialog, 1);
    }
    // Arrows are needed just when some tabs don't fit in the window.
    const bool arrows = m_listTab.size() > kVisibleTabs;
    m_pLeft->Show(arrows);
    m_pRight->Show(arrows);
}

void CSideDialogControlGui::AddButton(std::uint32_t uiSDialog)
{
    sTAB* tab = FindTab(uiSDialog);
    // A tab already on the strip is left where it is, so the list holds no duplicates.
    if (tab && std::find(m_listTab.begin(), m_listTab.end(), tab) != m_listTab.end())
        return;
    if (tab) {
        // Goes to the end without moving the window: with six visible, a seventh tab stays hidden
        // until the strip is scrolled right.
        m_listTab.push_back(tab);
        m_pMini->Inactive();
    }
    ArrangeButtons(0);
}

void CSideDialogControlGui::DelButton(std::uint32_t uiSDialog)
{
    sTAB* tab = FindTab(uiSDialog);
    auto it = std::find(m_listTab.begin(), m_listTab.end(), tab);
    if (!tab || it == m_listTab.end())
        return;
    const int position = static_cast<int>(std::distance(m_listTab.begin(), it)) + 1;
    // Removing a tab before the window moves every later one down a place, so the start follows to
    // keep the same tabs in view: with a start of 3, deleting tab 1 gives a start of 2.
    if (m_byStart > position)
        --m_byStart;
    tab->pButton->Show(false);
    m_listTab.erase(it);
    // The window never starts past the last full six: the earlier tabs stay reachable.
    const int count = static_cast<int>(m_listTab.size());
    // With six visible, going from 8 tabs to 7 limits the start to 2. The lower bound of 1 holds
    // for short or empty lists, where the difference would drop to zero or less.
    m_byStart = static_cast<std::int8_t>(std::min<int>(m_byStart, std::max(1, count - kVisibleTabs + 1)));
    if (m_pMini->GetSideDialogType() == uiSDialog)
        m_pMini->Inactive();
    // Opens the side dialog of the first shown tab, whichever tab was removed.
    ArrangeButtons(1);
}

int CSideDialogControlGui::SelectButtonType(std::uint32_t uiSDialog)
{
    sTAB* tab = FindTab(uiSDialog);
    // Unlike a click, this can be asked for a tab that isn't on the strip, which gives 0. A
    // refusal by the side dialog manager also gives 0 and leaves the mini dialog as it was.
    if (!tab || std::find(m_listTab.begin(), m_listTab.end(), tab) == m_listTab.end())
        return 0;
    CSideDialogManager* sides = CSideDialogManager::GetInstance();
    if (!sides || sides->OpenDialog(static_cast<int>(uiSDialog), 1) != 1)
        return 0;
    m_pMini->Show(false);
    return 1;
}

void CSideDialogControlGui::OnClick_LeftButton(gui::CComponent*)
{
    // The start is counted from 1, so at 1 there is nothing further left.
    if (m_byStart < 2)
        return;
    --m_byStart;
    m_pMini->Inactive();
    ArrangeButtons(0);
}

void CSideDialogControlGui::OnClick_RightButton(gui::CComponent*)
{
    // Stops once the last tab is in view. With 8 tabs and six visible, a start of 2 compares 8
    // with 9 and moves on, while a start of 3 compares 9 with 9 and stays.
    if (static_cast<std::uint8_t>(m_byStart + kVisibleTabs) >= static_cast<std::uint8_t>(m_listTab.size() + 1))
        return;
    ++m_byStart;
    m_pMini->Inactive();
    // Scrolling passes 0, so it changes which tabs are shown without opening a side dialog.
    ArrangeButtons(0);
}

void CSideDialogControlGui::OnClick_ButtonType(gui::CComponent* pButton)
{
    // One handler serves all the tabs and finds the right one by its button pointer. The mini
    // dialog is dismissed just when the side dialog did open.
    for (sTAB& tab : m_aTab)
        if (tab.pButton == pButton) {
            CSideDialogManager* sides = CSideDialogManager::GetInstance();
            if (sides && sides->OpenDialog(static_cast<int>(tab.uiSDialog), 1) == 1)
                m_pMini->Inactive();
            return;
        }
}

void CSideDialogControlGui::OnMove(int, int)
{
    const int width = Vyr_ClientWidth();
    // Keeps the mini dialog against the right edge of the client area, directly below the strip,
    // whatever the strip's own x position.
    m_pMini->SetPosition(width - m_pMini->GetWidth(), GetPosition().bottom);
}

void CSideDialogControlGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSideDialog || !msg.pData)
        return;
    const auto* p = static_cast<const SVyrEventSideDialog*>(msg.pData);
    // Adding and removing take the dialog's id from uiExData, while showing the mini dialog takes
    // it from uiSrcSDialog. An id missing from the table leaves the mini dialog unchanged in case
    // 2.
    switch (p->byMessage) {
    case 0: AddButton(p->uiExData); break;
    case 1: DelButton(p->uiExData); break;
    case 2:
        if (sTAB* tab = FindTab(p->uiSrcSDialog))
            m_pMini->Active(tab->uiSDialog, tab->pButton->GetToolTip().c_str());
        break;
    case 3: m_pMini->Inactive(); break;
    default: break;
    }
}
