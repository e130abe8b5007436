// The NPC shop's and the event-item shop's replies and the gamble merchant's
// draw. Each frees its request's lock first; a failure shows its result, a
// success raises the shop event the shop window follows.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"

#include <cstdint>

namespace vyrshoppackethandler_detail {

constexpr int kShopDialog = 100;
// Shop event kinds.
enum : int { kBought = 5, kSold = 6, kClosed = 7 };

void Shop(int kind, std::uint32_t npc, std::uint32_t value = 0)
{
    CVyrEventGenerator::ShopEvent(kind, npc, 0, nullptr, 0, 0, 0, value);
}

// The value of an opening that the event-item shop's start reply raised: that
// shop is ended with its own request.
constexpr std::uint32_t kEventItemShop = 1;

// An opening: the talk with the NPC moves on to its shop state, or the shop
// window that waited closes before the result is shown.
template <class Reply>
bool Opened(const Reply& reply)
{
    if (reply.wResultCode != kVyrResultOk) {
        CVyrEventGenerator::DialogEvent(DIALOG_EVENT_REFUSED, 0, kShopDialog, 0, 0);
        Vyr_ShowResult(reply.wResultCode, Vyr_OpcodeName(Reply::kOpcode));
        return false;
    }
    if (CQelWorldConcept* world = CQelWorldConcept::GetInstance())
        if (CQelWorldConceptController* talk = world->GetWorldConceptController(WORLD_PLAY_NPC_COMMU))
            talk->ChangeState(4);
    return true;
}

} // namespace vyrshoppackethandler_detail

namespace shop = vyrshoppackethandler_detail;

void PacketHandler_GSNPCShopStartRes(const sGU_SHOP_START_RES& p)
{
    if (shop::Opened(p))
        shop::Shop(p.byType, p.handle);
}

void PacketHandler_GSNPCShopBuyRes(const sGU_SHOP_BUY_RES& p)
{
    shop::Shop(shop::kBought, p.handle);
}

void PacketHandler_GSNPCShopSellRes(const sGU_SHOP_SELL_RES& p)
{
    shop::Shop(shop::kSold, 0);
}

void PacketHandler_GSNPCShopEndRes(const sGU_SHOP_END_RES& p)
{
    shop::Shop(shop::kClosed, 0);
}

void PacketHandler_GSNPCEventShopStartRes(const sGU_SHOP_EVENTITEM_START_RES& p)
{
    if (shop::Opened(p))
        shop::Shop(0, p.handle, shop::kEventItemShop);
}

void PacketHandler_GSNPCEventShopBuyRes(const sGU_SHOP_EVENTITEM_BUY_RES& p)
{
    shop::Shop(shop::kBought, p.handle);
}

void PacketHandler_GSNPCEventShopEndRes(const sGU_SHOP_EVENTITEM_END_RES& p)
{
    shop::Shop(shop::kClosed, 0);
}

// Whatever the result, the merchant's window shows the draw.
void PacketHandler_GUShopGambleBuyRes(const sGU_SHOP_GAMBLE_BUY_RES& p)
{
    CVyrEventGenerator::ShopGambleBuyRes(p.wResultCode, p.handle, p.hItem);
    CQelSLEventGenerator::TSSlotMachine();
}
