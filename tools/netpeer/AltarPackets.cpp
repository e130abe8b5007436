/*
 * Keeps the caller's item list and the client's view of it in step: a ball added to the list
 * yields a create packet, an erased one a delete packet. Balls are recognised by handle alone,
 * 0x9F00 to 0x9F06, so both giving and taking can be repeated.
 */
#include "tools/netpeer/AltarPackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"

#include <algorithm>

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

std::vector<Bytes> WishBallsGiven(std::vector<ItemRecord>& items)
{
    constexpr std::uint8_t kMainBagSlots = 16;
    std::vector<Bytes> replies;
    std::uint8_t pos = kFirstWishBallPos;
    for (std::uint8_t n = 0; n < 7; ++n) {
        const std::uint32_t handle = kFirstWishBall + n;
        // A ball already held, in whatever bag, is skipped, so a second call only fills the gaps.
        if (std::any_of(items.begin(), items.end(), [&](const ItemRecord& i) { return i.handle == handle; }))
            continue;
        // pos carries over between balls, since the slots behind it are known to be taken. With
        // slot 2 occupied, seven balls land in 1 and 3 to 8.
        while (pos < kMainBagSlots && std::any_of(items.begin(), items.end(), [&](const ItemRecord& i) {
                   return i.place == kWishBallBag && i.pos == pos;
               }))
            ++pos;
        if (pos == kMainBagSlots)
            break;
        const ItemRecord ball{.handle = handle, .tblidx = kFirstWishBallRow + n, .place = kWishBallBag, .pos = pos};
        items.push_back(ball);
        replies.push_back(ItemCreate(ball, true));
    }
    return replies;
}

std::vector<Bytes> WishBallsTaken(std::vector<ItemRecord>& items)
{
    std::vector<Bytes> replies;
    for (auto it = items.begin(); it != items.end();) {
        if (it->handle >= kFirstWishBall && it->handle < kFirstWishBall + 7) {
            // The packet is built first because erase invalidates the iterator it reads from.
            replies.push_back(ItemDelete(it->handle, it->place, it->pos));
            it = items.erase(it);
        } else {
            ++it;
        }
    }
    return replies;
}

Bytes WishgemCheckRes(std::uint32_t altar, std::uint16_t result)
{
    sGU_WISHGEM_CHECK_RES p;
    p.hObject = altar;
    p.wResultCode = result;
    return Wire(p);
}

std::vector<Bytes> WishgemRewardGranted(std::uint32_t altar, std::vector<ItemRecord>& items)
{
    sGU_WISHGEM_REWARD_RES p;
    p.hObject = altar;
    p.wResultCode = kVyrResultOk;
    std::vector<Bytes> replies{Wire(p)};
    for (Bytes& taken : WishBallsTaken(items))
        replies.push_back(std::move(taken));
    return replies;
}

} // namespace vyr::netpeer
