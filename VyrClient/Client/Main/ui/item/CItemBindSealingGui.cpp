// The sealing dialog: its three slots, the coins the item needs against the
// coins in the slot, the armed seal button and the sealed state's arrival.
#include "VyrClient/Client/Main/ui/item/CItemBindSealingGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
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
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemTable.h"

#include <string>

namespace citembindsealinggui_detail {

// Lock() passes these numbers with each lock or unlock event. kPlaceBag has a second use: the
// mouse-up handlers compare a drag's source place with it and take items from there only.
constexpr int kPlaceThisDialog = 35;
constexpr int kPlaceBag = 2;
constexpr int kLock = 1, kUnlock = 2;
constexpr std::uint8_t kSealCoinType = 87;
constexpr int kFlashOffsetX = -34, kFlashOffsetY = -36, kFlashSize = 100;

// One table serves both Create() and Destroy(), so a message added here is linked and unlinked
// together. It also needs its own branch in HandleEvents().
RWS::CEventId* const kMessages[] = {&g_EventRegBindSealingAttachItem, &g_EventSobItemRestrictionUpdate};

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Gives null for kNoSerial, for a serial the object manager doesn't find and for an object that
// isn't an item, because dynamic_cast turns a null or foreign pointer into null. Callers need just
// one test.
CQelSobItem* Item(std::uint32_t serial)
{
    return serial == CItemBindSealingGui::kNoSerial ? nullptr
                                                    : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

// A null item, a missing attribute or a missing table record all come out as null, which lets
// IsCoin() take the result of a failed lookup and answer false.
const sITEM_TBLDAT* Record(const CQelSobItem* item)
{
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    return attr ? attr->GetItemTbl() : nullptr;
}

bool IsCoin(const CQelSobItem* item)
{
    const sITEM_TBLDAT* record = Record(item);
    return record && record->byItem_Type == kSealCoinType;
}

bool Holds(const CRegularSlotGui& slot)
{
    return slot.GetSerial() != CRegularSlotGui::INVALID_SERIAL;
}

// Folds "no manager" and "nothing picked up" into one null, so a non-null result means a drag is
// under way.
CIconMoveManager* Drag()
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    return drag && drag->IsPickedUp() ? drag : nullptr;
}

void EndDrag()
{
    if (CIconMoveManager* drag = Drag())
        drag->IconMoveEnd();
}

// The info window is shared between dialogs. Checking who requested it keeps this dialog from
// closing a window that another one has opened.
void HideOwnInfo()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == CItemBindSealingGui::kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

void ReleaseCapture()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (guis && guis->GetGuiManager())
        guis->GetGuiManager()->GuiReleaseMouse();
}

} // namespace citembindsealinggui_detail

namespace sealing = citembindsealinggui_detail;

CItemBindSealingGui::CItemBindSealingGui(const char* name) : CQelPLGui(name) {}

CItemBindSealingGui::~CItemBindSealingGui() = default;

// Builds the dialog in a fixed order: components are looked up and checked, signals and messages
// are connected, slots are created on their panels, and the state is reset last. The reset has to
// come after the slots exist because UnsetItems() asks each of them whether it holds something.
bool CItemBindSealingGui::Create()
{
    if (!CQelPLGui::Create("gui\\ItemBindSealingGui.rsr", "gui\\ItemBindSealingGui.srf", "gui\\ItemBindSealingGui.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pDlgMain = GetComponent("dlgMain");
    m_pRoot = m_pDlgMain;
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pSeal = dynamic_cast<gui::CButton*>(GetComponent("btnSealing"));
    m_pItemPanel = GetComponent("pnlItemSlot");
    m_pCoinPanel = GetComponent("pnlCardSlot");
    m_pSealedPanel = GetComponent("pnlItemSealedSlot");
    m_pNeedCoin = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNeedCoinText"));
    m_pCardCoin = dynamic_cast<gui::CStaticBox*>(GetComponent("stbCardCoinText"));
    // Everything tested here is used later without a further check, so one absent control fails
    // the creation. The caption boxes below are optional by contrast: a missing one is skipped.
    if (!m_pDlgMain || !m_pExit || !m_pSeal || !m_pItemPanel || !m_pCoinPanel || !m_pSealedPanel || !m_pNeedCoin ||
        !m_pCardCoin)
        return false;
    m_pDlgMain->SetPriority(0x7FFF);
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CItemBindSealingGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pSeal->SigClicked().Connect(this, &CItemBindSealingGui::OnClickedBtnSeal));
    const std::pair<const char*, const char*> captions[] = {{"stbTitle", "DST_SEALING_TITLE"},
                                                            {"stbItemTitleText", "DST_REVERTED_ITEM"},
                                                            {"stbItemDescText", "DST_SET_REVERTED_ITEM"},
                                                            {"stbCardTitleText", "DST_COIN"},
                                                            {"stbCardDescText", "DST_SET_COIN"},
                                                            {"stbMatchNotice", "DST_SEALING_RULE_NOTICE"}};
    for (const auto& [name, key] : captions)
        if (auto* box = dynamic_cast<gui::CStaticBox*>(GetComponent(name)))
            box->SetText(DisplayText(key).c_str());
    // The button starts in its unarmed role, where a click closes the dialog. CheckReady() swaps
    // this caption when the button is armed, so caption and m_byReady must change together.
    m_pSeal->SetText(DisplayText("DST_DISASSEMBLE_CLOSE").c_str());
    for (RWS::CEventId* id : sealing::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // Tells Destroy() that the messages were linked. If Create() returned early above, the flag
    // isn't set here and there is nothing to unlink.
    m_bLinked = true;
    m_vecSlots.push_back(m_pItemPanel->SigMouseDown().Connect(this, &CItemBindSealingGui::OnMouseDownPnlAttachItem));
    m_vecSlots.push_back(m_pItemPanel->SigMouseUp().Connect(this, &CItemBindSealingGui::OnMouseUpPnlAttachItem));
    m_vecSlots.push_back(
        m_pCoinPanel->SigMouseDown().Connect(this, &CItemBindSealingGui::OnMouseDownPnlAttachSealCoinItem));
    m_vecSlots.push_back(
        m_pCoinPanel->SigMouseUp().Connect(this, &CItemBindSealingGui::OnMouseUpPnlAttachSealCoinItem));
    m_vecSlots.push_back(m_pSealedPanel->SigMouseUp().Connect(this, &CItemBindSealingGui::OnMouseUpPnlSealedItem));
    m_vecSlots.push_back(m_pItemPanel->SigMouseEnter().Connect(this, &CItemBindSealingGui::OnMouseEnterPnlAttachItem));
    m_vecSlots.push_back(
        m_pCoinPanel->SigMouseEnter().Connect(this, &CItemBindSealingGui::OnMouseEnterPnlAttachSealCoinItem));
    m_vecSlots.push_back(
        m_pSealedPanel->SigMouseEnter().Connect(this, &CItemBindSealingGui::OnMouseEnterPnlSealedItem));
    for (gui::CComponent* panel : {m_pItemPanel, m_pCoinPanel, m_pSealedPanel})
        m_vecSlots.push_back(panel->SigMouseLeave().Connect(this, &CItemBindSealingGui::OnMouseLeavePanel));
    // Each slot paints with its panel, over the panel's face.
    m_vecSlots.push_back(m_pItemPanel->SigPaint().Connect(this, &CItemBindSealingGui::OnPaintPnlAttachItem));
    m_vecSlots.push_back(m_pCoinPanel->SigPaint().Connect(this, &CItemBindSealingGui::OnPaintPnlAttachSealCoinItem));
    m_vecSlots.push_back(m_pSealedPanel->SigPaint().Connect(this, &CItemBindSealingGui::OnPaintPnlSealedItem));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CItemBindSealingGui::Move));
    m_itemSlot.Create(m_pItemPanel, kDialogId, REGULAR_SLOT_ITEM_SOB, 0);
    // Only the coin slot gets FLAG_COUNT, since it is the one slot that takes a whole stack; the
    // two item slots are given their icon with a count of 1.
    m_coinSlot.Create(m_pCoinPanel, kDialogId, REGULAR_SLOT_ITEM_SOB, CSlotGui::FLAG_COUNT);
    m_sealedSlot.Create(m_pSealedPanel, kDialogId, REGULAR_SLOT_ITEM_SOB, 0);
    // The success effect is the dialog's own, over everything the script lays out.
    m_pSuccessFlash = new gui::CFlash(m_pDlgMain, guis->GetSurfaceManager());
    m_pSuccessFlash->Enable(false);
    m_pSuccessFlash->Show(false);
    m_vecSlots.push_back(m_pSuccessFlash->SigMovieEnd().Connect(this, &CItemBindSealingGui::OnSealSuccessEffectEnd));
    Show(false);
    m_bySlotCoins = 0;
    ShowCount(m_pCardCoin, 0);
    m_byRequiredCoins = 0;
    ShowCount(m_pNeedCoin, 0);
    UnsetItems();
    Logic_CancelNpcFacing();
    // Registers for Update(), which drives the success movie. Destroy() takes the registration
    // back.
    guis->AddUpdateFunc(this);
    // Move() ignores its arguments and reads the panels' current rectangles, so this call gives
    // the slots their first screen position before any real move happens.
    Move(0, 0);
    return true;
}

// Undoes Create() from the outside in: updates and messages stop first, then the signal
// connections go, and only then the objects they point at.
void CItemBindSealingGui::Destroy()
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked)
        for (RWS::CEventId* id : sealing::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    // The flash was created by hand with m_pDlgMain as its parent, so it is deleted here before
    // DestroyComponents() takes the scripted components down.
    delete m_pSuccessFlash;
    m_pSuccessFlash = nullptr;
    m_itemSlot.Destroy();
    m_coinSlot.Destroy();
    m_sealedSlot.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CItemBindSealingGui::Update(float elapsed)
{
    if (m_pSuccessFlash && m_pSuccessFlash->IsVisible())
        m_pSuccessFlash->Update(elapsed);
}

// Opening just shows the dialog, because closing has already left it empty. Closing must go
// through UnsetItems() so that the bag positions locked for the slots are released. The result is
// 1 either way.
int CItemBindSealingGui::SwitchDialog(bool open)
{
    Show(open);
    if (!open) {
        sealing::HideOwnInfo();
        m_bySlotCoins = 0;
        ShowCount(m_pCardCoin, 0);
        m_byRequiredCoins = 0;
        ShowCount(m_pNeedCoin, 0);
        UnsetItems();
        // Without it the camera stays on the NPC and the avatar cannot move on.
        Logic_CancelNpcFacing();
    }
    return 1;
}

void CItemBindSealingGui::ShowCount(gui::CStaticBox* box, unsigned int value)
{
    if (box)
        box->SetText(std::to_wstring(value).c_str());
}

// Tells the rest of the client that a bag position is taken or freed by this dialog. The place is
// stored as a container type and becomes a bag index only here; the seal request sends the stored
// value unconverted.
void CItemBindSealingGui::Lock(int kind, std::uint8_t place, std::uint8_t pos, std::uint32_t serial)
{
    CVyrEventGenerator::DialogEvent(kind, sealing::kPlaceThisDialog, sealing::kPlaceBag,
                                    Logic_ConvertContainerTypeToBagIdx(place), pos, serial, 0xFFFFFFFF);
}

// Fills the item slot, or empties it for kNoSerial. It doesn't unlock an item that already sits
// there when a new one arrives, so callers check that the slot is free first. A refused item
// leaves slots, locks and counts as they were.
void CItemBindSealingGui::SetItem(unsigned int serial, unsigned char place, unsigned char pos)
{
    if (serial == kNoSerial) {
        if (sealing::Holds(m_itemSlot)) {
            // The unlock needs the old place, position and serial, so it has to run before the
            // fields are overwritten below.
            Lock(sealing::kUnlock, m_byItemPlace, m_byItemPos, m_uiItemSerial);
            m_itemSlot.Clear();
        }
        m_byRequiredCoins = 0;
        ShowCount(m_pNeedCoin, 0);
        CheckReady();
        m_uiItemSerial = serial;
        m_byItemPlace = place;
        m_byItemPos = pos;
        return;
    }
    const CQelSobItemAttr* attr = Logic_GetItemSobAttrFromSobSerial(serial);
    const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
    // The rule weighs three things: the restriction type and equipment type from the table, and
    // the restriction state of this particular item. An item without a table record is refused
    // with the same alarm.
    if (!record || !IsSealing(record->byRestrict_Type, attr->m_byRestrictState, record->byEquip_Type)) {
        sealing::Alarm("DST_SEALING_NEED_RESTRICT_EQUIP");
        return;
    }
    // The previous sealed item still holds its bag lock, and it shares the m_uiItemSerial,
    // m_byItemPlace and m_byItemPos fields with the item slot. It must be released before the new
    // item takes those fields over, or its lock could no longer be addressed.
    if (sealing::Holds(m_sealedSlot)) {
        Lock(sealing::kUnlock, m_byItemPlace, m_byItemPos, m_uiItemSerial);
        m_sealedSlot.Clear();
        m_byItemPlace = m_byItemPos = 0xFF;
        m_uiItemSerial = kNoSerial;
    }
    Lock(sealing::kLock, place, pos, serial);
    m_itemSlot.Clear();
    m_itemSlot.SetIcon(serial, 1);
    // The price in coins depends on the item's rank and grade. It must be set before CheckReady(),
    // which compares it with the coins in the slot.
    m_byRequiredCoins = GetRequiredSealItemNum(attr->m_byRank, attr->m_byGrade);
    ShowCount(m_pNeedCoin, m_byRequiredCoins);
    CheckReady();
    m_uiItemSerial = serial;
    m_byItemPlace = place;
    m_byItemPos = pos;
}

// Releases the lock and empties the slot but leaves the coin's serial and position fields alone.
// Callers reset those and then call CheckReady() themselves.
void CItemBindSealingGui::ClearCoinSlot()
{
    if (sealing::Holds(m_coinSlot)) {
        Lock(sealing::kUnlock, m_byCoinPlace, m_byCoinPos, m_uiCoinSerial);
        m_bySlotCoins = 0;
        ShowCount(m_pCardCoin, 0);
        m_coinSlot.Clear();
    }
}

// Also used to refresh a stack that is already in the slot: UpdateSealCoinsAfterSealing() passes
// the same serial and position with the new count.
void CItemBindSealingGui::SetSealItem(unsigned int serial, unsigned char place, unsigned char pos,
                                      unsigned char stackCount)
{
    if (serial == kNoSerial) {
        ClearCoinSlot();
    } else {
        Lock(sealing::kLock, place, pos, serial);
        m_coinSlot.Clear();
        m_coinSlot.SetIcon(serial, stackCount);
        m_bySlotCoins = stackCount;
        ShowCount(m_pCardCoin, stackCount);
    }
    m_uiCoinSerial = serial;
    m_byCoinPlace = place;
    m_byCoinPos = pos;
    CheckReady();
}

// Shows the sealed item, or empties the slot for kNoSerial. For a real serial the place and
// position stay untouched, because the item hasn't moved in the bag and the later unlock needs
// them.
void CItemBindSealingGui::SetSealedItem(unsigned int serial)
{
    if (sealing::Holds(m_sealedSlot)) {
        Lock(sealing::kUnlock, m_byItemPlace, m_byItemPos, m_uiItemSerial);
        m_sealedSlot.Clear();
    }
    if (serial == kNoSerial) {
        m_byItemPlace = m_byItemPos = 0xFF;
    } else {
        m_sealedSlot.SetIcon(serial, 1);
    }
    m_uiItemSerial = serial;
}

void CItemBindSealingGui::CheckReady()
{
    // Any change while armed disarms; the next call weighs the slots afresh.
    if (m_byReady == 1) {
        m_byReady = 0;
        m_pSeal->SetText(DisplayText("DST_DISASSEMBLE_CLOSE").c_str());
        return;
    }
    // An incomplete pair is normal while the player is still filling the slots, so it returns
    // without an alarm.
    if (!sealing::Holds(m_itemSlot) || !sealing::Holds(m_coinSlot))
        return;
    // Having exactly enough is accepted. With 5 coins required, a stack of 3 raises the alarm and
    // leaves the button closing the dialog, while a stack of 5 or 8 arms it.
    if (m_bySlotCoins < m_byRequiredCoins) {
        sealing::Alarm("DST_SEALING_NEED_MORE_COIN");
        return;
    }
    m_byReady = 1;
    m_pSeal->SetText(DisplayText("DST_SEALING_REVERTED").c_str());
}

// Brings the coin slot in line with what the sealing left over. If the stack still exists, its
// current count is shown; if its serial no longer finds an item, the stack is used up and the slot
// is emptied and unlocked.
void CItemBindSealingGui::UpdateSealCoinsAfterSealing()
{
    if (CQelSobItem* coin = sealing::Item(m_uiCoinSerial)) {
        if (!sealing::IsCoin(coin)) {
            RWS_ASSERT(false, "CItemBindSealingGui::UpdateSealCoinsAfterSealing - Invalid Seal coin item");
            return;
        }
        if (sealing::Holds(m_coinSlot))
            SetSealItem(m_uiCoinSerial, m_byCoinPlace, m_byCoinPos, coin->GetItemAttr()->m_byStackCount);
        return;
    }
    ClearCoinSlot();
    m_uiCoinSerial = kNoSerial;
    m_byCoinPlace = m_byCoinPos = 0;
    CheckReady();
}

void CItemBindSealingGui::UnsetItems()
{
    // The item record names whichever of the two item slots is filled: empty
    // that one while the record still names it.
    if (sealing::Holds(m_sealedSlot))
        SetSealedItem(kNoSerial);
    // The item slot is emptied before the coins, so the CheckReady() inside each call finds a slot
    // empty or merely disarms. No "need more coins" alarm can sound while the dialog is being
    // reset.
    SetItem(kNoSerial, 0xFF, 0xFF);
    SetSealItem(kNoSerial, 0, 0, 0);
    m_byReady = 0;
    if (m_pSeal)
        m_pSeal->SetText(DisplayText("DST_DISASSEMBLE_CLOSE").c_str());
}

void CItemBindSealingGui::ShowSlotInfo(const CRegularSlotGui& slot, gui::CComponent* panel, int show)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (!show || !sealing::Holds(slot)) {
        sealing::HideOwnInfo();
        return;
    }
    const CRectangle at = panel->GetScreenRect();
    // When no item data is found for the object, the unidentified window is shown and gets no item
    // pointer.
    if (Logic_GetItemDataFromSob(slot.GetSerial()))
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, at.left, at.top, slot.GetSobItem(), kDialogId);
    else
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, at.left, at.top, nullptr, kDialogId);
}

void CItemBindSealingGui::ShowItemInfoWindow(int show)
{
    ShowSlotInfo(m_itemSlot, m_pItemPanel, show);
}

void CItemBindSealingGui::ShowSealItemInfoWindow(int show)
{
    ShowSlotInfo(m_coinSlot, m_pCoinPanel, show);
}

void CItemBindSealingGui::ShowSealedItemInfoWindow(int show)
{
    ShowSlotInfo(m_sealedSlot, m_pSealedPanel, show);
}

void CItemBindSealingGui::OnMouseEnterPnlAttachItem(gui::CComponent*)
{
    ShowItemInfoWindow(1);
}

void CItemBindSealingGui::OnMouseEnterPnlAttachSealCoinItem(gui::CComponent*)
{
    ShowSealItemInfoWindow(1);
}

void CItemBindSealingGui::OnMouseEnterPnlSealedItem(gui::CComponent*)
{
    ShowSealedItemInfoWindow(1);
}

void CItemBindSealingGui::OnMouseLeavePanel(gui::CComponent*)
{
    sealing::HideOwnInfo();
}

void CItemBindSealingGui::OnClickedBtnClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

// One button with two roles: unarmed it closes the dialog, armed it asks the server to seal.
// Sending changes no slot; that waits for the restriction update in HandleEvents().
void CItemBindSealingGui::OnClickedBtnSeal(gui::CComponent*)
{
    if (m_byReady != 1) {
        OnClickedBtnClose();
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    if (game)
        game->SendItemSealReq(m_byItemPlace, m_byItemPos, m_byCoinPlace, m_byCoinPos);
}

// Both far edges count as inside, so a slot 32 wide accepts x from 0 to 32. The cast drops the
// fraction first, which means -0.5 becomes 0 and is accepted too.
bool CItemBindSealingGui::OnSlot(const CRegularSlotGui& slot, const CKey& key)
{
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    return x >= 0 && y >= 0 && x <= slot.GetWidth() && y <= slot.GetHeight();
}

// Captures the mouse only during a drag, so that the release is reported to this panel. The
// matching mouse-up handler gives the capture back.
void CItemBindSealingGui::OnMouseDownPnlAttachItem(const CKey&)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (sealing::Drag() && guis && guis->GetGuiManager())
        guis->GetGuiManager()->GuiCaptureMouse(m_pItemPanel);
}

void CItemBindSealingGui::OnMouseDownPnlAttachSealCoinItem(const CKey&)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (sealing::Drag() && guis && guis->GetGuiManager())
        guis->GetGuiManager()->GuiCaptureMouse(m_pCoinPanel);
}

void CItemBindSealingGui::OnMouseUpPnlAttachItem(const CKey& key)
{
    // Comes before every early return, so the capture taken on mouse down is given back even when
    // the button is released off the slot.
    sealing::ReleaseCapture();
    if (!OnSlot(m_itemSlot, key))
        return;
    if (key.m_nID == 1) {
        SetItem(kNoSerial, 0, 0);
        sealing::HideOwnInfo();
        sealing::EndDrag();
        return;
    }
    if (key.m_nID != 0)
        return;
    CIconMoveManager* drag = sealing::Drag();
    // A drag from anywhere but the bag is left running, whereas a bag drag ends below whether or
    // not the item was taken.
    if (drag && drag->GetSrcPlace() != static_cast<std::uint32_t>(sealing::kPlaceBag))
        return;
    if (drag && !sealing::Holds(m_itemSlot)) {
        CQelSobItem* item = sealing::Item(drag->GetSrcSerial());
        // Only a whole stack may be dropped, since the lock covers the entire bag position.
        // Dragging 5 out of a stack of 20 gives 5 against 20, so nothing is placed and the drag
        // simply ends.
        if (item && drag->GetSrcStackCount() == item->GetItemAttr()->m_byStackCount)
            SetItem(drag->GetSrcSerial(), Logic_WhichBagHasItem(drag->GetSrcSerial()),
                    static_cast<unsigned char>(drag->GetSrcSlotIdx()));
    }
    sealing::EndDrag();
}

void CItemBindSealingGui::OnMouseUpPnlAttachSealCoinItem(const CKey& key)
{
    sealing::ReleaseCapture();
    if (!OnSlot(m_coinSlot, key))
        return;
    if (key.m_nID == 1) {
        ClearCoinSlot();
        m_uiCoinSerial = kNoSerial;
        m_byCoinPlace = m_byCoinPos = 0;
        CheckReady();
        sealing::HideOwnInfo();
        sealing::EndDrag();
        return;
    }
    if (key.m_nID != 0)
        return;
    CIconMoveManager* drag = sealing::Drag();
    if (drag && drag->GetSrcPlace() != static_cast<std::uint32_t>(sealing::kPlaceBag))
        return;
    // Coins are not added to a filled slot; the player has to empty it first. The wrong-item alarm
    // is therefore heard only when the slot is free and a full stack was dropped.
    if (drag && !sealing::Holds(m_coinSlot)) {
        CQelSobItem* item = sealing::Item(drag->GetSrcSerial());
        if (item && drag->GetSrcStackCount() == item->GetItemAttr()->m_byStackCount) {
            if (sealing::IsCoin(item))
                SetSealItem(drag->GetSrcSerial(), Logic_WhichBagHasItem(drag->GetSrcSerial()),
                            static_cast<unsigned char>(drag->GetSrcSlotIdx()),
                            static_cast<unsigned char>(drag->GetSrcStackCount()));
            else
                sealing::Alarm("DST_SEALING_NEED_GOLD_COIN");
        }
    }
    sealing::EndDrag();
}

void CItemBindSealingGui::OnMouseUpPnlSealedItem(const CKey& key)
{
    if (key.m_nID != 1 || !OnSlot(m_sealedSlot, key))
        return;
    if (sealing::Holds(m_sealedSlot)) {
        Lock(sealing::kUnlock, m_byItemPlace, m_byItemPos, m_uiItemSerial);
        m_sealedSlot.Clear();
    }
    m_byItemPlace = m_byItemPos = 0xFF;
    m_uiItemSerial = kNoSerial;
    sealing::HideOwnInfo();
}

// The signal hands over a plain component, which is matched to the flash by its screen rectangle.
// Hiding it also stops the work in Update(), which skips an invisible flash.
void CItemBindSealingGui::OnSealSuccessEffectEnd(gui::CComponent* component)
{
    if (!component || component->GetScreenRect() != m_pSuccessFlash->GetScreenRect()) {
        RWS_ASSERT(false, "CItemBindSealingGui::OnSealSuccessEffectEnd - Invalid flash component");
        return;
    }
    m_pSuccessFlash->Show(false);
    m_pSuccessFlash->Unload();
}

void CItemBindSealingGui::OnPaintPnlAttachItem()
{
    m_itemSlot.Paint(false);
}

void CItemBindSealingGui::OnPaintPnlAttachSealCoinItem()
{
    m_coinSlot.Paint(false);
}

void CItemBindSealingGui::OnPaintPnlSealedItem()
{
    m_sealedSlot.Paint(false);
}

// Slots keep their parent's screen position themselves, so it must be renewed whenever the dialog
// moves. The arguments are unused because the panels already know where they are.
void CItemBindSealingGui::Move(int, int)
{
    const std::pair<CRegularSlotGui*, gui::CComponent*> slots[] = {
        {&m_itemSlot, m_pItemPanel}, {&m_coinSlot, m_pCoinPanel}, {&m_sealedSlot, m_pSealedPanel}};
    for (const auto& [slot, panel] : slots) {
        const CRectangle at = panel->GetScreenRect();
        slot->SetParentPosition(at.left, at.top);
    }
}

// Handles two messages: a request to attach a bag item without dragging, and the notice that an
// item's restriction state has changed, which completes a sealing.
void CItemBindSealingGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventRegBindSealingAttachItem) {
        const auto& reg = *static_cast<const SVyrEventRegMailAttachItem*>(msg.pData);
        CQelSobItem* item = sealing::Item(reg.uiSerial);
        if (!item)
            return;
        const auto slot = static_cast<unsigned char>(reg.uiSlot);
        // The item itself decides its slot: coins go to the coin slot, anything else to the item
        // slot, where SetItem() judges whether it can be sealed. If the slot in question is
        // filled, the request is dropped.
        if (sealing::IsCoin(item)) {
            if (!sealing::Holds(m_coinSlot))
                SetSealItem(reg.uiSerial, Logic_WhichBagHasItem(reg.uiSerial), slot,
                            item->GetItemAttr()->m_byStackCount);
        } else if (!sealing::Holds(m_itemSlot)) {
            SetItem(reg.uiSerial, Logic_WhichBagHasItem(reg.uiSerial), slot);
        }
        return;
    }
    if (msg.Id == g_EventSobItemRestrictionUpdate) {
        const auto& update = *static_cast<const SQelEventSobItemRestrictionUpdate*>(msg.pData);
        if (update.byRestrictState != kSealed)
            return;
        sealing::Alarm("DST_SEALING_SUCCESS");
        // The order matters from here. The required count is now 0, so if the item slot were still
        // filled when the coins are refreshed, CheckReady() would find both slots full and arm the
        // button again.
        m_byRequiredCoins = 0;
        ShowCount(m_pNeedCoin, 0);
        // The item stays locked in the bag: it moves to the sealed slot below.
        m_itemSlot.Clear();
        CheckReady();
        UpdateSealCoinsAfterSealing();
        // If the movie can't be loaded, only the effect is skipped; the item still moves to the
        // sealed slot.
        if (m_pSuccessFlash->Load("ItemSeal_Success.swf", 0)) {
            const CRectangle at = m_pSealedPanel->GetPosition();
            // The flash is a square around the sealed panel's corner. With the panel at 200, 150
            // it runs from 166, 114 to 266, 214.
            m_pSuccessFlash->SetPosition(CRectangle(at.left + sealing::kFlashOffsetX, at.top + sealing::kFlashOffsetY,
                                                    at.left + sealing::kFlashOffsetX + sealing::kFlashSize,
                                                    at.top + sealing::kFlashOffsetY + sealing::kFlashSize));
            m_pSuccessFlash->RestartMovie();
            m_pSuccessFlash->Show(true);
        }
        // Works because clearing the item slot left m_uiItemSerial and the bag position in place.
        // They now describe the sealed slot and serve to unlock the item when it is taken out.
        SetSealedItem(m_uiItemSerial);
    }
}
