// Builders of the upgrade road's replies.
#include "tools/netpeer/UpgradePackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <algorithm>

namespace vyr::netpeer {

namespace {
constexpr std::uint8_t kUpgradeItemObject = 6;
constexpr std::uint8_t kUpgradeRank = 1;
constexpr std::uint8_t kUpgradeNoGuard = 255;
} // namespace

Bytes ItemDrop(std::uint32_t handle, std::uint32_t tblidx, std::uint8_t grade, const std::array<float, 3>& at,
               bool fresh)
{
    // handle, kind, then the item record: tblidx, grade, rank, attribute, position, identify, drop flags,
    // twelve unread bytes and the option set (no option: every byte 255).
    constexpr std::size_t kRecord = 4 + 3 + 12 + 2 + 12 + kItemOptionSetBytes;
    Bytes b = WithOpcode(GU_OBJECT_CREATE, 2 + 4 + 1 + kRecord);
    PutU32(b, 2, handle);
    b[6] = kUpgradeItemObject;
    PutU32(b, 7, tblidx);
    b[11] = grade;
    b[12] = kUpgradeRank;
    PutF32x3(b, 14, at.data());
    b[27] = fresh ? 1 : 0;
    std::fill(b.begin() + 40, b.end(), 0xFF);
    return b;
}

Bytes ItemPickRes(std::uint16_t result, std::uint32_t handle)
{
    sGU_ITEM_PICK_RES p;
    p.hItem = handle;
    p.wResultCode = result;
    return Wire(p);
}

Bytes ItemUpgradeRes(std::uint16_t result, const UpgradeOutcome& outcome)
{
    sGU_ITEM_UPGRADE_RES p;
    p.wResultCode = result;
    p.wResultMessageCode = 0;
    p.byItemPlace = outcome.itemPlace;
    p.byItemPos = outcome.itemPos;
    p.byItemGrade = outcome.grade;
    p.byStonePlace = outcome.stonePlace;
    p.byStonePos = outcome.stonePos;
    p.byStoneCount = outcome.stonesLeft;
    p.byCorePlace = kUpgradeNoGuard;
    p.byCorePos = kUpgradeNoGuard;
    p.byCoreCount = 0;
    return Wire(p);
}

Bytes ChangeItemOption(std::vector<ItemRecord>& items, const sUG_ITEM_CHANGE_OPTION_REQ& request, std::uint32_t kitRow,
                       const std::array<std::uint8_t, 56>& rolled)
{
    constexpr std::uint16_t kRefused = 501;
    const auto at = [&items](std::uint8_t place, std::uint8_t pos) -> ItemRecord* {
        for (ItemRecord& item : items)
            if (item.place == place && item.pos == pos)
                return &item;
        return nullptr;
    };
    sGU_ITEM_CHANGE_OPTION_RES p;
    p.wResultCode = kRefused;
    p.byItemPlace = request.byItemPlace;
    p.byItemPos = request.byItemPos;
    p.byKitPlace = request.byKitPlace;
    p.byKitPos = request.byKitPos;
    p.sItemOptionSet.bytes.fill(0xFF);
    ItemRecord* item = at(request.byItemPlace, request.byItemPos);
    ItemRecord* kit = at(request.byKitPlace, request.byKitPos);
    if (kit)
        p.byKitRemainStack = kit->stack;
    if (item && kit && item != kit && item->rank >= 2 && kit->tblidx == kitRow && kit->stack > 0) {
        item->options = rolled;
        --kit->stack;
        p.wResultCode = kItemOk;
        p.byKitRemainStack = kit->stack;
        std::copy(rolled.begin(), rolled.end(), p.sItemOptionSet.bytes.begin());
        if (kit->stack == 0)
            std::erase_if(items, [kit](const ItemRecord& r) { return &r == kit; });
    }
    return Wire(p);
}

} // namespace vyr::netpeer
