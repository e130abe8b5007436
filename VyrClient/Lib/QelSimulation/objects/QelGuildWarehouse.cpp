// CQelGuildWarehouse: its slot records.
#include "VyrClient/Lib/QelSimulation/objects/QelGuildWarehouse.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "core/RwsDebugStream.h"

namespace qelguildwarehouse_detail {
// Keeps a table of item records by page and slot, beside the banker's handle and the guild's
// money. Creation looks an item up by handle, copies its attributes into a record and passes that
// to the setter, which stamps handle, place and position on it. Construction and Destroy both run
// Clear, which empties the table slot by slot. Writers check their indexes through Usable, while
// the lookups answer null.
constexpr std::uint8_t kFirstPlace = 12;

bool Usable(std::uint8_t page, std::uint8_t pos)
{
    // Both indexes are unsigned, so the upper bounds are enough.
    if (page < CQelGuildWarehouse::kPages && pos < CQelGuildWarehouse::kSlots)
        return true;
    // The casts make the stream print numbers; a std::uint8_t would come out as a character.
    RWS_ASSERT(false, "Invalid index : " << static_cast<int>(page) << ", " << static_cast<int>(pos));
    return false;
}
} // namespace qelguildwarehouse_detail

CQelGuildWarehouse::CQelGuildWarehouse()
{
    Clear();
}

void CQelGuildWarehouse::HandleEvents(RWS::CMsg&) {}

int CQelGuildWarehouse::Create()
{
    return 1;
}

void CQelGuildWarehouse::Destroy()
{
    Clear();
}

void CQelGuildWarehouse::Clear()
{
    m_hNPCHandle = 0xFFFFFFFF;
    m_uiKolda = 0;
    // Goes through the delete so that emptied slots get their place and position again.
    for (std::uint8_t page = 0; page < kPages; ++page)
        for (std::uint8_t pos = 0; pos < kSlots; ++pos)
            DeleteGuildWarehouseItem(page, pos);
}

void CQelGuildWarehouse::DeleteGuildWarehouseItem(std::uint8_t page, std::uint8_t pos)
{
    if (!qelguildwarehouse_detail::Usable(page, pos))
        return;
    sGuildWarehouseSlot& slot = m_aSlots[page][pos];
    slot = sGuildWarehouseSlot{};
    // An empty slot still knows where it is: page 0 is stored as place 12, page 1 as 13.
    slot.byPlace = static_cast<std::uint8_t>(qelguildwarehouse_detail::kFirstPlace + page);
    slot.byPos = pos;
}

void CQelGuildWarehouse::CreateGuildWarehouseItem(std::uint8_t page, std::uint8_t pos, std::uint32_t itemHandle)
{
    // The cast gives null both for an unknown handle and for an object that is no item; the slot
    // then keeps its old contents.
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(itemHandle));
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!attr || !qelguildwarehouse_detail::Usable(page, pos))
        return;
    sGuildWarehouseSlot record;
    record.pITEM_TBLDAT = attr->GetItemTbl();
    record.byStackcount = attr->m_byStackCount;
    record.byRank = attr->m_byRank;
    record.byCurDur = attr->m_byDurability;
    record.bNeedToIdentify = attr->m_uiUnidentified;
    record.byGrade = attr->m_byGrade;
    record.byBattleAttribute = attr->m_byBattleAttribute;
    record.byRestrictState = attr->m_byRestrictState;
    record.sOptionSet = attr->m_sOptionSet;
    SetGuildWarehouseItem(itemHandle, page, pos, record);
}

void CQelGuildWarehouse::SetGuildWarehouseItem(std::uint32_t handle, std::uint8_t page, std::uint8_t pos,
                                               const sGuildWarehouseSlot& record)
{
    if (!qelguildwarehouse_detail::Usable(page, pos))
        return;
    sGuildWarehouseSlot& slot = m_aSlots[page][pos];
    slot = record;
    // Must follow the copy, which overwrites these three fields with the record's own.
    slot.hHandle = handle;
    slot.byPlace = static_cast<std::uint8_t>(qelguildwarehouse_detail::kFirstPlace + page);
    slot.byPos = pos;
}

sGuildWarehouseSlot* CQelGuildWarehouse::GetItem(std::uint8_t page, std::uint8_t pos)
{
    return page < kPages && pos < kSlots ? &m_aSlots[page][pos] : nullptr;
}

sGuildWarehouseSlot* CQelGuildWarehouse::GetItem(std::uint32_t handle)
{
    // This value means no handle, so it must not match a slot that holds none.
    if (handle == 0xFFFFFFFF)
        return nullptr;
    for (auto& page : m_aSlots)
        for (sGuildWarehouseSlot& slot : page)
            if (slot.hHandle == handle)
                return &slot;
    return nullptr;
}
