// CMailSystemGui's send page: the recipient, the text and its counter, the
// keep days, one attached bag item and kolda sent or asked, the fee, the
// confirmation and the send request.
#include "VyrClient/Client/Main/ui/mail/CMailSystemGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <cwchar>

namespace cmailsystemgui_send_detail {

// The mail's own slot of the avatar's pending money adjustments.
constexpr int kMailAdjust = 2;
// Where a dragged icon came from: a bag.
constexpr std::uint32_t kDragFromBag = 2;
// Values of CKey::m_nID on mouse messages, whereas the tab key below is compared with
// CKey::m_nCode.
constexpr int kLeftButton = 0, kRightButton = 1;
constexpr int kTabKey = 9;

// Gives null when the object manager is absent, the serial is unknown, the object is not an item
// or it has no item attributes. Callers therefore need one null check to cover all four cases.
CQelSobItemAttr* ItemAttr(std::uint32_t item)
{
    CQelSobManager* objects = CQelSobManager::GetInstance();
    auto* sob = objects ? dynamic_cast<CQelSobItem*>(objects->GetSobObject(item)) : nullptr;
    return sob ? dynamic_cast<CQelSobItemAttr*>(sob->GetSobAttr()) : nullptr;
}

// Tells the rest of the client whether typing currently goes to a text box. OnGotFocus and
// OnLostFocus call it in pairs for both input boxes.
void SetTextFocus(int on)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = on;
}

} // namespace cmailsystemgui_send_detail

namespace send = cmailsystemgui_send_detail;

// Runs in three stages: find the controls, fill in texts and limits, then connect signals and
// build the attachment slot. The search comes first so that a failure leaves no connection behind.
bool CMailSystemGui::CreateSendMail()
{
    m_pTargetName = dynamic_cast<gui::CInputBox*>(GetComponent("ipbTargetName"));
    m_pContent = dynamic_cast<gui::CInputBox*>(GetComponent("ipbMailContent"));
    m_pCounter = dynamic_cast<gui::CStaticBox*>(GetComponent("stbMaxNumText"));
    m_pDay = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDay"));
    m_pUpDay = dynamic_cast<gui::CButton*>(GetComponent("btnUpDay"));
    m_pDownDay = dynamic_cast<gui::CButton*>(GetComponent("btnDownDay"));
    m_pAttach = GetComponent("dlgAttach");
    m_pAttachItem = GetComponent("dlgAttachItem");
    m_pAttachMessage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAttachMessage"));
    m_pAttachSend = dynamic_cast<gui::CButton*>(GetComponent("btnAttachSend"));
    m_pAttachReq = dynamic_cast<gui::CButton*>(GetComponent("btnAttachReq"));
    m_pAttachKolda = dynamic_cast<gui::CButton*>(GetComponent("btnAttachKolda"));
    m_pAttachKoldaText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbAttachKolda"));
    m_pSend = dynamic_cast<gui::CButton*>(GetComponent("btnSend"));
    m_pClear = dynamic_cast<gui::CButton*>(GetComponent("btnClear"));
    // Later code uses these pointers without testing them, so one absent control or a control of
    // another class fails the whole page. The friend list is looked up further down and is not
    // part of this test.
    if (!m_pTargetName || !m_pContent || !m_pCounter || !m_pDay || !m_pUpDay || !m_pDownDay || !m_pAttach ||
        !m_pAttachItem || !m_pAttachMessage || !m_pAttachSend || !m_pAttachReq || !m_pAttachKolda ||
        !m_pAttachKoldaText || !m_pSend || !m_pClear)
        return false;
    const std::pair<const char*, const char*> texts[] = {{"stbTargetNameTitle", "DST_MAILSYSTEM_MAIL_TO"},
                                                         {"stbMailContentTitle", "DST_MAILSYSTEM_MAIL_CONTENT"},
                                                         {"stbLeftDay", "DST_MAILSYSTEM_MAIL_EXPIRED_DAY_TITLE"},
                                                         {"stbAttachTitle", "DST_MAILSYSTEM_MAIL_ATTACH"},
                                                         {"stbAttachMessage", "DST_MAILSYSTEM_ATTACH_DISABLED_MSG"}};
    // These labels are decoration: one that cannot be found is skipped and creation goes on.
    for (const auto& [name, key] : texts)
        if (auto* box = dynamic_cast<gui::CStaticBox*>(GetComponent(name)))
            box->SetText(DisplayText(key).c_str());
    m_pAttachSend->SetText(DisplayText("DST_MAILSYSTEM_MAIL_ATTACH_SEND").c_str());
    m_pAttachReq->SetText(DisplayText("DST_MAILSYSTEM_MAIL_ATTACH_REQ").c_str());
    m_pSend->SetText(DisplayText("DST_MAILSYSTEM_MAIL_SEND").c_str());
    m_pClear->SetText(DisplayText("DST_MAILSYSTEM_MAIL_RESET").c_str());
    // The box itself stops at 16 characters, the same limit SetSendMailTargetName applies to the
    // stored name.
    m_pTargetName->SetMaxLength(kNameMost);
    m_pTargetName->SetCaretSize(2, 13);
    m_pContent->SetMultilineMode(1);
    m_pContent->SetMaxLength(kContentMost);

    m_vecSlots.push_back(m_pContent->SigCharChanged().Connect(this, &CMailSystemGui::OnCharChangedIpbMailContent));
    // Both boxes share the handlers. OnKeyUp tells them apart by the component it receives, and
    // the focus handlers do not need to.
    for (gui::CInputBox* box : {m_pTargetName, m_pContent}) {
        m_vecSlots.push_back(box->SigKeyUp().Connect(this, &CMailSystemGui::OnKeyUp));
        m_vecSlots.push_back(box->SigGotFocus().Connect(this, &CMailSystemGui::OnGotFocus));
        m_vecSlots.push_back(box->SigLostFocus().Connect(this, &CMailSystemGui::OnLostFocus));
    }
    m_vecSlots.push_back(m_pUpDay->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnUpDay));
    m_vecSlots.push_back(m_pDownDay->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnDownDay));
    m_vecSlots.push_back(m_pAttachSend->SigToggled().Connect(this, &CMailSystemGui::OnToggledBtnAttachSend));
    m_vecSlots.push_back(m_pAttachReq->SigToggled().Connect(this, &CMailSystemGui::OnToggledBtnAttachReq));
    m_vecSlots.push_back(m_pAttachKolda->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnAttachKolda));
    // The friend list is optional, so its handler is connected just when the control exists, and
    // the other methods test the pointer before using it.
    if ((m_pFriendList = dynamic_cast<gui::CComboBox*>(GetComponent("cbbFriendList")))) {
        if (gui::CButton* open = m_pFriendList->GetButton())
            open->SetToolTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_FRIEND_LIST"));
        m_vecSlots.push_back(m_pFriendList->SigSelected().Connect(this, &CMailSystemGui::OnSelectedFriend));
    }
    m_vecSlots.push_back(m_pSend->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnSend));
    m_vecSlots.push_back(m_pClear->SigClicked().Connect(this, &CMailSystemGui::OnClickedBtnClear));

    // Must exist before OnMoveDlgAttachItem is called below, because that method uses the slot
    // without a null test.
    m_pAttachSlot = std::make_unique<CRegularSlotGui>();
    m_pAttachSlot->Create(m_pAttachItem, kDialogId, REGULAR_SLOT_ITEM_SOB, 1);
    m_pAttachSlot->SetPosition_fromParent(0, 0);
    m_vecSlots.push_back(m_pAttachItem->SigPaint().Connect(this, &CMailSystemGui::OnPaintDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigMove().Connect(this, &CMailSystemGui::OnMoveDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigMouseDown().Connect(this, &CMailSystemGui::OnMouseDownDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigMouseUp().Connect(this, &CMailSystemGui::OnMouseUpDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigMouseEnter().Connect(this, &CMailSystemGui::OnMouseEnterDlgAttachItem));
    m_vecSlots.push_back(m_pAttachItem->SigMouseLeave().Connect(this, &CMailSystemGui::OnMouseLeaveDlgAttachItem));
    m_vecSlots.push_back(m_pAttach->SigMove().Connect(this, &CMailSystemGui::OnMoveDlgAttach));
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_surFocus.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_surFocus.SetSize(32, 32);
    m_surFocus.SetPositionfromParent(0, 0);
    m_surKoldaEffect.SetSurface(surfaces->GetSurface("MailSystem.srf", "srfBgAttachKoldaEffect"));
    m_surKoldaEffect.SetSize(129, 20);
    m_surKoldaEffect.SetPositionfromParent(0, 0);
    // A disabled attachment area is covered, just inside its frame.
    m_surAttachDisable.SetSurface(surfaces->GetSurface("MailSystem.srf", "srfAttachDisable"));
    m_surAttachDisable.SetPositionfromParent(6, -1);
    // Both move handlers are called once by hand. Until the first move signal arrives, the slot
    // icon and the three overlay surfaces would otherwise have no screen position. The arguments
    // are ignored, so zeros will do.
    OnMoveDlgAttachItem(0, 0);
    OnMoveDlgAttach(0, 0);
    return true;
}

void CMailSystemGui::OpenSendMail()
{
    if (m_pTargetName)
        m_pTargetName->SetFocus();
    // Uses the stored tab index, which must have been set by then; the cast is needed because the
    // index is kept as a signed int.
    SelectTab(static_cast<unsigned int>(m_iSendTab));
}

void CMailSystemGui::SetSendMailTargetName(const wchar_t* name)
{
    // Cuts to 16 characters, so a name of 20 loses its last four. Null is turned into an empty
    // string before any string is built from it.
    m_wstrTargetName = name ? std::wstring(name).substr(0, kNameMost) : std::wstring();
    if (const std::size_t end = m_wstrTargetName.find(L'\0'); end != std::wstring::npos)
        m_wstrTargetName.resize(end);
}

// Brings the value into range first, then updates the text and both arrows from the stored result:
// 0 becomes 1 and 15 becomes 10. Callers may pass any number but need m_pDay and the arrows to
// exist.
void CMailSystemGui::SetSendMailDay(unsigned int days)
{
    m_uiDays = std::clamp(days, kFewestDays, kMostDays);
    wchar_t text[64] = {};
    std::wstring shown;
    const SVyrFormatArg args[] = {SVyrFormatArg(m_uiDays)};
    VyrFormatText(DisplayText("DST_MAILSYSTEM_MAIL_EXPIRED_DAY"), args, shown);
    // Copies at most 63 characters into the zeroed buffer of 64, so the last element stays zero
    // and the text is terminated even if the translation is long.
    std::wcsncpy(text, shown.c_str(), std::size(text) - 1);
    m_pDay->SetText(text);
    // At 10 days the up arrow is off, at 1 day the down arrow is off, and in between both work.
    m_pUpDay->Enable(m_uiDays < kMostDays);
    m_pDownDay->Enable(m_uiDays > kFewestDays);
}

// Central place for the kolda part of the draft: it sets both toggles, the drop highlight, the
// amount, the text and the button, then the fee. The toggles are set first because RecomputeFee
// reads their down state.
void CMailSystemGui::SetSendMailKolda(bool sendKolda, bool request, std::uint32_t amount)
{
    m_pAttachSend->SetDown(sendKolda);
    m_pAttachReq->SetDown(request);
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // The player may already be carrying bag money when sending is switched on, so the highlight
    // is worked out here as well as in OnIconMoveClick.
    m_bKoldaDropEffect =
        sendKolda && moves && moves->IsPickedUp() && moves->GetSrcPlace() == static_cast<int>(PLACE_SUBBAG_KOLDA);
    m_uiKolda = amount;
    // Equal flags leave the amount without a direction, so nothing is shown and the amount button
    // is disabled. With one flag set, even an amount of 0 is shown and the button can be pressed
    // to enter one.
    if (sendKolda == request) {
        m_pAttachKoldaText->SetText(L"");
        m_pAttachKolda->Enable(false);
    } else {
        m_pAttachKolda->Enable(true);
        m_pAttachKoldaText->SetText(Logic_FormatKold(amount).c_str());
    }
    RecomputeFee();
}

void CMailSystemGui::RecomputeFee()
{
    // The buttons may not have been found yet when this runs, which counts as no direction chosen.
    const bool toggled = m_pAttachSend && m_pAttachReq && (m_pAttachSend->IsDown() || m_pAttachReq->IsDown());
    // The conditional covers the whole expression before the question mark. No item with 0 kolda
    // gives 10, even with a toggle down; 500 kolda with a toggle down gives 20; an item gives 20
    // whatever the kolda is.
    m_uiFee = m_hItem != kNoItem || (m_uiKolda != 0 && toggled) ? kAttachFee : kPlainFee;
}

// Withdraws the mail's pending change to the shown money by setting its entry to 0. Other entries
// of the adjustment info are left alone, since just index 2 is written.
void CMailSystemGui::ClearAdjustKolda()
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->GetAdjustKoldaInfo()->SetAdjustKolda(send::kMailAdjust, 0);
}

// Combines item, amount and direction into one of six types. An item with 500 kolda asked gives
// MAIL_TYPE_ITEM_KOLDA_REQ; the same item with 0 kolda is a plain item mail even when a toggle is
// down.
std::uint8_t CMailSystemGui::GetSendMailType() const
{
    const bool item = m_hItem != kNoItem;
    if (m_uiKolda == 0)
        return item ? CMailSystemMsg::MAIL_TYPE_ITEM : CMailSystemMsg::MAIL_TYPE_BASIC;
    const bool sendKolda = m_pAttachSend && m_pAttachSend->IsDown();
    const bool request = m_pAttachReq && m_pAttachReq->IsDown();
    // An amount above 0 needs exactly one direction. SetSendMailKolda can store an amount with
    // equal flags, so that state is asserted here and falls back to the basic type.
    if (sendKolda == request) {
        RWS_ASSERT(false, "SEND or REQ : SELECT FAILED");
        return CMailSystemMsg::MAIL_TYPE_BASIC;
    }
    if (sendKolda)
        return item ? CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA : CMailSystemMsg::MAIL_TYPE_KOLDA;
    return item ? CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ : CMailSystemMsg::MAIL_TYPE_KOLDA_REQ;
}

// Attaches or detaches. The bag is told through DialogEvent in both cases, so its slot can follow
// the draft. The member fields are overwritten at the end because the detach branch still needs
// the old serial and place.
void CMailSystemGui::SetSendMailItem(std::uint32_t item, std::uint8_t container, std::uint8_t slot, std::uint8_t count)
{
    if (item == kNoItem) {
        // Clearing an already empty place must not send a release event, as there is no bag slot
        // to name. This matters because ClearSendMail comes through here whether or not an item is
        // attached.
        if (m_hItem != kNoItem)
            CVyrEventGenerator::DialogEvent(2, 33, 2, Logic_ConvertContainerTypeToBagIdx(m_byItemPlace), m_byItemPos,
                                            m_hItem, 0xFFFFFFFF);
        m_pAttachItem->SetToolTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_NOT_ATTACH"));
        m_pAttachSlot->Clear();
    } else {
        CQelSobItemAttr* attr = send::ItemAttr(item);
        // An item without a table entry counts as unidentified. It skips the trade checks below,
        // which are made on identified items alone.
        const bool identified = attr && attr->GetItemTbl();
        // All four permissions are required: sale, trade between players, and storing in the
        // warehouse and the common warehouse. Missing a single one rejects the item with a
        // message, before anything has been changed.
        if (identified && !(Logic_IsCanSellItem(attr) && Logic_IsCanUserTradeItem(attr) &&
                            Logic_IsCanSaveWarehouse(attr) && Logic_IsCanSaveCommonWarehouse(attr))) {
            CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_ATTACH_ITEM_NOT);
            return;
        }
        // Unidentified items are drawn by a different slot type, which keeps the real item out of
        // the icon.
        const eREGULAR_SLOT_TYPE type = identified ? REGULAR_SLOT_ITEM_SOB : REGULAR_SLOT_CAPSULE_2;
        // The slot is emptied before its type changes, so an icon set under the old type does not
        // remain under the new one. With an unchanged type neither step is needed.
        if (m_pAttachSlot->GetSerialType() != type) {
            m_pAttachSlot->Clear();
            m_pAttachSlot->SetSerialType(type);
        }
        m_bItemIdentified = identified;
        CVyrEventGenerator::DialogEvent(1, 33, 2, Logic_ConvertContainerTypeToBagIdx(container), slot, item,
                                        0xFFFFFFFF);
        m_pAttachItem->SetToolTip(std::wstring());
        m_pAttachSlot->SetIcon(item, count);
        // The item now belongs to the draft, so a drag still in progress ends here. This also
        // covers items attached without a drag.
        if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
            moves->IconMoveEnd();
    }
    // For a detach these become kNoItem, 0 and 0. The fee is worked out after the assignment,
    // since RecomputeFee reads m_hItem.
    m_hItem = item;
    m_byItemPlace = container;
    m_byItemPos = slot;
    RecomputeFee();
}

void CMailSystemGui::RegisterAttachment(std::uint32_t item, std::uint8_t slot)
{
    // The checks run from the tabs onward, so m_pAttach is reached just when the send tab is
    // selected. An item already attached is kept and the new one is ignored.
    if (!m_pTabs || m_pTabs->GetSelectedButtonIndex() != m_iSendTab || m_hItem != kNoItem || !m_pAttach->IsEnabled())
        return;
    CQelSobItemAttr* attr = send::ItemAttr(item);
    if (!attr)
        return;
    SelectTab(1);
    // The container is looked up from the serial, while the slot comes from the caller. The full
    // stack count is passed, matching the whole-stack rule of the drag path.
    SetSendMailItem(item, Logic_WhichBagHasItem(item), slot, attr->m_byStackCount);
}

// Drawing order is layering: the icon first, the hover frame over it, and the disabled cover and
// money highlight on top.
void CMailSystemGui::OnPaintDlgAttachItem()
{
    if (m_pAttachSlot)
        m_pAttachSlot->Paint(false);
    if (m_bHover)
        m_surFocus.Render();
    OnPaintPostDlgAttach();
}

// Called at the end of OnPaintDlgAttachItem, so these overlays appear when the item area is
// painted. The cover shows for a disabled area and the highlight follows m_bKoldaDropEffect,
// independently of each other.
void CMailSystemGui::OnPaintPostDlgAttach()
{
    if (m_pAttach && !m_pAttach->IsEnabled())
        m_surAttachDisable.Render();
    if (m_bKoldaDropEffect)
        m_surKoldaEffect.Render();
}

// The offsets of the signal are ignored and the position is read back from the component. That is
// why CreateSendMail can call it with zeros.
void CMailSystemGui::OnMoveDlgAttachItem(int, int)
{
    const CRectangle at = m_pAttachItem->GetScreenRect();
    m_pAttachSlot->SetParentPosition(at.left, at.top);
    m_surFocus.SetPositionbyParent(at.left, at.top);
}

// Moves two surfaces with different anchors: the cover follows the whole attachment area, the
// highlight follows the amount button.
void CMailSystemGui::OnMoveDlgAttach(int, int)
{
    if (m_pAttach) {
        const CRectangle area = m_pAttach->GetScreenRect();
        m_surAttachDisable.SetPositionbyParent(area.left, area.top);
    }
    if (!m_pAttachKolda)
        return;
    const CRectangle at = m_pAttachKolda->GetScreenRect();
    m_surKoldaEffect.SetPositionbyParent(at.left, at.top);
}

// The hover flag is set before the early return, so an empty slot still gets its focus frame,
// while the info window needs an attached item.
void CMailSystemGui::OnMouseEnterDlgAttachItem(gui::CComponent*)
{
    m_bHover = true;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || m_hItem == kNoItem || !m_pAttachSlot)
        return;
    const CRectangle at = m_pAttachItem->GetScreenRect();
    // The unidentified state passes null instead of the item, so the info window receives no
    // details to display.
    if (m_bItemIdentified)
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, at.left, at.top, m_pAttachSlot->GetSobItem(),
                             kDialogId);
    else
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, at.left, at.top, nullptr,
                             kDialogId);
}

void CMailSystemGui::OnMouseLeaveDlgAttachItem(gui::CComponent*)
{
    m_bHover = false;
    // The info window is shared by several dialogs. It is hidden just when this dialog asked for
    // it, otherwise a window opened by another one would vanish.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr, 255);
}

// Two boxes make a cycle, so the same key goes forward and back. Acting on release rather than
// press gives one move per keystroke.
void CMailSystemGui::OnKeyUp(gui::CComponent* component, CInputDevice*, const CKey& key)
{
    if (key.m_nCode != send::kTabKey)
        return;
    if (component == m_pTargetName)
        m_pContent->SetFocus();
    else if (component == m_pContent)
        m_pTargetName->SetFocus();
}

void CMailSystemGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

void CMailSystemGui::OnIconMoveClick(bool started)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // Follows each pick-up or drop of an icon: the light is on for bag money with sending chosen
    // and goes off on any other click. IsPickedUp is not asked here, as the caller's flag says
    // whether a move started.
    m_bKoldaDropEffect = started && m_pAttachSend && m_pAttachSend->IsDown() && moves &&
                         moves->GetSrcPlace() == static_cast<int>(PLACE_SUBBAG_KOLDA);
}

// Captures the mouse so that the release comes back to this area even if the pointer has left it
// by then. OnMouseUpDlgAttachItem gives the capture back.
void CMailSystemGui::OnMouseDownDlgAttachItem(const CKey&)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (moves && moves->IsPickedUp())
        m_pAttachItem->CaptureMouse();
}

void CMailSystemGui::OnMouseUpDlgAttachItem(const CKey& key)
{
    // Released before any early return, otherwise a release outside the slot would leave the mouse
    // captured by this area.
    m_pAttachItem->ReleaseMouse();
    if (!m_pAttachSlot->PtInRect(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)))
        return;
    // A right click inside the slot detaches the item. The info window is closed as well, because
    // it may still describe the item just removed.
    if (key.m_nID == send::kRightButton) {
        SetSendMailItem(kNoItem, 0, 0, 0);
        if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
            info->ShowInfoWindow(0, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr, 255);
        return;
    }
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // A drop counts for the left button, with an icon in hand that came from a bag and has a
    // serial, and with the place still empty. To replace an item the player first has to remove
    // the old one.
    if (key.m_nID != send::kLeftButton || !moves || !moves->IsPickedUp() ||
        moves->GetSrcPlace() != send::kDragFromBag || m_hItem != kNoItem || moves->GetSrcSerial() == kNoItem)
        return;
    const std::uint32_t item = moves->GetSrcSerial();
    CQelSobItemAttr* attr = send::ItemAttr(item);
    // Only a whole stack goes into a mail.
    if (!attr || moves->GetSrcStackCount() != attr->m_byStackCount)
        return;
    // The stack count equals the item's full count here, so the narrowing cast keeps the value
    // that m_byStackCount already held.
    SetSendMailItem(item, Logic_WhichBagHasItem(item), static_cast<std::uint8_t>(moves->GetSrcSlotIdx()),
                    static_cast<std::uint8_t>(moves->GetSrcStackCount()));
}

void CMailSystemGui::OnSelectedFriend(int)
{
    // The signal's index is not used. The list is asked for its selection, and a negative index
    // means nothing is selected, so the typed name stays.
    if (m_pFriendList && m_pTargetName && m_pFriendList->GetSelectedItemIndex() >= 0)
        m_pTargetName->SetText(m_pFriendList->GetSelectedItemText().c_str());
}

// Resets the draft through the same setters the controls use, so bag events, texts and button
// states follow. The null tests allow a call before the page was created, when the pointers are
// still null.
void CMailSystemGui::ClearSendMail()
{
    SetSendMailTargetName(nullptr);
    // Selecting a row can reach OnSelectedFriend, which writes that friend into the name box. The
    // box is therefore cleared after this step, not before it. An empty list has no row 0 to
    // select.
    if (m_pFriendList && m_pFriendList->GetListBox()->GetItemCount() > 0)
        m_pFriendList->SelectItem(0, true);
    if (m_pTargetName)
        m_pTargetName->Clear();
    if (m_pContent)
        m_pContent->Clear();
    if (m_pDay)
        SetSendMailDay(kMostDays);
    // Detaching also releases the bag slot of an attached item. The slot is tested because
    // SetSendMailItem uses it directly.
    if (m_pAttachSlot)
        SetSendMailItem(kNoItem, 0, 0, 0);
    if (m_pAttachSend)
        SetSendMailKolda(false, false, 0);
    // The setter above resets the draft amount but not the money shown as spent, so the adjustment
    // is withdrawn separately.
    ClearAdjustKolda();
    RecomputeFee();
    // Writes (0/128) directly rather than relying on the input box to signal the change when it is
    // cleared.
    OnCharChangedIpbMailContent(0);
    if (m_pDelete)
        m_pDelete->Enable(false);
}

void CMailSystemGui::OnClickedBtnUpDay(gui::CComponent*)
{
    // With 9 days the test 9 <= 9 holds and the result is 10; at 10 nothing happens. The arrow is
    // disabled at the limit too, so this is a second guard.
    if (m_uiDays <= kMostDays - 1)
        SetSendMailDay(m_uiDays + 1);
}

void CMailSystemGui::OnClickedBtnDownDay(gui::CComponent*)
{
    // Stops at 1, so the unsigned subtraction cannot go below the range.
    if (m_uiDays > kFewestDays)
        SetSendMailDay(m_uiDays - 1);
}

// Choosing one direction switches the other off, and releasing the button leaves none. The amount
// goes back to 0 either way, so a sum entered for asking is not carried over to sending, and the
// pending money change has to go with it.
void CMailSystemGui::OnToggledBtnAttachSend(gui::CComponent*, bool down)
{
    SetSendMailKolda(down, false, 0);
    ClearAdjustKolda();
}

void CMailSystemGui::OnToggledBtnAttachReq(gui::CComponent*, bool down)
{
    // Mirror of the send toggle: the down state goes into the second flag and sending is cleared.
    SetSendMailKolda(false, down, 0);
    ClearAdjustKolda();
}

void CMailSystemGui::OnClickedBtnAttachKolda(gui::CComponent*)
{
    const bool sendKolda = m_pAttachSend->IsDown();
    const bool request = m_pAttachReq->IsDown();
    // An amount means nothing without a direction, so the player is asked to pick one and no popup
    // opens.
    if (!sendKolda && !request) {
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_SELECT_REQ_OR_SEND);
        return;
    }
    // Bag money dragged onto the amount drops on the mail's money place, which lowers the shown money.
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // The drop is accepted for sending alone, since asked money does not come from the player's
    // bag. The source of the carried icon is not tested here; it is handed to the icon move
    // manager with the mail's money place as target.
    if (sendKolda && !request && moves && moves->IsPickedUp()) {
        moves->IconMovePutDown(PLACE_MAILSYSTEM_KOLDA, 0xFFFFFFFF, 0xFFFFFFFF);
        return;
    }
    CMailSystemMsg::MsgSay(CMailSystemMsg::SAY_ATTACH_KOLDA, Logic_FormatKold(CMailSystemMsg::kLargestKolda));
    const CRectangle at = m_pAttachKolda->GetScreenRect();
    // The popup gets the request flag and the largest allowed sum as its limit. It is placed 104
    // pixels left of the amount button, so a button at x 300 puts it at 196.
    CVyrEventGenerator::CalcPopupShow(1, request ? 1 : 0, kKoldaPopup, at.left - 104, at.top,
                                      CMailSystemMsg::kLargestKolda, false);
}

// Checks the draft and opens a confirmation box; no request is sent from here. The checks stop at
// the first problem, in the order recipient, text, filter, so the player sees one message at a
// time.
void CMailSystemGui::OnClickedBtnSend(gui::CComponent*)
{
    // A direction with no amount is dropped, so the buttons on screen agree with the mail type,
    // which ignores the toggles at 0 kolda.
    if (m_uiKolda == 0) {
        SetSendMailKolda(false, false, 0);
        ClearAdjustKolda();
    }
    // GetText may return null, and building a string from null is undefined, so null is treated as
    // empty text.
    const std::wstring to = m_pTargetName->GetText() ? m_pTargetName->GetText() : L"";
    const std::wstring text = m_pContent->GetText() ? m_pContent->GetText() : L"";
    if (to.empty()) {
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_PLEASE_TARGETNAME);
        return;
    }
    if (text.empty()) {
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_PLEASE_MAILCONTENT);
        return;
    }
    // Without a filter manager the text goes on unfiltered. The text is tested, not the
    // recipient's name.
    if (CFilterManager* filter = CFilterManager::GetInstance(); filter && filter->IsSlang(text)) {
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_MAIL_CONTENT_SLANGDER);
        return;
    }
    const std::wstring fee = Logic_FormatKold(m_uiFee);
    const std::wstring kolda = Logic_FormatKold(m_uiKolda);
    std::wstring item;
    if (m_hItem != kNoItem) {
        CQelSobItemAttr* attr = send::ItemAttr(m_hItem);
        // The real name is used for an identified item whose attributes can still be found.
        // Otherwise the neutral wording is shown, which also covers an item object that is no
        // longer there.
        item = m_bItemIdentified && attr ? CMailSystemMsg::GetItemName(attr->m_uiTblidx)
                                         : DisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM");
    }
    // Each type has its own box because the arguments differ: the fee is always first, then the
    // item name if there is one, then the kolda sum.
    switch (GetSendMailType()) {
    case CMailSystemMsg::MAIL_TYPE_BASIC: CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_SEND_BASIC, fee); break;
    case CMailSystemMsg::MAIL_TYPE_ITEM: CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_SEND_ITEM, fee, item); break;
    case CMailSystemMsg::MAIL_TYPE_KOLDA: CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_SEND_KOLDA, fee, kolda); break;
    case CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA:
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_SEND_ITEM_KOLDA, fee, item, kolda);
        break;
    case CMailSystemMsg::MAIL_TYPE_ITEM_KOLDA_REQ:
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_SEND_ITEM_KOLDA_REQ, fee, item, kolda);
        break;
    case CMailSystemMsg::MAIL_TYPE_KOLDA_REQ:
        CMailSystemMsg::MsgBox(CMailSystemMsg::BOX_SEND_KOLDA_REQ, fee, kolda);
        break;
    default: break;
    }
}

void CMailSystemGui::OnClickedBtnClear(gui::CComponent*)
{
    ClearSendMail();
}

// Runs from the content box signal and also from ClearSendMail, where the counter may not exist
// yet.
void CMailSystemGui::OnCharChangedIpbMailContent(int length)
{
    if (!m_pCounter)
        return;
    wchar_t text[32];
    // Both values are cast to unsigned to match %u, and a negative length is raised to 0 first,
    // since the cast would turn -1 into a huge number. A text of 5 characters shows (5/128).
    std::swprintf(text, std::size(text), L"(%u/%u)", static_cast<unsigned int>(std::max(length, 0)),
                  static_cast<unsigned int>(kContentMost));
    m_pCounter->SetText(text);
    // The box already stops at 128, so equality is the case that tells the player the limit is
    // reached; 127 stays silent.
    if (length >= kContentMost)
        CAlarmManager::GetInstance()->AlarmMessage("DST_MAILSYSTEM_MSG_MAIL_CONTENT_BUFFEROVER");
}

// Raises the client-wide typing flag, and OnLostFocus lowers it again. Both must stay connected to
// both boxes, or the flag would no longer match the focus.
void CMailSystemGui::OnGotFocus()
{
    send::SetTextFocus(1);
}

void CMailSystemGui::OnLostFocus()
{
    send::SetTextFocus(0);
}
