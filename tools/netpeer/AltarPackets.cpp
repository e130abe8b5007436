#include "tools/netpeer/AltarPackets.h"

#include <algorithm>

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

std::vector<Bytes> WishBallsGiven(std::vector<ItemRecord>& items)
{
    std::vector<Bytes> replies;
    for (std::uint8_t n = 0; n < 7; ++n) {
        const ItemRecord ball{.handle = kFirstWishBall + n,
                              .tblidx = kFirstWishBallRow + n,
                              .place = kWishBallBag,
                              .pos = static_cast<std::uint8_t>(kFirstWishBallPos + n)};
        const bool taken = std::any_of(items.begin(), items.end(), [&](const ItemRecord& i) {
            return i.handle == ball.handle || (i.place == ball.place && i.pos == ball.pos);
        });
        if (taken)
            continue;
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
    p.wResultCode = kWishGranted;
    std::vector<Bytes> replies{Wire(p)};
    for (Bytes& taken : WishBallsTaken(items))
        replies.push_back(std::move(taken));
    return replies;
}

} // namespace vyr::netpeer
