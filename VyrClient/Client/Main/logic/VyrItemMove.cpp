// The move rules read the inventory, the warehouses and the trade cart at the
// moment of the drop; until those exist on the client every move is refused
// the way a pair of places without a rule is.
#include "VyrClient/Client/Main/logic/VyrItemMove.h"

#include <string>

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"

namespace {

std::string ItemMoveRule(EPlace, EPlace)
{
    return "DST_ITEM_CAN_NOT_MOVE_THERE";
}

} // namespace

bool Logic_ItemMoveProc(std::uint32_t, EPlace srcPlace, std::uint8_t, EPlace destPlace, std::uint32_t, std::uint8_t,
                        std::uint32_t)
{
    const std::string key = ItemMoveRule(srcPlace, destPlace);
    if (key.empty())
        return true;
    CVyrAlarmLink::KeyAlarm(key, 0);
    return false;
}
