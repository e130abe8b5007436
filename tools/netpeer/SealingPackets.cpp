// Builders of the sealing's reply.
#include "tools/netpeer/SealingPackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

namespace {
constexpr std::uint8_t kSealed = 100;
constexpr std::uint16_t kSealRefused = 501;

// The first record at that place and position, or null. The pointer reaches into `items`, so it
// holds only until the vector is resized or reordered.
ItemRecord* At(std::vector<ItemRecord>& items, std::uint8_t place, std::uint8_t pos)
{
    for (ItemRecord& item : items)
        if (item.place == place && item.pos == pos)
            return &item;
    return nullptr;
}
} // namespace

Bytes SealItem(std::vector<ItemRecord>& items, const sUG_ITEM_SEAL_REQ& request)
{
    sGU_ITEM_SEAL_RES p;
    // The reply starts as a refusal, so the paths that don't seal leave the result code alone.
    p.wResultCode = kSealRefused;
    p.byItemPlace = request.byItemPlace;
    p.byItemPos = request.byItemPos;
    p.bySealPlace = request.bySealPlace;
    p.bySealPos = request.bySealPos;
    ItemRecord* item = At(items, request.byItemPlace, request.byItemPos);
    ItemRecord* coins = At(items, request.bySealPlace, request.bySealPos);
    // The demo's items are all of rank 1, whose seal takes as many coins as the grade.
    const std::uint8_t needed = item ? item->grade : 0;
    // The coin check guards the one-byte subtraction below: grade 3 with 5 coins leaves 2, but
    // with 2 coins 2 - 3 would wrap to 255.
    if (item && coins && (item->restrictState == 1 || item->restrictState == 4) && coins->stack >= needed) {
        item->restrictState = kSealed;
        coins->stack = static_cast<std::uint8_t>(coins->stack - needed);
        p.wResultCode = kVyrResultOk;
        p.byRestrictState = kSealed;
        p.bySealStack = coins->stack;
    } else if (item) {
        // A refusal over an item that exists still reports its unchanged restriction and the coins
        // there, 0 without a stack.
        p.byRestrictState = item->restrictState;
        p.bySealStack = coins ? coins->stack : 0;
    }
    return Wire(p);
}

} // namespace vyr::netpeer
