// Builders of the upgrade road's replies.
#include "tools/netpeer/UpgradePackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"

#include <algorithm>

namespace vyr::netpeer {

namespace {
constexpr std::uint8_t kUpgradeRank = 1;
constexpr std::uint8_t kUpgradeNoGuard = 255;
} // namespace

Bytes ItemDrop(std::uint32_t handle, std::uint32_t tblidx, std::uint8_t grade, const std::array<float, 3>& at,
               bool fresh)
{
    // Fields not assigned here keep the record's defaults; the rank is the fixed kUpgradeRank for
    // each drop.
    SItemSpawnRecord item;
    item.tblidx = tblidx;
    item.byGrade = grade;
    item.byRank = kUpgradeRank;
    std::copy(at.begin(), at.end(), item.vLoc.items.begin());
    item.byDropFlags = fresh ? 1 : 0;
    item.sOptionSet.bytes.fill(0xFF); // no option
    sGU_OBJECT_CREATE p;
    p.handle = handle;
    // The kind tells how the object info is to be read, so it has to match the item record stored
    // on the next line.
    p.byObjectType = VYR_SPAWN_ITEM;
    p.sObjectInfo.Set(RecordBytes(item));
    return Wire(p);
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
    // The message code stays 0 whatever `result` is, and the places and counts are sent for a
    // refusal as well.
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
    // Finds the first record at a place and position, or null. The pointer leads into `items`, so
    // it holds only until the vector changes.
    const auto at = [&items](std::uint8_t place, std::uint8_t pos) -> ItemRecord* {
        for (ItemRecord& item : items)
            if (item.place == place && item.pos == pos)
                return &item;
        return nullptr;
    };
    sGU_ITEM_CHANGE_OPTION_RES p;
    // The reply starts as a refusal with an all-0xFF option set; only the branch that passes every
    // check turns it into a success.
    p.wResultCode = kRefused;
    p.byItemPlace = request.byItemPlace;
    p.byItemPos = request.byItemPos;
    p.byKitPlace = request.byKitPlace;
    p.byKitPos = request.byKitPos;
    p.sItemOptionSet.bytes.fill(0xFF);
    ItemRecord* item = at(request.byItemPlace, request.byItemPos);
    ItemRecord* kit = at(request.byKitPlace, request.byKitPos);
    // A refusal still reports the stack, as long as some record lies at the kit's place.
    if (kit)
        p.byKitRemainStack = kit->stack;
    // The null tests must come first, as the later ones read through both pointers. `item != kit`
    // refuses a request that names one record for both roles, and the stack test keeps the
    // decrement from starting at 0.
    if (item && kit && item != kit && item->rank >= 2 && kit->tblidx == kitRow && kit->stack > 0) {
        item->options = rolled;
        --kit->stack;
        p.wResultCode = kVyrResultOk;
        p.byKitRemainStack = kit->stack;
        std::copy(rolled.begin(), rolled.end(), p.sItemOptionSet.bytes.begin());
        // The last kit leaves the list: a stack of 1 is reported as 0 and its record erased, while
        // 3 becomes 2 and stays. Comparing addresses removes just this record, even if another has
        // equal contents. It comes last because erasing shifts records and makes `item` and `kit`
        // unusable.
        if (kit->stack == 0)
            std::erase_if(items, [kit](const ItemRecord& r) { return &r == kit; });
    }
    return Wire(p);
}

} // namespace vyr::netpeer
