// Builders of the upgrade road's replies.
#include "tools/netpeer/UpgradePackets.h"

#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

namespace {
constexpr std::uint8_t kUpgradeNoGuard = 255;
} // namespace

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

} // namespace vyr::netpeer
