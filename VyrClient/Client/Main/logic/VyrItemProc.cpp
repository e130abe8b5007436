// Item procedures.
#include "VyrClient/Client/Main/logic/VyrItemProc.h"

#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobWorldItem.h"

namespace vyritemproc_detail {
constexpr std::int32_t kDropItem = 1;
} // namespace vyritemproc_detail

bool Logic_WorldItemLooting(CQelSob* worldItem)
{
    auto* item = dynamic_cast<CQelSobWorldItem*>(worldItem);
    if (!item)
        return false;
    const std::uint32_t serial = item->GetSerialID();
    const bool isItem = item->GetDropKind() == vyritemproc_detail::kDropItem;
    vyr_itemmove::Sent([&](CGamePacketGenerator& game) {
        return isItem ? game.SendPickUpWorldItemReq(serial) : game.SendPickUpWorldKoldaReq(serial);
    });
    return true;
}
