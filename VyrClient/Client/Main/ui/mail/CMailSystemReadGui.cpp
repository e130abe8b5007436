// CMailSystemReadGui: the copy of the mail shown, its widgets by mail kind,
// the confirmations that ask the server, and the notices that refresh or
// close the window.
#include "VyrClient/Client/Main/ui/mail/CMailSystemReadGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailLeerMovil.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Client/Main/ui/mail/MailWindowLinks.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "VyrShared/VyrWire/records/VyrMailDateRecord.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/text/VyrTextFormat.h"

#include <cstring>
#include <string>

namespace cmailsystemreadgui_detail {

// Shows one mail at a time from m_sMail, a private copy that Refresh fills from the avatar's mail
// system and UpdateReadMail turns into widgets. The buttons send nothing themselves: they raise a
// confirmation box and note the mail in m_uiPendingMail, and OnMsgBoxResult sends the request once
// the player agrees. The server's answer comes back through HandleEvents, which refreshes or
// closes the window if it concerns the mail shown. Create must succeed before the display methods
// run, since they use the widgets unchecked.
constexpr const char* kPage = "MailSystemRead.srf";
constexpr std::uint32_t kItemsUpdate = 4;
constexpr int kDisableX = 9, kDisableY = -1;

// Tooltips are single-byte: each character keeps its low byte.
std::string NarrowTip(const std::wstring& text)
{
    // At most 255 characters are taken. A character above 0xFF loses its high part: 0x0141 comes
    // out as 0x41.
    std::string out;
    for (wchar_t c : text.substr(0, 255))
        out.push_back(static_cast<char>(static_cast<unsigned int>(c) & 0xFF));
    return out;
}

bool IsReceiveKey(const std::string& key)
{
    // Walks the enum from the first accept box to the last, so those kinds must stay next to each
    // other in eMAILSYSTEM_MSG_BOX_TYPE. A kind put between them would count as a receive
    // confirmation and lead to a receive request.
    for (int kind = CMailSystemMsg::BOX_RECEIVE_ITEM_ACCEPT; kind <= CMailSystemMsg::BOX_RECEIVE_KOLDA_REQ_ACCEPT;
         ++kind)
        if (key == CMailSystemMsg::BoxKey(kind))
            return true;
    return false;
}

// LinkMessages walks this one list both to subscribe and to unsubscribe, so the two cannot drift
// apart. An event handled in HandleEvents has to be listed here to arrive.
RWS::CEventId* const kMessages[] = {
    &g_EventSobInfoUpdate, &g_EventMsgBoxResult,    &g_EventMailRead,   &g_EventMailDel,      &g_EventMailMultiDelRes,
    &g_EventMailLock,      &g_EventMailItemReceive, &g_EventMailReturn, &g_EventMailCloseNfy,
};

} // namespace cmailsystemreadgui_detail

namespace readw = cmailsystemreadgui_detail;

CMailSystemReadGui::CMailSystemReadGui(const char* name) : CQelPLGui(name)
{
    EmptyCopy();
}

CMailSystemReadGui::~CMailSystemReadGui() = default;

// Returns 1 only when the layout loaded and every widget was found. The failure returns come
// before any signal, message or update function is connected, so a failed call leaves none of
// those behind.
int CMailSystemReadGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\MailSystemRead.srf", "gui\\MailSystemRead.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("tabButton"));
    m_pTargetNameTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTargetNameTitle"));
    m_pTargetName = dynamic_cast<gui::CInputBox*>(GetComponent("ipbTargetName"));
    m_pDay = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDay"));
    m_pIconDay = GetComponent("pnlIconDay");
    m_pSendDate = dynamic_cast<gui::CStaticBox*>(GetComponent("stbSendDate"));
    m_pContentTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbMailContentTitle"));
    m_pContent = dynamic_cast<gui::CInputBox*>(GetComponent("ipbMailContent"));
    m_pAttach = GetComponent("dlgAttach");
    m_pAttachTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAttachTitle"));
    m_pAttachItem = GetComponent("dlgAttachItem");
    m_pAttachCategory = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAttachCategory"));
    m_pAttachKolda = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAttachKolda"));
    m_pIconKoldaSend = GetComponent("pnlIconKoldaSend");
    m_pIconKoldaReq = GetComponent("pnlIconKoldaReq");
    m_pAttachAction = dynamic_cast<gui::CButton*>(GetComponent("btnAttachAction"));
    m_pAttachMessage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAttachMessage"));
    m_pReply = dynamic_cast<gui::CButton*>(GetComponent("btnReply"));
    m_pReturn = dynamic_cast<gui::CButton*>(GetComponent("btnReturn"));
    m_pDelete = dynamic_cast<gui::CButton*>(GetComponent("btnDelete"));
    m_pLock = GetComponent("dlgLock");
    // A dynamic_cast gives null for a widget of another class as well as for a missing one, so
    // this check catches both kinds of mismatch with the layout. The later methods rely on it and
    // use the pointers directly.
    if (!m_pRoot || !m_pTitle || !m_pClose || !m_pTabs || !m_pTargetNameTitle || !m_pTargetName || !m_pDay ||
        !m_pIconDay || !m_pSendDate || !m_pContentTitle || !m_pContent || !m_pAttach || !m_pAttachTitle ||
        !m_pAttachItem || !m_pAttachCategory || !m_pAttachKolda || !m_pIconKoldaSend || !m_pIconKoldaReq ||
        !m_pAttachAction || !m_pAttachMessage || !m_pReply || !m_pReturn || !m_pDelete || !m_pLock)
        return 0;

    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    // The one-place slot that draws the attachment. It starts as an item-table slot, and
    // DisplayReadMailItem changes its type when a mail holds an unidentified item.
    m_pAttachSlot = std::make_unique<CRegularSlotGui>();
    m_pAttachSlot->Create(m_pAttachItem, kAttachOwner, REGULAR_SLOT_ITEM_TABLE, 1);
    m_pAttachSlot->SetPosition_fromParent(0, 0);
    m_surGrayed.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
    m_surGrayed.SetPositionfromParent(0, 0);
    m_surAttachDisable.SetSurface(surfaces->GetSurface(readw::kPage, "srfAttachDisable"));
    m_surAttachDisable.SetPositionfromParent(readw::kDisableX, readw::kDisableY);
    m_Flicker.SetSurface(surfaces->GetSurface(readw::kPage, "srfBtnAttachActionEffect"));
    // The effect swings its alpha between 0 and 255. It is only set up here; UpdateReadMail
    // decides when it runs.
    m_Flicker.m_fTotalTime = kFlickerRun;
    m_Flicker.m_fPeriod = kFlickerHalf;
    m_Flicker.m_uAlphaA = 0;
    m_Flicker.m_uAlphaB = 255;
    m_Flicker.m_nFlags |= gui::CFlickerEffect::FLAG_ALPHA;

    // Each connection is kept in m_vecSlots so that Destroy can drop them all before the widgets
    // go.
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CMailSystemReadGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pAttachItem->SigMove().Connect(this, &CMailSystemReadGui::OnMoveDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigPaint().Connect(this, &CMailSystemReadGui::OnPaintDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigPaint().Connect(this, &CMailSystemReadGui::OnPaintPostDlgAttach));
    m_vecSlots.push_back(m_pAttachItem->SigMouseEnter().Connect(this, &CMailSystemReadGui::OnMouseEnterDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigMouseLeave().Connect(this, &CMailSystemReadGui::OnMouseLeaveDlgAttachItem));
    m_vecSlots.push_back(m_pReply->SigClicked().Connect(this, &CMailSystemReadGui::OnClickedBtnReply));
    m_vecSlots.push_back(m_pReturn->SigClicked().Connect(this, &CMailSystemReadGui::OnClickedBtnReturn));
    m_vecSlots.push_back(m_pDelete->SigClicked().Connect(this, &CMailSystemReadGui::OnClickedBtnDelete));
    m_vecSlots.push_back(m_pAttachAction->SigClicked().Connect(this, &CMailSystemReadGui::OnClickedBtnAttachAction));
    m_vecSlots.push_back(m_pAttach->SigMove().Connect(this, &CMailSystemReadGui::OnMoveDlgAttach));
    m_vecSlots.push_back(m_pAttachAction->SigMove().Connect(this, &CMailSystemReadGui::OnMoveBtnAttachAction));
    m_vecSlots.push_back(m_pAttachAction->SigPaint().Connect(this, &CMailSystemReadGui::OnPaintBtnAttachAction));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CMailSystemReadGui::OnCaptureMouseDown));

    m_pContent->SetMultilineMode(1);
    m_pContent->SetMaxLength(kContentMost);
    m_pTitle->SetText(DisplayText("DST_MAILSYSTEM_MAILBOX").c_str());
    m_pTitle->SetPosition(30, 2);
    m_pTabs->ClearTab();
    m_pTabs->AddTab(DisplayText("DST_MAILSYSTEM_TAB_READMAIL").c_str(), 1);
    m_pTabs->SelectTab(0, 0);
    m_pTargetNameTitle->SetText(DisplayText("DST_MAILSYSTEM_MAIL_FROM").c_str());
    m_pContentTitle->SetText(DisplayText("DST_MAILSYSTEM_MAIL_CONTENT").c_str());
    m_pAttachTitle->SetText(DisplayText("DST_MAILSYSTEM_MAIL_ATTACH_2").c_str());
    m_pAttachMessage->SetText(DisplayText("DST_MAILSYSTEM_ATTACH_DISABLED_MSG").c_str());
    m_pReply->SetText(DisplayText("DST_MAILSYSTEM_MAIL_REPLY").c_str());
    m_pReturn->SetText(DisplayText("DST_MAILSYSTEM_MAIL_RETURN").c_str());
    m_pDelete->SetText(DisplayText("DST_MAILSYSTEM_MAIL_DELETE").c_str());
    m_pIconDay->SetToolTip(readw::NarrowTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_EXPIREDDAY")));
    m_pAttachAction->SetToolTip(readw::NarrowTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_ATTACHACTION")));

    // The move handlers are called by hand once, so that the slot, the overlays and the flicker
    // have their screen positions before any move signal has come.
    OnMoveDlgAttach(0, 0);
    OnMoveDlgAttachItem(0, 0);
    OnMoveBtnAttachAction(0, 0);
    // Built after the desktop widgets, so that it takes only those for desktop ones.
    m_pTouch = std::make_unique<CMailLeerMovil>(this);
    m_pTouch->Crear();
    LinkMessages(true);
    guis->AddUpdateFunc(this);
    Clear();
    Show(false);
    return 1;
}

// The guard makes a repeated call do nothing, so Destroy can call this even when Create stopped
// before linking.
void CMailSystemReadGui::LinkMessages(bool link)
{
    if (link == m_bLinked)
        return;
    for (RWS::CEventId* id : readw::kMessages) {
        if (link)
            LinkMsg(*id, nullptr, kMailMessagePriority);
        else
            UnLinkMsg(*id);
    }
    m_bLinked = link;
}

// Takes things down in the reverse sense of Create: the slot and the touch view go while the
// widgets still exist, then messages, updates and signal connections are cut, and only then are
// the components destroyed. That way no callback reaches a widget that is gone. The null checks
// let it run after a Create that failed halfway.
void CMailSystemReadGui::Destroy()
{
    if (m_pAttachSlot)
        m_pAttachSlot->Destroy();
    m_pAttachSlot.reset();
    m_pTouch.reset();
    LinkMessages(false);
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CMailSystemReadGui::EmptyCopy()
{
    // Zeroing alone would leave handle and tblidx at 0, so both are set to all ones afterwards to
    // mark that there is no item. The mail id becomes 0, which HandleEvents then compares incoming
    // events with.
    m_sMail = {};
    m_sMail.sItemProfile.handle = 0xFFFFFFFF;
    m_sMail.sItemProfile.tblidx = 0xFFFFFFFF;
}

// Empties the copy and forgets the pending confirmation, so a box answered after the window closed
// or moved to another mail sends nothing. It leaves the buttons and the send date alone;
// DisplayReadMailInit resets those.
void CMailSystemReadGui::Clear()
{
    for (gui::CInputBox* box : {m_pTargetName, m_pContent})
        if (box)
            box->Clear();
    for (gui::CStaticBox* text : {m_pAttachCategory, m_pAttachKolda, m_pDay})
        if (text)
            text->SetText(L"");
    if (m_pIconKoldaReq)
        m_pIconKoldaReq->Show(false);
    if (m_pIconKoldaSend)
        m_pIconKoldaSend->Show(false);
    if (m_pAttachSlot)
        m_pAttachSlot->Clear();
    EmptyCopy();
    m_uiPendingMail = kNoMail;
}

// Called with true to show the window and false to hide it. Opening loads no mail: HandleEvents
// has already run Refresh by then. Closing drops the copy, so the same mail can be read again
// later.
int CMailSystemReadGui::SwitchDialog(bool open)
{
    Show(open);
    if (open) {
        RaiseTop();
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // The touch view is entered only if it is not already in place and the dialog manager has
        // a touch layer; otherwise the desktop widgets stay in use.
        if (m_pTouch && !m_pTouch->EnBase() && dialogs && dialogs->GetTouchLayer())
            m_pTouch->Entrar();
        return 1;
    }
    // The info window was given a pointer into m_sMail, so it is hidden before Clear empties that
    // copy.
    ShowInfoWindow(0);
    if (m_pTouch)
        m_pTouch->Salir();
    Clear();
    m_Flicker.m_nRunning = 0;
    // Counterpart of the ReadingMail(mailId, 1) sent by Refresh: it reports that no mail is being
    // read any more.
    CVyrEventGenerator::ReadingMail(0, 0);
    return 1;
}

void CMailSystemReadGui::Update(float elapsed)
{
    m_Flicker.Update(elapsed);
    if (m_pTouch)
        m_pTouch->Actualizar(elapsed);
}

// Puts the widgets into the state with everything off. UpdateReadMail only switches things on from
// here, so a widget left out of this reset would keep what the previous mail showed. The remaining
// days and the lock picture are not reset here because DisplayReadMailBasic sets both.
void CMailSystemReadGui::DisplayReadMailInit()
{
    m_pTargetName->Clear();
    m_pContent->Clear();
    m_pSendDate->SetText(L"");
    m_pAttachCategory->SetText(L"");
    m_pAttachCategory->SetTextColor(kCategoryColour, 1);
    m_pAttachKolda->SetText(L"");
    m_pAttachKolda->SetTextColor(kTakenColour, 1);
    m_pAttachSlot->Clear();
    m_pAttachMessage->Show(false);
    m_pIconKoldaSend->Show(false);
    m_pIconKoldaReq->Show(false);
    for (gui::CButton* button : {m_pAttachAction, m_pReply, m_pReturn, m_pDelete})
        button->ClickEnable(0);
    m_pAttach->Enable(false);
}

// Rebuilds the whole window from m_sMail: reset, then the parts the mail kind calls for, then the
// buttons. Kinds add up: kind 4 runs the basic, item and kolda parts, kind 5 the basic, item and
// request parts.
void CMailSystemReadGui::UpdateReadMail()
{
    DisplayReadMailInit();
    const std::uint8_t kind = m_sMail.byMailType;
    if (kind >= CMailSystemMsg::MAIL_TYPE_BASIC && kind <= CMailSystemMsg::MAIL_TYPE_KOLDA_REQ) {
        DisplayReadMailBasic();
        // The item part must run before the kolda parts. It writes a plain caption and "0", which
        // they overwrite when the mail carries an amount too.
        if (kind == CMailSystemMsg::MAIL_TYPE_ITEM || kind == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA ||
            kind == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ)
            DisplayReadMailItem();
        if (kind == CMailSystemMsg::MAIL_TYPE_KOLDA || kind == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA)
            DisplayReadMailKolda();
        if (kind == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ || kind == CMailSystemMsg::MAIL_TYPE_KOLDA_REQ)
            DisplayReadMailKoldaReq();
    }
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    // Remembered so that HandleEvents can notice a later change of ability and close the window.
    m_uiAbility = mail ? mail->GetAbility() : 0;
    if (kind != CMailSystemMsg::MAIL_TYPE_BASIC)
        m_pAttach->Enable(true);
    // An unlocked kind 2 mail from sender type 0 with its item still inside offers taking, reply
    // and return, but not delete. Once taken, it offers reply and delete only.
    const bool taken = m_sMail.bIsAccept == 1, locked = m_sMail.bIsLock == 1;
    const std::uint8_t sender = m_sMail.bySenderType;
    if (!taken) {
        m_pAttachCategory->SetTextColor(kOpenColour, 1);
        m_pAttachKolda->SetTextColor(kOpenColour, 1);
        m_pAttachAction->ClickEnable(1);
    }
    // Sender type 3 is the one that cannot be answered.
    if (sender != 3)
        m_pReply->ClickEnable(1);
    // Return needs an attachment that is still inside and a mail that is not locked. Types 1 and
    // 2, whose text is written by ModReplyMsg and ModReturnMsg, cannot be sent back.
    if (sender != 1 && sender != 2 && kind != CMailSystemMsg::MAIL_TYPE_BASIC && !locked && !taken)
        m_pReturn->ClickEnable(1);
    // A mail whose attachment has not been taken cannot be deleted, so the attachment is not lost
    // with it.
    if (!locked && (kind == CMailSystemMsg::MAIL_TYPE_BASIC || taken))
        m_pDelete->ClickEnable(1);
    // Both tests are needed: an untaken basic mail has its action button click-enabled, but its
    // attachment panel stays disabled, and it must not flicker.
    if (m_pAttachAction->IsClickEnable() && m_pAttach->IsEnabled()) {
        // Restarts from the beginning only when the effect is idle, so a refresh of the same mail,
        // such as a lock change, does not make the flicker jump.
        if (!m_Flicker.m_nRunning) {
            m_Flicker.m_fTotalElapsed = m_Flicker.m_fPhaseElapsed = 0.0f;
            m_Flicker.m_nDirection = 1;
            m_Flicker.m_nRepeat = 1;
            m_Flicker.m_nRunning = 1;
        }
    } else {
        m_Flicker.m_nRunning = 0;
    }
}

void CMailSystemReadGui::DisplayReadMailBasic()
{
    m_pTargetName->SetText(CMailSystemMsg::SenderName(m_sMail).c_str());
    // A locked mail shows a fixed text in place of the time left until endTime.
    if (m_sMail.bIsLock == 1) {
        m_pDay->SetText(DisplayText("DST_MAILSYSTEM_MAIL_EXPIRED_DAY_LOCK").c_str());
    } else {
        const wchar_t* left = Logic_GetMailRemainTimeString(std::int64_t{m_sMail.endTime});
        m_pDay->SetText(left ? left : L"");
    }
    SMailDateRecord sent;
    // The send date is held as raw bytes in the mail and is read into a record before its fields
    // are used.
    Vyr_ReadRecord(sent, m_sMail.abySendDate, sizeof m_sMail.abySendDate);
    const unsigned int year = sent.wYear;
    const unsigned int month = sent.byMonth, day = sent.byDay;
    unsigned int hour = sent.byHour;
    const unsigned int minute = sent.byMinute;
    // Noon keeps the morning text: only 13 and later turn into the afternoon.
    const bool afternoon = hour > 12;
    // Hour 15 becomes 3 with the afternoon text, 12 stays 12, and 0 stays 0 with the morning text.
    if (afternoon)
        hour -= 12;
    const std::wstring half =
        DisplayText(afternoon ? "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_PM" : "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_AM");
    // The arguments go in as a list, so their order here has to agree with the date string: year,
    // month, day, half of the day, hour, minute.
    const SVyrFormatArg args[] = {SVyrFormatArg(year), SVyrFormatArg(month), SVyrFormatArg(day),
                                  SVyrFormatArg(half), SVyrFormatArg(hour),  SVyrFormatArg(minute)};
    std::wstring date;
    VyrFormatText(DisplayText("DST_MAILSYSTEM_MAIL_SENDDATE"), args, date);
    m_pSendDate->SetText(date.c_str());

    // The text is the sender's: it goes into the box as it is, never through a format.
    wchar_t text[CMailSystemMsg::kTextBuffer] = {};
    // Types 2 and 1 are worded on the client from the sender and the coded content; any other type
    // shows the content itself. The buffer starts zeroed because ModReplyMsg may return without
    // writing, and the box then shows an empty text.
    if (m_sMail.bySenderType == 2) {
        CMailSystemMsg::ModReturnMsg(text, CMailSystemMsg::kTextBuffer, &m_sMail);
        m_pContent->SetText(text);
    } else if (m_sMail.bySenderType == 1) {
        CMailSystemMsg::ModReplyMsg(text, CMailSystemMsg::kTextBuffer, &m_sMail);
        m_pContent->SetText(text);
    } else {
        m_pContent->SetText(CMailSystemMsg::Content(m_sMail).c_str());
    }
    SetReadMailLock(m_sMail.bIsLock == 1);
}

// Shows the attachment as a capsule if it still needs identifying, otherwise by its item-table
// icon, so that the picture does not reveal an unidentified item.
void CMailSystemReadGui::DisplayReadMailItem()
{
    const eREGULAR_SLOT_TYPE type =
        m_sMail.sItemProfile.bNeedToIdentify == 1 ? REGULAR_SLOT_CAPSULE : REGULAR_SLOT_ITEM_TABLE;
    // The slot is emptied before its type changes, so no serial set under the old type is read
    // under the new one.
    if (m_pAttachSlot->GetSerialType() != type) {
        m_pAttachSlot->Clear();
        m_pAttachSlot->SetSerialType(type);
    }
    m_pAttachSlot->SetIcon(static_cast<unsigned int>(m_sMail.sItemProfile.tblidx),
                           static_cast<unsigned int>(m_sMail.sItemProfile.byStackcount));
    m_pAttachCategory->SetText(DisplayText("DST_MAILSYSTEM_MAIL_KOLDA").c_str());
    m_pAttachKolda->SetText(L"0");
}

void CMailSystemReadGui::DisplayReadMailKolda()
{
    m_pAttachCategory->SetText(DisplayText("DST_MAILSYSTEM_MAIL_KOLDA_SEND").c_str());
    m_pAttachKolda->SetText(Logic_FormatKold(std::uint32_t{m_sMail.dwKolda}).c_str());
    m_pIconKoldaSend->Show(true);
}

// Reads the same dwKolda field as DisplayReadMailKolda. Only the caption and the icon tell a
// requested amount from one that was sent, so the two methods must not both run for one mail.
void CMailSystemReadGui::DisplayReadMailKoldaReq()
{
    m_pAttachCategory->SetText(DisplayText("DST_MAILSYSTEM_MAIL_KOLDA_REQ").c_str());
    m_pAttachKolda->SetText(Logic_FormatKold(std::uint32_t{m_sMail.dwKolda}).c_str());
    m_pIconKoldaReq->Show(true);
}

void CMailSystemReadGui::SetReadMailLock(int locked)
{
    // Recorded before the widget is looked at, so the flag is right even if m_pLock is not a
    // dialog and no picture can be set.
    m_bLockShown = locked != 0;
    auto* lock = dynamic_cast<gui::CDialog*>(m_pLock);
    if (!lock)
        return;
    // The old surface is removed first; otherwise each refresh would add another one on top.
    lock->GetSurface()->clear();
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    lock->AddSurface(surfaces->GetSurface(readw::kPage, locked ? "srfLock" : "srfUnLock"));
}

std::wstring CMailSystemReadGui::ItemName(int longForm) const
{
    return CMailSystemMsg::GetItemName(&m_sMail, longForm);
}

// Asking to show while the slot is empty falls through to the hiding call, so hovering over an
// empty attachment also removes a window left open.
void CMailSystemReadGui::ShowInfoWindow(int show)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (show && m_pAttachSlot && m_pAttachSlot->GetSerial() != CRegularSlotGui::INVALID_SERIAL) {
        const CRectangle at = m_pAttachItem->GetScreenRect();
        const bool unknown = m_sMail.sItemProfile.bNeedToIdentify == 1;
        // The window gets the address of the profile inside m_sMail, not a separate copy made
        // here, so that member has to outlive the display.
        info->ShowInfoWindow(
            1, unknown ? CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM : CInfoWndManager::INFOWND_STATE_PROFILE_ITEM,
            at.left, at.top, &m_sMail.sItemProfile, kAttachOwner);
        return;
    }
    info->ShowInfoWindow(0, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr, 255);
}

void CMailSystemReadGui::OnClickedBtnClose(gui::CComponent*)
{
    Mail_CloseDialog(kDialogId);
}

void CMailSystemReadGui::OnClickedBtnReply(gui::CComponent*)
{
    // The reply goes to the name as it stands in the box, which DisplayReadMailBasic filled from
    // the sender.
    CVyrEventGenerator::OpenSendMail(m_pTargetName->GetText());
}

// Only asks. The mail id is noted beside the box, and the return request leaves from
// OnMsgBoxResult when the player confirms.
void CMailSystemReadGui::OnClickedBtnReturn(gui::CComponent*)
{
    CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_RETURN);
    m_uiPendingMail = m_sMail.mailID;
}

void CMailSystemReadGui::OnClickedBtnDelete(gui::CComponent*)
{
    CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_DELETE);
    m_uiPendingMail = m_sMail.mailID;
}

// Raises the confirmation that fits the mail kind and notes the mail for OnMsgBoxResult. The box
// names the item in its short form, while SayReceived uses the long one.
void CMailSystemReadGui::OnClickedBtnAttachAction(gui::CComponent*)
{
    const std::wstring kolda = Logic_FormatKold(std::uint32_t{m_sMail.dwKolda});
    switch (m_sMail.byMailType) {
    case CMailSystemMsg::MAIL_TYPE_ITEM:
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_RECEIVE_ITEM_ACCEPT, ItemName(0));
        break;
    case CMailSystemMsg::MAIL_TYPE_KOLDA:
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_RECEIVE_KOLDA_ACCEPT, kolda);
        break;
    case CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA:
        // The amount comes before the item name here, while the request box below takes them the
        // other way round. The arguments are matched by position, so the order must not be evened
        // out without changing the display strings.
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_RECEIVE_ITEM_KOLDA_ACCEPT, kolda, ItemName(0));
        break;
    case CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ:
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_RECEIVE_ITEM_KOLDA_REQ_ACCEPT, ItemName(0), kolda);
        break;
    case CMailSystemMsg::MAIL_TYPE_KOLDA_REQ:
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_RECEIVE_KOLDA_REQ_ACCEPT, kolda);
        break;
    // Leaves at once, since a basic mail has nothing to take: no box appears and no mail is marked
    // as waiting.
    case CMailSystemMsg::MAIL_TYPE_BASIC: return;
    default: break;
    }
    m_uiPendingMail = m_sMail.mailID;
}

// Runs for every message box result, including boxes raised elsewhere. The request is chosen by
// comparing the key with those of the delete, return and accept boxes; any other key sends
// nothing.
void CMailSystemReadGui::OnMsgBoxResult(int result, const char* key)
{
    const std::uint32_t pending = m_uiPendingMail;
    // Read and cleared before any check, so one click leads to one request at most and a refusal
    // also ends the wait.
    m_uiPendingMail = kNoMail;
    // Departure [mail-read-answer-needs-pending]: a confirmed answer with no mail waiting sends nothing.
    if (result != 1 || !key || pending == kNoMail)
        return;
    CGamePacketGenerator* game = Mail_GamePackets();
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    if (!game || !mail)
        return;
    const std::string which = key;
    const std::uint32_t box = mail->GetMailboxSerial();
    if (which == "DST_MAILSYSTEM_MSG_DELETE")
        game->SendMailDelReq(box, pending);
    else if (which == "DST_MAILSYSTEM_MSG_RETURN")
        game->SendMailReturnReq(box, pending);
    else if (readw::IsReceiveKey(which))
        game->SendMailItemReceiveReq(box, pending);
}

// Loads the mail afresh into m_sMail and redraws it, then reports it as being read. If the mail
// system is absent or no longer has the mail, the window is emptied and closed instead.
void CMailSystemReadGui::Refresh(std::uint32_t mailId)
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    if (mail && mail->GetMail(m_sMail, mailId)) {
        UpdateReadMail();
        CVyrEventGenerator::ReadingMail(mailId, 1);
        return;
    }
    // Nothing left to act on: a window opened on it again shows no mail and no action.
    Clear();
    DisplayReadMailInit();
    m_Flicker.m_nRunning = 0;
    Mail_CloseDialog(kDialogId);
}

// Posts one chat line for each thing received and a closing line naming the sender. An item with a
// requested amount, for example, gives three lines: the item, the amount with the sender, and the
// closing line. It reads m_sMail, so it must run while the copy still holds the mail.
void CMailSystemReadGui::SayReceived()
{
    const std::wstring kolda = Logic_FormatKold(std::uint32_t{m_sMail.dwKolda});
    const std::wstring sender = CMailSystemMsg::SenderName(m_sMail);
    switch (m_sMail.byMailType) {
    case CMailSystemMsg::MAIL_TYPE_ITEM: CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_ITEM, ItemName(1)); break;
    case CMailSystemMsg::MAIL_TYPE_KOLDA: CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_KOLDA, kolda); break;
    case CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA:
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_ITEM, ItemName(1));
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_KOLDA, kolda);
        break;
    case CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ:
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_ITEM, ItemName(1));
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_KOLDA_REQ, kolda, sender);
        break;
    case CMailSystemMsg::MAIL_TYPE_KOLDA_REQ:
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_KOLDA_REQ, kolda, sender);
        break;
    default: break;
    }
    CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_RECEIVE_ACCEPT_MAIL, sender);
}

// Sorts events by id. Those about a single mail are compared with the id of the copy, so news
// about other mails leaves the window alone. Events that carry data are handled only when the data
// pointer is set.
void CMailSystemReadGui::HandleEvents(RWS::CMsg& m)
{
    if (!m.Id)
        return;
    if (m.Id == g_EventMailRead && m.pData) {
        const auto& read = *static_cast<const SQelEventMailRead*>(m.pData);
        // Reading the mail already shown changes nothing. Closing empties the copy, so this does
        // not stop a closed mail from being opened again.
        if (read.mailID == m_sMail.mailID)
            return;
        // When the window moves straight from one mail to another, this drops the first mail's
        // pending confirmation, which would otherwise remain waiting behind the new one.
        if (Mail_IsDialogOpen(kDialogId))
            Clear();
        // The widgets are filled before the dialog opens, because opening does not load anything.
        Refresh(read.mailID);
        CDialogManager::GetInstance()->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
    } else if (m.Id == g_EventMailItemReceive && m.pData) {
        const auto& taken = *static_cast<const SQelEventMailItemReceive*>(m.pData);
        if (taken.mailID != m_sMail.mailID)
            return;
        // Refreshed first, so that the buttons already show the attachment as taken when the chat
        // lines appear.
        Refresh(taken.mailID);
        SayReceived();
    } else if (m.Id == g_EventMailLock && m.pData) {
        const auto& lock = *static_cast<const SQelEventMailLock*>(m.pData);
        if (lock.mailID == m_sMail.mailID)
            Refresh(lock.mailID);
    } else if ((m.Id == g_EventMailDel || m.Id == g_EventMailReturn) && m.pData) {
        if (static_cast<const SQelEventMailDel*>(m.pData)->mailID == m_sMail.mailID)
            Mail_CloseDialog(kDialogId);
    } else if (m.Id == g_EventMailMultiDelRes && m.pData) {
        const auto& gone = *static_cast<const SQelEventMailMultiDelRes*>(m.pData);
        // The count comes with the event, so the loop is also capped at six entries: a count of 9
        // still reads only indexes 0 to 5.
        for (std::uint8_t i = 0; i < gone.byCount && i < 6; ++i)
            if (gone.aMailID[i] == m_sMail.mailID) {
                Mail_CloseDialog(kDialogId);
                break;
            }
    } else if (m.Id == g_EventMailCloseNfy) {
        // Closes whatever mail is shown; this notice needs no data.
        Mail_CloseDialog(kDialogId);
    } else if (m.Id == g_EventSobInfoUpdate && m.pData && Mail_IsDialogOpen(kDialogId)) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(m.pData);
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        CQelMailSystem* mail = Mail_AvatarMailSystem();
        // The update type is a set of bits, so 6 passes the test for 4 as well. The window closes
        // only if the update is about the player's own avatar, touches items, and the mail ability
        // differs from the one noted in UpdateReadMail.
        if (avatar && update.hSerialId == avatar->GetSerialID() && (update.uiUpdateType & readw::kItemsUpdate) &&
            mail && mail->GetAbility() != m_uiAbility)
            Mail_CloseDialog(kDialogId);
    } else if (m.Id == g_EventMsgBoxResult && m.pData) {
        const auto& result = *static_cast<const SVyrEventMsgBoxResult*>(m.pData);
        OnMsgBoxResult(result.iResult, result.pcKey);
    }
}

// The slot and the grey overlay are not child widgets, so they have to be told the new screen
// position whenever the item panel moves.
void CMailSystemReadGui::OnMoveDlgAttachItem(int, int)
{
    const CRectangle at = m_pAttachItem->GetScreenRect();
    m_pAttachSlot->SetParentPosition(at.left, at.top);
    m_surGrayed.SetPositionbyParent(at.left, at.top);
}

void CMailSystemReadGui::OnMoveDlgAttach(int, int)
{
    const CRectangle at = m_pAttach->GetScreenRect();
    m_surAttachDisable.SetPositionbyParent(at.left, at.top);
    // Passed on by hand so that the slot and its overlay follow when the whole attachment panel is
    // moved.
    OnMoveDlgAttachItem(0, 0);
}

void CMailSystemReadGui::OnMoveBtnAttachAction(int, int)
{
    const CRectangle at = m_pAttachAction->GetScreenRect();
    // The effect is placed by its centre: a button from 100 to 180 across gives 140.
    m_Flicker.SetCenterPos((at.left + at.right) / 2, (at.top + at.bottom) / 2);
}

void CMailSystemReadGui::OnPaintDlgAttachItem()
{
    m_pAttachSlot->Paint(false);
    // The grey goes over the icon, so it is drawn after it, and only on a filled slot whose action
    // is off, as with an attachment already taken.
    if (!m_pAttachAction->IsClickEnable() && m_pAttachSlot->GetSerial() != CRegularSlotGui::INVALID_SERIAL)
        m_surGrayed.Render();
}

// Connected to the item panel's paint signal, although the surface is positioned from the whole
// attachment panel by OnMoveDlgAttach.
void CMailSystemReadGui::OnPaintPostDlgAttach()
{
    if (!m_pAttach->IsEnabled())
        m_surAttachDisable.Render();
}

void CMailSystemReadGui::OnPaintBtnAttachAction()
{
    m_Flicker.Render();
}

void CMailSystemReadGui::OnMouseEnterDlgAttachItem(gui::CComponent*)
{
    ShowInfoWindow(1);
}

void CMailSystemReadGui::OnMouseLeaveDlgAttachItem(gui::CComponent*)
{
    ShowInfoWindow(0);
}

// Connected to the GUI manager rather than to a widget of this window, so it hears presses
// elsewhere too and hands the position on to RaiseOnUserPress.
void CMailSystemReadGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}
