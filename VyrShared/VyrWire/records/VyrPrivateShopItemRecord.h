// One private shop slot as the shop packets carry it, field by field;
// `value` is the shared rules' own slot.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "shared/rules/VyrPrivateShopData.h"

#include <cstddef>

struct SPrivateShopItem : CVyrWireRecord<SPrivateShopItem> {
    static constexpr std::size_t kBytes = 143;
    sPRIVATESHOP_ITEM_DATA value{};
    static auto Fields(auto& r)
    {
        auto& v = r.value;
        return std::tie(v.hItem, v.byPrivateShopInventorySlotPos, v.bIsSaveItem, v.abyItemData, v.dwKolda,
                        v.byItemState);
    }
};
