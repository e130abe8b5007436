// A warehouse page: its slots show the children of the warehouse container
// the avatar's warehouse record names for its index; every move goes through
// the item move rules, which send the bank requests at the bar's NPC.
#include "VyrClient/Client/Main/ui/shop/CWarehouseGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cwarehousegui_detail {
// Bit of uiUpdateType that makes a page read its container again.
constexpr std::uint32_t kUpdateItem = 4;
constexpr int kLeftButton = 0, kRightButton = 1;
// Bit of the key's m_nCode that turns a left click into a question for how many to take.
constexpr int kSplitModifier = 8;

// Handed to the ItemSlotPage constructor; Init links them through LinkMessages once the page is
// built.
RWS::CEventId* const kMessages[] = {&g_EventSobInfoUpdate, &g_EventCalcPopupResult, &g_EventPickedUpHide,
                                    &g_EventEnableItemIcon};

CQelWarehouse* Warehouse()
{
    return Avatar_Warehouse();
}

// An item without attributes, or no item at all, counts as identified.
bool NeedsIdentify(CQelSobItem* item)
{
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    return attr && attr->IsNeedToIdentify();
}

// Without attributes an item counts as a single one, so a move or a label still has a number to
// work with.
std::uint32_t StackOf(CQelSobItem* item)
{
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    return attr ? attr->m_byStackCount : 1;
}

// Indexed by m_byWarehouseIndex, so the order is that of the record's slots and each index that
// passes the check in Init needs an entry.
const char* const kTitles[] = {"DST_WAREHOUSE_NAME_1", "DST_WAREHOUSE_NAME_2", "DST_WAREHOUSE_NAME_3",
                               "DST_WAREHOUSE_NAME_COMMON"};
} // namespace cwarehousegui_detail

namespace cwg = cwarehousegui_detail;

CWarehouseGui::CWarehouseGui(const char* name) : ItemSlotPage(name, kSlots, cwg::kMessages) {}

CWarehouseGui::~CWarehouseGui() = default;

int CWarehouseGui::Create()
{
    return CreatePage("gui\\16Bag.srf", "gui\\Warehouse.frm");
}

// Needs m_pRoot and the warehouse index set beforehand. The index is checked before it reaches the
// title table, and messages are linked last, when the slots they would update exist.
bool CWarehouseGui::Init()
{
    if (m_byWarehouseIndex >= CQelWarehouse::kWarehouseSlots || !InitFrame(CRectangle(10, 5, 150, 24)))
        return false;
    m_pTitle->SetText(DisplayText(cwg::kTitles[m_byWarehouseIndex]).c_str());
    CreateSlots(REGULAR_SLOT_ITEM_SOB, SlotTop());
    ConnectPage();
    LinkMessages();
    return true;
}

// The page's slots and links are released before the components they refer to are destroyed.
void CWarehouseGui::Destroy()
{
    ReleasePage();
    m_pExit = nullptr;
    if (m_pRoot) {
        DestroyComponents();
        m_pRoot = nullptr;
    }
    CQelPLGui::Destroy();
}

// Asked from the record each time and not stored, so the page follows as soon as the record names
// a container or drops it.
std::uint32_t CWarehouseGui::ContainerSerial() const
{
    CQelWarehouse* warehouse = cwg::Warehouse();
    return warehouse ? warehouse->GetSlotSerailID(m_byWarehouseIndex) : kNone;
}

// The slot must lie within both the page and the container: in a container of 10 children, slot 12
// gives null although the page may have it. An unknown serial or an object that is no item gives
// null too.
CQelSobItem* CWarehouseGui::ItemAt(int slot) const
{
    const std::uint32_t container = ContainerSerial();
    auto* bag = container == kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(container));
    if (!bag || slot < 0 || slot >= kSlots || slot >= bag->GetChildCount())
        return nullptr;
    return bag->GetChildItem(slot);
}

// Brings each slot in line with its container child. Without a container or a root it leaves the
// slots untouched.
void CWarehouseGui::UpdateItems()
{
    if (ContainerSerial() == kNone || !m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int i = 0; i < kSlots; ++i) {
        CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(i)];
        CQelSobItem* item = ItemAt(i);
        if (!item) {
            slot.Clear();
            continue;
        }
        slot.SetParentPosition(screen.left, screen.top);
        // The same item keeps its icon and only its number changes, as when a stack of 10 falls to
        // 7. Only a different serial clears the slot and sets it up again.
        if (slot.GetSerial() == item->GetSerialID()) {
            slot.SetCount(cwg::StackOf(item));
            continue;
        }
        slot.Clear();
        // The type is set before the icon, so that an unidentified item is already treated as a
        // capsule when its serial arrives.
        slot.SetSerialType(cwg::NeedsIdentify(item) ? REGULAR_SLOT_CAPSULE : REGULAR_SLOT_ITEM_SOB);
        slot.SetIcon(item->GetSerialID(), cwg::StackOf(item));
    }
}

// Called by the bar as it closes, so that no lock is still showing at the next visit.
void CWarehouseGui::ClearLocks()
{
    for (CRegularSlotGui& slot : m_aSlots)
        slot.ShowLock(0);
}

// Contents are refreshed before the page shows. On closing, the selection and this page's info
// window are taken away, as they would otherwise outlast it.
int CWarehouseGui::SwitchDialog(bool open)
{
    if (open) {
        UpdateItems();
    } else {
        SelectEffect(false, -1);
        HideOwnInfoWindow();
    }
    Show(open);
    return 1;
}

// A press only marks the slot; the action follows on release. A press beside the slots clears both
// marks, so no earlier slot is left waiting.
void CWarehouseGui::OnMouseDown(const CKey& key)
{
    if (!NeutralMode())
        return;
    const int slot = PointedSlot(key);
    DropClickEffect();
    if (slot < 0) {
        m_iMouseDownSlot = m_iClickEffectSlot = -1;
        return;
    }
    PressSlot(slot);
}

// The right button sends the whole stack to the bags, the left one puts down, splits or picks up.
// A locked slot takes neither.
void CWarehouseGui::OnMouseUp(const CKey& key)
{
    const int pressed = ReleasedSlot(key);
    if (pressed < 0 || !NeutralMode())
        return;
    CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(pressed)];
    if (slot.IsShowLock())
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    CQelSobItem* item = ItemAt(pressed);
    if (key.m_nID == cwg::kRightButton) {
        if (dragging || !item)
            return;
        unsigned int bagPlace = 0, bagHandle = kNone, bagSlot = kNone;
        Logic_GetFirstEmptySlot_of_Bag(bagPlace, bagHandle, bagSlot);
        // Both values start as kNone, so bags without a free slot leave them that way and no move
        // is asked for.
        if (bagHandle == kNone || bagSlot == kNone)
            return;
        Logic_ItemMoveProc(item->GetSerialID(), PLACE_WAREHOUSE, static_cast<std::uint8_t>(pressed), PLACE_BAGCHILD,
                           bagHandle, static_cast<std::uint8_t>(bagSlot), cwg::StackOf(item));
        SelectEffect(false, -1);
        return;
    }
    if (key.m_nID != cwg::kLeftButton)
        return;
    // Tested before the check for an item, because an empty slot is a valid place to put something
    // down.
    if (dragging) {
        moves->IconMovePutDown(kPlace, ContainerSerial(), static_cast<std::uint32_t>(pressed));
        return;
    }
    if (!item || !moves)
        return;
    // The drag starts only when the popup's answer arrives in HandleEvents; the stack's size is
    // the most that can be asked.
    if (key.m_nCode & cwg::kSplitModifier) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        CVyrEventGenerator::CalcPopupShow(1, item->GetSerialID(), static_cast<int>(kPlace), screen.left, screen.top,
                                          cwg::StackOf(item), false);
        return;
    }
    // The slot is marked only if the move manager accepted the pick-up, so a refused one leaves no
    // false selection.
    if (moves->IconMovePickUp(item->GetSerialID(), kPlace, static_cast<std::uint32_t>(pressed), cwg::StackOf(item),
                              slot.GetTexture()))
        SelectEffect(true, pressed);
}

void CWarehouseGui::OnMouseMove(int, int x, int y)
{
    const int slot = PtinSlot(x, y);
    if (!FocusSlot(slot))
        return;
    const int sx = SlotX(slot), sy = SlotY(slot);
    CQelSobItem* item = ItemAt(slot);
    if (!item) {
        HideOwnInfoWindow();
        return;
    }
    // The info window for this slot is already up, so small moves of the mouse inside the slot do
    // not show it anew.
    if (slot == m_byInfoSlot)
        return;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance()) {
        info->ShowInfoWindow(1,
                             cwg::NeedsIdentify(item) ? CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM
                                                      : CInfoWndManager::INFOWND_STATE_ITEM,
                             sx, sy, item, DialogId());
        m_byInfoSlot = static_cast<std::uint8_t>(slot);
    }
}

// Each branch ends the handling. SlotMarkEvent gets the place and the warehouse index, so that a
// mark can be told apart between the pages, which share one place number.
void CWarehouseGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobInfoUpdate.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (p && (p->uiUpdateType & cwg::kUpdateItem))
            UpdateItems();
        return;
    }
    if (SlotMarkEvent(msg, kPlace, m_byWarehouseIndex))
        return;
    if (msg.Id == g_EventCalcPopupResult.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        // The popup serves other windows too, so answers for another place are passed over, and 0
        // means nothing is to be taken.
        if (p->nSrcPlace != static_cast<int>(kPlace) || p->uiValue == 0)
            return;
        // Only the page whose slot still shows the item starts the drag.
        for (int i = 0; i < kSlots; ++i) {
            const CRegularSlotGui& slot = m_aSlots[static_cast<std::size_t>(i)];
            if (slot.GetSerial() != p->uiSerial || !ItemAt(i))
                continue;
            // The stack may have shrunk while the popup was open: an answer of 8 with 5 left picks
            // up 5.
            const std::uint32_t count = std::min<std::uint32_t>(p->uiValue, cwg::StackOf(ItemAt(i)));
            if (CIconMoveManager* moves = CIconMoveManager::GetInstance();
                moves &&
                moves->IconMovePickUp(p->uiSerial, kPlace, static_cast<std::uint32_t>(i), count, slot.GetTexture()))
                SelectEffect(true, i);
            return;
        }
    }
}
