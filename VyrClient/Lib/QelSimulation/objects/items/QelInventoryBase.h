// The table ids of a player's 17 equipped items: what other players' objects
// need of an inventory to dress them.
#pragma once
#include "core/RwsEventHandler.h"

#include <array>
#include <cstdint>

class CQelInventoryBase : public RWS::CEventHandler
{
public:
    static constexpr int kEquipSlots = 17;

    CQelInventoryBase();
    // Never linked: the owner passes its messages.
    void HandleEvents(RWS::CMsg& msg) override;

    void SetEquipTableId(std::uint32_t slot, std::uint32_t tblidx);
    std::uint32_t GetEquipTableId(std::uint32_t slot) const;

private:
    std::array<std::uint32_t, kEquipSlots> m_auiEquipTblidx{};
};
