// CQelInventoryBase: the equipment table ids from a player's creation.
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventoryBase.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "core/RwsDebugStream.h"

#include <cstddef>

namespace {
// Equipment table ids are copied from the brief in a creation message and kept by slot; this value
// marks an empty slot in both places.
constexpr std::uint32_t kNoTblidx = 0xFFFFFFFF;
} // namespace

CQelInventoryBase::CQelInventoryBase()
{
    m_auiEquipTblidx.fill(kNoTblidx);
}

void CQelInventoryBase::SetEquipTableId(std::uint32_t slot, std::uint32_t tblidx)
{
    // The slot is unsigned, so a negative index becomes a huge number and fails this test too.
    if (slot >= kEquipSlots) {
        RWS_ASSERT(false, "CQelInventoryBase::SetEquipTableId");
        return;
    }
    m_auiEquipTblidx[slot] = tblidx;
}

std::uint32_t CQelInventoryBase::GetEquipTableId(std::uint32_t slot) const
{
    // An out-of-range slot reads as empty here, without the setter's assertion.
    return slot < kEquipSlots ? m_auiEquipTblidx[slot] : kNoTblidx;
}

void CQelInventoryBase::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobCharacterCreate*>(msg.pData);
    const auto* brief = static_cast<const sPC_BRIEF*>(create.pBrief);
    if (!brief)
        return;
    // The loop below uses one index for both arrays, so their sizes must agree.
    static_assert(sPC_BRIEF::kEquipSlots == kEquipSlots);
    for (std::uint32_t slot = 0; slot < kEquipSlots; ++slot) {
        const std::uint32_t tblidx = brief->sItemBrief[slot].tblidx;
        // An empty brief slot leaves the stored id untouched.
        if (tblidx != kNoTblidx)
            SetEquipTableId(slot, tblidx);
    }
}
