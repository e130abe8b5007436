// CMailSystemGui: the window, its opening by the mail start exchange, and the
// mail box page. The send page is in CMailSystemGui_Send.cpp.
#include "VyrClient/Client/Main/ui/mail/CMailSystemGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/FriendCombo.h"
#include "VyrClient/Client/Main/ui/mail/CMailBuzonMovil.h"
#include "VyrClient/Client/Main/ui/mail/CMailSlotGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Client/Main/ui/mail/MailWindowLinks.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

#include <algorithm>
#include <cwchar>

namespace cmailsystemgui_detail {

// Runs the mail window from the server's permission to open it through to the requests it sends. A
// start request leads to OnMailStart, which builds the tabs from the mail system's ability bits,
// fills the first page and then opens the dialog; closing throws all of that away. Buttons mostly
// send requests, and HandleEvents brings the results back and refreshes the page from the avatar's
// mail system. The tab indices, the current page and the ability the tabs were built from are
// shared by nearly all the methods. Refreshing the page drops the rows' check marks, so
// UpdateDeleteButton has to follow it.
constexpr const char* kPage = "MailSystem.srf";
// A bit to be tested with &, since one update can carry several kinds of change.
constexpr std::uint32_t kItemUpdate = 0x4;

// LinkMessages walks this one table both to link and to unlink, so an event that HandleEvents is
// to receive has to be listed here.
RWS::CEventId* const kMessages[] = {
    &g_EventSobInfoUpdate,
    &g_EventNPCDialogOpen,
    &g_EventCalcPopupResult,
    &g_EventMsgBoxResult,
    &g_EventOpenSendMail,
    &g_EventMailStart,
    &g_EventMailSend,
    &g_EventMailRead,
    &g_EventMailDel,
    &g_EventMailMultiDelRes,
    &g_EventMailReturn,
    &g_EventMailLoad,
    &g_EventMailLock,
    &g_EventCharAway,
    &g_EventMailCloseNfy,
    &g_EventRegMailAttachItem,
    &g_EventMailSlotUpdate,
    &g_EventMailItemReceive,
    &g_EventReadingMail,
    &g_EventFriendList_Info,
    &g_EventIconMoveClick,
    &g_EventFriendAdd_Res,
    &g_EventFriendDel_Res,
    &g_EventFriendMove_Res,
    // Departure [mail-box-follows-reload]: what changes the box's content while it is open, a record, a reload and
    // the server's notice, refreshes the rows too, so a row never keeps a mail the box no longer holds.
    &g_EventMailLoadInfo,
    &g_EventMailLoadData,
    &g_EventMailReload,
    &g_EventMailReloadNfy,
};

} // namespace cmailsystemgui_detail

namespace mailw = cmailsystemgui_detail;

CMailSystemGui::CMailSystemGui(const char* name) : CQelPLGui(name) {}

CMailSystemGui::~CMailSystemGui() = default;

std::uint32_t CMailSystemGui::MailboxSerial() const
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    // Without an avatar mail system the requests carry kNoMailbox.
    return mail ? mail->GetMailboxSerial() : CQelMailSystem::kNoMailbox;
}

int CMailSystemGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\MailSystem.srf", "gui\\MailSystem.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("tabButton"));
    m_pMailBox = GetComponent("dlgMailBox");
    m_pSendMail = GetComponent("dlgSendMail");
    if (!m_pRoot || !m_pTitle || !m_pClose || !m_pTabs || !m_pMailBox || !m_pSendMail)
        return 0;
    m_pRoot->SetPriority(0x7FFF);
    m_pTitle->SetText(DisplayText("DST_MAILSYSTEM_MAILBOX").c_str());
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pTabs->SigSelectChanged().Connect(this, &CMailSystemGui::OnChangedTabButton));
    m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CMailSystemGui::OnCaptureMouseDown));
    if (!CreateSendMail() || !CreateMailBox())
        return 0;
    // Built after the desktop widgets, so that it takes only those for desktop ones.
    m_pTouch = std::make_unique<CMailBuzonMovil>(this);
    m_pTouch->Crear();
    // Linked after the widgets and rows exist, because HandleEvents and the page code use many of
    // them without a null test.
    LinkMessages(true);
    guis->AddUpdateFunc(this);
    // Empties the tab bar: OpenUserInterface adds the tabs the ability allows and relies on their
    // indices starting at 0.
    m_pTabs->ClearTab();
    m_iMailBoxTab = m_iSendTab = kNoTab;
    m_uiAbility = 0;
    ClearSendMail();
    ClearMailBox();
    Show(false);
    return 1;
}

bool CMailSystemGui::CreateMailBox()
{
    m_pAway = dynamic_cast<gui::CButton*>(GetComponent("btnAway"));
    m_pPrev = dynamic_cast<gui::CButton*>(GetComponent("btnPrevPage"));
    m_pNext = dynamic_cast<gui::CButton*>(GetComponent("btnNextPage"));
    m_pPage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPage"));
    m_pReload = dynamic_cast<gui::CButton*>(GetComponent("btnReload"));
    m_pDelete = dynamic_cast<gui::CButton*>(GetComponent("btnDelete"));
    m_pEmptyPanel = GetComponent("panEmptyMail");
    m_pEmptyText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEmptyMail"));
    if (!m_pAway || !m_pPrev || !m_pNext || !m_pPage || !m_pReload || !m_pDelete || !m_pEmptyPanel || !m_pEmptyText)
        return false;
    m_pAway->SetText(DisplayText("DST_MAILSYSTEM_MAIL_AWAY").c_str());
    m_pReload->SetToolTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_RELOAD"));
    m_pDelete->SetToolTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_DELETE_BUTTON"));
    m_pEmptyText->SetText(DisplayText("DST_MAILSYSTEM_MAIL_EMPTYMAIL").c_str());
    m_vecSlots.push_back(m_pAway->SigToggled().Connect(this, &CMailSystemGui::OnToggledBtnAway));
    m_vecSlots.push_back(m_pPrev->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnPrevPage));
    m_vecSlots.push_back(m_pNext->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnNextPage));
    m_vecSlots.push_back(m_pReload->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnReload));
    m_vecSlots.push_back(m_pDelete->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnDelete));
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "MailSlotGui_" + std::to_string(i);
        auto* row = new CMailSlotGui(name.c_str());
        if (!row->Create()) {
            // A row that fails is freed on the spot, as it is not yet in m_apRows. The rows made
            // before it are there, and Destroy frees them.
            row->Destroy();
            delete row;
            return false;
        }
        // Departure [mail-rows-owned-by-window]: the window owns its rows and keeps them out of the GUI manager's
        // list; the manager destroys and deletes what it holds, by name, before the window, whose own Destroy
        // would then destroy the rows a second time.
        row->GetRoot()->SetParent(m_pMailBox, 1);
        // Rows stand 63 apart from 39 down: rows 0, 1 and 2 lie at 39, 102 and 165.
        row->GetRoot()->SetPosition(16, 39 + 63 * i);
        m_apRows[static_cast<std::size_t>(i)] = row;
    }
    return true;
}

void CMailSystemGui::LinkMessages(bool link)
{
    // Makes repeated calls harmless: Destroy may run after a Create that failed before linking,
    // and then there is nothing to unlink.
    if (link == m_bLinked)
        return;
    for (RWS::CEventId* id : mailw::kMessages) {
        if (link)
            LinkMsg(*id, nullptr, kMailMessagePriority);
        else
            UnLinkMsg(*id);
    }
    m_bLinked = link;
}

void CMailSystemGui::Destroy()
{
    // Unlinked first, so that no message reaches a window whose rows and widgets are half gone.
    LinkMessages(false);
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    guis->RemoveUpdateFunc(this);
    // Taken by reference, so that setting null reaches the array itself and the later null tests
    // on the rows hold.
    for (CMailSlotGui*& row : m_apRows) {
        if (!row)
            continue;
        row->Destroy();
        delete row;
        row = nullptr;
    }
    if (m_pAttachSlot)
        m_pAttachSlot->Destroy();
    m_pAttachSlot.reset();
    // Goes before the desktop components, the reverse of the order in Create.
    m_pTouch.reset();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Shows or hides the window and returns 1 either way. Opening fills nothing, since OnMailStart has
// prepared the tabs and page beforehand; closing resets tabs, pages and ability, so that the next
// opening starts from a fresh answer.
int CMailSystemGui::SwitchDialog(bool open)
{
    Show(open);
    if (open) {
        RaiseTop();
        // The touch routes on, the touch form stands in for the desktop one.
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (m_pTouch && !m_pTouch->EnBase() && dialogs && dialogs->GetTouchLayer())
            m_pTouch->Abrir();
        return 1;
    }
    if (m_pTouch)
        m_pTouch->Cerrar();
    // The flag is global and outlives the window, so closing while a text field is in use must not
    // leave it set.
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = 0;
    if (m_pTabs)
        m_pTabs->ClearTab();
    // The old indices mean nothing once the tabs are cleared.
    m_iMailBoxTab = m_iSendTab = kNoTab;
    m_uiAbility = 0;
    ClearSendMail();
    ClearMailBox();
    return 1;
}

void CMailSystemGui::Update(float elapsed)
{
    // Comes before the early return below, so the touch form is updated whether or not the reload
    // button is waiting.
    if (m_pTouch)
        m_pTouch->Actualizar(elapsed);
    if (!m_pReload || m_pReload->IsEnabled())
        return;
    // Counts just while the reload button is disabled, and is set back to zero so that the next
    // wait runs its full length.
    m_fReloadWait += elapsed;
    if (m_fReloadWait > kReloadWait) {
        m_pReload->Enable(true);
        m_fReloadWait = 0.0f;
    }
}

void CMailSystemGui::OpenUserInterface(std::uint32_t ability)
{
    // Stored even when it is 0, because HandleEvents later compares it with the current ability to
    // see whether the window still fits.
    m_uiAbility = ability;
    if (!ability || !m_pTabs)
        return;
    // The order of adding fixes the indices. With both bits set the box is tab 0 and sending is
    // tab 1; with the send bit alone sending is tab 0 and the box keeps kNoTab. The tests for 0
    // below therefore ask which page comes first, and they hold just when the tab bar was empty on
    // entry.
    if (ability & kAbilityMailBox)
        m_iMailBoxTab = m_pTabs->AddTab(DisplayText("DST_MAILSYSTEM_TAB_MAILBOX").c_str(), 1);
    if (ability & kAbilitySend)
        m_iSendTab = m_pTabs->AddTab(DisplayText("DST_MAILSYSTEM_TAB_SENDMAIL").c_str(), 1);
    if (m_iMailBoxTab == 0) {
        SetMailBoxPage(m_uiPage);
        CQelMailSystem* mail = Mail_AvatarMailSystem();
        // A missing mail system counts as not away.
        SetMailBoxAway(mail && mail->IsAway());
        SelectTab(static_cast<unsigned int>(m_iMailBoxTab));
    } else if (m_iSendTab == 0) {
        OpenSendMail();
    }
}

// Refreshes the page of the selected tab. On the box tab this goes through SetMailBoxPage, which
// takes the marks off the rows, so callers that can run while mails are marked call
// UpdateDeleteButton afterwards.
void CMailSystemGui::UpdateUserInterface()
{
    if (!m_pTabs)
        return;
    const int selected = m_pTabs->GetSelectedButtonIndex();
    if (selected == m_iMailBoxTab) {
        SetMailBoxPage(m_uiPage);
    } else if (selected == m_iSendTab) {
        if (m_pAttach)
            m_pAttach->Enable(true);
        if (m_pAttachMessage)
            m_pAttachMessage->Show(false);
    }
}

void CMailSystemGui::ClearUserInterface()
{
    // Does the resetting that closing does but leaves the window shown, which is what a new start
    // answer needs while the window is open.
    if (m_pTabs)
        m_pTabs->ClearTab();
    m_iMailBoxTab = m_iSendTab = kNoTab;
    m_uiAbility = 0;
    ClearSendMail();
    ClearMailBox();
}

void CMailSystemGui::SelectTab(unsigned int index)
{
    // The index is unsigned, so a negative tab number cast to it becomes very large and is refused
    // here.
    if (!m_pTabs || index >= static_cast<unsigned int>(m_pTabs->GetButtonCount()))
        return;
    const bool box = static_cast<int>(index) == m_iMailBoxTab;
    m_pMailBox->Show(box);
    m_pReload->Show(box);
    m_pDelete->Show(box);
    m_pSendMail->Show(static_cast<int>(index) == m_iSendTab);
    m_pTabs->SelectTab(static_cast<int>(index), 0);
    // Last, because it looks up which tab is selected.
    UpdateUserInterface();
}

void CMailSystemGui::OnChangedTabButton(int index, int)
{
    if (index == m_iSendTab) {
        OpenSendMail();
    } else if (index == m_iMailBoxTab) {
        // The page may be set more than once for one change of tab; this is cheap, since a shown
        // row that gets the same record returns early.
        SetMailBoxPage(m_uiPage);
        CQelMailSystem* mail = Mail_AvatarMailSystem();
        SetMailBoxAway(mail && mail->IsAway());
        SelectTab(static_cast<unsigned int>(m_iMailBoxTab));
    }
    UpdateUserInterface();
}

void CMailSystemGui::SetMailBoxPage(unsigned int page)
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    const unsigned int count = mail ? mail->GetMailCount() : 0;
    m_pEmptyText->Show(count == 0);
    m_pEmptyPanel->Show(count == 0);
    // At least one page, even for an empty box: up to kRows mails give 1, and kRows + 1 mails give
    // 2. The subtraction in the next line is unsigned and would wrap around if the count could be
    // 0.
    m_uiPageCount = count <= static_cast<unsigned int>(kRows) ? 1 : (count + kRows - 1) / kRows;
    // Mails may have gone since the page was chosen: with page index 2 asked for and two pages
    // left, index 1 is shown.
    m_uiPage = std::min(page, m_uiPageCount - 1);
    for (int i = 0; i < kRows; ++i) {
        CMailSlotGui* row = m_apRows[static_cast<std::size_t>(i)];
        // Positions run on across pages, so row 2 of page index 1 is position kRows + 2. Past the
        // last mail GetMail fails and the row clears and hides itself.
        row->SetMailSlot(m_uiPage * kRows + static_cast<unsigned int>(i));
        // The row may now hold another mail, and a mark left from the old one would delete the
        // wrong mail.
        row->SetChecked(false);
    }
    wchar_t text[32];
    // The index counts from 0 and the text from 1, so an empty box reads "1 / 1". Two ten-digit
    // numbers, the separator and the terminator take 24 characters of the 32.
    std::swprintf(text, std::size(text), L"%u / %u", m_uiPage + 1, m_uiPageCount);
    m_pPage->SetText(text);
    m_pNext->Enable(m_uiPage + 1 < m_uiPageCount);
    m_pPrev->Enable(m_uiPage > 0);
}

void CMailSystemGui::SetMailBoxAway(bool away)
{
    m_bAway = away;
    if (!m_pAway)
        return;
    m_pAway->SetDown(away);
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // The same surface goes into all four states, so the box shows the stored state whatever the
    // mouse does to the button.
    const gui::CSurface look = surfaces->GetSurface(mailw::kPage, away ? "srfCheckBoxOn" : "srfCheckBoxOff");
    for (std::list<gui::CSurface>* list :
         {m_pAway->GetSurfaceUp(), m_pAway->GetSurfaceDown(), m_pAway->GetSurfaceFocus(), m_pAway->GetSurfaceDisable()})
        list->clear();
    m_pAway->AddSurfaceUp(look);
    m_pAway->AddSurfaceDown(look);
    m_pAway->AddSurfaceFocus(look);
    m_pAway->AddSurfaceDisabled(look);
    m_pAway->SetToolTip(DisplayText(away ? "DST_MAILSYSTEM_MAIL_AWAY_ON" : "DST_MAILSYSTEM_MAIL_AWAY_OFF"));
}

void CMailSystemGui::ClearMailBox()
{
    for (CMailSlotGui* row : m_apRows)
        if (row)
            row->ClearSlot();
    // The page count stays 0 until SetMailBoxPage runs again.
    m_uiPage = m_uiPageCount = 0;
}

void CMailSystemGui::UpdateDeleteButton()
{
    // Looks at the rows' marks afresh, so it has to be called after anything that may have set or
    // cleared one. Null rows count as unmarked.
    const bool any =
        std::any_of(m_apRows.begin(), m_apRows.end(), [](const CMailSlotGui* row) { return row && row->IsChecked(); });
    if (m_pDelete)
        m_pDelete->Enable(any);
}

void CMailSystemGui::OnClickedBtnClose(gui::CComponent*)
{
    Mail_CloseDialog(kDialogId);
}

void CMailSystemGui::OnClickedBtnPrevPage(gui::CComponent*)
{
    // The index is unsigned, and going back from 0 would wrap around to a huge page.
    if (m_uiPage > 0)
        SetMailBoxPage(m_uiPage - 1);
    UpdateDeleteButton();
}

void CMailSystemGui::OnClickedBtnNextPage(gui::CComponent*)
{
    // Written as an addition because the page count is 0 after ClearMailBox, and 0 - 1 would wrap
    // and let the step through.
    if (m_uiPage + 1 < m_uiPageCount)
        SetMailBoxPage(m_uiPage + 1);
    UpdateDeleteButton();
}

void CMailSystemGui::OnClickedBtnReload(gui::CComponent*)
{
    // Disabled at once to hold back repeated requests; Update enables it again after kReloadWait,
    // with or without an answer.
    m_pReload->Enable(false);
    m_fReloadWait = 0.0f;
    if (CGamePacketGenerator* game = Mail_GamePackets())
        game->SendMailReloadReq(MailboxSerial());
}

void CMailSystemGui::OnClickedBtnDelete(gui::CComponent*)
{
    // Marks do not survive a change of page, so these ids come from the page on view.
    std::vector<std::uint32_t> ids;
    for (const CMailSlotGui* row : m_apRows)
        if (row && row->IsChecked())
            ids.push_back(std::uint32_t{row->Mail().mailID});
    if (ids.empty()) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_MAILSYSTEM_MSG_NOTFIND_SELECTED_MAIL");
        return;
    }
    // The count is sent as one byte, so kRows has to stay at 255 or less. The rows are left alone
    // here; the result event refreshes them.
    if (CGamePacketGenerator* game = Mail_GamePackets())
        game->SendMailMultiDelReq(MailboxSerial(), static_cast<std::uint8_t>(ids.size()), ids.data());
}

void CMailSystemGui::OnToggledBtnAway(gui::CComponent*, bool)
{
    // The state changes when the server confirms; until then the button shows the old one.
    const bool away = m_bAway;
    SetMailBoxAway(away);
    // Asks about the opposite of the current state. A yes comes back as a message box result to
    // OnConfirmed, which sends the request, and the away event then calls SetMailBoxAway with the
    // new state.
    CMailSystemMsg::MsgBox(away ? CMailSystemMsg::BOX_AWAY_OFF : CMailSystemMsg::BOX_AWAY_ON);
}

void CMailSystemGui::StartMail(const wchar_t* name)
{
    // Kept before anything is sent, because a closed window uses the name only when the answer
    // reaches OnMailStart.
    SetSendMailTargetName(name);
    if (Mail_IsDialogOpen(kDialogId)) {
        if (!m_wstrTargetName.empty() && m_iSendTab != kNoTab) {
            m_pTargetName->SetText(m_wstrTargetName.c_str());
            OpenSendMail();
        }
    } else if (CGamePacketGenerator* game = Mail_GamePackets()) {
        // This opening does not come from an NPC, so there is no mailbox serial to send, unlike
        // the request made for the NPC dialog event.
        game->SendMailStartReq(CQelMailSystem::kNoMailbox);
    }
}

void CMailSystemGui::OnMailStart(bool succeeded)
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    const std::uint32_t ability = mail ? mail->GetAbility() : 0;
    // A successful answer with no ability bits is treated as a refusal, since it would open a
    // window without tabs.
    if (succeeded && ability) {
        // An open window still has its old tabs. Adding to them would give the box an index other
        // than 0, and OpenUserInterface would then select no page.
        if (Mail_IsDialogOpen(kDialogId))
            ClearUserInterface();
        OpenUserInterface(ability);
        if (!m_wstrTargetName.empty() && m_iSendTab != kNoTab) {
            m_pTargetName->SetText(m_wstrTargetName.c_str());
            OpenSendMail();
        }
        UpdateUserInterface();
        // Opened once the tabs and pages are filled, so the window does not appear empty first.
        CDialogManager::GetInstance()->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
        return;
    }
    if (Mail_IsDialogOpen(kDialogId))
        Mail_CloseDialog(kDialogId);
    else
        SetSendMailTargetName(nullptr);
}

void CMailSystemGui::HandleEvents(RWS::CMsg& m)
{
    if (!m.Id)
        return;
    // Handled apart from the others because pData is itself the flag here, not a pointer: null is
    // a valid value meaning false, and it must not be dereferenced.
    if (m.Id == g_EventIconMoveClick) {
        OnIconMoveClick(reinterpret_cast<std::intptr_t>(m.pData) != 0);
        return;
    }
    if (m.Id == g_EventNPCDialogOpen && m.pData) {
        // NPC dialogs of other kinds arrive here too and are passed over. This sends a request;
        // the window opens when the start answer arrives.
        const auto& open = *static_cast<const SVyrNPCDialogOpen*>(m.pData);
        if (open.eDialog == kDialogId)
            if (CGamePacketGenerator* game = Mail_GamePackets())
                game->SendMailStartReq(open.hSerial);
    } else if (m.Id == g_EventOpenSendMail && m.pData) {
        StartMail(static_cast<const SVyrEventOpenSendMail*>(m.pData)->awcTargetName);
    } else if (m.Id == g_EventMailStart && m.pData) {
        OnMailStart(static_cast<const SQelEventMailStart*>(m.pData)->bSucceeded != 0);
    } else if (m.Id == g_EventMailSend && m.pData) {
        const wchar_t* name = static_cast<const SQelEventMailSend*>(m.pData)->pwcName;
        // Copied up front, so that the closing message does not depend on what ClearSendMail does
        // to the text behind the event's pointer.
        const std::wstring to = name ? name : L"";
        SetMailBoxPage(m_uiPage);
        CQelMailSystem* mail = Mail_AvatarMailSystem();
        SetMailBoxAway(mail && mail->IsAway());
        SelectTab(static_cast<unsigned int>(m_iMailBoxTab));
        ClearSendMail();
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_SEND_SUCCEED, to.c_str());
    } else if (m.Id == g_EventMailRead || m.Id == g_EventMailDel || m.Id == g_EventMailMultiDelRes ||
               m.Id == g_EventMailReturn || m.Id == g_EventMailLoad) {
        // The refresh has just cleared the marks, so the delete button has to follow.
        UpdateUserInterface();
        UpdateDeleteButton();
    } else if (m.Id == g_EventMailLoadInfo || m.Id == g_EventMailLoadData || m.Id == g_EventMailReload ||
               m.Id == g_EventMailReloadNfy) {
        // The records need not end with the load answer, and a reload may drop mails: the rows follow the box.
        if (Mail_IsDialogOpen(kDialogId)) {
            // Skipped while the window is closed, as opening the box tab reads the mail system
            // anew.
            UpdateUserInterface();
            UpdateDeleteButton();
        }
    } else if (m.Id == g_EventMailLock && m.pData) {
        // Just the rows holding this mail are read again. Refreshing the whole page would take
        // away the marks on the other rows.
        const std::uint32_t id = static_cast<const SQelEventMailLock*>(m.pData)->mailID;
        for (int i = 0; i < kRows; ++i)
            if (m_apRows[static_cast<std::size_t>(i)]->Mail().mailID == id)
                m_apRows[static_cast<std::size_t>(i)]->SetMailSlot(m_uiPage * kRows + static_cast<unsigned int>(i));
    } else if (m.Id == g_EventCharAway && m.pData) {
        SetMailBoxAway(static_cast<const SQelEventCharAway*>(m.pData)->bIsAway != 0);
    } else if (m.Id == g_EventMailCloseNfy) {
        if (Mail_IsDialogOpen(kDialogId))
            Mail_CloseDialog(kDialogId);
    } else if (m.Id == g_EventMailSlotUpdate && m.pData) {
        // Type 0 is what a row's check box sends, after refused presses as well.
        if (static_cast<const SVyrEventMailSlotUpdate*>(m.pData)->byType == 0)
            UpdateDeleteButton();
    } else if (m.Id == g_EventMsgBoxResult && m.pData) {
        const auto& result = *static_cast<const SVyrEventMsgBoxResult*>(m.pData);
        // Results of other windows' message boxes come through here too; the key tells OnConfirmed
        // which question was answered.
        if (result.iResult == 1 && result.pcKey)
            OnConfirmed(result.pcKey);
    } else if (m.Id == g_EventCalcPopupResult && m.pData) {
        const auto& result = *static_cast<const SVyrEventCalcPopupResult*>(m.pData);
        // The popup is shared, and nSrcPlace tells whether this window asked for the number.
        // Serial 0 sets the first flag and serial 1 the second; any other serial leaves both
        // false.
        if (result.nSrcPlace == kKoldaPopup)
            SetSendMailKolda(result.uiSerial == 0, result.uiSerial == 1, result.uiValue);
    } else if (m.Id == g_EventRegMailAttachItem && m.pData) {
        const auto& reg = *static_cast<const SVyrEventRegMailAttachItem*>(m.pData);
        RegisterAttachment(reg.uiSerial, static_cast<std::uint8_t>(reg.uiSlot));
    } else if (vyr_friend_combo::IsFriendMessage(m)) {
        // The list may be missing, in which case the friend message is dropped.
        if (m_pFriendList)
            vyr_friend_combo::Apply(*m_pFriendList, m);
    } else if (m.Id == g_EventSobInfoUpdate && m.pData && Mail_IsDialogOpen(kDialogId)) {
        // Only the avatar's own item changes can take its mailbox away.
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(m.pData);
        // The tabs were built from m_uiAbility. If an item change leaves the ability as it was,
        // the window stays; if it differs, the window is closed rather than rebuilt.
        CQelMailSystem* mail = Mail_AvatarMailSystem();
        if (update.hSerialId == CQelSLGlobal::FindAvatarSerial() && (update.uiUpdateType & mailw::kItemUpdate) && mail &&
            mail->GetAbility() != m_uiAbility)
            Mail_CloseDialog(kDialogId);
    }
}

void CMailSystemGui::OnConfirmed(const std::string& key)
{
    if (key == "DST_MAILSYSTEM_MSG_AWAY_ON" || key == "DST_MAILSYSTEM_MSG_AWAY_OFF") {
        if (CGamePacketGenerator* game = Mail_GamePackets())
            game->SendCharAwayReq(key == "DST_MAILSYSTEM_MSG_AWAY_ON");
        return;
    }
    // Walks the send boxes by number, so their constants have to stay consecutive from
    // BOX_SEND_BASIC to BOX_SEND_KOLDA_REQ. A key that matches none of them belongs to another
    // question and falls through without effect.
    for (int kind = CMailSystemMsg::BOX_SEND_BASIC; kind <= CMailSystemMsg::BOX_SEND_KOLDA_REQ; ++kind) {
        if (key != CMailSystemMsg::BoxKey(kind))
            continue;
        CGamePacketGenerator* game = Mail_GamePackets();
        if (!game)
            return;
        const sITEM_POSITION_DATA item{m_hItem, m_byItemPlace, m_byItemPos};
        // The matched key says just that sending was confirmed. The type, texts, item, Kolda and
        // days are read from the send page now, so they must not change while the question is
        // open. The days go out as one byte and have to fit in 0 to 255.
        game->SendMailSendReq(MailboxSerial(), m_pTargetName->GetText(), m_pContent->GetText(), GetSendMailType(),
                              &item, m_uiKolda, static_cast<std::uint8_t>(m_uiDays));
        return;
    }
}
