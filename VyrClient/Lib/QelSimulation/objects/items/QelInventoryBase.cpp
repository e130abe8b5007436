// CQelInventoryBase: the equipment table ids from a player's creation.
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventoryBase.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "core/RwsDebugStream.h"

#include <cstring>
#include <cstddef>

namespace {
// In the player brief: 17 records of 7 bytes, a 32-bit table id first.
constexpr std::size_t kBriefEquipOffset = 110;
constexpr std::size_t kBriefEquipRecord = 7;
constexpr std::uint32_t kNoTblidx = 0xFFFFFFFF;
} // namespace

CQelInventoryBase::CQelInventoryBase()
{
    m_auiEquipTblidx.fill(kNoTblidx);
}

void CQelInventoryBase::SetEquipTableId(std::uint32_t slot, std::uint32_t tblidx)
{
    if (slot >= kEquipSlots) {
        RWS_ASSERT(false, "CQelInventoryBase::SetEquipTableId");
        return;
    }
    m_auiEquipTblidx[slot] = tblidx;
}

std::uint32_t CQelInventoryBase::GetEquipTableId(std::uint32_t slot) const
{
    return slot < kEquipSlots ? m_auiEquipTblidx[slot] : kNoTblidx;
}

void CQelInventoryBase::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobCharacterCreate*>(msg.pData);
    const auto* brief = static_cast<const std::uint8_t*>(create.pBrief);
    if (!brief)
        return;
    for (std::uint32_t slot = 0; slot < kEquipSlots; ++slot) {
        std::uint32_t tblidx = 0;
        std::memcpy(&tblidx, brief + kBriefEquipOffset + slot * kBriefEquipRecord, sizeof tblidx);
        if (tblidx != kNoTblidx)
            SetEquipTableId(slot, tblidx);
    }
}
