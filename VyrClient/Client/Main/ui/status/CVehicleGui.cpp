// The slot fills only once the server accepts the fuel; until then an offer
// is just a request. Greyed bag items are tracked as (slot, bag) pairs so a
// replaced fuel item gets its icon back.
#include "VyrClient/Client/Main/ui/status/CVehicleGui.h"

#include <cmath>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CProgressBar.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/VehicleTable.h"

namespace cvehiclegui_detail {
constexpr unsigned short kPriority = 31000;
constexpr std::uint8_t kFuelItem = 35;
constexpr unsigned int kVehicleEffect = 77;
// Offsets from the panel's top left corner. The focus frame starts two pixels left of and above
// the slot (41,4 against 43,6), so moving the slot means moving the frame by the same amount.
constexpr int kSlotX = 43, kSlotY = 6, kFocusX = 41, kFocusY = 4, kGaugeBackX = 23, kGaugeBackY = 47;
constexpr int kBagPlace = 2, kInfoItem = 1, kNoDialog = 255;

CQelSobItem* Item(std::uint32_t serial)
{
    // Gives null for the invalid serial, for a serial the manager doesn't find, and for an object
    // that is not an item, so callers need a single null test.
    return serial == CVehicleGui::INVALID_SERIAL ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

CQelOtherParam* AvatarParams()
{
    return Avatar_OtherParam();
}
} // namespace cvehiclegui_detail

CVehicleGui::CVehicleGui(const char* name) : CQelPLGui(name) {}

CVehicleGui::~CVehicleGui()
{
    // Inside a destructor this call resolves to this class's own Destroy, which returns at once if
    // the panel was already torn down.
    Destroy();
}

bool CVehicleGui::Create()
{
    using namespace cvehiclegui_detail;
    // The flag is set as soon as the pages exist, before the component checks below. If one of
    // those fails, Destroy still sees the flag and releases what was loaded.
    m_bPagesMade = CQelPLGui::Create("gui\\Vehicle.rsr", "gui\\Vehicle.srf", "gui\\Vehicle.frm") != 0;
    if (!m_bPagesMade)
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnStart"));
    m_pGauge = dynamic_cast<gui::CProgressBar*>(GetComponent("gaugeFuel"));
    gui::CComponent* stop = GetComponent("btnStop");
    gui::CComponent* power = GetComponent("btnPower");
    gui::CComponent* engine = GetComponent("flaEngineWorking");
    // The three parts that are only hidden below are required as well, so a layout lacking any of
    // the six fails here, before any surface, update function or event link is set up.
    if (!m_pRoot || !m_pExit || !m_pGauge || !stop || !power || !engine)
        return false;
    m_pRoot->SetPriority(kPriority);
    m_pExit->SetToolTip(DisplayText("DST_VEHICLE_GET_OFF"));
    stop->Show(false);
    power->Show(false);
    engine->Show(false);

    m_slot.Create(m_pRoot, kDialogId, REGULAR_SLOT_ITEM_SOB, 0);
    m_slot.SetPosition_fromParent(kSlotX, kSlotY);
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_surFocus.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_surFocus.SetPositionfromParent(kFocusX, kFocusY);
    m_surDragHighlight.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_surDragHighlight.SetPositionfromParent(kFocusX, kFocusY);
    m_surGaugeBack.SetSurface(surfaces->GetSurface("Vehicle.srf", "srfFuelGaugeBack"));
    m_surGaugeBack.SetPositionfromParent(kGaugeBackX, kGaugeBackY);
    guis->AddUpdateFunc(this);
    m_pGauge->Show(false);
    m_fFuelTime = m_fFuelTimeMax = 0.0f;
    // Creating the panel drops any earlier capsule, so RegVehicleInfo has to be called after
    // Create for its serial to last.
    m_hCapsule = INVALID_SERIAL;

    // Fuel left from an earlier ride is offered again by itself.
    if (CQelOtherParam* params = AvatarParams()) {
        // The serial may outlive the item. It is offered only if the item still exists and its
        // container position can be found; otherwise the avatar's memory of it is wiped so the
        // next Create doesn't try it again.
        const std::uint32_t remembered = params->GetRegisterFuelItem();
        std::uint8_t place = 0, position = 0;
        if (remembered != INVALID_SERIAL && Item(remembered) &&
            Logic_GetItemContainerPosFromHandle(remembered, place, position)) {
            // Nothing is put in the slot here. That happens in Fuel_Register, when the engine
            // event with type 2 arrives.
            if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator())
                sl->SendVehicle_FuelInsertReq(place, position);
        } else {
            ForgetFuel();
        }
    } else {
        RWS_ASSERT(false, "Not exist avatar instance");
    }

    m_slotExit = m_pExit->SigClicked().Connect(this, &CVehicleGui::OnClicked_ExitButton);
    m_slotMouseDown = m_pRoot->SigMouseDown().Connect(this, &CVehicleGui::OnMouseDown);
    m_slotMouseUp = m_pRoot->SigMouseUp().Connect(this, &CVehicleGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CVehicleGui::OnMove);
    m_slotMouseMove = m_pRoot->SigMouseMove().Connect(this, &CVehicleGui::OnMouseMove);
    m_slotMouseLeave = m_pRoot->SigMouseLeave().Connect(this, &CVehicleGui::OnMouseLeave);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CVehicleGui::OnPaint);
    LinkMsg(g_EventSobVehicleEngine, nullptr, 0x8000);
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventIconMoveClick, nullptr, 0x8000);
    // Tells Destroy that there are links to undo; a Create that failed earlier leaves it false.
    m_bLinked = true;
    // No move has been signalled yet, so the slot and surfaces get their first screen position
    // here. The panel then stays hidden until SwitchDialog opens it.
    PlaceSurfaces();
    Show(false);
    return true;
}

void CVehicleGui::Destroy()
{
    // Makes a second call harmless: the flag is cleared further down, and both the destructor and
    // an outside caller may come through here.
    if (!m_bPagesMade)
        return;
    // The info window is shared between dialogs, so it is closed only if this panel was the one
    // that asked for it.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
        HideInfoWindow();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    // The fuel goes back to normal in its bag; the avatar still remembers it.
    m_setToLock.clear();
    // With the wanted set empty, each pair still locked gets its icon enabled again. ForgetFuel is
    // deliberately not called, which is what lets the next Create offer the same fuel.
    Fuel_LockUnlock_in_Bag();
    // Has to run before DestroyComponents, because it still uses the gauge.
    ClearSlot();
    m_slot.Destroy();
    // The capsule's bag position is read from the live item, so this must come before the serial
    // is reset. If the item is gone, no event is sent.
    if (CQelSobItem* capsule = cvehiclegui_detail::Item(m_hCapsule))
        CVyrEventGenerator::CapsuleLockItem(
            0, cvehiclegui_detail::kBagPlace, capsule->GetItemSlotIdx(),
            Logic_ConvertBagIdxToContainerType(static_cast<std::uint8_t>(capsule->GetParentItemSlotIdx())));
    m_hCapsule = INVALID_SERIAL;
    if (m_bLinked) {
        UnLinkMsg(g_EventSobVehicleEngine);
        UnLinkMsg(g_EventSobInfoUpdate);
        UnLinkMsg(g_EventIconMoveClick);
        m_bLinked = false;
    }
    // Assigning empty slots drops the signal connections while the components that raise them
    // still exist.
    for (gui::CSlot* slot : {&m_slotExit, &m_slotMouseDown, &m_slotMouseUp, &m_slotMove, &m_slotMouseMove,
                             &m_slotMouseLeave, &m_slotPaint})
        *slot = gui::CSlot();
    m_bPagesMade = false;
    DestroyComponents();
    m_pRoot = nullptr;
    m_pExit = nullptr;
    m_pGauge = nullptr;
    CQelPLGui::Destroy();
}

bool CVehicleGui::IsGaugeShown() const
{
    return m_pGauge && m_pGauge->IsVisible();
}

int CVehicleGui::SwitchDialog(bool open)
{
    // Closing drops the hover and half-finished clicks, so a press made before closing can't pair
    // with a release after the panel is opened again.
    if (!open)
        m_bMouseOver = m_bLeftPressed = m_bRightPressed = false;
    Show(open);
    return 1;
}

// Ties the panel to the item the vehicle came from. The item's effect value under kVehicleEffect
// serves as the index into the vehicle table, and the capsule is remembered only if that row
// exists, so a failed call leaves the previous one in place.
bool CVehicleGui::RegVehicleInfo(CQelSobItem* capsule)
{
    if (!capsule)
        return false;
    sITEM_TBLDAT* record = capsule->GetItemAttr() ? capsule->GetItemAttr()->GetItemTbl() : nullptr;
    // An item without a table record yields the invalid serial as index, which then goes through
    // the same lookup and failure path as a bad index.
    const auto index =
        record ? static_cast<std::uint32_t>(Logic_GetItemSystemEffectValue(record, cvehiclegui_detail::kVehicleEffect))
               : INVALID_SERIAL;
    if (!SLFindTableRecord<sVEHICLE_TBLDAT>(CTableContainer::TABLE_VEHICLE, index)) {
        RWS_ASSERT(false, "Not exist VEHICLE_TABLE of index : " << index);
        return false;
    }
    m_hCapsule = capsule->GetSerialID();
    return true;
}

void CVehicleGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobVehicleEngine) {
        const auto* p = static_cast<const SQelEventSobVehicleEngine*>(msg.pData);
        // Engine events of other objects arrive here too; only those of the player's own avatar
        // may change this panel.
        if (p->hSerialId != Logic_GetAvatarHandle())
            return;
        switch (p->byMsgType) {
        case 0: PlaceSurfaces(); break;
        // Type 1 merely offers an item and ends in a request, while type 2 reports the accepted
        // item and fills the slot. Swapping them would show fuel that was not accepted.
        case 1: Fuel_CanRegister(p->uiValue); break;
        case 2: Fuel_Register(p->uiValue); break;
        case 5: Vehicle_Stop(); break;
        default: break;
        }
    } else if (msg.Id == g_EventIconMoveClick) {
        OnIconMoveClick();
    }
}

// Checks an item and asks the server to take it as fuel. True means the item passed the checks,
// not that it was accepted; slot, gauge and bag locks stay as they were.
bool CVehicleGui::Fuel_CanRegister(std::uint32_t serial)
{
    if (serial == INVALID_SERIAL)
        return false;
    CQelSobItem* item = cvehiclegui_detail::Item(serial);
    if (!item) {
        RWS_ASSERT(false, "Not exist sob item of handle : " << serial);
        return false;
    }
    CQelSobItemAttr* attr = item->GetItemAttr();
    // An item that still needs identifying is turned down silently, whereas one of the wrong type
    // gets an alarm message.
    if (!attr || attr->IsNeedToIdentify())
        return false;
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record) {
        RWS_ASSERT(false, "Not exist item table of handle : " << serial);
        return false;
    }
    if (record->byItem_Type != cvehiclegui_detail::kFuelItem) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_VEHICLE_ONLY_REG_FUEL");
        return false;
    }
    // The request counts bags from one while the item counts its parent slot from zero: an item in
    // parent slot 0, position 5 is sent as (1, 5). The lock pairs elsewhere keep the zero-based
    // value.
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator())
        sl->SendVehicle_FuelInsertReq(static_cast<std::uint8_t>(item->GetParentItemSlotIdx() + 1),
                                      static_cast<std::uint8_t>(item->GetItemSlotIdx()));
    return true;
}

// Empties only what is displayed. Bag locks and the avatar's remembered fuel are separate, and
// callers that want them gone must handle them too.
void CVehicleGui::ClearSlot()
{
    m_slot.Clear();
    // The stored tip has to go with the tooltip. Update sets a tip only when the text differs, so
    // a leftover string could keep the next fuel from getting one.
    m_wstrGaugeTip.clear();
    if (m_pGauge) {
        m_pGauge->Show(false);
        m_pGauge->DeleteToolTip();
    }
}

void CVehicleGui::ForgetFuel()
{
    if (CQelOtherParam* params = cvehiclegui_detail::AvatarParams()) {
        params->SetRegisterFuelItem(INVALID_SERIAL);
        params->SetRegisterFuelItemTableIndex(INVALID_SERIAL);
    }
}

void CVehicleGui::Fuel_Register(std::uint32_t serial)
{
    // The old fuel is released before the new serial is looked up, so an unknown serial leaves the
    // slot empty rather than showing the old item.
    if (m_slot.GetSerial() != CRegularSlotGui::INVALID_SERIAL) {
        m_setToLock.clear();
        Fuel_LockUnlock_in_Bag();
        ClearSlot();
    }
    CQelSobItem* item = cvehiclegui_detail::Item(serial);
    if (!item) {
        RWS_ASSERT(false, "Not exist sob item of handle : " << serial);
        return;
    }
    m_slot.SetIcon(serial, 1);
    // Reads the item through the slot's serial, so the icon must be set first.
    Fuel_SetGauge();
    // The pair is (slot, bag). Fuel_LockUnlock_in_Bag empties this set after each run, so the new
    // item is the only entry here.
    m_setToLock.insert(
        {static_cast<std::uint8_t>(item->GetItemSlotIdx()), static_cast<std::uint8_t>(item->GetParentItemSlotIdx())});
    Fuel_LockUnlock_in_Bag();
    CQelOtherParam* params = cvehiclegui_detail::AvatarParams();
    if (!params) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    params->SetRegisterFuelItem(serial);
    params->SetRegisterFuelItemTableIndex(item->GetItemAttr() ? item->GetItemAttr()->GetTblIdx() : INVALID_SERIAL);
}

// Takes the fuel out of the slot and unlocks it in the bag. With force it does so even for an
// empty slot; without it an empty slot returns false and nothing changes. The forget flag decides
// whether the avatar may offer this fuel again later.
bool CVehicleGui::Fuel_Unegister(bool force, bool forget)
{
    if (!force && m_slot.GetSerial() == CRegularSlotGui::INVALID_SERIAL)
        return false;
    if (forget)
        ForgetFuel();
    m_setToLock.clear();
    Fuel_LockUnlock_in_Bag();
    ClearSlot();
    return true;
}

// Brings the bag icons from the locked set to the wanted set, sending events only for the
// differences. With (3,0) locked and (5,1) wanted, (3,0) is enabled and (5,1) is greyed; a pair in
// both sets causes no event. Callers fill or clear the wanted set first, and it is empty again
// afterwards.
void CVehicleGui::Fuel_LockUnlock_in_Bag()
{
    using cvehiclegui_detail::kBagPlace;
    for (const BagPair& pair : m_setLocked)
        if (!m_setToLock.count(pair))
            CVyrEventGenerator::EnableItemIcon(1, kBagPlace, pair.first, pair.second);
    for (const BagPair& pair : m_setToLock)
        if (!m_setLocked.count(pair))
            CVyrEventGenerator::EnableItemIcon(0, kBagPlace, pair.first, pair.second);
    m_setLocked = m_setToLock;
    m_setToLock.clear();
}

void CVehicleGui::Fuel_SetGauge()
{
    if (!m_pGauge)
        return;
    CQelSobItem* item = cvehiclegui_detail::Item(m_slot.GetSerial());
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!attr) {
        m_pGauge->Show(false);
        return;
    }
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record) {
        RWS_ASSERT(false, "Not exist item table");
        m_pGauge->Show(false);
        return;
    }
    switch (attr->m_byDurationType) {
    // For these two types the remaining time comes from the item and the maximum from its table
    // row. With 900 left of 3600 the range becomes 0 to 3600 and the position 900.
    case 1:
    case 2:
        m_fFuelTime = static_cast<float>(attr->m_nRemainTime);
        m_fFuelTimeMax = static_cast<float>(record->dwUse_Duration_Max);
        m_pGauge->SetRange(0, static_cast<int>(m_fFuelTimeMax));
        m_pGauge->SetPos(static_cast<int>(m_fFuelTime));
        m_pGauge->Show(true);
        break;
    case 0:
        // Fuel of this type has no running time, so the gauge is hidden, which also stops Update
        // from counting down.
        m_fFuelTime = m_fFuelTimeMax = 0.0f;
        m_pGauge->Show(false);
        break;
    default:
        RWS_ASSERT(false, "Invalid item duration type : " << static_cast<int>(attr->m_byDurationType));
        m_pGauge->Show(false);
        break;
    }
}

void CVehicleGui::Vehicle_Stop()
{
    // The exact comparison with zero works because Update clamps the time at 0.0f. If time is left
    // when the vehicle stops, the fuel stays registered.
    if (m_fFuelTime != 0.0f)
        return;
    // Must be fetched before ClearSlot, since it comes from the item in the slot.
    const sITEM_TBLDAT* record = m_slot.GetItemTable();
    if (!record)
        return;
    switch (record->byDuration_Type) {
    case 1:
    case 2:
        ClearSlot();
        m_setToLock.clear();
        Fuel_LockUnlock_in_Bag();
        ForgetFuel();
        break;
    // Fuel without a duration also has a time of zero and so gets this far, but it is not used up
    // by time and stays in the slot.
    case 0: break;
    default: RWS_ASSERT(false, "Invalid item duration type : " << static_cast<int>(record->byDuration_Type)); break;
    }
}

void CVehicleGui::Update(float elapsed)
{
    if (!IsShow() || m_slot.GetSerial() == CRegularSlotGui::INVALID_SERIAL || !IsGaugeShown())
        return;
    // Counts down locally between gauge refreshes; Fuel_SetGauge puts the item's own remaining
    // time back in. The clamp keeps the position and the text from going negative.
    m_fFuelTime = std::max(m_fFuelTime - elapsed, 0.0f);
    int low = 0, high = 0;
    m_pGauge->GetRange(low, high);
    // Scales the remaining share to the gauge's upper bound: 1800 left of 3600 with a bound of
    // 3600 gives 0.5 * 3600 = 1800. The test avoids dividing by zero when no maximum is set.
    m_pGauge->SetPos(m_fFuelTimeMax > 0.0f ? static_cast<int>(m_fFuelTime / m_fFuelTimeMax * static_cast<float>(high))
                                           : 0);
    const wchar_t* text = Logic_GetCoolTimeString(m_fFuelTime);
    // The time text often stays the same between frames, so the tooltip is rebuilt only when it
    // changes.
    if (text && m_wstrGaugeTip != text) {
        m_wstrGaugeTip = text;
        m_pGauge->SetToolTip(m_wstrGaugeTip);
    }
}

void CVehicleGui::OnClicked_ExitButton(gui::CComponent*)
{
    // Only asks to get off; the panel is not closed here.
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator())
        sl->SendVehicle_EndReq();
}

void CVehicleGui::OnIconMoveClick()
{
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (!drag || drag->GetSrcPlace() != static_cast<std::uint32_t>(cvehiclegui_detail::kBagPlace))
        return;
    // Once nothing is held any more the highlight goes out. While a bag item is held, it lights up
    // only if that item is fuel.
    if (!drag->IsPickedUp()) {
        m_bFuelDragged = false;
        return;
    }
    const sITEM_TBLDAT* record = Logic_GetItemDataFromSob(drag->GetSrcSerial());
    if (record && record->byItem_Type == cvehiclegui_detail::kFuelItem)
        m_bFuelDragged = true;
}

bool CVehicleGui::DialogModeOn() const
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->GetMode() != CDialogManager::DIALOGMODE_UNKNOWN;
}

// Remembers a press that began on the slot: right with an empty hand starts a removal, left with a
// held icon starts a drop. OnMouseUp acts only if the matching flag is set and the hand is still
// in the same state.
void CVehicleGui::OnMouseDown(const CKey& key)
{
    if (DialogModeOn() || !m_slot.PtInRect(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)))
        return;
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    const bool held = drag && drag->IsPickedUp();
    if (key.m_nID == 1 && !held)
        m_bRightPressed = true;
    else if (key.m_nID == 0 && held)
        m_bLeftPressed = true;
}

void CVehicleGui::OnMouseUp(const CKey& key)
{
    const bool right = m_bRightPressed, left = m_bLeftPressed;
    // Both flags are copied and cleared before any early return, so a release outside the slot or
    // during a dialog mode cancels the click instead of leaving it pending.
    m_bRightPressed = m_bLeftPressed = false;
    if (DialogModeOn() || !m_slot.PtInRect(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)))
        return;
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    const bool held = drag && drag->IsPickedUp();
    if (key.m_nID == 1 && right && !held) {
        // The server is told only if there was fuel to remove; a right click on an empty slot
        // sends nothing.
        if (Fuel_Unegister(false, true))
            if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator())
                sl->SendVehicle_EngineFuelRemoveNfy();
    } else if (key.m_nID == 0 && left && held) {
        // The held icon is put away only if the item passed the checks. A refused item stays in
        // hand.
        if (Fuel_CanRegister(drag->GetSrcSerial()))
            drag->IconMoveEnd();
    }
}

// The move tells where the panel was; the slot and the surfaces follow where it is now.
void CVehicleGui::OnMove(int, int)
{
    PlaceSurfaces();
}

void CVehicleGui::PlaceSurfaces()
{
    if (!m_pRoot)
        return;
    // The slot and surfaces are not child components and don't follow the panel by themselves.
    // With the panel at (100,200), the slot's offset of (43,6) puts it at (143,206).
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_slot.SetParentPosition(screen.left, screen.top);
    m_surFocus.SetPositionbyParent(screen.left, screen.top);
    m_surDragHighlight.SetPositionbyParent(screen.left, screen.top);
    m_surGaugeBack.SetPositionbyParent(screen.left, screen.top);
}

void CVehicleGui::HideInfoWindow()
{
    // Hides the window whoever opened it, and passes kNoDialog so that this panel no longer counts
    // as the requester.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, cvehiclegui_detail::kNoDialog);
}

void CVehicleGui::OnMouseMove(int, int x, int y)
{
    if (!m_slot.PtInRect(x, y)) {
        m_bMouseOver = false;
        HideInfoWindow();
        return;
    }
    m_bMouseOver = true;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Moves keep arriving while the pointer rests on the slot. The window is requested only if the
    // slot holds something, this panel has not asked already and no item window is up.
    if (!info || m_slot.GetSerial() == CRegularSlotGui::INVALID_SERIAL || info->GetRequestGui() == kDialogId ||
        info->GetInfoWndState() == cvehiclegui_detail::kInfoItem)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    info->ShowInfoWindow(true, cvehiclegui_detail::kInfoItem, screen.left + m_slot.GetX_fromParent(),
                         screen.top + m_slot.GetY_fromParent(), m_slot.GetSobItem(), kDialogId);
}

void CVehicleGui::OnMouseLeave(gui::CComponent*)
{
    m_bMouseOver = false;
    HideInfoWindow();
}

void CVehicleGui::OnPaint()
{
    // The frames are rendered after the slot so that they lie over its icon.
    m_slot.Paint(false);
    if (m_bMouseOver)
        m_surFocus.Render();
    if (m_bFuelDragged)
        m_surDragHighlight.Render();
    if (IsGaugeShown())
        m_surGaugeBack.Render();
}
