// The game server's auction house answers. Each reply frees its request's
// lock and shows a refusal as a system message; what succeeded becomes the
// auction message the auction house dialog follows. The sale records arrive
// one packet each, before the list reply of their site.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"

namespace {

// A success, else the refusal shown as a system line under the name given.
template <class Reply>
bool Succeeded(const Reply& p, const char* context)
{
    if (p.wResultCode == kVyrResultOk)
        return true;
    Vyr_ShowRefusal(p.wResultCode, context);
    return false;
}

} // namespace

void PacketHandler_GUAuctionHouseListRes(const sGU_AUCTION_HOUSE_LIST_RES& p)
{
    if (Succeeded(p, "GU_OSKARUDAISIJYOU_LIST_RES"))
        CQelSLEventGenerator::AuctionHouseListRes(p.uiPage, p.uiMaxPage, p.byListNum, p.byPage);
}

// The record is passed on only when all of its bytes came.
void PacketHandler_GUAuctionHouseData(void* data, int length)
{
    sGU_AUCTION_HOUSE_DATA p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    CQelSLEventGenerator::AuctionHouseListData(static_cast<const std::uint8_t*>(data) + sizeof p.wOpCode);
}

void PacketHandler_GUAuctionHouseSellRes(const sGU_AUCTION_HOUSE_SELL_RES& p)
{
    if (Succeeded(p, "GU_OSKARUDAISIJYOU_SELL_RES"))
        CQelSLEventGenerator::AuctionHouseSellRes(p.byPlace, p.byPosition, p.byCount);
}

void PacketHandler_GUAuctionHouseSellCancelRes(const sGU_AUCTION_HOUSE_SELL_CANCEL_RES& p)
{
    if (Succeeded(p, "GU_OSKARUDAISIJYOU_SELL_CANCEL_RES"))
        CQelSLEventGenerator::AuctionHouseSellCancelRes(p.nItem);
}

// The money the purchase left is set before the dialog hears of it.
void PacketHandler_GUAuctionHouseBuyRes(const sGU_AUCTION_HOUSE_BUY_RES& p)
{
    if (!Succeeded(p, "GU_OSKARUDAISIJYOU_BUY_RES"))
        return;
    Logic_SetKolda(p.dwMoney);
    CQelSLEventGenerator::AuctionHouseBuyRes(p.nItem);
}
