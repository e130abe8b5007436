/*
 * Runs the dungeon entry panel: a message from the NPC stores its serial and opens the dialog
 * through the dialog manager, and the enter button sends that serial together with the serial of
 * the coupon held, if there is one. A coupon arrives by a registration event or by a drag dropped
 * on the item panel, and both routes end in SetItem, which checks it, locks its bag icon and
 * updates the stage text. Serial, place and position of the coupon are shared state:
 * ReleaseShownItem reads them to unlock the bag icon, so it has to run before they are cleared or
 * overwritten. Opening and closing both go through SwitchDialog, which drops the coupon either
 * way.
 */
#include "VyrClient/Client/Main/ui/event/CQWXJBoardGui.h"

#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/text/VyrTextFormat.h"

namespace cqwxjboard_detail {

constexpr unsigned int kPriority = 0x8000;
constexpr unsigned int kMainPriority = 0x7FFF;
// Offsets from the dialog's top left corner. OnMove supplies the corner for the first pair, but
// places the focus picture straight from the item panel's screen rectangle.
constexpr int kNeedItemX = 77, kNeedItemY = 217;
constexpr int kFocusX = 114, kFocusY = 245;
// HandleEvents receives the close and refused types; ItemIcon sends the lock and unlock types to
// the bag.
constexpr std::int32_t kDialogClose = 0, kDialogLock = 1, kDialogUnlock = 2, kDialogRefused = 7;
constexpr int kBoardSource = 46, kBagPlace = 2;
constexpr unsigned int kSlotFlags = 1;

// Create links and Destroy unlinks from this one table, so an id added here is covered at both
// ends but still needs its own branch in HandleEvents.
RWS::CEventId* const kMessages[] = {&g_EventNPCDialogOpen, &g_EventDialog, &g_EventRegQWXJCouponItem};

// Falls back to an empty surface when a manager is missing, so Create can pass the result on
// unchecked.
gui::CSurface PageSurface(const char* page, const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// Callers pass the container type as they hold it; the event carries a bag index instead, so the
// conversion is done here for lock and unlock alike.
void ItemIcon(int type, std::uint8_t place, std::uint8_t pos, std::uint32_t serial)
{
    CVyrEventGenerator::DialogEvent(type, kBoardSource, kBagPlace, Logic_ConvertContainerTypeToBagIdx(place), pos,
                                    serial, 0xFFFFFFFF);
}

} // namespace cqwxjboard_detail

using namespace cqwxjboard_detail;

CQWXJBoardGui::CQWXJBoardGui(const char* name) : CQelPLGui(name) {}

CQWXJBoardGui::~CQWXJBoardGui() = default;

int CQWXJBoardGui::Create()
{
    if (!CQelPLGui::Create("gui\\QWXJBoardGui.rsr", "gui\\QWXJBoardGui.srf", "gui\\QWXJBoardGui.frm"))
        return 0;
    // The components have to exist before they can be looked up by name. Each cast gives null for
    // a widget of another type, which the check below turns into a failed Create before any signal
    // or message is linked.
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_psttTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("sttTitle"));
    m_pstbQWXJSetup = dynamic_cast<gui::CStaticBox*>(GetComponent("stbQWXJSetup"));
    m_phbxExplain = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxExplain"));
    m_ppnlAttachItem = dynamic_cast<gui::CPanel*>(GetComponent("pnlAttachItem"));
    m_pstbBarText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBarText"));
    m_ppnlBar = dynamic_cast<gui::CPanel*>(GetComponent("pnlBar"));
    m_pbtnRequestPartyMatching = dynamic_cast<gui::CButton*>(GetComponent("btnRequestPartyMatching"));
    m_pbtnDirectEnter = dynamic_cast<gui::CButton*>(GetComponent("btnDirectEnter"));
    m_pbtnCancel = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    if (!m_pRoot || !m_psttTitle || !m_pstbQWXJSetup || !m_phbxExplain || !m_ppnlAttachItem || !m_pstbBarText ||
        !m_pbtnRequestPartyMatching || !m_pbtnDirectEnter || !m_pbtnCancel)
        return 0;
    m_psttTitle->SetText(DisplayText("DST_QWXJ_BOARD_SETUP").c_str());
    m_pstbQWXJSetup->SetText(DisplayText("DST_QWXJ_BOARD_CHALLEGNE").c_str());
    // The named string keeps the buffer alive for the call, and its size is a count of wide
    // characters, not bytes.
    const std::wstring explain = DisplayText("DST_QWXJ_BOARD_EXPLAIN");
    m_phbxExplain->SetHtmlFromMemory(explain.c_str(), static_cast<int>(explain.size()));
    m_pbtnRequestPartyMatching->SetText(DisplayText("DST_PARTY_MATCHING_REGIST").c_str());
    m_pbtnDirectEnter->SetText(DisplayText("DST_DUNGEON_DIRECT_ENTER").c_str());
    m_pbtnCancel->SetText(DisplayText("DST_LOBBY_CANCLE2").c_str());

    m_srfNeedItem.SetSurface(PageSurface("QWXJBoardGui.srf", "srfNeedItem"));
    m_srfNeedItem.SetPositionfromParent(kNeedItemX, kNeedItemY);
    m_srfFocusEffect.SetSurface(PageSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_srfFocusEffect.SetPositionfromParent(kFocusX, kFocusY);

    // The connection handles are kept so that Destroy can drop them all with one clear.
    m_vecSlots.push_back(
        m_pbtnRequestPartyMatching->SigClicked().Connect(this, &CQWXJBoardGui::OnClickedBtnPartyMatching));
    m_vecSlots.push_back(m_pbtnDirectEnter->SigClicked().Connect(this, &CQWXJBoardGui::OnClickedBtnEnter));
    m_vecSlots.push_back(m_pbtnCancel->SigClicked().Connect(this, &CQWXJBoardGui::OnClickedBtnCancel));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQWXJBoardGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQWXJBoardGui::OnPaint));
    m_vecSlots.push_back(m_ppnlAttachItem->SigMouseEnter().Connect(this, &CQWXJBoardGui::OnMouseEnterItem));
    m_vecSlots.push_back(m_ppnlAttachItem->SigMouseLeave().Connect(this, &CQWXJBoardGui::OnMouseLeaveItem));
    m_vecSlots.push_back(m_ppnlAttachItem->SigMouseDown().Connect(this, &CQWXJBoardGui::OnMouseDownAttachItem));
    m_vecSlots.push_back(m_ppnlAttachItem->SigMouseUp().Connect(this, &CQWXJBoardGui::OnMouseUpAttachItem));
    m_pRoot->SetPriority(kMainPriority);
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, kPriority);
    // Without a coupon the party starts from stage 1, so this is the resting text here, in
    // SwitchDialog and after the coupon is taken out.
    SetBarText(1);
    Show(false);
    return 1;
}

void CQWXJBoardGui::Destroy()
{
    // Messages are unlinked first and the signal connections dropped before the components go, so
    // that no handler runs on widgets already destroyed.
    for (RWS::CEventId* id : kMessages)
        UnLinkMsg(*id);
    if (m_bSlotMade)
        m_slotItem.Destroy();
    m_bSlotMade = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// The info window is shared by the dialogs. Checking who asked for it keeps this one from closing
// a tooltip that another dialog has put up since.
void CQWXJBoardGui::HideOwnTooltip()
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    if (tips && tips->GetRequestGui() == kDialogId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// Goes through the manager and not through Show(false), because HandleEvents asks the manager
// whether the dialog is open before it accepts an NPC.
void CQWXJBoardGui::Close()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

// The unlock event needs the old place and position, so the fields are left for the caller to
// clear or overwrite. A second call without that would send the unlock again.
void CQWXJBoardGui::ReleaseShownItem()
{
    if (m_uiItemSerial == kNone)
        return;
    ItemIcon(kDialogUnlock, m_byItemPlace, m_byItemPos, m_uiItemSerial);
    if (m_bSlotMade)
        m_slotItem.Clear();
}

// Resets the fields only. Called before ReleaseShownItem, it would make that method return early
// and leave the bag icon locked.
void CQWXJBoardGui::ClearItem()
{
    m_uiItemSerial = kNone;
    m_byItemPlace = 0xFF;
    m_byItemPos = 0xFF;
}

// The coupon is dropped on opening as well as on closing, so the panel starts empty. The NPC
// serial is reset on closing only, since HandleEvents has stored it just before the open.
int CQWXJBoardGui::SwitchDialog(bool open)
{
    // The arguments are ignored; the call recomputes the picture positions from the current screen
    // rectangles before the first paint.
    if (open)
        OnMove(0, 0);
    Show(open);
    ReleaseShownItem();
    SetBarText(1);
    ClearItem();
    if (open)
        return 1;
    HideOwnTooltip();
    m_bFocus = false;
    m_hNPCSerial = kNone;
    Logic_CancelNpcFacing();
    return 1;
}

void CQWXJBoardGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // An open request that arrives while the dialog is up is ignored, so the NPC serial in use
        // is not replaced.
        if (open->eDialog != kDialogId || !dialogs || dialogs->IsOpenDialog(kDialogId))
            return;
        m_hNPCSerial = open->hSerial;
        dialogs->OpenDialog(kDialogId, open->hSerial, 1);
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        // This event type serves other dialogs too, so it is filtered by destination first.
        if (dialog->iDestDialog != kDialogId)
            return;
        if (dialog->iType == kDialogClose) {
            Close();
        } else if (dialog->iType == kDialogRefused) {
            Logic_CancelNpcFacing();
            Close();
        }
    } else if (msg.Id == g_EventRegQWXJCouponItem) {
        // The event reuses the mail attachment struct. It carries no bag, so that is looked up
        // from the serial, and the slot is cut to its low byte: 0x0103 becomes 3.
        const auto* item = static_cast<const SVyrEventRegMailAttachItem*>(msg.pData);
        SetItem(item->uiSerial, Logic_WhichBagHasItem(item->uiSerial), static_cast<std::uint8_t>(item->uiSlot & 0xFF));
    }
}

// The new item is checked before anything changes, so a refused one leaves the present coupon in
// place. Passing kNone takes the coupon out and returns the text to stage 1.
void CQWXJBoardGui::SetItem(std::uint32_t serial, std::uint8_t place, std::uint8_t pos)
{
    int stage = 1;
    if (serial != kNone) {
        CQelSobItemAttr* attr = Logic_GetItemSobAttrFromSobSerial(serial);
        // A serial without an attribute gives a null record and ends in the same alarm as an item
        // of the wrong type.
        const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
        if (!record || record->byItem_Type != kCouponType) {
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->AlarmMessage("DST_QWXJ_BOARD_INAVLID_ITEM");
            return;
        }
        // Unlocking comes before locking for the case where the same coupon is set again: unlock
        // then lock leaves its icon locked, while the other order would leave it free.
        ReleaseShownItem();
        ItemIcon(kDialogLock, place, pos, serial);
        // The slot widget is made at the first coupon and reused after that; later removals only
        // empty it.
        if (!m_bSlotMade) {
            m_slotItem.Create(m_ppnlAttachItem, kDialogId, REGULAR_SLOT_ITEM_SOB, kSlotFlags);
            m_bSlotMade = true;
        }
        m_slotItem.SetPosition_fromParent(0, 0);
        const CRectangle at = m_ppnlAttachItem->GetScreenRect();
        m_slotItem.SetParentPosition(at.left, at.top);
        m_slotItem.SetIcon(serial, attr->m_byStackCount);
        // The coupon's table record names the first stage: a value of 31 here puts 31 into the bar
        // text.
        stage = static_cast<int>(record->dwContents_Tblidx);
    } else {
        ReleaseShownItem();
    }
    SetBarText(stage);
    // Written last, because ReleaseShownItem above still had to read the previous coupon's values.
    m_uiItemSerial = serial;
    m_byItemPlace = serial == kNone ? 0xFF : place;
    m_byItemPos = serial == kNone ? 0xFF : pos;
}

void CQWXJBoardGui::SetBarText(int stage)
{
    if (!m_pstbBarText)
        return;
    const std::vector<SVyrFormatArg> args{SVyrFormatArg(stage)};
    std::wstring line;
    VyrFormatText(DisplayText("DST_QWXJ_BOARD_YOU_CAN_ENTER_QWXJ"), args, line);
    m_pstbBarText->SetText(line.c_str());
}

void CQWXJBoardGui::ShowItemInfoWindow(bool show)
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    // With no coupon or no info window manager the call falls through to hiding, so a stale
    // tooltip does not stay up. The dialog id passed along is what HideOwnTooltip later compares.
    if (show && m_uiItemSerial != kNone && tips && m_ppnlAttachItem) {
        const CRectangle at = m_ppnlAttachItem->GetScreenRect();
        tips->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, at.left, at.top,
                             CQelSobManager::Find(m_uiItemSerial), kDialogId);
        return;
    }
    HideOwnTooltip();
}

void CQWXJBoardGui::OnClickedBtnPartyMatching(gui::CComponent*) {}

void CQWXJBoardGui::OnClickedBtnEnter(gui::CComponent*)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    // Without a coupon the item serial sent is kNone. A missing packet generator and a failed send
    // raise the same alarm, and the dialog stays open after a successful send until a message
    // closes it.
    if (!game || game->SendBattleDungeonEnterReq(m_hNPCSerial, m_uiItemSerial) == ESendResult::Failed)
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
}

void CQWXJBoardGui::OnClickedBtnCancel(gui::CComponent*)
{
    Close();
}

void CQWXJBoardGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle dialog = m_pRoot->GetScreenRect();
    m_srfNeedItem.SetPositionbyParent(dialog.left, dialog.top);
    const CRectangle panel = m_ppnlAttachItem->GetScreenRect();
    if (m_bSlotMade)
        m_slotItem.SetParentPosition(panel.left, panel.top);
    // Absolute screen coordinates, two pixels up and left of the panel: a panel at 300, 400 puts
    // the frame at 298, 398.
    m_srfFocusEffect.SetPosition(panel.left - 2, panel.top - 2);
}

void CQWXJBoardGui::OnPaint()
{
    // Later calls draw on top: the background picture, then the coupon, then the focus frame.
    m_srfNeedItem.Render();
    // The slot widget outlives the coupon, so the serial decides whether there is an icon to draw.
    if (m_bSlotMade && m_uiItemSerial != kNone)
        m_slotItem.Paint(false);
    if (m_bFocus)
        m_srfFocusEffect.Render();
}

void CQWXJBoardGui::OnMouseEnterItem(gui::CComponent*)
{
    m_bFocus = true;
    ShowItemInfoWindow(true);
}

void CQWXJBoardGui::OnMouseLeaveItem(gui::CComponent*)
{
    m_bFocus = false;
    HideOwnTooltip();
}

void CQWXJBoardGui::OnMouseDownAttachItem(const CKey&)
{
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    // The mouse is captured only while an icon is being carried, so that the release which drops
    // it is delivered to this panel.
    if (icons && icons->IsPickedUp())
        m_ppnlAttachItem->CaptureMouse();
}

void CQWXJBoardGui::OnMouseUpAttachItem(const CKey& key)
{
    // Done ahead of every return, so the capture cannot outlast the click.
    m_ppnlAttachItem->ReleaseMouse();
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    if (!icons)
        return;
    // Key id 1 takes the coupon out: its bag icon is unlocked while the fields are still set, and
    // only then are they cleared. Any drag under way ends too.
    if (key.m_nID == 1) {
        ReleaseShownItem();
        SetBarText(1);
        ClearItem();
        m_bFocus = false;
        HideOwnTooltip();
        icons->IconMoveEnd();
        return;
    }
    if (key.m_nID != 0) {
        icons->IconMoveEnd();
        return;
    }
    // Only a whole stack dragged from a bag is taken; anything else keeps its drag.
    if (icons->IsPickedUp() ? icons->GetSrcPlace() != static_cast<std::uint32_t>(kBagPlace)
                            : icons->GetSrcPlace() == static_cast<std::uint32_t>(kBagPlace))
        return;
    const std::uint32_t serial = icons->GetSrcSerial();
    // A coupon already in place is not swapped by a drop; the drag simply ends.
    if (m_uiItemSerial == kNone && serial != CIconMoveManager::INVALID_SERIAL) {
        CQelSobItemAttr* attr = Logic_GetItemSobAttrFromSobSerial(serial);
        // Compares the dragged count with the whole stack: 3 taken from a stack of 5 is not
        // accepted. The coupon type is left for SetItem to check.
        if (attr && icons->GetSrcStackCount() == attr->m_byStackCount)
            SetItem(serial, Logic_WhichBagHasItem(serial), static_cast<std::uint8_t>(icons->GetSrcSlotIdx()));
    }
    icons->IconMoveEnd();
}
