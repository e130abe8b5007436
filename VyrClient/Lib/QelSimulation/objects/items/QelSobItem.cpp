// CQelSobItem: where the item lies, what it holds, and the messages that
// change it.
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "shared/tables/ItemTable.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemCreationEventDef.h"

#include <algorithm>
#include <cstring>

// Keeps one avatar item in step with the messages sent to it. HandleEvents picks the handler for a
// message; the handlers write the place, the slot and the attribute, and the icon gets the message
// too. Bag and content know each other only by serial and look the object up at each use, so a
// serial whose object is gone reads as no item. The creation message has to come first, because it
// fills the attribute, allocates the child slots and links the item into its bag. Destroy cuts
// those links from both sides.
QEL_DEFINE_FREELIST(CQelSobItem)

namespace {
constexpr std::uint32_t kNoItem = 0xFFFFFFFF;

CQelSobItem* FindItemObject(std::uint32_t serial)
{
    // Null comes back both for a serial without an object and for an object of another class.
    return serial == kNoItem ? nullptr : dynamic_cast<CQelSobItem*>(Sob_Find(serial));
}

bool IsBagType(std::uint8_t type)
{
    return type >= CONTAINER_TYPE_BAG_FIRST && type <= CONTAINER_TYPE_BAG_LAST;
}

bool IsWarehouseBagType(std::uint8_t type)
{
    return type >= CONTAINER_TYPE_BANK_FIRST && type <= CONTAINER_TYPE_BANK_LAST;
}

// The place an item takes when it moves into a container of that type.
std::uint32_t PlaceOfType(std::uint8_t type)
{
    if (type == CONTAINER_TYPE_BAGSLOT)
        return CQelSobItem::PLACE_BAGSLOT;
    if (IsBagType(type))
        return CQelSobItem::PLACE_BAG;
    if (type == CONTAINER_TYPE_EQUIP)
        return CQelSobItem::PLACE_EQUIP;
    return CQelSobItem::PLACE_WAREHOUSE;
}
} // namespace

CQelSobItem::CQelSobItem() : m_pIcon(CQelSobIconOwner::MakeIcon(CQelSobIconOwner::EIcon::Item))
{
    m_pIcon->SetSobObj(this);
}

// Defined here, where CQelSobIcon is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
CQelSobItem::~CQelSobItem() = default;

int CQelSobItem::Create()
{
    SetClassName("Sob_SlotItem");
    if (!CQelSob::Create())
        return 0;
    if (m_pIcon) {
        m_pIcon->Create();
        m_pIcon->PostCreate();
    }
    return 1;
}

CQelSobIcon* CQelSobItem::GetIcon() const
{
    return m_pIcon.get();
}

int CQelSobItem::IsUsePossible() const
{
    return m_pIcon ? m_pIcon->IsUsePossible() : 0;
}

int CQelSobItem::IsStackable() const
{
    return m_pIcon ? m_pIcon->IsStackable() : 0;
}

void CQelSobItem::Destroy()
{
    // The time-limit test mirrors the one in CreateEventHandler that registered the item for
    // updates.
    CQelSobItemAttr* attr = GetItemAttr();
    if (attr && attr->IsTimeLimited())
        Sob_RemoveUpdate(this);
    if (CQelSobItem* parent = GetParentItem()) {
        // The bag's slot is emptied only if it still holds this serial, so an item that has since
        // taken the slot stays linked. A slot never set is 0xFFFFFFFF, turns into index -1 and
        // reads as kNoItem.
        if (parent->GetChildSerial(static_cast<int>(m_uiSlot)) == m_hSerialId)
            parent->SetChildSerial(static_cast<int>(m_uiSlot), kNoItem);
    }
    for (int i = 0; i < m_iChildCount; ++i) {
        const std::uint32_t child = m_pChildSerial[i];
        if (child == kNoItem)
            continue;
        // Both directions are cut before the deletion is sent, so the child's own Destroy finds no
        // parent and does not reach back into this array.
        m_pChildSerial[i] = kNoItem;
        if (CQelSobItem* item = FindItemObject(child))
            item->SetParentItemSerial(kNoItem);
        CQelSLEventGenerator::SobDelete(child);
    }
    m_pChildSerial.reset();
    m_hParentSerial = kNoItem;
    m_iChildCount = 0;
    if (m_pIcon) {
        m_pIcon->Destroy();
        m_pIcon.reset();
    }
    CQelSob::Destroy();
}

void CQelSobItem::Update(float elapsed)
{
    if (CQelSobItemAttr* attr = GetItemAttr())
        attr->Update(elapsed);
    if (m_pIcon)
        m_pIcon->Update(elapsed);
}

CQelSobItem* CQelSobItem::GetParentItem() const
{
    return FindItemObject(m_hParentSerial);
}

std::uint32_t CQelSobItem::GetParentItemSlotIdx() const
{
    // 0 is also the answer for a bag in slot 0; GetParentItem tells the two cases apart.
    const CQelSobItem* parent = GetParentItem();
    return parent ? parent->GetItemSlotIdx() : 0;
}

std::uint32_t CQelSobItem::GetChildSerial(int index) const
{
    // A bad index or an item without child slots reads as empty here, while SetChildSerial asserts
    // in the same cases.
    if (!m_pChildSerial || index < 0 || index >= m_iChildCount)
        return kNoItem;
    return m_pChildSerial[index];
}

CQelSobItem* CQelSobItem::GetChildItem(int index) const
{
    return FindItemObject(GetChildSerial(index));
}

int CQelSobItem::FindEmptyChildSlot() const
{
    // The lowest free index wins: with a serial in slot 0 and slots 1 and 2 free the result is 1.
    for (int i = 0; m_pChildSerial && i < m_iChildCount; ++i)
        if (m_pChildSerial[i] == kNoItem)
            return i;
    return -1;
}

bool CQelSobItem::FullChild() const
{
    // An item without child slots is not full, yet has no room either: FindEmptyChildSlot gives -1
    // for it. False alone does not promise a free slot.
    if (!m_pChildSerial || m_iChildCount == 0)
        return false;
    if (m_iChildCount < 0)
        return true;
    return FindEmptyChildSlot() < 0;
}

void CQelSobItem::SetChildSerial(int index, std::uint32_t serial)
{
    if (!m_pChildSerial) {
        RWS_ASSERT(false, "Child item not allocate");
        return;
    }
    if (index < 0 || index >= m_iChildCount) {
        RWS_ASSERT(false, "Child item index invalid");
        return;
    }
    // Overwrites the serial that lay there; the parent serials of the items are left to the
    // caller.
    m_pChildSerial[index] = serial;
}

void CQelSobItem::AllocateChild(int count)
{
    RWS_ASSERT(!m_pChildSerial, "Child Item pointer not Null");
    // A negative count becomes 0. Even then the array pointer is not null, so it tells that slots
    // were allocated, not that there are any.
    m_iChildCount = std::max(count, 0);
    m_pChildSerial = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(m_iChildCount));
    // make_unique zeroes the array, but the mark of an empty slot is kNoItem, not 0.
    std::fill_n(m_pChildSerial.get(), m_iChildCount, kNoItem);
}

CQelSobItemAttr* CQelSobItem::GetItemAttr() const
{
    return dynamic_cast<CQelSobItemAttr*>(m_pSobAttr);
}

bool CQelSobItem::IsBagItem() const
{
    const CQelSobItemAttr* attr = GetItemAttr();
    return attr && attr->IsBagItem();
}

bool CQelSobItem::IsEquipItem() const
{
    const CQelSobItemAttr* attr = GetItemAttr();
    return attr && attr->IsEquipItem();
}

bool CQelSobItem::IsGaugelItem() const
{
    const CQelSobItemAttr* attr = GetItemAttr();
    return attr && attr->IsGaugelItem();
}

void CQelSobItem::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    // The icon sees an update and a restriction before the attribute changes.
    if (m_pIcon && (msg.Id == g_EventSobItemUpdate || msg.Id == g_EventSobItemRestrictionUpdate))
        m_pIcon->HandleEvents(msg);
    if (msg.Id == g_EventSobCreate)
        CreateEventHandler(msg);
    else if (msg.Id == g_EventSobItemMove || msg.Id == g_EventSobWarehouseItemMove)
        MoveEventHandler(msg);
    else if (msg.Id == g_EventSobItemStackMove || msg.Id == g_EventSobWarehouseItemStackMove)
        StackMoveEventHandler(msg);
    else if (msg.Id == g_EventSobItemUpdate) {
        if (CQelSobItemAttr* attr = GetItemAttr()) {
            attr->HandleEvents(msg);
            // Asked after the update, which may change what the attribute answers. Slots already
            // allocated are kept, since a new array would lose the children's serials.
            if (attr->IsContainerItem() && !m_pChildSerial)
                AllocateChild(attr->GetChildSlotSize());
        }
    } else if (msg.Id == g_EventSobItemRestrictionUpdate)
        RestrictionEventHandler(msg);
    else if (msg.Id == g_EventItemSocketInsertBead)
        InsertBeadEventHandler(msg);
    else if (msg.Id == g_EventItemSocketDestroyBead)
        DestroyBeadEventHandler(msg);
    // Other messages reach the icon after the item has taken them in, including those no handler
    // above takes.
    if (m_pIcon && msg.Id != g_EventSobItemUpdate && msg.Id != g_EventSobItemRestrictionUpdate)
        m_pIcon->HandleEvents(msg);
}

void CQelSobItem::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobItemCreate*>(msg.pData);
    CQelSobItemAttr* attr = GetItemAttr();
    if (attr) {
        // The attribute takes the message first, because the questions about container, slot count
        // and time limit below are put to it.
        attr->HandleEvents(msg);
        if (attr->IsContainerItem())
            AllocateChild(attr->GetChildSlotSize());
        if (attr->IsTimeLimited())
            Sob_AddUpdate(this);
    }
    const std::uint8_t type = create.byPlace;
    if (type == CONTAINER_TYPE_BAGSLOT)
        m_uiPlace = PLACE_BAGSLOT;
    else if (IsBagType(type))
        m_uiPlace = PLACE_BAG;
    else if (type == CONTAINER_TYPE_EQUIP)
        m_uiPlace = PLACE_EQUIP;
    else if (type == CONTAINER_TYPE_BANKSLOT)
        m_uiPlace = PLACE_WAREHOUSESLOT;
    else if (IsWarehouseBagType(type))
        m_uiPlace = PLACE_WAREHOUSE;
    else {
        RWS_ASSERT(false, "CQelSobItem::CreateEventHandler : item place not invalid" << int(type));
        return;
    }
    m_uiSlot = create.bySlot;
    // Only the content of a bag has a parent; an item in a bag slot, the equipment or a warehouse
    // slot does not get one here.
    if (m_uiPlace == PLACE_BAG || m_uiPlace == PLACE_WAREHOUSE)
        LinkIntoParent(static_cast<CQelSob*>(create.pParentSobObj), type, create.bySlot);
}

// The parent pointer is valid only during the creation: the item keeps the serial.
void CQelSobItem::LinkIntoParent(CQelSob* parent, std::uint8_t type, std::uint8_t slot)
{
    if (!parent) {
        RWS_ASSERT(false, "CQelSobItem::CreateEventHandler is item bag child type");
        return;
    }
    auto* bag = dynamic_cast<CQelSobItem*>(parent);
    // A bag with 16 child slots takes slots 0 to 15; for a higher one there is a warning instead
    // of the assertion in SetChildSerial.
    if (bag && slot < bag->GetChildCount() && bag->m_pChildSerial)
        bag->SetChildSerial(slot, m_hSerialId);
    else
        RWS_WARNING(false, "item hijo sin ranura en su contenedor, place " << int(type) << " slot " << int(slot));
    m_hParentSerial = parent->GetSerialID();
}

void CQelSobItem::MoveEventHandler(RWS::CMsg& msg)
{
    const auto& move = *static_cast<const SQelEventSobItemMove*>(msg.pData);
    // Both items of a swap get the same message and find their side by serial. If A goes from bag
    // position 2 to equipment position 5, where B lay, A takes PLACE_EQUIP and 5, and B takes
    // PLACE_BAG and 2. Parent and child serials are not touched here.
    if (move.hSrcSerial == m_hSerialId) {
        m_uiPlace = PlaceOfType(move.byDestPlace);
        m_uiSlot = move.byDestPos;
    } else if (move.hDestSerial == m_hSerialId) {
        if (move.bySrcPlace >= CONTAINER_TYPE_BANKSLOT)
            m_uiPlace = move.byDestPlace >= CONTAINER_TYPE_BANKSLOT ? PLACE_WAREHOUSESLOT : PLACE_WAREHOUSE;
        else
            m_uiPlace = PlaceOfType(move.bySrcPlace);
        m_uiSlot = move.bySrcPos;
    }
}

void CQelSobItem::StackMoveEventHandler(RWS::CMsg& msg)
{
    const auto& move = *static_cast<const SQelEventSobItemStackMove*>(msg.pData);
    CQelSobItemAttr* attr = GetItemAttr();
    if (!attr)
        return;
    // The message carries final counts, not the difference: 3 moved from a stack of 10 onto one of
    // 5 arrive as 7 and 8, and each item stores its own.
    if (move.hSrcSerial == m_hSerialId)
        attr->m_byStackCount = move.bySrcStackCount;
    else if (move.hDestSerial == m_hSerialId)
        attr->m_byStackCount = move.byDestStackCount;
}

void CQelSobItem::RestrictionEventHandler(RWS::CMsg& msg)
{
    if (CQelSobItemAttr* attr = GetItemAttr())
        attr->m_byRestrictState = static_cast<const SQelEventSobItemRestrictionUpdate*>(msg.pData)->byRestrictState;
}

void CQelSobItem::InsertBeadEventHandler(RWS::CMsg& msg)
{
    const auto& bead = *static_cast<const SQelEventItemSocketInsertBead*>(msg.pData);
    CQelSobItemAttr* attr = GetItemAttr();
    if (!attr)
        return;
    attr->m_byRestrictState = bead.byRestrictState;
    attr->m_byDurationType = bead.byDurationType;
    attr->m_nUseStartTime = bead.nUseStartTime;
    attr->m_nUseEndTime = bead.nUseEndTime;
    // The bead's options take the two random-option pairs at the end of the set.
    if (!bead.pRandomOption)
        return;
    const auto* options = static_cast<const std::uint8_t*>(bead.pRandomOption);
    constexpr std::size_t kOptionBytes = 6;
    // The options lie packed, 6 bytes each: k = 0 reads bytes 0 to 5, k = 1 bytes 6 to 11. The
    // buffer must hold QEL_ITEM_BEAD_OPTIONS times 6 bytes.
    for (std::size_t k = 0; k < QEL_ITEM_BEAD_OPTIONS; ++k)
        attr->m_sOptionSet.aRandomOption[QEL_ITEM_BEAD_OPTION_FIRST + k] =
            QelRandomOption({options + k * kOptionBytes, kOptionBytes});
}

void CQelSobItem::DestroyBeadEventHandler(RWS::CMsg& msg)
{
    const auto& bead = *static_cast<const SQelEventItemSocketDestroyBead*>(msg.pData);
    if (CQelSobItemAttr* attr = GetItemAttr()) {
        attr->m_byRestrictState = bead.byRestrictState;
        attr->m_byDurationType = bead.byDurationType;
    }
}
