// CMailSlotGui: a copy of one mail of the mail system, shown; the row opens,
// locks and marks its mail.
#include "VyrClient/Client/Main/ui/mail/CMailSlotGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Client/Main/ui/mail/MailWindowLinks.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

#include <cstring>

namespace cmailslotgui_detail {

// Draws one mail as a row and turns the presses on it into requests. SetMailSlot copies a record
// out of the avatar's mail system, UpdateMailSlot picks the icon and the lock from that copy, and
// the texts wait for DressTexts, which runs at the next paint or when a text box is asked for.
// Presses work from the copy and send its mail id; the row's lock is not changed by the press
// itself. The check mark is local to the row and is announced through MailSlotUpdate, so that the
// window can set its delete button.
constexpr const char* kPage = "MailSystemSlot.srf";
// The order has to match eICON, since Create loads kIcons[i] into m_aIcon[i] and ICON_NONE serves
// as the count. A read mail with something left to take is ICON_MAIL_ATTACH_READ, 3, and so shows
// the last name here.
constexpr const char* kIcons[] = {"srfIconMail", "srfIconMailAttach", "srfIconMailRead", "srfIconMailAttachRead"};
constexpr int kIconX = 4, kIconY = 24;

// Nothing left to take: a plain mail, or its attachment taken.
bool NothingToTake(const sMAIL_PROFILE& mail)
{
    // Decides both the icon and whether the row may be marked for deletion: a mail of another type
    // with bIsAccept 0 shows the attachment icon and refuses the mark.
    return mail.byMailType == CMailSystemMsg::MAIL_TYPE_BASIC || mail.bIsAccept == 1;
}

} // namespace cmailslotgui_detail

namespace slotd = cmailslotgui_detail;

CMailSlotGui::CMailSlotGui(const char* name) : CQelPLGui(name)
{
    // Zeroing alone would leave the item's handle and table index at 0 instead of 0xFFFFFFFF.
    EmptyCopy();
}

CMailSlotGui::~CMailSlotGui() = default;

// Returns 1 when the row is ready and 0 when a file or widget is missing. Nothing is undone on 0:
// the caller has to call Destroy, as CreateMailBox does.
int CMailSlotGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\MailSystemSlot.srf", "gui\\MailSystemSlot.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pSlot = dynamic_cast<gui::CButton*>(GetComponent("btnSlot"));
    m_pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName"));
    m_pContent = dynamic_cast<gui::CStaticBox*>(GetComponent("stbContent"));
    m_pDay = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDay"));
    m_pLock = dynamic_cast<gui::CButton*>(GetComponent("btnLock"));
    m_pCheck = dynamic_cast<gui::CButton*>(GetComponent("btnCheckBox"));
    // dynamic_cast gives null for a missing widget and for one of the wrong type, so this one test
    // covers both.
    if (!m_pRoot || !m_pSlot || !m_pName || !m_pContent || !m_pDay || !m_pLock || !m_pCheck)
        return 0;
    // The texts lie over the row's button: the press is the button's.
    for (gui::CStaticBox* text : {m_pName, m_pContent, m_pDay})
        text->Enable(false);
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CMailSlotGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CMailSlotGui::OnPaintRow));
    m_vecSlots.push_back(m_pSlot->SigPaint().Connect(this, &CMailSlotGui::OnPaintBtnSlot));
    m_vecSlots.push_back(m_pSlot->SigClicked().Connect(this, &CMailSlotGui::OnClickedBtnSlot));
    m_vecSlots.push_back(m_pLock->SigClicked().Connect(this, &CMailSlotGui::OnClickedBtnLock));
    m_vecSlots.push_back(m_pCheck->SigToggled().Connect(this, &CMailSlotGui::OnToggledBtnCheck));
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    for (int i = 0; i < ICON_NONE; ++i) {
        CSurfaceGui& icon = m_aIcon[static_cast<std::size_t>(i)];
        icon.SetSurface(surfaces->GetSurface(slotd::kPage, slotd::kIcons[i]));
        icon.SetPositionfromParent(slotd::kIconX, slotd::kIconY);
    }
    m_pRoot->SetPriority(0x7FFF);
    // Also dresses the lock button for the first time, through SetLock(false).
    ClearSlot();
    // Called by hand because the icons need the row's screen corner before the first move signal
    // comes.
    OnMove(0, 0);
    Show(false);
    return 1;
}

void CMailSlotGui::Destroy()
{
    // The connections go before the components whose signals they listen to.
    m_vecSlots.clear();
    DestroyComponents();
    // These would dangle once the components are gone; SetLock, SetChecked and DressTexts test
    // them for null.
    m_pSlot = m_pLock = m_pCheck = nullptr;
    m_pName = m_pContent = m_pDay = nullptr;
    CQelPLGui::Destroy();
}

void CMailSlotGui::EmptyCopy()
{
    m_sMail = {};
    m_sMail.sItemProfile.handle = 0xFFFFFFFF;
    m_sMail.sItemProfile.tblidx = 0xFFFFFFFF;
}

void CMailSlotGui::ClearSlot()
{
    EmptyCopy();
    m_eIcon = ICON_NONE;
    m_bChecked = false;
    m_bTextsPending = false;
    if (m_pSlot)
        m_pSlot->Enable(true);
    if (m_pCheck)
        m_pCheck->SetDown(false);
    SetLock(false);
    Show(false);
}

void CMailSlotGui::SetMailSlot(unsigned int position, unsigned int)
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    // The comparison below is bytewise and takes in padding too; a difference there costs one
    // needless redraw and nothing more. A hidden row skips the comparison, because even an
    // unchanged record has to go through UpdateMailSlot to be shown again.
    alignas(8) sMAIL_PROFILE next{};
    if (!mail || !mail->GetMail(next, position, 1)) {
        ClearSlot();
        return;
    }
    // The box refreshes its page on every record of a load: a row already showing this record
    // draws nothing again.
    if (IsShow() && std::memcmp(&next, &m_sMail, sizeof next) == 0)
        return;
    m_sMail = next;
    UpdateMailSlot();
}

void CMailSlotGui::UpdateMailSlot()
{
    if (m_sMail.byMailType == CMailSystemMsg::MAIL_TYPE_NONE) {
        Show(false);
        return;
    }
    const bool plain = slotd::NothingToTake(m_sMail);
    const bool read = m_sMail.bIsRead == 1;
    // Two flags give four icons: an unread mail with an item still to take is ICON_MAIL_ATTACH,
    // and the same mail read and emptied is ICON_MAIL_READ.
    m_eIcon = plain ? (read ? ICON_MAIL_READ : ICON_MAIL) : (read ? ICON_MAIL_ATTACH_READ : ICON_MAIL_ATTACH);
    SetLock(m_sMail.bIsLock == 1);
    // The texts are set when the row is painted: a load refreshes the page on every record, each moving
    // every row's mail down a place, and the rows set their texts once for the frame.
    m_bTextsPending = true;
    Show(true);
}

void CMailSlotGui::DressTexts()
{
    if (!m_bTextsPending)
        return;
    // Cleared before the checks, so an empty mail or a missing widget drops the update instead of
    // trying again at each paint.
    m_bTextsPending = false;
    if (m_sMail.byMailType == CMailSystemMsg::MAIL_TYPE_NONE || !m_pName || !m_pContent || !m_pDay)
        return;
    const bool read = m_sMail.bIsRead == 1;
    m_pName->SetText(CMailSystemMsg::SenderName(m_sMail).c_str());
    // Unread mails get weight 1 and read ones 0, for the name and the text alike; the day box
    // keeps its font.
    const int weight = read ? 0 : 1;
    m_pName->CreateFontStd(const_cast<char*>("detail"), 90, weight);
    m_pContent->CreateFontStd(const_cast<char*>("detail"), 90, weight);
    // Kinds 1 to 3 share the system colour. An unknown kind trips the assertion and leaves the
    // name in the colour it had, since rows are reused from mail to mail.
    switch (m_sMail.bySenderType) {
    case 0: m_pName->SetTextColor(kPlayerColour, 1); break;
    case 1:
    case 2:
    case 3: m_pName->SetTextColor(kSystemColour, 1); break;
    case 4: m_pName->SetTextColor(kManagerColour, 1); break;
    default: RWS_ASSERT(false, "CMailSlotGui::UpdateMailSlot - Invalid mail sender type"); break;
    }

    if (m_sMail.bIsLock == 1) {
        m_pDay->SetText(DisplayText("DST_MAILSYSTEM_MAIL_EXPIRED_DAY_LOCK").c_str());
    } else {
        const std::int64_t end = m_sMail.endTime;
        const wchar_t* left = Logic_GetMailRemainTimeString(end);
        m_pDay->SetText(left ? left : L"");
        m_pDay->SetTextColor(Logic_IsMailRemainTimeOverDay(end) ? kDaysColour : kLastDayColour, 1);
    }

    // Zeroed, so that a message function that writes nothing leaves an empty text. Kinds 2 and 1
    // get a composed text, the others the mail's own content.
    wchar_t text[CMailSystemMsg::kTextBuffer] = {};
    if (m_sMail.bySenderType == 2) {
        CMailSystemMsg::ModReturnMsg(text, CMailSystemMsg::kTextBuffer, &m_sMail);
        m_pContent->SetText(text);
    } else if (m_sMail.bySenderType == 1) {
        CMailSystemMsg::ModReplyMsg(text, CMailSystemMsg::kTextBuffer, &m_sMail);
        m_pContent->SetText(text);
    } else {
        m_pContent->SetText(CMailSystemMsg::Content(m_sMail).c_str());
    }
}

gui::CStaticBox* CMailSlotGui::NameBox()
{
    DressTexts();
    return m_pName;
}

gui::CStaticBox* CMailSlotGui::ContentBox()
{
    DressTexts();
    return m_pContent;
}

gui::CStaticBox* CMailSlotGui::DayBox()
{
    DressTexts();
    return m_pDay;
}

void CMailSlotGui::SetLock(bool lock)
{
    // m_bLock starts out false, so comparing values alone would skip the first SetLock(false) and
    // leave the button without these surfaces. With no button yet the value is still stored, and
    // m_bLockDressed stays false so that a later call does the dressing.
    const bool same = m_bLockDressed && lock == m_bLock;
    m_bLock = lock;
    if (!m_pLock || same)
        return;
    m_bLockDressed = true;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const char* up = lock ? "srfLockBtnUp" : "srfUnLockBtnUp";
    const char* down = lock ? "srfLockBtnDown" : "srfUnLockBtnDown";
    const char* focus = lock ? "srfLockBtnFocus" : "srfUnLockBtnFocus";
    // Emptied first, so that the locked and unlocked looks do not pile up in the same lists.
    m_pLock->GetSurfaceUp()->clear();
    m_pLock->GetSurfaceDown()->clear();
    m_pLock->GetSurfaceFocus()->clear();
    m_pLock->GetSurfaceDisable()->clear();
    m_pLock->AddSurfaceUp(surfaces->GetSurface(slotd::kPage, up));
    m_pLock->AddSurfaceDown(surfaces->GetSurface(slotd::kPage, down));
    m_pLock->AddSurfaceFocus(surfaces->GetSurface(slotd::kPage, focus));
    m_pLock->AddSurfaceDisabled(surfaces->GetSurface(slotd::kPage, down));
}

// Raises no MailSlotUpdate, so a caller that changes marks this way has to see to the delete
// button itself.
void CMailSlotGui::SetChecked(bool checked)
{
    m_bChecked = checked;
    if (m_pCheck)
        m_pCheck->SetDown(checked);
}

void CMailSlotGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    // All the icons are moved, not just the one shown, so a change of icon needs no new placing.
    for (CSurfaceGui& icon : m_aIcon)
        icon.SetPositionbyParent(at.left, at.top);
}

// Painted before its texts: they are set from the row's mail first.
void CMailSlotGui::OnPaintRow()
{
    DressTexts();
}

void CMailSlotGui::OnPaintBtnSlot()
{
    // ICON_NONE equals the size of m_aIcon and would index one past its end.
    if (m_eIcon != ICON_NONE)
        m_aIcon[static_cast<std::size_t>(m_eIcon)].Render();
}

void CMailSlotGui::OnClickedBtnSlot(gui::CComponent*)
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    if (!mail || m_sMail.byMailType == CMailSystemMsg::MAIL_TYPE_NONE)
        return;
    // A mail already read is opened by a local event without asking the server; an unread one is
    // requested first and nothing opens here.
    if (m_sMail.bIsRead == 1) {
        CQelSLEventGenerator::MailRead(mail->GetMailboxSerial(), m_sMail.mailID, m_sMail.endTime);
    } else if (CGamePacketGenerator* game = Mail_GamePackets()) {
        game->SendMailReadReq(mail->GetMailboxSerial(), m_sMail.mailID);
    }
}

void CMailSlotGui::OnClickedBtnLock(gui::CComponent*)
{
    CQelMailSystem* mail = Mail_AvatarMailSystem();
    if (!mail || m_sMail.byMailType == CMailSystemMsg::MAIL_TYPE_NONE)
        return;
    const bool request = m_sMail.byMailType == CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ ||
                         m_sMail.byMailType == CMailSystemMsg::MAIL_TYPE_KOLDA_REQ;
    // A mail that asks for Kolda can't have its lock changed until it has been accepted.
    if (request && m_sMail.bIsAccept != 1) {
        CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_MAIL_NOT_LOCK);
        return;
    }
    // Asks for the opposite of the state shown. The row changes when the lock event makes the
    // window call SetMailSlot again.
    if (CGamePacketGenerator* game = Mail_GamePackets())
        game->SendMailLockReq(mail->GetMailboxSerial(), m_sMail.mailID, !m_bLock);
}

void CMailSlotGui::OnToggledBtnCheck(gui::CComponent*, bool down)
{
    // The lock is tested first, so a locked mail with an attachment gives one alarm, the one about
    // the lock. A refused press has already put the button down, and SetChecked(false) lifts it
    // again.
    if (!down) {
        m_bChecked = false;
    } else if (m_sMail.bIsLock == 1) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_MAILSYSTEM_NEGATIVE_CHECK_LOCK");
        SetChecked(false);
    } else if (!slotd::NothingToTake(m_sMail)) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_MAILSYSTEM_NEGATIVE_CHECK_ATTACH");
        SetChecked(false);
    } else {
        m_bChecked = true;
    }
    CVyrEventGenerator::MailSlotUpdate(0, 0, 0);
}
