// The game server's answers about the point shop and the avatar's point
// balance. Each reply frees its request's lock and shows a refusal as an
// alarm; a success reaches the point shop's window as its message.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrPointShopPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"

#include <cstdint>

namespace vyrpointshophandler_detail {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
// The point shop's messages: opened, a purchase done, closed.
constexpr std::uint8_t kOpened = 0, kBought = 3, kClosed = 4;

void Shop(std::uint8_t kind, std::uint32_t value)
{
    CVyrEventGenerator::ZinTorShopEvent(kind, value, 0, nullptr, 0, 0, 0);
}

} // namespace vyrpointshophandler_detail

namespace zts = vyrpointshophandler_detail;

void PacketHandler_GUCharUpdateZinTor(const sGU_UPDATE_CHAR_ZINT& p)
{
    CVyrEventGenerator::UpdateZinTor(p.dwZinTor, p.dwValue2, p.dwValue3);
    Logic_SetZinTor(p.dwZinTor);
}

// The result follows the shop's byte, so the common result check does not fit.
void PacketHandler_GUShopZinTorItemStartRes(const sGU_SHOP_ZINTORITEM_START_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_SHOP_ZINTORITEM_START_RES));
        return;
    }
    zts::Shop(zts::kOpened, p.byValue);
}

void PacketHandler_GUShopZinTorItemBuyRes(const CVyrResultReply<GU_SHOP_ZINTORITEM_BUY_RES>&)
{
    zts::Shop(zts::kBought, zts::kNone);
}

void PacketHandler_GUShopZinTorItemEndRes(const CVyrResultReply<GU_SHOP_ZINTORITEM_END_RES>&)
{
    zts::Shop(zts::kClosed, zts::kNone);
}
